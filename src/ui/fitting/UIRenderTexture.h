#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class RenderTexture;

/// Gives the camera on its node a texture to draw into, unless it has one.
class UIRenderTexture final : public Component {
public:
    static void Describe(Type<UIRenderTexture>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<RenderTexture> m_renderTexture;
};

} // namespace orvex
