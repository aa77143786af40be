/*
 * Keeps a veteran logged in to the local game server and records what the server answers. The line
 * is opened on first use and again once the server has closed it, which destroys the old GameLine,
 * so callers ask line() anew after each request instead of holding on to the reference.
 */
#include "fuzz/support/ServerPlayer.h"

#include "fuzz/FuzzTarget.h"
#include "server/core/Frame.h"
#include "server/game/StartingAccounts.h"
#include "support/RawClient.h"

#include <vector>

namespace orvex::fuzz {

ServerPlayer::ServerPlayer(server::Server& server, std::string device) : m_server(server), m_device(std::move(device))
{
    SignIn();
}

std::span<const PacketType> ServerPlayer::Requests()
{
    static const std::vector<PacketType> requests = [] {
        std::vector<PacketType> found;
        for (const PacketType& type : AllPacketTypes()) {
            if (PacketName(int16_t(type.id)).ends_with("_REQ"))
                found.push_back(type);
        }
        return found;
    }();
    return requests;
}

GameLine& ServerPlayer::line()
{
    if (!m_line || m_line->isClosed())
        LogIn();
    return *m_line;
}

void ServerPlayer::SignIn()
{
    // The counter gives each sign-in a new device name: "seeds" becomes "seeds-1", and "seeds-2"
    // when another account is needed.
    m_user = m_server.SignIn(m_device + "-" + std::to_string(++m_devices));
    m_server.Edit(m_user.userNumber, server::MakeVeteran);
}

void ServerPlayer::LogIn()
{
    const auto isLoginAck = [](const server::Frame& frame) { return frame.id == EPacketID::PID_LOGIN_ACK; };
    // A request may have closed the account for good; then another veteran takes over.
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_line = std::make_unique<GameLine>(m_server, m_server.gamePort());
        m_line->Send(EPacketID::PID_LOGIN_REQ, RawClient::LoginRequest(m_user).ToByteArray());
        // Send has already settled the line, so the login's answer is either among the frames or
        // not coming. An answer followed by a hang-up counts as a failed attempt.
        if (m_line->TakeFrames().Exists(isLoginAck) && !m_line->isClosed()) {
            m_loginStream = m_line->TakeStream();
            return;
        }
        SignIn();
    }
    Expect(false, "The local game server takes no login");
}

std::vector<Bytes> RecordReplies(server::Server& server)
{
    ServerPlayer player(server, "seeds");
    // Has to come before `loginStream` is read, since this call makes the login that fills it.
    GameLine* line = &player.line();
    std::vector<Bytes> replies{player.loginStream()};
    for (const PacketType& request : ServerPlayer::Requests()) {
        line->Send(request.id, server::Completed(WireMessage(*request.schema)).ToByteArray());
        if (Bytes reply = line->TakeStream(); !reply.empty())
            replies.push_back(std::move(reply));
        line->TakeFrames();
        // May log in again after a request that ended the connection. LogIn takes that login's
        // bytes off the stream, so they do not mix with the next reply.
        line = &player.line();
    }
    return replies;
}

} // namespace orvex::fuzz
