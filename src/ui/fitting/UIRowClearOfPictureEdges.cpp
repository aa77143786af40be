#include "ui/fitting/UIRowClearOfPictureEdges.h"

#include "platform/render/Camera.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(UIRowClearOfPictureEdges, Component)
{
    FIELDS(m_camera, m_reach);
}

namespace {

/// The steps, in shares of the spacing, by which the row is tried farther from where it was put, up to half of it.
constexpr float ShiftStep = 0.02f;
constexpr int ShiftSteps = 25;

} // namespace

void UIRowClearOfPictureEdges::OnStart()
{
    for (const Handle<Node>& child : node()->children()) {
        m_row.Add(child);
        m_designed.Add(child->localPosition());
    }
}

bool UIRowClearOfPictureEdges::IsCut(Vector3 place, const Rect& pixels) const
{
    const Vector3 centre = m_camera->WorldToScreenPoint(node()->TransformPoint(place));
    if (centre.z <= 0)
        return false;
    const Vector3 side = m_camera->WorldToScreenPoint(node()->TransformPoint(place + Vector3{m_reach, 0, 0}));
    const float reach = Math::Abs(side.x - centre.x);
    const auto across = [&](float edge) { return centre.x - reach < edge && edge < centre.x + reach; };
    return across(pixels.xMin()) || across(pixels.xMax());
}

bool UIRowClearOfPictureEdges::CutsAny(float shift, const Rect& pixels) const
{
    const Vector3 spacing = m_designed[1] - m_designed[0];
    for (const Vector3& place : m_designed) {
        if (IsCut(place + spacing * shift, pixels))
            return true;
    }
    return false;
}

void UIRowClearOfPictureEdges::OnLateUpdate()
{
    Fit();
}

void UIRowClearOfPictureEdges::Fit()
{
    if (!m_camera || m_designed.Count() < 2)
        return;
    const Framing framing{m_camera->pixelRect(), m_camera->pictureScale(), m_camera->lensShift()};
    if (m_framed == framing)
        return;
    m_framed = framing;
    // The nearest shift that cuts none, trying each side in turn; where every one cuts some, the row stays put.
    m_shift = 0;
    for (int steps = 0; steps <= ShiftSteps; ++steps) {
        const float step = ShiftStep * float(steps);
        if (!CutsAny(step, framing.pixels)) {
            m_shift = step;
            break;
        }
        if (steps > 0 && !CutsAny(-step, framing.pixels)) {
            m_shift = -step;
            break;
        }
    }
    const Vector3 spacing = m_designed[1] - m_designed[0];
    for (int k = 0; k < m_row.Count(); ++k) {
        if (m_row[k])
            m_row[k]->localPosition(m_designed[k] + spacing * m_shift);
    }
}

} // namespace orvex
