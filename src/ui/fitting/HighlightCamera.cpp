/*
 * Copies projection, clip planes and viewport from one camera to the one on this node, at creation
 * and on each update.
 */
#include "ui/fitting/HighlightCamera.h"

#include "platform/render/Camera.h"

namespace orvex {

REFLECT(HighlightCamera, Component)
{
    FIELDS(fromCamera);
}

void HighlightCamera::OnCreate()
{
    toCamera = GetComponent<Camera>();
    CopyCameraSetting();
}

void HighlightCamera::CopyCameraSetting()
{
    // With either camera missing nothing is copied, and the next update tries again.
    if (!fromCamera || !toCamera)
        return;
    toCamera->orthographic(fromCamera->orthographic());
    toCamera->fieldOfView(fromCamera->fieldOfView());
    toCamera->nearClip(fromCamera->nearClip());
    toCamera->farClip(fromCamera->farClip());
    toCamera->viewport(fromCamera->viewport());
}

} // namespace orvex
