#pragma once

#include "platform/runtime/Callback.h"
#include "platform/scene/Component.h"

namespace orvex {

class UIKestrelIcon;

/// A hero to send on a research.
class UIResearchKestrelItem final : public Component {
public:
    using EventOnSelectKestrelItem = Callback<void(int64_t lKestrelUID)>;

    static void Describe(Type<UIResearchKestrelItem>& type);

    /// A hero that the player does not own changes nothing.
    void InitKestrel(int64_t lKestrelUID, EventOnSelectKestrelItem onClick);
    void OnClickItem() { m_OnClickItem(m_lKestrelUID); }

private:
    Handle<UIKestrelIcon> m_compKestrelIcon;
    int64_t m_lKestrelUID = 0;
    EventOnSelectKestrelItem m_OnClickItem;
};

} // namespace orvex
