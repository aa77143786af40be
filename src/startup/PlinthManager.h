#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Event.h"
#include "platform/sdk/PlatformSdk.h"

namespace orvex {

/// The client's only bridge to the game platform: its launching status, accounts, store and web pages. It never
/// retries. A failure becomes a popup, whose OK logs out when the login cannot go on.
class PlinthManager final : public SingletonComponent<PlinthManager> {
public:
    ENUM(PlinthLoginType, PlinthLoginTypeNotLogined = -1, PlinthLoginTypeDefault, PlinthLoginTypeGoogle,
         PlinthLoginTypeFacebook, PlinthLoginTypeGuest = 9999);

    ENUM(CurrencyCode, KRW = 1, USD, NOK, THB, TWD, MXN, DKK, NZD, SEK, AUD, HKD, SGD, CNY, AED, BRL, ILS, EUR, INR,
         CHF, PHP, TRY, GBP, MYR, CAD, IDR, ZAR, VND, JPY, SAR, RUB, MMK, ARS, BAM, BGN, BOB, CLP, COP, CRC, CZK, DOP,
         EGP, GTQ, HNL, HRK, HUF, KZT, LBP, LSL, LTL, MAD, MKD, NGN, NIO, PEN, PKR, PLN, QAR, RON, RSD, UAH, UGX);

    /// A product of the store. An unknown one has the sequence number 0.
    struct ProductInfo {
        const std::string& ItemName() const { return itemName; }
        /// Empty for a price of 0.
        std::string GetPriceString() const;

        int64_t itemSeq = 0;
        std::string itemName;
        std::string marketItemId;
        float itemPrice = 0;
        std::string currency;
    };

    static constexpr auto PLINTH_APP_ID = "orvex001";

    static void Describe(Type<PlinthManager>& type);

    // ---- Start-up. The outcome becomes the start-up's state. ----

    void PlinthInitialize();
    bool Initialzed() const { return m_bInitialzed; }
    static bool IsPlayable(int status) { return status >= 200 && status <= 299; }
    const SdkLaunchingInfo& GetLaunchingInformations() const { return PlatformSdk::launchingInfo(); }
    const SdkLaunchingInfo::App& GetLaunchingApp() const { return PlatformSdk::launchingInfo().app; }

    // ---- The account ----

    /// With the provider used last; failing that, the player picks one. Dropped, as the others are, while a sign-in
    /// or a link waits for its answer.
    void PreviousLogin();
    /// `action` closes the picker. It does not run when the player may pick again. A call while a sign-in or a link
    /// waits for its answer is dropped.
    void PlatformLogin(const std::string& loginType, Callback<> action = {});
    void GuestAddMapping(const std::string& providerName, Callback<> action);
    void UserLoginComplete();
    // Both go to whichever login is waiting: the lobby's, or else the start-up's.
    void OnLogin(int64_t lGUID);
    void OnLoginError(int iErrorCode);
    void Logout();
    void UnregisterAccount();
    /// Offers to link the account to a provider.
    void ShowAccountInfo();

    std::string UserID() const { return PlatformSdk::userId(); }
    std::string UserToken() const { return PlatformSdk::accessToken(); }
    /// Of the account's first provider.
    PlinthLoginType LoginType() const;
    List<std::string> ListLoginType() const { return PlatformSdk::mappings(); }
    /// Whether the account is more than a guest's.
    bool CheckMapping() const;
    static PlinthLoginType GetStringToLoginType(std::string_view providerName);

    // As of the last login. The game server is sent the country for both.
    const std::string& Country() const { return _szCountry; }
    const std::string& LocalLanguage() const { return _szLanguage; }
    int MarketID() const { return _iMarketID; }

    std::string GetCountryLanguageCode() const { return PlatformSdk::countryCode(); }
    std::string GetDeviceLanguageCode() const { return PlatformSdk::deviceLanguageCode(); }
    std::string GetUSIMLanguageCode() const { return PlatformSdk::simCountryCode(); }
    /// The platform's code for the language of the texts.
    static std::string GetLanguage();
    static std::string GetAppTitle();

    // ---- The store. `iItemId` is a row of the paid shop, and `szProductId` the store's name for it. ----

    void RequestBillingProducts();
    /// Raised when a new product list has replaced the last one, so that a page filled before it can show its prices.
    static inline Event<> onProductsListed;
    ProductInfo GetProductInfo(std::string_view szProductId) const;
    ProductInfo GetProductInfo(int iItemId) const;
    int64_t GetItemSeq(std::string_view szProductId) const { return GetProductInfo(szProductId).itemSeq; }
    std::string GetProductId(int64_t lItemSeq) const;
    /// Pays, and hands the receipt to the game server, whose reply delivers the goods.
    void RequestBillingPayment(int iItemId);
    /// Hands over every receipt that the game server has not consumed.
    void RequestBillingRestore();

    // ---- Pages ----

    void ShowWebView(const std::string& title, const std::string& url);
    /// Where the desktop has no browser, the page is read in the game.
    void OpenWebBrower(const std::string& url);
    void ShowCSCenter();

    // The platform's answers.
    void InitialzedResult(const SdkLaunchingInfo& launchingInfo, const SdkError& error);
    void PrevoiusLoginResult(const SdkError& error);

private:
    static constexpr int _iMarketID = 1;

    static void PlinthInitialzed();
    void OnProducts(const List<SdkProduct>& products, const SdkError& error);
    void DeliverPurchase(int iItemId, int64_t itemSeq);
    void SendReceipt(int iItemId, const SdkReceipt& receipt) const;

    bool m_bInitialzed = false;
    /// While a sign-in or a link waits for the platform's answer, a second one is dropped.
    bool m_bSigningIn = false;
    std::string _szCountry;
    std::string _szLanguage;
    /// By the store's product id.
    Dictionary<std::string, ProductInfo> s_dicProductInfo;
};

} // namespace orvex
