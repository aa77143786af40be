/*
 * Three small components that play an effect for a press or click, a toggle's change, and a node
 * being shown; the first two hook themselves to their node's input in OnStart, and all three play
 * through PlayEffect.
 */
#include "ui/UISounds.h"

#include "foundation/SoundManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEntries.h"
#include "platform/ui/Toggle.h"

namespace orvex {

REFLECT(UIClickSound, Component)
{
    FIELDS(m_audioClip, m_bIsPress);
}

REFLECT(UIToggleSound, Component)
{
    FIELDS(m_audioClip, m_bPlaySoundOnDeselect);
}

REFLECT(UIAwakeSound, Component)
{
    FIELDS(m_audioClip, m_bLoop);
}

namespace {

void PlayEffect(const Ref<AudioClip>& clip, bool isLooped = false)
{
    // Without a clip, or while no SoundManager exists, the sound is skipped.
    if (clip && SoundManager::IsInstantiated())
        SoundManager::Instance()->PlayEffect(clip, isLooped);
}

} // namespace

void UIClickSound::PlayClickSound()
{
    PlayEffect(m_audioClip);
}

void UIClickSound::OnStart()
{
    // One hook or the other, never both, so a tap sounds once.
    if (m_bIsPress)
        node()->GetOrAddComponent<PointerEntries>()->Add(PointerEventType::Down, {this, &UIClickSound::PlayPressSound});
    else if (const auto button = GetComponent<Button>())
        button->onClick.Add(this, &UIClickSound::PlayClickSound);
}

void UIToggleSound::PlayToggleSound(bool bOn)
{
    if (bOn || m_bPlaySoundOnDeselect)
        PlayEffect(m_audioClip);
}

void UIToggleSound::OnStart()
{
    GetComponent<Toggle>()->onValueChanged.Add(this, &UIToggleSound::PlayToggleSound);
}

void UIAwakeSound::OnEnable()
{
    PlayEffect(m_audioClip, m_bLoop);
}

} // namespace orvex
