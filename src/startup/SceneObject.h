#pragma once

#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Event.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace orvex {

class ActorController;
class ActorPartController;
class AudioClip;
class Camera;

/// The base of the component at the root of every scene. It starts the scene's music, holds the flags that all battles
/// share, and lifts chosen actors above a dimmed battle. An override of a hook calls the base.
class SceneObject : public Component {
public:
    using EventOn = Event<>;
    using EventOnBool = Event<bool>;
    /// Takes the skill's id.
    using EventOnSpecialSkill = Event<int>;

    static inline EventOnBool onToggleAutoPlay;
    static inline EventOnBool onToggleSpeedUp;

    static void Describe(Type<SceneObject>& type);

    /// The one scene object with `isManualDestroy`, which outlasts the loads of its maps until `DestroyScene`.
    static Handle<SceneObject> currentScene() { return s_curScene; }
    static void DestroyScene();

    // The flags keep their values across scenes. The toggles do nothing without a current scene.

    static bool IsAutoPlay() { return s_bAutoPlay; }
    static bool IsSpeedUp() { return s_bSpeedUp; }
    /// Sets both without saving or announcing them.
    static void ResetFlags(bool isAutoPlay = false, bool isSpeedUp = false);
    static void ToggleAutoPlay();
    static void ToggleSpeedUp();
    /// A change is saved by this scene, and then announced.
    void SetAutoPlay(bool bAutoPlay);
    void SetSpeedUp(bool bSpeedUp);
    void LoadAutoPlay() { SetAutoPlay(LoadAutoPlaySetting()); }
    void LoadSpeedUp() { SetSpeedUp(LoadSpeedUpSetting()); }

    // Highlighting. Nothing happens in a scene without a highlight camera.

    void EnableHighlightCamera(bool enable);
    bool IsEnableHighlightCamera() const { return isEnableHighlightCamera; }
    /// `isRestore` says whether the actor's floating bar is shown once the actor is back on its own layer.
    void SetEnableHightlightActor(Handle<ActorController> actorController, bool bEnable, bool isRestore);
    void SetEnableHightlightActor(Handle<ActorPartController> actorPartController, bool bEnable, bool isRestore);
    void ClearHighlightActor(bool isRestore);

    /// The party's formations in normal and in hell missions.
    Handle<Node> m_Formation, m_objHellFormation;

protected:
    virtual bool LoadAutoPlaySetting() { return false; }
    virtual void SaveAutoPlaySetting() {}
    virtual bool LoadSpeedUpSetting() { return false; }
    virtual void SaveSpeedUpSetting() {}

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;

    bool isManualDestroy = false;
    /// Instantiated below the scene object when it starts.
    List<Ref<Template>> arrPostScenePrefabs;
    /// The clip wins over the path. With neither, the music plays on.
    std::string pathBgmClip;
    Ref<AudioClip> bgmClip;
    bool useSoundManagerListner = true;
    /// Its node's layer is the highlight layer.
    Handle<Camera> m_highlightCamera;

private:
    /// The layer to move an actor to, or nothing when it already is as asked.
    std::optional<int> TrackHighlight(Handle<Component> actor, int ownLayer, bool bEnable);

    static inline Handle<SceneObject> s_curScene;
    static inline bool s_bAutoPlay = false;
    static inline bool s_bSpeedUp = false;

    /// The highlighted actors and boss parts, each with the layer that it came from.
    List<std::pair<Handle<Component>, int>> s_dicActorObjectLayerDic;
    bool isEnableHighlightCamera = false;
};

} // namespace orvex
