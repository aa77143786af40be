#pragma once

#include "foundation/Settings.h"
#include "server/Server.h"
#include "support/World.h"

namespace orvex {

/// The local servers inside a test, on the world's clock and with a fresh database.
///
/// Before each of the world's frames, all that the client has sent is answered and the answers have reached its
/// sockets, so no time-out depends on how busy the machine is. While it lives, the client's settings name its gateway,
/// and its certificate is trusted. Unlike the real servers, it makes an account at its first login without asking for a
/// nickname, unless switched to.
///
///     World world;
///     LocalServer server(world);
///     const auto player = server.SignIn("device");
///     server.Spoil(EPacketID::PID_TUTORIAL_REQ, server::EFault::DROP);
class LocalServer : public server::Server {
public:
    enum class ETrust { TRUSTED, UNTRUSTED };

    explicit LocalServer(World& world, ETrust trust = ETrust::TRUSTED);
    ~LocalServer();

    /// Returns once nothing is under way between the client and the servers.
    void Settle();

private:
    World& m_world;
    Settings m_formerSettings;
};

} // namespace orvex
