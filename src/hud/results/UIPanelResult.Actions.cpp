/*
 * Carries out what the player, or the auto-repeat countdown, asks of the result panel. A mission
 * is repeated through RestartMission, which tests the entry conditions in turn and hands the
 * fitting deck to RestartWithTeam; the other ways out choose a start mode and go through Leave.
 * Auto mode can end in two ways: StopAuto just clears the mode, while OnClickCancelAuto also stops
 * the countdown and gives the panel its buttons back.
 */
#include "hud/results/UIPanelResult.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "lobby/hub/HubServices.h"
#include "modes/AutoMissionManager.h"
#include "modes/TowerManager.h"
#include "modes/pve/AdventureScene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/stages/MapAdventureData.h"
#include "ui/EventSystemManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/common/CommonUI.h"

#include <cmath>

namespace orvex {

namespace {

using START_MODE = START_MODE;
using enum START_MODE;

/// Leaves the battle for the lobby, which opens the screen of the start mode.
void Leave(START_MODE startMode)
{
    // Stored before the battle is left, so that the mode is in place when the lobby needs it.
    HubServices::startMode(startMode);
    AdventureScene::ExitAdventure();
}

// A missing deck counts as unfilled, so RestartWithTeam needs no null test of its own.
bool IsFilled(const Ref<AdventureDeck>& deck)
{
    return deck && !deck->isEmptyDeck();
}

void Refuse(std::string_view textId)
{
    GlobalTopUI::OpenOkPopUp(PopupText::Id(textId));
}

} // namespace

void UIPanelResult::OnUpdate()
{
    LeaveTheHeroesTheirRoom();
    // Zero or less means that no countdown is running, which is how both a cancel and an expiry
    // end it.
    if (_fAutoRemainTime > 0)
        _UpdateAutoCount(Time::deltaTime());
}

// Expiry calls RestartMission once, since OnUpdate stops coming here when the time is used up. The
// label rounds up, so 2.3 seconds left read 3, and an overshoot to -1.4 still reads 0. The mask
// grows as time runs out: with a quarter of the time left it stands at 0.75.
void UIPanelResult::_UpdateAutoCount(float deltaTime)
{
    _fAutoRemainTime -= deltaTime;
    float fill = 1;
    if (_fAutoRemainTime <= 0)
        RestartMission();
    else
        fill = 1 - _fAutoRemainTime / AutoRepeatSeconds;
    m_txtAutoTimeCount->text(Format("{0}", std::max(0, int(std::ceil(_fAutoRemainTime)))));
    m_imgAutoCancelMask->fillAmount(fill);
}

// The panel stays open after this. RestartMission also calls it when an automatic repeat is
// refused, so that the player finds the buttons behind the popup.
void UIPanelResult::OnClickCancelAuto()
{
    m_objAutoCancelButton->SetActive(false);
    _fAutoRemainTime = 0;
    AutoMissionManager::Instance()->SetAutoMode(false);
    for (const auto& button : _lstActiveButtons) {
        if (button)
            button->SetActive(true);
    }
}

void UIPanelResult::StopAuto()
{
    if (UserManager::MissionAutoMode())
        AutoMissionManager::Instance()->SetAutoMode(false);
}

void UIPanelResult::RestartMission()
{
    if (!m_ClearMapData)
        return;
    // Read once up front, because OnClickCancelAuto switches the mode off further down.
    // OnClickRetry has already called StopAuto, so a retry by hand gets the manual messages.
    const bool isAuto = UserManager::MissionAutoMode();

    // A HELL mission depends on the titanframe's energy and has its own deck. It is settled
    // completely here and does not reach the entry limit or the stamina tests below. Without a
    // titanframe the popup's name is left blank.
    if (m_ePlayMode == PLAY_MODE::MISSION && m_iClearDifficulty == ToInt(DIFFICULTY::HELL)) {
        const auto robot = UserManager::userTitanframe();
        if (robot && UserManager::CheckTitanframeEnergy(robot->charID())) {
            RestartWithTeam(AdventureDeck::GetDeck(AdventureDeck::DECK_NO::HELL));
            return;
        }
        if (isAuto)
            OnClickCancelAuto();
        GlobalTopUI::OpenOkPopUp(PopupText::Finished(
            StringData::FormatLocalizedString("STRING_CODE_NOT_ENOUGH_ENERGY_TITANFRAME",
                                              robot ? StringData::GetLocalizedString(robot->name()) : std::string())));
        return;
    }
    // The limit is tested before stamina, so a player short of both is told about the limit.
    if (CommonUI::CheckMissionLimitCondition(m_ClearMapData, m_iClearDifficulty, false) !=
        CommonUI::ENTRY_LIMIT_CONDITION::NONE) {
        if (isAuto) {
            OnClickCancelAuto();
            Refuse("STRING_CODE_MISSION_AUTO_ENTRY");
        } else {
            Refuse("STRING_ERROR_RC_NOT_ENOUGH_ENTRY_COUNT");
        }
        return;
    }
    const auto entry = m_ClearMapData->GetMapDiffInfo(m_iClearDifficulty);
    if (!entry)
        return;
    // One cost is held against two stores: titanframe stamina for TITANFRAME_MISSION, the user's
    // stamina for MISSION. Having exactly the cost is enough, so 10 against 10 starts the battle.
    const int stamina = entry->GetEntryStamina(MapAdventureData::GetMissionType(m_ClearMapData->m_iArea));

    if (m_ePlayMode == PLAY_MODE::TITANFRAME_MISSION) {
        if (UserManager::UserTitanframeStamina().Value() >= stamina) {
            RestartWithTeam(AdventureDeck::GetDeck(AdventureDeck::DECK_NO::TITANFRAME_MISSION));
        } else if (isAuto) {
            OnClickCancelAuto();
            Refuse("STRING_CODE_MISSION_AUTO_STAMINA");
        } else {
            Refuse("STRING_CODE_NOT_ENOUGH_TITANFRAME_STAMINA");
        }
        return;
    }
    if (m_ePlayMode != PLAY_MODE::MISSION)
        return;
    if (UserManager::UserStamina().Value() >= stamina) {
        RestartWithTeam(AdventureDeck::GetDeck());
    } else if (isAuto) {
        OnClickCancelAuto();
        Refuse("STRING_CODE_MISSION_AUTO_STAMINA");
    } else {
        // A manual retry is asked a question instead of being refused, and agreeing leaves the
        // battle with the start mode for buying stamina.
        GlobalTopUI::OpenYesNoPopUp("STRING_CODE_ASK_BUY_STAMINA", {this, [] { Leave(BUY_STAMINA_FROM_RETRY_STAGE); }});
    }
}

/// The last check of every restart: a team with nobody in it is refused, and the auto mode stays on, so that the
/// cancel button still brings the panel's buttons back.
void UIPanelResult::RestartWithTeam(const Ref<AdventureDeck>& team)
{
    if (IsFilled(team))
        AdventureScene::RestartMission(m_ClearMapData->TID, m_iClearDifficulty);
    else
        Refuse("STRING_CODE_SELECT_KESTREL_TO_DECK");
}

void UIPanelResult::OnClickContinue()
{
    if (!EventSystemManager::Instance()->IsAllowInput())
        return;
    StopAuto();
    START_MODE mode = NONE;
    // A cleared battle moves on and a failed one is retried, except in the event dungeon and the
    // season tower, where one mode serves both outcomes.
    switch (m_ePlayMode) {
    case PLAY_MODE::MISSION: mode = m_bIsClear ? NEXT_STAGE : RETRY_STAGE; break;
    case PLAY_MODE::DAY_OF_WEEK: mode = m_bIsClear ? NEXT_DOW : RETRY_DOW; break;
    case PLAY_MODE::TOWER: mode = m_bIsClear ? NEXT_TOWER : RETRY_TOWER; break;
    case PLAY_MODE::ENVENT_DUNGEON: mode = RETRY_EVENT_DUNGEON; break;
    case PLAY_MODE::TITANFRAME_MISSION: mode = m_bIsClear ? NEXT_TITANFRAME_STAGE : RETRY_TITANFRAME_STAGE; break;
    case PLAY_MODE::SEASON_TOWER: mode = SEASON_TOWER; break;
    case PLAY_MODE::NONE: break;
    }
    // While m_bIsTutorialReady is set, the mode chosen above is dropped in favour of NONE.
    Leave(m_bIsTutorialReady ? NONE : mode);
}

void UIPanelResult::OnClickRetry()
{
    StopAuto();
    const bool isMission = m_ePlayMode == PLAY_MODE::MISSION || m_ePlayMode == PLAY_MODE::TITANFRAME_MISSION;
    // With the map record at hand the mission restarts from the panel. The two mission cases below
    // are reached only without that record, and go by way of the lobby.
    if (isMission && m_ClearMapData)
        return RestartMission();
    switch (m_ePlayMode) {
    case PLAY_MODE::MISSION: return Leave(RETRY_STAGE);
    case PLAY_MODE::TITANFRAME_MISSION: return Leave(RETRY_TITANFRAME_STAGE);
    case PLAY_MODE::DAY_OF_WEEK: return Leave(RETRY_DOW);
    case PLAY_MODE::TOWER:
        // Floor 0 stands for no floor tried and leaves the manager's target alone. After floor 12
        // a retry aims at 12, while OnClickNext aims at 13.
        if (m_iCurrTriedTowerFloor != 0)
            TowerManager::Instance()->SetTargetStage(m_iCurrTriedTowerFloor);
        return Leave(RETRY_TOWER);
    case PLAY_MODE::ENVENT_DUNGEON: return Leave(RETRY_EVENT_DUNGEON);
    default: return Leave(NONE);
    }
}

void UIPanelResult::OnClickNext()
{
    StopAuto();
    if (m_ePlayMode == PLAY_MODE::TOWER) {
        if (m_iCurrTriedTowerFloor != 0)
            TowerManager::Instance()->SetTargetStage(m_iCurrTriedTowerFloor + 1);
        return Leave(NEXT_TOWER);
    }
    // Every mode other than the tower and the titanframe mission ends in NEXT_STAGE.
    Leave(m_ePlayMode == PLAY_MODE::TITANFRAME_MISSION ? NEXT_TITANFRAME_STAGE : NEXT_STAGE);
}

void UIPanelResult::OnClickKestrelUpgrade()
{
    StopAuto();
    Leave(KESTRELS);
}

void UIPanelResult::OnClickMoveHangger()
{
    StopAuto();
    Leave(HANGAR);
}

void UIPanelResult::OnClickShopChest()
{
    StopAuto();
    Leave(SHOP_CHEST);
}

void UIPanelResult::OnClickShopItem()
{
    StopAuto();
    Leave(SHOP_ITEM);
}

void UIPanelResult::OnClickShopSpecial()
{
    StopAuto();
    Leave(SPECIALSHOP_FUNC);
}

void UIPanelResult::OnClickFriend()
{
    StopAuto();
    Leave(FRIEND);
}

void UIPanelResult::OnClickLobby()
{
    StopAuto();
    Leave(NONE);
}

void UIPanelResult::OnClickTower()
{
    Leave(TOWER);
}

} // namespace orvex
