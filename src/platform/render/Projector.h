#pragma once

#include "platform/render/Renderer.h"

namespace orvex {

/// Casts a blob shadow, or its material's picture, straight down on level ground. The ground is at the height of the
/// node's parent, where a figure's feet are.
class Projector final : public Renderer {
public:
    static void Describe(Type<Projector>& type);

    /// Before the node's scale.
    float diameter() const { return m_diameter; }
    void diameter(float value) { m_diameter = value; }
    Color color() const { return m_color; }
    void color(Color value) { m_color = value; }

    void Submit(DrawList& list) const override;

private:
    float m_diameter = 1.5f;
    Color m_color{0.02f, 0.03f, 0.08f, 0.5f};
};

} // namespace orvex
