#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Event.h"
#include "protocol/tower/SeasonTower.h"

namespace orvex {

class SeasonTowerData;

/// One run of a season tower, with the player's progress in it.
class SeasonTowerInfo final : public Object {
public:
    using S_INGAME_SEASON_TOWER = P_INGAME_SEASON_TOWER_ACK::Types::S_INGAME_SEASON_TOWER;
    using S_SEASON_TOWER = P_SEASON_TOWER_INFO_ACK::Types::S_SEASON_TOWER;

    static Ref<SeasonTowerInfo> CreateSeasonTowerInfo(const S_INGAME_SEASON_TOWER& sTowerInfo);

    int64_t Seq() const { return m_lSequence; }
    int SeasonId() const { return m_iSeasonNo; }
    int LastClearFloor() const { return m_iLastClearFloor; }
    DateTime StartTime() const { return m_dateStartTime; }
    DateTime EndTime() const { return m_dateEndTime; }
    /// Empty for a season that the table lacks.
    const Ref<const SeasonTowerData>& TowerData() const { return m_towerData; }

    void SetFloor(int iFloor) { m_iLastClearFloor = iFloor; }
    /// Takes the server's progress, unless that belongs to an earlier run.
    void SetOnGoingTowerInfo(const S_SEASON_TOWER& sTower);
    bool CheckTowerInfoNeedInit() const;
    void InitTowerInfo();

private:
    int64_t m_lSequence = 0;
    Ref<const SeasonTowerData> m_towerData;
    int m_iSeasonNo = 0;
    int m_iLastClearFloor = 0;
    DateTime m_dateStartTime;
    DateTime m_dateEndTime;
    DateTime m_dateLastInitTime;
};

/// The season tower runs that are going on and those still to come, by sequence number.
class SeasonTowerManager final : public SingletonComponent<SeasonTowerManager> {
public:
    static void Describe(Type<SeasonTowerManager>& type);

    using SeasonTowerInfo = orvex::SeasonTowerInfo;
    using Runs = Dictionary<int64_t, Ref<SeasonTowerInfo>>;
    using OnInGameSeasonTowerChanged = Event<>;

    static constexpr int64_t AnyRun = -1;

    OnInGameSeasonTowerChanged onInGameSeasonTowerChanged;

    static bool IsSeasonTowerLevelAvailable();
    /// Whether the progress of the ongoing runs has arrived.
    bool IsInitialized() const { return m_bInitialized; }
    const Runs& OnGoingTowerInfo() const { return dicOnGoingTowerInfo; }
    const Runs& UpComingTowerInfo() const { return dicUpComingTowerInfo; }

    void RequestIngameSeasonTower();
    /// Files the runs by time, and asks for their progress.
    void RecvIngameSeasonTower(const P_INGAME_SEASON_TOWER_ACK& ack);
    void RecvSeasonTowerInfo(const P_SEASON_TOWER_INFO_ACK& ack);

    // Each tells whether it changed anything.
    bool SetOnGoingSeasonTowerInfo(int64_t lSeq, const Ref<SeasonTowerInfo>& towerInfo);
    bool SetUpComingSeasonTowerStart(int64_t lSeq);
    bool SetOnGoingSeasonTowerEnd(int64_t lSeq) { return dicOnGoingTowerInfo.Remove(lSeq); }

    bool HasOnGoingSeasonTower(int64_t lSeq = AnyRun) const;
    bool HasUpcomingSeasonTower(int64_t lSeq = AnyRun) const;
    Ref<SeasonTowerInfo> GetOnGoingSeasonTowerInfo(int iSeasonId) const;
    Ref<SeasonTowerInfo> GetUpComingSeasonTowerInfo(int iSeasonId) const;

    void ClearSeasonTower();

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool m_bInitialized = false;
    Runs dicOnGoingTowerInfo;
    Runs dicUpComingTowerInfo;
};

} // namespace orvex
