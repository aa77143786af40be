/*
 * Turns a list of points into a ribbon of quads, one for each pair of neighbouring points, and
 * hands it to the draw list. It is built anew at each submit, because its sideways direction
 * depends on the view.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/DrawList.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(LineRenderer, Renderer)
{
    FIELDS(m_positions, m_useWorldSpace, m_startWidth, m_endWidth, m_startColor, m_endColor);
}

void LineRenderer::positionCount(int value)
{
    m_positions.Resize(value);
}

void LineRenderer::SetWidth(float start, float end)
{
    m_startWidth = start;
    m_endWidth = end;
}

void LineRenderer::SetColors(Color start, Color end)
{
    m_startColor = start;
    m_endColor = end;
}

void LineRenderer::Submit(DrawList& list) const
{
    const int last = m_positions.Count() - 1;
    // Fewer than two points make no quad.
    if (last < 1)
        return;

    const View& view = list.view();
    const auto pointAt = [&](int index) {
        // Clamping lets the ends ask for a neighbour beyond the line: at index 0 the direction
        // runs from point 0 to point 1, elsewhere from the previous point to the next.
        const Vector3 point = m_positions[Math::Clamp(index, 0, last)];
        return m_useWorldSpace ? point : node()->TransformPoint(point);
    };
    FillRibbon(list.AddQuads(*this, drawnMaterial(), nullptr, last), [&](int index, float along) {
        const Vector3 point = pointAt(index);
        const Vector3 sight = view.orthographic ? view.forward : point - view.position;
        // At right angles to both the line of sight and the line itself, so the flat side faces
        // the viewer.
        const Vector3 across = Vector3::Cross(sight, pointAt(index + 1) - pointAt(index - 1)).normalized();
        const Vector3 half = across * (Math::Lerp(m_startWidth, m_endWidth, along) / 2);
        const Color color = Color::Lerp(m_startColor, m_endColor, along);
        return std::pair<FlatVertex, FlatVertex>{{point - half, {along, 0}, color}, {point + half, {along, 1}, color}};
    });
}

} // namespace orvex
