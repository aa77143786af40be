#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace orvex {

class DrawList;

/// A component that cameras draw while it is enabled and its node's layer is in their mask.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// The enabled renderers of active nodes, in no particular order.
    static std::span<Renderer* const> All();

    /// The material as stored, which other renderers may use too. Without one a plain default is drawn.
    const Ref<Material>& sharedMaterial() const { return m_material; }
    void sharedMaterial(Ref<Material> value) { m_material = std::move(value); }
    /// This renderer's own copy of its material, made on first use.
    const Ref<Material>& material();
    void material(Ref<Material> value) { sharedMaterial(std::move(value)); }
    /// The same as lists, for code that walks material slots. A renderer has one slot.
    List<Ref<Material>> sharedMaterials() const;
    void sharedMaterials(const List<Ref<Material>>& value);
    List<Ref<Material>> materials();

    /// Among blended things and canvases a higher order is drawn later; equal orders are drawn far to near.
    int sortingOrder() const { return m_sortingOrder; }
    void sortingOrder(int value) { m_sortingOrder = value; }

    /// Hands this renderer's triangles to the camera that is drawing.
    virtual void Submit(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// What is drawn without a material.
    virtual std::string_view defaultShader() const { return "Particles/Alpha"; }
    const Material& drawnMaterial() const;

private:
    Ref<Material> m_material;
    int m_sortingOrder = 0;
    Ref<Material> m_ownCopy;
    size_t m_registryIndex = 0;
};

} // namespace orvex
