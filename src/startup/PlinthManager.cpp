/*
 * Passes requests to the platform SDK and turns each later answer into a start-up state, a message
 * to the game server or a popup. `PlinthInitialize` configures the SDK before starting it.
 * Sign-ins and links share `m_bSigningIn`, and a successful sign-in runs through
 * `UserLoginComplete` and `OnLogin` to the login that is waiting. A payment needs the product list
 * first, because the SDK is given the sequence number found there; the receipt is then fetched
 * separately and sent to the game server.
 */
#include "startup/PlinthManager.h"

#include "foundation/Debug.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/Settings.h"
#include "foundation/StringData.h"
#include "lobby/account/UIOptionWindow.h"
#include "net/OrvexRPGNetwork.h"
#include "startup/EngineManager.h"
#include "startup/LobbyLoginManager.h"
#include "startup/LoginScene.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIPopupWebPage.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

REFLECT(PlinthManager, Component) {}

namespace {

// Launching statuses
constexpr int UpdateRequired = 300;
constexpr int Maintenance = 303;
constexpr int MaintenanceOfAll = 304;

// Login errors
constexpr int TimedOut = 101;
constexpr int UnderMaintenance = 3701;

constexpr auto LoginFailed = "STRING_CODE_PLINTH_LOGIN_FAILED";
constexpr auto MaintenanceText = "STRING_CODE_MAINTENANCE_SERVER";

// Ends a login for good: the popup's OK logs out. Failures that the player can retry open a popup
// without that callback instead.
void EndLogin(std::string_view textId)
{
    GlobalTopUI::OpenOkPopUp(PopupText::Id(textId), &EngineManager::LogOut);
}

void TellPurchaseCancelled()
{
    GlobalTopUI::OpenOkPopUp("STRING_CODE_PURCHASE_USER_CANCEL", nullptr, true);
}

// Tells where a platform answer belongs. It is asked when the answer arrives, not when the request
// is made, and is true in just this one lobby state.
bool IsLobbyWaiting()
{
    return LobbyLoginManager::loginProgress() == LOBBY_LOGIN_PROGRESS::REQ_PLATFORM_LOGIN;
}

} // namespace

// ---- Start-up ----

void PlinthManager::PlinthInitialzed()
{
    PlatformSdk::configuration() = {.serviceUrl = Settings::current().platformUrl,
                                    .appId = PLINTH_APP_ID,
                                    .appVersion = Vorn5DataManager::BundleVersion().ToString(),
                                    .displayLanguageCode = GetLanguage(),
                                    .zoneType = "real",
                                    .storeCode = "GG"};
}

void PlinthManager::PlinthInitialize()
{
    // Must come first: `Initialize` is given only the callback and takes its settings from this
    // configuration.
    PlinthInitialzed();
    PlatformSdk::Initialize({this, &PlinthManager::InitialzedResult});
}

void PlinthManager::InitialzedResult(const SdkLaunchingInfo& launchingInfo, const SdkError& error)
{
    // A failed call counts as status 0, which is not playable and matches no known status, so it
    // ends with the general login message. Status 200 goes on, 303 shows the maintenance text, and
    // 300 opens no popup here but still sets the error state.
    const int status = error.isSuccess() ? launchingInfo.status : 0;
    if (IsPlayable(status)) {
        // Set before the state is published, so that whoever reacts to the state already finds
        // `Initialzed()` true.
        m_bInitialzed = true;
        return LoginScene::SetInitProgress(GAME_INIT_PROGRESS::PLINTH_INITIALZED);
    }
    if (status != UpdateRequired)
        EndLogin(status == Maintenance || status == MaintenanceOfAll ? MaintenanceText : LoginFailed);
    LoginScene::SetInitProgress(GAME_INIT_PROGRESS::PLINTH_INITIALZED_ERROR);
}

std::string PlinthManager::GetLanguage()
{
    switch (StringData::currentLanguage()) {
    case LANGUAGE::KOREAN: return "ko";
    case LANGUAGE::FRENCH: return "fr";
    case LANGUAGE::THAI: return "th";
    case LANGUAGE::TAIWAN: return "zh-CN";
    case LANGUAGE::INDONESIAN: return "id";
    default: return "en";
    }
}

std::string PlinthManager::GetAppTitle()
{
    const Settings& settings = Settings::current();
    switch (StringData::currentLanguage()) {
    case LANGUAGE::KOREAN: return settings.koreanTitle;
    case LANGUAGE::TAIWAN: return settings.chineseTitle;
    default: return settings.title;
    }
}

// ---- The account ----

void PlinthManager::PreviousLogin()
{
    // The start's own sign-in with the last provider is one too: another while it waits made its token stale.
    if (m_bSigningIn)
        return;
    // Set before the call, so that an answer given at once can still clear it; set afterwards, it
    // would block further sign-ins.
    m_bSigningIn = true;
    PlatformSdk::LoginWithLastProvider({this, &PlinthManager::PrevoiusLoginResult});
}

void PlinthManager::PrevoiusLoginResult(const SdkError& error)
{
    // Released before the result is handled, since the picker opened below must be able to start a
    // new sign-in.
    m_bSigningIn = false;
    // Apart from maintenance, every failure leads to the picker, even a timeout, which
    // `PlatformLogin` treats as final.
    if (error.isSuccess())
        UserLoginComplete();
    else if (error.code == UnderMaintenance)
        EndLogin(MaintenanceText);
    else
        GlobalTopUI::OpenLoginPopup(GlobalTopUI::PopupType::Login);
}

void PlinthManager::PlatformLogin(const std::string& loginType, Callback<> action)
{
    // A provider tapped twice signed in twice, and the platform keeps only the newer sign-in's token, so the game
    // logged in with the older one and was refused: one sign-in at a time, until its answer.
    if (m_bSigningIn)
        return;
    m_bSigningIn = true;
    // `action` is captured by value because the answer may come after this method has returned.
    // Success closes the picker and goes on with the login; errors 101, 3701 and an unreachable
    // platform close it and log out.
    const auto onAnswer = [this, action](const SdkError& error) {
        m_bSigningIn = false;
        if (error.isSuccess()) {
            action();
            UserLoginComplete();
        } else if (error.code == TimedOut || error.code == SdkError::Unreachable || error.code == UnderMaintenance) {
            action();
            EndLogin(error.code == UnderMaintenance ? MaintenanceText : LoginFailed);
        } else {
            // `action` is not run here, so the picker stays open for another try.
            GlobalTopUI::OpenOkPopUp(LoginFailed);
        }
    };
    PlatformSdk::Login(loginType, {this, onAnswer});
}

void PlinthManager::GuestAddMapping(const std::string& providerName, Callback<> action)
{
    if (m_bSigningIn)
        return;
    m_bSigningIn = true;
    const auto onAnswer = [this, action](const SdkError& error) {
        m_bSigningIn = false;
        // Runs whatever the answer is, so a failed link closes the picker too, unlike a failed
        // sign-in.
        action();
        if (!error.isSuccess())
            return GlobalTopUI::OpenOkPopUp(LoginFailed);
        OrvexRPGNetwork::Instance()->SEND_P_ACCOUNT_LINK_REQ(UserManager::UserNo());
        // The option window may have been closed while the link was waiting, in which case there
        // is nothing to refresh.
        if (const auto options = UIWindowManager::Find<UIOptionWindow>(WindowNames::OPTION_WINDOW_NAME))
            options->OnAccountComplete();
    };
    PlatformSdk::AddMapping(providerName, {this, onAnswer});
}

void PlinthManager::UserLoginComplete()
{
    // Stored before `OnLogin`, because the login it sets going passes both values to the game
    // server in `LoginSteps::Connect`.
    _szCountry = _szLanguage = PlatformSdk::countryCode();
    // The user number comes later, from the gateway.
    OnLogin(0);
}

void PlinthManager::OnLogin(int64_t lGUID)
{
    if (IsLobbyWaiting())
        LobbyLoginManager::Instance()->OnPlatformLogin(lGUID);
    else
        LoginScene::OnPlatformLogin(lGUID);
}

void PlinthManager::OnLoginError(int iErrorCode)
{
    // The code goes no further than the log: neither login receives it.
    Debug::LogErrorFormat("The platform login failed with {0}", iErrorCode);
    if (IsLobbyWaiting())
        LobbyLoginManager::Instance()->OnPlatformLoginError();
    else
        LoginScene::OnPlatformLoginError();
}

void PlinthManager::Logout()
{
    PlatformSdk::Logout([](const SdkError& error) {
        // After a failure nothing happens and the player stays logged in.
        if (error.isSuccess())
            EngineManager::LogOut();
    });
}

void PlinthManager::UnregisterAccount()
{
    PlatformSdk::Withdraw([](const SdkError& error) {
        // Success only reports the departure to the game server; the log-out here belongs to the
        // failure, through the popup's OK.
        if (error.isSuccess())
            OrvexRPGNetwork::Instance()->SEND_P_PLINTH_ACCOUNT_LEAVE_REQ(UserManager::UserNo());
        else
            GlobalTopUI::OpenOkPopUp("STRING_CODE_UNREGISTER_FAILED", &EngineManager::LogOut, true);
    });
}

void PlinthManager::ShowAccountInfo()
{
    GlobalTopUI::OpenLoginPopup(GlobalTopUI::PopupType::Mapping);
}

// The names must match exactly. An empty one gives -1, "google" 1, "guest" 9999, and a name that
// is not listed here 0.
PlinthManager::PlinthLoginType PlinthManager::GetStringToLoginType(std::string_view providerName)
{
    using enum PlinthLoginType;
    if (providerName.empty())
        return PlinthLoginTypeNotLogined;
    if (providerName == "google")
        return PlinthLoginTypeGoogle;
    if (providerName == "facebook")
        return PlinthLoginTypeFacebook;
    return providerName == "guest" ? PlinthLoginTypeGuest : PlinthLoginTypeDefault;
}

PlinthManager::PlinthLoginType PlinthManager::LoginType() const
{
    const List<std::string> providers = ListLoginType();
    // An account without providers is passed on as an empty name, which yields the type for not
    // logged in.
    return GetStringToLoginType(providers.IsEmpty() ? "" : providers[0]);
}

bool PlinthManager::CheckMapping() const
{
    // Looks at the whole list, not just the first entry as `LoginType` does: with "guest" before
    // "google" the account counts as linked, though its login type is guest.
    return ListLoginType().Exists([](const std::string& provider) {
        const PlinthLoginType type = GetStringToLoginType(provider);
        return type == PlinthLoginType::PlinthLoginTypeGoogle || type == PlinthLoginType::PlinthLoginTypeFacebook;
    });
}

// ---- The store ----

std::string PlinthManager::ProductInfo::GetPriceString() const
{
    // A product that was not found also has the price 0, so its label stays blank instead of
    // showing a zero amount.
    return itemPrice == 0 ? "" : DecimalExtension::FormatCurrency(static_cast<double>(itemPrice), currency);
}

void PlinthManager::RequestBillingProducts()
{
    PlatformSdk::RequestProducts({this, &PlinthManager::OnProducts});
}

void PlinthManager::OnProducts(const List<SdkProduct>& products, const SdkError& error)
{
    // A failed or empty answer keeps the previous list, and no event is raised.
    if (!error.isSuccess() || products.IsEmpty())
        return;
    s_dicProductInfo.Clear();
    for (const SdkProduct& item : products) {
        // When the store lists a product id twice, the first entry is kept.
        if (!s_dicProductInfo.Find(item.marketItemId))
            s_dicProductInfo.Add(item.marketItemId,
                                 {item.itemSeq, item.itemName, item.marketItemId, item.price, item.currency});
    }
    // Raised once the list is complete, since listeners read their prices from it.
    onProductsListed.Raise();
}

PlinthManager::ProductInfo PlinthManager::GetProductInfo(std::string_view szProductId) const
{
    const ProductInfo* product = s_dicProductInfo.Find(std::string(szProductId));
    // Returned by value, so the result stays valid when a new list replaces this one. The default
    // has the sequence number 0, which `RequestBillingPayment` takes as not purchasable.
    return product ? *product : ProductInfo();
}

PlinthManager::ProductInfo PlinthManager::GetProductInfo(int iItemId) const
{
    return GetProductInfo(ShopBMData::GetProductId(iItemId));
}

std::string PlinthManager::GetProductId(int64_t lItemSeq) const
{
    // The dictionary is keyed by product id, so finding a sequence number means going through the
    // entries. An unlisted number gives an empty id.
    for (const auto& [productId, product] : s_dicProductInfo) {
        if (product.itemSeq == lItemSeq)
            return productId;
    }
    return {};
}

void PlinthManager::RequestBillingPayment(int iItemId)
{
    const std::string productId = ShopBMData::GetProductId(iItemId);
    const int64_t itemSeq = productId.empty() ? 0 : GetItemSeq(productId);
    // Covers a row without a product id as well as a product that is not listed, for instance
    // because the list has not arrived yet. The store is not opened.
    if (itemSeq == 0)
        return TellPurchaseCancelled();

    // The SDK's own receipt is ignored; `DeliverPurchase` fetches the unconsumed ones and sends
    // from those. The sequence number is captured, so a new product list in the meantime does not
    // change what is delivered.
    const auto onPaid = [this, iItemId, itemSeq](const SdkReceipt&, const SdkError& error) {
        if (error.isSuccess())
            DeliverPurchase(iItemId, itemSeq);
        else
            TellPurchaseCancelled();
    };
    PlatformSdk::Purchase(itemSeq, {this, onPaid});
}

/// Receipts of other products, and older ones of this product, are left to the restore.
void PlinthManager::DeliverPurchase(int iItemId, int64_t itemSeq)
{
    const auto onReceipts = [this, iItemId, itemSeq](const List<SdkReceipt>& receipts, const SdkError& error) {
        // The payment has already succeeded at this point. Nothing is sent, but a receipt that
        // stays unconsumed can still be sent by `RequestBillingRestore`.
        if (!error.isSuccess()) {
            return GlobalTopUI::OpenOkPopUp(PopupText::Finished(Format(
                "payment failed state:{0} errorCode:{1}  errorMessage:{2}", error.inner, error.code, error.message)));
        }
        // Searches from the end and sends one receipt. With sequence numbers 7, 9, 7 and a
        // purchase of 7, index 2 is sent and the other two stay. Without a match nothing is sent
        // and no popup opens.
        for (int index = receipts.Count() - 1; index >= 0; --index) {
            if (receipts[index].itemSeq == itemSeq)
                return SendReceipt(iItemId, receipts[index]);
        }
    };
    PlatformSdk::RequestUnconsumed({this, onReceipts});
}

void PlinthManager::RequestBillingRestore()
{
    const auto onReceipts = [this](const List<SdkReceipt>& receipts, const SdkError&) {
        for (const SdkReceipt& receipt : receipts) {
            // Depends on the product list: a receipt whose number is not in it gets an empty id
            // and is passed over, so the products have to be requested beforehand.
            const std::string productId = GetProductId(receipt.itemSeq);
            const int itemId = productId.empty() ? -1 : ShopBMData::GetItemId(productId);
            // Row 0 is valid; a negative id marks a receipt that cannot be assigned to a row.
            if (itemId >= 0)
                SendReceipt(itemId, receipt);
        }
    };
    PlatformSdk::RequestUnconsumed({this, onReceipts});
}

void PlinthManager::SendReceipt(int iItemId, const SdkReceipt& receipt) const
{
    // Price and currency come from the receipt, not from the product list, which may have been
    // replaced since the payment.
    OrvexRPGNetwork::Instance()->SEND_P_BM_SHOP_BUY_REQ(UserManager::UserNo(), iItemId, receipt.purchaseToken,
                                                        receipt.paymentSeq, receipt.price, receipt.currency,
                                                        PlatformSdk::configuration().storeCode, UserID());
}

// ---- Pages ----

void PlinthManager::ShowWebView(const std::string& title, const std::string& url)
{
    const bool isShown = PlatformSdk::ShowWebView(url, {.title = title,
                                                        .barColor = {128, 128, 128, 255},
                                                        .barHeight = 40,
                                                        .isBackButtonVisible = true,
                                                        .schemes = {"customScheme://openBrowser"}});
    // If the SDK cannot show the page, the game's own popup does.
    if (!isShown)
        UIPopupWebPage::ShowInGame(title, url);
}

void PlinthManager::OpenWebBrower(const std::string& url)
{
    if (!PlatformSdk::OpenBrowser(url))
        UIPopupWebPage::ShowInGame("", url);
}

void PlinthManager::ShowCSCenter()
{
    PlatformSdk::OpenContact([](const SdkError& error) {
        if (error.isSuccess())
            return Debug::Log("OpenContact succeeded.");
        Debug::LogErrorFormat("OpenContact failed. error:{0}", error.message);
        if (error.code == SdkError::NoCustomerCentre)
            Debug::LogErrorFormat("csUrl:{0}", PlatformSdk::launchingInfo().app.customerCentreUrl);
    });
}

} // namespace orvex
