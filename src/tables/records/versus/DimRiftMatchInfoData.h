#pragma once

#include "tables/TableData.h"

namespace orvex {

/// A band of combat power within which rift opponents are matched.
class DimRiftMatchInfoData final : public TableData<int, DimRiftMatchInfoData> {
public:
    static constexpr auto TABLE_NAME = "DRIFT_MATCH";
    static void Describe(Type<DimRiftMatchInfoData>& type);

    static Ref<const DimRiftMatchInfoData> GetMatchInfoData(int iCombatPower);

    int m_iMinCombatPower = 0;
    /// Included; 0 for no upper bound.
    int m_iMaxCombatPower = 0;
};

} // namespace orvex
