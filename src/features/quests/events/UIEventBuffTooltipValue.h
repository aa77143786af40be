#pragma once

#include "foundation/CachedComponent.h"
#include "state/EventBuff.h"

namespace orvex {

class Label;

/// A line of the buff tooltip: the bonus in percent and the time left, with a guild mark for a guild's buff.
class UIEventBuffTooltipValue final : public CachedComponent {
public:
    static void Describe(Type<UIEventBuffTooltipValue>& type);

    void InitData(Ref<EventBuff> buff);
    /// False, and hidden, once its buff has ended.
    bool UpdateRemainTime();

private:
    Handle<Node> m_objGuildBuff;
    Handle<Label> m_txtValue, m_txtTime;
    Ref<EventBuff> m_buffInfo;
};

} // namespace orvex
