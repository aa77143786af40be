/*
 * Keeps the enabled environments in the order of enabling, so that the last entry is the current
 * one. When it is disabled, the one enabled before it takes over again. The fog accessors test for
 * a current environment first; without one, setting the fog does nothing.
 */
#include "platform/render/Environment.h"

#include "platform/runtime/Reflect.h"

namespace orvex {
namespace {

List<Handle<Environment>> s_enabled;

} // namespace

REFLECT(Atmosphere)
{
    FIELDS(skyTop, skyHorizon, ambientSky, ambientGround, fog, fogColor, fogStart, fogEnd);
}

REFLECT(Environment, Component)
{
    FIELDS(m_atmosphere);
}

Handle<Environment> Environment::current()
{
    return s_enabled.Get(s_enabled.Count() - 1);
}

bool Environment::fog()
{
    return current() && current()->m_atmosphere.fog;
}

void Environment::fog(bool value)
{
    if (current())
        current()->m_atmosphere.fog = value;
}

void Environment::OnEnable()
{
    s_enabled.Add(this);
}

void Environment::OnDisable()
{
    s_enabled.Remove(this);
}

} // namespace orvex
