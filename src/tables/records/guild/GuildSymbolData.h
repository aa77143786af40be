#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A guild emblem. Keyed by symbol id.
class GuildSymbolData final : public TableData<int, GuildSymbolData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_GUILD_SYMBOL";
    static void Describe(Type<GuildSymbolData>& type);

    std::string m_szImagePath;
};

} // namespace orvex
