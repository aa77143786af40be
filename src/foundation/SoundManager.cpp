/*
 * Plays music and effects on sources found below its node, sorted once into pools by their mixer
 * group. Effects borrow an idle source, while music moves to another idle source on each change,
 * and `UpdateBGM` cross-fades the pool frame by frame. The player's volumes live in the mixer as
 * decibels, apart from the source volumes that the cross-fade moves. They are loaded at the start
 * and saved on quitting.
 */
#include "foundation/SoundManager.h"

#include "assets/AssetManager.h"
#include "assets/EncryptPrefs.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"

namespace orvex {

REFLECT(SoundManager, Component)
{
    FIELDS(m_audioListner, m_mixerMaster, m_groupBGM, m_groupEffect, m_fBgmFadeDuration, m_fAudioDeadRange);
}

namespace {

Ref<AudioClip> LoadClip(std::string_view path)
{
    return AssetManager::LoadAsset<AudioClip>(path);
}

/// How far a fade has come, in 0..1. One of no length is over at once.
float FadeProgress(float startTime, float duration)
{
    // A fade of 2 seconds begun at 10 gives 0.5 at 11, and stays at 1 from 12 on.
    return duration > 0 ? Math::Clamp01((Time::time() - startTime) / duration) : 1;
}

} // namespace

void SoundManager::OnAwake()
{
    if (!m_audioListner)
        m_audioListner = GetComponent<AudioListener>();

    for (const auto& source : GetComponentsInChildren<AudioSource>()) {
        const auto sound = ManagedSound::CreateManagedSound(source);
        if (source->group() == m_groupEffect)
            m_lstManagedEffects.Add(sound);
        else if (source->group() == m_groupBGM)
            m_lstManagedBGMs.Add(sound);
        else
            m_lstManagedSounds.Add(sound);
    }
}

void SoundManager::OnQuit()
{
    // Before its first frame the mixer does not hold the player's volumes yet.
    if (m_hasLoadedSettings)
        SaveSettings();
    ClearSound();
}

float SoundManager::ReadVolume(std::string_view parameter) const
{
    // A parameter the mixer does not know counts as 0 dB, so it reads as volume 1, just as with no
    // mixer.
    return m_mixerMaster ? ToVolume(m_mixerMaster->GetFloat(parameter).value_or(MAX_ATTENUATION)) : 1;
}

void SoundManager::WriteVolume(std::string_view parameter, float volume, const EventOnVolume& onVolume)
{
    // Volume 0.5 becomes 0.5 * 50 - 50 = -25 dB. At or below the dead range the lowest float is
    // written instead, since volume 0 would still be -50 dB.
    const float attenuation = volume > m_fAudioDeadRange ? ToAttenuation(volume) : Lowest;
    if (m_mixerMaster && m_mixerMaster->SetFloat(parameter, attenuation))
        onVolume.Raise(volume);
}

void SoundManager::FadeBgmVolume(float fDuration, float fTargetVolume)
{
    StartRoutine(_FadeBgmVolume(fDuration, fTargetVolume));
}

Routine SoundManager::_FadeBgmVolume(float fDuration, float fTargetVolume)
{
    const float startTime = Time::time();
    // Silence reads as a huge negative volume, against which any target would be lost in rounding.
    const float startVolume = Math::Max(volumeBGM(), 0.0f);
    while (volumeBGM() != fTargetVolume) {
        const float progress = FadeProgress(startTime, fDuration);
        volumeBGM(Math::Lerp(startVolume, fTargetVolume, progress));
        // The volume read back from decibels may miss the target by a rounding error, so full
        // progress must end the loop too.
        if (progress >= 1)
            break;
        co_await NextFrame();
    }
}

void SoundManager::LoadSettings()
{
    volumeBGM(EncryptPrefs::GetFloat(PREFS_KEY_VOLUME_BGM, 1));
    volumeEffect(EncryptPrefs::GetFloat(PREFS_KEY_VOLUME_EFFECT, 1));
    m_hasLoadedSettings = true;
}

void SoundManager::SaveSettings()
{
    EncryptPrefs::SetFloat(PREFS_KEY_VOLUME_BGM, volumeBGM());
    EncryptPrefs::SetFloat(PREFS_KEY_VOLUME_EFFECT, volumeEffect());
    EncryptPrefs::Save();
}

bool SoundManager::enableListner() const
{
    return m_audioListner->enabled();
}

void SoundManager::enableListner(bool value)
{
    m_audioListner->enabled(value);
}

Ref<SoundManager::ManagedSound> SoundManager::PlayEffect(std::string_view szClipPath, bool bLoop)
{
    return PlayEffect(LoadClip(szClipPath), bLoop);
}

Ref<SoundManager::ManagedSound> SoundManager::PlayEffect(const Ref<AudioClip>& clipEffect, bool bLoop)
{
    // The clip is checked first, so a missing one neither enables a source nor starts a pass over
    // the idle ones.
    const auto sound = clipEffect ? GetUnusedSound(m_lstManagedEffects) : nullptr;
    if (!sound)
        return nullptr;
    if (bLoop)
        sound->PlayLoop(clipEffect);
    else
        sound->PlayOnce(clipEffect);
    return sound;
}

void SoundManager::ChangeBGM(std::string_view szBGMPath, float fDuration, bool bPlayOnce)
{
    // A missing clip leaves the queue as it is, whereas the overload for clips empties it even for
    // null.
    if (const auto clip = LoadClip(szBGMPath))
        ChangeBGM(clip, fDuration, bPlayOnce);
}

// The clip is taken by value because `UpdateBGM` passes `m_clipNextBGM`, which the first line
// clears; a reference would be emptied with it.
void SoundManager::ChangeBGM(Ref<AudioClip> clipBGM, float fDuration, bool bPlayOnce)
{
    m_clipNextBGM = nullptr;
    if (!clipBGM || (isPlayingBGM() && m_curManagedBGM->clip() == clipBGM))
        return;

    m_fBgmFadeStartTime = Time::time();
    m_fBgmFadeDuration = fDuration;
    // With no idle source the present one takes the new clip itself. With an empty pool there is
    // none, and nothing plays.
    if (const auto unused = GetUnusedSound(m_lstManagedBGMs))
        m_curManagedBGM = unused;
    if (!m_curManagedBGM)
        return;

    if (bPlayOnce)
        m_curManagedBGM->PlayOnce(clipBGM);
    else
        m_curManagedBGM->PlayLoop(clipBGM);
}

Routine SoundManager::CoChangeBGM(std::string szBGMPath, float fDuration, bool bPlayOnce)
{
    // The caller runs this routine, and may outlive the manager.
    const Handle<SoundManager> self = this;
    const auto request = AssetManager::LoadAssetAsync<AudioClip>(szBGMPath);
    co_await request;
    if (self && request->asset())
        ChangeBGM(szBGMPath, fDuration, bPlayOnce);
}

Routine SoundManager::CoInsertBGM(std::string szBGMPath, float fDuration)
{
    const Handle<SoundManager> self = this;
    // Read before the change, which may move `m_curManagedBGM` to another source. It is queued
    // only afterwards, because `ChangeBGM` empties the queue.
    const Ref<AudioClip> former = m_curManagedBGM ? m_curManagedBGM->clip() : nullptr;
    co_await CoChangeBGM(szBGMPath, fDuration, true);
    if (self)
        NextBGM(former, fDuration);
}

void SoundManager::NextBGM(std::string_view szBGMPath, float fDuration)
{
    if (const auto clip = LoadClip(szBGMPath))
        NextBGM(clip, fDuration);
}

void SoundManager::NextBGM(const Ref<AudioClip>& clipBGM, float fDuration)
{
    m_clipNextBGM = clipBGM;
    m_fNextBgmFadeDuration = fDuration;
}

void SoundManager::StopBGM()
{
    if (isPlayingBGM())
        m_curManagedBGM->Stop();
}

void SoundManager::UpdateBGM()
{
    if (m_clipNextBGM && !isPlayingBGM())
        ChangeBGM(m_clipNextBGM, m_fNextBgmFadeDuration, false);
    if (m_fBgmFadeStartTime < 0)
        return;

    const float progress = FadeProgress(m_fBgmFadeStartTime, m_fBgmFadeDuration);
    // The fade is marked as over before the loop, which still makes its last pass with a progress
    // of 1: the new music at full volume, the others stopped.
    if (progress >= 1)
        m_fBgmFadeStartTime = Lowest;
    // At progress 0.25 the new music plays at 0.25 and the others at 0.75 at most. The minimum
    // keeps a source left quiet by an interrupted fade from growing louder: one at 0.3 stays there
    // until progress passes 0.7.
    for (const auto& sound : m_lstManagedBGMs) {
        if (sound == m_curManagedBGM)
            sound->volume(progress);
        else if (progress >= 1)
            sound->Stop();
        else
            sound->volume(Math::Min(sound->volume(), 1 - progress));
    }
}

void SoundManager::ClearSound()
{
    // Without this the next `UpdateBGM` would go on with the fade. Queued music still starts
    // there, as nothing is playing any more.
    m_fBgmFadeStartTime = Lowest;
    for (const auto* pool : {&m_lstManagedBGMs, &m_lstManagedEffects, &m_lstManagedSounds}) {
        for (const auto& sound : *pool) {
            if (sound->isPlaying())
                sound->Stop();
        }
    }
}

Ref<SoundManager::ManagedSound> SoundManager::GetUnusedSound(const List<Ref<ManagedSound>>& listManagedSound)
{
    if (listManagedSound.IsEmpty())
        return nullptr;
    const auto unused = listManagedSound.Find([](const auto& sound) { return !sound->isPlaying(); });
    if (unused)
        unused->active(true);

    // One timer serves all pools, but a pass visits just the pool at hand. After a pass at 10
    // seconds, no pool gets another until the time is past 12.
    if (m_fDisableTime < Time::time()) {
        m_fDisableTime = Time::time() + DISABLE_INTERVAL;
        for (const auto& sound : listManagedSound) {
            if (sound != unused && !sound->isPlaying())
                sound->active(false);
        }
    }
    return unused;
}

} // namespace orvex
