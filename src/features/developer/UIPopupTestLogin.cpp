#include "features/developer/UIPopupTestLogin.h"

#include "platform/runtime/Text.h"
#include "platform/ui/InputField.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

REFLECT(UIPopupTestLogin, UIPopupWindowBase)
{
    FIELDS(m_inputUserNo);
    METHODS(OnClickLogin);
}

void UIPopupTestLogin::OnStart()
{
    UIPopupWindowBase::OnStart();
    if (m_inputUserNo)
        m_inputUserNo->Focus();
}

void UIPopupTestLogin::OnClickLogin()
{
    if (!m_inputUserNo)
        return;
    if (m_inputUserNo->text().empty())
        return GlobalTopUI::OpenOkPopUp("아이디를 입력해주세요");
    const auto userNumber = Text::TryParse<int64_t>(m_inputUserNo->text());
    if (!userNumber)
        return GlobalTopUI::OpenOkPopUp("숫자만 입력이 가능합니다.");
    // TODO(startup): hand *userNumber to the lobby login as a completed platform login.
}

} // namespace orvex
