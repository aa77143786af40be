#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Camera;
class Canvas;

/// Gives a canvas the main camera each time it is shown.
class CanvasCameraFinder final : public Component {
public:
    static void Describe(Type<CanvasCameraFinder>& type);

    void SetCamera(Handle<Camera> camera);

private:
    void OnEnable() override;
    void OnDisable() override { viewCamera = nullptr; }

    Handle<Canvas> canvas;
    Handle<Camera> viewCamera;
};

} // namespace orvex
