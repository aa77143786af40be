/*
 * Registers a clip's fields and derives its length.
 */
#include "platform/audio/AudioClip.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(AudioClip, Asset)
{
    FIELDS(sampleRate, channels, samples);
}

float AudioClip::length() const
{
    if (sampleRate <= 0 || channels < 1 || channels > 2)
        return 0;
    // In stereo, 88200 bytes / 4 = 22050 frames, which last 1 second at 22050 Hz.
    const size_t frames = samples.size() / (sizeof(int16_t) * channels);
    return float(frames) / float(sampleRate);
}

} // namespace orvex
