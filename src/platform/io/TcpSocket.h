#pragma once

#include "platform/runtime/Bytes.h"

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace orvex {

/// One IPv4 connection, used once, with at most one read and one write outstanding.
///
/// Any thread may call it. Completions run one at a time on the I/O thread that all sockets share, never inside the
/// call that started them, and with no lock held. Once the socket is closed, none of its completions begins.
class TcpSocket {
public:
    using Completion = std::function<void(std::error_code error)>;
    /// A count of 0 without an error: the peer has closed.
    using ReadCompletion = std::function<void(std::error_code error, size_t count)>;

    TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;
    ~TcpSocket();

    /// True from a successful connect until a read or write fails or the socket is closed.
    bool isConnected() const;
    /// How long `WriteNow` may block.
    void sendTimeout(std::chrono::milliseconds limit);

    /// `host` is a name or a dotted address. There is no time limit; close the socket to give up.
    void Connect(const std::string& host, int port, Completion done);
    /// Waits for at least one byte. The socket leaves `buffer` alone once `Close` has returned.
    void Read(std::span<uint8_t> buffer, ReadCompletion done);
    /// Sends a copy of all the bytes.
    void Write(ByteView bytes, Completion done);
    /// Sends before returning, behind what `Write` still has to send. False when the bytes could not all be sent.
    bool WriteNow(ByteView bytes);
    /// Does not wait for a completion that has already begun, so it may be called under a lock that completions take.
    void Close();

    /// Returns once every completion that had begun has returned. An owner whose completions point at it closes its
    /// socket and then calls this from its destructor, holding no lock. Does nothing on the I/O thread.
    static void WaitForRunningCompletions();

private:
    class Connection;
    std::shared_ptr<Connection> m_connection;
};

enum class EAddressFamily { IPV4, IPV6 };

/// The addresses of a host as text; none when it is unknown. Blocks.
std::vector<std::string> ResolveHost(const std::string& host, EAddressFamily family);

} // namespace orvex
