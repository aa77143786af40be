#pragma once

#include "platform/scene/Component.h"
#include "tables/records/characters/CharacterStats.h"

namespace orvex {

class UIGridRoot;

/// The stat rows that the robot screens list: the ten growth stats in their order, each while its current value is
/// above 0, with a gain where it rose above the previous value.
namespace RobotStatRows {

/// Nothing without a grid.
void Fill(const Handle<UIGridRoot>& grid, const CharacterStats& current, const CharacterStats& previous);

} // namespace RobotStatRows

} // namespace orvex
