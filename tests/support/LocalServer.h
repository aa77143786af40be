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

    /// Takes the game and chat servers down as the next request of that id arrives: before its rule with
    /// `EFault::STALL`, after it with `EFault::DROP`. They come back on their ports, knowing only what the database
    /// holds, once `downtime` has passed on the world's clock.
    void CrashAt(EPacketID request, server::EFault moment, TimeSpan downtime);
    bool isDown() const { return m_restartTime.has_value(); }
    int FaultsWaitingFor(EPacketID request);

private:
    struct Crash {
        EPacketID request;
        TimeSpan downtime;
        /// Of the faults waiting for that request, including this one.
        int waiting;
    };

    void CrashWhenReached();
    void RestartWhenDue();

    World& m_world;
    Settings m_formerSettings;
    std::optional<Crash> m_crash;
    std::optional<DateTime> m_restartTime;
};

} // namespace orvex
