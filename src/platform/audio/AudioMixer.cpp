/*
 * Turns a group's decibels into a linear gain and lets a mixer reach its groups by parameter name.
 * The first group created with the fallback mark is kept in a handle shared by the whole program.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/runtime/Reflect.h"

#include <cmath>

namespace orvex {

namespace {

constexpr float SilentDecibels = -80;

Handle<AudioGroup> fallbackGroup;

} // namespace

REFLECT(AudioGroup, Component)
{
    FIELDS(m_parameter, m_decibels, m_isFallback);
}

REFLECT(AudioMixer, Component) {}

Handle<AudioGroup> AudioGroup::fallback()
{
    return fallbackGroup;
}

float AudioGroup::gain() const
{
    // Levels above 0 count as 0, so a group only attenuates: -20 gives 0.1, +6 gives 1.
    return m_decibels > SilentDecibels ? std::pow(10.0f, Math::Min(m_decibels, 0) / 20) : 0;
}

void AudioGroup::OnCreate()
{
    // A second marked group changes nothing while the handle still has the first.
    if (m_isFallback && !fallbackGroup)
        fallbackGroup = this;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels)
{
    const Handle<AudioGroup> group = FindGroup(parameter);
    if (group)
        group->decibels(decibels);
    return bool(group);
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const
{
    const Handle<AudioGroup> group = FindGroup(parameter);
    return group ? std::optional(group->decibels()) : std::nullopt;
}

Handle<AudioGroup> AudioMixer::FindGroup(std::string_view parameter) const
{
    return GetComponentsInChildren<AudioGroup>(true).Find(
        [&](const Handle<AudioGroup>& group) { return group->parameter() == parameter; });
}

} // namespace orvex
