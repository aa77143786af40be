#include "net/Prompts.h"
#include "net/handlers/ReplyHandlers.h"
#include "protocol/account/Connection.h"

namespace orvex {

namespace {

void RECV_P_RECONNECT_ACK(const P_RECONNECT_ACK& ack)
{
    if (ack.Result() != EResultCode::RC_SUCCESS)
        Prompts::ShowNetworkError();
}

const ReplyHandlers handlers{RECV_P_RECONNECT_ACK};

} // namespace

} // namespace orvex
