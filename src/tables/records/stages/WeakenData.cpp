/*
 * Binds the columns of a weakening row to its fields.
 */
#include "tables/records/stages/WeakenData.h"

namespace orvex {

REFLECT(WeakenData, TableRow)
{
    FIELDS(UID, m_iBuffId, m_szDesc, m_iWeakenHP, m_iWeakenAttack);
}

} // namespace orvex
