#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Camera;

/// Keeps the projection of the camera on its node equal to another's.
class HighlightCamera final : public Component {
public:
    static void Describe(Type<HighlightCamera>& type);

    void CopyCameraSetting();

    Handle<Camera> fromCamera;
    Handle<Camera> toCamera;

private:
    void OnCreate() override;
    void OnUpdate() override { CopyCameraSetting(); }
};

} // namespace orvex
