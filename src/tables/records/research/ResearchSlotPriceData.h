#pragma once

#include "tables/TableData.h"

namespace orvex {

/// The price of a research slot. Keyed by slot number, 1 to 5.
class ResearchSlotPriceData final : public TableData<int, ResearchSlotPriceData> {
public:
    static constexpr auto TABLE_NAME = "Research_Slot";
    static void Describe(Type<ResearchSlotPriceData>& type);

    /// In gold; -1 for an unknown slot.
    static int GetSlotPrice(int iSlotNo);

    int m_iSlotNo = 0;
    int m_iPrice = 0;
};

} // namespace orvex
