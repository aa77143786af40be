#pragma once

#include "server/game/Account.h"

#include <map>
#include <string>

namespace orvex {

/// A player as named numbers: "gold", "item.1004", "hero.7.step". Those that are 0 are left out.
using PlayerState = std::map<std::string, int64_t>;

// What both sides keep of the player. A journey ends by comparing the two:
//
//     EXPECT_EQ(StateChanges(ServerState(server.AccountOf(player)), ClientState()), "");
PlayerState ClientState();
PlayerState ServerState(const server::Account& account);

/// The differences by name, as in "gold+50 item.1004-2". Empty when there are none.
std::string StateChanges(const PlayerState& before, const PlayerState& after);

} // namespace orvex
