#pragma once

#include "tables/TableData.h"

#include <optional>

namespace orvex {

/// What it takes to unlock a robot. Keyed by robot id.
class TitanframeOpenData final : public TableData<int, TitanframeOpenData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_TITANFRAME_OPEN";
    static void Describe(Type<TitanframeOpenData>& type);

    static constexpr int MAX_NEEDKESTREL_COUNT = 5;

    /// The heroes needed; nothing for a robot without a row.
    static std::optional<List<int>> GetTitanframeOpenKestrelList(int titanframeId);
    /// How many of the needed heroes the player owns.
    static int GetUserNeedKestrelCount(int titanframeId);

    int m_iTitanframeId = 0;
    /// In gold.
    int m_iActivatePrice = 0;
    List<int> m_lstNeedKestrelIds;
};

} // namespace orvex
