#pragma once

#include "platform/scene/Component.h"
#include "tools/pack/Pack.h"

namespace orvex::pack {

/// If the component is an animator with its controller inside it, refuses what would fail or be skipped as it runs: a
/// transition to an unknown state, a track without its node or field, an event that no component of the node takes.
void CheckAnimator(Pack& pack, const Component& component, const Place& place);

} // namespace orvex::pack
