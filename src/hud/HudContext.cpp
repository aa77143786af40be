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
#include "platform/runtime/Scalar.h"
#include "startup/EngineManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelData.h"

namespace orvex::HudContext {

bool IsBusy()
{
    return UISpecialSkillIcon::IsSelectSkillKestrel() || EngineManager::isTimeStopped();
}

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
    return false; // TODO(battle/stage/tutorial): TutorialManager::getTutorialStage() exists.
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

void TellTutorialOfDamage(Handle<ActorController> actor, Handle<UIFloatingSCT> text)
{
    if (TutorialManager::s_onDamage)
        TutorialManager::s_onDamage(actor, text ? text->node() : nullptr);
}

bool HasAdventureScene()
{
    return false; // TODO(modes/pve): AdventureScene::currentAdventureScene() exists.
}

bool IsBossAppearing()
{
    return false; // TODO(modes/pve): the current AdventureScene's isPlayingBossAppear().
}

bool IsCameraBusy()
{
    // TODO(modes/pve): while AdventureScene::IsUseCameraPath(), the status of the scene's rail instead.
    const auto camera = FollowCamera::currentCamera();
    const auto status = camera ? camera->cameraStatus() : FollowCamera::CameraStatus::NONE;
    return status == FollowCamera::CameraStatus::MOVE || status == FollowCamera::CameraStatus::WAIT;
}

float PlayTime()
{
    return 0; // TODO(modes/pve): AdventureScene::playTime().
}

float StrategyRemainTime()
{
    return 0; // TODO(modes/pve): AdventureScene::strategyRemainTime().
}

void ToggleStrategyMode()
{
    // TODO(modes/pve): AdventureScene::ToggleStrategyMode().
}

void ToggleReserveRobot()
{
    // TODO(modes/pve): AdventureScene::ToggleReserveTitanframe().
}

void AddSlowRequest()
{
    // TODO(modes/pve): AdventureScene::AddSlowRequest().
}

void DelSlowRequest()
{
    // TODO(modes/pve): AdventureScene::DelSlowRequest().
}

int CameraPresetCount()
{
    return 0; // TODO(modes/pve): the current AdventureScene's cameraSettings.Count(), 0 without its default camera.
}

bool ApplyCameraPreset(int /*index*/)
{
    return false; // TODO(modes/pve): the current AdventureScene's CameraSetting(index).
}

void SwitchCamera(bool /*follow*/)
{
    // TODO(modes/pve): the current AdventureScene's CameraSwichSetting(follow).
}

void Replay(Handle<Node> node, bool isShown)
{
    if (!node)
        return;
    node->SetActive(false);
    if (isShown)
        node->SetActive(true);
}

float Share(float part, float whole)
{
    return whole > 0 ? part / whole : 0;
}

std::string Countdown(float seconds)
{
    return seconds > 0 ? std::to_string(Math::CeilToInt(seconds)) : std::string();
}

Color ColorOf(Handle<ActorController> actor)
{
    const auto character = actor ? actor->character() : nullptr;
    const auto hero = character ? character->m_kestrelData() : nullptr;
    return hero ? VornDefines::GetColor(hero->m_eColor) : Color::white;
}

Vector3 OnGround(Vector3 point)
{
    return point + VornDefines::GROUND_EFFECT_OFFSET;
}

} // namespace orvex::HudContext
