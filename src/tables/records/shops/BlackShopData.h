#pragma once

#include "tables/TableData.h"
#include "tables/records/Vocabulary.h"

namespace orvex {

/// An offer that the black shop may draw.
class BlackShopData final : public TableData<int, BlackShopData> {
public:
    static constexpr auto TABLE_NAME = "Shop_Special";
    static void Describe(Type<BlackShopData>& type);

    static List<Ref<const BlackShopData>> GetSlotItemPool(int iSlotNo);

    int m_iSlotIndex = 0;
    int m_iItemID = 0;
    int m_iCount = 0;
    PRICE_TYPE m_ePriceType{};
    /// In percent, for show: the price is already reduced.
    int m_iDiscountRate = 0;
    int m_iPriceValue = 0;
};

} // namespace orvex
