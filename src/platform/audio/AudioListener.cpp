/*
 * Counts the enabled listeners, up in OnEnable and down in OnDisable, so asking for one is a
 * comparison.
 */
#include "platform/audio/AudioListener.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

namespace {

int enabledListeners = 0;

} // namespace

REFLECT(AudioListener, Component) {}

bool AudioListener::isAnyEnabled()
{
    return enabledListeners > 0;
}

void AudioListener::OnEnable()
{
    ++enabledListeners;
}

void AudioListener::OnDisable()
{
    --enabledListeners;
}

} // namespace orvex
