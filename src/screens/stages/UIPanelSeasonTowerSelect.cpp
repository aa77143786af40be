/*
 * Shows one season's floors and the details of the chosen one. InitSeasonTower fills the list and
 * sets the shared floor number, whose observer leads to OnSelectFloor and from there to a routine
 * that fills texts, rewards and monsters. A second routine fills the heroes for entry, but only
 * after the first has raised bInitBasicInfo. Meanwhile FloorWait and HeroWait are held on
 * GlobalTopUI; a routine releases its wait when it ends, and whoever stops it early must do so in
 * its place.
 */
#include "screens/stages/UIPanelSeasonTowerSelect.h"

#include "battle/stage/maps/MapPointGroup.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "screens/stages/SeasonTowerCells.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/monsters/MonsterSpawnListData.h"
#include "tables/records/monsters/SpawnInfo.h"
#include "tables/records/stages/EventDungeonEntryGroupData.h"
#include "tables/records/stages/SeasonTowerData.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIKestrelIcon.h"
#include "ui/widgets/UIMonsterIcon.h"

#include <cmath>

namespace orvex {

REFLECT(UIPanelSeasonTowerSelect, UIFocusWindow)
{
    FIELDS(m_scrollRect, m_gridStageRoot, m_txtTitle, m_txtDesc, m_objClear, m_objClearLockStart, m_objLockStart);
    FIELDS(m_txtUseStamina, m_gridItemRoot, m_gridMonsterRoot, m_txtEntryCondition, m_gridEntryKestrel);
    FIELDS(m_txtRemainTime, m_objEmptyFloors);
    METHODS(OnClickStart);
}

namespace {

/// Floors beyond the last cleared one that the list shows.
constexpr int FloorsAhead = 3;
constexpr float ScrollSeconds = 0.3f;
constexpr float CountdownSeconds = 1;
constexpr float FullHp = 1;

// The number lives with the row class, so rows and window share one value; the reference lets
// observers be added to that value itself.
ObInt& SelectedFloor()
{
    return UIPanelSeasonTowerStageItem::SelectedSeasonTowerFloor();
}

} // namespace

void UIPanelSeasonTowerSelect::OnStart()
{
    // Reaching this window completes all three season tower tutorials, the one for having no tower
    // included.
    UserManager::CompleteTutorialKind(TUTORIAL_KIND::SEASON_TOWER);
    UserManager::CompleteTutorialKind(TUTORIAL_KIND::SEASON_TOWER_SELECT);
    UserManager::CompleteTutorialKind(TUTORIAL_KIND::SEASON_TOWER_NO_TOWER);
}

void UIPanelSeasonTowerSelect::InitSeasonTower(const Ref<SeasonTowerInfo>& towerInfo)
{
    if (!towerInfo)
        return;
    m_towerInfo = towerInfo;
    // A floor kept from the last set-up would swallow the selection below, and its wait with it.
    m_SelectedStageData = nullptr;
    bInitBasicInfo = false;
    s_LastCleardFloor = towerInfo->LastClearFloor();
    // Back to 0 first, so that selecting the same floor as in the last set-up is still a change of
    // value.
    SelectedFloor().Value(0);
    SelectedFloor().ResetPrevalue();

    const auto& tower = towerInfo->TowerData();
    m_lstStageData.Clear();
    if (tower) {
        for (const auto& floor : tower->StageDataList()) {
            // Cleared floors all stay in the list. With floor 5 cleared last it goes up to 8; with
            // none cleared it shows floors 1 to 3.
            if (floor->m_iFloor <= s_LastCleardFloor + FloorsAhead)
                m_lstStageData.Add(floor);
        }
    }
    // A season without a floor to show would wait for ever for its floor; it says so, and the back button leaves.
    SetActiveEx(m_objEmptyFloors, m_lstStageData.IsEmpty());
    if (m_lstStageData.IsEmpty()) {
        m_gridStageRoot->ClearItems();
        m_gridEntryKestrel->ClearItems();
        m_gridMonsterRoot->ClearItems();
        m_gridItemRoot->ClearItems();
        // Without a floor there is nothing to start; the cover keeps the team screen from opening on none.
        m_objClear->SetActive(false);
        m_objClearLockStart->SetActive(false);
        m_objLockStart->SetActive(true);
        // Leaves before the observer is added and the waits are taken, so an empty season takes no
        // wait of its own.
        return;
    }
    m_gridStageRoot->ClearItems();
    for (const auto& floor : m_lstStageData)
        m_gridStageRoot->CreateItem<UIPanelSeasonTowerStageItem>()->InitStageItem(floor);

    // Removed before it is added, so that a second set-up without hiding the window in between
    // does not register it twice.
    SelectedFloor().DelObserver({this, &UIPanelSeasonTowerSelect::OnSelectedFloorChanged});
    SelectedFloor().AddObserver({this, &UIPanelSeasonTowerSelect::OnSelectedFloorChanged});

    // The tower cannot be null here: the list is filled only from it, and an empty list has
    // returned above.
    const int maxFloor = tower->MaxStageFloor();
    // The floor after the last cleared one, or the top floor once all are cleared. Of 50 floors,
    // 12 cleared selects 13, while 50 cleared selects 50 and not a floor 51.
    const int floorToSelect = s_LastCleardFloor == maxFloor ? s_LastCleardFloor : s_LastCleardFloor + 1;
    if (m_scrollRect) {
        m_coScroll.Stop();
        m_coScroll = StartRoutine(ExtensionMethods::CoInitScrollRect(m_scrollRect, maxFloor, ScrollSeconds));
    }
    m_coEntryKestrels.Stop();
    // A routine stopped halfway never reaches its own release, so its wait is released here before
    // the new routine takes one.
    GlobalTopUI::DecWaiting(1, HeroWait);
    m_coEntryKestrels = StartRoutine(RefreshEntryKestrels());

    // Taken before the floor is set, since setting it starts the work that releases this wait.
    GlobalTopUI::IncWaiting(1, FloorWait);
    SelectedFloor().Value(floorToSelect);
}

void UIPanelSeasonTowerSelect::OnSelectFloor(int iFloor)
{
    if (m_SelectedStageData && m_SelectedStageData->m_iFloor == iFloor)
        return;
    const auto floor = m_lstStageData.Find([iFloor](const auto& each) { return each->m_iFloor == iFloor; });
    if (!floor) {
        // No routine starts for a floor outside the list, so the wait has to end here.
        GlobalTopUI::DecWaiting(1, FloorWait);
        return;
    }
    m_SelectedStageData = floor;
    // When the choice changes quickly, the details of the earlier floor must not go on filling the
    // same labels and grids.
    m_coStageInfo.Stop();
    m_coStageInfo = StartRoutine(CoRefreshStageInfo());
}

Routine UIPanelSeasonTowerSelect::CoRefreshStageInfo()
{
    if (!m_SelectedStageData) {
        GlobalTopUI::DecWaiting(1, FloorWait);
        co_return;
    }
    RefreshBasicInfo();
    RefreshRewards();
    co_await NextFrame();

    // The monsters have a routine and handle of their own; one left from the floor chosen before
    // could keep adding its icons to the grid.
    m_coMonsters.Stop();
    m_coMonsters = StartRoutine(coInitMonsters(m_SelectedStageData->m_szMapPointFilename, 1));
    co_await m_coMonsters;

    // Lets RefreshEntryKestrels go on, so the heroes appear only after the monsters are done.
    bInitBasicInfo = true;
    GlobalTopUI::DecWaiting(1, FloorWait);
}

void UIPanelSeasonTowerSelect::RefreshBasicInfo()
{
    if (!m_SelectedStageData || !m_towerInfo)
        return;
    SetTextEx(m_txtTitle, StringData::GetLocalizedString(m_SelectedStageData->m_szName));
    SetTextEx(m_txtDesc, StringData::GetLocalizedString(m_SelectedStageData->m_szdesc));
    const int floor = m_SelectedStageData->m_iFloor;
    // With floor 5 cleared last, floor 5 counts as cleared, 6 can be started and 7 is locked. With
    // none cleared, floor 1 can be started.
    const bool isCleared = s_LastCleardFloor != 0 && s_LastCleardFloor >= floor;
    m_objClear->SetActive(isCleared);
    m_objClearLockStart->SetActive(isCleared);
    m_objLockStart->SetActive(!isCleared && s_LastCleardFloor + 1 < floor);
    m_txtUseStamina->text(std::to_string(m_SelectedStageData->m_iUseStamina));
    m_txtEntryCondition->text(StringData::GetLocalizedString("STRING_CODE_UI_SEASONTOWER_ENTRY_LIMIT"));
}

void UIPanelSeasonTowerSelect::RefreshRewards()
{
    if (m_gridItemRoot && m_SelectedStageData)
        UIPanelSeasonTowerStageItem::FillRewards(*m_gridItemRoot, *m_SelectedStageData);
}

Routine UIPanelSeasonTowerSelect::RefreshEntryKestrels()
{
    GlobalTopUI::IncWaiting(1, HeroWait);
    if (!m_gridEntryKestrel || !m_towerInfo) {
        GlobalTopUI::DecWaiting(1, HeroWait);
        co_return;
    }
    m_gridEntryKestrel->ClearItems();
    // Must be lowered before CoRefreshStageInfo raises it, or the loop below would never end. That
    // routine is started after this one and spends at least a frame before raising it.
    bInitBasicInfo = false;
    while (!bInitBasicInfo)
        co_await NextFrame();

    const auto& tower = m_towerInfo->TowerData();
    const auto group = tower ? EventDungeonEntryGroupData::GetTableData(tower->m_iEntryTableId) : nullptr;
    if (!group || group->EventDungeonEntryList().IsEmpty()) {
        GlobalTopUI::DecWaiting(1, HeroWait);
        co_return;
    }
    // The loop pauses for a frame after each icon, so it walks a copy of the list instead of the
    // table's own across those frames.
    for (const auto& entry : List(group->EventDungeonEntryList())) {
        if (!entry)
            continue;
        const auto icon = m_gridEntryKestrel->CreateItem<UIKestrelIcon>();
        // An owned hero is shown from the player's own character; one not owned is drawn from the
        // table and greyed by SetDisable.
        if (const auto owned = UserManager::GetCharacterID(entry->m_iKestrelID)) {
            icon->InitKestrel(owned);
            icon->SetDisable(false);
        } else if (const auto hero = KestrelData::GetTableData(entry->m_iKestrelID)) {
            icon->InitKestrelData(hero, 0, 0);
            icon->SetDisable(true);
        }
        // Wired once filled: filling an icon with an owned hero clears the tap it had.
        icon->SetClickEvent({this, &UIPanelSeasonTowerSelect::OnClickEntryKestrel});
        co_await NextFrame();
    }
    GlobalTopUI::DecWaiting(1, HeroWait);
}

// The name is taken by value because a coroutine keeps its own copy across its pauses, where a
// reference could outlive its string.
Routine UIPanelSeasonTowerSelect::coInitMonsters(std::string sceneName, int iDifficulty)
{
    // The early returns release nothing: CoRefreshStageInfo awaits this routine and releases the
    // wait itself afterwards.
    if (!m_gridMonsterRoot)
        co_return;
    m_gridMonsterRoot->ClearItems();
    if (sceneName.empty())
        co_return;
    const auto groups = MapPointGroup::Load(sceneName, iDifficulty);
    if (groups.IsEmpty())
        co_return;
    List<Ref<const SpawnInfo>> spawns;
    for (const auto& group : groups) {
        for (const MapPointData& point : group->pointData()) {
            if (const auto spawnList = MonsterSpawnListData::GetTableData(point.monsterID())) {
                spawns.AddRange(spawnList->m_lstSpawnInfo);
                co_await NextFrame();
            }
        }
    }
    // The highest boss type comes first, and this must precede the duplicate check below, which
    // keeps the first entry of each monster. A monster listed with types 0 and 2 thus gets the
    // icon of type 2.
    spawns.Sort([](const auto& a, const auto& b) { return a->m_iBossType > b->m_iBossType; });
    co_await NextFrame();
    List<int> shown;
    for (const auto& spawn : spawns) {
        if (shown.Contains(spawn->m_iMonID))
            continue;
        shown.Add(spawn->m_iMonID);
        m_gridMonsterRoot->CreateItem<UIMonsterIcon>()->InitMonster(spawn, FullHp);
        co_await NextFrame();
    }
}

void UIPanelSeasonTowerSelect::RefreshSeasonRemainTime()
{
    if (!m_towerInfo)
        return;
    // Rounded down, so 90.7 seconds show as 90, and the window closes itself as soon as less than
    // one full second is left.
    const int seconds = int(std::floor(VornDefines::GetRemainTime(m_towerInfo->EndTime())));
    if (seconds < 1) {
        OnClickClose();
        return;
    }
    m_txtRemainTime->text(StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::DD_HH_MM_SS));
}

void UIPanelSeasonTowerSelect::OnClickStart()
{
    if (!m_towerInfo)
        return;
    // The season goes along with a fixed difficulty; the chosen floor is not among the arguments.
    Places::OpenTeamSet(PLAY_MODE::SEASON_TOWER, m_towerInfo->SeasonId(), DIFFICULTY::NORMAL);
}

void UIPanelSeasonTowerSelect::OnClickEntryKestrel(int64_t kestrelID)
{
    UIPanelCharacterInfo::OpenEntryKestrel(kestrelID);
}

void UIPanelSeasonTowerSelect::OnFocused()
{
    UIFocusWindow::OnFocused();
    HubServices::SetPanelTitle("SEASON_TOWER");
    // Focus gained twice must not start a second countdown. The delay of 0 asks for the first
    // update without waiting out a full second.
    if (!IsInvoking(&UIPanelSeasonTowerSelect::RefreshSeasonRemainTime))
        InvokeRepeating(&UIPanelSeasonTowerSelect::RefreshSeasonRemainTime, 0, CountdownSeconds);
}

void UIPanelSeasonTowerSelect::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(std::move(gotFocusWindow));
    // Without focus the countdown rests, so a season that runs out does not close this window from
    // beneath another; the next focus starts it again.
    CancelInvoke(&UIPanelSeasonTowerSelect::RefreshSeasonRemainTime);
}

void UIPanelSeasonTowerSelect::OnClickClose()
{
    UIFocusWindow::OnClickClose();
}

void UIPanelSeasonTowerSelect::OnDisable()
{
    UIFocusWindow::OnDisable();
    // Both waits are released whatever the routines have reached, since those stopped below will
    // not come to their own release.
    GlobalTopUI::DecWaiting(1, FloorWait);
    GlobalTopUI::DecWaiting(1, HeroWait);
    s_LastCleardFloor = 0;
    m_SelectedStageData = nullptr;
    m_towerInfo = nullptr;
    // Unhooked before the number returns to 0, so that the reset does not reach this window as a
    // choice of floor.
    SelectedFloor().DelObserver({this, &UIPanelSeasonTowerSelect::OnSelectedFloorChanged});
    SelectedFloor().Value(0);
    SelectedFloor().ResetPrevalue();
    StopAll();
    CancelInvoke(&UIPanelSeasonTowerSelect::RefreshSeasonRemainTime);
}

// Stops the routines without releasing their waits, which stays with the caller, as in OnDisable.
void UIPanelSeasonTowerSelect::StopAll()
{
    m_coStageInfo.Stop();
    m_coMonsters.Stop();
    m_coEntryKestrels.Stop();
    m_coScroll.Stop();
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "season tower floors", &UIPanelSeasonTowerSelect::RestoreDefaults);

} // namespace

void UIPanelSeasonTowerSelect::RestoreDefaults()
{
    // Static, so it would otherwise carry over into the next launch within the same process.
    s_LastCleardFloor = 0;
}

} // namespace orvex
