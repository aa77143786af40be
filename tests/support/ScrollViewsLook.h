#pragma once

#include "platform/scene/Node.h"

#include <string>

namespace orvex {

/// What a frame draws of each shown scroll view below `root`: where its content stands, its bars' handles and its
/// edges' marks. Two frames that draw a view alike give the same text.
std::string ScrollViewsLook(const Node& root);

} // namespace orvex
