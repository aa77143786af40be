/*
 * Gives a camera that has no target a square render texture at start and detaches it on
 * destruction.
 */
#include "ui/fitting/UIRenderTexture.h"

#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

namespace orvex {

REFLECT(UIRenderTexture, Component) {}

namespace {

constexpr int TextureSize = 512;

} // namespace

void UIRenderTexture::OnStart()
{
    const auto camera = GetComponent<Camera>();
    if (!camera || camera->targetTexture())
        return;
    m_renderTexture = MakeRef<RenderTexture>(TextureSize, TextureSize);
    camera->targetTexture(m_renderTexture);
}

void UIRenderTexture::OnDestroy()
{
    // A different texture set on the camera in the meantime is left in place.
    if (const auto camera = GetComponent<Camera>(); camera && camera->targetTexture() == m_renderTexture)
        camera->targetTexture(nullptr);
}

} // namespace orvex
