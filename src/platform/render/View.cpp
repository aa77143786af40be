/*
 * Builds what drawing must know about a viewpoint: its axes, its projection, its light and its
 * atmosphere. Both a camera's view and the flat overlay start out in a fixed studio light, which a
 * camera without a target texture then replaces with what the scene offers. The finished view can
 * also tell whether a box may be visible.
 */
#include "platform/render/View.h"

#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
#include "platform/render/Light.h"
#include "platform/scene/Node.h"

namespace orvex {
namespace {

/// How many pixels a model in a window may reach in front of and behind the screen.
constexpr float OverlayDepth = 4000;

Matrix4x4 ProjectionOf(const Camera& camera)
{
    // The viewport runs from -1 to 1 in clip space, twice its share.
    const Matrix4x4 shift = Matrix4x4::Translate({camera.lensShift() * 2, 0});
    if (!camera.orthographic())
        return shift *
               Matrix4x4::Perspective(camera.shownFieldOfView(), camera.aspect(), camera.nearClip(), camera.farClip());
    // Half the height shown: a size of 5 at aspect 2 covers -10 to 10 across and -5 to 5 upwards.
    const float top = camera.orthographicSize();
    const float right = top * camera.aspect();
    return shift * Matrix4x4::Ortho(-right, right, -top, top, camera.nearClip(), camera.farClip());
}

void TakeSceneLights(View& view)
{
    // Starting at 0 means that a black sun never counts. Without a brighter one the view keeps its
    // studio sun.
    float brightestSun = 0;
    float nearestLamp = Math::Infinity;
    for (const auto& light : Light::All()) {
        const Color color = light->color() * light->intensity();
        const Vector3 position = light->node()->position();
        // Measured from the view, whose position must therefore be set before this is called.
        const float distance = Vector3::Distance(position, view.position);
        // Of equally bright suns the first in the list wins, and likewise the first of equally
        // near lamps.
        if (light->type() == LightType::Directional && color.grayscale() > brightestSun) {
            brightestSun = color.grayscale();
            view.sunColor = color;
            view.towardsSun = light->node()->rotation() * Vector3::back;
        } else if (light->type() == LightType::Point && distance < nearestLamp) {
            nearestLamp = distance;
            view.lampColor = color;
            view.lampPosition = position;
            view.lampRange = light->range();
        }
    }
}

} // namespace

View View::Of(const Camera& camera)
{
    const Quaternion rotation = camera.node()->rotation();
    View view{
        .position = camera.node()->position() + rotation * CameraShake::OffsetOf(camera),
        .right = rotation * Vector3::right,
        .up = rotation * Vector3::up,
        .forward = rotation * Vector3::forward,
        .orthographic = camera.orthographic(),
        .aspect = camera.aspect(),
        .fieldOfView = camera.shownFieldOfView(),
        .lensShift = camera.lensShift(),
    };
    // The inverse of the camera's placement takes world to camera space. Scale is fixed at one, so
    // that a scaled node does not distort the picture.
    view.toClip = ProjectionOf(camera) * Matrix4x4::TRS(view.position, rotation, Vector3::one).inverse();
    // Must come before the scene's lights, as it would overwrite them.
    view = view.InStudioLight();

    // A camera with a texture shows a model in a window, which the map's night or fog should not swallow.
    if (!camera.targetTexture()) {
        TakeSceneLights(view);
        if (const auto environment = Environment::current())
            view.atmosphere = environment->atmosphere();
    }
    return view;
}

View View::Overlay(Vector2 screenSize)
{
    // The projection maps screen pixels directly, with (0, 0) at the bottom left; the position
    // does not enter into it.
    const View view{
        .position = {screenSize / 2, -OverlayDepth},
        .toClip = Matrix4x4::Ortho(0, screenSize.x, 0, screenSize.y, -OverlayDepth, OverlayDepth),
        .aspect = screenSize.x / screenSize.y,
    };
    return view.InStudioLight();
}

View View::InStudioLight() const
{
    View view = *this;
    view.atmosphere = {};
    // Above, to the left of and behind the viewer. It is built from the view's own axes, so the
    // light turns with the camera.
    view.towardsSun = (up * 0.5f - right * 0.4f - forward * 0.8f).normalized();
    view.sunColor = {1.15f, 1.1f, 1};
    view.lampRange = 0;
    return view;
}

bool View::MaySee(const Bounds& box, const Matrix4x4& toWorld) const
{
    // The centre is a point and takes the translation; the edges below are directions from it,
    // half the box long, and must not.
    const Vector4 center = toClip * Vector4(toWorld.MultiplyAffine(box.center), 1);
    std::array<Vector4, 3> edges;
    for (int axis = 0; axis < 3; ++axis)
        edges[axis] = toClip * (toWorld.columns[axis] * box.extents[axis]);

    // The six planes of clip space are w + x = 0, w - x = 0 and so on.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // The distance of the box's farthest corner inside the plane. With w = 10 and x = -14
            // the centre is at -4 for side 1; edges adding 5 bring it to 1, so the box may show,
            // while edges adding 3 leave -1.
            float farthestInside = center.w + side * center[axis];
            for (const Vector4& edge : edges)
                farthestInside += std::abs(edge.w + side * edge[axis]);
            // One plane with the whole box outside is enough to reject it. A box outside the view
            // but not wholly beyond any single plane still passes, so true means only perhaps.
            if (farthestInside < 0)
                return false;
        }
    }
    return true;
}

} // namespace orvex
