#pragma once

namespace orvex {

class P_LOGIN_ACK;

/// Writes an accepted login into the server clock, the player's state and the device's store.
void ApplyLoginReply(const P_LOGIN_ACK& ack);

} // namespace orvex
