/*
 * Shows a fused orb's details under a title and an effect picked by the result.
 */
#include "screens/orbs/UIPopupOrbUpgrade.h"

#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "screens/orbs/UIPanelOrbDetailInfo.h"
#include "state/UserManager.h"
#include "ui/UILocalizedText.h"

namespace orvex {

REFLECT(UIPopupOrbUpgrade, UIPopupWindowBase)
{
    FIELDS(m_arObjGrade, m_compOrbInfo, m_txtTitle);
    METHODS(OnClickClose);
}

void UIPopupOrbUpgrade::InitOrbUpgrade(int64_t lSerialNo, int iResult)
{
    if (lSerialNo == 0)
        return OnClickClose();
    // The result is an index: 1 shows the second object and hides the others, and a number outside
    // the list hides them all.
    for (int index = 0; index < m_arObjGrade.Count(); ++index)
        m_arObjGrade[index]->SetActive(index == iResult);
    TextEx::SetLocalizedText(m_txtTitle, iResult != 0 ? "STRING_CODE_UI_GREAT_SUCCESS(ORB)" : "STRING_CODE_UI_SUCCESS");
    m_compOrbInfo->InitOrbDetailInfo(UserManager::GetOrb(lSerialNo));
}

} // namespace orvex
