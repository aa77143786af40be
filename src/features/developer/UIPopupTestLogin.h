#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class InputField;

/// Lets a developer log in with a typed user number.
class UIPopupTestLogin final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupTestLogin>& type);
    void OnClickLogin();

private:
    void OnStart() override;

    Handle<InputField> m_inputUserNo;
};

} // namespace orvex
