#pragma once

#include "tables/TableData.h"

namespace orvex {

/// The repair of a damaged robot. The game does not load this table.
class TitanframeDurabilityData final : public TableData<int, TitanframeDurabilityData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_TITANFRAME_DURABILITY";
    static void Describe(Type<TitanframeDurabilityData>& type);

    /// The first row whose proportion is at most the given one.
    static Ref<const TitanframeDurabilityData> GetFromProportion(int proportion);

    int m_iProportion = 0;
    int m_iRecoveryTimeSec = 0;
    int m_iRepairCostItemType = 0;
    int m_iRepairCostItemAmount = 0;
};

} // namespace orvex
