/*
 * Draws the outline as an extra pass after each camera that sees the node. The tree moves to a
 * layer of its own for that pass, so the second camera draws nothing else.
 */
#pragma once

#include "platform/render/Camera.h"

namespace orvex {

/// Outlines its node's tree the way the game does: with a second camera and a replacement shader.
class Outliner final : public Component {
public:
    Color color = Color::white;
    float width = 0.02f;

private:
    static constexpr int OutlineLayer = 7;

    void OnCreate() override
    {
        m_camera = Node::Create("Outline camera")->AddComponent<Camera>();
        // Disabled, so it draws only when told to below.
        m_camera->enabled(false);
    }

    void OnAfterCamera(Camera& camera) override
    {
        const int layer = node()->layer();
        if (!camera.Sees(layer))
            return;

        m_camera->CopyFrom(camera);
        // Keeps the picture already drawn, over which the outline goes.
        m_camera->clearMode(ClearMode::Nothing);
        m_camera->cullingMask(1 << OutlineLayer);
        for (const auto& [name, value] :
             {std::pair{"_Outline", width}, {"_R", color.r}, {"_G", color.g}, {"_B", color.b}, {"_A", color.a}})
            Shader::SetGlobalFloat(name, value);

        node()->SetLayerInChildren(OutlineLayer);
        m_camera->RenderWithShader(Shader::Find("Outline"));
        // The whole tree takes the root's layer, so its nodes are expected to share one.
        node()->SetLayerInChildren(layer);
    }

    Handle<Camera> m_camera;
};

} // namespace orvex
