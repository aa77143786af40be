/*
 * Plays clips through one OpenAL device and context, held in globals that all voices share. Open
 * must succeed before a voice can sound; a voice then takes its clip's buffer, uploaded at first
 * use, and plays it on a source of its own. Each successful Open raises a counter that the voice
 * remembers, so a voice that outlives a Close leaves the sources of the next context alone.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioClip.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace orvex {

namespace {

struct Upload {
    // Weak, so that the cache does not keep a clip loaded.
    WeakRef<AudioClip> clip;
    ALuint buffer = 0;
};

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
int opening = 0;
std::vector<Upload> uploads;

void ForgetUnloadedClips()
{
    std::erase_if(uploads, [](const Upload& upload) {
        if (!upload.clip)
            alDeleteBuffers(1, &upload.buffer);
        return !upload.clip;
    });
}

ALuint BufferOf(const Ref<AudioClip>& clip)
{
    const auto known = std::ranges::find_if(uploads, [&](const Upload& upload) { return upload.clip == clip; });
    if (known != uploads.end())
        return known->buffer;

    ForgetUnloadedClips();
    // Never 0, as the voice has checked the clip's length, which is 0 unless there are 1 or 2
    // channels.
    const size_t frameSize = sizeof(int16_t) * clip->channels;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL takes whole frames only, so the size is rounded down: 4099 bytes of stereo go as
    // 4096.
    alBufferData(buffer, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
                 ALsizei(clip->samples.size() / frameSize * frameSize), clip->sampleRate);
    uploads.push_back({clip, buffer});
    return buffer;
}

/// Keeps what the sound libraries write to the standard error while they look for a device: without a sound card
/// they write a line for each place they tried, and the game says once that it plays without sound instead.
class QuietStandardError {
public:
    QuietStandardError() : m_saved(dup(STDERR_FILENO))
    {
        const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Text buffered so far still belongs on the real standard error.
        std::fflush(stderr);
        if (m_saved >= 0 && nothing >= 0)
            dup2(nothing, STDERR_FILENO);
        if (nothing >= 0)
            close(nothing);
    }

    ~QuietStandardError()
    {
        // Flushed before the way back is opened, or the buffered lines would appear after all.
        std::fflush(stderr);
        if (m_saved >= 0) {
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
        }
    }

    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_saved;
};

} // namespace

bool AudioDevice::Open()
{
    if (context)
        return true;
    const QuietStandardError quiet;
    device = alcOpenDevice(nullptr);
    context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        // Also clears up a half-done opening, so that a later call can try again.
        Close();
        return false;
    }
    ++opening;
    return true;
}

void AudioDevice::Close()
{
    // Channels go with the context, and buffers with the device.
    if (context) {
        // A context must not be current when it is destroyed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device)
        alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
    // Their numbers mean nothing to another device, and a later opening must upload again.
    uploads.clear();
}

Voice::Voice(const Ref<AudioClip>& clip, float gain, float pitch, bool loop)
{
    if (!context || clip->length() <= 0)
        return;
    const ALuint buffer = BufferOf(clip);
    // Clears any older error, which would otherwise look like a failure to get a source.
    alGetError();
    alGenSources(1, &m_channel);
    if (alGetError() != AL_NO_ERROR)
        return;

    // Set before Adjust, which does nothing for a voice that is not audible.
    m_opening = opening;
    alSourcei(m_channel, AL_BUFFER, ALint(buffer));
    Adjust(gain, pitch, loop);
    alSourcePlay(m_channel);
}

Voice::~Voice()
{
    // After a reopening the same number may name another voice's source.
    if (isAudible())
        alDeleteSources(1, &m_channel);
}

void Voice::Adjust(float gain, float pitch, bool loop)
{
    if (!isAudible())
        return;
    alSourcef(m_channel, AL_GAIN, gain);
    alSourcef(m_channel, AL_PITCH, pitch);
    alSourcei(m_channel, AL_LOOPING, loop);
}

void Voice::SetPaused(bool isPaused)
{
    if (!isAudible())
        return;
    // Only a paused source is resumed, because alSourcePlay would start a playing or finished one
    // from the beginning.
    ALint state = 0;
    alGetSourcei(m_channel, AL_SOURCE_STATE, &state);
    if (isPaused)
        alSourcePause(m_channel);
    else if (state == AL_PAUSED)
        alSourcePlay(m_channel);
}

bool Voice::isAudible() const
{
    // A voice from opening 1 falls silent at Close and stays so when the next Open makes the
    // counter 2.
    return context && m_opening == opening;
}

} // namespace orvex
