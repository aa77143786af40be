#pragma once

#include <functional>

namespace orvex::server {

/// Takes a free port for a server that was asked for any. A server that restarts keeps its port, so the port comes from
/// below the range from which the system hands out the local ports of outgoing connections: none of those can take it
/// while the server is down. Fails when no port of the range can be had.
int BindFreePort(const std::function<bool(int port)>& tryBind);

} // namespace orvex::server
