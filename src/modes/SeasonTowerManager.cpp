/*
 * Sorts the season tower runs reported by the server into ongoing and upcoming ones, then adds the
 * player's progress to the ongoing ones. This takes two replies in order: RecvIngameSeasonTower
 * rebuilds both dictionaries and requests the progress, and RecvSeasonTowerInfo matches that
 * progress to the runs by season id. Listeners of onInGameSeasonTowerChanged are told once the
 * second reply has been applied, or when everything is cleared. Logging out clears both
 * dictionaries.
 */
#include "modes/SeasonTowerManager.h"

#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Reflect.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "tables/records/stages/SeasonTowerData.h"

namespace orvex {

namespace {

bool Holds(const SeasonTowerManager::Runs& runs, int64_t sequence)
{
    return sequence == SeasonTowerManager::AnyRun ? !runs.IsEmpty() : runs.ContainsKey(sequence);
}

// The dictionaries are keyed by sequence number, so a season id has to be searched for among the
// values. The result is null when no run has it.
Ref<SeasonTowerInfo> FindSeason(const SeasonTowerManager::Runs& runs, int seasonId)
{
    return runs.Values().Find([&](const Ref<SeasonTowerInfo>& run) { return run->SeasonId() == seasonId; });
}

} // namespace

Ref<SeasonTowerInfo> SeasonTowerInfo::CreateSeasonTowerInfo(const S_INGAME_SEASON_TOWER& sTowerInfo)
{
    const auto info = MakeRef<SeasonTowerInfo>();
    info->m_lSequence = sTowerInfo.Seq();
    info->m_dateStartTime = VornDefines::GetDateTime(sTowerInfo.StartTime());
    info->m_dateEndTime = VornDefines::GetDateTime(sTowerInfo.EndTime());
    info->m_iSeasonNo = sTowerInfo.SeasonId();
    info->m_towerData = SeasonTowerData::GetTableData(info->m_iSeasonNo);
    // A new run starts at floor 0 with the current server time as its last reset, and stays so
    // until progress arrives.
    info->InitTowerInfo();
    return info;
}

// The floor and time are stored first because the check reads the stored time. If floor 12 was
// recorded with a reset time on the 1st and the run started on the 8th, the floor goes back to 0.
void SeasonTowerInfo::SetOnGoingTowerInfo(const S_SEASON_TOWER& sTower)
{
    m_iLastClearFloor = sTower.Floor();
    m_dateLastInitTime = VornDefines::GetDateTime(sTower.InitTime());
    if (CheckTowerInfoNeedInit())
        InitTowerInfo();
}

// Progress dated exactly at the start is kept. Without a table row or a start time there is
// nothing to judge by, so no reset is called for.
bool SeasonTowerInfo::CheckTowerInfoNeedInit() const
{
    return m_towerData && m_dateStartTime != DateTime::MinValue && m_dateStartTime > m_dateLastInitTime;
}

void SeasonTowerInfo::InitTowerInfo()
{
    m_dateLastInitTime = ServerClock::currentServerTime;
    m_iLastClearFloor = 0;
}

REFLECT(SeasonTowerManager, Component) {}

void SeasonTowerManager::OnCreate()
{
    EngineManager::onLogOut.Add(this, &SeasonTowerManager::ClearSeasonTower);
}

void SeasonTowerManager::OnDestroy()
{
    EngineManager::onLogOut.Remove(this, &SeasonTowerManager::ClearSeasonTower);
}

bool SeasonTowerManager::IsSeasonTowerLevelAvailable()
{
    return UserManager::UserLevel() >= VornDefines::SEASON_TOWER_LIMIT_USER_LEVEL;
}

void SeasonTowerManager::RequestIngameSeasonTower()
{
    OrvexRPGNetwork::Instance()->SEND_P_INGAME_SEASON_TOWER_REQ();
}

void SeasonTowerManager::RecvIngameSeasonTower(const P_INGAME_SEASON_TOWER_ACK& ack)
{
    // Below the required level the reply is ignored, and the runs already held stay as they are.
    if (!IsSeasonTowerLevelAvailable())
        return;

    dicOnGoingTowerInfo.Clear();
    dicUpComingTowerInfo.Clear();
    const int now = ServerClock::CurrentTimeStamp();
    for (const auto& run : ack.IngameSeasonTowerListList()) {
        // The start belongs to the run and the end does not. For a run from 100 to 200, a clock of
        // 99 files it as upcoming, 100 to 199 as ongoing, and at 200 it is left out.
        if (now < run.StartTime())
            dicUpComingTowerInfo.Set(run.Seq(), SeasonTowerInfo::CreateSeasonTowerInfo(run));
        else if (now < run.EndTime())
            SetOnGoingSeasonTowerInfo(run.Seq(), SeasonTowerInfo::CreateSeasonTowerInfo(run));
    }

    // With no runs there is no progress to ask for, so listeners are told through the clearing.
    // Otherwise they hear nothing until the progress reply comes.
    if (dicOnGoingTowerInfo.IsEmpty() && dicUpComingTowerInfo.IsEmpty())
        ClearSeasonTower();
    else
        OrvexRPGNetwork::Instance()->SEND_P_SEASON_TOWER_INFO_REQ(UserManager::UserNo());
}

void SeasonTowerManager::RecvSeasonTowerInfo(const P_SEASON_TOWER_INFO_ACK& ack)
{
    if (!IsSeasonTowerLevelAvailable())
        return;

    for (const auto& progress : ack.SeasonTowerListList()) {
        // Progress for a season without an ongoing run is skipped.
        if (const auto run = GetOnGoingSeasonTowerInfo(progress.SeasonId()))
            run->SetOnGoingTowerInfo(progress);
    }
    onInGameSeasonTowerChanged.Raise();
    m_bInitialized = true;
}

// Sequence 0 and a null run are refused. Listeners are not told; that is left to the caller.
bool SeasonTowerManager::SetOnGoingSeasonTowerInfo(int64_t lSeq, const Ref<SeasonTowerInfo>& towerInfo)
{
    if (lSeq == 0 || !towerInfo)
        return false;
    dicOnGoingTowerInfo.Set(lSeq, towerInfo);
    return true;
}

bool SeasonTowerManager::SetUpComingSeasonTowerStart(int64_t lSeq)
{
    const auto run = dicUpComingTowerInfo.Get(lSeq);
    // The run is added to the ongoing ones before it leaves the upcoming ones, so a refusal
    // changes neither dictionary. The clock is not consulted: the caller decides that the run has
    // started.
    if (!run || !dicOnGoingTowerInfo.TryAdd(lSeq, run))
        return false;
    dicUpComingTowerInfo.Remove(lSeq);
    onInGameSeasonTowerChanged.Raise();
    return true;
}

bool SeasonTowerManager::HasOnGoingSeasonTower(int64_t lSeq) const
{
    return Holds(dicOnGoingTowerInfo, lSeq);
}

bool SeasonTowerManager::HasUpcomingSeasonTower(int64_t lSeq) const
{
    return Holds(dicUpComingTowerInfo, lSeq);
}

Ref<SeasonTowerInfo> SeasonTowerManager::GetOnGoingSeasonTowerInfo(int iSeasonId) const
{
    return FindSeason(dicOnGoingTowerInfo, iSeasonId);
}

Ref<SeasonTowerInfo> SeasonTowerManager::GetUpComingSeasonTowerInfo(int iSeasonId) const
{
    return FindSeason(dicUpComingTowerInfo, iSeasonId);
}

void SeasonTowerManager::ClearSeasonTower()
{
    dicOnGoingTowerInfo.Clear();
    dicUpComingTowerInfo.Clear();
    onInGameSeasonTowerChanged.Raise();
    m_bInitialized = false;
}

} // namespace orvex
