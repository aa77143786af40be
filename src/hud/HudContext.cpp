/*
 * Answers the HUD's questions about the battle, the tutorials and the cameras, and passes its
 * orders on to them. Nothing is cached: the functions ask the managers and the current scene anew
 * at each call, so an answer holds for the moment. Those that need the scene object itself test
 * for it first and fall back to false, 0 or doing nothing. The rest are small helpers for showing,
 * colouring and picking.
 */
#include "hud/HudContext.h"

#include "battle/actors/ActorController.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "battle/stage/cameras/FollowCamera.h"
#include "battle/stage/scenario/ScenarioStep.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "foundation/VornDefines.h"
#include "hud/cards/UISpecialSkillIcon.h"
#include "hud/floating/UIFloatingSCT.h"
#include "modes/pve/AdventureScene.h"
#include "platform/animation/CameraRail.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Scalar.h"
#include "startup/EngineManager.h"
#include "state/character/Character.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelData.h"

namespace orvex::HudContext {

namespace {

/// How far a tap reaches into the battle.
constexpr float PickReach = 1000;

} // namespace

bool IsBusy()
{
    return UISpecialSkillIcon::IsSelectSkillKestrel() || EngineManager::isTimeStopped();
}

// Does nothing unless a cast has started, so UIAdventureHUD can call it on any change of auto
// play.
void CancelAim()
{
    if (SkillCastManager::IsInstantiated() && SkillCastManager::Instance()->IsStartCast())
        SkillCastManager::Instance()->CancelCast();
}

bool IsFirstCombatOver()
{
    return TutorialManager::isTutorialComplete();
}

bool IsInFirstCombat()
{
    return !TutorialManager::isTutorialComplete();
}

bool IsTutorialStage()
{
    return static_cast<bool>(TutorialManager::getTutorialStage());
}

bool IsLobbyTutorialRunning()
{
    return !TutorialLobby::s_bLobbyTutorialFinished;
}

bool IsDialogShown()
{
    return static_cast<bool>(ScenarioStep::currentDialog());
}

bool AllowsMovingGuide()
{
    return TutorialManager::IsShowGuideMoving();
}

// The hook is optional, and so is the text: damage without a floating text is reported with a null
// node.
void TellTutorialOfDamage(Handle<ActorController> actor, Handle<UIFloatingSCT> text)
{
    if (TutorialManager::s_onDamage)
        TutorialManager::s_onDamage(actor, text ? text->node() : nullptr);
}

bool HasAdventureScene()
{
    return static_cast<bool>(AdventureScene::currentAdventureScene());
}

bool IsBossAppearing()
{
    const auto scene = AdventureScene::currentAdventureScene();
    return scene && scene->isPlayingBossAppear();
}

bool IsCameraBusy()
{
    // While the scene uses a camera path, the rail alone decides, and a missing rail counts as not
    // busy. Otherwise the follow camera's status decides; without such a camera it is NONE, which
    // is not busy either.
    if (const auto scene = AdventureScene::currentAdventureScene(); scene && AdventureScene::IsUseCameraPath()) {
        const auto rail = scene->currentCameraPath();
        return rail && rail->isPlaying();
    }
    const auto camera = FollowCamera::currentCamera();
    const auto status = camera ? camera->cameraStatus() : FollowCamera::CameraStatus::NONE;
    return status == FollowCamera::CameraStatus::MOVE || status == FollowCamera::CameraStatus::WAIT;
}

float PlayTime()
{
    return AdventureScene::shownPlayTime();
}

float StrategyRemainTime()
{
    return AdventureScene::strategyRemainTime();
}

void ToggleStrategyMode()
{
    AdventureScene::ToggleStrategyMode();
}

void ToggleReserveRobot()
{
    AdventureScene::ToggleReserveTitanframe();
}

void AddSlowRequest()
{
    AdventureScene::AddSlowRequest();
}

void DelSlowRequest()
{
    AdventureScene::DelSlowRequest();
}

int CameraPresetCount()
{
    const auto scene = AdventureScene::currentAdventureScene();
    return scene ? scene->cameraSettings.Count() : 0;
}

bool ApplyCameraPreset(int index)
{
    const auto scene = AdventureScene::currentAdventureScene();
    return scene && scene->CameraSetting(index);
}

void SwitchCamera(bool follow)
{
    if (const auto scene = AdventureScene::currentAdventureScene())
        scene->CameraSwichSetting(follow);
}

void Replay(Handle<Node> node, bool isShown)
{
    if (!node)
        return;
    // A node already shown has to go off first for the restart; with `isShown` false it stays off.
    node->SetActive(false);
    if (isShown)
        node->SetActive(true);
}

float Share(float part, float whole)
{
    // Not capped at 1: 150 of 100 gives 1.5.
    return whole > 0 ? part / whole : 0;
}

std::string Countdown(float seconds)
{
    // 2.1 seconds show as 3 and 0.2 as 1, so the text vanishes just when the time is up.
    return seconds > 0 ? std::to_string(Math::CeilToInt(seconds)) : std::string();
}

// The way from the actor to its hero data has three links that may be missing, and a gap at any of
// them gives white.
Color ColorOf(Handle<ActorController> actor)
{
    const auto character = actor ? actor->character() : nullptr;
    const auto hero = character ? character->m_kestrelData() : nullptr;
    return hero ? VornDefines::GetColor(hero->m_eColor) : Color::white;
}

std::optional<RaycastHit> PickAt(const Handle<Camera>& camera, Vector2 point, uint32_t mask)
{
    if (!camera)
        return std::nullopt;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(point), PickReach, mask);
    if (!hit || !hit->collider)
        return std::nullopt;
    return hit;
}

Handle<Camera> BattleCamera()
{
    Handle<Camera> shown;
    for (const auto& camera : Camera::All()) {
        const bool seesBattle = camera->Sees(Vorn5DataManager::LAYER_PLAYER);
        // Cameras that draw to a texture are left out, as their picture does not go straight to
        // the screen. Of the rest, the highest depth wins, and at equal depth the later one in the
        // list: depths 0, 1 and 1 give the third.
        if (!camera->targetTexture() && seesBattle && (!shown || camera->depth() >= shown->depth()))
            shown = camera;
    }
    // PickAt checks for a missing camera, so the result can be passed to it as it is.
    return shown ? shown : Camera::main();
}

Vector3 OnGround(Vector3 point)
{
    // Adds a fixed offset and does not search for the ground, so the point must already lie on it.
    return point + VornDefines::GROUND_EFFECT_OFFSET;
}

} // namespace orvex::HudContext
