#pragma once

#include "platform/render/Material.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Component.h"

namespace orvex {

class CanvasPainter;

/// Something that is drawn in its node's rectangle.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color color() const { return m_color; }
    void color(Color value) { m_color = value; }
    float alpha() const { return m_color.a; }
    void alpha(float value) { m_color.a = value; }
    /// Empty for the plain look.
    const Ref<Material>& material() const { return m_material; }
    void material(Ref<Material> value) { m_material = std::move(value); }
    /// A raycast target takes the pointer from whatever lies beneath it, even when it is transparent.
    bool raycastTarget() const { return m_raycastTarget; }
    void raycastTarget(bool value) { m_raycastTarget = value; }

    /// The size that the content asks for. The height may depend on the width it was given.
    virtual float preferredWidth() const { return 0; }
    virtual float PreferredHeightAt(float /*width*/) const { return 0; }
    virtual void Paint(CanvasPainter& painter) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    Color m_color = Color::white;
    Ref<Material> m_material;
    bool m_raycastTarget = true;
};

} // namespace orvex
