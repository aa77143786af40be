#pragma once

#include "platform/runtime/List.h"

#include <string>

namespace orvex {

/// The kind filter that the orb windows share.
namespace OrbKindFilter {

/// The name of each kind that is not hidden, in the order of the kinds: the filter's options.
List<std::string> Options();

} // namespace OrbKindFilter

} // namespace orvex
