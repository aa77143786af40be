#pragma once

#include "server/core/Frame.h"
#include "server/core/Services.h"

#include <functional>
#include <memory>

namespace asio {
class io_context;
}

namespace orvex::server {

/// One client's connection.
class Peer {
public:
    virtual ~Peer() = default;

    /// Queues whole frames, spoiling them as the fault says.
    virtual void Send(Bytes frames, EFault fault = EFault::NONE) = 0;
    /// Reads no more, and closes once all that was sent has left.
    virtual void Close() = 0;

    /// Who or what the connection has proved to be, and where it has been let in; 0 until then.
    int64_t claimed = 0;
    int64_t admitted = 0;
};

/// Whether a request's fault leaves it unanswered: a stall does, and a hang-up, which this closes the connection for.
bool LeavesUnanswered(const Fault& fault, Peer& peer);

/// Accepts connections on loopback and cuts what they send into frames. A malformed frame, or an error raised by the
/// handler, closes that connection alone. The handler runs under the services' lock.
class Listener {
public:
    using Handler = std::function<void(Peer& peer, const Frame& frame)>;

    /// Port 0 takes a free one.
    Listener(asio::io_context& io, Services& services, EFraming framing, int port, Handler handler);
    ~Listener();

    int port() const;
    /// The open connections that were admitted as `key`.
    List<std::shared_ptr<Peer>> PeersOf(int64_t key) const;

    /// Cuts every connection and refuses new ones, holding the port for `Start`.
    void Stop();
    /// Listens again, on the same port.
    void Start();

private:
    class Connection;
    class Acceptor;
    std::shared_ptr<Acceptor> m_acceptor;
};

} // namespace orvex::server
