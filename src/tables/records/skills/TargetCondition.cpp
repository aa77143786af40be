/*
 * Reflects the target, order, range and character conditions that decide whom an effect hits.
 */
#include "tables/records/skills/TargetCondition.h"

namespace orvex {

REFLECT(TargetCondition)
{
    FIELDS(m_eTargetObject, m_eTargetOrder, m_eRangePoint, m_eRangeShape, m_fRandomRange1, m_fRandomRange2,
           m_fRangeValue1, m_fRangeValue2, m_fRangeValue3, characterConditionList);
}

} // namespace orvex
