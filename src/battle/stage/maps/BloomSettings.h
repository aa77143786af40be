#pragma once

#include "platform/render/CameraEffects.h"

namespace orvex {

/// A map's own values for the camera's bloom.
struct BloomSettings {
    static void Describe(Type<BloomSettings>& type);

    // From the first argument to the second. Nothing happens without an effect.
    static void CopySettings(Handle<Bloom> bloomEffect, BloomSettings& bloomSettings);
    static void CopySettings(const BloomSettings& bloomSettings, Handle<Bloom> bloomEffect);

    float m_fBloomThreshold = 0;
    float m_fBloomIntensity = 0;
    float m_fBloomBlurSize = 0.25f;
    int m_iBloomBlurIterations = 1;
    BlurType m_eBloomType = BlurType::Standard;
};

/// Keeps a bloom effect in step with the player's option.
class BloomSwitcher final : public Component {
public:
    static void Describe(Type<BloomSwitcher>& type);

    void OnChangedBloomOn(bool bOn);

    Handle<Bloom> m_compBloom;

private:
    void OnCreate() override;
};

} // namespace orvex
