#pragma once

#include "features/quests/events/UIIconBuffEventBase.h"
#include "state/EventBuff.h"

namespace orvex {

class Label;

/// The fixed icon of one buff type, lit while that buff runs.
class UIIconBuffEvent final : public UIIconBuffEventBase {
public:
    static void Describe(Type<UIIconBuffEvent>& type);

    void UpdateBuffEvent();

protected:
    void OnPointerDownIcon() override;

private:
    void OnUpdate() override;

    EventBuff::TYPE m_eType = EventBuff::TYPE::GOLD_UP;
    Handle<Node> m_objIcon;
    Handle<Label> m_txtTime;
    /// It keeps the look its template gives it and only opens the tooltip.
    bool m_bTooltipOnly = false;
};

} // namespace orvex
