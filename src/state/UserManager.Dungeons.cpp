/*
 * Tracks progress and entry limits for the day-of-week dungeons, the tower and the event dungeons.
 * Server replies are unpacked into shared static state, and the queries derive from it what is
 * unlocked, used up or due for a reset. Clear state has to be in place before the grades of a day
 * are unpacked, since only cleared difficulties take a grade. Changes are announced through
 * events, which can also fire inside the call that asks for the data.
 */
#include "state/UserManager.h"

#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "modes/TowerManager.h"
#include "net/NetworkManager.h"
#include "net/StandaloneServer.h"
#include "protocol/tower/Tower.h"
#include "tables/records/account/UserExpData.h"
#include "tables/records/stages/EventDungeonData.h"
#include "tables/records/stages/EventDungeonMapListData.h"
#include "tables/records/stages/TowerData.h"

namespace orvex {

namespace {

using DAILY_NO = StageDailyDungeonData::DAILY_NO;

constexpr int DowDifficultyCount = StageDailyDungeonData::DIFFICULTY_COUNT;
constexpr int TowerInfoCacheSeconds = 600;
constexpr int RouletteCooldownHours = 24;

// Difficulty indexes start at 0 here, while the cleared difficulty of a day counts from 1 and uses
// 0 for none.
bool IsDowDifficulty(int index)
{
    return index >= 0 && index < DowDifficultyCount;
}

bool HasEntryLeft(DAILY_NO day)
{
    return UserManager::GetDowEntryCount(day) < VornDefines::GetDOWMaxEntryCount();
}

/// Nothing on a Sunday, when the dungeons of all days are open.
std::optional<DAILY_NO> TodaysDungeon()
{
    // The cast below needs DAILY_NO to number its days as DayOfWeek does.
    const DayOfWeek today = ServerClock::currentLocalTime().dayOfWeek();
    return today == DayOfWeek::Sunday ? std::nullopt : std::optional(DAILY_NO(today));
}

} // namespace

// Day-of-week dungeons

int UserManager::GetDowEntryCount(DAILY_NO eDailyNo)
{
    return s_dicDowEntryCount.Get(eDailyNo);
}

void UserManager::SetDowEntryCount(DAILY_NO eDailyNo, int iEntryCount, bool bNotice)
{
    s_dicDowEntryCount.Set(eDailyNo, iEntryCount);
    if (bNotice)
        onChangedDowEntryCount.Raise();
}

void UserManager::IncreaseDowEntryCount(DAILY_NO eDailyNo)
{
    SetDowEntryCount(eDailyNo, GetDowEntryCount(eDailyNo) + 1, true);
}

void UserManager::SetServerDowEntryCount(int iServerEntryCount)
{
    if (iServerEntryCount < 0)
        return;
    // One decimal digit per day, the lowest for the first: 321 gives the first day 1, the second
    // 2, the third 3 and the others 0. A count above 9 does not fit this form.
    int digits = iServerEntryCount;
    for (const DAILY_NO day : EnumValues<DAILY_NO>()) {
        SetDowEntryCount(day, digits % 10, false);
        digits /= 10;
    }
    // Raised once after the loop, so listeners see the counts of all days updated together.
    onChangedDowEntryCount.Raise();
}

int UserManager::GetDOWMapClearDiff(DAILY_NO eDailyNo, bool bNext)
{
    if (!IsEnumMember(eDailyNo))
        return 0;
    // Days are numbered from 1 and the array from 0. The membership check above keeps the index in
    // range.
    const int cleared = s_arrDOWClearDiff[ToInt(eDailyNo) - 1];
    // The next difficulty stops at the highest one: 2 cleared gives 3, but with all cleared the
    // result stays the same.
    return bNext && cleared < DowDifficultyCount ? cleared + 1 : cleared;
}

void UserManager::SetDOWMapClearDiff(DAILY_NO eDailyNo, int iClearDiff)
{
    if (IsEnumMember(eDailyNo))
        s_arrDOWClearDiff[ToInt(eDailyNo) - 1] = iClearDiff;
}

int UserManager::GetDowClearGrade(DAILY_NO eDailyNo, int iDifficulty)
{
    return IsDowDifficulty(iDifficulty) ? s_dicDowClearGrade.Get(eDailyNo)[iDifficulty] : 0;
}

void UserManager::SetDowClearGrade(DAILY_NO eDailyNo, int iDifficulty, int iClearGrade)
{
    // A grade can only rise, so a worse run or an older server value does not lower it. A grade
    // above the maximum is dropped, not cut down to it.
    if (IsDowDifficulty(iDifficulty) && iClearGrade > GetDowClearGrade(eDailyNo, iDifficulty) &&
        iClearGrade <= VornDefines::MAX_STAGE_CLEAR_GRADE)
        s_dicDowClearGrade.GetOrAdd(eDailyNo)[iDifficulty] = iClearGrade;
}

void UserManager::SetDowClearGrade(DAILY_NO eDailyNo, int iServerClearGradeValue)
{
    // SetDOWMapClearDiff has to run first for this day, as digits beyond the cleared difficulties
    // are ignored.
    const int cleared = GetDOWMapClearDiff(eDailyNo, false);
    // The lowest digit belongs to the first difficulty. With 2 cleared, 23 offers grade 3 to index
    // 0 and grade 2 to index 1; with 1 cleared, only the 3 is read.
    for (int index = 0, digits = iServerClearGradeValue; index < cleared && digits > 0; ++index, digits /= 10)
        SetDowClearGrade(eDailyNo, index, digits % 10);
}

bool UserManager::IsDOWUnlocked(const Ref<const StageDailyDungeonData>& mapData)
{
    // Everything up to one past the highest clear is open: with 2 cleared, difficulties 1 to 3.
    return mapData && mapData->m_iDifficulty <= GetDOWMapClearDiff(mapData->m_eDailyNo, false) + 1;
}

bool UserManager::IsDOWTopOpenDiff(const Ref<const StageDailyDungeonData>& mapData)
{
    // Matches only the first uncleared difficulty: with 2 cleared, just 3.
    return mapData && mapData->m_iDifficulty == GetDOWMapClearDiff(mapData->m_eDailyNo, false) + 1;
}

bool UserManager::IsDOWEnterAvailable(const Ref<const StageDailyDungeonData>& mapData)
{
    if (!mapData)
        return false;
    if (StandaloneServer::isStandaloneMode())
        return true;
    const std::optional<DAILY_NO> today = TodaysDungeon();
    // Entries left are not considered here; isDOWAvailable looks at those.
    return (!today || today == mapData->m_eDailyNo) && IsDOWUnlocked(mapData);
}

bool UserManager::isDOWAvailable()
{
    // On a Sunday any day with entries left will do. If there is none, the fallback is Monday,
    // which then fails the entry check as well.
    return s_iLevel >= VornDefines::DOW_ENTRY_LIMIT_USER_LEVEL &&
           HasEntryLeft(TodaysDungeon().value_or(GetDowEntryAvailableDailyNo()));
}

DAILY_NO UserManager::GetDowEntryAvailableDailyNo()
{
    for (const DAILY_NO day : EnumValues<DAILY_NO>()) {
        if (HasEntryLeft(day))
            return day;
    }
    // A caller gets a valid day even when all entries are used up, so it still has to check the
    // count.
    return DAILY_NO::MONDAY;
}

// Tower

bool UserManager::isTowerAvailable()
{
    return s_iLevel >= VornDefines::TOWER_ENTRY_LIMIT_USER_LEVEL;
}

void UserManager::RequestTowerInfo()
{
    // A recent reply is reused and the event fires before this call returns, so listeners must be
    // registered beforehand.
    if (ServerClock::currentServerTime <= s_dateTowerInfoInitTime.AddSeconds(TowerInfoCacheSeconds))
        return OnResponseTowerInfo.Raise();
    NetworkManager::RequestTowerInfo();
}

void UserManager::SetTowerInfo(const P_TOWER_INFO_ACK& ack)
{
    if (ack.HasFloor())
        TowerManager::Instance()->SetClearedFloor(ack.Floor());
    if (ack.HasEntryCount())
        s_iTowerEntryCount.Value(ack.EntryCount());
    if (ack.HasInitTime())
        s_dateTowerEntryInitTime = VornDefines::GetLocalDateTime(ack.InitTime());
    // Has to follow the count and its time: if that time is from before the daily refresh, the
    // count just stored is out of date and goes back to 0.
    ClearTowerEntryInfo();
    if (ack.HasRouletteTime())
        SetTowerRouletteTime(ack.RouletteTime());
    s_dateTowerInfoInitTime = ServerClock::currentServerTime;
    OnResponseTowerInfo.Raise();
}

void UserManager::ClearTowerEntryInfo()
{
    if (!ServerClock::IsDailyRefreshLocal(s_dateTowerEntryInitTime))
        return;
    // Moving the time to now makes the reset happen once per refresh instead of wiping later
    // entries.
    s_dateTowerEntryInitTime = ServerClock::currentLocalTime();
    s_iTowerEntryCount.Value(0);
}

void UserManager::ClearTowerInfo()
{
    s_iTowerRouletteTime = 0;
    // Ends the caching period, so the next RequestTowerInfo goes to the server.
    s_dateTowerInfoInitTime = {};
}

int UserManager::TowerRouletteRemainTime()
{
    const DateTime nextSpin = VornDefines::GetDateTime(s_iTowerRouletteTime).AddHours(RouletteCooldownHours);
    // A spin 23 hours and 59 minutes ago leaves 60 seconds; once the cooldown has passed, the
    // result stays at 0.
    s_iTowerRouletteRemainTime =
        std::max(Math::TruncateToInt((nextSpin - ServerClock::currentServerTime).totalSeconds()), 0);
    return s_iTowerRouletteRemainTime;
}

// Event dungeons

bool UserManager::IsEventDungeonAvailable()
{
    return s_iLevel >= VornDefines::EVENT_DUNGEON_LIMIT_USER_LEVEL;
}

void UserManager::SetEventDungeonList(const List<S_EVENT_DUNGEON>& dungeons)
{
    eventDungeonList = dungeons;
    onChangedEventDungeon.Raise();
}

// Returns a copy, so an entry stays usable after SetEventDungeonList has replaced the list.
std::optional<UserManager::S_EVENT_DUNGEON> UserManager::FindEventDungeon(int dungeonID)
{
    for (const S_EVENT_DUNGEON& entry : eventDungeonList) {
        if (entry.Id() == dungeonID)
            return entry;
    }
    return std::nullopt;
}

DateTime UserManager::GetEventDungeonInitTime(int dungeonID)
{
    const auto entry = FindEventDungeon(dungeonID);
    return entry ? VornDefines::GetDateTime(entry->InitTime()) : DateTime::MinValue;
}

bool UserManager::GetEventDungeonDifficulty(int dungeonID, int& difficulty)
{
    const auto entry = FindEventDungeon(dungeonID);
    // Written in both cases; the return value tells a stored 0 from a missing entry.
    difficulty = entry ? entry->Diff() : 0;
    return entry.has_value();
}

bool UserManager::GetEventDungeonUsedEntryCount(const Ref<const EventDungeonMapListData>& dungeonMapData,
                                                int& entryCount)
{
    const auto entry = dungeonMapData ? FindEventDungeon(dungeonMapData->TID) : std::nullopt;
    entryCount = entry ? entry->EntryCount() : 0;
    return entry.has_value();
}

bool UserManager::CheckEventDungeonByLevel(int dungeonID, int difficulty, EEventDungeonUnlockResultReason& reason)
{
    const auto stage = EventDungeonMapListData::GetEventDungeonMapData(dungeonID, difficulty);
    // The stage states its requirement as experience, which the table turns into a level. A
    // missing stage or row counts as not reached.
    const Ref<const UserExpData> needed = stage ? UserExpData::GetFromExp(stage->m_iNeedUserExp) : nullptr;
    const bool isReached = needed && s_iLevel >= needed->m_iLevel;
    reason = isReached ? EEventDungeonUnlockResultReason::UNLOCK : EEventDungeonUnlockResultReason::LIMIT_LEVEL;
    return isReached;
}

bool UserManager::IsEventDungeonUnlock(int dungeonID, int difficulty, EEventDungeonUnlockResultReason& reason)
{
    // Stands as the reason only if the difficulty is not open; otherwise the level check
    // overwrites it.
    reason = EEventDungeonUnlockResultReason::NOT_CLEAR;
    const auto entry = FindEventDungeon(dungeonID);
    // Difficulty 1 needs no entry. With 2 cleared, up to 3 is open, but after a reset only 1 is,
    // even though the entry still says 2.
    const bool isOpen =
        difficulty == 1 || (entry && difficulty <= (IsEventDungeonReset(dungeonID, 0) ? 1 : entry->Diff() + 1));
    return isOpen && CheckEventDungeonByLevel(dungeonID, difficulty, reason);
}

bool UserManager::IsEventDungeonReset(int dungeonID, int difficulty)
{
    using EResetType = EventDungeonData::EResetType;
    const Ref<const EventDungeonData> dungeon = EventDungeonData::GetTableData(dungeonID);
    if (!dungeon)
        return false;

    for (const S_EVENT_DUNGEON& entry : eventDungeonList) {
        if (entry.Id() != dungeonID)
            continue;
        const DateTime initTime = VornDefines::GetDateTime(entry.InitTime());
        // This type resets when the stored time lies before the dungeon's start, so progress from
        // an earlier run does not count.
        if (dungeon->m_eEntryCountResetType == EResetType::RESET_COUNT && initTime < dungeon->m_ConStartTime)
            return true;
        if (dungeon->m_eEntryCountResetType == EResetType::RESET_DAILY) {
            // A difficulty that was not cleared has nothing to reset. IsEventDungeonUnlock passes
            // 0 to ask about the dungeon as a whole.
            if (entry.Diff() < difficulty)
                return false;
            if (initTime < ServerClock::currentServerTime && ServerClock::IsDailyRefresh(initTime))
                return true;
        }
    }
    return false;
}

} // namespace orvex
