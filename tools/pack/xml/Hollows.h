#pragma once

#include "platform/scene/Component.h"
#include "tools/pack/Pack.h"

#include <set>
#include <string>

namespace orvex::pack {

/// Reports the references that a component of the game leaves empty, and needs a call of each of its methods. What
/// the platform declares is optional. `excused` has the names listed under "unbound".
void CheckForHollows(Pack& pack, const Component& component, const std::set<std::string>& excused, const Place& place);

} // namespace orvex::pack
