/*
 * A click that leaves the toggle on reports the sort key and its order to the callback, turning
 * the order round first if the key was already selected.
 */
#include "ui/filters/UISortConditionIcon.h"

#include "foundation/ExtensionMethods.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace orvex {

REFLECT(UISortConditionIcon, Component)
{
    FIELDS(m_imgAsc, m_imgDecs, m_objToggle, m_eSortCondition, m_bIsDecsOrder);
    METHODS(OnClick);
}

void UISortConditionIcon::InitSortConditionIcon(EventOnSelect onSelect)
{
    if (onSelect)
        onSelectCondition = std::move(onSelect);
}

void UISortConditionIcon::SetDecsOrder()
{
    m_imgDecs->SetActive(m_bIsDecsOrder);
    m_imgAsc->SetActive(!m_bIsDecsOrder);
}

void UISortConditionIcon::OnClick()
{

    // Keeps the state before the click, so selecting a key anew reports its order unchanged.
    const bool wasSelected = std::exchange(m_bIsSelected, m_objToggle->isOn());
    if (!m_bIsSelected)
        return;
    if (wasSelected) {
        m_bIsDecsOrder = !m_bIsDecsOrder;
        SetDecsOrder();
    }
    onSelectCondition(m_eSortCondition, m_bIsDecsOrder);
}

} // namespace orvex
