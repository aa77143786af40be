#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvex {

/// A loudness shared by the sources that play through it.
class AudioGroup final : public Component {
public:
    static void Describe(Type<AudioGroup>& type);

    /// The group of sources that name none, if one is marked as such.
    static Handle<AudioGroup> fallback();

    /// The name under which its mixer offers the decibels.
    const std::string& parameter() const { return m_parameter; }
    void parameter(std::string value) { m_parameter = std::move(value); }

    /// Reads back as it was written. Anything at or below -80 is silence.
    float decibels() const { return m_decibels; }
    void decibels(float value) { m_decibels = value; }
    float gain() const;

private:
    void OnCreate() override;

    std::string m_parameter;
    float m_decibels = 0;
    bool m_isFallback = false;
};

/// Offers the groups on and below its node as named parameters.
class AudioMixer final : public Component {
public:
    static void Describe(Type<AudioMixer>& type);

    /// False when no group has this parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    Handle<AudioGroup> FindGroup(std::string_view parameter) const;
};

} // namespace orvex
