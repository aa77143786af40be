#pragma once

#include "platform/io/TcpSocket.h"

namespace orvex::legacy {

/// A socket with its receive buffer.
struct IO_Context {
    /// False, after logging why, when they cannot be made.
    bool Create();
    void Clear();

    std::unique_ptr<TcpSocket> sock;
    Bytes buffer;
};

} // namespace orvex::legacy
