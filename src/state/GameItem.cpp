/*
 * Looks up the record first, so that an item made here always has its table data.
 */
#include "state/GameItem.h"

#include "tables/records/items/ItemData.h"

namespace orvex {

Ref<GameItem> GameItem::CreateGameItem(int64_t lUID, int iItemID, int iAmount)
{
    const Ref<const ItemData> record = ItemData::GetTableData(iItemID);
    return record ? MakeRef<GameItem>(lUID, record, iAmount) : nullptr;
}

} // namespace orvex
