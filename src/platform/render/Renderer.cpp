/*
 * Keeps a list of the enabled renderers and settles which material each one draws with: its own,
 * or a default shared by shader name.
 */
#include "platform/render/Renderer.h"

#include "platform/runtime/Reflect.h"

namespace orvex {
namespace {

std::vector<Renderer*> s_enabled;

} // namespace

REFLECT(Renderer, Component)
{
    FIELDS(m_material, m_sortingOrder);
}

std::span<Renderer* const> Renderer::All()
{
    return s_enabled;
}

const Ref<Material>& Renderer::material()
{
    // Assigning another material makes the two differ, so the next call clones again; without any
    // material the default is cloned, never edited.
    if (!m_material || m_material != m_ownCopy)
        m_material = m_ownCopy = drawnMaterial().Clone();
    return m_material;
}

List<Ref<Material>> Renderer::sharedMaterials() const
{
    return {m_material};
}

void Renderer::sharedMaterials(const List<Ref<Material>>& value)
{
    m_material = value.Get(0);
}

List<Ref<Material>> Renderer::materials()
{
    return {material()};
}

void Renderer::OnEnable()
{
    m_registryIndex = s_enabled.size();
    s_enabled.push_back(this);
}

void Renderer::OnDisable()
{
    // The last renderer takes over the freed slot, and must learn its new index before the pop;
    // removal then needs no search.
    s_enabled.back()->m_registryIndex = m_registryIndex;
    s_enabled[m_registryIndex] = s_enabled.back();
    s_enabled.pop_back();
}

const Material& Renderer::drawnMaterial() const
{
    if (m_material)
        return *m_material;

    static Dictionary<std::string, Ref<Material>> defaults;
    Ref<Material>& plain = defaults.GetOrAdd(defaultShader());
    if (!plain)
        plain = MakeRef<Material>(std::string(defaultShader()));
    return *plain;
}

} // namespace orvex
