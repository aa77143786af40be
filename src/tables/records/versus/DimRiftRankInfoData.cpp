/*
 * Registers the ranking bands and finds the one that holds a rank.
 */
#include "tables/records/versus/DimRiftRankInfoData.h"

namespace orvex {

REFLECT(DimRiftRankInfoData, TableRow)
{
    FIELDS(m_szName, m_eValueType, m_iMinRank, m_iMaxRank, m_iIndex);
}

Ref<const DimRiftRankInfoData> DimRiftRankInfoData::GetRankData(int iRank, int iUserCount)
{
    constexpr int LastAbsoluteRank = 200;
    const bool byPercent = iRank > LastAbsoluteRank;
    // Only the percentage divides by the user count, so ranks up to 200 are found even when it is
    // 0.
    if (iRank <= 0 || (byPercent && iUserCount == 0))
        return nullptr;
    // Rank 300 of 2000 users becomes 15, which a percentage band from 10 to 25 holds.
    const float place = byPercent ? float(iRank) / float(iUserCount) * 100 : float(iRank);
    return Find([&](const DimRiftRankInfoData& band) {
        return (band.m_eValueType == ValueType::Percent) == byPercent && float(band.m_iMinRank) < place &&
               place <= float(band.m_iMaxRank);
    });
}

} // namespace orvex
