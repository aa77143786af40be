/*
 * Builds the table of JSON routes through which a client signs in, links identities, lists
 * products and buys. Launch and login answer without a token; the other routes pass through
 * ForUser, which authenticates the request and hands the route the user it found. The handlers
 * keep no state of their own: they read and change the Platform and the Services they refer to,
 * and rely on the server to run them under its lock. A refusal is an ordinary reply that holds an
 * error object, whereas a raised error is left to the server.
 */
#include "server/web/PlatformRoutes.h"

namespace orvex::server {

namespace {

// Values for the status field in the body of a launch reply, not for the HTTP response.
constexpr int StatusInService = 200;
constexpr int StatusMaintenance = 303;
constexpr auto Country = "US";

enum EError {
    UNKNOWN_PROVIDER = 3003,
    INVALID_TOKEN = 3011,
    ALREADY_LINKED = 3302,
    MAINTENANCE = 3701,
    NO_SUCH_ITEM = 4201
};

Json Failure(EError code, const char* message)
{
    // A route returns this like any other reply, so the HTTP response still reports success.
    // INVALID_TOKEN, for example, gives an error object whose code is the number 3011.
    return Json::Object({{"error", Json::Object({{"code", static_cast<int>(code)}, {"message", message}})}});
}

bool NamesIdentity(const Json& request)
{
    const List<std::string> providers = {"guest", "google", "facebook"};
    // The match is exact, so "Google" is refused, as is a known provider with an empty device.
    return providers.Contains(request["provider"].AsString()) && !request["device"].AsString().empty();
}

Json MappingsOf(const Platform& platform, int64_t number)
{
    return ToJson(platform.Find(number).value().identities.Keys());
}

Json LogIn(Services& services, Platform& platform, const Json& request)
{
    if (services.switches.isUnderMaintenance)
        return Failure(MAINTENANCE, "The service is under maintenance.");
    if (!NamesIdentity(request))
        return Failure(UNKNOWN_PROVIDER, "There is no such identity.");

    // Signing in comes first, since MappingsOf looks up a user by number and raises an error when
    // there is none.
    const Credentials user = platform.SignIn(request["provider"].AsString(), request["device"].AsString());
    return Json::Object({{"userId", user.userId},
                         {"token", user.token},
                         {"country", Country},
                         {"mappings", MappingsOf(platform, user.userNumber)}});
}

Json Link(Platform& platform, const PlatformUser& user, const Json& request)
{
    if (!NamesIdentity(request))
        return Failure(UNKNOWN_PROVIDER, "There is no such identity.");
    if (!platform.Link(user.number, request["provider"].AsString(), request["device"].AsString()))
        return Failure(ALREADY_LINKED, "The identity is linked already.");
    // The user was looked up before the link was made, so the identities are read again by number
    // to include the new one.
    return Json::Object({{"mappings", MappingsOf(platform, user.number)}});
}

Json LogOut(Platform& platform, const PlatformUser& user, const Json&)
{
    platform.Edit(user.number, [](PlatformUser& edited) { edited.tokenDigest.clear(); });
    return Json::Object();
}

/// The next login with any of the user's identities makes a new user.
Json Withdraw(Platform& platform, const PlatformUser& user, const Json& request)
{
    platform.Edit(user.number, [](PlatformUser& edited) { edited.identities.Clear(); });
    return LogOut(platform, user, request);
}

Json ListProducts(Platform& platform, const PlatformUser&, const Json&)
{
    Json items = Json::Array();
    for (const Row product : platform.products()) {
        // The row's id goes out as itemSeq, and Buy reads a field of that name to choose the item.
        items.Add(Json::Object({{"itemSeq", product.id()},
                                {"itemName", product.String("m_szName")},
                                {"marketItemId", product.String("m_szAOS_ProductId")},
                                {"price", Platform::PriceOf(product)},
                                {"currency", Platform::Currency}}));
    }
    return Json::Object({{"items", items}});
}

Json Buy(Platform& platform, const PlatformUser& user, const Json& request)
{
    const auto receipt = platform.Purchase(user.number, request["itemSeq"].AsInt());
    return receipt ? ToJson(*receipt) : Failure(NO_SUCH_ITEM, "The store has no such item.");
}

Json ListUnconsumed(Platform&, const PlatformUser& user, const Json&)
{
    return Json::Object({{"receipts", ToJson(user.receipts)}});
}

WebServer::Route ForUser(Platform& platform, Json (*route)(Platform&, const PlatformUser&, const Json&))
{
    // The handler outlives this call, so it holds the function pointer by value and the platform
    // by reference. The user lives until the route returns, so a route must not keep a reference
    // to it.
    return [&platform, route](const Json& request) {
        const auto user = platform.Authenticate(request["userId"].AsString(), request["token"].AsString());
        return user ? route(platform, *user, request) : Failure(INVALID_TOKEN, "The token is not valid.");
    };
}

} // namespace

WebServer::Routes PlatformRoutes(Services& services, Platform& platform)
{
    // The handlers refer to services and platform themselves, not to anything local, so both must
    // outlive the returned routes.
    const auto launch = [&](const Json&) {
        return Json::Object({{"status", services.switches.isUnderMaintenance ? StatusMaintenance : StatusInService}});
    };
    // A std::string, because two C strings cannot be joined with +.
    const std::string root = PlatformPath;
    return {
        {root + "/launch", launch},
        {root + "/login", [&](const Json& request) { return LogIn(services, platform, request); }},
        {root + "/link", ForUser(platform, Link)},
        {root + "/logout", ForUser(platform, LogOut)},
        {root + "/withdraw", ForUser(platform, Withdraw)},
        {root + "/products", ForUser(platform, ListProducts)},
        {root + "/purchase", ForUser(platform, Buy)},
        {root + "/unconsumed", ForUser(platform, ListUnconsumed)},
    };
}

} // namespace orvex::server
