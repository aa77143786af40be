#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/runtime/Event.h"

#include <limits>
#include <string>
#include <string_view>

namespace orvex {

class AudioClip;
class AudioGroup;
class AudioListener;
class AudioMixer;
class AudioSource;

/// Plays all sound: music with a cross-fade and a queue of one, and effects on a fixed pool of sources. It makes none
/// of its parts, so the first scene holds the template "Resource/SoundManager". A missing clip is never an error.
class SoundManager final : public SingletonComponent<SoundManager> {
public:
    /// One source of a pool.
    class ManagedSound final : public Object {
    public:
        /// Nothing for no source.
        static Ref<ManagedSound> CreateManagedSound(Handle<AudioSource> audioSource);
        explicit ManagedSound(Handle<AudioSource> audioSource);

        /// The looping clip. A one-shot leaves it as it is, and may sound over it and over other one-shots.
        Ref<AudioClip> clip() const;
        bool isPlaying() const;
        float volume() const;
        void volume(float value);
        float pitch() const;
        void pitch(float value);
        bool active() const;
        void active(bool value);

        void PlayLoop(const Ref<AudioClip>& audioClip);
        void PlayLoop(const Ref<AudioClip>& audioClip, float fVolume);
        void PlayOnce(const Ref<AudioClip>& audioClip);
        void PlayOnce(const Ref<AudioClip>& audioClip, float fVolume);
        void Stop();
        void Pause();
        void UnPause();

    private:
        Handle<AudioSource> m_audioSource;
    };

    using EventOnVolume = Event<float>;

    static constexpr auto PARAM_NAME_VOLUME_OF_BGM = "volumeBGM";
    static constexpr auto PARAM_NAME_VOLUME_OF_EFFECT = "volumeEffect";
    static constexpr auto PREFS_KEY_VOLUME_BGM = "VOLUME_BGM";
    static constexpr auto PREFS_KEY_VOLUME_EFFECT = "VOLUME_EFFECT";
    // In decibels, at volumes 0 and 1.
    static constexpr float MIN_ATTENUATION = -50;
    static constexpr float MAX_ATTENUATION = 0;
    static constexpr float RANGE_ATTENUATION = MAX_ATTENUATION - MIN_ATTENUATION;
    /// Seconds between two passes that disable idle sources.
    static constexpr float DISABLE_INTERVAL = 2;

    static inline EventOnVolume onVolumeBGM;
    static inline EventOnVolume onVolumeEffects;

    static void Describe(Type<SoundManager>& type);
    static float ToVolume(float fAttenuation) { return (fAttenuation - MIN_ATTENUATION) / RANGE_ATTENUATION; }
    static float ToAttenuation(float fVolume) { return fVolume * RANGE_ATTENUATION + MIN_ATTENUATION; }

    // The player's volumes, in 0..1. One that is muted reads back below zero.

    float volumeBGM() const { return ReadVolume(PARAM_NAME_VOLUME_OF_BGM); }
    void volumeBGM(float value) { WriteVolume(PARAM_NAME_VOLUME_OF_BGM, value, onVolumeBGM); }
    float volumeEffect() const { return ReadVolume(PARAM_NAME_VOLUME_OF_EFFECT); }
    void volumeEffect(float value) { WriteVolume(PARAM_NAME_VOLUME_OF_EFFECT, value, onVolumeEffects); }
    void FadeBgmVolume(float fDuration, float fTargetVolume);
    void LoadSettings();
    void SaveSettings();

    bool enableListner() const;
    void enableListner(bool value);

    /// Gives the source, with which to stop a loop; nothing when all are busy and the effect is dropped.
    Ref<ManagedSound> PlayEffect(std::string_view szClipPath, bool bLoop = false);
    Ref<ManagedSound> PlayEffect(const Ref<AudioClip>& clipEffect, bool bLoop = false);

    // Music. Fades run on game time.

    bool isPlayingBGM() const { return m_curManagedBGM && m_curManagedBGM->isPlaying(); }
    /// Empties the queue. The music that is already looping is not restarted.
    void ChangeBGM(std::string_view szBGMPath, float fDuration, bool bPlayOnce = false);
    void ChangeBGM(Ref<AudioClip> clipBGM, float fDuration, bool bPlayOnce = false);
    /// The same, loading over frames.
    Routine CoChangeBGM(std::string szBGMPath, float fDuration, bool bPlayOnce = false);
    /// Plays a music once, and queues the present one to follow it.
    Routine CoInsertBGM(std::string szBGMPath, float fDuration);
    /// Queues a music to loop once the present one has ended or been stopped.
    void NextBGM(std::string_view szBGMPath, float fDuration);
    void NextBGM(const Ref<AudioClip>& clipBGM, float fDuration);
    void StopBGM();
    void UpdateBGM();

    /// Stops every source. The queue stays.
    void ClearSound();
    /// The first idle source, enabled. Now and then it also disables the other idle ones.
    Ref<ManagedSound> GetUnusedSound(const List<Ref<ManagedSound>>& listManagedSound);

private:
    static constexpr float Lowest = std::numeric_limits<float>::lowest();

    void OnAwake() override;
    void OnStart() override { LoadSettings(); }
    void OnUpdate() override { UpdateBGM(); }
    void OnQuit() override;

    float ReadVolume(std::string_view parameter) const;
    void WriteVolume(std::string_view parameter, float volume, const EventOnVolume& onVolume);
    Routine _FadeBgmVolume(float fDuration, float fTargetVolume);

    Handle<AudioListener> m_audioListner;
    Handle<AudioMixer> m_mixerMaster;
    Handle<AudioGroup> m_groupBGM;
    Handle<AudioGroup> m_groupEffect;
    float m_fBgmFadeDuration = 2;
    /// A volume up to this one mutes its group.
    float m_fAudioDeadRange = 0.01f;

    List<Ref<ManagedSound>> m_lstManagedBGMs;
    List<Ref<ManagedSound>> m_lstManagedEffects;
    /// The sources of neither group.
    List<Ref<ManagedSound>> m_lstManagedSounds;

    Ref<ManagedSound> m_curManagedBGM;
    /// Negative while no cross-fade runs.
    float m_fBgmFadeStartTime = Lowest;
    Ref<AudioClip> m_clipNextBGM;
    float m_fNextBgmFadeDuration = 2;
    float m_fDisableTime = 0;
    bool m_hasLoadedSettings = false;
};

} // namespace orvex
