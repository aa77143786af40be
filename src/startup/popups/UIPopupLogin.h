#pragma once

#include "ui/GlobalTopUI.h"

namespace orvex {

/// Lets the player pick a provider, to log in with or to link a guest's account to. `GlobalTopUI` opens it.
class UIPopupLogin final : public UIPopupWindowBase {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    using PopupType = GlobalTopUI::PopupType;

    static void Describe(Type<UIPopupLogin>& type);

    static PopupType LoginPopupType() { return s_eLoginType; }
    static void SetPopupType(PopupType type) { s_eLoginType = type; }

    void OnClickLogin(const std::string& providerName);
    /// A login waits for a provider, so only the linking can be left.
    void OnEventEscape() override;

private:
    void OnEnable() override;

    static inline PopupType s_eLoginType = PopupType::Login;

    Handle<Node> m_objGuestButton;
    Handle<Node> m_objCloseButton;
};

} // namespace orvex
