#pragma once

#include "protocol/account/Login.h"
#include "server/game/Turn.h"

namespace orvex::server {

/// The account's snapshot and the server's clock, as a successful login reports them.
P_LOGIN_ACK LoginReply(const Turn& turn);

} // namespace orvex::server
