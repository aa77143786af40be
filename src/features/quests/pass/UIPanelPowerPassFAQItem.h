#pragma once

#include "platform/runtime/Callback.h"
#include "platform/scene/Component.h"

namespace orvex {

class HelpInfoData;
class Label;

/// A question of the pass's question page.
class UIPanelPowerPassFAQItem final : public Component {
public:
    using EventOnClick = Callback<void(Ref<const HelpInfoData>)>;

    static void Describe(Type<UIPanelPowerPassFAQItem>& type);

    /// Only a question about the pass is taken.
    void InitItem(const Ref<const HelpInfoData>& infoData, EventOnClick onClick);
    void OnClick();
    /// The mark follows the open question.
    void SetSelected(const Ref<const HelpInfoData>& infoData);

private:
    EventOnClick onClickItem;
    Handle<Label> m_txtListTitle;
    Handle<Node> m_objSelected;
    Ref<const HelpInfoData> m_infoData;
};

} // namespace orvex
