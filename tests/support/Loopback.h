#pragma once

#include <netinet/in.h>

namespace orvex {

/// The address of a port of this machine, on the loopback interface, where the local servers listen.
sockaddr_in LoopbackAddress(int port);

/// A new stream socket that sends each small write at once, as a game client does; -1 when none can be had.
int NewClientSocket();

} // namespace orvex
