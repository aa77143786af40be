/*
 * Turns a server group id into a localised name. A negative id gives an empty string whatever the
 * table holds.
 */
#include "tables/records/account/ServerNameData.h"

#include "foundation/StringData.h"

namespace orvex {

REFLECT(ServerNameData, TableRow)
{
    FIELDS(m_szServerNameKey);
}

std::string ServerNameData::GetServerName(int iServerGroupId)
{
    const auto row = GetTableData(iServerGroupId);
    return iServerGroupId >= 0 && row ? StringData::GetLocalizedString(row->m_szServerNameKey) : std::string();
}

} // namespace orvex
