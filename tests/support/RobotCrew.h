#pragma once

#include "platform/scene/Node.h"

namespace orvex {

/// Fails where one of the robot collection's crew, in `about` (what the robot is), is cut by the view that scrolls it.
void ExpectTheWholeCrewInSight(const Node& about);

} // namespace orvex
