#include "server/rules/ArenaPlaces.h"

#include <array>
#include <cstdlib>

namespace orvex::server {

int EncodeArenaPlace(ArenaPlace place)
{
    const int number = place.column + ArenaGridWidth * place.row;
    return place.isAttacker ? -number : number;
}

std::optional<ArenaPlace> DecodeArenaPlace(int number)
{
    // Counting from 0 keeps the last column in its own row, where a plain remainder would give it to the next row's
    // column 0, and lets the far corner keep its own number.
    const int magnitude = std::abs(number) - 1;
    const ArenaPlace place{magnitude % ArenaGridWidth + 1, magnitude / ArenaGridWidth, number < 0};
    if (number == 0 || place.row < ArenaGridFirstRow || place.row > ArenaGridWidth)
        return std::nullopt;
    return place;
}

int DefaultDefencePlace(int slot)
{
    // A wedge with the leader in front, in tenths of the arena's units.
    constexpr std::array<ArenaPlace, 5> Wedge{{{60, 20}, {75, 35}, {45, 35}, {90, 50}, {30, 50}}};
    return EncodeArenaPlace(Wedge.at(static_cast<size_t>(slot) % Wedge.size()));
}

} // namespace orvex::server
