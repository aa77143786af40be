/*
 * Keeps the player's record of each mission map and derives from it what is open, how far an area
 * is cleared and how many sweeps are possible. The setters of these records raise onMapInfo after
 * the change, so handlers read the new values. The getters allow for a missing record, so a map
 * that was never played counts as 0 clears and grade 0. A sweep count is the smallest of the
 * limits that apply. RefreshDailyInitLocal starts the new day and leaves counters with a reset
 * time of their own to check it themselves.
 */
#include "state/UserManager.h"

#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "modes/TowerManager.h"
#include "net/StandaloneServer.h"
#include "tables/records/account/OpenConditionsData.h"
#include "tables/records/stages/AreaInfoData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "tables/records/stages/TowerData.h"

namespace orvex {

namespace {

bool IsCleared(const Ref<const MapAdventureData>& map, int difficulty)
{
    return map && UserManager::GetMapClearCountAccum(map->TID, difficulty) >= 1;
}

int HeldAmount(int itemId)
{
    const Ref<GameItem> stack = UserManager::GetItemID(itemId);
    return stack ? std::max(stack->amount(), 0) : 0;
}

int SweepTickets()
{
    return HeldAmount(VornDefines::ITEM_ID_MISSION_SWEEP_TICKET);
}

int EntriesLeft(int limit, int used)
{
    // Clamped at both ends: of 3 entries, 1 used leaves 2, 5 used leave 0, and a negative count of
    // used ones leaves 3 and not more.
    return std::min(std::max(limit - used, 0), limit);
}

// Gives 0 unless the map is cleared with the full grade, and otherwise the smallest of what
// stamina, sweep tickets and entries allow. Stamina 50 at a cost of 12 pays for 4 runs. With 10
// sweep tickets, a limit of 3 of which 2 are used, and 1 enter ticket, there are 1 + 1 = 2
// entries, so the result is 2.
int MissionSweepCount(const Ref<const MapAdventureData>& map, int difficulty, int stamina)
{
    constexpr int UsualMost = MapAdventureData::MAX_SWEEP_AVAILABLE_COUNT;
    if (!IsCleared(map, difficulty) ||
        UserManager::GetMissionClearGrade(map->TID, difficulty) != VornDefines::MAX_STAGE_CLEAR_GRADE)
        return 0;
    const Ref<const MapAdventureData::MapDiffInfo> rules = map->GetMapDiffInfo(difficulty);
    if (!rules)
        return 0;

    const int cost = rules->GetEntryStamina(map->MissionType());
    // A cost below 1 must not reach the division. Such a map counts as affordable up to the usual
    // maximum, if there are tickets for it.
    const int affordable = std::min(cost < 1 ? UsualMost : stamina / cost, SweepTickets());
    const int limit = rules->m_iEntryLimitCount;
    if (limit < 1)
        return std::min(affordable, UsualMost);

    const int entries = HeldAmount(VornDefines::ITEM_ID_MISSION_ENTER_TICKET) +
                        EntriesLeft(limit, UserManager::GetMapClearCountToday(map->TID, difficulty));
    // The limit is applied once more because enter tickets can lift the entries above it: 1 left
    // plus 5 tickets makes 6 against a limit of 3.
    return std::min({affordable, entries, limit});
}

} // namespace

Ref<MapInfo> UserManager::GetMapInfo(int iMapID)
{
    return s_dicUserMapInfo.Get(iMapID);
}

int UserManager::GetMapClearCountToday(int iMapID, int iDifficulty)
{
    const Ref<MapInfo> info = GetMapInfo(iMapID);
    return info ? info->GetClearCountToday(iDifficulty) : 0;
}

int UserManager::GetMapClearCountAccum(int iMapID, int iDifficulty)
{
    const Ref<MapInfo> info = GetMapInfo(iMapID);
    return info ? info->GetClearCountAccum(iDifficulty) : 0;
}

int UserManager::GetMissionClearGrade(int iMapId, int iDifficulty)
{
    const Ref<MapInfo> info = GetMapInfo(iMapId);
    return info ? info->GetClearGrade(iDifficulty) : 0;
}

void UserManager::StoreMapInfo(const Ref<MapInfo>& mapInfo)
{
    s_dicUserMapInfo.Set(mapInfo->mapID(), mapInfo);
    onMapInfo.Raise(mapInfo);
}

Ref<MapInfo> UserManager::GetOrAddMapInfo(int iMapID)
{
    // A reference to the slot in the dictionary, so filling it stores the record. Nothing is
    // raised here, as the callers change the record first and raise the event after that.
    Ref<MapInfo>& info = s_dicUserMapInfo.GetOrAdd(iMapID);
    if (!info)
        info = MakeRef<MapInfo>(iMapID, 0, 0, 0);
    return info;
}

void UserManager::SetMapInfo(const MapInfo::S_MISSION& mission)
{
    StoreMapInfo(MakeRef<MapInfo>(mission));
}

void UserManager::SetMapInfoTitanframe(const MapInfo::S_TITANFRAME_MISSION& mission)
{
    StoreMapInfo(MakeRef<MapInfo>(mission));
}

void UserManager::SetMapInfo(int iMapID, int iDifficulty, int iEntryCount, int iResetCount)
{
    const Ref<MapInfo> info = GetMapInfo(iMapID);
    if (!info)
        return StoreMapInfo(MakeRef<MapInfo>(iMapID, iDifficulty, iEntryCount, iResetCount));
    // Changed in place and not replaced, since a new MapInfo would lose what is held for the other
    // difficulties.
    info->SetDiffInfo(iDifficulty, iEntryCount, iResetCount);
    onMapInfo.Raise(info);
}

void UserManager::IncMapClearCount(int iMapID, int iDifficulty)
{
    const Ref<MapInfo> info = GetOrAddMapInfo(iMapID);
    info->IncClearCount(iDifficulty);
    onMapInfo.Raise(info);
}

void UserManager::SetMissionClearGrade(int iMapId, int iDifficulty, int iClearGrade)
{
    const Ref<MapInfo> info = GetOrAddMapInfo(iMapId);
    info->SetClearGrade(iDifficulty, iClearGrade);
    onMapInfo.Raise(info);
}

void UserManager::SetMissionFirstClearRewardState(int iMapID, int iDiffculty, EMissionFirstClearRewardState eState)
{
    SetMissionFirstClearRewardState(GetMapInfo(iMapID), iDiffculty, eState);
}

void UserManager::SetMissionFirstClearRewardState(const Ref<MapInfo>& mapInfo, int iDiffculty,
                                                  EMissionFirstClearRewardState eState)
{
    if (!mapInfo)
        return;
    mapInfo->SetRewardState(iDiffculty, eState);
    onMapInfo.Raise(mapInfo);
}

bool UserManager::GetMissionFirstClearRewardAvailable(int iMapID, int iDifficulty)
{
    if (iMapID < 0)
        return false;
    // A map without clears counts as available, because its first reward is still to be earned.
    // Clears above 0 can come only from an existing record, so GetMapInfo needs no null test
    // below.
    const int clears = GetMapClearCountAccum(iMapID, iDifficulty);
    return clears == 0 || (clears > 0 && GetMapInfo(iMapID)->GetRewardState(iDifficulty) ==
                                             EMissionFirstClearRewardState::MCRS_NOT_RECV_REWARD);
}

void UserManager::ClearMissionMapInfo()
{
    s_dicUserMapInfo.Clear();
    s_arrLastTriedMissionStageID = {};
    s_arrLastTriedTitanframeMissionStageID = {};
}

void UserManager::ClearMapInfo()
{
    ClearMissionMapInfo();
    ClearDowEntryCount();
    s_arrDOWClearDiff = {};
    s_dicDowClearGrade.Clear();
}

// What is open

bool UserManager::IsMapLocked(const Ref<const MapAdventureData>& mapData, int iDifficulty)
{
    if (!mapData)
        return false;
    // On hard, a first stage also depends on the map before it, which must be cleared on hard.
    // Later stages skip this test and are judged by their open condition alone.
    if (iDifficulty == ToInt(DIFFICULTY::HARD) && mapData->m_iStage == 1) {
        const Ref<const MapAdventureData> previous = mapData->PrevMap();
        if (previous && !IsCleared(previous, ToInt(DIFFICULTY::HARD)))
            return true;
    }

    const Ref<const MapAdventureData::MapDiffInfo> rules = mapData->GetMapDiffInfo(iDifficulty);
    const Ref<const OpenConditionsData> condition =
        rules ? OpenConditionsData::GetTableData(rules->m_iOpenConditions) : nullptr;
    return condition && !condition->CheckCondition(false);
}

bool UserManager::CheckHellCondition(int iAreaID)
{
    const Ref<const AreaInfoData> area = AreaInfoData::GetTableData(iAreaID);
    // Without this test an area that has no maps would pass the loop below and count as complete.
    if (!area || area->listMapData().IsEmpty())
        return false;
    for (const auto& [stage, map] : area->listMapData()) {
        if (GetMissionClearGrade(map->TID, ToInt(DIFFICULTY::HARD)) < VornDefines::MAX_STAGE_CLEAR_GRADE)
            return false;
    }
    return true;
}

bool UserManager::IsHellAreaLocked(const Ref<const MapAdventureData>& mapData, int /*iDifficulty*/)
{
    return mapData && !CheckHellCondition(mapData->m_iArea);
}

// Walks the area's maps in list order up to the first one not cleared. With stages 1 and 2 cleared
// and 3 not, bClearOnly gives 2, and otherwise the answer is 3, the stage to play next. That next
// stage counts only if the map before it is cleared, so an area whose first map is not yet reached
// gives 0. In standalone mode nothing ends the walk early and the last stage comes out.
int UserManager::GetAreaCurrentlyStageNo(const Ref<const AreaInfoData>& areaInfo, int iDiffculty, bool bClearOnly)
{
    if (!areaInfo)
        return 0;
    int lastCleared = 0;
    for (const auto& [stage, map] : areaInfo->listMapData()) {
        if (!StandaloneServer::isStandaloneMode() && !IsCleared(map, iDiffculty))
            return !bClearOnly && IsCleared(map->PrevMap(), iDiffculty) ? map->m_iStage : lastCleared;
        lastCleared = map->m_iStage;
    }
    return lastCleared;
}

int UserManager::GetAreaCurrentlyStageNo(const Ref<const MapAdventureData>& mapData, int iDiffculty, bool bClearOnly)
{
    return mapData ? GetAreaCurrentlyStageNo(mapData->m_iArea, iDiffculty, bClearOnly) : 0;
}

int UserManager::GetAreaCurrentlyStageNo(int iAreaID, int iDiffculty, bool bClearOnly)
{
    return GetAreaCurrentlyStageNo(AreaInfoData::GetTableData(iAreaID), iDiffculty, bClearOnly);
}

void UserManager::SetLastMissionStageID(int iMapID, int iDifficulty)
{
    // The difficulty is used as an array index, so one out of range must be dropped here; the
    // getter answers 0 for it.
    if (MapInfo::IsDifficulty(iDifficulty))
        s_arrLastTriedMissionStageID[iDifficulty] = iMapID;
}

int UserManager::GetLastMissionStageID(int iDifficulty)
{
    return MapInfo::IsDifficulty(iDifficulty) ? s_arrLastTriedMissionStageID[iDifficulty] : 0;
}

void UserManager::SetLastTitanframeMissionStageID(int iMapID, int iDifficulty)
{
    if (MapInfo::IsDifficulty(iDifficulty))
        s_arrLastTriedTitanframeMissionStageID[iDifficulty] = iMapID;
}

int UserManager::GetLastTitanframeMissionStageID(int iDifficulty)
{
    return MapInfo::IsDifficulty(iDifficulty) ? s_arrLastTriedTitanframeMissionStageID[iDifficulty] : 0;
}

// Sweeps

int UserManager::CheckSweepAvailableCount(const Ref<const IMapData>& mapData, int iDifficulty)
{
    if (const auto mission = Cast<const MapAdventureData>(mapData)) {
        switch (mission->MissionType()) {
        case MapAdventureData::MISSIONTYPE::ADVENTURE: return MissionSweepCount(mission, iDifficulty, s_iStamina);
        case MapAdventureData::MISSIONTYPE::TITANFRAME: return CheckTitanframeSweepAvailableCount(mission, iDifficulty);
        default: return 0;
        }
    }
    if (const auto dungeon = Cast<const StageDailyDungeonData>(mapData))
        return CheckSweepAvailableCount(dungeon);
    // A null map or one of another kind ends up here too; the cast then yields null, for which the
    // tower overload returns 0.
    return CheckSweepAvailableCount(Cast<const TowerData>(mapData));
}

int UserManager::CheckTitanframeSweepAvailableCount(const Ref<const MapAdventureData>& mapData, int iDifficulty)
{
    return MissionSweepCount(mapData, iDifficulty, s_iTitanframeStamina);
}

int UserManager::CheckSweepAvailableCount(const Ref<const StageDailyDungeonData>& mapData)
{
    if (!mapData || IsDOWTopOpenDiff(mapData) ||
        GetDowClearGrade(mapData->m_eDailyNo, mapData->diffcultyIndex()) != VornDefines::MAX_STAGE_CLEAR_GRADE)
        return 0;
    const int entries = EntriesLeft(mapData->GetMaxEntryCount(), GetDowEntryCount(mapData->m_eDailyNo));
    return std::min({entries, SweepTickets(), StageDailyDungeonData::MAX_SWEEP_AVAILABLE_COUNT});
}

int UserManager::CheckSweepAvailableCount(const Ref<const TowerData>& mapData)
{
    // Floors up to the last cleared one can be swept: with 12 cleared, floor 12 qualifies and 13
    // does not.
    if (!mapData || TowerManager::Instance()->LastClearedStageNo() < mapData->iFloor)
        return 0;
    const int entries = EntriesLeft(MAX_TOWER_ENTRY_COUNT, s_iTowerEntryCount);
    return std::min({entries, SweepTickets(), TowerData::MAX_SWEEP_AVAILABLE_COUNT});
}

// The daily reset. Each counter checks its own reset time, so one that the server has just sent is left alone.

void UserManager::RefreshDailyInitLocal()
{
    // Stands before the daily test, so it runs on each call, even when the day has not changed.
    ClearWeekQuestInfo();
    if (!ServerClock::IsDailyRefreshLocal(s_dateDailyRefreshCheckingLocal))
        return;

    // Moves the checking time on to the present, so that another call on the same day returns
    // above and does not clear the counters again.
    s_dateDailyRefreshCheckingLocal = ServerClock::currentLocalTime();
    ClearDailyMapInfo();
    ClearTowerEntryInfo();
    if (ClearDailyQuestInfo())
        NoticeQuestRefresh();
}

void UserManager::ClearDailyMapInfo()
{
    for (const Ref<MapInfo>& info : s_dicUserMapInfo.Values()) {
        if (info->ClearDailyCount())
            onMapInfo.Raise(info);
    }
    // Tested apart from the check in RefreshDailyInitLocal, which uses another time: one reset can
    // be due while the other is not.
    if (ServerClock::IsDailyRefreshLocal(s_dateDOWRefreshTime)) {
        s_dateDOWRefreshTime = ServerClock::currentLocalTime();
        ClearDowEntryCount();
    }
}

} // namespace orvex
