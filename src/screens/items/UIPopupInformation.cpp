/*
 * Fills the help popup with the localized title and text of a topic, and opens it from a help
 * button. The labels are blanked before the page is looked up, so an early return never leaves the
 * previous topic's text on screen.
 */
#include "screens/items/UIPopupInformation.h"

#include "foundation/StringData.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

REFLECT(UIPopupInformation, UIPopupWindowBase)
{
    FIELDS(m_txtTitle, m_txtContent);
    METHODS(OnClickClose);
}

REFLECT(UIInfoButton, Component)
{
    FIELDS(m_eInfoType);
    METHODS(OnClickInfo);
}

void UIPopupInformation::InitInfoPopup(EInfoType eInfoType)
{
    m_txtTitle->text("");
    m_txtContent->text("");
    const Ref<const HelpInfoData> page = HelpInfoData::GetTableData(eInfoType);
    if (!page)
        return;
    m_txtTitle->text(StringData::GetLocalizedString(page->m_szTitle));
    m_txtContent->text(StringData::GetLocalizedString(page->m_szDesc));
}

// Same title as the plain opening, but the content is built by the page from the shop product, not
// read from m_szDesc.
void UIPopupInformation::InitInfoPopup(EInfoType eInfoType, const Ref<const ShopBMData>& shopBMData)
{
    m_txtTitle->text("");
    m_txtContent->text("");
    const Ref<const HelpInfoData> page = HelpInfoData::GetTableData(eInfoType);
    if (!page)
        return;
    m_txtTitle->text(StringData::GetLocalizedString(page->m_szTitle));
    // Without a product the title still shows and the content stays blank.
    if (shopBMData)
        m_txtContent->text(page->GetBMGachaInfoDescString(shopBMData));
}

void UIInfoButton::OnClickInfo()
{
    // Open may yield no popup, and then the click does nothing.
    if (const auto popup = UIWindowManager::Open<UIPopupInformation>(WindowNames::INFORMATION_POPUP_NAME))
        popup->InitInfoPopup(m_eInfoType);
}

} // namespace orvex
