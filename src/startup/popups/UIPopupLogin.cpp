/*
 * Serves two modes, chosen by a static type that must be set before the popup is enabled, since
 * OnEnable picks the buttons from it: the guest button for a login, the close button for linking.
 */
#include "startup/popups/UIPopupLogin.h"

#include "foundation/ExtensionMethods.h"
#include "platform/scene/Engine.h"
#include "startup/PlinthManager.h"

namespace orvex {

REFLECT(UIPopupLogin, UIPopupWindowBase)
{
    FIELDS(m_objGuestButton, m_objCloseButton);
    METHODS(OnClickLogin);
}

void UIPopupLogin::OnEnable()
{
    UIPopupWindowBase::OnEnable();
    m_objGuestButton->SetActive(s_eLoginType == PopupType::Login);
    m_objCloseButton->SetActive(s_eLoginType == PopupType::Mapping);
}

void UIPopupLogin::OnEventEscape()
{
    if (s_eLoginType == PopupType::Mapping)
        OnClickClose();
}

// Closing is left to the callback handed to the manager. Any type but Mapping goes to the platform
// login.
void UIPopupLogin::OnClickLogin(const std::string& providerName)
{
    const Callback<> close(this, &UIPopupLogin::OnClickClose);
    if (s_eLoginType == PopupType::Mapping)
        PlinthManager::Instance()->GuestAddMapping(providerName, close);
    else
        PlinthManager::Instance()->PlatformLogin(providerName, close);
}

namespace {

// The type is static and outlives each popup, so it needs this reset at shutdown.
const FrameStep restoreDefaults(Phase::Shutdown, "login popup", &UIPopupLogin::RestoreDefaults);

} // namespace

void UIPopupLogin::RestoreDefaults()
{
    s_eLoginType = PopupType::Login;
}

} // namespace orvex
