#pragma once

#include "tables/TableData.h"

namespace orvex {

/// What one enchant level of a robot costs. Keyed by robot id plus level.
class TitanframeGrowData final : public TableData<int, TitanframeGrowData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_TITANFRAME_GROW";
    static void Describe(Type<TitanframeGrowData>& type);

    static constexpr int MAX_NEEDITEM_COUNT = 3;
    static constexpr int MAX_TITANFRAME_ENCHANT = 30;

    struct NeedItem {
        static void Describe(Type<NeedItem>& type);

        int m_iId = 0;
        int m_iCount = 0;
    };

    /// The level is held within 1 and `MAX_TITANFRAME_ENCHANT`.
    static Ref<const TitanframeGrowData> GetTitanframeGrowData(int titanframeId, int enchant);

    List<NeedItem> m_lstNeedItems;
    int m_iTitanframeId = 0;
    int m_iEnchant = 0;
    int m_iEnchantPrice = 0;
    int m_iLevel = 0;
    int m_iEnchantGrade = 0;
};

} // namespace orvex
