#pragma once

#include "features/guild/UIPanelGuildLobby.h"
#include "net/OrvexRPGNetwork.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "support/QueuedRequests.h"
#include "support/WindowTest.h"

namespace orvex {

/// For the windows that deal with other players: the player Wren, number 7 and at level 30, at a fixed moment from
/// which the clock goes on with the driven one. The player is logged out after each test, and what it asked is taken.
class SocialWindowTest : public WindowTest {
public:
    static constexpr int64_t Me = 7;
    static constexpr int Stamp = 1'772'452'800;

protected:
    SocialWindowTest()
    {
        UserManager::UserNo().Value(Me);
        UserManager::SetUserName("Wren");
        UserManager::UserLevel().Value(30);
        OrvexRPGNetwork::SetServerTime(Stamp);
    }

    ~SocialWindowTest() override
    {
        EngineManager::onLogOut.Raise();
        QueuedRequests::Take();
    }

    /// The guild's lobby, opened and drawn, with the requests that it sent taken.
    Handle<UIPanelGuildLobby> ShowLobby()
    {
        const auto lobby = Open<UIPanelGuildLobby>("GUILD_LOBBY");
        lobby->InitGuildLobby();
        player.Step(2);
        QueuedRequests::Take();
        return lobby;
    }
};

} // namespace orvex
