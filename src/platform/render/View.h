#pragma once

#include "platform/render/Environment.h"

namespace orvex {

class Camera;

/// From where, and in what light, something is drawn.
struct View {
    /// With the scene's lights and atmosphere.
    static View Of(const Camera& camera);
    /// World space is the screen's pixels, in studio light.
    static View Overlay(Vector2 screenSize);

    /// The same view in a light that flatters a model, whatever the scene's is.
    View InStudioLight() const;
    /// False when the box is certainly out of sight.
    bool MaySee(const Bounds& box, const Matrix4x4& toWorld) const;
    float DistanceTo(Vector3 point) const { return Vector3::Dot(point - position, forward); }

    Vector3 position;
    Vector3 right = Vector3::right;
    Vector3 up = Vector3::up;
    Vector3 forward = Vector3::forward;
    Matrix4x4 toClip;
    bool orthographic = true;
    float aspect = 1;
    float fieldOfView = 60;
    /// The camera's, in shares of the viewport.
    Vector2 lensShift;

    Atmosphere atmosphere;
    Vector3 towardsSun;
    Color sunColor;
    Vector3 lampPosition;
    Color lampColor;
    /// 0 without a point light.
    float lampRange = 0;
};

} // namespace orvex
