#pragma once

#include "platform/scene/Node.h"

namespace orvex {

/// Fails where the robot collection's crew, in `about` (what the robot is), lacks one of its five or one is cut by the
/// view that scrolls it.
void ExpectTheWholeCrewInSight(const Node& about);

} // namespace orvex
