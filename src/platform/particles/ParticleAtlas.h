#pragma once

#include "platform/particles/ParticleSystem.h"

/// The built-in looks side by side in one texture, so that all effects of a blend mode share a draw call.
namespace orvex::ParticleAtlas {

const Texture& texture();
Rect UvOf(ParticleLook look);

} // namespace orvex::ParticleAtlas
