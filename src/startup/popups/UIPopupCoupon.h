#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class InputField;
class Label;

/// Sends a coupon code to the server, whose reply closes the popup.
class UIPopupCoupon final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupCoupon>& type);

    void InitCoupon();
    void OnInputCouponChanged(const std::string& text);
    void OnClickSubmit();

private:
    Handle<InputField> m_inputCoupon;
    Handle<Label> m_txtPlaceHolder;
};

} // namespace orvex
