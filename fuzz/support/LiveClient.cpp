/*
 * Builds the state that fuzz targets run in, once a process: a bare world, or a client logged in
 * to the local servers. Both live on the heap behind static pointers, so no destructor takes them
 * down at exit. Both install the error handler that only counts, but the live client does so after
 * its login, so that errors during its set-up still go to the handler in place before.
 */
#include "fuzz/support/LiveClient.h"

#include "net/OrvexRPGNetwork.h"
#include "server/game/StartingAccounts.h"
#include "startup/LoginScene.h"
#include "support/Content.h"

#include <cstdio>
#include <cstdlib>

namespace orvex::fuzz {

namespace {

int s_caughtErrors = 0;

} // namespace

World& BareWorld()
{
    static World* const world = [] {
        auto* const made = new World;
        QuietErrors();
        return made;
    }();
    return *world;
}

void QuietErrors()
{
    const bool isShown = std::getenv("ORVEX_FUZZ_ERRORS") != nullptr;
    SetErrorHandler([isShown](const ErrorReport& report) {
        ++s_caughtErrors;
        if (isShown)
            std::fprintf(stderr, "Caught in %s: %s\n", report.context.c_str(), report.message.c_str());
    });
}

int CaughtErrors()
{
    return s_caughtErrors;
}

LiveClient& LiveClient::Get()
{
    static LiveClient* const client = new LiveClient;
    return *client;
}

LiveClient::LiveClient() : user(server.SignIn("fuzz"))
{
    Spawn("Resource/GlobalTopUI");
    Spawn("010_Bundles/UI/Common/AllWindows");
    server.Edit(user.userNumber, server::MakeVeteran);
    LogIn();
    QuietErrors();
}

void LiveClient::LogIn()
{
    const auto network = OrvexRPGNetwork::Instance();
    // Both handlers are added before the gateway is asked, so no answer can come too early; the
    // gateway's answer leads on to the game server.
    OrvexRPGNetwork::onGatewayLoginAck.Add(Forever, [this, network] {
        network->CurrentServerId(1);
        network->ConnectGameServer(user.userNumber, user.userId, user.token, 1, "", 1, "", "", "", {}, 0, 0);
    });
    OrvexRPGNetwork::onLoginComplete.Add(Forever, [this] { m_isLoggedIn = true; });
    LoginScene::SetLoginProgress(LOGIN_PROGRESS::NONE);
    network->RequestGateway(user.userId, user.token);
    // The flag alone is not enough: the second wait lets outstanding requests finish, so that a
    // target does not start in the middle of one.
    const bool settled = world.RunUntil([this] { return m_isLoggedIn; }) &&
                         world.RunUntil([&] { return !network->isWaitingAck() && !network->isBusy(); });
    if (!settled) {
        std::fprintf(stderr, "The client did not log in to the local servers\n");
        std::abort();
    }
}

} // namespace orvex::fuzz
