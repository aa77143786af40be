#include "assets/AssetManager.h"
#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "startup/EngineManager.h"
#include "state/character/Character.h"

namespace orvex {
namespace {

constexpr float FocusScale = 1.1f;

void DimAllBut(const ActorList& actors, Handle<IActorController> spared)
{
    for (const auto& actor : actors) {
        if (actor != spared && actor->actorObject())
            actor->actorObject()->SetDimColor();
    }
}

void RestoreColors(const ActorList& actors)
{
    for (const auto& actor : actors) {
        if (actor && actor->actorObject())
            actor->actorObject()->RestoreColor();
    }
}

} // namespace

void ActorController::InitCameraAnimation()
{
    if (!m_character)
        return;
    const std::string& path = m_character->characterData()->m_szCameraAniController;
    m_aniCtrlCamera = path.empty() ? nullptr : AssetManager::LoadAsset<AnimatorController>(path);
}

bool ActorController::PlayCameraAnimation(int stateNameHash)
{
    const auto camera = BattleContext::CurrentCamera();
    if (!m_aniCtrlCamera || !BattleContext::Follows(camera, this))
        return false;
    StopCameraAnimation();
    s_ctrlCameraAni = this;
    s_camAni = camera;
    return BattleContext::PlayCameraAnimation(camera, m_aniCtrlCamera, stateNameHash);
}

void ActorController::StopCameraAnimation()
{
    if (s_camAni && s_ctrlCameraAni == this)
        BattleContext::StopCameraAnimation(std::exchange(s_camAni, nullptr));
}

bool ActorController::PlaySkillCameraAni(int iAniIndex)
{
    return iAniIndex >= 0 && iAniIndex < std::ssize(s_arrHashSkillCameraAni) &&
           PlayCameraAnimation(s_arrHashSkillCameraAni[iAniIndex]);
}

void ActorController::FocusActor(Handle<ActorController> ctrlActor)
{
    if (!ctrlActor)
        return;
    if (ctrlActor != s_ctrlFocusedActor) {
        if (s_ctrlFocusedActor)
            s_ctrlFocusedActor->SetUnscaledTime(false);
        s_ctrlFocusedActor = ctrlActor;
        ctrlActor->ResetAttackAnimationSpeed();
        DimAllBut(ActorManager::partyMembers(), ctrlActor);
        DimAllBut(ActorManager::enemies(), ctrlActor->targetController());
    }

    // Mends time running under an aim or a scenario's pause when the close-up ends: it lets go of its own stop only.
    BattleContext::TimeStop(true, TimeStopper::CLOSE_VIEW);
    s_fFocusCameraTime = Time::unscaledTime() + FOCUS_CAMERA_DURATION;
    s_camFocus = s_onFocusModeCamera ? s_onFocusModeCamera(ctrlActor) : BattleContext::CurrentCamera();
    if (ctrlActor->m_actorObject)
        ctrlActor->m_actorObject->RestoreColor();
    ctrlActor->BlendScale(FocusScale, FOCUS_CAMERA_DURATION, true);
    BattleContext::BlockHudButtons(true);
}

void ActorController::UpdateFocus()
{
    const auto actor = s_ctrlFocusedActor;
    if (!actor) {
        if (s_camFocus && Time::time() >= s_fFocusCameraTime)
            BattleContext::Unfreeze(std::exchange(s_camFocus, nullptr));
        return;
    }
    // Mends a battle frozen for good: a hero who has given way to the robot never ends the skill whose close view
    // holds time still, so the view lets go of him.
    if (ActorManager::titanframe() && !ActorManager::partyMembers().Contains(actor) &&
        !ActorManager::enemies().Contains(actor)) {
        UnfocusActor(actor);
        return;
    }
    if (BattleContext::IsGamePaused()) {
        actor->SetUnscaledTime(false);
        return;
    }
    if (!actor->isUnscaledTime()) {
        if (Time::unscaledTime() < s_fFocusCameraTime)
            return;
        // The close-up has settled: the caster moves on alone.
        actor->SetUnscaledTime(true);
        if (s_bfocusModeHideSCT)
            BattleContext::ShowFloatingCanvas(false);
        if (s_bfocusModeHideEffects)
            BattleContext::ShowEffectLayer(s_camFocus, false);
    }
    HideTheSceneryUnderACloseView();
}

void ActorController::HideTheSceneryUnderACloseView()
{
    // Mended: on a mission's rail the close-up is not shown, the rail's view of the whole fight stays, and hiding the
    // scenery left the fighters over a flat wash of the sky's colour; the scenery goes only where the close-up shows.
    // Mended too: a close-up drawn back to keep the heroes beside its hero whole, as far as the whole fight in a raid
    // and farther after a live resize to a wider window, showed the party small in a field of one dark colour.
    const bool hide = s_bfocusModeHideBG && BattleContext::IsSeenThrough(s_camFocus) &&
                      !BattleContext::IsCloseUpDrawnBack(s_camFocus);
    if (hide == s_bSceneryHidden)
        return;
    s_bSceneryHidden = hide;
    BattleContext::ShowMap(!hide);
    BattleContext::ShowSky(s_camFocus, !hide);
}

void ActorController::UnfocusActor(Handle<ActorController> ctrlActor)
{
    if (ctrlActor != s_ctrlFocusedActor)
        return;
    BattleContext::ShowFloatingCanvas(true);
    BattleContext::TimeStop(false, TimeStopper::CLOSE_VIEW);

    float releaseDelay = FOCUS_CAMERA_RELEASE_DELAY;
    if (ctrlActor) {
        ctrlActor->SetUnscaledTime(false);
        ctrlActor->BlendScale(1, FOCUS_CAMERA_DURATION, true);
        ctrlActor->RestoreAttackAnimationSpeed();
        // The camera lingers on a target that is near.
        if (const auto target = ctrlActor->targetController()) {
            constexpr float Farthest = FOCUS_CAMERA_RELEASE_DELAY_MAX_SQUARE_DISTANCE;
            releaseDelay = (Farthest - ctrlActor->GetActorDistance(target)) * FOCUS_CAMERA_RELEASE_DELAY / Farthest;
        }
        s_ctrlFocusedActor = nullptr;
    }

    if (s_camFocus) {
        s_fFocusCameraTime = Time::time() + releaseDelay;
        BattleContext::ShowEffectLayer(s_camFocus, true);
        BattleContext::ShowSky(s_camFocus, true);
    }
    BattleContext::BlockHudButtons(false);
    BattleContext::ShowMap(true);
    s_bSceneryHidden = false;
    RestoreColors(ActorManager::partyMembers());
    RestoreColors(ActorManager::enemies());
}

void ActorController::StartUnfocusActor()
{
    // By the frames' unscaled clock, so that the unfocus comes on the next frame: the real time, read in the middle of
    // a frame, put it off for as long as a stall inside that frame had taken, the world's time stopped meanwhile.
    if (s_ctrlFocusedActor == this)
        unfocusActorEndTime = Time::unscaledTime();
}

void ActorController::UpdateUnfocusActor()
{
    if (unfocusActorEndTime == 0 || Time::unscaledTime() <= unfocusActorEndTime)
        return;
    // Also when the focus has moved on meanwhile, or the request would cut this actor's next close-up short.
    unfocusActorEndTime = 0;
    if (s_ctrlFocusedActor == this)
        UnfocusActor(this);
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "focus camera", &ActorController::RestoreDefaults);

} // namespace

void ActorController::RestoreDefaults()
{
    s_fFocusCameraTime = 0;
    s_onFocusModeCamera = {};
    s_bfocusModeHideSCT = false;
    s_bfocusModeHideEffects = s_bfocusModeHideBG = true;
    s_bSceneryHidden = false;
}

} // namespace orvex
