#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/scene/Asset.h"

namespace orvex {

/// A sound in memory.
class AudioClip final : public Asset {
public:
    static void Describe(Type<AudioClip>& type);

    /// In seconds; 0 for a clip that cannot be played.
    float length() const;

    int sampleRate = 22050;
    /// 1 or 2.
    int channels = 1;
    /// Signed 16-bit samples, little-endian, the channels interleaved.
    Bytes samples;
};

} // namespace orvex
