/*
 * Strips emoji from the code as it is typed, and sends it with both the game's user number and
 * PlinthManager's user ID.
 */
#include "startup/popups/UIPopupCoupon.h"

#include "battle/stage/tutorial/TutorialManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "startup/PlinthManager.h"
#include "startup/popups/TypedText.h"
#include "state/UserManager.h"
#include "ui/UILocalizedText.h"

namespace orvex {

REFLECT(UIPopupCoupon, UIPopupWindowBase)
{
    FIELDS(m_inputCoupon, m_txtPlaceHolder);
    METHODS(OnInputCouponChanged, OnClickSubmit);
}

// Until the tutorial is complete this returns early, with neither guide text nor focus.
void UIPopupCoupon::InitCoupon()
{
    if (!TutorialManager::isTutorialComplete())
        return;
    TextEx::SetLocalizedText(m_txtPlaceHolder, "STRING_CODE_COUPON_INPUT_GUIDE");
    m_inputCoupon->Focus();
}

void UIPopupCoupon::OnInputCouponChanged(const std::string& text)
{
    m_inputCoupon->text(TypedText::WithoutEmoji(text));
}

void UIPopupCoupon::OnClickSubmit()
{
    // The request takes the text before the field is emptied; the other order would send an empty
    // code.
    OrvexRPGNetwork::Instance()->SEND_P_PLINTH_COUPON_USE_REQ(
        UserManager::UserNo(), PlinthManager::Instance()->UserID(), m_inputCoupon->text());
    m_inputCoupon->text("");
}

} // namespace orvex
