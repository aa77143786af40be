#pragma once

#include "platform/runtime/Ref.h"

#include <cstdint>

namespace orvex {

class AudioClip;

/// The loudspeakers. Until they are opened the game runs silently, and otherwise exactly the same.
namespace AudioDevice {

/// False when the machine has no sound device.
bool Open();
void Close();

} // namespace AudioDevice

/// One clip sounding on the device; mute when the device is closed or has no channel left.
class Voice {
public:
    Voice(const Ref<AudioClip>& clip, float gain, float pitch, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Adjust(float gain, float pitch, bool loop);
    void SetPaused(bool isPaused);

private:
    bool isAudible() const;

    uint32_t m_channel = 0;
    /// Which opening of the device the channel belongs to; 0 without a channel.
    int m_opening = 0;
};

} // namespace orvex
