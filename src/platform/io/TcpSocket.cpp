#include "platform/io/TcpSocket.h"

#include "platform/io/BackgroundWork.h"
#include "platform/runtime/Error.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include <poll.h>

#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace orvex {

using asio::ip::tcp;

namespace {

/// The thread that waits on every socket. It is never destroyed, because a static may close its socket at any point
/// of the program's end.
class IoThread {
public:
    static asio::io_context& context()
    {
        static auto& thread = *new IoThread;
        return thread.m_context;
    }

private:
    IoThread()
    {
        std::thread([this] {
            const auto keepRunning = asio::make_work_guard(m_context);
            m_context.run();
        }).detach();
    }

    asio::io_context m_context;
};

} // namespace

/// Asio only says when the socket is ready. The reading and writing happen here under the lock, which is how `Close`
/// can promise that the caller's buffer is left alone.
class TcpSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    using Lock = std::unique_lock<std::mutex>;

    std::atomic<bool> isConnected = false;
    std::atomic<std::chrono::milliseconds> sendTimeout = std::chrono::milliseconds(1000);

    void Connect(const std::string& host, int port, Completion done)
    {
        const Lock lock(m_lock);
        auto onResolved = [this, done = std::move(done), work = BackgroundWork()](
                              Lock& held, std::error_code error, const tcp::resolver::results_type& found) {
            m_untried.assign(found.begin(), found.end());
            TryNextAddress(held, error ? error : asio::error::host_not_found, done);
        };
        m_resolver.async_resolve(tcp::v4(), host, std::to_string(port), tcp::resolver::numeric_service,
                                 WhileOpen(std::move(onResolved)));
    }

    void Read(std::span<uint8_t> buffer, ReadCompletion done)
    {
        const Lock lock(m_lock);
        WaitToRead(buffer, std::move(done));
    }

    void Write(ByteView bytes, Completion done)
    {
        const Lock lock(m_lock);
        const bool isFirstInLine = m_unsent.empty();
        m_unsent.insert(m_unsent.end(), bytes.begin(), bytes.end());
        if (!isFirstInLine || !isConnected)
            return WaitToWrite(std::move(done));

        // Sent at once, the bytes do not wait for the I/O thread to wake up. The completion still runs there, outside
        // the caller's locks.
        const std::error_code error = SendWhatFits();
        if (error == asio::error::would_block)
            return WaitToWrite(std::move(done));
        asio::post(IoThread::context(), WhileOpen([this, done = std::move(done), error, work = BackgroundWork()](
                                                      Lock& held) { Complete(held, done, error); }));
    }

    bool WriteNow(ByteView bytes)
    {
        const Lock lock(m_lock);
        if (!isConnected)
            return false;

        m_unsent.insert(m_unsent.end(), bytes.begin(), bytes.end());
        const auto deadline = std::chrono::steady_clock::now() + sendTimeout.load();
        std::error_code error = SendWhatFits();
        while (error == asio::error::would_block && BecomesWritable(deadline))
            error = SendWhatFits();
        return !error;
    }

    void Close()
    {
        const Lock lock(m_lock);
        m_isClosed = true;
        isConnected = false;
        m_resolver.cancel();
        std::error_code ignored;
        m_socket.close(ignored);
    }

private:
    /// A handler that runs `step` under the lock, unless the socket has been closed by then.
    template <class Step>
    struct OpenHandler {
        std::shared_ptr<Connection> connection;
        Step step;

        void operator()(const auto&... results)
        {
            const BackgroundWork work;
            Lock lock(connection->m_lock);
            if (!connection->m_isClosed)
                Guard("TcpSocket", [&] { step(lock, results...); });
        }
    };

    template <class Step>
    OpenHandler<Step> WhileOpen(Step step)
    {
        return {shared_from_this(), std::move(step)};
    }

    void Complete(Lock& lock, const auto& done, std::error_code error, auto... results)
    {
        if (error)
            isConnected = false;
        lock.unlock();
        if (done)
            done(error, results...);
    }

    void TryNextAddress(Lock& lock, std::error_code lastError, const Completion& done)
    {
        if (m_untried.empty())
            return Complete(lock, done, lastError);

        std::error_code ignored;
        m_socket.close(ignored);
        auto onConnected = [this, done, work = BackgroundWork()](Lock& held, std::error_code error) {
            if (error)
                return TryNextAddress(held, error, done);
            Complete(held, done, Prepare());
        };
        m_socket.async_connect(m_untried.front(), WhileOpen(std::move(onConnected)));
        m_untried.pop_front();
    }

    std::error_code Prepare()
    {
        std::error_code error;
        m_socket.non_blocking(true, error);
        if (!error)
            m_socket.set_option(tcp::no_delay(true), error);
        isConnected = !error;
        return error;
    }

    void WaitToRead(std::span<uint8_t> buffer, ReadCompletion done)
    {
        auto onReadable = [this, buffer, done = std::move(done)](Lock& held, std::error_code error) {
            const size_t count = error ? 0 : m_socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
            if (error == asio::error::would_block)
                return WaitToRead(buffer, done);
            Complete(held, done, error == asio::error::eof ? std::error_code() : error, count);
        };
        m_socket.async_wait(tcp::socket::wait_read, WhileOpen(std::move(onReadable)));
    }

    void WaitToWrite(Completion done)
    {
        auto onWritable = [this, done = std::move(done), work = BackgroundWork()](Lock& held, std::error_code error) {
            if (!error)
                error = SendWhatFits();
            if (error == asio::error::would_block)
                return WaitToWrite(done);
            Complete(held, done, error);
        };
        m_socket.async_wait(tcp::socket::wait_write, WhileOpen(std::move(onWritable)));
    }

    std::error_code SendWhatFits()
    {
        std::error_code error;
        size_t sent = 0;
        while (!error && sent < m_unsent.size())
            sent += m_socket.write_some(asio::buffer(m_unsent) + sent, error);
        m_unsent.erase(m_unsent.begin(), m_unsent.begin() + static_cast<ptrdiff_t>(sent));
        return error;
    }

    bool BecomesWritable(std::chrono::steady_clock::time_point deadline)
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd request{.fd = m_socket.native_handle(), .events = POLLOUT};
        return left.count() > 0 && poll(&request, 1, static_cast<int>(left.count())) > 0;
    }

    std::mutex m_lock;
    tcp::resolver m_resolver{IoThread::context()};
    tcp::socket m_socket{IoThread::context()};
    std::deque<tcp::endpoint> m_untried;
    Bytes m_unsent;
    bool m_isClosed = false;
};

TcpSocket::TcpSocket() : m_connection(std::make_shared<Connection>()) {}

TcpSocket::~TcpSocket()
{
    Close();
}

bool TcpSocket::isConnected() const
{
    return m_connection->isConnected;
}

void TcpSocket::sendTimeout(std::chrono::milliseconds limit)
{
    m_connection->sendTimeout = limit;
}

void TcpSocket::Connect(const std::string& host, int port, Completion done)
{
    m_connection->Connect(host, port, std::move(done));
}

void TcpSocket::Read(std::span<uint8_t> buffer, ReadCompletion done)
{
    m_connection->Read(buffer, std::move(done));
}

void TcpSocket::Write(ByteView bytes, Completion done)
{
    m_connection->Write(bytes, std::move(done));
}

bool TcpSocket::WriteNow(ByteView bytes)
{
    return m_connection->WriteNow(bytes);
}

void TcpSocket::Close()
{
    m_connection->Close();
}

void TcpSocket::WaitForRunningCompletions()
{
    if (IoThread::context().get_executor().running_in_this_thread())
        return;

    std::promise<void> reached;
    const std::future<void> turn = reached.get_future();
    asio::post(IoThread::context(), [reached = std::move(reached)]() mutable { reached.set_value(); });
    turn.wait();
}

std::vector<std::string> ResolveHost(const std::string& host, EAddressFamily family)
{
    std::vector<std::string> addresses;
    if (host.empty())
        return addresses;

    tcp::resolver resolver(IoThread::context());
    const tcp protocol = family == EAddressFamily::IPV4 ? tcp::v4() : tcp::v6();
    std::error_code unknownHost;
    for (const auto& entry : resolver.resolve(protocol, host, "0", tcp::resolver::numeric_service, unknownHost))
        addresses.push_back(entry.endpoint().address().to_string());
    return addresses;
}

} // namespace orvex
