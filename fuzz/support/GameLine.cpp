/*
 * Drives one game connection without a server thread: after each send, Settle takes turns between
 * polling the server and draining the socket, so the answer is in hand when the call returns.
 * Received bytes go into two buffers, one cut into frames and one kept raw, and each is emptied by
 * a Take call of its own. A failed send or the peer's hanging up marks the line closed, after
 * which sending and settling do nothing.
 */
#include "fuzz/support/GameLine.h"

#include "platform/runtime/Error.h"
#include "tests/support/Loopback.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

namespace orvex::fuzz {

namespace {

/// The rounds of polling after which the servers are taken to have nothing more to say.
constexpr int QuietRounds = 2;

} // namespace

GameLine::GameLine(server::Server& server, int port) : m_server(server)
{
    m_socket = NewClientSocket();
    const sockaddr_in address = LoopbackAddress(port);
    if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 && !AwaitInterrupted())
        Fail(std::string("Cannot connect to the local game server: ") + std::strerror(errno));
}

bool GameLine::AwaitInterrupted() const
{
    // libFuzzer's timer interrupts now and then; the connection then goes on being made.
    if (errno != EINTR)
        return false;
    pollfd writable{m_socket, POLLOUT, 0};
    while (poll(&writable, 1, -1) < 0 && errno == EINTR) {
    }
    int error = 0;
    socklen_t size = sizeof error;
    // Being writable only says that the attempt is over; SO_ERROR says how it ended. The result
    // goes into errno, from which the constructor words its failure.
    getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &size);
    errno = error;
    return error == 0;
}

GameLine::~GameLine()
{
    close(m_socket);
}

void GameLine::SendBytes(ByteView bytes)
{
    while (!m_isClosed && !bytes.empty()) {
        const ssize_t sent = send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0)
            bytes = bytes.subspan(size_t(sent));
        else if (errno != EINTR)
            m_isClosed = true;
    }
    Settle();
}

void GameLine::Send(EPacketID id, ByteView body)
{
    server::Frame frame{.id = id, .sequence = m_sequence, .body = Bytes(body.begin(), body.end())};
    SendBytes(frame.Encode(server::EFraming::GAME));
}

void GameLine::Settle()
{
    for (int quiet = 0; quiet < QuietRounds && !m_isClosed;) {
        // Quiet rounds must follow one another: a poll that did some work sets the count back to
        // zero.
        quiet = m_server.Poll() ? 0 : quiet + 1;
        ReadAvailable();
    }
}

List<server::Frame> GameLine::TakeFrames()
{
    return std::exchange(m_frames, {});
}

void GameLine::ReadAvailable()
{
    std::array<uint8_t, server::Frame::MaxSize> chunk;
    ssize_t count = 0;
    while ((count = recv(m_socket, chunk.data(), chunk.size(), MSG_DONTWAIT)) > 0) {
        m_received.insert(m_received.end(), chunk.begin(), chunk.begin() + count);
        m_stream.insert(m_stream.end(), chunk.begin(), chunk.begin() + count);
    }
    // A count of zero means that the peer has closed. Having nothing to read yet, or being
    // interrupted, leaves the line open for the next round.
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
        m_isClosed = true;

    while (const auto frame = server::Frame::Take(m_received, server::EFraming::GAME)) {
        // A frame without a sequence leaves the last real one in place for the next Send.
        if (frame->sequence != server::Frame::NoSequence)
            m_sequence = frame->sequence;
        m_frames.Add(*frame);
    }
}

} // namespace orvex::fuzz
