#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/List.h"

namespace orvex {

/// The outcome of an operation of the game platform.
struct SdkError {
    static constexpr int Unreachable = 110;
    static constexpr int NoPreviousLogin = 3401;
    static constexpr int NoCustomerCentre = 7001;

    bool isSuccess() const { return code == 0; }

    int code = 0;
    std::string message;
    /// What the transport said, when the fault was there.
    std::string inner;
};

struct SdkConfiguration {
    /// Where the platform's service is.
    std::string serviceUrl;
    std::string appId;
    std::string appVersion;
    std::string displayLanguageCode;
    std::string zoneType;
    // The stand-in has no popups, pushes or web login of its own, whatever these say.
    bool enablePopup = false, enableLaunchingStatusPopup = false, enableBanPopup = false, enableKickoutPopup = false;
    std::string pushSenderId;
    std::string storeCode;
    bool useWebViewLogin = false;
    bool debugMode = false;
};

struct SdkLaunchingInfo {
    struct App {
        std::string customerCentreUrl;
    };

    int status = 0;
    App app;
};

struct SdkProduct {
    int64_t itemSeq = 0;
    std::string itemName;
    std::string marketItemId;
    float price = 0;
    std::string currency;
};

struct SdkReceipt {
    int64_t itemSeq = 0;
    float price = 0;
    std::string currency;
    std::string paymentSeq;
    std::string purchaseToken;
};

/// How a page is to be framed. The stand-in leaves that to the system's browser, and the game to itself where there is
/// none.
struct SdkWebView {
    std::string title;
    int orientation = 0;
    std::array<uint8_t, 4> barColor{};
    int barHeight = 0;
    bool isBackButtonVisible = false;
    List<std::string> schemes;
    Callback<> onClose, onScheme;
};

/// Stands in for a game platform's SDK: accounts and a store, kept by the local server. No real account is used and no
/// money moves. Every answer comes in a later frame, on the main thread. The login survives a restart, in a file of
/// the data folder that only its user can read.
class PlatformSdk {
public:
    using Done = Callback<void(const SdkError& error)>;
    template <class T>
    using Answer = Callback<void(const T& result, const SdkError& error)>;

    static SdkConfiguration& configuration();
    static void Initialize(Answer<SdkLaunchingInfo> answer);
    static const SdkLaunchingInfo& launchingInfo();

    // The account. A provider is "guest", "google" or "facebook".

    static void Login(const std::string& provider, Done done);
    static void LoginWithLastProvider(Done done);
    static void AddMapping(const std::string& provider, Done done);
    static void Logout(Done done);
    static void Withdraw(Done done);

    // Empty while nobody is logged in.
    static std::string userId();
    static std::string accessToken();
    static List<std::string> mappings();

    static std::string countryCode();
    static std::string deviceLanguageCode();
    /// A desktop has no SIM card.
    static std::string simCountryCode() { return {}; }

    // The store

    static void RequestProducts(Answer<List<SdkProduct>> answer);
    static void Purchase(int64_t itemSeq, Answer<SdkReceipt> answer);
    static void RequestUnconsumed(Answer<List<SdkReceipt>> answer);

    // Pages

    /// Both give the page to the system's browser; false where there is none, and the caller shows it itself.
    static bool ShowWebView(const std::string& url, const SdkWebView& view);
    static bool OpenBrowser(const std::string& url);
    static void OpenContact(Done done);
};

} // namespace orvex
