/*
 * Writes the VIP level it is given into a label and leads on to the special shop's crystal
 * category.
 */
#include "screens/items/UIPopupVipInfo.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "ui/Places.h"

namespace orvex {

REFLECT(UIPopupVipInfo, UIPopupWindowBase)
{
    FIELDS(m_txtVipLevel, m_txtVipBenefits, m_objPrevBtn, m_txtPrevLevel, m_objNextBtn, m_txtNextLevel);
    METHODS(OnClickPointUp, OnClickClose);
}

void UIPopupVipInfo::OnChangedVipLevel(int iLevel)
{
    m_txtVipLevel->text(Format("{0}", iLevel));
}

void UIPopupVipInfo::OnClickPointUp()
{
    // Closes only when the move succeeds, so the popup stays open otherwise.
    if (Places::GoToSpecialShop(SPECIAL_SHOP_CATEGORY::CRYSTAL))
        OnClickClose();
}

} // namespace orvex
