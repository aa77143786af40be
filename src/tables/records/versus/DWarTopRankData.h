#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A band of the league's ranking. Keyed by band, 1 to 11.
class DWarTopRankData final : public TableData<int, DWarTopRankData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_DWAR_TOP";
    static void Describe(Type<DWarTopRankData>& type);

    /// The band of a rank or, with `bShowUpperRank`, the next better one.
    static Ref<const DWarTopRankData> GetTopRankData(int iRank, int iUserCount, bool bShowUpperRank);

    std::string m_szName;
    int m_iRewardPieceCount = 0;
};

} // namespace orvex
