#pragma once

#include "tables/TableData.h"

namespace orvex {

/// A robot level. The game does not load this table.
class TitanframeExpData final : public TableData<int, TitanframeExpData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_TITANFRAME_EXP";
    static void Describe(Type<TitanframeExpData>& type);

    static constexpr int MAX_TITANFRAME_LEVEL = 100;

    static Ref<const TitanframeExpData> GetFromLevel(int level);
    static Ref<const TitanframeExpData> GetFromExp(int exp);

    int m_iLevel = 0;
    int m_iExpNeed = 0;
    int m_iExpTotal = 0;
};

} // namespace orvex
