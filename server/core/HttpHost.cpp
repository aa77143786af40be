#include "server/core/HttpHost.h"

#include <httplib.h>

namespace orvex::server {

namespace {

/// Each connection holds one while it is read, for at most the read deadline at a time.
constexpr size_t Workers = 32;
constexpr std::chrono::seconds WriteDeadline{5};
constexpr int MethodNotAllowed = 405;
constexpr int HeadersTooLarge = 431;
constexpr int BadRequest = 400;
/// Marks a request whose headers were read whole, for as long as it is answered.
constexpr auto ReadWhole = "X-Read-Whole";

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

} // namespace

void HttpHost::Configure(httplib::Server& host, const std::vector<std::string>& paths, const std::string& allowed)
{
    host.new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    host.set_read_timeout(readDeadline);
    // A connection waits this long for its first request; the library counts it in whole seconds.
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(readDeadline).count();
    host.set_keep_alive_timeout(std::max<time_t>(seconds, 1));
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

} // namespace orvex::server
