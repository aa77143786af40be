#pragma once

#include "server/core/Services.h"
#include "server/web/Certificate.h"

#include <map>
#include <memory>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace orvex::server {

template <class Library>
class GuardedServer;

/// Answers POSTs of JSON over HTTPS on loopback, on threads of its own, from its construction to its destruction.
class WebServer {
public:
    /// Runs under the services' lock, in a transaction. An error that it raises is answered with status 400.
    using Route = std::function<Json(const Json& request)>;
    /// By path.
    using Routes = std::map<std::string, Route>;

    /// Port 0 takes a free one. Raises an error when the port is taken.
    WebServer(Services& services, const Certificate& certificate, int port, const Routes& routes);
    ~WebServer();

    int port() const { return m_port; }

private:
    std::unique_ptr<GuardedServer<httplib::SSLServer>> m_host;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace orvex::server
