/*
 * Plays the cut-scene steps that the tables hold for one robot, one after another. Init gathers
 * the steps, Play starts CoPlay, and CoPlay hands each step to the routine for its type and waits
 * for it before going on. Around the steps it hides the lobby camera and the floating canvas, and
 * it records the game's suns and fog so that a 3D step can switch them off and back. Term ends the
 * sequence: it resumes the actors held meanwhile, forgets the steps and raises OnCutSceneFinished.
 * Another run needs Init again.
 */
#include "battle/stage/cutscenes/TransformationCutSceneManager.h"

#include "assets/AssetManager.h"
#include "assets/ObjectPoolManager.h"
#include "battle/BattleContext.h"
#include "battle/actors/ActorController.h"
#include "battle/stage/cameras/CameraMission.h"
#include "battle/stage/cameras/LobbyCamera.h"
#include "battle/stage/cutscenes/TitanframeTransformationHandler.h"
#include "foundation/ExtensionMethods.h"
#include "hud/floating/UIFloatingCanvas.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/Movie.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "tables/records/story/TransCutsceneData.h"

namespace orvex {

REFLECT(TransformationCutSceneManager, Component) {}

namespace {

using EHUDState = TransCutsceneData::EHUDState;
using ECutsceneType = TransCutsceneData::ECutsceneType;

/// Far from any map.
constexpr Vector3 kBackstage{-1000, -1000, -1000};

template <class T>
Handle<Node> FindNodeOf()
{
    const Handle<T> component = SceneManager::FindComponent<T>();
    return component ? component->node() : nullptr;
}

void DisableBattleCamera()
{
    // A current camera of another type is left on.
    const auto mission = Cast<CameraMission>(FollowCamera::currentCamera());
    if (mission && mission->Camera())
        mission->Camera()->enabled(false);
}

void EndStep(const TransCutsceneData& step)
{
    // NONE leaves the HUD as the step had it.
    if (step.m_eEndHUD != EHUDState::NONE)
        BattleContext::ShowHud(step.m_eEndHUD == EHUDState::ON);
}

} // namespace

// Steps are keyed by their table id, so the sorted list plays them in id order whatever order the
// dictionary gives: ids 12 and 11 play as 11, 12. A robot without steps still counts as prepared,
// and Play then goes straight through to Term, so listeners hear the finish all the same.
void TransformationCutSceneManager::Init(int titanframeID, bool playOnlyCutscene)
{
    transCutsceneDataList.Clear();
    for (const auto& [id, step] : TransCutsceneData::dataDictionary()) {
        if (step->m_iTitanframeID == titanframeID)
            transCutsceneDataList.Add(id, step);
    }
    this->playOnlyCutscene = playOnlyCutscene;
    isInit = true;
}

void TransformationCutSceneManager::Play()
{
    if (isInit && !isPlay)
        StartRoutine(CoPlay());
}

void TransformationCutSceneManager::Term()
{
    // The set is emptied before anyone is resumed, so a ResumeActorController call made meanwhile
    // finds nothing to resume twice.
    for (const auto& actor : std::exchange(pausedActorControllerSet, {})) {
        if (actor)
            actor->Resume();
    }
    transCutsceneDataList.Clear();
    isInit = isPlay = false;
    // Raised last, when the flags and steps are already cleared, so a listener may prepare the
    // next sequence with Init.
    OnCutSceneFinished.Raise();
}

// Takes effect only between Init and Term, since Term is what lets go of actors nobody resumed. An
// actor is paused once however often it is passed, so a single resume frees it.
void TransformationCutSceneManager::PauseActorController(Handle<ActorController> actorController)
{
    if (!isInit || !actorController || pausedActorControllerSet.Contains(actorController))
        return;
    pausedActorControllerSet.Add(actorController);
    actorController->Pause(ActorController::EndlessPause);
}

void TransformationCutSceneManager::ResumeActorController(Handle<ActorController> actorController)
{
    // Remove tells whether the actor was held here; one paused for some other reason is not
    // resumed.
    if (isInit && actorController && pausedActorControllerSet.Remove(actorController))
        actorController->Resume();
}

Routine TransformationCutSceneManager::CoPlay()
{
    isPlay = true;
    const List<Handle<Node>> hidden{FindNodeOf<LobbyCamera>(), FindNodeOf<UIFloatingCanvas>()};
    for (const auto& node : hidden)
        SetActiveEx(node, false);
    // Must come before the first step, as a 3D step switches these lights and the fog off.
    CollectGameLightAndFog();

    for (const Step& step : transCutsceneDataList.Values()) {
        if (!playOnlyCutscene)
            co_await Seconds(step->m_fDelay);
        // Here NONE hides the HUD just as OFF does, unlike at the end of a step.
        BattleContext::ShowHud(step->m_eStartHUD == EHUDState::ON);
        BattleContext::ShowFloatingCanvas(false);

        if (step->m_eCutsceneType == ECutsceneType::MOVIE)
            co_await CoPlayMovie(step);
        else if (step->m_eCutsceneType != ECutsceneType::UI)
            co_await CoPlayScene(step);
        else if (!playOnlyCutscene)
            co_await CoPlayOverlay(step);
    }

    // Only after the last step, for each 3D step needs the recorded lights and fog to bring them
    // back.
    ClearGameLightAndFog();
    for (const auto& node : hidden)
        SetActiveEx(node, true);
    Term();
}

Routine TransformationCutSceneManager::CoPlayOverlay(Step step)
{
    const Handle<Node> overlay = AssetManager::CreateInstance(step->m_szPath);
    if (!overlay)
        co_return;
    const Handle<Animator> animator = overlay->GetComponentInChildren<Animator>();
    // The clip sets how long the overlay stays, and the table's play time serves only when there
    // is no animator or its clip has no length. A 2.5 s clip with a play time of 4 stays 2.5 s;
    // without an animator it stays 4 s.
    const float clipLength = animator ? animator->GetCurrentState().length : 0;
    DisableBattleCamera();
    co_await Seconds(clipLength > 0 ? clipLength : step->m_fPlayTime);
    Destroy(overlay);
    EndStep(*step);
}

Routine TransformationCutSceneManager::CoPlayMovie(Step step)
{
    Movie::PlayFullScreen(AssetManager::LoadAsset<Movie>(step->m_szPath));
    // The table's play time, not the movie's own length, decides when the next step begins.
    co_await Seconds(step->m_fPlayTime);
    EndStep(*step);
}

Routine TransformationCutSceneManager::CoPlayScene(Step step)
{
    const Handle<ManagedObject> scene = ObjectPoolManager::PopInstance(step->m_szPath);
    if (!scene)
        co_return;
    scene->node()->localPosition(kBackstage);
    // The handler alone tells when the scene is over, so a scene without one goes straight back to
    // the pool and the step is passed over.
    const auto handler = scene->GetComponent<TitanframeTransformationHandler>();
    if (!handler) {
        ObjectPoolManager::PushInstance(scene);
        co_return;
    }

    DisableBattleCamera();
    EnableGameLightAndFog(false);
    // Skipping deactivates the scene, and the handler's OnDisable clears the flag awaited below.
    // The step thus ends early but still returns its scene, lights and HUD.
    if (BattleContext::IsHellMode())
        handler->OnClickSkip();
    // A handler that has gone ends the wait too, or the sequence would hang here.
    co_await Until([handler] { return !handler || !handler->IsPlaying(); });
    ObjectPoolManager::PushInstance(scene);
    EnableGameLightAndFog(true);
    EndStep(*step);
}

// Call it while the game's own fog is in force: during a 3D step it would record the step's fog
// instead.
void TransformationCutSceneManager::CollectGameLightAndFog()
{
    gameDirectionalLightList =
        Light::All().FindAll([](Handle<Light> light) { return light->type() == LightType::Directional; });
    oldFogSetting = Environment::fog();
}

void TransformationCutSceneManager::EnableGameLightAndFog(bool enabled)
{
    for (const auto& light : gameDirectionalLightList) {
        if (light)
            light->enabled(enabled);
    }
    // Fog returns only if it was on when collected.
    Environment::fog(enabled && oldFogSetting);
}

void TransformationCutSceneManager::ClearGameLightAndFog()
{
    // From here on EnableGameLightAndFog reaches no light and switches the fog off for either
    // argument, until the next collection.
    gameDirectionalLightList.Clear();
    oldFogSetting = false;
}

} // namespace orvex
