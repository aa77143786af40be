#pragma once

#include "tables/TableData.h"

namespace orvex {

/// A slot of the piece shop.
class PieceChestData final : public TableData<int, PieceChestData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_PIECE_CHEST";
    static void Describe(Type<PieceChestData>& type);

    int m_iGroupId = 0;
    int m_iSlotId = 0;
    int m_iItemId = 0;
    int m_iItemCount = 0;
    int m_iMaxSellCount = 0;
    /// In crystals.
    int m_iBuyCost = 0;
    int m_iKestrelId = 0;
};

} // namespace orvex
