/*
 * Lists the items and counts that a part's upgrade needs at a level, and tells whether the player
 * holds too few of one.
 */
#include "screens/robots/RobotPartsMaterials.h"

#include "state/GameItem.h"
#include "state/UserManager.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/robots/TitanframePartsGrowData.h"

namespace orvex {

List<RobotPartsMaterials::Needed> RobotPartsMaterials::ForUpgrade(const TitanframePartsGrowData& growth, int iLevel)
{
    List<Needed> materials;
    bool isOwn = true;
    for (const auto& [itemId, coefficient] : growth.m_dicNeedItem) {
        const Ref<const ItemData> item = ItemData::GetTableData(itemId);
        if (!item)
            continue;
        // The flag is true for the first item found in the table only; an id skipped above does
        // not use it up.
        materials.Add({item, growth.GetPartsUpgradeNeedItemCount(itemId, iLevel, std::exchange(isOwn, false))});
    }
    return materials;
}

bool RobotPartsMaterials::IsShort(const Needed& needed)
{
    const auto stack = UserManager::GetItemID(needed.item->TID);
    // Holding no stack counts as 0, and holding exactly the count is enough.
    return (stack ? stack->amount() : 0) < needed.count;
}

} // namespace orvex
