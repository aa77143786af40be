/*
 * Holds the network error popups, the way to the store page and the country list. Both error
 * popups share one name, so IsNetworkErrorPopupOpened answers for either of them.
 */
#include "ui/common/CommonUI.h"

#include "foundation/StringData.h"
#include "net/Prompts.h"
#include "platform/device/Device.h"
#include "platform/ui/Dropdown.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

namespace {

constexpr auto ErrorTitle = "STRING_CODE_NETWORK_ERROR_TITLE";
constexpr auto StorePage = "market://details?id=org.example.orvex";
constexpr int CountryCount = 3;

} // namespace

bool CommonUI::IsNetworkErrorPopupOpened()
{
    return UIPopup::IsPopupOpened(ERROR_POPUP_NAME);
}

// There is no retry here: the only button logs the player out.
void CommonUI::OpenNetworkError()
{
    GlobalTopUI::OpenOkPopUp(ERROR_POPUP_NAME, ErrorTitle, "STRING_CODE_NETWORK_ERROR", &Prompts::LogOut, true);
}

// The caller supplies both outcomes, so the retry itself is up to onOk.
void CommonUI::OpenNetworkError(EventClick onOk, EventClick onCancel)
{
    GlobalTopUI::OpenYesNoPopUp(ERROR_POPUP_NAME, ErrorTitle, "STRING_CODE_NETWORK_ERROR_RETRY", onOk, onCancel, true);
}

void CommonUI::OpenMarketPage_Internal(bool /*isAppRatePage*/, bool forceLogout)
{
    // Logging out comes first, before the link takes the player out of the game.
    if (forceLogout)
        Prompts::LogOut();
    // A desktop has no store, and refuses the link.
    Device::OpenUrl(StorePage);
}

void CommonUI::SetCountryName(const Handle<Dropdown>& dropDown)
{
    if (!dropDown)
        return;
    // Clearing first keeps a repeated call from listing the countries twice. Codes 0 to 2 are
    // added in order, so an option's position equals its code.
    dropDown->ClearOptions();
    for (int code = 0; code < CountryCount; ++code)
        dropDown->AddOption(StringData::GetCountryName(code));
}

} // namespace orvex
