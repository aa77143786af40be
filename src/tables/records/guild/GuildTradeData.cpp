/*
 * Describes the tradable item record by its count, coin and grade.
 */
#include "tables/records/guild/GuildTradeData.h"

namespace orvex {

REFLECT(GuildTradeData, TableRow)
{
    FIELDS(m_iMaxCount, m_iGuildCoin_1EA, m_iGrade);
}

} // namespace orvex
