#pragma once

#include "server/game/Turn.h"

namespace orvex::server {

/// Gives the account a nickname, or refuses one of the wrong length, with a banned word or in use in the group. A name
/// with control characters or direction marks, or of white space alone, is refused as a banned word is.
void ChooseNick(Turn& turn, const std::string& nick);

} // namespace orvex::server
