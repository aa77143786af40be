#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace orvex {

/// The sound of the button on its node.
class UIClickSound final : public Component {
public:
    static void Describe(Type<UIClickSound>& type);

    void PlayClickSound();
    void PlayPressSound() { PlayClickSound(); }

private:
    void OnStart() override;

    Ref<AudioClip> m_audioClip;
    /// It sounds as the pointer goes down, and not on the click.
    bool m_bIsPress = false;
};

/// The sound of the toggle on its node.
class UIToggleSound final : public Component {
public:
    static void Describe(Type<UIToggleSound>& type);

    void PlayToggleSound(bool bOn);

private:
    void OnStart() override;

    Ref<AudioClip> m_audioClip;
    bool m_bPlaySoundOnDeselect = false;
};

/// Sounds each time its node is shown. A loop goes on when the node is hidden.
class UIAwakeSound final : public Component {
public:
    static void Describe(Type<UIAwakeSound>& type);

private:
    void OnEnable() override;

    Ref<AudioClip> m_audioClip;
    bool m_bLoop = false;
};

} // namespace orvex
