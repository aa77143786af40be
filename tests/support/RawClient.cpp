/*
 * Drives the server and the client's socket together: a send gives the server a turn through
 * `Poll`, and a wait alternates server turns with non-blocking reads. Received bytes gather in one
 * buffer, are cut into frames, and stay queued until a caller takes them by packet id. The last
 * sequence that the server sent is stamped on the next outgoing frame.
 */
#include "support/RawClient.h"

#include "server/game/StartingAccounts.h"
#include "tests/support/Loopback.h"

#include <chrono>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

namespace orvex {

using namespace server;

namespace {

constexpr std::chrono::seconds Patience(20);

} // namespace

RawClient::RawClient(Server& server, int port, EFraming framing) : m_server(server), m_port(port), m_framing(framing)
{
    Redial();
}

RawClient::~RawClient()
{
    close(m_socket);
}

void RawClient::Redial()
{
    // Negative on the first call, from the constructor, when there is nothing to close.
    if (m_socket >= 0)
        close(m_socket);
    // Half a frame left from the old connection would garble the first one of the new.
    m_received.clear();
    m_frames.Clear();
    m_isClosed = false;

    m_socket = NewClientSocket();
    const sockaddr_in address = LoopbackAddress(m_port);
    if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        Fail("Cannot connect to the server.");
}

P_LOGIN_REQ RawClient::LoginRequest(const Credentials& user, int series)
{
    const auto request = P_LOGIN_REQ::CreateBuilder()
                             .SetGuid(user.userNumber)
                             .SetAuthToken(user.token)
                             .SetProtocolVersion(static_cast<int>(EProtocolVersion::GAME_PROTOCOL_VERSION))
                             .SetNick(user.userId)
                             .SetKestrelSeries(series)
                             .BuildPartial();
    return Completed(request).As<P_LOGIN_REQ>();
}

P_LOGIN_ACK RawClient::LogIn(const std::string& device, int series)
{
    const Credentials user = m_server.SignIn(device);
    m_number = user.userNumber;
    return Ask<P_LOGIN_ACK>(LoginRequest(user, series));
}

void RawClient::LogInAsVeteran(const std::string& device)
{
    LogIn(device);
    m_server.Edit(m_number, server::MakeVeteran);
}

void RawClient::Send(const WireMessage& message)
{
    SendBytes(Frame::Of(message, m_sequence).Encode(m_framing));
}

void RawClient::Send(const WireBuilder& builder)
{
    Send(Completed(builder.BuildPartial()));
}

void RawClient::SendBytes(ByteView bytes)
{
    // A partial send counts as a failure. `MSG_NOSIGNAL` turns a write to a closed connection into
    // an error instead of a signal that ends the process.
    if (send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
        Fail("Cannot send to the server.");
    m_server.Poll();
}

Frame RawClient::AwaitFrame(EPacketID id)
{
    const auto matches = [id](const Frame& frame) { return frame.id == id; };
    ReceiveUntil([&] { return m_frames.Exists(matches); });
    // Asked again, since the wait also ends on a closed connection or a timeout.
    if (!m_frames.Exists(matches))
        Fail("The server did not send " + PacketName(static_cast<int16_t>(id)));
    return m_frames.RemoveAt(m_frames.FindIndex(matches));
}

List<Frame> RawClient::TakeFrames(EPacketID id)
{
    // Holds at once, so this is one server turn and one read, without waiting.
    ReceiveUntil([] { return true; });
    const auto matches = [id](const Frame& frame) { return frame.id == id; };
    List<Frame> taken = m_frames.FindAll(matches);
    m_frames.RemoveAll(matches);
    return taken;
}

bool RawClient::AwaitClose()
{
    // Never holds, so the wait ends only on closing or after the 20 seconds.
    ReceiveUntil([] { return false; });
    return m_isClosed;
}

void RawClient::ReceiveUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (true) {
        m_server.Poll();
        ReadAvailable();
        if (condition() || m_isClosed || std::chrono::steady_clock::now() > deadline)
            return;
        pollfd readable{m_socket, POLLIN, 0};
        // Sleeps a millisecond at most, so that the server soon gets its next turn.
        poll(&readable, 1, 1);
    }
}

void RawClient::ReadAvailable()
{
    std::array<uint8_t, Frame::MaxSize> chunk;
    ssize_t count = 0;
    while ((count = recv(m_socket, chunk.data(), chunk.size(), MSG_DONTWAIT)) > 0)
        m_received.insert(m_received.end(), chunk.begin(), chunk.begin() + count);
    // Zero is an orderly close; `EAGAIN` only means that nothing more has arrived yet.
    m_isClosed = count == 0 || errno != EAGAIN;

    while (const auto frame = Frame::Take(m_received, m_framing)) {
        if (frame->sequence != Frame::NoSequence)
            m_sequence = frame->sequence;
        m_frames.Add(*frame);
    }
}

} // namespace orvex
