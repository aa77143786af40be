/*
 * Describes the guild emblem record, whose one listed field is an image path.
 */
#include "tables/records/guild/GuildSymbolData.h"

namespace orvex {

REFLECT(GuildSymbolData, TableRow)
{
    FIELDS(m_szImagePath);
}

} // namespace orvex
