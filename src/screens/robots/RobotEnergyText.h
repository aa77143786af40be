#pragma once

#include "platform/runtime/Color.h"

namespace orvex {

/// The colours of a robot's energy as a number: the hangar's label and the gauge's percentage take them. Their bounds
/// (75, 50, 25) are not those of the gauge's cells.
namespace RobotEnergyText {

inline constexpr Color COLOR_DURABILITY_FONT_GREEN{0, 0.31f, 0.06f, 1};
inline constexpr Color COLOR_DURABILITY_FONT_YELLOW{0.29f, 0.25f, 0, 1};
inline constexpr Color COLOR_DURABILITY_FONT_ORANGE{0.29f, 0.15f, 0, 1};
inline constexpr Color COLOR_DURABILITY_FONT_RED{0.25f, 0, 0, 1};

constexpr Color FontColorOf(int iEnergy)
{
    if (iEnergy >= 75)
        return COLOR_DURABILITY_FONT_GREEN;
    if (iEnergy >= 50)
        return COLOR_DURABILITY_FONT_YELLOW;
    if (iEnergy >= 25)
        return COLOR_DURABILITY_FONT_ORANGE;
    return COLOR_DURABILITY_FONT_RED;
}

} // namespace RobotEnergyText

} // namespace orvex
