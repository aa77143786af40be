/*
 * Loads and shows one event dungeon at one difficulty, spreading the work over frames behind a
 * waiting cover. Requests go through InitEventDungeon, which stops a running load and starts a
 * routine that picks the dungeon, picks the difficulty, initializes EventDungeonManager and then
 * fills the lists, locks, counter, monsters, rewards and entry heroes in that order. Later steps
 * read what earlier ones stored, above all m_iDungeonID, m_iDifficultyTab and
 * m_EventDungeonMapData. Difficulty toggles and dungeon rows lead back to InitEventDungeon, and
 * their handlers drop the value already shown so that code may switch them too. The chosen dungeon
 * and map are static, so other screens can ask for them.
 */
#include "screens/stages/UIPanelEventDungeon.h"

#include "battle/stage/maps/MapPointGroup.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "hud/robot/SummonRecharge.h"
#include "hud/robot/UITitanframeInfo.h"
#include "lobby/hub/HubServices.h"
#include "modes/EventDungeonManager.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "screens/stages/EventDungeonCells.h"
#include "screens/stages/UIRewardPackDataGrid.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/events/InGameEventManager.h"
#include "tables/records/account/UserExpData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/monsters/MonsterSpawnListData.h"
#include "tables/records/monsters/SpawnInfo.h"
#include "tables/records/rewards/RewardPackData.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIKestrelIcon.h"
#include "ui/widgets/UIMonsterIcon.h"

namespace orvex {

REFLECT(UIPanelEventDungeon, UIFocusWindow)
{
    FIELDS(m_gridStageRoot, m_txtStageName, m_txtStageDesc, m_objDifficultyLock, m_txtDifficultyLimit);
    FIELDS(m_arToggleDiff, m_arDiffText, m_arDifficultyLock, m_arNeedLevel, m_arBonus, m_stepScrollRect, m_prevArrow);
    FIELDS(m_nextArrow, m_gridMonsterRoot, m_rewardPackGrid, m_txtEntryCount, m_objDisableStart, m_txtDisableStartText);
    FIELDS(m_objRefreshStart, m_txtDisableRefreshTimeText, m_compTitanframeInfo, m_objEntryConditions,
           m_objEntryHeroes);
    FIELDS(m_gridEntryKestrel, m_txtEntryMinCount, m_txtEntryGrade, m_txtEntryMinCountMessage, m_txtEntryDesc);
    FIELDS(m_txtEntryNothing);
    METHODS(OnClickLevel1, OnClickLevel2, OnClickLevel3, OnClickLevel4, OnClickLevel5, OnClickLevel6, OnClickLevel7);
    METHODS(OnClickLevel8, OnClickLevel9, OnClickStart, OnClickShop, OnClickTitanframe);
    METHODS(OnClickRechargeTitanframeSummon);
}

namespace {

using EResetType = EventDungeonData::EResetType;
using EReason = UserManager::EEventDungeonUnlockResultReason;

constexpr int LevelWithoutRecord = 60;
constexpr float StripStart = 0.0001f;
constexpr float FullHp = 1;
const Color Shortage(1, 0, 0, 1);

/// The account level that a map asks for, 60 when the level table has no row for its experience.
int NeedLevelOf(const EventDungeonMapListData& map)
{
    const auto level = UserExpData::GetFromExp(map.m_iNeedUserExp);
    return level ? level->m_iLevel : LevelWithoutRecord;
}

/// Strongest first, and the more evolved of two equals.
void SortByStrength(List<Ref<Character>>& heroes)
{
    // Power is compared first and evolution only breaks ties: 900 power comes before 800 whatever
    // their evolution, while two heroes at 900 are ordered by the higher m_iEvolution.
    heroes.Sort([](const Ref<Character>& a, const Ref<Character>& b) {
        if (a->combatPower() != b->combatPower())
            return a->combatPower() > b->combatPower();
        return a->m_iEvolution.Value() > b->m_iEvolution.Value();
    });
}

void SetColor(const Handle<Label>& label, Color color)
{
    if (label)
        label->color(color);
}

} // namespace

// ---- The choice shared with the other screens. ----

int UIPanelEventDungeon::LastSelectedEventDungeonID()
{
    // Zero stands for no choice yet. InitEventDungeon also reads 0 as a request to choose by
    // itself, so RefreshDungeonInfo can pass these two values on without testing them.
    return m_EventDungeonMapData ? m_EventDungeonMapData->TID : 0;
}

int UIPanelEventDungeon::LastSelectedEventDungeonDifficulty()
{
    return m_EventDungeonMapData ? m_EventDungeonMapData->m_iDifficulty : 0;
}

// ---- Loading. ----

void UIPanelEventDungeon::InitEventDungeon(int dungeonID, int difficulty, bool isRefreshDungeonItemList)
{
    // A wait that is not held is not released twice, so this is safe after a finished load as well.
    m_coLoad.Stop();
    // The routine gives its wait back at its own end, which a stopped routine does not reach.
    // Without this release an interrupted load would leave the waiting cover up.
    GlobalTopUI::DecWaiting(1, LoadWait);
    m_coLoad = StartRoutine(InitEventDungeon_Internal(dungeonID, difficulty, isRefreshDungeonItemList));
}

void UIPanelEventDungeon::RefreshDungeonInfo()
{
    InitEventDungeon(LastSelectedEventDungeonID(), LastSelectedEventDungeonDifficulty(), true);
}

void UIPanelEventDungeon::OnClickEventDungeonItem()
{
    // Two zeros ask the load to choose both the dungeon and the difficulty, and true has the list
    // of dungeons rebuilt.
    InitEventDungeon(0, 0, true);
}

CommonUI::ENTRY_LIMIT_CONDITION UIPanelEventDungeon::_CheckEventDungeonLimitCount(bool) const
{
    return CommonUI::ENTRY_LIMIT_CONDITION::NONE;
}

Routine UIPanelEventDungeon::InitEventDungeon_Internal(int dungeonID, int difficultyTab, bool isRefreshDungeonItemList)
{
    // Each way out of this routine has to release this wait, the early return included. The frame
    // breaks between steps let other code run, OnFixedUpdate among it, while the members are only
    // partly renewed.
    GlobalTopUI::IncWaiting(1, LoadWait);
    co_await NextFrame();

    SelectDungeon(dungeonID);
    co_await NextFrame();

    SelectDifficulty(difficultyTab);
    co_await NextFrame();

    // SelectDifficulty proposes the difficulty after the last one cleared, which may not exist.
    // With 9 cleared out of 9 it proposes 10, and this brings it back to 9 before the map is
    // looked up.
    m_iDifficultyTab = std::min(m_iDifficultyTab, EventDungeonMapListData::GetLastDifficulty(m_iDungeonID));
    m_EventDungeonMapData = EventDungeonMapListData::GetEventDungeonMapData(m_iDungeonID, m_iDifficultyTab);
    if (!m_EventDungeonMapData) {
        GlobalTopUI::DecWaiting(1, LoadWait);
        co_return;
    }
    const auto manager = EventDungeonManager::Instance();
    // The manager must know the dungeon, map and cleared difficulty before its used entries are
    // read, and the later steps take their hero lists and minimum count from it.
    manager->Init(m_EventDungeonData, m_EventDungeonMapData, m_iMyDifficulty);
    m_iUsedEntrycount = manager->GetUsedEntryCount();
    if (isRefreshDungeonItemList)
        RefreshDungeonItemList();
    co_await NextFrame();

    RefreshEventDungeonInfo();
    co_await NextFrame();

    RefreshDifficultyLock();
    co_await NextFrame();
    co_await NextFrame();

    // Scrolling follows RefreshDifficultyLock because that step may lower m_iSelectToggleIndex to
    // the last visible toggle. A difficulty asked for by number leaves the strip where it is.
    if (m_bAutoScroll && m_stepScrollRect) {
        m_stepScrollRect->horizontalPosition(
            ExtensionMethods::GetNormalizedPositionByIndex(m_stepScrollRect, m_iSelectToggleIndex, 0, 0));
    }
    RefreshInGameEventBonus();
    co_await NextFrame();

    RefreshEntryCount(m_iUsedEntrycount);
    co_await NextFrame();

    if (m_compTitanframeInfo)
        m_compTitanframeInfo->InitTitanframeInfo();
    // Stopping the held routine before starting another keeps two of them from adding icons to the
    // same grid. Awaiting it then puts the rewards after the monsters.
    m_coMonster.Stop();
    m_coMonster = StartRoutine(RefreshMonster(m_EventDungeonMapData->m_szMapPointFilename, 1));
    co_await m_coMonster;
    co_await NextFrame();

    if (m_rewardPackGrid)
        m_rewardPackGrid->InitRewardPackData(RewardPackData::GetTableData(m_EventDungeonMapData->m_iCompleteRewardID),
                                             false, 0, 0);
    co_await NextFrame();

    m_coEntryKestrel.Stop();
    m_coEntryKestrel = StartRoutine(RefreshEntryKestrels());
    co_await m_coEntryKestrel;
    co_await NextFrame();

    GlobalTopUI::DecWaiting(1, LoadWait);
}

void UIPanelEventDungeon::SelectDungeon(int dungeonID)
{
    // A given id only loads the record and leaves m_iDungeonID alone, so a caller that changes the
    // dungeon has to set that member itself, as OnClickEventDungeonMapListItem does.
    if (dungeonID != 0) {
        m_EventDungeonData = EventDungeonData::GetTableData(dungeonID);
        return;
    }
    // With no id, the first visible dungeon wins even over the one already held; the held one is
    // kept only when none is visible, and the first table row is the last resort.
    if (const auto visible = EventDungeonData::GetEnumerator().Find(&EventDungeonManager::IsVisibleItem))
        m_EventDungeonData = visible;
    else if (!m_EventDungeonData)
        m_EventDungeonData = EventDungeonData::GetFirstMapData();
    if (m_EventDungeonData)
        m_iDungeonID = m_EventDungeonData->TID;
}

void UIPanelEventDungeon::SelectDifficulty(int difficultyTab)
{
    int cleared = 0;
    if (UserManager::GetEventDungeonDifficulty(m_iDungeonID, cleared)) {
        m_iMyDifficulty = cleared;
        // After a reset the record still holds the old difficulty, so it is counted as nothing
        // cleared and the choice starts from the dungeon's first difficulty.
        if (UserManager::IsEventDungeonReset(m_iDungeonID, 0)) {
            m_iMyDifficulty = 0;
            m_iDifficultyTab = EventDungeonMapListData::GetFirstDifficulty(m_iDungeonID);
        } else {
            // The next difficulty to beat is offered: 4 cleared gives tab 5 and toggle index 4.
            m_iDifficultyTab = m_iMyDifficulty + 1;
        }
    } else {
        m_iMyDifficulty = 0;
        m_iDifficultyTab = EventDungeonMapListData::GetFirstDifficulty(m_iDungeonID);
    }
    // A difficulty of 0 means automatic choice, and then the strip scrolls to it. Any other value
    // overrides the tab worked out above, while m_iMyDifficulty keeps what the record gave.
    m_bAutoScroll = difficultyTab == 0;
    if (difficultyTab != 0)
        m_iDifficultyTab = difficultyTab;
    // Difficulties count from 1 and toggles from 0, so this floor keeps the index below from
    // becoming negative.
    m_iDifficultyTab = std::max(m_iDifficultyTab, 1);
    m_iSelectToggleIndex = m_iDifficultyTab - 1;
}

void UIPanelEventDungeon::RefreshDungeonItemList()
{
    if (!m_gridStageRoot)
        return;
    m_gridStageRoot->ClearItems();
    UIPanelEventDungeonItem::SelectedDungeonID(0);
    for (const auto& dungeon : EventDungeonData::GetEnumerator()) {
        // The map of difficulty 1 describes the dungeon in its row, so a dungeon without one gets
        // no row even when it is visible.
        const auto firstMap = EventDungeonMapListData::GetEventDungeonMapData(dungeon->TID, 1);
        if (!firstMap || !EventDungeonManager::IsVisibleItem(dungeon))
            continue;
        const auto row = m_gridStageRoot->CreateItem<UIPanelEventDungeonItem>();
        row->InitEventDungeonItem(dungeon, firstMap, {this, &UIPanelEventDungeon::OnClickEventDungeonMapListItem});
        // Marks the current row as a tap would. Should the row report back,
        // OnClickEventDungeonMapListItem ignores the id already held, so no new load begins.
        if (dungeon->TID == m_iDungeonID)
            row->OnClickItem();
    }
}

void UIPanelEventDungeon::RefreshEventDungeonInfo()
{
    const auto level = UserExpData::GetFromExp(m_EventDungeonMapData->m_iNeedUserExp);
    // A map whose experience has no level row counts as locked, and the message then names level
    // 60.
    const bool isLocked = !level || UserManager::UserLevel().Value() < level->m_iLevel;
    SetActiveEx(m_objDifficultyLock, isLocked);
    if (isLocked)
        SetTextEx(m_txtDifficultyLimit, StringData::GetUserLevelLimit(level ? level->m_iLevel : LevelWithoutRecord));
    if (m_txtStageName)
        TextEx::SetLocalizedText(m_txtStageName, m_EventDungeonData->m_szName);
    if (m_txtStageDesc)
        TextEx::SetLocalizedText(m_txtStageDesc, m_EventDungeonData->m_szDesc);
}

void UIPanelEventDungeon::RefreshDifficultyLock()
{
    int shown = 0;
    // The lock array sets how many levels are visited; the toggle and level arrays may be shorter,
    // hence the bounds tests. A level without a map has its toggle hidden and is left out of the
    // shown count.
    for (int level = 1; level <= m_arDifficultyLock.Count(); ++level) {
        EReason reason = EReason::UNLOCK;
        const bool isUnlocked = UserManager::IsEventDungeonUnlock(m_iDungeonID, level, reason);
        const bool hasMap = static_cast<bool>(EventDungeonMapListData::GetEventDungeonMapData(m_iDungeonID, level));
        if (level - 1 < m_arToggleDiff.Count())
            SetActiveEx(m_arToggleDiff.Get(level - 1), hasMap);
        shown += hasMap ? 1 : 0;
        if (level - 1 < m_arNeedLevel.Count())
            SetActiveEx(m_arNeedLevel.Get(level - 1), false);
        SetActiveEx(m_arDifficultyLock.Get(level - 1), !isUnlocked);
    }
    // The index was set before the difficulty was clamped, so it can point past the last toggle:
    // with 9 shown, index 9 becomes 8, which matches tab 9 again. With none shown it becomes -1
    // and the test below skips the selection.
    if (m_iSelectToggleIndex >= shown)
        m_iSelectToggleIndex = shown - 1;
    if (m_iSelectToggleIndex >= 0 && m_iSelectToggleIndex < m_arToggleDiff.Count()) {
        // Runs its handler as a tap would; it ignores the difficulty shown already.
        if (const auto selected = m_arToggleDiff.Get(m_iSelectToggleIndex)) {
            // The group is switched off first so that turning the chosen toggle on is a change
            // even if it was on already.
            if (const auto group = selected->group())
                group->SetAllTogglesOff();
            selected->isOn(true);
        }
    }
    for (int level = 1; level <= m_arDiffText.Count(); ++level)
        SetTextEx(m_arDiffText.Get(level - 1), StringData::FormatLocalizedString("STRING_CODE_DOW_DIFFICULTY", level));
}

// ---- What stands between the player and the start. ----

void UIPanelEventDungeon::RefreshEntryCount(int iCount)
{
    // Everything is cleared first, so a cover from an earlier state goes away when no reason below
    // applies.
    SetActiveEx(m_objRefreshStart, false);
    SetActiveEx(m_objDisableStart, false);
    SetTextEx(m_txtDisableStartText, "");

    EReason reason = EReason::UNLOCK;
    // The reasons are tried from broad to narrow and the first that holds gives the message:
    // dungeon not playable, difficulty locked, too few qualifying heroes, entries used up.
    if (!EventDungeonManager::IsPlayableItem(m_iDungeonID)) {
        ShowStartCover("EVENT_DUNGEON_CANNOT_ENTER");
    } else if (!UserManager::IsEventDungeonUnlock(m_iDungeonID, m_iDifficultyTab, reason)) {
        // The reason is filled in by the unlock check and picks the message: a level shortage
        // names the level needed, any other reason gets the general text.
        ShowStartCover(reason == EReason::LIMIT_LEVEL
                           ? GetUserLevelLimit(m_EventDungeonMapData ? NeedLevelOf(*m_EventDungeonMapData) : 0)
                           : "EVENT_DUNGEON_CANNOT_ENTER");
    } else {
        if (!m_EventDungeonMapData)
            return;
        const auto manager = EventDungeonManager::Instance();
        // An m_iEntryID below 1 means the map has no entry rule, so the hero count is not looked
        // at. With a minimum of 3, two available heroes bring up the cover and three do not.
        if (m_EventDungeonMapData->m_iEntryID >= 1 &&
            manager->AvailableKestrelList().Count() < manager->GetEntryMinCount()) {
            // Used entries equal to the allowance already block the start: 3 used of 3 is covered,
            // 2 of 3 is not. Dungeons with RESET_COUNT get the text about entry points, the others
            // the completed text.
            ShowStartCover("STRING_CODE_UI_EVENTDUNGEON_LAK_OF_ADMISSION");
        } else if (iCount >= m_EventDungeonMapData->m_iEntryCount) {
            ShowStartCover(m_EventDungeonData && m_EventDungeonData->m_eEntryCountResetType == EResetType::RESET_COUNT
                               ? "STRING_CODE_EVENT_DUNGEON_NOT_ENOUGH_ENTRY_POINT"
                               : "STRING_CODE_UI_EVENTDUNGEON_COMPLETED");
        }
    }
    SetTextEx(m_txtEntryCount, EventDungeonManager::Instance()->GetEntryCountText());
}

std::string UIPanelEventDungeon::GetUserLevelLimit(int iLevel) const
{
    if (!m_EventDungeonMapData)
        return "EVENT_DUNGEON_CANNOT_ENTER";
    return StringData::FormatLocalizedString("STRING_CODE_EVENT_DUNGEON_AVAILABLE_USER_LEVEL", iLevel);
}

void UIPanelEventDungeon::ShowStartCover(const std::string& textId)
{
    SetActiveEx(m_objDisableStart, true);
    SetTextEx(m_txtDisableStartText, StringData::GetLocalizedString(textId));
}

void UIPanelEventDungeon::OnFixedUpdate()
{
    RefreshResetCountdown();
}

void UIPanelEventDungeon::RefreshResetCountdown()
{
    // Runs on each fixed step, also before the first load has picked a dungeon, so both the record
    // and the label are tested.
    if (!m_EventDungeonData || !m_txtDisableRefreshTimeText)
        return;
    if (m_EventDungeonData->m_eEntryCountResetType != EResetType::RESET_DAILY) {
        m_txtDisableRefreshTimeText->SetActive(false);
        return;
    }
    // The next reset is the start of the day after the stored initialization time, not 24 hours
    // later: a time of 15:30 gives the coming midnight, eight and a half hours away.
    const DateTime nextReset =
        UserManager::GetEventDungeonInitTime(m_EventDungeonData->TID).date() + TimeSpan::FromDays(1);
    const double left = (nextReset - ServerClock::currentServerTime).totalSeconds();
    const auto manager = EventDungeonManager::Instance();
    // Once that moment has passed, the countdown is hidden and the start cover is worked out again
    // from the manager's current count, so an open screen follows the reset without being
    // reloaded.
    if (left < 0) {
        m_txtDisableRefreshTimeText->SetActive(false);
        RefreshEntryCount(manager->GetUsedEntryCount());
        return;
    }
    // The countdown is shown for a difficulty already beaten: with 4 cleared it appears on 4 and
    // below, but not on 5.
    const bool isCleared =
        m_EventDungeonMapData && manager->CurrentDifficulty() >= m_EventDungeonMapData->m_iDifficulty;
    m_txtDisableRefreshTimeText->SetActive(isCleared);
    if (isCleared) {
        m_txtDisableRefreshTimeText->text(StringData::FormatLocalizedString(
            "STRING_CODE_UI_EVENTDUNGEON_RESET_JOIN", StringData::FormatTimeRemain(int(left), true)));
    }
}

// ---- Built over frames. ----

Routine UIPanelEventDungeon::RefreshEntryKestrels()
{
    if (!m_gridEntryKestrel)
        co_return;
    // Clearing comes before the map test, so when the manager has no map the heroes of the
    // previous dungeon do not remain.
    m_gridEntryKestrel->ClearItems();
    const auto manager = EventDungeonManager::Instance();
    const auto map = manager->CurrentMapData();
    if (!map)
        co_return;
    SetTextEx(m_txtEntryMinCountMessage, StringData::GetLocalizedString("STRING_CODE_UI_EVENTDUNGEON__JOIN_CONDITION"));
    SetTextEx(m_txtEntryDesc, StringData::GetLocalizedString(map->m_szEntryDesc));

    // These are local lists, so sorting them and pausing between icons does not depend on the
    // manager's lists staying unchanged.
    List<Ref<Character>> available = manager->AvailableKestrelList();
    List<Ref<Character>> notQualifying = manager->NotAvailableKestrelList();
    const List<Ref<const KestrelData>> notOwned = manager->NotOwnedKestrelList();
    // Without an entry rule, or when the manager reports IsOnlyNewKestrelTeamSet, no hero icons
    // are made and the labels return to white, since an earlier dungeon may have left them red.
    if (manager->IsOnlyNewKestrelTeamSet() || map->m_iEntryID < 1) {
        for (const auto& label : {m_txtEntryMinCount, m_txtEntryGrade, m_txtEntryMinCountMessage})
            SetColor(label, Color::white);
    } else {
        // The tap is wired once the icon is filled: filling an icon with an owned hero clears the tap it had.
        const auto wire = [this](const Handle<UIKestrelIcon>& icon) {
            icon->SetClickEvent({this, &UIPanelEventDungeon::OnClickEntryKestrel});
        };
        // Icons are added in three runs, so usable heroes come first, then owned ones that do not
        // qualify, then those not owned; the last two are shown disabled. One icon per frame
        // spreads the cost of a long list.
        SortByStrength(available);
        for (const auto& hero : available) {
            const auto icon = m_gridEntryKestrel->CreateItem<UIKestrelIcon>();
            icon->InitKestrel(hero);
            icon->SetDisable(false);
            wire(icon);
            co_await NextFrame();
        }
        SortByStrength(notQualifying);
        for (const auto& hero : notQualifying) {
            const auto icon = m_gridEntryKestrel->CreateItem<UIKestrelIcon>();
            icon->InitKestrel(hero);
            icon->SetDisable(true);
            wire(icon);
            co_await NextFrame();
        }
        for (const auto& hero : notOwned) {
            const auto icon = m_gridEntryKestrel->CreateItem<UIKestrelIcon>();
            icon->InitKestrelData(hero, 0, 0);
            icon->SetDisable(true);
            wire(icon);
            co_await NextFrame();
        }
        // The same comparison covers the start button in RefreshEntryCount, so the red labels and
        // the cover agree: 2 available against a minimum of 3 is red, 3 is white.
        const Color color = available.Count() < manager->GetEntryMinCount() ? Shortage : Color::white;
        for (const auto& label : {m_txtEntryMinCount, m_txtEntryGrade, m_txtEntryMinCountMessage})
            SetColor(label, color);
    }
    SetActiveEx(m_txtEntryNothing, false);
    SetActiveEx(m_txtEntryDesc, true);
    const bool hasEntryRule = m_EventDungeonMapData && m_EventDungeonMapData->m_iEntryID >= 1;
    SetActiveEx(m_objEntryConditions, hasEntryRule);
    // A layout without the heroes' room ended the filling of the list here; it is passed over as its neighbours are.
    SetActiveEx(m_objEntryHeroes, hasEntryRule);
}

// The scene name is taken by value because the routine goes on after its caller's expression has
// ended; a reference could dangle across the pauses.
Routine UIPanelEventDungeon::RefreshMonster(std::string sceneName, int iDifficulty)
{
    if (!m_gridMonsterRoot)
        co_return;
    m_gridMonsterRoot->ClearItems();
    if (sceneName.empty())
        co_return;
    List<int> shown;
    for (const auto& spawn : InitMonsters(sceneName, iDifficulty)) {
        // One icon per monster id: the first spawn entry met is the one shown, and repeated spawn
        // points add nothing.
        if (shown.Contains(spawn->m_iMonID))
            continue;
        shown.Add(spawn->m_iMonID);
        m_gridMonsterRoot->CreateItem<UIMonsterIcon>()->InitMonster(spawn, FullHp);
        co_await NextFrame();
    }
}

List<Ref<const SpawnInfo>> UIPanelEventDungeon::InitMonsters(const std::string& sceneName, int iDifficulty)
{
    return MapPointGroup::SpawnsOf(sceneName, iDifficulty);
}

void UIPanelEventDungeon::RefreshInGameEventBonus()
{
    InGameEventManager::UpdateForWindow(inGameEventRefreshTimeElapsedTime);
}

// ---- The player's choices. ----

void UIPanelEventDungeon::OnClickLevel(int level, bool isOn)
{
    // A toggle group reports the toggle switched off as well, so only the one switched on counts.
    // Comparing with the current tab also stops the load's own selection in RefreshDifficultyLock
    // from starting another load.
    if (isOn && level != m_iDifficultyTab)
        InitEventDungeon(m_iDungeonID, level, false);
}

void UIPanelEventDungeon::OnClickEventDungeonMapListItem(int dungeonID)
{
    if (dungeonID == m_iDungeonID)
        return;
    // Stored before the load because SelectDungeon does not set it for a given id, and the
    // difficulty, map and lock lookups all use this member. The 0 lets the load choose the
    // difficulty, and the list is not rebuilt since its rows stay the same.
    m_iDungeonID = dungeonID;
    InitEventDungeon(dungeonID, 0, false);
}

void UIPanelEventDungeon::OnClickStart()
{
    if (!m_EventDungeonMapData)
        return;
    Places::OpenTeamSet(PLAY_MODE::ENVENT_DUNGEON, m_EventDungeonMapData->TID, DIFFICULTY::NORMAL);
}

void UIPanelEventDungeon::OnClickShop()
{
    Places::OpenSpecialShop(SPECIAL_SHOP_CATEGORY::EVENT_POWER_BALL);
}

void UIPanelEventDungeon::OnClickTitanframe()
{
    UIWindowManager::Open<UIFocusWindow>(WindowNames::TITANFRAME_WINDOW_NAME);
}

void UIPanelEventDungeon::OnClickRechargeTitanframeSummon()
{
    SummonRecharge::AskToUseItem();
}

void UIPanelEventDungeon::OnClickEntryKestrel(int64_t kestrelID)
{
    UIPanelCharacterInfo::OpenEntryKestrel(kestrelID);
}

void UIPanelEventDungeon::OnValueChangedStepScroll(Vector2 position)
{
    const float x = position.x;
    // The position runs from 0 to 1 along the strip. Anything up to 0.0001 counts as the start, so
    // a tiny remainder after scrolling back does not leave the previous arrow showing.
    const bool isAtStart = x <= StripStart;
    const bool isAtEnd = !isAtStart && x >= 1;
    SetActiveEx(m_prevArrow, !isAtStart);
    SetActiveEx(m_nextArrow, !isAtEnd);
}

// ---- Focus. ----

void UIPanelEventDungeon::OnFocused()
{
    UIFocusWindow::OnFocused();
    HubServices::SetPanelTitle("STRING_CODE_EVENT_DUNGEON_TITLE");
    // Listened to only while focused; OnUnfocused removes it, so regaining focus does not add the
    // handler a second time.
    if (m_stepScrollRect)
        m_stepScrollRect->onValueChanged.Add(this, &UIPanelEventDungeon::OnValueChangedStepScroll);
}

void UIPanelEventDungeon::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(std::move(gotFocusWindow));
    if (m_stepScrollRect)
        m_stepScrollRect->onValueChanged.RemoveAll(this);
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "event dungeon choice", &UIPanelEventDungeon::RestoreDefaults);

} // namespace

void UIPanelEventDungeon::RestoreDefaults()
{
    // Both references are static and outlive the window, so they are dropped at shutdown; the next
    // launch in this process then starts with no dungeon chosen, and the two LastSelected readers
    // return 0.
    m_EventDungeonData = nullptr;
    m_EventDungeonMapData = nullptr;
}

} // namespace orvex
