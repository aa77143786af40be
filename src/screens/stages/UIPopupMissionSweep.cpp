/*
 * Runs repeated sweeps of a mission, a daily dungeon stage or a tower floor, one server request at
 * a time, and adds a row for each result. InitSweepPopup sets at most one of the three map
 * handles, and the other methods choose their path by the one that is set. A click passes the
 * checks for its kind and reaches StartChain, which sends the first request; _OnSweepComplete
 * sends each further one until the wanted count is done. Tickets and entry counts change
 * meanwhile, so OnTicketUse recounts and redraws on each change and keeps the buttons locked while
 * m_isChainRunning is set.
 */
#include "screens/stages/UIPopupMissionSweep.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "platform/ui/Label.h"
#include "screens/stages/MissionSweepItem.h"
#include "state/UserManager.h"
#include "tables/records/stages/StageDailyDungeonData.h"
#include "tables/records/stages/TowerData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

REFLECT(UIPopupMissionSweep, UIPopupWindowBase)
{
    FIELDS(m_txtStageName, m_gridSweepItemRoot, m_objSweepMultiLock, m_txtMultiSweep, m_objOnceSweepLock);
    FIELDS(m_objEntryTicket, m_txtEntryTicketCount, m_txtSweepTicketCount, m_objStamina, m_objTitanframeStamina);
    FIELDS(m_txtStaminaName, m_txtStamina, m_objFirstOpenButtons, m_objFirstOpenLock, m_txtFirstOpenMultiSweep);
    FIELDS(m_objFirstOpenMultiLock, m_objSweepButtons);
    METHODS(OnClickMissionSweep, OnClickBuyMissionEntryReset, OnClickBuyDowEntryReset);
}

namespace {

using LIMIT = CommonUI::ENTRY_LIMIT_CONDITION;

int SweepTickets()
{
    return CommonUI::GetUserItemAmount(VornDefines::ITEM_ID_MISSION_SWEEP_TICKET);
}

} // namespace

void UIPopupMissionSweep::OnCreate()
{
    UIPopupWindowBase::OnCreate();
    // Both kinds of stamina share one handler, which redraws whichever kind the current map uses.
    // It updates the text only; the run counts come from OnTicketUse.
    UserManager::UserStamina().AddObserver({this, &UIPopupMissionSweep::OnChangeStamina});
    UserManager::UserTitanframeStamina().AddObserver({this, &UIPopupMissionSweep::OnChangeStamina});
    UserManager::onMapInfo.Add(this, &UIPopupMissionSweep::OnTicketUse);
    UserManager::onChangedDowEntryCount.Add(this, &UIPopupMissionSweep::OnTicketUse);
    UserManager::UserTowerEntryCount().AddObserver({this, &UIPopupMissionSweep::OnTicketUse});
}

void UIPopupMissionSweep::OnDestroy()
{
    // Mirrors OnCreate: a subscription added there must be taken back here, before the base class
    // is torn down.
    UserManager::UserStamina().DelObserver({this, &UIPopupMissionSweep::OnChangeStamina});
    UserManager::UserTitanframeStamina().DelObserver({this, &UIPopupMissionSweep::OnChangeStamina});
    UserManager::onMapInfo.RemoveAll(this);
    UserManager::onChangedDowEntryCount.RemoveAll(this);
    UserManager::UserTowerEntryCount().DelObserver({this, &UIPopupMissionSweep::OnTicketUse});
    UIPopupWindowBase::OnDestroy();
}

// Empties all three map handles, because the other methods test m_MapData first: a mission left
// over from an earlier opening would win over a tower floor set now.
void UIPopupMissionSweep::ClearPopup()
{
    m_ePlayMode = ESweepType::MISSION;
    m_MapData = nullptr;
    m_MapDiffInfo = nullptr;
    m_DowMapData = nullptr;
    m_TowerMapData = nullptr;
    m_iDifficulty = m_iEntryStamina = 0;
    m_iSweepCount = m_iCompleteCount = m_iStaminaAvailableCount = m_iMultiSweepAvailableCount = 0;
    m_isChainRunning = false;
    OnChangeStamina();
}

void UIPopupMissionSweep::InitSweepPopup(const Ref<const IMapData>& mapData, int iDifficulty)
{
    ClearPopup();
    // The casts are tried in turn and a failed one leaves its handle empty. A record of none of
    // the three kinds leaves them all empty, and a click on sweep then starts nothing.
    if (const auto mission = Cast<const MapAdventureData>(mapData)) {
        InitMission(mission, iDifficulty);
    } else if ((m_DowMapData = Cast<const StageDailyDungeonData>(mapData))) {
        m_ePlayMode = ESweepType::DOW;
        m_iEntryStamina = m_DowMapData->m_iUseStamina;
        m_txtStageName->text(StringData::GetTextMapName(mapData, 0, false));
    } else if ((m_TowerMapData = Cast<const TowerData>(mapData))) {
        m_ePlayMode = ESweepType::TOWER;
        m_iEntryStamina = m_TowerMapData->m_iUseStamina;
        m_txtStageName->text(StringData::GetLocalizedString(mapData->m_szName));
    }
    m_objStamina->SetActive(!isForRobots());
    m_objTitanframeStamina->SetActive(isForRobots());

    // Must come before the next line: a mission's m_iEntryStamina is still 0 here and is set only
    // by CountRuns, which this calls.
    OnTicketUse();
    m_objEntryTicket->SetActive(m_MapData && m_iEntryStamina > 0);
    m_gridSweepItemRoot->ClearItems();
    ShowFirstOpenButtons(true);
}

void UIPopupMissionSweep::InitMission(const Ref<const MapAdventureData>& mapData, int iDifficulty)
{
    if (mapData->MissionType() == MapAdventureData::MISSIONTYPE::TITANFRAME)
        m_ePlayMode = ESweepType::TITANFRAME_MISSION;
    m_MapData = mapData;
    m_iDifficulty = iDifficulty;
    m_MapDiffInfo = mapData->GetMapDiffInfo(iDifficulty);
    m_txtStageName->text(StringData::GetTextMapName(mapData, iDifficulty, false));
    // ClearPopup drew the stamina before the map was known, so it is drawn again now that the mode
    // and map are set.
    OnChangeStamina();
}

int UIPopupMissionSweep::stamina() const
{
    return isForRobots() ? UserManager::UserTitanframeStamina() : UserManager::UserStamina();
}

void UIPopupMissionSweep::OnChangeStamina()
{
    const int maximum = isForRobots() ? UserManager::UserMaxTitanframeStamina() : UserManager::UserMaxStamina();
    m_txtStaminaName->text(isForRobots() ? StringData::GetLocalizedString("STRING_CODE_MONEY_TITANFRAME_STAMINA")
                                         : StringData::GetLocalizedString("STRING_CODE_MONEY_STAMINA"));
    m_txtStamina->text(Format("{0}/{1}", StringData::FormatNumberWithCommaString(stamina()),
                              StringData::FormatNumberWithCommaString(maximum)));
}

void UIPopupMissionSweep::CountRuns()
{
    m_iStaminaAvailableCount = m_iMultiSweepAvailableCount = 0;
    // A mission without rules for this difficulty matches none of the branches, so both counts
    // stay 0 and the multiple sweep is locked.
    if (m_MapDiffInfo) {
        m_iEntryStamina = m_MapDiffInfo->GetEntryStamina(m_MapData->MissionType());
        m_iMultiSweepAvailableCount = UserManager::CheckSweepAvailableCount(m_MapData, m_iDifficulty);
        // Whole runs the stamina pays for: 50 at a cost of 12 gives 4. A cost below 1 takes the
        // fixed maximum instead, which also avoids dividing by zero.
        m_iStaminaAvailableCount =
            m_iEntryStamina < 1 ? MapAdventureData::MAX_SWEEP_AVAILABLE_COUNT : stamina() / m_iEntryStamina;
    } else if (m_DowMapData) {
        m_iMultiSweepAvailableCount = UserManager::CheckSweepAvailableCount(m_DowMapData);
    } else if (m_TowerMapData) {
        m_iMultiSweepAvailableCount = UserManager::CheckSweepAvailableCount(m_TowerMapData);
    }
}

// Redraws everything that depends on counts, and also serves as the handler for map, daily and
// tower entry changes, so it can run in the middle of a chain.
void UIPopupMissionSweep::OnTicketUse()
{
    CountRuns();
    m_txtEntryTicketCount->text(ToText(CommonUI::GetUserItemAmount(VornDefines::ITEM_ID_MISSION_ENTER_TICKET)));
    m_txtSweepTicketCount->text(ToText(SweepTickets()));
    const auto caption =
        StringData::FormatLocalizedString("STRING_CODE_SWEEP_BUTTON_COUNT", m_iMultiSweepAvailableCount);
    m_txtMultiSweep->text(caption);
    m_txtFirstOpenMultiSweep->text(caption);

    // A single run is locked only by a running chain or by having no sweep ticket. The multiple
    // one also needs at least two runs: with 5 tickets, 3 runs available and stamina for 1, a
    // mission offers only the single sweep. The stamina count is filled for missions alone, hence
    // the test of m_MapData.
    const bool isLocked = m_isChainRunning || SweepTickets() < 1;
    ShowLocks(isLocked, isLocked || m_iMultiSweepAvailableCount <= 1 || (m_MapData && m_iStaminaAvailableCount < 2));
}

void UIPopupMissionSweep::ShowLocks(bool isOnceLocked, bool isMultiLocked)
{
    m_objOnceSweepLock->SetActive(isOnceLocked);
    m_objFirstOpenLock->SetActive(isOnceLocked);
    m_objSweepMultiLock->SetActive(isMultiLocked);
    m_objFirstOpenMultiLock->SetActive(isMultiLocked);
}

void UIPopupMissionSweep::OnClickMissionSweep(int iCount)
{
    // A count of 0 asks for as many runs as were last found to be available.
    m_iSweepCount = iCount != 0 ? iCount : m_iMultiSweepAvailableCount;
    m_gridSweepItemRoot->ClearItems();
    // Missions go through checks that may ask the user something first. A daily stage is tested
    // against its entry limit, with a message if it is used up, and a tower floor goes straight to
    // StartChain.
    if (m_MapData)
        CheckMissionEntry();
    else if (m_TowerMapData || (m_DowMapData && _CheckDOWLimitCount(true) == LIMIT::NONE))
        StartChain();
}

void UIPopupMissionSweep::CheckMissionEntry()
{
    // A difficulty that has never been cleared cannot be swept.
    if (UserManager::GetMapClearCountAccum(m_MapData->TID, m_iDifficulty) < 1)
        return GlobalTopUI::OpenOkPopUp("STRING_CODE_SWEEP_FAIL_CLEAR_COUNT");

    // Asked with false first, so that the branches below decide what to show. The last branch
    // repeats the call with true just for its message and ignores the result.
    const LIMIT limit = CommonUI::CheckMissionLimitCondition(m_MapData, m_iDifficulty, false);
    // A chain longer than today's entries went on into the entry tickets without a word; it asks as a single run
    // past the limit does.
    if (const int ticketRuns = RunsOnTickets(); limit == LIMIT::NONE && ticketRuns > 0)
        GlobalTopUI::OpenYesNoPopUp(PopupText::Finished(StringData::FormatLocalizedString(
                                        "STRING_CODE_SWEEP_CONFIRM_USE_TICKET_SOME", ticketRuns)),
                                    {this, &UIPopupMissionSweep::CheckOrbInventory});
    else if (limit == LIMIT::NONE)
        CheckOrbInventory();
    else if (limit == LIMIT::HAVE_TICKET)
        GlobalTopUI::OpenYesNoPopUp("STRING_CODE_SWEEP_CONFIRM_USE_TICKET",
                                    {this, &UIPopupMissionSweep::CheckOrbInventory});
    else
        CommonUI::CheckMissionLimitCondition(m_MapData, m_iDifficulty, true);
}

// Counts the runs of the chosen chain that go past today's entries. With a limit of 3, 2 clears
// today and 5 runs wanted, 1 entry is left and 4 runs need tickets. A stage without a limit, rules
// or progress gives 0.
int UIPopupMissionSweep::RunsOnTickets() const
{
    const auto rules = m_MapData ? m_MapData->GetMapDiffInfo(m_iDifficulty) : nullptr;
    const Ref<MapInfo> progress = m_MapData ? UserManager::GetMapInfo(m_MapData->TID) : nullptr;
    if (!rules || rules->m_iEntryLimitCount < 1 || !progress)
        return 0;
    // Clears made on tickets can take today's count past the limit, so the rest is held at 0 and
    // does not add to the ticket runs.
    const int entriesLeft = std::max(rules->m_iEntryLimitCount - progress->GetClearCountToday(m_iDifficulty), 0);
    return std::max(m_iSweepCount - entriesLeft, 0);
}

void UIPopupMissionSweep::CheckOrbInventory()
{
    // Only robot missions need the orb check. When it returns false nothing starts here, but the
    // chain can still begin later through the first callback passed to it.
    if (!isForRobots() ||
        CommonUI::CheckOrbInvenForTitanframeMission(m_iSweepCount, true, {this, &UIPopupMissionSweep::StartChain},
                                                    {this, &UIPopupMissionSweep::GoToHeroes}))
        StartChain();
}

void UIPopupMissionSweep::GoToHeroes()
{
    UIWindowManager::Open<UIFocusWindow>(WindowNames::CHARACTER_INVEN_WINDOW_NAME);
    OnClickClose();
}

LIMIT UIPopupMissionSweep::_CheckDOWLimitCount(bool bShowPopup) const
{
    // A maximum of 0 or less means that the stage has no daily limit.
    if (!m_DowMapData || m_DowMapData->GetMaxEntryCount() <= 0)
        return LIMIT::NONE;
    const int entries = UserManager::GetDowEntryCount(m_DowMapData->m_eDailyNo);
    const LIMIT limit = CommonUI::GetEntryLimitCondition(m_DowMapData->GetMaxEntryCount(), entries, 0, 0, false);
    if (limit == LIMIT::CANT && bShowPopup)
        GlobalTopUI::OpenOkPopUp("STRING_CODE_CAN_NOT_ENTER_TODAY_ANYMORE");
    return limit;
}

// Every path to a chain ends here, some of them after a popup was answered, so tickets and stamina
// are checked now and not only at the click.
void UIPopupMissionSweep::StartChain()
{
    // Reached with 0 when the multiple sweep was asked for and no run is available.
    if (m_iSweepCount < 1)
        return;
    if (SweepTickets() < m_iSweepCount)
        return GlobalTopUI::OpenOkPopUp("STRING_CODE_SWEEP_FAIL_NO_TICKET");
    // The whole chain must be paid for in advance: 3 runs at 12 need 36, and with 30 none starts,
    // not even the 2 that would fit.
    if (stamina() < m_iSweepCount * m_iEntryStamina)
        return CloseForStamina();

    m_iCompleteCount = 0;
    // Set before the request goes out, so that any OnTicketUse during the chain keeps both buttons
    // locked.
    m_isChainRunning = true;
    m_gridSweepItemRoot->ClearItems();
    UIPopupQuestNotice::PauseNotice();
    ShowLocks(true, true);
    // Sends the first run only; the answer to each run triggers the next.
    RequestRun(m_ePlayMode);
}

/// The shortage popup may lead to the shop, so the popups that led here close too.
void UIPopupMissionSweep::CloseForStamina()
{
    CommonUI::OpenNotEnoughPrice(isForRobots() ? PRICE_TYPE::TITANFRAME_STAMINA : PRICE_TYPE::STAMINA);
    OnClickClose();
    // A mission may have been opened from the item windows, so all three are closed by name. For
    // the other kinds only the item guide is closed, and only if it is showing.
    if (m_MapData) {
        UIWindowManager::Close(WindowNames::ITEM_FIND_WINDOW_NAME);
        UIWindowManager::Close(WindowNames::ITEM_INFO_WINDOW_NAME);
        UIWindowManager::Close(WindowNames::EQUIP_INFO_WINDOW_NAME);
    } else if (const auto guide = UIWindowManager::Find<UIFocusWindow>(WindowNames::ITEM_FIND_WINDOW_NAME);
               guide && guide->activeSelf()) {
        guide->OnClickClose();
    }
}

// Sends one run. If the type and the handle that is set do not match, nothing is sent.
void UIPopupMissionSweep::RequestRun(ESweepType eType) const
{
    if (eType == ESweepType::MISSION && m_MapData)
        NetworkManager::RequestMissionSweep(m_MapData->TID, m_iDifficulty);
    else if (eType == ESweepType::TITANFRAME_MISSION && m_MapData)
        NetworkManager::RequestTitanframeMissionSweep(m_MapData->TID, m_iDifficulty);
    else if (eType == ESweepType::DOW && m_DowMapData)
        NetworkManager::RequestDowSweep(m_DowMapData->TID);
    else if (eType == ESweepType::TOWER && m_TowerMapData)
        NetworkManager::RequestTowerSweep(m_TowerMapData->iFloor);
}

void UIPopupMissionSweep::_OnSweepComplete(const List<S_REWARD>& lstRewards, int iUserExp, int iGold,
                                           const List<S_REWARD>& lstFirstClear, ESweepType eType)
{
    Guard("a sweep's result", [&] {
        ShowSweepResult(lstRewards, iUserExp, iGold, lstFirstClear);
        // The count goes up before the comparison: in a chain of 3, the first and second results
        // each send another run and the third ends the chain.
        if (++m_iCompleteCount < m_iSweepCount)
            RequestRun(eType);
        else
            EndChain();
    });
    // Stands after the guarded block and not in it, as the counterpart of the pause in StartChain.
    UIPopupQuestNotice::ResumeNotice();
}

void UIPopupMissionSweep::EndChain()
{
    m_iSweepCount = 0;
    // Must be cleared before OnTicketUse, which would otherwise find the chain still running and
    // leave the buttons locked.
    m_isChainRunning = false;
    OnTicketUse();
}

void UIPopupMissionSweep::ShowSweepResult(const List<S_REWARD>& lstRewards, int iUserExp, int iGold,
                                          const List<S_REWARD>& lstFirstClear)
{
    // The first result swaps the opening buttons for the pair that belongs to a filled list;
    // InitSweepPopup swaps them back.
    ShowFirstOpenButtons(false);
    if (const auto row = m_gridSweepItemRoot->CreateItem<MissionSweepItem>())
        row->SetReward(lstRewards, iUserExp, iGold, lstFirstClear);
}

// Mended: the pair below the list stood beside the empty list's pair, so that the popup offered the same runs twice.
void UIPopupMissionSweep::ShowFirstOpenButtons(bool isShown)
{
    m_objFirstOpenButtons->SetActive(isShown);
    m_objSweepButtons->SetActive(!isShown);
}

void UIPopupMissionSweep::OnClickBuyMissionEntryReset()
{
    // Only a mission's entries can be recharged from here; for other kinds the click does nothing.
    if (m_MapData)
        NetworkManager::RequestRechargeStageEntryCount(m_MapData->TID, m_iDifficulty);
}

void UIPopupMissionSweep::OnClickBuyDowEntryReset()
{
    // Daily entries are not sold here, so the button only explains that today's are used up.
    GlobalTopUI::OpenOkPopUp("STRING_CODE_CAN_NOT_ENTER_TODAY_ANYMORE");
}

} // namespace orvex
