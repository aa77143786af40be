#pragma once

#include "platform/runtime/Vector.h"

#include <string_view>

/// Effects and sounds that are started and forgotten. An empty or unknown path is no error.
namespace orvex::Cues {

/// Puts a pooled effect into the world, turned as its template is.
void PlayAt(std::string_view effectPath, Vector3 position);
void PlaySound(std::string_view clipPath);

} // namespace orvex::Cues
