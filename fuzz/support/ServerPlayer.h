#pragma once

#include "fuzz/support/GameLine.h"
#include "protocol/Catalogue.h"
#include "server/web/Platform.h"

#include <memory>
#include <span>
#include <vector>

namespace orvex::fuzz {

/// A veteran logged in to a local game server over a line of its own.
class ServerPlayer {
public:
    explicit ServerPlayer(server::Server& server, std::string device);

    /// Every request that a client may send.
    static std::span<const PacketType> Requests();

    /// A line that is logged in: when the server has closed the last one, another is opened and logged in.
    GameLine& line();
    /// Hangs up, so that the next line starts on a fresh stream.
    void HangUp() { m_line.reset(); }
    /// What the last login brought.
    const Bytes& loginStream() const { return m_loginStream; }

private:
    void SignIn();
    void LogIn();

    server::Server& m_server;
    const std::string m_device;
    server::Credentials m_user;
    int m_devices = 0;
    std::unique_ptr<GameLine> m_line;
    Bytes m_loginStream;
};

/// What a veteran's login brings, and then what the server answers to each request with its required fields zeroed,
/// as each came over the wire.
std::vector<Bytes> RecordReplies(server::Server& server);

} // namespace orvex::fuzz
