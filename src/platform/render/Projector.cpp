/*
 * Lays one horizontal quad just above the parent's height, straight below the node, in the decal
 * stage.
 */
#include "platform/render/Projector.h"

#include "platform/render/DrawList.h"
#include "platform/runtime/Reflect.h"

namespace orvex {
namespace {

/// Keeps the shadow from flickering in and out of the ground.
constexpr float Lift = 0.03f;

} // namespace

REFLECT(Projector, Renderer)
{
    FIELDS(m_diameter, m_color);
}

void Projector::Submit(DrawList& list) const
{
    const Handle<Node> feet = node()->parent() ? node()->parent() : node();
    const Vector3 center = node()->position().WithY(feet->position().y + Lift);
    // The world x scale alone sizes both sides, so the blob stays round: diameter 1.5 at scale 2
    // gives radius 1.5.
    const float radius = m_diameter / 2 * node()->worldScale().x;
    FillQuad(list.AddQuads(*this, drawnMaterial(), Texture::SoftDisc().get(), 1, DrawList::Stage::Decals), center,
             Vector3::right * radius, Vector3::forward * radius, m_color);
}

} // namespace orvex
