#include "ui/widgets/UISettleCover.h"

#include "platform/ui/Graphic.h"

namespace orvex {

REFLECT(UISettleCover, Component)
{
    FIELDS(m_fSeconds);
}

bool UISettleCover::isSettling() const
{
    const auto graphic = node()->GetComponent<Graphic>();
    return graphic && graphic->raycastTarget();
}

void UISettleCover::OnEnable()
{
    Cover(true);
    StartRoutine(CoSettle());
}

void UISettleCover::OnDisable()
{
    Cover(false);
}

Routine UISettleCover::CoSettle()
{
    co_await RealSeconds(m_fSeconds);
    Cover(false);
}

void UISettleCover::Cover(bool cover)
{
    if (const auto graphic = node()->GetComponent<Graphic>())
        graphic->raycastTarget(cover);
}

} // namespace orvex
