#pragma once

#include "tools/pack/Pack.h"

namespace orvex::pack {

/// Reads the code below `root`/src. String literals that fit a rule of `checks` are needed, those that could name a
/// method count as calls, and the reflected classes of the platform are made known.
void ReadCodeNames(Pack& pack, const std::string& root, const Source& checks);

} // namespace orvex::pack
