/*
 * Drives the HUD of a PvE battle: party cards, robot button, stage title, camera button, back key
 * and clock. OnCreate subscribes to the scene's events and hides the root while there is no scene.
 * OnInitAdventure then fills the HUD, and from there InitHUD runs again whenever a party is
 * created. The flag m_bInitialized, set in OnInitAdventure, opens OnUpdate and lets OnDestroy save
 * the camera choice. CardsTop and GuideMovingOnScreen work on the HUD held in
 * s_currentAdventureHUD and have an answer for when there is none.
 */
#include "hud/UIAdventureHUD.h"

#include "battle/actors/ActorManager.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "hud/HudContext.h"
#include "hud/UIControlHUD.h"
#include "hud/UIIngameHUD.h"
#include "hud/cards/UICharacterControl.h"
#include "hud/cards/UISpecialSkillIcon.h"
#include "hud/meter/UIPanelDmgMeter.h"
#include "hud/robot/UITitanframeIcon.h"
#include "modes/pve/AdventureScene.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "startup/EngineManager.h"
#include "startup/SceneObject.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/stages/SeasonTowerStageData.h"
#include "tables/records/stages/StageDailyDungeonData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

REFLECT(UIAdventureHUD, Component)
{
    FIELDS(m_objMissionRoot, m_compIngameHUD, m_compControlHUD, m_textStageName, m_txtClearTime, m_objTimeLimit,
           m_sldTimeLimit, m_txtTimeLimit, m_objGuideMoving, m_arCharacterControls, m_uiCharacterControlTitanframe,
           m_uiCharacterControlBoss, m_rectCharacterControlBG, m_compTitanframeIcon, m_compSpecialSkillIcon,
           m_txtCameraSetting);
    METHODS(OnClickCamera, OnClickDamageMeter);
}

namespace {

constexpr float GuidingNaviRadius = 0.01f;
// A key for the string lookup, not a text for display, so it must stay as it is spelled there.
constexpr auto TowerNameId = "무한의 탑";

// An empty title is a valid result, for instance for a tower without a map or a play mode without
// a case, and makes InitHUD hide the label.
std::string StageTitle()
{
    const auto& map = AdventureScene::currentMapData();
    switch (AdventureScene::playMode()) {
    case PLAY_MODE::MISSION:
    case PLAY_MODE::TITANFRAME_MISSION:
        if (HudContext::IsTutorialStage())
            return map ? StringData::GetLocalizedString(map->m_szName) : std::string();
        return StringData::GetTextMapName(map, AdventureScene::currentMapDifficulty(), false);
    case PLAY_MODE::DAY_OF_WEEK: return StringData::GetTextDoWStageName(Cast<const StageDailyDungeonData>(map));
    case PLAY_MODE::TOWER:
        if (!map)
            return {};
        return StringData::GetLocalizedString(TowerNameId) + " - " +
               StringData::GetLocalizedString("STRING_CODE_TOWER_BASEMENT") + " " +
               StringData::FormatLocalizedString("STRING_CODE_TOWER_FLOOR", map->TID);
    case PLAY_MODE::SEASON_TOWER:
        if (const auto floor = Cast<const SeasonTowerStageData>(map))
            return StringData::GetLocalizedString(floor->m_szName);
        return {};
    default: return {};
    }
}

} // namespace

void UIAdventureHUD::OnCreate()
{
    // The first HUD keeps the slot. OnDestroy clears it just for the HUD that holds it, so a
    // second one going away does not cut off the first.
    if (!s_currentAdventureHUD)
        s_currentAdventureHUD = this;
    SceneObject::onToggleAutoPlay.Add(&UIAdventureHUD::OnChangedAutoPlay);
    AdventureScene::onInitializedAdventure.Add(this, &UIAdventureHUD::OnInitAdventure);
    AdventureScene::onInitializedSpecialSkill.Add(this, &UIAdventureHUD::OnInitSpecialSkill);
    if (!HudContext::HasAdventureScene())
        m_objMissionRoot->SetActive(false);
}

void UIAdventureHUD::OnDestroy()
{
    SceneObject::onToggleAutoPlay.Remove(&UIAdventureHUD::OnChangedAutoPlay);
    AdventureScene::onInitializedAdventure.Remove(this, &UIAdventureHUD::OnInitAdventure);
    AdventureScene::onInitializedSpecialSkill.Remove(this, &UIAdventureHUD::OnInitSpecialSkill);
    // Added in OnInitAdventure, not in OnCreate. It has to go with the rest, or a party created
    // later would call a HUD that is gone.
    ActorManager::onPartyCreated.Remove(this, &UIAdventureHUD::InitHUD);
    if (s_currentAdventureHUD == this)
        s_currentAdventureHUD = nullptr;
    // A HUD that never saw its battle start holds no choice of the player's, and must not overwrite the stored one.
    if (m_bInitialized)
        Vorn5DataManager::SavedCameraIndex(m_iCameraIndex);
}

bool UIAdventureHUD::IsCharacterSelectable()
{
    const bool isAiming = SkillCastManager::IsInstantiated() && SkillCastManager::Instance()->IsStartCast();
    return !AdventureScene::isNoMoreMonsters() && !isAiming;
}

// Stricter than IsCharacterSelectable: a party skill or a boss's entrance blocks moving, but a
// card can still be picked. Both are handed to the control HUD as functions, so they answer for
// the moment they are asked.
bool UIAdventureHUD::IsCharacterMoveable()
{
    return !ActorManager::IsPartySkillCasting() && !HudContext::IsBossAppearing() && IsCharacterSelectable();
}

float UIAdventureHUD::CardsTop()
{
    const Handle<UIAdventureHUD> hud = s_currentAdventureHUD;
    if (!hud || !hud->m_rectCharacterControlBG || !hud->m_rectCharacterControlBG->activeInHierarchy())
        return 0;
    return Canvas::ScreenRectOf(*hud->m_rectCharacterControlBG).yMax();
}

std::optional<Rect> UIAdventureHUD::GuideMovingOnScreen()
{
    const Handle<UIAdventureHUD> hud = s_currentAdventureHUD;
    if (!hud || !hud->m_objGuideMoving || !hud->m_objGuideMoving->activeInHierarchy())
        return std::nullopt;
    return Canvas::ScreenRectOf(*hud->m_objGuideMoving);
}

void UIAdventureHUD::OnChangedAutoPlay(bool isAutoPlay)
{
    ActorManager::OnChangedAutoPlay(isAutoPlay);
    // An aim in progress is dropped when auto play changes in either direction.
    HudContext::CancelAim();
}

void UIAdventureHUD::OnInitAdventure()
{
    m_bInitialized = true;
    m_objMissionRoot->SetActive(true);
    InitHUD();
    // The first fill is called directly above, and this subscription covers the parties that are
    // created from then on.
    ActorManager::onPartyCreated.Add(this, &UIAdventureHUD::InitHUD);
    m_compControlHUD->InitControlHUD(true, true, &UIAdventureHUD::IsCharacterSelectable,
                                     &UIAdventureHUD::IsCharacterMoveable);
    UIControlHUD::SetAllControl(false, true);
    if (const auto leader = ActorManager::partyLeader())
        UIControlHUD::SetSelectControl(leader);
}

void UIAdventureHUD::InitHUD()
{
    m_compIngameHUD->InitIngameHUD(UIIngameHUD::TYPE::MISSION);
    const int shown = InitCards();
    const std::string title = StageTitle();
    m_textStageName->text(title);
    m_textStageName->SetActive(!title.empty());

    // The width below is one slot more than is filled: five cards and the robot give 7 offsets. It
    // follows the cards shown, not the size of the party.
    const int withRobot = shown + (InitTitanframeButton() ? 1 : 0);
    // The background holds the cards and keeps within a narrow window, so its designed width is set, not the width that
    // the window leaves it: five cards without the robot spread past a background cut to the narrowed strip less a
    // slot.
    if (m_rectCharacterControlBG)
        m_rectCharacterControlBG->sizeDelta(
            {float(withRobot + 1) * m_fGridOffset, m_rectCharacterControlBG->sizeDelta().y});

    m_iCameraIndex = Vorn5DataManager::SavedCameraIndex();
    ChangeCameraSetting(m_iCameraIndex, m_iNextCameraIndex);
}

int UIAdventureHUD::InitCards()
{
    int shown = 0;
    const ActorList& party = ActorManager::partyMembers();
    for (int slot = 0; slot < m_arCharacterControls.Count(); ++slot) {
        const auto& card = m_arCharacterControls[slot];
        if (!card)
            continue;
        // Cards may stand in a different order from the party. PARTY_LEFT_ORDER gives the member
        // for a slot, and slots beyond its end take the member of the same number.
        const int member =
            slot < int(VornDefines::PARTY_LEFT_ORDER.size()) ? VornDefines::PARTY_LEFT_ORDER[slot] : slot;
        // The comparison is by member, not by slot, so in a party of three the cards mapped to
        // members 3 and above are hidden, wherever they stand in the row.
        if (member >= party.Count()) {
            SetActiveEx(card, false);
            continue;
        }
        card->InitControl(party[member]);
        SetActiveEx(card, true);
        ++shown;
    }
    return shown;
}

// A plain MISSION shows no robot button even if the user has a robot. The result adds a slot to
// the background in InitHUD.
bool UIAdventureHUD::InitTitanframeButton()
{
    const auto robot = UserManager::userTitanframe();
    const bool isShown = robot && AdventureScene::playMode() != PLAY_MODE::MISSION;
    if (isShown && m_compTitanframeIcon)
        m_compTitanframeIcon->InitTitanframe(robot);
    m_compTitanframeIcon->SetActive(isShown);
    return isShown;
}

// iIndex is a copy and iNextIndex a reference, which lets OnClickCamera pass m_iNextCameraIndex
// for both.
void UIAdventureHUD::ChangeCameraSetting(int iIndex, int& iNextIndex)
{
    // Set before the checks, so that a refused change leaves the wanted index as the next one and
    // a later click tries it again.
    iNextIndex = iIndex;
    const auto leader = ActorManager::partyLeader();
    if (!HudContext::HasAdventureScene() || !leader || leader->IsRised() || leader->IsDown() ||
        AdventureScene::requestedFinishType() != FINISH_TYPE::NONE)
        return;

    if (AdventureScene::IsChangeCamera()) {
        // There are two views here: 0 for the rails and anything else for the follow camera. A
        // stored preset index of 3 thus becomes 1, and the next click goes to 0.
        const bool isFollow = iIndex != 0;
        HudContext::SwitchCamera(isFollow);
        m_iCameraIndex = isFollow ? 1 : 0;
        iNextIndex = isFollow ? 0 : 1;
    } else {
        const int count = HudContext::CameraPresetCount();
        if (count < 1)
            return;
        // The stored index may come from a scene with more presets; one out of range starts again
        // at 0.
        const int index = iIndex < 0 || iIndex >= count ? 0 : iIndex;
        if (!HudContext::ApplyCameraPreset(index))
            return;
        m_iCameraIndex = index;
        // With 3 presets, the click after index 2 leads back to 0. The label below counts from 1
        // and so shows 3 for index 2.
        iNextIndex = index + 1 >= count ? 0 : index + 1;
    }
    m_txtCameraSetting->text(std::to_string(m_iCameraIndex + 1));
}

void UIAdventureHUD::InitHellTitanframe(Handle<ActorController> actorCtrl)
{
    if (!m_uiCharacterControlTitanframe)
        return;
    // Mended: the robot's card stood empty, with no portrait, from the hell stage's start until the robot came.
    m_uiCharacterControlTitanframe->node()->SetActive(true);
    m_uiCharacterControlTitanframe->InitHellModeControl(actorCtrl);
}

void UIAdventureHUD::InitHellBoss(Handle<ActorController> actorCtrl)
{
    if (m_uiCharacterControlBoss)
        m_uiCharacterControlBoss->InitHellModeControl(actorCtrl);
}

void UIAdventureHUD::InitTitanframeDurability()
{
    m_uiCharacterControlTitanframe->InitDurability();
}

void UIAdventureHUD::OnInitSpecialSkill(int iSkillID)
{
    m_compSpecialSkillIcon->InitSpecialSkill(iSkillID);
    // Cards that InitCards has hidden are left out, so the cards must be filled before this runs.
    for (const auto& card : m_arCharacterControls) {
        if (card && card->node()->activeSelf())
            m_compSpecialSkillIcon->AddUICharCtrl(card);
    }
}

void UIAdventureHUD::OnClickCamera()
{
    if (!HudContext::IsBusy())
        ChangeCameraSetting(m_iNextCameraIndex, m_iNextCameraIndex);
}

void UIAdventureHUD::OnClickDamageMeter()
{
    UIPanelDmgMeter::ToggleMeter();
}

void UIAdventureHUD::OnUpdate()
{
    if (!m_bInitialized)
        return;
    UpdateBackKey();
    UpdateGuideMoving();
    UpdateClearTime();
}

void UIAdventureHUD::UpdateBackKey()
{
    if (!Input::KeyPressed(Key::Escape) || GlobalTopUI::isWaiting() || !HudContext::IsFirstCombatOver())
        return;
    // The focused window gets the key first, and this method then leaves the battle's pause alone.
    if (const auto window = UIFocusWindow::GetFocusedWindow()) {
        window->OnEventEscape();
        return;
    }
    // No pausing once the monsters are gone or while a dialog is up; resuming by this key is
    // barred by the same check.
    if (AdventureScene::isNoMoreMonsters() || HudContext::IsDialogShown())
        return;
    if (EngineManager::isGamePaused())
        EngineManager::ResumeGame();
    else
        EngineManager::PauseGame(false);
}

void UIAdventureHUD::UpdateGuideMoving()
{
    const bool isMoving = AdventureScene::playStatus() == PLAY_STATUS::MOVING;
    if (!m_objGuideMoving->activeSelf() && isMoving) {
        if (HudContext::AllowsMovingGuide())
            m_objGuideMoving->SetActive(true);
        ActorManager::SetPartyNaviRadius(GuidingNaviRadius);
    } else if (m_objGuideMoving->activeSelf() && !isMoving) {
        m_objGuideMoving->SetActive(false);
        ActorManager::ResotrePartyNaviRadius();
    }
}

void UIAdventureHUD::UpdateClearTime()
{
    const float limit = AdventureScene::limitTimeSec();
    m_objTimeLimit->SetActive(limit > 0);
    // The clock stands still while a limit counts down, and so gives way to it.
    m_txtClearTime->SetActive(limit <= 0);
    if (limit <= 0) {
        // Elapsed time is rounded down, so 59.9 seconds still show as 59.
        m_txtClearTime->text(
            StringData::FormatTimeCount(Math::FloorToInt(HudContext::PlayTime()), StringData::TIME_FORMAT::MM_SS));
        return;
    }
    const float remain = AdventureScene::remainTime();
    // With 30 of 120 seconds left the slider stands at 0.25. A remaining time below 0 is held at 0
    // here and in the text. The limit is above 0 after the return above, which the division needs.
    m_sldTimeLimit->value(remain > 0 ? remain / limit : 0);
    m_txtTimeLimit->text(
        remain > 0 ? StringData::FormatTimeCount(Math::RoundToInt(remain), StringData::TIME_FORMAT::MINUTE) : "0");
}

} // namespace orvex
