/*
 * Describes a slot and the shared row once. The six shop tables add no fields, so their bodies are
 * empty and `m_arItems` comes from `ShopGroupRow`.
 */
#include "tables/records/shops/ShopGroupData.h"

namespace orvex {

REFLECT(GroupItem)
{
    FIELDS(m_iSlotIndex, m_iItemID, m_iAmount, m_iPriceID);
}

REFLECT(ShopGroupRow, TableRow)
{
    FIELDS(m_arItems);
}

REFLECT(ShopGroupData, ShopGroupRow) {}

REFLECT(HonorShopGroupData, ShopGroupRow) {}

REFLECT(GuildShopGroupData, ShopGroupRow) {}

REFLECT(PiecePointShopGroupData, ShopGroupRow) {}

REFLECT(RiftShopGroupData, ShopGroupRow) {}

REFLECT(SkirmishShopGroupData, ShopGroupRow) {}

} // namespace orvex
