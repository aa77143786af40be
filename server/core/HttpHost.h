#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace orvex::server {

/// What every local web server shares: a thread of its own for each connection, so that idle or half-sent ones hold
/// no worker that others wait for; a deadline on each read and one on each whole request from its first byte; and the
/// statuses of HTTP for what no route takes.
struct HttpHost {
    /// How long a connection may send nothing before it is closed. Tests shorten it.
    static inline std::chrono::milliseconds readDeadline{2'000};
    /// How long a request may take to come whole, from its first byte, however it trickles. Tests shorten it.
    static inline std::chrono::milliseconds requestDeadline{5'000};
    /// The most that the request line and the headers may take together.
    static constexpr size_t MostHeaderBytes = 8'192;
    /// The most that the address of a request may take.
    static constexpr size_t MostTargetBytes = 4'096;
    /// The most that a body may take, a form's as much as any other's: the library reads no longer form.
    static constexpr size_t MostBodyBytes = 8'192;
    /// Connections past this many at once are answered 503 and closed.
    static constexpr int MostConnections = 4'096;

    /// Answers 405 at `paths` for every method but `allowed` ("GET" also takes HEAD), 431 for headers past
    /// `MostHeaderBytes`, and 413 for a body past `MostBodyBytes`.
    static void Configure(httplib::Server& host, const std::vector<std::string>& paths, const std::string& allowed);

    /// The two deadlines above as a server took them when it was made, since its connections' threads read them.
    struct Deadlines {
        std::chrono::milliseconds read = readDeadline;
        std::chrono::milliseconds request = requestDeadline;
    };

    /// Lets the library answer one request that has come on `stream`.
    using ProcessRequest = std::function<bool(httplib::Stream& stream, bool closeConnection, bool& connectionClosed)>;
    /// Serves a connection until it closes, is silent for too long or its requests end; `tls` is null for plain HTTP.
    /// A request whose head is malformed, too long or too slow is answered at once, before the library sees it.
    static void Serve(int socket, SSL_CTX* tls, Deadlines deadlines, size_t mostRequests,
                      const ProcessRequest& process);
    /// Lets as many connections wait to be taken as the system allows, so that a crowd that comes at once is served.
    static void WidenBacklog(int listeningSocket);
};

/// A library server, plain (`httplib::Server`) or secure (`httplib::SSLServer`), whose connections `HttpHost` serves.
template <class Library>
class GuardedServer final : public Library {
public:
    using Library::Library;

    /// Listens on the port bound before, until stopped.
    bool Run()
    {
        HttpHost::WidenBacklog(this->svr_sock_);
        return this->listen_after_bind();
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        SSL_CTX* tls = nullptr;
        if constexpr (std::is_base_of_v<httplib::SSLServer, Library>)
            tls = this->ssl_context();
        HttpHost::Serve(socket, tls, m_deadlines, this->keep_alive_max_count_,
                        [this](httplib::Stream& stream, bool closeConnection, bool& connectionClosed) {
                            return this->process_request(stream, closeConnection, connectionClosed, nullptr);
                        });
        return true;
    }

    const HttpHost::Deadlines m_deadlines;
};

using HttpServer = GuardedServer<httplib::Server>;
using HttpsServer = GuardedServer<httplib::SSLServer>;

} // namespace orvex::server
