/*
 * Runs an HTTPS server on a thread of its own and turns each POST into a call of the route for its
 * path. The constructor registers the handlers, binds the port and then starts the thread; the
 * destructor stops the server and joins it. Handlers share the services' lock, so one route runs
 * at a time.
 */
#include "server/web/WebServer.h"

#include "server/core/HttpHost.h"
#include "server/core/Ports.h"

#include <httplib.h>

namespace orvex::server {

namespace {

constexpr auto Loopback = "127.0.0.1";
constexpr int BadRequest = 400;

httplib::Server::Handler Serve(Services& services, WebServer::Route route)
{
    // The route is captured by value, so the caller's map need not outlive the constructor, but
    // the services must outlive the server. Parsing happens inside the try block, so an error it
    // raises also gives status 400.
    return [&services, route](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(services.lock);
        try {
            Json reply;
            services.database.Transact([&] { reply = route(Json::Parse(request.body)); });
            response.set_content(reply.ToString(), "application/json");
        } catch (const std::exception&) {
            response.status = BadRequest;
        }
    };
}

/// The library's default would let a second server share the port.
void ReuseAddress(int socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

WebServer::WebServer(Services& services, const Certificate& certificate, int port, const Routes& routes)
    : m_host(std::make_unique<HttpsServer>(certificate.file.c_str(), certificate.keyFile.c_str()))
{
    if (!m_host->is_valid())
        Fail("Cannot use the certificate " + certificate.file);
    // The library applies this when it creates the socket, so it must be set before the port is
    // bound.
    m_host->set_socket_options(ReuseAddress);
    m_host->set_tcp_nodelay(true);
    m_host->set_keep_alive_max_count(1);
    std::vector<std::string> paths;
    for (const auto& [path, route] : routes) {
        m_host->Post(path, Serve(services, route));
        paths.push_back(path);
    }
    HttpHost::Configure(*m_host, paths, "POST");

    if (port == 0)
        m_port = BindFreePort([this](int wanted) { return m_host->bind_to_port(Loopback, wanted); });
    else if (m_host->bind_to_port(Loopback, port))
        m_port = port;
    // A failed bind leaves m_port at 0: if 8443 is taken, this raises "Cannot listen on port
    // 8443". The thread has not started yet, so there is none to join.
    if (m_port <= 0)
        Fail("Cannot listen on port " + std::to_string(port));

    m_thread = std::thread([this] { m_host->Run(); });
    // Until it runs, it would overlook being stopped.
    while (!m_host->is_running())
        std::this_thread::yield();
}

WebServer::~WebServer()
{
    // Stopping lets Run return. Destroying the thread object without the join would end the
    // program.
    m_host->stop();
    m_thread.join();
}

} // namespace orvex::server
