#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Component.h"

#include <list>

namespace orvex {

/// Plays its clip, and any number of one-shots over it. What is playing follows from the unscaled clock alone, so it
/// is the same without a device. Disabling the source stops it.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    const Ref<AudioClip>& clip() const { return m_clip; }
    /// Another clip stops the former one, but no one-shot.
    void clip(Ref<AudioClip> value);
    Handle<AudioGroup> group() const { return m_group; }
    void group(Handle<AudioGroup> value) { m_group = value; }
    float volume() const { return m_volume; }
    void volume(float value) { m_volume = Math::Clamp01(value); }
    float pitch() const { return m_pitch; }
    void pitch(float value) { m_pitch = value; }
    /// Switched off while the clip plays, it ends with its current pass.
    bool loop() const { return m_loop; }
    void loop(bool value) { m_loop = value; }
    bool playOnEnable() const { return m_playOnEnable; }
    void playOnEnable(bool value) { m_playOnEnable = value; }

    /// While the clip or a one-shot sounds, and is not paused.
    bool isPlaying() const { return !m_isPaused && !m_sounds.empty(); }
    /// While that clip sounds, as the clip or as a one-shot, and is not paused.
    bool isPlaying(const Ref<AudioClip>& clip) const;
    /// The volume after the group and the listener have had their say.
    float audibleVolume() const;

    /// Starts the clip from its beginning.
    void Play();
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1);
    void Stop();
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }

private:
    struct Sound {
        Sound(const AudioSource& source, const Ref<AudioClip>& clip, bool isOneShot, float volumeScale);

        Ref<AudioClip> clip;
        bool isOneShot;
        float volumeScale;
        Voice voice;
        float position = 0;
        bool isNew = true;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Start(const Ref<AudioClip>& clip, bool isOneShot, float volumeScale);
    void StopClip();
    void SetPaused(bool isPaused);
    /// False once the sound has ended.
    bool Advance(Sound& sound) const;

    Ref<AudioClip> m_clip;
    Handle<AudioGroup> m_group;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    bool m_playOnEnable = true;

    std::list<Sound> m_sounds;
    bool m_isPaused = false;
};

} // namespace orvex
