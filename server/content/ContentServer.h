#pragma once

#include "platform/io/Json.h"
#include "platform/runtime/List.h"

#include <memory>
#include <string>

namespace orvex::server {

/// Serves the client's configuration, the packed bundles and the game's web pages over HTTP on loopback, on threads of
/// its own, from its construction to its destruction. Safe on any thread.
class ContentServer {
public:
    /// What a test can have happen to one file.
    enum class EFault {
        NONE,
        MISSING,
        /// A success without a body.
        EMPTY,
        /// The connection closes halfway through the declared length.
        CUT,
        /// One byte is changed.
        CORRUPTED,
        /// The same, at the next request only.
        CORRUPTED_ONCE,
        /// Half of the body comes, and then nothing until the client gives up.
        STALLED,
        /// The body comes again and again without a declared length, until the client hangs up.
        ENDLESS,
        /// One byte of the body every few milliseconds, too little for a download yet never silent for long.
        DRIPPING,
    };

    static constexpr const char* ConfigFile = "ClientConfig.json";

    /// `servedFolder` is "served" in the packer's output. Port 0 takes a free one. Raises an error when the port is
    /// taken.
    explicit ContentServer(std::string servedFolder, int port = 0);
    ~ContentServer();

    int port() const;
    /// For the client's `clientConfigUrl` setting. That file names `bundleUrl`.
    std::string configUrl() const;
    /// The platform folder.
    std::string bundleUrl() const;
    /// A page of the game's web site, such as "terms.html", "privacy.html" or "community.html".
    std::string pageUrl(const std::string& page) const;

    /// Adds or replaces a key of the configuration.
    void Configure(const std::string& key, Json value);
    /// A file is named without its folder.
    void SetFault(const std::string& file, EFault fault);
    /// The files asked for since the last call, in order.
    List<std::string> TakeRequests();

private:
    class Host;
    std::unique_ptr<Host> m_host;
};

} // namespace orvex::server
