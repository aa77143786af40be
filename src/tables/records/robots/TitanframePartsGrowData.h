#pragma once

#include "tables/TableData.h"
#include "tables/records/robots/TitanframePartsData.h"

namespace orvex {

/// What the upgrades of a robot part cost. Keyed by part id.
class TitanframePartsGrowData final : public TableData<int, TitanframePartsGrowData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_TITANFRAME_PARTS_GROW";
    static void Describe(Type<TitanframePartsGrowData>& type);

    static constexpr int MAX_PARTS_LEVEL = 30;
    static constexpr int MAX_PARTS_NEED_ITEM_COUNT = 3;
    static constexpr int MAX_PARTS_UPGRADE_COUNT = 12;

    /// The seconds that an upgrade from that level takes.
    static int GetPartsUpgradeNeedTime(int iLevel);

    /// How many of an item an upgrade from that level takes. `bIsOwn` is for the part's own material, the first one.
    /// An item that `m_dicNeedItem` lacks is an error.
    int GetPartsUpgradeNeedItemCount(int iItemId, int iPartsLevel, bool bIsOwn) const;

    int m_iTitanframePartsId = 0;
    int m_iTitanframeId = 0;
    TitanframePartsData::PARTS_TYPE m_ePartsType{};
    /// The growth coefficient by item id.
    Dictionary<int, float> m_dicNeedItem;
};

} // namespace orvex
