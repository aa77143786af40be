/*
 * Provides the address and the socket for reaching a local server through plain system calls.
 */
#include "tests/support/Loopback.h"

#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstdint>

namespace orvex {

sockaddr_in LoopbackAddress(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Port and address are stored in network byte order, whatever the machine's own.
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int NewClientSocket()
{
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    if (client >= 0)
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    return client;
}

} // namespace orvex
