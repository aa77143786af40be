/*
 * Makes the socket and its zero-filled buffer, turning an exception into a logged failure. After
 * clearing, Create must run again before either is used.
 */
#include "net/legacy/IO_Context.h"

#include "foundation/Debug.h"
#include "net/legacy/Defines.h"

namespace orvex::legacy {

bool IO_Context::Create()
{
    try {
        sock = std::make_unique<TcpSocket>();
        buffer.assign(Def::MAX_IOBUFFERSIZE, 0);
        return true;
    } catch (const std::exception& error) {
        Debug::Log(error.what());
        return false;
    }
}

void IO_Context::Clear()
{
    sock.reset();
    buffer = Bytes();
}

} // namespace orvex::legacy
