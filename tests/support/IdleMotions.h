#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Ref.h"

#include <functional>

namespace orvex {

class UICharacterModel;
class World;

/// Runs the world a frame at a time until every figure of `slots` has waited, played the idle motion that its slot
/// gives it between its waits, and waited again (one without an idle motion at once), for at most
/// `seconds`; after each frame calls `frame` with each
/// figure's slot and the box on the screen round all that the figure draws, whether its slot cuts it or not. Gives
/// whether every figure played its motion through.
bool PlayIdleMotions(World& world, const List<Handle<UICharacterModel>>& slots, float seconds,
                     const std::function<void(const UICharacterModel& slot, const Rect& drawn)>& frame);

/// What the masks above the figure let be seen of it, on the screen; the whole screen where none cuts it.
Rect SeenOfFigure(const UICharacterModel& slot);

} // namespace orvex
