/*
 * Keeps a list of sounds, each with a voice and a position that advances with the unscaled frame
 * time. Play and PlayOneShot both add theirs through Start, and OnLateUpdate moves them on and
 * drops those that have reached the end of their clip. The pause is one state for the clip and its
 * one-shots together.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioListener.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"

#include <utility>

namespace orvex {

REFLECT(AudioSource, Component)
{
    FIELDS(m_clip, m_group, m_volume, m_pitch, m_loop, m_playOnEnable);
    METHODS(Play, Stop);
}

AudioSource::Sound::Sound(const AudioSource& source, const Ref<AudioClip>& clip, bool isOneShot, float volumeScale)
    : clip(clip), isOneShot(isOneShot), volumeScale(volumeScale),
      voice(clip, source.audibleVolume() * volumeScale, source.pitch(), source.loop() && !isOneShot)
{}

void AudioSource::clip(Ref<AudioClip> value)
{
    if (value != m_clip)
        StopClip();
    m_clip = std::move(value);
}

bool AudioSource::isPlaying(const Ref<AudioClip>& clip) const
{
    return !m_isPaused && std::ranges::any_of(m_sounds, [&](const Sound& sound) { return sound.clip == clip; });
}

float AudioSource::audibleVolume() const
{
    if (!AudioListener::isAnyEnabled())
        return 0;
    const Handle<AudioGroup> output = m_group ? m_group : AudioGroup::fallback();
    return m_volume * (output ? output->gain() : 1);
}

void AudioSource::Play()
{
    StopClip();
    Start(m_clip, false, 1);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale)
{
    Start(clip, true, volumeScale);
}

void AudioSource::Stop()
{
    // With no sound left there is no voice to resume, so the flag is reset directly.
    m_sounds.clear();
    m_isPaused = false;
}

void AudioSource::OnEnable()
{
    if (m_playOnEnable)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::OnLateUpdate()
{
    if (isPlaying())
        m_sounds.remove_if([this](Sound& sound) { return !Advance(sound); });
}

void AudioSource::Start(const Ref<AudioClip>& clip, bool isOneShot, float volumeScale)
{
    // A length of 0 would make the fmod in Advance yield NaN.
    if (!clip || clip->length() <= 0 || !isActiveAndEnabled())
        return;
    // A new sound also resumes those that were paused.
    SetPaused(false);
    m_sounds.emplace_back(*this, clip, isOneShot, volumeScale);
}

void AudioSource::StopClip()
{
    m_sounds.remove_if([](const Sound& sound) { return !sound.isOneShot; });
}

void AudioSource::SetPaused(bool isPaused)
{
    if (std::exchange(m_isPaused, isPaused) == isPaused)
        return;
    for (Sound& sound : m_sounds)
        sound.voice.SetPaused(isPaused);
}

// A negative pitch counts as 0 here, so the position never runs backwards.
bool AudioSource::Advance(Sound& sound) const
{
    // The frame in which a sound starts covers time before its start.
    if (!std::exchange(sound.isNew, false))
        sound.position += Time::unscaledDeltaTime() * Math::Max(m_pitch, 0);

    const bool loops = m_loop && !sound.isOneShot;
    // With a length of 2, position 4.5 becomes 0.5, so a looping sound stays below the end test.
    if (loops)
        sound.position = std::fmod(sound.position, sound.clip->length());
    // Sent anew each frame, so that changes of volume, group or listener reach sounds that are
    // already playing.
    sound.voice.Adjust(audibleVolume() * sound.volumeScale, m_pitch, loops);
    return sound.position < sound.clip->length();
}

} // namespace orvex
