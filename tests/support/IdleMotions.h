#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Ref.h"

#include <functional>

namespace orvex {

class Node;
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

/// The shown slots below `root` that hold a figure.
List<Handle<UICharacterModel>> ShownFigures(const Node& root);

/// Fails where the figure, drawn over `drawn` on the screen, reaches past its place's sides, or its head past what its
/// place lets be seen.
void ExpectWholeAcrossItsPlace(const UICharacterModel& slot, const Rect& drawn);

} // namespace orvex
