#include "screens/items/UIPopupVipInfo.h"

#include "features/shop/UIShopSpecial.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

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
    if (!VornDefines::IsSpecialShopAvailable()) {
        GlobalTopUI::OpenOkPopUp(
            PopupText::Finished(StringData::GetUserLevelLimit(VornDefines::SPECIAL_SHOP_LIMIT_USER_LEVEL)));
        return;
    }
    if (const auto shop = UIWindowManager::Open<UIShopSpecial>(WindowNames::SHOP_SPECIAL_WINDOW_NAME))
        shop->ShowCategory(UIShopSpecial::CATEGORY::CRYSTAL);
    OnClickClose();
}

} // namespace orvex
