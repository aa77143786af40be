#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace orvex::server {

/// What every local web server shares: enough workers that a few idle or half-sent connections leave the others
/// answered, a deadline on each read, and the statuses of HTTP for what no route takes.
struct HttpHost {
    /// How long a connection may send nothing before it is closed. Tests shorten it.
    static inline std::chrono::milliseconds readDeadline{2'000};
    /// The most that the request line and the headers may take together.
    static constexpr size_t MostHeaderBytes = 8'192;
    /// The most that a body may take, a form's as much as any other's: the library reads no longer form.
    static constexpr size_t MostBodyBytes = 8'192;

    /// Answers 405 at `paths` for every method but `allowed` ("GET" also takes HEAD), 431 for headers past
    /// `MostHeaderBytes`, and 413 for a body past `MostBodyBytes`.
    static void Configure(httplib::Server& host, const std::vector<std::string>& paths, const std::string& allowed);
};

} // namespace orvex::server
