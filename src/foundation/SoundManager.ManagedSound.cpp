/*
 * Wraps one audio source, so that the sound manager can lend it out, play a clip on it and take it
 * back. A loop is set as the source's clip, while a one-shot is played beside it and leaves the
 * clip alone. Apart from `isPlaying` and `Stop`, the methods need the source to be alive.
 */
#include "foundation/SoundManager.h"

#include "platform/audio/AudioSource.h"

namespace orvex {

using ManagedSound = SoundManager::ManagedSound;

Ref<ManagedSound> ManagedSound::CreateManagedSound(Handle<AudioSource> audioSource)
{
    return audioSource ? MakeRef<ManagedSound>(audioSource) : nullptr;
}

ManagedSound::ManagedSound(Handle<AudioSource> audioSource) : m_audioSource(audioSource)
{
    m_audioSource->playOnEnable(false);
}

Ref<AudioClip> ManagedSound::clip() const
{
    return m_audioSource->clip();
}

bool ManagedSound::isPlaying() const
{
    return m_audioSource && m_audioSource->isPlaying();
}

float ManagedSound::volume() const
{
    return m_audioSource->volume();
}

void ManagedSound::volume(float value)
{
    m_audioSource->volume(value);
}

float ManagedSound::pitch() const
{
    return m_audioSource->pitch();
}

void ManagedSound::pitch(float value)
{
    m_audioSource->pitch(value);
}

bool ManagedSound::active() const
{
    return m_audioSource->enabled();
}

void ManagedSound::active(bool value)
{
    m_audioSource->enabled(value);
}

void ManagedSound::PlayLoop(const Ref<AudioClip>& audioClip)
{
    // Keeps the volume the source has now, which for music is where the cross-fade last left it.
    PlayLoop(audioClip, volume());
}

void ManagedSound::PlayLoop(const Ref<AudioClip>& audioClip, float fVolume)
{
    if (!audioClip)
        return;
    m_audioSource->clip(audioClip);
    m_audioSource->volume(fVolume);
    m_audioSource->pitch(1);
    m_audioSource->loop(true);
    m_audioSource->Play();
}

void ManagedSound::PlayOnce(const Ref<AudioClip>& audioClip)
{
    if (!audioClip)
        return;
    // Volume and pitch stay as they were, unlike in the overload with a volume, which resets the
    // pitch.
    m_audioSource->loop(false);
    m_audioSource->PlayOneShot(audioClip);
}

void ManagedSound::PlayOnce(const Ref<AudioClip>& audioClip, float fVolume)
{
    if (!audioClip)
        return;
    m_audioSource->pitch(1);
    m_audioSource->loop(false);
    // The volume goes with this one shot; the source's own is not changed.
    m_audioSource->PlayOneShot(audioClip, fVolume);
}

void ManagedSound::Stop()
{
    // Whoever started a loop stops it when it goes, which at shutdown may be after the source.
    if (!m_audioSource)
        return;
    m_audioSource->Stop();
    // Without a clip, `CoInsertBGM` finds nothing to queue again after music that was stopped.
    m_audioSource->clip(nullptr);
    m_audioSource->pitch(1);
}

void ManagedSound::Pause()
{
    m_audioSource->Pause();
}

void ManagedSound::UnPause()
{
    m_audioSource->Resume();
}

} // namespace orvex
