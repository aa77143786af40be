#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;

/// A VIP level, with a way to the crystal shop.
class UIPopupVipInfo final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupVipInfo>& type);

    static constexpr int START_VIP_LEVEL = 1;

    void InitVipInfo() {}
    void OnChangedVipLevel(int iLevel);
    void OnClickPointUp();

private:
    Handle<Label> m_txtVipLevel, m_txtVipBenefits;
    Handle<Node> m_objPrevBtn;
    Handle<Label> m_txtPrevLevel;
    Handle<Node> m_objNextBtn;
    Handle<Label> m_txtNextLevel;
};

} // namespace orvex
