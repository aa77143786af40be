/*
 * Remembers which banner its dot stands for and passes that number to a callback on a click;
 * lighting the dot is separate.
 */
#include "features/quests/UIIndicatorItem.h"

#include "platform/runtime/Reflect.h"
#include "platform/ui/Image.h"

namespace orvex {

REFLECT(UIIndicatorItem, Component)
{
    FIELDS(m_imgIndicator);
    METHODS(OnClickIndicator);
}

void UIIndicatorItem::InitIndicator(int iBannerNo, EventOnClickIndicator onClick)
{
    if (iBannerNo < 0)
        return;
    m_iBannerNo = iBannerNo;
    // An empty callback leaves the one set earlier in place.
    if (onClick)
        onClickIndicator = std::move(onClick);
}

void UIIndicatorItem::SetIndicator(bool bLit)
{
    m_imgIndicator->node()->SetActive(bLit);
}

void UIIndicatorItem::OnClickIndicator()
{
    if (onClickIndicator)
        onClickIndicator(m_iBannerNo);
}

} // namespace orvex
