/*
 * Shows the first iClearGrade marks and hides the rest: a grade of 2 leaves marks 0 and 1 on.
 */
#include "ui/widgets/UIStageClearGrade.h"

#include "foundation/ExtensionMethods.h"

namespace orvex {

REFLECT(UIStageClearGrade, Component)
{
    FIELDS(m_arClearGrade, m_objGradeBG);
}

void UIStageClearGrade::InitClearGrade(int iClearGrade)
{
    SetActive(true);
    for (int i = 0; i < m_arClearGrade.Count(); ++i)
        SetActiveEx(m_arClearGrade[i], i < iClearGrade);
    m_objGradeBG->SetActive(true);
}

} // namespace orvex
