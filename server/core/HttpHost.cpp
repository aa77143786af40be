#include "server/core/HttpHost.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

namespace orvex::server {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds WriteDeadline{5};
constexpr int BadRequest = 400;
constexpr int MethodNotAllowed = 405;
constexpr int RequestTimeout = 408;
constexpr int TargetTooLong = 414;
constexpr int HeadersTooLarge = 431;
constexpr int NotImplemented = 501;
constexpr int Unavailable = 503;
/// What a request line holds besides its target: the longest method, two blanks and the version.
constexpr size_t RequestLineExtra = 32;
constexpr size_t ReadChunk = 4'096;
/// Marks a request whose headers were read whole, for as long as it is answered.
constexpr auto ReadWhole = "X-Read-Whole";

/// The methods that the library routes; any other, in any case, is not implemented here.
constexpr const char* KnownMethods[] = {"GET", "HEAD", "POST", "PUT", "DELETE", "OPTIONS", "PATCH"};

std::atomic<int> liveConnections = 0;

size_t HeaderBytes(const httplib::Request& request)
{
    size_t bytes = request.method.size() + request.target.size() + request.version.size();
    for (const auto& [name, value] : request.headers)
        bytes += name.size() + value.size() + 4;
    return bytes;
}

httplib::Server::Handler Refusal(const std::string& allowed)
{
    return [allowed](const httplib::Request&, httplib::Response& response) {
        response.status = MethodNotAllowed;
        response.set_header("Allow", allowed == "GET" ? "GET, HEAD" : allowed);
    };
}

const char* ReasonOf(int status)
{
    switch (status) {
    case BadRequest: return "Bad Request";
    case RequestTimeout: return "Request Timeout";
    case TargetTooLong: return "URI Too Long";
    case HeadersTooLarge: return "Request Header Fields Too Large";
    case NotImplemented: return "Not Implemented";
    default: return "Service Unavailable";
    }
}

/// Runs each connection on a thread of its own, and waits for them all at shutdown.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> work) override
    {
        m_state->Begin();
        try {
            std::thread([state = m_state, work] {
                work();
                state->End();
            }).detach();
        } catch (const std::system_error&) {
            // Out of threads: this connection is served on the listener's own.
            work();
            m_state->End();
        }
    }

    void shutdown() override
    {
        std::unique_lock lock(m_state->mutex);
        m_state->ended.wait(lock, [this] { return m_state->running == 0; });
    }

private:
    /// Shared with the threads, which may still be returning when the queue is gone.
    struct State {
        void Begin()
        {
            const std::lock_guard lock(mutex);
            ++running;
        }

        void End()
        {
            const std::lock_guard lock(mutex);
            if (--running == 0)
                ended.notify_all();
        }

        std::mutex mutex;
        std::condition_variable ended;
        int running = 0;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

/// One connection, plain or under TLS, read through a buffer. Every wait for it ends at the read deadline, and at the
/// request's deadline while one is being read.
class Connection final : public httplib::Stream {
public:
    Connection(int socket, SSL_CTX* tls, HttpHost::Deadlines deadlines) : m_socket(socket), m_deadlines(deadlines)
    {
        fcntl(m_socket, F_SETFL, fcntl(m_socket, F_GETFL) | O_NONBLOCK);
        if (tls) {
            m_tls = SSL_new(tls);
            SSL_set_fd(m_tls, m_socket);
        }
    }

    Connection(const Connection&) = delete;

    ~Connection() override
    {
        if (m_tls) {
            SSL_shutdown(m_tls);
            SSL_free(m_tls);
            ERR_clear_error();
        }
        shutdown(m_socket, SHUT_RDWR);
        close(m_socket);
    }

    /// The handshake of TLS, within the request deadline once its first byte has come.
    bool Open()
    {
        if (!m_tls)
            return true;
        if (!Await(POLLIN))
            return false;
        m_deadline = Clock::now() + m_deadlines.request;
        while (true) {
            const int result = SSL_accept(m_tls);
            if (result == 1)
                break;
            if (!AwaitTls(result))
                return false;
        }
        m_deadline.reset();
        return true;
    }

    /// False when the connection closes or stays silent past the read deadline. Starts the request's deadline.
    bool AwaitFirstByte()
    {
        if (m_buffer.empty() && Fill() <= 0)
            return false;
        m_deadline = Clock::now() + m_deadlines.request;
        return true;
    }

    /// Reads until the head of a request has come whole. 0 when it has; otherwise the status to answer at once, or -1
    /// when there is nobody left to answer.
    int ReadHead()
    {
        while (true) {
            if (const std::optional<int> verdict = JudgeHead())
                return *verdict;
            const ssize_t count = Fill();
            if (count == 0)
                return -1;
            if (count < 0)
                return m_hasTimedOut ? RequestTimeout : -1;
        }
    }

    /// The request has been answered: the next one has a deadline of its own.
    void EndRequest() { m_deadline.reset(); }

    void Answer(int status)
    {
        const std::string reply = "HTTP/1.1 " + std::to_string(status) + " " + ReasonOf(status) +
                                  "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        write(reply.data(), reply.size());
    }

    bool is_readable() const override
    {
        if (!m_buffer.empty() || (m_tls && SSL_pending(m_tls) > 0))
            return true;
        pollfd ready{.fd = m_socket, .events = POLLIN};
        return poll(&ready, 1, static_cast<int>(m_deadlines.read.count())) > 0;
    }

    /// The client is still there, and takes what is sent within the write deadline.
    bool is_writable() const override
    {
        pollfd readable{.fd = m_socket, .events = POLLIN};
        char peeked = 0;
        if (poll(&readable, 1, 0) > 0 && recv(m_socket, &peeked, 1, MSG_PEEK) == 0)
            return false;
        return AwaitWritable(POLLOUT);
    }

    ssize_t read(char* bytes, size_t size) override
    {
        if (m_buffer.empty()) {
            const ssize_t count = Fill();
            if (count <= 0)
                return count;
        }
        const size_t taken = std::min(size, m_buffer.size());
        std::memcpy(bytes, m_buffer.data(), taken);
        m_buffer.erase(0, taken);
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override
    {
        size_t sent = 0;
        while (sent < size) {
            const ssize_t count = WriteSome(bytes + sent, size - sent);
            if (count < 0)
                return sent > 0 ? static_cast<ssize_t>(sent) : -1;
            sent += static_cast<size_t>(count);
        }
        return static_cast<ssize_t>(sent);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    /// Looks at what has come of the head so far: a status when it cannot be served, 0 when it is whole.
    std::optional<int> JudgeHead() const
    {
        const size_t lineEnd = m_buffer.find("\r\n");
        if (lineEnd == std::string::npos)
            return m_buffer.size() > HttpHost::MostTargetBytes + RequestLineExtra ? std::optional(TargetTooLong)
                                                                                  : std::nullopt;
        if (const int status = JudgeRequestLine(std::string_view(m_buffer).substr(0, lineEnd)); status != 0)
            return status;
        const size_t headEnd = m_buffer.find("\r\n\r\n");
        if (headEnd == std::string::npos)
            return m_buffer.size() > HttpHost::MostHeaderBytes ? std::optional(HeadersTooLarge) : std::nullopt;
        if (headEnd > HttpHost::MostHeaderBytes)
            return HeadersTooLarge;
        return HasBadLength(std::string_view(m_buffer).substr(lineEnd + 2, headEnd - lineEnd)) ? BadRequest : 0;
    }

    static int JudgeRequestLine(std::string_view line)
    {
        const size_t first = line.find(' ');
        const size_t last = line.rfind(' ');
        if (first == std::string_view::npos || first == 0 || last == first || line.find(' ', first + 1) != last)
            return BadRequest;
        const std::string_view method = line.substr(0, first);
        const std::string_view target = line.substr(first + 1, last - first - 1);
        const std::string_view version = line.substr(last + 1);
        if (version != "HTTP/1.1" && version != "HTTP/1.0")
            return BadRequest;
        if (target.empty() || (target[0] != '/' && target != "*"))
            return BadRequest;
        if (target.size() > HttpHost::MostTargetBytes)
            return TargetTooLong;
        return std::ranges::find(KnownMethods, method) == std::end(KnownMethods) ? NotImplemented : 0;
    }

    /// A declared length that is not a plain decimal number: the library would read a negative one as a huge one.
    static bool HasBadLength(std::string_view headers)
    {
        for (size_t start = 0; start < headers.size();) {
            const size_t end = std::min(headers.find("\r\n", start), headers.size());
            const std::string_view line = headers.substr(start, end - start);
            start = end + 2;
            constexpr std::string_view Name = "content-length:";
            if (line.size() < Name.size() || !std::ranges::equal(line.substr(0, Name.size()), Name, [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) == b;
                }))
                continue;
            std::string_view value = line.substr(Name.size());
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
                value.remove_prefix(1);
            while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
                value.remove_suffix(1);
            if (value.empty() || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; }))
                return true;
        }
        return false;
    }

    /// Some bytes into the buffer: their count, 0 at the connection's end, -1 on a failure or past a deadline.
    ssize_t Fill()
    {
        char chunk[ReadChunk];
        while (true) {
            const ssize_t count = m_tls ? SSL_read(m_tls, chunk, sizeof chunk) : recv(m_socket, chunk, sizeof chunk, 0);
            if (count > 0) {
                m_buffer.append(chunk, static_cast<size_t>(count));
                return count;
            }
            if (m_tls) {
                const int error = SSL_get_error(m_tls, static_cast<int>(count));
                if (error == SSL_ERROR_ZERO_RETURN)
                    return 0;
                if (!AwaitTls(static_cast<int>(count)))
                    return -1;
            } else if (count == 0) {
                return 0;
            } else if ((errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) || !Await(POLLIN)) {
                return -1;
            }
        }
    }

    ssize_t WriteSome(const char* bytes, size_t size)
    {
        while (true) {
            const ssize_t count =
                m_tls ? SSL_write(m_tls, bytes, static_cast<int>(size)) : send(m_socket, bytes, size, MSG_NOSIGNAL);
            if (count > 0)
                return count;
            if (m_tls) {
                const int error = SSL_get_error(m_tls, static_cast<int>(count));
                if ((error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) ||
                    !AwaitWritable(error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT))
                    return -1;
            } else if ((errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) || !AwaitWritable(POLLOUT)) {
                return -1;
            }
        }
    }

    /// What TLS waits for after `result`; false when it failed or the wait ran out.
    bool AwaitTls(int result)
    {
        const int error = SSL_get_error(m_tls, result);
        ERR_clear_error();
        if (error == SSL_ERROR_WANT_READ)
            return Await(POLLIN);
        if (error == SSL_ERROR_WANT_WRITE)
            return Await(POLLOUT);
        return false;
    }

    /// Waits for the socket for at most the read deadline, and never past the request's.
    bool Await(short events)
    {
        auto patience = m_deadlines.read;
        if (m_deadline) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*m_deadline - Clock::now());
            if (left.count() <= 0)
                return !(m_hasTimedOut = true);
            patience = std::min(patience, left);
        }
        pollfd ready{.fd = m_socket, .events = events};
        const int result = poll(&ready, 1, static_cast<int>(patience.count()));
        if (result == 0 && m_deadline && Clock::now() >= *m_deadline)
            m_hasTimedOut = true;
        return result > 0;
    }

    bool AwaitWritable(short events) const
    {
        pollfd ready{.fd = m_socket, .events = events};
        return poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(WriteDeadline).count())) > 0;
    }

    template <class Query>
    void AddressOf(Query query, std::string& ip, int& port) const
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        char text[INET6_ADDRSTRLEN] = {};
        if (query(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        if (address.ss_family == AF_INET) {
            const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
            inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
            port = ntohs(v4.sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
            inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
            port = ntohs(v6.sin6_port);
        }
        ip = text;
    }

    int m_socket;
    HttpHost::Deadlines m_deadlines;
    SSL* m_tls = nullptr;
    std::string m_buffer;
    std::optional<Clock::time_point> m_deadline;
    bool m_hasTimedOut = false;
};

} // namespace

void HttpHost::Configure(httplib::Server& host, const std::vector<std::string>& paths, const std::string& allowed)
{
    host.new_task_queue = [] { return new ConnectionThreads(); };
    host.set_read_timeout(readDeadline);
    host.set_write_timeout(WriteDeadline);
    host.set_payload_max_length(MostBodyBytes);

    host.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        response.set_header(ReadWhole, "1");
        if (HeaderBytes(request) <= MostHeaderBytes)
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = HeadersTooLarge;
        return httplib::Server::HandlerResponse::Handled;
    });
    // The library answers a header line longer than its buffer with a bare 400 before any route sees the request.
    host.set_error_handler(httplib::Server::Handler([](const httplib::Request& request, httplib::Response& response) {
        if (response.status == BadRequest && !request.version.empty() && !response.has_header(ReadWhole))
            response.status = HeadersTooLarge;
    }));
    host.set_post_routing_handler(
        [](const httplib::Request&, httplib::Response& response) { response.headers.erase(ReadWhole); });

    for (const std::string& path : paths) {
        if (allowed != "GET")
            host.Get(path, Refusal(allowed));
        if (allowed != "POST")
            host.Post(path, Refusal(allowed));
        host.Put(path, Refusal(allowed));
        host.Delete(path, Refusal(allowed));
        host.Patch(path, Refusal(allowed));
        host.Options(path, Refusal(allowed));
    }
}

void HttpHost::Serve(int socket, SSL_CTX* tls, Deadlines deadlines, size_t mostRequests, const ProcessRequest& process)
{
    struct Count {
        Count() { ++liveConnections; }
        ~Count() { --liveConnections; }
    } const counted;

    Connection connection(socket, tls, deadlines);
    if (!connection.Open())
        return;
    if (liveConnections > MostConnections)
        return connection.Answer(Unavailable);

    for (size_t served = 0; served < std::max<size_t>(mostRequests, 1); ++served) {
        if (!connection.AwaitFirstByte())
            return;
        if (const int verdict = connection.ReadHead(); verdict != 0) {
            if (verdict > 0)
                connection.Answer(verdict);
            return;
        }
        bool isClosed = false;
        const bool isLast = served + 1 >= mostRequests;
        if (!process(connection, isLast, isClosed) || isClosed)
            return;
        connection.EndRequest();
    }
}

void HttpHost::WidenBacklog(int listeningSocket)
{
    listen(listeningSocket, SOMAXCONN);
}

} // namespace orvex::server
