/*
 * Each late update sizes one shared texture to the screen, then points the camera's output and the
 * image's source at it.
 */
#include "ui/fitting/UIScreenRenderTexture.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/TextureImage.h"

namespace orvex {

REFLECT(UIScreenRenderTexture, Component)
{
    FIELDS(m_camera, m_image);
}

void UIScreenRenderTexture::OnLateUpdate()
{
    const int width = Screen::width();
    const int height = Screen::height();
    if (width <= 0 || height <= 0)
        return;
    // A turn from 1280x720 to 720x1280 makes a new texture, so both comparisons below differ and
    // relink.
    if (!m_renderTexture || m_renderTexture->width() != width || m_renderTexture->height() != height)
        m_renderTexture = MakeRef<RenderTexture>(width, height);
    if (m_camera->targetTexture() != m_renderTexture)
        m_camera->targetTexture(m_renderTexture);
    if (m_image->texture() != m_renderTexture)
        m_image->texture(m_renderTexture);
}

void UIScreenRenderTexture::OnDestroy()
{
    // The camera may already be gone, and a target set by something else is kept.
    if (m_camera && m_camera->targetTexture() == m_renderTexture)
        m_camera->targetTexture(nullptr);
}

} // namespace orvex
