/*
 * Turns account and store requests into JSON posts to the configured service and hands the replies
 * back through callbacks. A public method builds a body and passes it to Post, which queues a
 * Call. DeliverAnswers runs as a frame step, takes finished calls from the head of the queue and
 * lets Complete read the reply or make an error. The login sits in one session, read from disk on
 * first use and written back when a reply changes it. The service address must be set before the
 * first request.
 */
#include "platform/sdk/PlatformSdk.h"

#include "platform/device/Device.h"
#include "platform/io/Cipher.h"
#include "platform/io/Encoding.h"
#include "platform/io/File.h"
#include "platform/io/Folders.h"
#include "platform/io/Http.h"
#include "platform/io/JsonMapping.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Engine.h"

namespace orvex {

/// What outlasts a restart.
struct SdkSession {
    static void Describe(Type<SdkSession>& type);

    /// A secret that stands for the person at every provider.
    std::string device;
    std::string provider;
    std::string userId;
    std::string token;
    std::string country;
    List<std::string> mappings;
};

// Names the fields that the session file holds. A new field has to be listed here too, or it is
// lost at a restart.
REFLECT(SdkSession)
{
    FIELDS(device, provider, userId, token, country, mappings);
}

namespace {

constexpr std::chrono::seconds Timeout{15};
constexpr size_t DeviceSecretSize = 16;

/// Takes a successful reply in. An error that it raises makes the call fail.
using Reader = std::function<void(const Json& reply)>;
using Finish = std::function<void(const SdkError& error)>;

struct Call {
    Ref<HttpRequest> request;
    Reader read;
    Finish finish;
};

// Everything that changes at run time is in this one object, so that the shutdown step can drop it
// with a single assignment.
struct State {
    SdkConfiguration configuration;
    SdkLaunchingInfo launchingInfo;
    std::optional<SdkSession> session;
    List<Call> calls;
} state;

std::string SessionFile()
{
    return Path::Combine(Folders::data(), "platform.json");
}

SdkSession ReadSession()
{
    SdkSession session;
    const std::string file = SessionFile();
    // A damaged file is set aside, since it may hold the only key to a guest's account.
    if (File::Exists(file) &&
        !Guard(file, [&] { session = FromJson<SdkSession>(Json::Parse(File::ReadAllText(file))); }))
        File::Move(file, file + ".damaged");
    if (session.device.empty())
        session.device = Hex::Lower(SecureRandomBytes(DeviceSecretSize));
    return session;
}

// Reads the file once, on first use. Shutdown empties the state, so a reference must not be kept
// beyond it.
SdkSession& Session()
{
    if (!state.session)
        state.session = ReadSession();
    return *state.session;
}

void SaveSession()
{
    File::WriteAtomically(SessionFile(), AsBytes(ToJson(Session()).ToString()));
}

void ForgetLogin()
{
    // The temporary is complete before the assignment, so the device secret is copied out before
    // the old session goes. It has to survive a logout, since a guest's account hangs on it.
    Session() = {.device = Session().device};
    SaveSession();
}

// Gives one of three outcomes: a transport fault, the service's own error with its code, or
// success once the reader has run. A reply that cannot be parsed or read counts as Unreachable
// too.
SdkError Complete(const Call& call)
{
    if (call.request->isError())
        return {SdkError::Unreachable, "The platform cannot be reached.", call.request->error()};
    try {
        const Json reply = Json::Parse(call.request->text());
        if (const Json* error = reply.Find("error"))
            return {(*error)["code"].AsInt(), (*error)["message"].AsString()};
        call.read(reply);
        return {};
    } catch (const std::exception& failure) {
        return {SdkError::Unreachable, "The platform's answer cannot be used.", failure.what()};
    }
}

/// In the order of asking.
void DeliverAnswers()
{
    // Stops at the first call that is still open. With A pending and B done, nothing is delivered;
    // once A is done, both go out in the same pass.
    while (!state.calls.IsEmpty() && state.calls[0].request->isDone()) {
        // The call leaves the list before its callback runs, because that callback may post a new
        // call and so change the list.
        const Call call = state.calls.RemoveAt(0);
        Guard("platform answer", [&] { call.finish(Complete(call)); });
    }
}

const FrameStep deliverAnswers(Phase::Input, "platform answers", &DeliverAnswers);
// Calls still waiting are dropped without an answer, and the configuration is cleared with them.
const FrameStep forgetAll(Phase::Shutdown, "platform", [] { state = {}; });

void Post(const std::string& path, const Json::Members& body, Reader read, Finish finish)
{
    // Calls carry the token and the device's secret.
    const std::string url = state.configuration.serviceUrl + path;
    if (const auto address = Url::Parse(url); !address || !address->maySendSecrets()) {
        const SdkError refused{SdkError::Unreachable, "The platform's address is neither https nor this machine."};
        // Posted rather than called, so that finish never runs inside the caller's own request.
        Engine::Post({Forever, [finish = std::move(finish), refused] { finish(refused); }});
        return;
    }
    const HttpOptions options{.url = url,
                              .method = "POST",
                              .headers = {{"Content-Type", "application/json"}},
                              .body = Json::Object(body).ToString(),
                              .timeout = Timeout};
    state.calls.Add({MakeRef<HttpRequest>(options), std::move(read), std::move(finish)});
}

// Adds the login to a body. While nobody is logged in, both values are empty and the call still
// goes out.
Json::Members AsUser(Json::Members body = {})
{
    body.emplace_back("userId", Session().userId);
    body.emplace_back("token", Session().token);
    return body;
}

/// A call whose answer carries a result. That is empty when it fails.
template <class T>
void Ask(const std::string& path, const Json::Members& body, T (*read)(const Json&), PlatformSdk::Answer<T> answer)
{
    // Shared by both lambdas: the reader fills it and the finisher passes it on. If the reader
    // never runs or throws, it is still a default T.
    const auto result = std::make_shared<T>();
    Post(
        path, body, [=](const Json& reply) { *result = read(reply); },
        [=](const SdkError& error) { answer(*result, error); });
}

void AnswerLater(const PlatformSdk::Done& done, SdkError error)
{
    Engine::Post({Forever, [done, error] { done(error); }});
}

// Also keeps the result in the state, where launchingInfo and OpenContact find it. The customer
// centre's address may be missing and is then empty.
SdkLaunchingInfo ReadLaunchingInfo(const Json& reply)
{
    const Json* customerCentre = reply.Find("customerCentreUrl");
    return state.launchingInfo = {reply["status"].AsInt(), {customerCentre ? customerCentre->AsString() : ""}};
}

List<SdkProduct> ReadProducts(const Json& reply)
{
    List<SdkProduct> products;
    for (const Json& item : reply["items"].items()) {
        products.Add({item["itemSeq"].AsLong(), item["itemName"].AsString(), item["marketItemId"].AsString(),
                      item["price"].AsFloat(), item["currency"].AsString()});
    }
    return products;
}

SdkReceipt ReadReceipt(const Json& receipt)
{
    return {receipt["itemSeq"].AsLong(), receipt["price"].AsFloat(), receipt["currency"].AsString(),
            receipt["paymentSeq"].AsString(), receipt["purchaseToken"].AsString()};
}

List<SdkReceipt> ReadReceipts(const Json& reply)
{
    List<SdkReceipt> receipts;
    for (const Json& receipt : reply["receipts"].items())
        receipts.Add(ReadReceipt(receipt));
    return receipts;
}

} // namespace

SdkConfiguration& PlatformSdk::configuration()
{
    return state.configuration;
}

void PlatformSdk::Initialize(Answer<SdkLaunchingInfo> answer)
{
    Ask("/launch", {}, ReadLaunchingInfo, answer);
}

const SdkLaunchingInfo& PlatformSdk::launchingInfo()
{
    return state.launchingInfo;
}

// The session is replaced as a whole once a reply has been read, so a failed login keeps the
// previous one. It is saved before done is told, since Complete runs the reader first.
void PlatformSdk::Login(const std::string& provider, Done done)
{
    const auto read = [provider](const Json& reply) {
        Session() = {.device = Session().device,
                     .provider = provider,
                     .userId = reply["userId"].AsString(),
                     .token = reply["token"].AsString(),
                     .country = reply["country"].AsString(),
                     .mappings = FromJson<List<std::string>>(reply["mappings"])};
        SaveSession();
    };
    Post("/login", {{"provider", provider}, {"device", Session().device}}, read, done);
}

void PlatformSdk::LoginWithLastProvider(Done done)
{
    if (Session().provider.empty())
        AnswerLater(done, {SdkError::NoPreviousLogin, "Nobody is logged in on this device."});
    else
        Login(Session().provider, done);
}

void PlatformSdk::AddMapping(const std::string& provider, Done done)
{
    const auto read = [](const Json& reply) {
        Session().mappings = FromJson<List<std::string>>(reply["mappings"]);
        SaveSession();
    };
    Post("/link", AsUser({{"provider", provider}, {"device", Session().device}}), read, done);
}

void PlatformSdk::Logout(Done done)
{
    // A token that another login has replaced is as good as given back.
    constexpr int InvalidToken = 3011;
    // The login is forgotten here and not in the reader, because the reader is skipped on an
    // error. Code 3011 therefore ends in ForgetLogin and a success for the caller, while 110 is
    // passed on and keeps the login.
    const auto finish = [done](const SdkError& error) {
        if (!error.isSuccess() && error.code != InvalidToken)
            return done(error);
        ForgetLogin();
        done({});
    };
    Post(
        "/logout", AsUser(), [](const Json&) {}, finish);
}

// Unlike Logout, forgets the login only after a success, so an invalid token is reported and the
// session stays.
void PlatformSdk::Withdraw(Done done)
{
    Post(
        "/withdraw", AsUser(), [](const Json&) { ForgetLogin(); }, done);
}

std::string PlatformSdk::userId()
{
    return Session().userId;
}

std::string PlatformSdk::accessToken()
{
    return Session().token;
}

List<std::string> PlatformSdk::mappings()
{
    return Session().mappings;
}

std::string PlatformSdk::countryCode()
{
    return Device::info().region.empty() ? Session().country : Device::info().region;
}

std::string PlatformSdk::deviceLanguageCode()
{
    // The locale's name begins with it.
    const char* locale = std::getenv("LANG");
    // For example, en_US.UTF-8 gives en and de gives de, while C or a three-letter code such as
    // fil falls back to en.
    const std::string code = Text::SplitAny(locale ? locale : "", "_.@")[0];
    return code.size() == 2 ? code : "en";
}

void PlatformSdk::RequestProducts(Answer<List<SdkProduct>> answer)
{
    Ask("/products", AsUser(), ReadProducts, answer);
}

void PlatformSdk::Purchase(int64_t itemSeq, Answer<SdkReceipt> answer)
{
    Ask("/purchase", AsUser({{"itemSeq", itemSeq}}), ReadReceipt, answer);
}

void PlatformSdk::RequestUnconsumed(Answer<List<SdkReceipt>> answer)
{
    Ask("/unconsumed", AsUser(), ReadReceipts, answer);
}

bool PlatformSdk::ShowWebView(const std::string& url, const SdkWebView& view)
{
    if (!OpenBrowser(url))
        return false;
    // Posted as soon as the browser has been opened, without waiting for the page to close. When
    // none opens, onClose is not run.
    Engine::Post(view.onClose);
    return true;
}

bool PlatformSdk::OpenBrowser(const std::string& url)
{
    return Device::OpenUrl(url);
}

void PlatformSdk::OpenContact(Done done)
{
    const bool isOpen = Device::OpenUrl(state.launchingInfo.app.customerCentreUrl);
    AnswerLater(done, isOpen ? SdkError() : SdkError{SdkError::NoCustomerCentre, "There is no customer centre."});
}

} // namespace orvex
