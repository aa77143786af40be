#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/List.h"

namespace orvex {

/// The colours of the cells of a robot's energy gauge. The robot keeps them, so that the picture does not flicker.
namespace EnergyCells {

inline constexpr int CellCount = 20;
inline constexpr Color RedCell{1, 0, 0, 1};
inline constexpr Color YellowCell{1, 235.0f / 255, 4.0f / 255, 1};
inline constexpr Color GreenCell{0, 1, 0, 1};

/// How many cells take each colour.
struct Quota {
    int red = 0;
    int yellow = 0;
    int green = 0;
};

Quota QuotaOf(int energy);
/// The energy's quota, arranged at random.
List<Color> GetColorArray(int energy);
/// All green.
List<Color> GetDefault();

} // namespace EnergyCells

} // namespace orvex
