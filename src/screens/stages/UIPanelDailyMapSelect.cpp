/*
 * Drives the screen for one weekday's dungeon at one difficulty, from the toggles the player taps
 * to the texts, monster icons, rewards and entry counter that follow. ShowMapSelect sets the
 * weekday and difficulty, and InitDailyDungeon turns that pair into _MapData, which the counter,
 * sweep lock and start button then read. Toggle taps come back through OnClickDayItem and
 * OnClickDifficulty, which ignore the value already shown, so switching a toggle on from code does
 * not loop. Changes in stamina, entry counts, items and events refresh the counters without
 * rebuilding the rest. The difficulty kept between visits is static and outlives the window.
 */
#include "screens/stages/UIPanelDailyMapSelect.h"

#include "battle/stage/maps/MapPointGroup.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "hud/robot/SummonRecharge.h"
#include "lobby/hub/HubServices.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "screens/items/UIPopupItemFind.h"
#include "screens/stages/DailyMapCells.h"
#include "screens/stages/UIPopupMissionSweep.h"
#include "screens/stages/UIRewardPackDataGrid.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "tables/records/monsters/MonsterSpawnListData.h"
#include "tables/records/monsters/SpawnInfo.h"
#include "tables/records/stages/MapPackData.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIMonsterIcon.h"

namespace orvex {

REFLECT(UIPanelDailyMapSelect, UIFocusWindow)
{
    FIELDS(m_txtDay, m_txtDifficulty, m_txtStageName, m_gridMonsterRoot, m_rewardPackGrid, m_compPropertyIcons);
    FIELDS(m_objDifficultyLock, m_txtDifficultyLimit, m_txtEntryCount, m_objRefresh, m_objDisable);
    FIELDS(m_txtRecommendPower, m_txtSweepTicketCount, m_objLockSweepButton, m_txtRemainTime, m_arToggleDaily);
    FIELDS(m_arDailyLock, m_arToggleDiff, m_arBonus);
    METHODS(OnClickStart, OnClickUseSweep, OnClickRechargeTitanframeSummon);
    METHODS(OnClickTitanframe, OnClickBuyEntryReset, OnClickClose);
}

namespace {

using DAILY_NO = StageDailyDungeonData::DAILY_NO;
using enum EInGameEventType;

constexpr int TopDifficulty = StageDailyDungeonData::DIFFICULTY_COUNT;
constexpr int SweepTicketItem = 1004;
constexpr float EventOutline = 2;
constexpr float FullHp = 1;

// The number is cast straight to DAILY_NO and compared with toggle index + 1, so it has to keep
// the same numbering as DAILY_NO.
int Weekday()
{
    return int(ServerClock::currentLocalTime().dayOfWeek());
}

bool IsSunday()
{
    return ServerClock::currentLocalTime().dayOfWeek() == DayOfWeek::Sunday;
}

// Without a manager there is no event; asking IsInstantiated first keeps Instance() from being
// called when none exists.
bool HasEvent(EInGameEventType eType)
{
    return InGameEventManager::IsInstantiated() && InGameEventManager::Instance()->HasInGameEvent(eType);
}

/// Every spawn entry of the scenes, bosses first.
List<Ref<const SpawnInfo>> SpawnsOf(const List<int>& listMapPacks, int iDifficulty)
{
    List<Ref<const SpawnInfo>> spawns;
    for (const int packId : listMapPacks) {
        const auto pack = MapPackData::GetTableData(packId);
        if (!pack)
            continue;
        for (const std::string& scene : pack->listMapNames()) {
            if (scene.empty())
                continue;
            spawns.AddRange(MapPointGroup::SpawnsOf(scene, iDifficulty));
            // SetMonster keeps the first entry it meets for a monster id, so this descending order
            // by m_iBossType decides which one survives: an id spawned with types 0 and 1 is shown
            // with its type 1 entry. Sorting the whole list after each scene keeps that true
            // across packs as well.
            spawns.Sort([](const auto& a, const auto& b) { return a->m_iBossType > b->m_iBossType; });
        }
    }
    return spawns;
}

} // namespace

// ---- The difficulty remembered between visits. ----

int UIPanelDailyMapSelect::lastDifficulty()
{
    // Zero is both the starting value and what RestoreDefaults puts back, so the first reading
    // derives a difficulty from the player's clear record. The result is stored, and later
    // readings return it without asking the record again until it is out of range or set anew.
    if (s_lastSelectedDifficulty <= 0 || s_lastSelectedDifficulty > TopDifficulty) {
        const DAILY_NO weekday = IsSunday() ? UserManager::GetDowEntryAvailableDailyNo() : DAILY_NO(Weekday());
        s_lastSelectedDifficulty = UserManager::GetDOWMapClearDiff(weekday, true);
    }
    return s_lastSelectedDifficulty;
}

void UIPanelDailyMapSelect::lastDifficulty(int iDifficulty)
{
    if (s_lastSelectedDifficulty == TopDifficulty || iDifficulty == s_lastSelectedDifficulty)
        return;
    s_lastSelectedDifficulty = iDifficulty;
}

// ---- Lifecycle. ----

void UIPanelDailyMapSelect::OnStart()
{
    // These listeners last from OnStart to OnDestroy, not from show to hide, so the counters also
    // follow changes while the window is disabled. A notification that comes before a dungeon is
    // chosen is harmless, because OnRefreshEntryCount returns while _MapData is null.
    UserManager::onChangedDowEntryCount.Add(this, &UIPanelDailyMapSelect::OnRefreshEntryCount);
    UserManager::UserStamina().AddObserver({this, &UIPanelDailyMapSelect::OnStaminaChanged});
    UserManager::onItemUpdated.Add(this, &UIPanelDailyMapSelect::UpdateTicket);
}

void UIPanelDailyMapSelect::OnDestroy()
{
    // Each removal mirrors an addition in OnStart; a listener added there needs its counterpart
    // here, or the source would keep a callback to a destroyed window.
    UserManager::onChangedDowEntryCount.Remove(this, &UIPanelDailyMapSelect::OnRefreshEntryCount);
    UserManager::UserStamina().DelObserver({this, &UIPanelDailyMapSelect::OnStaminaChanged});
    UserManager::onItemUpdated.Remove(this, &UIPanelDailyMapSelect::UpdateTicket);
    UIFocusWindow::OnDestroy();
}

void UIPanelDailyMapSelect::OnEnable()
{
    UIFocusWindow::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.AddOnce(this, &UIPanelDailyMapSelect::OnUpdateInGameEvent);
}

void UIPanelDailyMapSelect::OnDisable()
{
    UIFocusWindow::OnDisable();
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.Remove(this, &UIPanelDailyMapSelect::OnUpdateInGameEvent);
}

void UIPanelDailyMapSelect::OnFocused()
{
    UIFocusWindow::OnFocused();
    HubServices::SetPanelTitle("요일 던전");
}

void UIPanelDailyMapSelect::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(std::move(gotFocusWindow));
}

void UIPanelDailyMapSelect::OnUpdate()
{
    UpdateRemainTime();
}

void UIPanelDailyMapSelect::OnStaminaChanged()
{
    OnRefreshEntryCount();
}

void UIPanelDailyMapSelect::OnUpdateInGameEvent()
{
    OnRefreshEntryCount();
}

// ---- Building the screen. ----

DAILY_NO UIPanelDailyMapSelect::ShownWeekdayToday()
{
    return IsSunday() ? UserManager::GetDowEntryAvailableDailyNo() : DAILY_NO(Weekday());
}

void UIPanelDailyMapSelect::ShowMapSelect(int iDifficulty)
{
    // The weekday has to be settled first: SetDiffList looks up its dungeons by m_eDailyNo, and
    // RefreshDayToggle switches on the toggle that matches it.
    m_eDailyNo = ShownWeekdayToday();
    SetDiffList();
    RefreshDayToggle();
    if (iDifficulty >= 1 && iDifficulty <= m_arToggleDiff.Count()) {
        // Switching it on chooses the difficulty through the item's callback.
        if (const auto toggle = m_arToggleDiff.Get(iDifficulty - 1); toggle && !toggle->isOn()) {
            toggle->isOn(true);
            return;
        }
    }
    // Reached when the toggle is already on, is missing, or the difficulty lies outside the
    // toggles. No toggle is switched in these cases, so no callback would build the screen and it
    // is done directly.
    m_iDifficulty = iDifficulty;
    InitDailyDungeon();
}

void UIPanelDailyMapSelect::SetDiffList()
{
    for (int index = 0; index < m_arToggleDiff.Count(); ++index) {
        const auto dungeon = StageDailyDungeonData::GetDailyDungeon(index + 1, m_eDailyNo);
        const auto toggle = m_arToggleDiff.Get(index);
        // A difficulty without a dungeon on this weekday is passed over, and its toggle keeps
        // whatever it was last given.
        if (!dungeon || !toggle)
            continue;
        if (const auto item = toggle->GetComponent<UIPanelDailyMapDifficultyItem>())
            item->InitDiffItem(dungeon, {this, &UIPanelDailyMapSelect::OnClickDifficulty});
    }
}

void UIPanelDailyMapSelect::RefreshDayToggle()
{
    for (int index = 0; index < m_arToggleDaily.Count(); ++index) {
        const auto toggle = m_arToggleDaily.Get(index);
        if (!toggle || !toggle->activeSelf())
            continue;
        if (const auto item = toggle->GetComponent<UIPanelDailyMapSelectItem>())
            item->InitDayItem(DAILY_NO(index + 1), {this, &UIPanelDailyMapSelect::OnClickDayItem});
        // If this runs the day callback, OnClickDayItem sees the weekday already held and returns,
        // so the screen is not built a second time.
        if (index + 1 == int(m_eDailyNo))
            toggle->isOn(true);
    }
    const bool isSunday = IsSunday();
    const int today = Weekday();
    // On Sunday all days are open. Otherwise one lock is lifted: when Weekday() is 3, index 2 is
    // unlocked and the others stay covered.
    for (int index = 0; index < m_arDailyLock.Count(); ++index)
        SetActiveEx(m_arDailyLock.Get(index), !isSunday && index + 1 != today);
}

void UIPanelDailyMapSelect::InitDailyDungeon()
{
    // The daily refresh comes before anything is read, so that the counters below show its result.
    // RefreshDailyDungeonInfo must precede OnRefreshEntryCount, which takes its limit from the
    // _MapData set there.
    UserManager::RefreshDailyInitLocal();
    RefreshDailyDungeonInfo();
    OnRefreshEntryCount();
    RefreshInGameEventBonus();
}

void UIPanelDailyMapSelect::RefreshDailyDungeonInfo()
{
    // When the table has no such dungeon, _MapData becomes null and the old texts stay. Starting,
    // sweeping and the entry refresh all test for that null and do nothing.
    _MapData = StageDailyDungeonData::GetDailyDungeon(m_iDifficulty, m_eDailyNo);
    if (!_MapData)
        return;
    const int gate = VornDefines::DOW_ENTRY_LIMIT_USER_LEVEL;
    // The gate is the lowest level admitted: with a gate of 20, level 19 sees the lock and level
    // 20 does not.
    const bool isGated = UserManager::UserLevel() < gate;
    m_objDifficultyLock->SetActive(isGated);
    if (isGated)
        m_txtDifficultyLimit->text(StringData::GetUserLevelLimit(gate));

    m_txtDay->text(StringData::GetTextDayOfWeekShort(int(m_eDailyNo)));
    m_txtDifficulty->text(StringData::GetTextDailyMapDifficulty(m_iDifficulty, false));
    TextEx::SetLocalizedText(m_txtStageName, _MapData->m_szName);
    m_txtRecommendPower->text(ToText(_MapData->m_iRecommendedPower));
    SetMonster(_MapData->listSceneIDs());
    ShowDailyDungeonRewards(*m_rewardPackGrid, *_MapData);

    // The loop below only switches icons on, so those of the previous dungeon have to be cleared
    // first.
    m_compPropertyIcons.ClearIcon();
    for (const CHARACTER_PROPERTY property : _MapData->listEntryProperties())
        m_compPropertyIcons.SetActiveIcon(property, true);
}

void UIPanelDailyMapSelect::OnRefreshEntryCount()
{
    if (!_MapData)
        return;
    m_objRefresh->SetActive(false);
    m_objDisable->SetActive(false);
    const int limit = _MapData->GetMaxEntryCount();
    const int entries = UserManager::GetDowEntryCount(m_eDailyNo);
    // The counter shows what is left, not what was used: with a limit of 3 and 1 entry made, it is
    // given 2 and 3.
    const std::string count = StringData::FormatEntryCount(limit - entries, limit);
    const bool isEvent = HasEvent(EET_DOW_ENTRY);
    m_txtEntryCount->text(isEvent ? Format("<color={0}>{1}</color>", "#FFFFFFFF", count) : count);
    // The outline is written in both cases, since the same label is reused and would otherwise
    // keep its event look after the event ends.
    m_txtEntryCount->outline(isEvent ? EventOutline : 0);
    // UpdateTicket sets the sweep lock from the sweep count alone, so it has to run before the
    // check below, which locks the button again when the dungeon cannot be entered.
    UpdateTicket();
    const bool isOpen =
        UserManager::IsDOWUnlocked(_MapData) && UserManager::IsDOWEnterAvailable(_MapData) && entries < limit;
    if (!isOpen) {
        m_objDisable->SetActive(true);
        m_objLockSweepButton->SetActive(true);
    }
}

void UIPanelDailyMapSelect::UpdateTicket()
{
    m_txtSweepTicketCount->text(ToText(UserManager::GetItemCount(SweepTicketItem)));
    // With no dungeon chosen the sweep is locked; the null test also keeps the count from being
    // asked for an empty reference.
    m_objLockSweepButton->SetActive(!_MapData || UserManager::CheckSweepAvailableCount(_MapData) < 1);
}

void UIPanelDailyMapSelect::RefreshInGameEventBonus()
{
    InGameEventManager::UpdateForWindow(inGameEventRefreshTimeElapsedTime);
}

void UIPanelDailyMapSelect::SetMonster(const List<int>& listMapPacks, int iDifficulty)
{
    m_gridMonsterRoot->ClearItems();
    List<int> shown;
    for (const auto& spawn : SpawnsOf(listMapPacks, iDifficulty)) {
        // One icon per monster id, however many scenes or spawn points repeat it.
        if (shown.Contains(spawn->m_iMonID))
            continue;
        shown.Add(spawn->m_iMonID);
        m_gridMonsterRoot->CreateItem<UIMonsterIcon>()->InitMonster(spawn, FullHp);
    }
}

void UIPanelDailyMapSelect::UpdateRemainTime()
{
    const float remaining = ServerClock::currentLocalRemainSecondsToday();
    // Runs on each update. In the last second of the day the daily state is refreshed and the
    // label keeps its previous text, so the countdown stops at one second and does not show zero.
    if (remaining < 1) {
        UserManager::RefreshDailyInitLocal();
        return;
    }
    m_txtRemainTime->SetActive(true);
    m_txtRemainTime->text(StringData::FormatTimeCount(int(remaining), StringData::TIME_FORMAT::HH_MM_SS));
}

// ---- The player's choices. ----

void UIPanelDailyMapSelect::OnClickDayItem(int iDailyNo)
{
    if (iDailyNo == int(m_eDailyNo))
        return;
    m_eDailyNo = DAILY_NO(iDailyNo);
    // Each difficulty item holds the dungeon of one weekday, so the list is filled anew before the
    // details are rebuilt.
    SetDiffList();
    InitDailyDungeon();
}

void UIPanelDailyMapSelect::OnClickDifficulty(int iDifficulty)
{
    if (iDifficulty == m_iDifficulty)
        return;
    m_iDifficulty = iDifficulty;
    RefreshDayToggle();
    InitDailyDungeon();
}

void UIPanelDailyMapSelect::OnClickStart()
{
    if (!_MapData)
        return;
    const int limit = _MapData->GetMaxEntryCount();
    // A limit of 0 or less skips this check. The count is read again at the tap, not taken from
    // the label, so the answer rests on the current state.
    if (limit > 0 && UserManager::GetDowEntryCount(_MapData->m_eDailyNo) >= limit) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_CAN_NOT_ENTER_TODAY_ANYMORE");
        return;
    }
    Places::OpenTeamSet(PLAY_MODE::DAY_OF_WEEK, _MapData->TID, DIFFICULTY::NORMAL);
}

void UIPanelDailyMapSelect::OnClickUseSweep()
{
    if (!_MapData)
        return;
    if (const auto popup = UIWindowManager::Open<UIPopupMissionSweep>(WindowNames::MISSION_SWEEP_WINDOW_NAME))
        popup->InitSweepPopup(Ref<const IMapData>(_MapData), 0);
}

void UIPanelDailyMapSelect::OnClickRechargeTitanframeSummon()
{
    SummonRecharge::AskToUseItem();
}

void UIPanelDailyMapSelect::OnClickTitanframe()
{
    UIWindowManager::Open<UIFocusWindow>(WindowNames::TITANFRAME_WINDOW_NAME);
}

void UIPanelDailyMapSelect::OnClickBuyEntryReset()
{
    GlobalTopUI::OpenOkPopUp("STRING_CODE_CAN_NOT_ENTER_TODAY_ANYMORE");
}

void UIPanelDailyMapSelect::OnClickClose()
{
    UIFocusWindow::OnClickClose();
    // The acquisition guide leads here; its search ends with the screen.
    UIPopupItemFind::ClearFindingItem();
}

void UIPanelDailyMapSelect::OnEventEscape()
{
    UIFocusWindow::OnEventEscape();
    // The acquisition guide leads here; its search ends with the screen.
    UIPopupItemFind::ClearFindingItem();
}

namespace {

// Constructing this object at namespace scope registers the reset for the shutdown phase; removing
// it would let the remembered difficulty carry over into the next launch in the same process.
const FrameStep restoreDefaults(Phase::Shutdown, "day-of-week dungeons", &UIPanelDailyMapSelect::RestoreDefaults);

} // namespace

void UIPanelDailyMapSelect::RestoreDefaults()
{
    s_lastSelectedDifficulty = 0;
}

} // namespace orvex
