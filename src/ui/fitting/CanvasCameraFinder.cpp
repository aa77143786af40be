/*
 * Hands the main camera to a canvas on enabling, taking the canvas from its own node if none is
 * set.
 */
#include "ui/fitting/CanvasCameraFinder.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace orvex {

REFLECT(CanvasCameraFinder, Component)
{
    FIELDS(canvas, viewCamera);
}

void CanvasCameraFinder::OnEnable()
{
    if (!canvas)
        canvas = GetComponent<Canvas>();
    // A camera already held is kept.
    if (const auto camera = Camera::main(); camera && !viewCamera)
        SetCamera(camera);
}

void CanvasCameraFinder::SetCamera(Handle<Camera> camera)
{
    if (!canvas)
        return;
    viewCamera = camera;
    canvas->camera(camera);
}

} // namespace orvex
