/*
 * Copies bloom values between a map's settings and the camera's effect, and switches a bloom
 * effect on or off with the player's option.
 */
#include "battle/stage/maps/BloomSettings.h"

#include "platform/runtime/Reflect.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {

REFLECT(BloomSettings)
{
    FIELDS(m_fBloomThreshold, m_fBloomIntensity, m_fBloomBlurSize, m_iBloomBlurIterations, m_eBloomType);
}

// Both overloads carry the same five values. A new setting needs a line in each and a place in
// `FIELDS`, or it is lost on the way.
void BloomSettings::CopySettings(Handle<Bloom> bloomEffect, BloomSettings& bloomSettings)
{
    if (!bloomEffect)
        return;
    bloomSettings.m_fBloomThreshold = bloomEffect->threshold;
    bloomSettings.m_fBloomIntensity = bloomEffect->intensity;
    bloomSettings.m_fBloomBlurSize = bloomEffect->blurSize;
    bloomSettings.m_iBloomBlurIterations = bloomEffect->blurIterations;
    bloomSettings.m_eBloomType = bloomEffect->blurType;
}

void BloomSettings::CopySettings(const BloomSettings& bloomSettings, Handle<Bloom> bloomEffect)
{
    if (!bloomEffect)
        return;
    bloomEffect->threshold = bloomSettings.m_fBloomThreshold;
    bloomEffect->intensity = bloomSettings.m_fBloomIntensity;
    bloomEffect->blurSize = bloomSettings.m_fBloomBlurSize;
    bloomEffect->blurIterations = bloomSettings.m_iBloomBlurIterations;
    bloomEffect->blurType = bloomSettings.m_eBloomType;
}

REFLECT(BloomSwitcher, Component)
{
    FIELDS(m_compBloom);
}

void BloomSwitcher::OnCreate()
{
    Vorn5DataManager::s_onBloomOn.Add(this, &BloomSwitcher::OnChangedBloomOn);
    // The subscription serves later changes; this call applies the option as it stands now.
    OnChangedBloomOn(Vorn5DataManager::isBloomOn());
}

void BloomSwitcher::OnChangedBloomOn(bool bOn)
{
    // The effect is optional, and without one a change of the option does nothing here.
    if (m_compBloom)
        m_compBloom->enabled(bOn);
}

} // namespace orvex
