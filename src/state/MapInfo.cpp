/*
 * Keeps the player's clears, daily entries, reward states and grades on one mission, split by
 * difficulty, and announces a stage that a first clear opens. Server records pass through
 * DiffInfosOf into SetMapInfo, while a new clear goes through IncClearCount and from there to
 * AnnounceOpenedStage, which asks UserManager about clears on other maps. The getters don't look
 * at the date, so yesterday's counts stay until ClearDailyCount is called.
 */
#include "state/MapInfo.h"

#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "state/UserManager.h"
#include "tables/records/stages/AreaInfoData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "ui/UIPopupQuestNotice.h"

namespace orvex {

namespace {

using enum EMissionFirstClearRewardState;

bool HasFirstClearReward(const MapAdventureData& map, int difficulty)
{
    // The column is picked by difficulty index, so index 0 reads the column named Easy although
    // that index is NORMAL elsewhere. The index isn't checked here; callers must pass 0 to 2.
    const std::array rewards = {map.m_iFirstClearRewardEasy, map.m_iFirstClearRewardNormal,
                                map.m_iFirstClearRewardHard};
    return rewards[difficulty] >= 1;
}

bool IsMissingOrCleared(const Ref<const MapAdventureData>& map, DIFFICULTY difficulty)
{
    // A map that doesn't exist sets no condition, so it counts as met. This covers the first area,
    // which has no map before it.
    return !map || UserManager::GetMapClearCountAccum(map->TID, ToInt(difficulty)) >= 1;
}

/// Whether an area can now be started at `HARD` or `HELL`, as far as the clear just made has not shown it already.
bool OpensArea(const AreaInfoData& area, DIFFICULTY cleared)
{
    const Ref<const MapAdventureData> last = area.GetLastMap();
    switch (cleared) {
    // The area here is the one just finished at NORMAL, so the condition left to check is HARD on
    // the map before its first one.
    case DIFFICULTY::NORMAL: return IsMissingOrCleared(area.GetFirstMap()->PrevMap(), DIFFICULTY::HARD);
    // From here on the area is the one after the cleared map. Its HARD needs its own last map
    // cleared at NORMAL.
    case DIFFICULTY::HARD: return IsMissingOrCleared(last, DIFFICULTY::NORMAL);
    default: return IsMissingOrCleared(last, DIFFICULTY::HARD) && UserManager::CheckHellCondition(area.TID);
    }
}

/// Finishing an area at `NORMAL` opens that area's `HARD`; finishing it at another difficulty opens the next area.
void AnnounceOpenedStage(const MapAdventureData& map, DIFFICULTY cleared)
{
    const Ref<const MapAdventureData> next = map.NextMap();
    // Only the last map of an area gets past this: from area 3, a next map also in area 3 stops
    // here, while one in area 4 goes on.
    if (!next || next->m_iArea <= map.m_iArea)
        return;

    const Ref<const AreaInfoData> area =
        AreaInfoData::GetTableData(cleared == DIFFICULTY::NORMAL ? map.m_iArea : next->m_iArea);
    if (!area || !area->GetFirstMap() || !OpensArea(*area, cleared))
        return;
    // The maximum turns a NORMAL clear into an announcement for HARD and keeps a higher difficulty
    // as it is.
    UIPopupQuestNotice::NoticeStageOpen(area->GetFirstMap()->TID, std::max(cleared, DIFFICULTY::HARD));
}

/// What the adventure's and the robot missions' records have in common.
MapInfo::DiffInfos DiffInfosOf(const auto& mission)
{
    // The lowest difficulty gets zero for today's entries and resets, and the grades stay 0,
    // because SetMapInfo unpacks them afterwards from a single number.
    return {{
        {mission.Diff1ClearCount(), 0, 0, mission.Diff1FirstClearRewardState()},
        {mission.Diff2ClearCount(), mission.Diff2TodayCount(), mission.Diff2ResetCount(),
         mission.Diff2FirstClearRewardState()},
        {mission.Diff3ClearCount(), mission.Diff3TodayCount(), mission.Diff3ResetCount(),
         mission.Diff3FirstClearRewardState()},
    }};
}

} // namespace

MapInfo::MapInfo(const S_MISSION& mission) : m_iMapID(mission.MapId())
{
    SetMapInfo(DiffInfosOf(mission), mission.ClearGrade(), mission.InitTime());
}

MapInfo::MapInfo(const S_TITANFRAME_MISSION& mission) : m_iMapID(mission.MapId())
{
    DiffInfos infos = DiffInfosOf(mission);
    // These records also carry daily counts for the lowest difficulty, which the shared helper
    // left at zero.
    infos.front().m_iClearCountToday = mission.Diff1TodayCount();
    infos.front().m_iEntryResetCount = mission.Diff1ResetCount();
    SetMapInfo(infos, mission.ClearGrade(), mission.InitTime());
}

MapInfo::MapInfo(int iMapID, int iDifficulty, int iEntryCount, int iResetCount)
    : m_iMapID(iMapID), m_dateInitTime(ServerClock::currentLocalTime())
{
    // The entry count serves as both the total and today's count: 2 entries give 2 and 2. The
    // reward state and grade go back to their defaults.
    if (IsDifficulty(iDifficulty))
        m_arDiffInfos[iDifficulty] = {iEntryCount, iEntryCount, iResetCount};
}

void MapInfo::SetMapInfo(const DiffInfos& diffInfos, int iClearGrade, int iInitTime)
{
    // Without a table row nothing of the record is taken over, and the counts stay at zero.
    const Ref<const MapAdventureData> map = MapAdventureData::GetTableData(m_iMapID);
    if (!map)
        return;

    // The counts must be in place before SetMissionClearGrade runs, since it reads the clears of
    // the difficulty below.
    m_arDiffInfos = diffInfos;
    for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; ++difficulty) {
        // The table overrides the server's state where the map offers no first-clear reward at
        // that difficulty.
        if (!HasFirstClearReward(*map, difficulty))
            SetRewardState(difficulty, MCRS_NO_REWARD);
    }
    SetMissionClearGrade(iClearGrade);
    m_dateInitTime = VornDefines::GetLocalDateTime(iInitTime);
}

void MapInfo::SetDiffInfo(int iDifficulty, int iEntryCount, int iResetCount)
{
    if (!IsDifficulty(iDifficulty))
        return;
    m_arDiffInfos[iDifficulty].m_iClearCountToday = iEntryCount;
    m_arDiffInfos[iDifficulty].m_iEntryResetCount = iResetCount;
}

void MapInfo::SetRewardState(int iDifficulty, EMissionFirstClearRewardState eState)
{
    if (IsDifficulty(iDifficulty))
        m_arDiffInfos[iDifficulty].m_eRewardState = eState;
}

void MapInfo::SetClearGrade(int iDifficulty, int iClearGrade)
{
    // A lower or equal grade is ignored, and so is one above the maximum.
    if (IsDifficulty(iDifficulty) && iClearGrade > GetClearGrade(iDifficulty) &&
        iClearGrade <= VornDefines::MAX_STAGE_CLEAR_GRADE)
        m_arDiffInfos[iDifficulty].m_iClearGrade = iClearGrade;
}

void MapInfo::SetMissionClearGrade(int iServerClearGrade)
{
    int digits = iServerClearGrade;
    for (int difficulty = 0; difficulty < DIFFICULTY_COUNT && digits > 0; ++difficulty, digits /= 10) {
        // A grade counts only if the difficulty below has been cleared, but its digit is used up
        // either way. With clears on the first two, 123 gives grades 3, 2 and 1; with none on the
        // first, the 2 is dropped.
        if (difficulty == 0 || GetClearCountAccum(difficulty - 1) != 0)
            SetClearGrade(difficulty, digits % 10);
    }
}

void MapInfo::IncClearCount(int iDifficulty)
{
    if (!IsDifficulty(iDifficulty))
        return;
    DiffInfo& info = m_arDiffInfos[iDifficulty];
    ++info.m_iClearCountAccum;
    ++info.m_iClearCountToday;

    const Ref<const MapAdventureData> map = MapAdventureData::GetTableData(m_iMapID);
    if (!map)
        return;
    // Tested after the increment, so 1 means that this clear was the first.
    const bool isFirstClear = info.m_iClearCountAccum == 1;
    // A repeat clear also makes the reward claimable if the state still says that it was not
    // earned.
    if ((isFirstClear || info.m_eRewardState == MCRS_NOT_RECV_REWARD) && HasFirstClearReward(*map, iDifficulty))
        info.m_eRewardState = MCRS_RECV_REWARD;
    if (isFirstClear)
        AnnounceOpenedStage(*map, DIFFICULTY(iDifficulty));
}

bool MapInfo::ClearDailyCount()
{
    if (!ServerClock::IsDailyRefreshLocal(m_dateInitTime))
        return false;
    // Moving the date to now makes further calls on the same day return false.
    m_dateInitTime = ServerClock::currentLocalTime();
    for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; ++difficulty)
        SetDiffInfo(difficulty, 0, 0);
    return true;
}

} // namespace orvex
