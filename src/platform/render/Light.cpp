/*
 * Keeps the list of enabled lights, which each light joins in `OnEnable` and leaves in
 * `OnDisable`; `All` gives out that list itself, not a copy.
 */
#include "platform/render/Light.h"

#include "platform/runtime/Reflect.h"

namespace orvex {
namespace {

List<Handle<Light>> s_enabled;

} // namespace

REFLECT(Light, Component)
{
    FIELDS(m_type, m_color, m_intensity, m_range);
}

const List<Handle<Light>>& Light::All()
{
    return s_enabled;
}

void Light::OnEnable()
{
    s_enabled.Add(this);
}

void Light::OnDisable()
{
    s_enabled.Remove(this);
}

} // namespace orvex
