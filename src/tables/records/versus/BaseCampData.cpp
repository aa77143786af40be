/*
 * Registers the columns of the lane battle's base camps and of their slots.
 */
#include "tables/records/versus/BaseCampData.h"

namespace orvex {

REFLECT(BaseCampData, TableRow)
{
    FIELDS(m_iPrice, m_fEnergyMaxSize, m_fEnergyGenSize, m_fEnergyGenTime, m_iMonsterID);
}

REFLECT(BaseCampSlotData, TableRow)
{
    FIELDS(m_iPrice, m_fCoolTime);
}

} // namespace orvex
