/*
 * Puts the focus on the number field at the start and logs in with what is typed there.
 */
#include "features/developer/UIPopupTestLogin.h"

#include "platform/ui/InputField.h"
#include "startup/LobbyLoginManager.h"
#include "startup/popups/TypedText.h"

namespace orvex {

REFLECT(UIPopupTestLogin, UIPopupWindowBase)
{
    FIELDS(m_inputUserNo);
    METHODS(OnClickLogin);
}

void UIPopupTestLogin::OnStart()
{
    UIPopupWindowBase::OnStart();
    m_inputUserNo->Focus();
}

void UIPopupTestLogin::OnClickLogin()
{
    // Text that yields no user number starts no login.
    if (const auto userNumber = TypedText::ReadUserNumber(m_inputUserNo))
        LobbyLoginManager::Instance()->OnPlatformLogin(*userNumber);
}

} // namespace orvex
