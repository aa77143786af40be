#include "tables/records/versus/DWarTopRankData.h"

#include "platform/runtime/Math.h"

namespace orvex {

REFLECT(DWarTopRankData, TableRow)
{
    FIELDS(m_szName, m_iRewardPieceCount);
}

namespace {

/// The first three ranks have a band each; bands of ranks and then bands of percentages follow.
int BandOf(int rank, int userCount)
{
    constexpr int SingleRanks = 3;
    if (rank <= SingleRanks)
        return rank;
    int band = SingleRanks + 1;
    for (const int lastRank : {10, 30, 100, 200}) {
        if (rank <= lastRank)
            return band;
        ++band;
    }
    const float percent = userCount == 0 ? Math::Infinity : float(rank) / float(userCount) * 100;
    for (const float lastPercent : {10.0f, 25.0f, 50.0f}) {
        if (percent <= lastPercent)
            return band;
        ++band;
    }
    return band;
}

} // namespace

Ref<const DWarTopRankData> DWarTopRankData::GetTopRankData(int iRank, int iUserCount, bool bShowUpperRank)
{
    return GetTableData(BandOf(iRank, iUserCount) - (bShowUpperRank ? 1 : 0));
}

} // namespace orvex
