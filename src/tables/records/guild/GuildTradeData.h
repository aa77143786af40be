#pragma once

#include "tables/TableData.h"

namespace orvex {

/// An item that members may ask each other for. Keyed by item id.
class GuildTradeData final : public TableData<int, GuildTradeData> {
public:
    static constexpr auto TABLE_NAME = "Guild_Trade";
    static void Describe(Type<GuildTradeData>& type);

    static bool IsEnableTradeItem(int iItemID) { return bool(GetTableData(iItemID)); }

    /// How many one request asks for.
    int m_iMaxCount = 0;
    int m_iGuildCoin_1EA = 0;
    int m_iGrade = 0;
};

} // namespace orvex
