/*
 * Gives tests a signed-in user whose client can log in to local servers. The constructor's
 * listeners carry the chain along: one answers the gateway's acknowledgement by connecting to the
 * game server, the other counts completed logins. PrepareAccount and refusals must come before
 * LogIn to take part in it.
 */
#pragma once

#include "net/OrvexRPGNetwork.h"
#include "protocol/Catalogue.h"
#include "server/game/StartingAccounts.h"
#include "startup/LoginScene.h"
#include "state/UserManager.h"
#include "support/LocalServer.h"
#include "support/PlayerState.h"
#include "support/WindowTest.h"
#include "ui/UIPopup.h"

namespace orvex {

/// The client's state and connection with the local servers, but none of its scenes.
class LoginFixture : public WindowTest {
protected:
    LoginFixture()
    {
        OrvexRPGNetwork::onLoginComplete.Add(Forever, [this] { ++completedLogins; });
        OrvexRPGNetwork::onGatewayLoginAck.Add(Forever, [this] {
            network->CurrentServerId(1);
            network->ConnectGameServer(user.userNumber, user.userId, user.token, 1, "", 1, "", "", "", {}, 0, 0);
        });
    }

    void PrepareAccount() { server.Edit(user.userNumber, server::MakeVeteran); }

    /// Runs the chain as far as it goes.
    void LogIn()
    {
        // Reset first, because the wait below ends as soon as the progress is not NONE. The second
        // wait lets replies still under way arrive.
        LoginScene::SetLoginProgress(LOGIN_PROGRESS::NONE);
        network->RequestGateway(user.userId, user.token);
        ASSERT_TRUE(world.RunUntil([&] { return LoginScene::loginProgress() != LOGIN_PROGRESS::NONE; }));
        ASSERT_TRUE(world.RunUntil([&] { return !network->isWaitingAck() && !network->isBusy(); }));
    }

    /// Empty while none is open.
    static Handle<UIPopup> Popup() { return SceneManager::FindComponent<UIPopup>(); }

    bool ShowsRefusal(EResultCode result) { return player.Sees(ByText(OrvexRPGNetwork::GetErrorMsg(result))); }

    // Declared before user, which is signed in through it.
    LocalServer server{world};
    server::Credentials user = server.SignIn("device");
    Handle<OrvexRPGNetwork> network = OrvexRPGNetwork::Instance();
    int completedLogins = 0;
};

} // namespace orvex
