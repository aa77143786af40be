/*
 * Passes the orders and questions of actors on to the scenes, the engine, the cameras and the HUD,
 * so that actor code need not know which of them exist. Calls on a current object check first that
 * there is one, while calls to static functions go straight through. The camera functions work on
 * the handle they are given, which lets a close-up keep acting on the camera it began with after
 * the current one has changed.
 */
#include "battle/BattleContext.h"

#include "battle/actors/ActorController.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "battle/stage/cameras/CameraMission.h"
#include "battle/stage/maps/MapManager.h"
#include "hud/HudContext.h"
#include "hud/UIAdventureHUD.h"
#include "hud/UIIngameHUD.h"
#include "hud/floating/UIFloatingCanvas.h"
#include "lobby/research/ResearchScene.h"
#include "modes/dev/TestScene.h"
#include "modes/pve/AdventureScene.h"
#include "modes/pvp/ArenaScene.h"
#include "modes/raid/RaidScene.h"
#include "startup/EngineManager.h"
#include "startup/SceneObject.h"
#include "tables/Vorn5DataManager.h"

namespace orvex::BattleContext {

bool IsAutoPlay()
{
    return SceneObject::IsAutoPlay();
}

bool IsGamePaused()
{
    return EngineManager::isGamePaused();
}

void SetGameSpeed(float speed)
{
    EngineManager::SetGameSpeed(speed);
}

void TimeStop(bool stop, TimeStopper stopper)
{
    // Stop and release must name the same stopper: the actors' close-up takes its hold with
    // CLOSE_VIEW and gives back that one, leaving a pause held by another stopper in place.
    EngineManager::TimeStop(stop, stopper);
}

bool IsResearchScene()
{
    return static_cast<bool>(ResearchScene::current());
}

bool IsFighting()
{
    // The first scene found decides. An adventure counts as fighting in any status but CLEAR,
    // while arena and raid must be exactly in FIGHTING, so this can be true in an adventure where
    // AllowsSkillCast still refuses.
    if (AdventureScene::currentAdventureScene())
        return AdventureScene::playStatus() != PLAY_STATUS::CLEAR;
    if (ArenaScene::currentArenaScene())
        return ArenaScene::playStatus() == ArenaScene::PLAY_STATUS::FIGHTING;
    if (RaidScene::currentRaidScene())
        return RaidScene::playStatus() == RaidScene::PLAY_STATUS::FIGHTING;
    return false;
}

bool IsTestMode()
{
    return TestScene::IsTestMode();
}

bool IsAiming()
{
    // The manager's existence is tested before Instance() is called, so without one the answer is
    // no.
    return SkillCastManager::IsInstantiated() && SkillCastManager::Instance()->IsStartCast();
}

bool HasAdventure()
{
    return static_cast<bool>(AdventureScene::currentAdventureScene());
}

bool IsHellMode()
{
    return AdventureScene::IsEnterHellMode();
}

bool IsJumpingToNext()
{
    const auto scene = AdventureScene::currentAdventureScene();
    return scene && scene->IsJumpingToNext();
}

void EndJumpToNext()
{
    if (const auto scene = AdventureScene::currentAdventureScene())
        scene->SetJumpToNext(false);
}

void DecreaseClearGrade()
{
    AdventureScene::DecreaseClearGrade();
}

void AnnounceBoss(Handle<ActorController> boss)
{
    AdventureScene::onBossSpawn.Raise(boss);
}

void ShowBoss(bool show)
{
    AdventureScene::ShowBoss(show);
}

void ShowMap(bool show)
{
    // Both the manager and its current map may be missing, and either case leaves nothing to show
    // or hide.
    if (const auto map = MapManager::IsInstantiated() ? MapManager::Instance()->CurrentMap() : nullptr)
        map->ShowMap(show);
}

void StopMotionBlur()
{
    if (const auto scene = AdventureScene::currentAdventureScene())
        scene->SetEnableMotionBlur(false);
}

Ref<Character> ReservedRobot()
{
    return AdventureScene::reservedTitanframe();
}

void SlowDownFor(Handle<ActorController> robot)
{
    // A null robot is passed on, not filtered out, because it is the order to stop; just a missing
    // scene drops the call.
    if (const auto scene = AdventureScene::currentAdventureScene())
        scene->ActionTitanframeSlow(robot);
}

void HideSummonEffects()
{
    AdventureScene::ShowTitanframeSummonEffects(false);
}

void StartHellRobotTimer()
{
    AdventureScene::HellSummonTitanframeStartTime();
}

void ReleaseRobot()
{
    AdventureScene::ReleaseTitanframe();
}

Handle<FollowCamera> CurrentCamera()
{
    return FollowCamera::currentCamera();
}

bool Follows(Handle<FollowCamera> camera, Handle<ActorController> actor)
{
    // A missing camera follows nobody, not even a null actor. An actor's camera animation starts
    // only if this holds for the current camera.
    return camera && camera->targetActor() == actor;
}

bool PlayCameraAnimation(Handle<FollowCamera> camera, const Ref<AnimatorController>& controller, int stateNameHash)
{
    return camera && camera->PlayAnimation(controller, stateNameHash);
}

void StopCameraAnimation(Handle<FollowCamera> camera)
{
    if (camera)
        camera->StopAnimation();
}

void ShowEffectLayer(Handle<FollowCamera> camera, bool show)
{
    if (!camera)
        return;
    // Changes the effect layer's bit alone, so the camera's other layers stay as they were. A
    // close-up takes the layer out and its end puts it back.
    if (show)
        camera->AddCullingMask(Vorn5DataManager::LAYER_EFFECT);
    else
        camera->DelCullingMask(Vorn5DataManager::LAYER_EFFECT);
}

bool IsSeenThrough(Handle<FollowCamera> camera)
{
    // The test that the render camera exists matters: without it, a missing one would equal a
    // missing battle camera and count as seen. The close-up hides the scenery only while this is
    // true.
    return camera && camera->isActiveAndEnabled() && camera->Camera() && camera->Camera() == HudContext::BattleCamera();
}

bool IsCloseUpDrawnBack(Handle<FollowCamera> camera)
{
    return camera && camera->isCloseUpDrawnBack();
}

void ShowSky(Handle<FollowCamera> camera, bool show)
{
    // Goes together with ShowMap: a close-up that hides the map also clears to a colour, and its
    // end restores both.
    if (camera && camera->Camera())
        camera->Camera()->clearMode(show ? ClearMode::Sky : ClearMode::Color);
}

void Unfreeze(Handle<FollowCamera> camera)
{
    if (camera)
        camera->freezeAction(false);
}

void ShakeForLanding()
{
    // Differs from ShakeForHit in the middle value, 0.05 against 0.015.
    FollowCamera::ShakeCamera(0.5f, 0.05f, 4);
}

void WakeMissionCamera(float hellDistance)
{
    // The cast leaves this empty when the current camera is of another kind, and the call then
    // does nothing.
    const auto mission = Cast<CameraMission>(FollowCamera::currentCamera());
    if (!mission || !mission->Camera())
        return;
    mission->Camera()->enabled(true);
    // Outside hell mode the distance stays as it was, so callers can pass hellDistance without
    // asking for the mode.
    if (IsHellMode())
        mission->m_fCameraDistance = hellDistance;
}

void ShowHud(bool show)
{
    UIIngameHUD::SetVisible(show);
}

void ShowFloatingCanvas(bool show)
{
    UIFloatingCanvas::SetVisible(show);
}

void BlockHudButtons(bool block)
{
    if (const auto hud = UIIngameHUD::currentHUD())
        hud->SetBlockAllButton(block);
}

void HighlightFloatingBar(Handle<ActorController> actor, int layer, bool enable)
{
    if (const auto canvas = UIFloatingCanvas::currentCanvas())
        canvas->SetActorHighlight(actor, layer, enable);
}

void AllowPartyTargetMarks()
{
    // The HUD's switch is phrased as a disabling, so false is what allows the marks.
    UIIngameHUD::DisablePartyTargetEffects(false);
}

void ShowRobotName(std::string_view name)
{
    if (const auto hud = UIIngameHUD::currentHUD())
        hud->ShowTitanframeName(name);
}

void SwitchToHellHud()
{
    if (const auto hud = UIIngameHUD::currentHUD()) {
        hud->SetChatButton(false);
        hud->ChangeUI();
    }
}

void InitRobotDurability()
{
    // Asks for the adventure's own HUD, not the general one used above, so this does nothing where
    // that HUD is absent.
    if (const auto hud = UIAdventureHUD::currentAdventureHUD())
        hud->InitTitanframeDurability();
}

} // namespace orvex::BattleContext
