/*
 * Accepts TCP connections on loopback, cuts their bytes into frames for a handler, and sends
 * replies, spoiled where a fault asks for it. A shared Acceptor holds the listening socket and the
 * list of open connections. Input runs from Read through OnRead to the handler and back to Read;
 * output runs from Send through Write to OnWritten, one buffer at a time. Close lets queued output
 * leave first, while Cut closes at once. Stop can trade the listening socket for a placeholder
 * that holds the port until Start.
 */
#include "server/core/Listener.h"

#include "platform/runtime/Error.h"
#include "server/core/Ports.h"

#include <array>
#include <deque>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

namespace orvex::server {

using asio::ip::tcp;

// The handler of the pending accept shares ownership, so dropping the Listener's pointer alone
// does not end it: Stop has to close the socket.
class Listener::Acceptor : public std::enable_shared_from_this<Acceptor> {
public:
    Acceptor(asio::io_context& io, Services& services, EFraming framing, int port, Handler handler)
        : services(services), framing(framing), port(port), handler(std::move(handler)), m_socket(io), m_placeholder(io)
    {}

    void Start();
    /// Cuts every connection and takes no new one; keeping the port holds it for a later start.
    void Stop(bool keepsPort);

    Services& services;
    const EFraming framing;
    int port;
    const Handler handler;
    List<std::shared_ptr<Connection>> connections;

private:
    void Accept();
    bool Bind(tcp::acceptor& socket, int wanted, bool reuses, bool listens);

    tcp::acceptor m_socket;
    /// Bound without listening while stopped, so that a connect is refused and no other server takes the port.
    tcp::acceptor m_placeholder;
};

// Owned by the acceptor's list while open and by the handler of each pending read or write, so a
// handler may still run after Cut.
class Listener::Connection final : public Peer, public std::enable_shared_from_this<Connection> {
public:
    /// A connection is cut before its owner goes, and does not touch the owner after that.
    Connection(Acceptor& owner, tcp::socket socket) : m_owner(owner), m_socket(std::move(socket))
    {
        std::error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
    }

    void Read()
    {
        m_socket.async_read_some(asio::buffer(m_chunk),
                                 [self = shared_from_this()](std::error_code error, size_t count) {
                                     // A read that succeeded just before a cut still arrives here;
                                     // the closing flag keeps it from OnRead, which uses the
                                     // owner.
                                     if (error)
                                         self->Cut();
                                     else if (!self->m_isClosing)
                                         self->OnRead(count);
                                 });
    }

    void Send(Bytes frames, EFault fault) override
    {
        if (m_isClosing || fault == EFault::DROP)
            return;
        // The first two bytes hold the first frame's size, low byte first: 0x2C 0x01 is 300, so
        // 150 bytes are sent and later frames are lost.
        if (fault == EFault::CUT)
            frames.resize(SizeOfFirst(frames) / 2);
        if (fault == EFault::CORRUPT)
            std::fill(frames.begin() + static_cast<int>(m_owner.framing), frames.begin() + SizeOfFirst(frames), 0xFF);

        // The buffer stays queued until OnWritten, since async_write does not copy it. A size of
        // one means that no write is in flight; otherwise OnWritten starts the next, as
        // overlapping writes could mix their bytes.
        m_outbox.push_back(std::move(frames));
        if (m_outbox.size() == 1)
            Write();
        // Comes after the push, so that Close finds the outbox filled and lets the half frame
        // leave.
        if (fault == EFault::CUT)
            Close();
    }

    void Close() override
    {
        m_isClosing = true;
        admitted = 0;
        if (m_outbox.empty())
            Cut();
    }

    /// Cuts with a reset, which leaves nothing behind that would keep the port from being bound again.
    void Abort()
    {
        std::error_code ignored;
        // Zero linger makes the close discard unsent data and skip TIME_WAIT; it has to be set
        // before Cut closes the socket.
        m_socket.set_option(asio::socket_base::linger(true, 0), ignored);
        Cut();
    }

    void Cut()
    {
        // Closing makes pending handlers fail and call Cut again; they stop here, before touching
        // an owner that may be gone.
        if (!m_socket.is_open())
            return;
        m_isClosing = true;
        std::error_code ignored;
        m_socket.close(ignored);
        m_owner.connections.Remove(shared_from_this());
    }

private:
    static int SizeOfFirst(const Bytes& frames) { return frames[0] | frames[1] << 8; }

    void OnRead(size_t count)
    {
        m_received.insert(m_received.end(), m_chunk.begin(), m_chunk.begin() + count);
        const std::lock_guard lock(m_owner.services.lock);
        try {
            // One read may bring several frames or part of one: whole ones go to the handler in
            // turn, and the rest waits in m_received for more.
            while (!m_isClosing) {
                const auto frame = Frame::Take(m_received, m_owner.framing);
                if (!frame)
                    return Read();
                m_owner.handler(*this, *frame);
            }
        } catch (const std::exception&) {
            // The peer does not speak the protocol. A client's parting "bye" ends here too, or at the end of its data.
            Close();
        }
    }

    void Write()
    {
        asio::async_write(m_socket, asio::buffer(m_outbox.front()),
                          [self = shared_from_this()](std::error_code error, size_t) { self->OnWritten(error); });
    }

    void OnWritten(std::error_code error)
    {
        m_outbox.pop_front();
        if (error || (m_isClosing && m_outbox.empty()))
            Cut();
        else if (!m_outbox.empty())
            Write();
    }

    Acceptor& m_owner;
    tcp::socket m_socket;
    std::array<uint8_t, Frame::MaxSize> m_chunk;
    Bytes m_received;
    std::deque<Bytes> m_outbox;
    bool m_isClosing = false;
};

bool Listener::Acceptor::Bind(tcp::acceptor& socket, int wanted, bool reuses, bool listens)
{
    const tcp::endpoint address(asio::ip::address_v4::loopback(), static_cast<uint16_t>(wanted));
    std::error_code error;
    // Works on a local acceptor and moves it over only when the steps have succeeded, so a failure
    // leaves `socket` as it was. The reuse option counts only if set before bind.
    tcp::acceptor acceptor(socket.get_executor());
    acceptor.open(address.protocol(), error);
    if (!error)
        acceptor.set_option(tcp::acceptor::reuse_address(reuses), error);
    if (!error)
        acceptor.bind(address, error);
    if (!error && listens)
        acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error)
        return false;
    socket = std::move(acceptor);
    return true;
}

void Listener::Acceptor::Start()
{
    if (m_socket.is_open())
        return;
    std::error_code ignored;
    // The placeholder holds the same port, so it lets go before the bind.
    m_placeholder.close(ignored);
    const auto bind = [this](int wanted) { return Bind(m_socket, wanted, true, true); };
    if (port == 0)
        port = BindFreePort(bind);
    else if (!bind(port))
        Fail("Cannot listen on port " + std::to_string(port));
    Accept();
}

void Listener::Acceptor::Stop(bool keepsPort)
{
    std::error_code ignored;
    m_socket.close(ignored);
    // Walks a copy, because Cut and Abort remove the connection from the list itself.
    for (const auto& connection : List(connections))
        keepsPort ? connection->Abort() : connection->Cut();
    if (!keepsPort)
        m_placeholder.close(ignored);
    // Only a placeholder that does not share its address keeps other servers off the port. One that must share it,
    // because an earlier connection still lingers there, at least refuses connects.
    else if (port != 0 && !m_placeholder.is_open() && !Bind(m_placeholder, port, false, false))
        Bind(m_placeholder, port, true, false);
}

void Listener::Acceptor::Accept()
{
    m_socket.async_accept([self = shared_from_this()](std::error_code error, tcp::socket socket) {
        // An accept that succeeded just before Stop can still arrive here; its socket is dropped.
        // Other errors only skip to the next accept.
        if (error == asio::error::operation_aborted || !self->m_socket.is_open())
            return;
        if (!error)
            self->connections.Add(std::make_shared<Connection>(*self, std::move(socket)))->Read();
        self->Accept();
    });
}

Listener::Listener(asio::io_context& io, Services& services, EFraming framing, int port, Handler handler)
    : m_acceptor(std::make_shared<Acceptor>(io, services, framing, port, std::move(handler)))
{
    // Not done in Acceptor's constructor: Accept calls shared_from_this, which needs a shared_ptr
    // to own the object already.
    Start();
}

Listener::~Listener()
{
    m_acceptor->Stop(false);
}

int Listener::port() const
{
    return m_acceptor->port;
}

List<std::shared_ptr<Peer>> Listener::PeersOf(int64_t key) const
{
    List<std::shared_ptr<Peer>> peers;
    for (const auto& connection : m_acceptor->connections) {
        if (connection->admitted == key)
            peers.Add(connection);
    }
    return peers;
}

void Listener::Stop()
{
    m_acceptor->Stop(true);
}

void Listener::Start()
{
    m_acceptor->Start();
}

bool LeavesUnanswered(const Fault& fault, Peer& peer)
{
    // A stalled connection stays open. DROP, CUT and CORRUPT give false, since Send spoils those
    // replies.
    if (fault.kind == EFault::HANG_UP)
        peer.Close();
    return fault.kind == EFault::STALL || fault.kind == EFault::HANG_UP;
}

} // namespace orvex::server
