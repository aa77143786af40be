/*
 * Shows an element's icon beside two fixed damage percentages. InitPopup chooses the icon, while
 * OnFocused writes the texts whenever the window gains focus, whatever the element.
 */
#include "screens/items/UIPopupPropertyInfo.h"

#include "foundation/StringData.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"

namespace orvex {

REFLECT(UIPopupPropertyInfo, UIPopupWindowBase)
{
    FIELDS(m_compProperty, m_objPropertyMark, m_txtIncreaseInfo, m_txtDecreaseInfo);
    METHODS(OnClickClose);
}

void UIPopupPropertyInfo::InitPopup(CHARACTER_PROPERTY eProperty)
{
    // Clears the earlier icon first, since the call below only switches one on; with NONE, none is
    // lit again.
    m_compProperty.ClearIcon();
    m_objPropertyMark->SetActive(eProperty != CHARACTER_PROPERTY::NONE);
    if (eProperty != CHARACTER_PROPERTY::NONE)
        m_compProperty.SetActiveIcon(eProperty, true);
}

void UIPopupPropertyInfo::OnFocused()
{
    UIPopupWindowBase::OnFocused();
    m_txtIncreaseInfo->text(StringData::FormatLocalizedString("STRING_CODE_INCREASE_DAMAGE", INCREASE_DAMAGE));
    m_txtDecreaseInfo->text(StringData::FormatLocalizedString("STRING_CODE_DECREASE_DAMAGE", DECREASE_DAMAGE));
}

} // namespace orvex
