#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace orvex {

/// Draws a mesh at its node. Without a material it is lit and shows its vertex colours.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    const Ref<Mesh>& mesh() const { return m_mesh; }
    void mesh(Ref<Mesh> value) { m_mesh = std::move(value); }
    /// The box around the mesh in the world.
    Bounds bounds() const;

    void Submit(DrawList& list) const override;

private:
    std::string_view defaultShader() const override { return "Lit"; }

    Ref<Mesh> m_mesh;
};

} // namespace orvex
