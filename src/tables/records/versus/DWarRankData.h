#pragma once

#include "protocol/league/LeagueRecords.h"
#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A league. Keyed by `ELeagueId`.
class DWarRankData final : public TableData<int, DWarRankData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_DWAR_RANK";
    static void Describe(Type<DWarRankData>& type);

    static constexpr int MAX_DAILY_REWARD_COUNT = 3;

    static Ref<const DWarRankData> GetRankData(ELeagueId eLeagueId) { return GetTableData(int(eLeagueId)); }
    /// The highest league whose threshold the points reach.
    static Ref<const DWarRankData> GetRankData(int iPoint);

    const List<int>& arDailyReward() const { return m_arDailyReward; }

    std::string m_szName;
    std::string m_szIconPath;
    std::string m_szIconSmallPath;
    int m_iRankPoint = 0;
    int m_iSeasonStartPoint = 0;
    int m_iSeasonRewardCrystal = 0;
    int m_iWinScore = 0;
    int m_iLoseScore = 0;
    int m_iPenaltyLoseScore = 0;
    // The honor and the crystals for reaching the league for the first time.
    int m_iFirstReward1 = 0;
    int m_iFirstReward2 = 0;
    /// Honor after 2, 5 and 10 battles of a day; 0 or less hides the reward.
    Array<int> m_arDailyReward = {0, 0, 0};
};

} // namespace orvex
