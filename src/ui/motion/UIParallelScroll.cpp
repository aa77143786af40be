/*
 * Places its node each late update from the content's shift since the first frame that had
 * content, scaled by a rate.
 */
#include "ui/motion/UIParallelScroll.h"

#include "platform/ui/ScrollView.h"

namespace orvex {

REFLECT(UIParallelScroll, Component)
{
    FIELDS(scrollRect, rate);
}

void UIParallelScroll::OnLateUpdate()
{
    if (!scrollRect || !scrollRect->content())
        return;

    const Vector3 scrollPos = scrollRect->content()->localPosition();
    if (!std::exchange(isInit, true)) {
        initPos = node()->localPosition();
        initScrollPos = scrollPos;
    }
    // The rate scales the starting position too: 100, with a shift of 20 and a rate of 0.5, gives
    // 60.
    const Vector3 place = (initPos - (initScrollPos - scrollPos)) * rate;
    if (place != node()->localPosition())
        node()->localPosition(place);
}

} // namespace orvex
