#pragma once

#include "server/game/Turn.h"

namespace orvex::server {

/// Gives the account a nickname, or refuses one of the wrong length, with a banned word or in use in the group.
void ChooseNick(Turn& turn, const std::string& nick);

} // namespace orvex::server
