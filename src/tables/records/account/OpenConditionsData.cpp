/*
 * Tests the player's account experience and stage clears against a table row. Experience is
 * checked first, so the stage popup appears only when experience already suffices.
 */
#include "tables/records/account/OpenConditionsData.h"

#include "tables/records/RecordContext.h"
#include "tables/records/account/UserExpData.h"
#include "ui/common/CommonUI.h"

namespace orvex {

REFLECT(OpenConditionsData, TableRow)
{
    FIELDS(m_iConUserExp, m_iClearStageID, m_eClearStageDiff, m_iConUserLevel);
}

int OpenConditionsData::iConUserLevel() const
{
    // A level derived once is kept in the mutable field, so later calls skip the lookup.
    if (m_iConUserLevel <= 0)
        m_iConUserLevel = UserExpData::ExpToLevel(m_iConUserExp);
    return m_iConUserLevel;
}

bool OpenConditionsData::CheckCondition(bool bOpenPopup) const
{
    if (RecordContext::AccountExp() < m_iConUserExp)
        return false;
    if (m_iClearStageID < 1 || RecordContext::MapClearCount(m_iClearStageID, m_eClearStageDiff) > 0)
        return true;
    if (bOpenPopup)
        CommonUI::OpenNotEnoughOpenConditionStageClear(m_iClearStageID, int(m_eClearStageDiff));
    return false;
}

} // namespace orvex
