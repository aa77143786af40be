/*
 * Shows one help entry's title as a clickable row and passes that entry to the stored callback.
 * OnClick leaves the mark alone; SetSelected sets it by comparing TIDs.
 */
#include "features/quests/pass/UIPanelPowerPassFAQItem.h"

#include "foundation/StringData.h"
#include "platform/ui/Label.h"
#include "tables/records/account/HelpInfoData.h"

namespace orvex {

REFLECT(UIPanelPowerPassFAQItem, Component)
{
    FIELDS(m_txtListTitle, m_objSelected);
    METHODS(OnClick);
}

void UIPanelPowerPassFAQItem::InitItem(const Ref<const HelpInfoData>& infoData, EventOnClick onClick)
{
    // A rejected entry changes nothing, so the row keeps its earlier title, mark and callback.
    if (!infoData || infoData->m_eInfoType != HelpInfoData::EInfoType::BM_PASS_INFORMATION)
        return;
    m_infoData = infoData;
    m_objSelected->SetActive(false);
    m_txtListTitle->text(StringData::GetLocalizedString(infoData->m_szTitle));
    // An empty callback leaves the previous one in place.
    if (onClick)
        onClickItem = std::move(onClick);
}

void UIPanelPowerPassFAQItem::OnClick()
{
    if (onClickItem)
        onClickItem(m_infoData);
}

void UIPanelPowerPassFAQItem::SetSelected(const Ref<const HelpInfoData>& infoData)
{
    if (infoData && m_infoData)
        m_objSelected->SetActive(infoData->TID == m_infoData->TID);
}

} // namespace orvex
