#pragma once

#include "tables/records/Vocabulary.h"
#include "ui/UIPopupWindowBase.h"
#include "ui/filters/FilterIcons.h"

namespace orvex {

class Label;

/// How an element fares against the others: its icon, and the damage it deals more and takes less.
class UIPopupPropertyInfo final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupPropertyInfo>& type);

    static constexpr auto INCREASE_DAMAGE = "25%";
    static constexpr auto DECREASE_DAMAGE = "25%";

    /// `NONE` shows no element.
    void InitPopup(CHARACTER_PROPERTY eProperty);
    void OnFocused() override;

private:
    CommonUI::CharacterPropertyIcon m_compProperty;
    Handle<Node> m_objPropertyMark;
    Handle<Label> m_txtIncreaseInfo, m_txtDecreaseInfo;
};

} // namespace orvex
