#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A band of the rift's ranking, which decides the reward at the season's end.
class DimRiftRankInfoData final : public TableData<int, DimRiftRankInfoData> {
public:
    static constexpr auto TABLE_NAME = "DRIFT_RANK_RE";
    static void Describe(Type<DimRiftRankInfoData>& type);

    ENUM(ValueType, Value, Percent);

    /// The first 200 ranks go by the bands of absolute ranks, all others by the bands of percentages.
    static Ref<const DimRiftRankInfoData> GetRankData(int iRank, int iUserCount);

    std::string m_szName;
    ValueType m_eValueType{};
    // Above the minimum, up to and including the maximum.
    int m_iMinRank = 0;
    int m_iMaxRank = 0;
    /// The place of the band, from 1.
    int m_iIndex = 0;
};

} // namespace orvex
