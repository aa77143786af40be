#pragma once

#include <optional>

// A place in the league's arena travels as one number: the column across the arena plus the grid's width times the
// row away from the centre line, negative on the attackers' half. The client reads the same numbers.

namespace orvex::server {

struct ArenaPlace {
    /// 1 to `ArenaGridWidth`.
    int column = 0;
    /// `ArenaGridFirstRow` to `ArenaGridWidth`.
    int row = 0;
    bool isAttacker = false;

    bool operator==(const ArenaPlace&) const = default;
};

constexpr int ArenaGridWidth = 120;
/// The rows nearer the centre line are kept clear.
constexpr int ArenaGridFirstRow = 10;

int EncodeArenaPlace(ArenaPlace place);
/// Nothing for 0, which stands for a hero's default place, and for a number outside the grid.
std::optional<ArenaPlace> DecodeArenaPlace(int number);
/// The place of a team's slot for a player who never placed the team.
int DefaultDefencePlace(int slot);

} // namespace orvex::server
