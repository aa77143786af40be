#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/runtime/SortedList.h"

namespace orvex {

class ActorController;
class Light;
class TransCutsceneData;

/// Plays the steps of a robot's transformation, when it is summoned and when it is first obtained. It leaves the battle
/// camera off: the robot's landing switches that on again.
class TransformationCutSceneManager final : public SingletonComponent<TransformationCutSceneManager> {
public:
    static inline Event<> OnCutSceneFinished;

    static void Describe(Type<TransformationCutSceneManager>& type);

    /// Outside a battle, `playOnlyCutscene` leaves out the delays and the overlays.
    void Init(int titanframeID, bool playOnlyCutscene);
    void Play();
    void Term();
    bool IsInit() const { return isInit; }
    bool IsPlay() const { return isPlay; }

    /// Holds an actor until the prepared sequence has ended.
    void PauseActorController(Handle<ActorController> actorController);
    void ResumeActorController(Handle<ActorController> actorController);

    // The scene's suns and fog, which a 3D step replaces with its own.
    void CollectGameLightAndFog();
    void EnableGameLightAndFog(bool enabled);
    void ClearGameLightAndFog();

private:
    using Step = Ref<const TransCutsceneData>;

    Routine CoPlay();
    Routine CoPlayOverlay(Step step);
    Routine CoPlayMovie(Step step);
    Routine CoPlayScene(Step step);

    bool isInit = false;
    bool isPlay = false;
    bool playOnlyCutscene = false;
    List<Handle<ActorController>> pausedActorControllerSet;
    SortedList<int, Step> transCutsceneDataList;
    List<Handle<Light>> gameDirectionalLightList;
    bool oldFogSetting = false;
};

} // namespace orvex
