#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Camera;
class RenderTexture;
class TextureImage;

/// Shows on its texture image what a camera draws, into a texture as large as the screen. It follows the screen's
/// size, so that the picture stays sharp and keeps its shape.
class UIScreenRenderTexture final : public Component {
public:
    static void Describe(Type<UIScreenRenderTexture>& type);

private:
    void OnLateUpdate() override;
    void OnDestroy() override;

    Handle<Camera> m_camera;
    Handle<TextureImage> m_image;
    Ref<RenderTexture> m_renderTexture;
};

} // namespace orvex
