#pragma once

#include "server/game/Guilds.h"
#include "server/game/Turn.h"

#include <functional>
#include <string>

namespace orvex {

/// A guild of the player's own, founded two days ago so that its raid is open to it, with the player as its master;
/// `shape` sets the rest (members, stamina, raid slots) before it is saved. Returns its id.
int FoundGuild(server::Turn& turn, const std::string& name, const std::function<void(server::Guild&)>& shape = {});
/// `boss` standing in the raid slot with `health` whole until a day after `now`.
void OpenRaid(server::GuildRaidSlot& raid, int now, int boss, int64_t health);

} // namespace orvex
