#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Object.h"
#include "protocol/mission/Mission.h"
#include "protocol/robot/RobotMission.h"

#include <array>

namespace orvex {

/// The player's progress on one mission. A difficulty that does not exist reads as 0 and ignores writes.
class MapInfo final : public Object {
public:
    using S_MISSION = P_MISSION_LIST_ACK::Types::S_MISSION;
    using S_TITANFRAME_MISSION = P_TITANFRAME_MISSION_LIST_ACK::Types::S_TITANFRAME_MISSION;

    static constexpr int DIFFICULTY_COUNT = 3;

    struct DiffInfo {
        int m_iClearCountAccum = 0;
        int m_iClearCountToday = 0;
        /// Paid recharges of today's entries.
        int m_iEntryResetCount = 0;
        EMissionFirstClearRewardState m_eRewardState{};
        /// The best so far, 0 to 3.
        int m_iClearGrade = 0;
    };
    using DiffInfos = std::array<DiffInfo, DIFFICULTY_COUNT>;

    explicit MapInfo(const S_MISSION& mission);
    explicit MapInfo(const S_TITANFRAME_MISSION& mission);
    MapInfo(int iMapID, int iDifficulty, int iEntryCount, int iResetCount);

    static bool IsDifficulty(int iDifficulty) { return iDifficulty >= 0 && iDifficulty < DIFFICULTY_COUNT; }

    int mapID() const { return m_iMapID; }
    const DiffInfos& diffInfos() const { return m_arDiffInfos; }
    int GetClearCountToday(int iDifficulty) const { return At(iDifficulty).m_iClearCountToday; }
    int GetClearCountAccum(int iDifficulty) const { return At(iDifficulty).m_iClearCountAccum; }
    int GetResetCount(int iDifficulty) const { return At(iDifficulty).m_iEntryResetCount; }
    int GetClearGrade(int iDifficulty) const { return At(iDifficulty).m_iClearGrade; }
    EMissionFirstClearRewardState GetRewardState(int iDifficulty) const { return At(iDifficulty).m_eRewardState; }

    void SetDiffInfo(int iDifficulty, int iEntryCount, int iResetCount);
    void SetRewardState(int iDifficulty, EMissionFirstClearRewardState eState);
    /// The best grade stays.
    void SetClearGrade(int iDifficulty, int iClearGrade);
    /// Takes one decimal digit a difficulty, `NORMAL` in the lowest.
    void SetMissionClearGrade(int iServerClearGrade);
    /// A first clear that completes an area announces the stage that it opens.
    void IncClearCount(int iDifficulty);
    /// Zeroes today's counts when they date from an earlier day, and tells whether it did.
    bool ClearDailyCount();

private:
    DiffInfo At(int iDifficulty) const { return IsDifficulty(iDifficulty) ? m_arDiffInfos[iDifficulty] : DiffInfo{}; }
    void SetMapInfo(const DiffInfos& diffInfos, int iClearGrade, int iInitTime);

    int m_iMapID;
    DiffInfos m_arDiffInfos{};
    /// The local time at which today's counts began.
    DateTime m_dateInitTime;
};

} // namespace orvex
