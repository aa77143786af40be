#pragma once

#include "platform/render/Camera.h"

namespace orvex {

/// A rig that carries a render camera.
class CameraBase : public Component {
public:
    static void Describe(Type<CameraBase>& type);

    Handle<orvex::Camera> Camera() const { return m_camera; }

    /// A component beside the render camera, such as an image effect.
    template <class T>
    Handle<T> GetCameraComponent() const
    {
        return m_camera ? m_camera->GetComponent<T>() : nullptr;
    }

protected:
    /// An override calls this first.
    void OnCreate() override;

    Handle<orvex::Camera> m_camera;
    Handle<Node> m_transform;
    Handle<Node> m_transCamera;
};

} // namespace orvex
