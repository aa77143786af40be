#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// The display name of a server group. Keyed by group id.
class ServerNameData final : public TableData<int, ServerNameData> {
public:
    static constexpr auto TABLE_NAME = "Server_Name";
    static void Describe(Type<ServerNameData>& type);

    /// The localised name; empty for an unknown group.
    static std::string GetServerName(int iServerGroupId);

    std::string m_szServerNameKey;
};

} // namespace orvex
