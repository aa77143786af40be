#pragma once

#include "platform/render/Renderer.h"

namespace orvex {

/// Draws a ribbon through points, turned towards the camera.
class LineRenderer final : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    const List<Vector3>& positions() const { return m_positions; }
    void positions(List<Vector3> value) { m_positions = std::move(value); }
    int positionCount() const { return m_positions.Count(); }
    /// New points are at the origin.
    void positionCount(int value);
    void SetPosition(int index, Vector3 position) { m_positions[index] = position; }
    /// Otherwise the points are local to the node.
    bool useWorldSpace() const { return m_useWorldSpace; }
    void useWorldSpace(bool value) { m_useWorldSpace = value; }
    void SetWidth(float start, float end);
    void SetColors(Color start, Color end);

    void Submit(DrawList& list) const override;

private:
    List<Vector3> m_positions;
    bool m_useWorldSpace = true;
    float m_startWidth = 0.1f;
    float m_endWidth = 0.1f;
    Color m_startColor{1, 1, 1, 1};
    Color m_endColor{1, 1, 1, 1};
};

} // namespace orvex
