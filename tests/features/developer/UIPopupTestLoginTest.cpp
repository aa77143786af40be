/*
 * Types a user number with a letter into the test login popup and checks that the typing raises no
 * other popup, while the click on login does.
 */
#include "features/developer/UIPopupTestLogin.h"

#include "platform/ui/InputField.h"
#include "support/WindowTest.h"
#include "ui/UIPopup.h"

namespace orvex {
namespace {

using TestLoginPopup = WindowTest;

TEST_F(TestLoginPopup, RefusesAUserNumberWithALetter)
{
    const auto popup = Open<UIPopupTestLogin>("TEST_LOGIN");
    player.Wait(1);
    player.Type(popup->GetComponentInChildren<InputField>(), "12a");
    player.Screenshot("test-login");
    EXPECT_FALSE(SceneManager::FindComponent<UIPopup>());
    popup->OnClickLogin();
    EXPECT_TRUE(SceneManager::FindComponent<UIPopup>());
}

} // namespace
} // namespace orvex
