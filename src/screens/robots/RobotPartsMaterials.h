#pragma once

#include "platform/runtime/List.h"
#include "platform/runtime/Ref.h"

namespace orvex {

class ItemData;
class TitanframePartsGrowData;

/// What the next upgrade of a part takes, in the order of its growth row. The first material that the item table
/// knows is the part's own, the rest are foreign; one that the table lacks is neither shown nor counted.
namespace RobotPartsMaterials {

struct Needed {
    Ref<const ItemData> item;
    int count = 0;
};

List<Needed> ForUpgrade(const TitanframePartsGrowData& growth, int iLevel);
/// The player holds fewer than the upgrade takes.
bool IsShort(const Needed& needed);

} // namespace RobotPartsMaterials

} // namespace orvex
