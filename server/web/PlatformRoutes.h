#pragma once

#include "server/web/Platform.h"
#include "server/web/WebServer.h"

namespace orvex::server {

constexpr auto PlatformPath = "/platform";

/// What the platform's SDK calls. docs/servers.md lists the requests and their replies.
WebServer::Routes PlatformRoutes(Services& services, Platform& platform);

} // namespace orvex::server
