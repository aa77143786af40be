#pragma once

#include "platform/runtime/List.h"

#include <string>

namespace orvex {

/// What a player should never see, each with its node's path: a raw text id, a character that no font has, text cut off
/// by its box, a missing picture, a control outside the screen, and children that spill out of a row or column.
List<std::string> FindScreenFaults();

} // namespace orvex
