/*
 * Turns camera settings into the numbers for drawing and picking, and keeps the list of enabled
 * cameras that main and All read. Conversions pass through viewport space: pixelRect links it to
 * pixels, and HalfExtentAt links it to the world. The angle behind HalfExtentAt comes from
 * shownFieldOfView, so points and rays follow the widened view. Drawing itself is left to the
 * compositor, once the graphics context runs.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/device/Screen.h"
#include "platform/render/gl/Compositor.h"
#include "platform/runtime/Reflect.h"

namespace orvex {
namespace {

List<Handle<Camera>> s_enabled;

} // namespace

REFLECT(Camera, Component)
{
    // CopyFrom names the same fields by hand, so a new setting belongs in both places.
    FIELDS(m_orthographic, m_orthographicSize, m_fieldOfView, m_minAspect, m_maxFieldOfView, m_pictureScale,
           m_lensShift, m_nearClip, m_farClip, m_depth, m_viewport);
    FIELDS(m_clearMode, m_backgroundColor, m_cullingMask, m_targetTexture);
}

Handle<Camera> Camera::main()
{
    return s_enabled.Find([](const Handle<Camera>& camera) { return camera->node()->tag() == "MainCamera"; });
}

Handle<Camera> Camera::current()
{
    return gl::Context::isRunning() ? gl::Compositor::instance().currentCamera() : nullptr;
}

List<Handle<Camera>> Camera::All()
{
    // Sorting a copy leaves s_enabled in its own order, on which the choice of main depends.
    List<Handle<Camera>> cameras = s_enabled;
    cameras.SortBy([](const Handle<Camera>& camera) { return camera->depth(); });
    return cameras;
}

void Camera::OnEnable()
{
    s_enabled.Add(this);
}

void Camera::OnDisable()
{
    s_enabled.Remove(this);
}

Rect Camera::pixelRect() const
{
    // The viewport holds shares of the target: {0.5, 0, 0.5, 1} on 1920 by 1080 gives {960, 0,
    // 960, 1080}.
    const Vector2 target =
        m_targetTexture ? Vector2(float(m_targetTexture->width()), float(m_targetTexture->height())) : Screen::size();
    return {Vector2::Scale(m_viewport.position(), target), Vector2::Scale(m_viewport.size(), target)};
}

int Camera::pixelWidth() const
{
    return Math::RoundToInt(pixelRect().width);
}

int Camera::pixelHeight() const
{
    return Math::RoundToInt(pixelRect().height);
}

float Camera::aspect() const
{
    const Rect pixels = pixelRect();
    // An empty picture counts as square, which keeps callers from dividing by zero.
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

float Camera::shownFieldOfView() const
{
    const float shape = aspect();
    float shown = m_fieldOfView;
    if (m_minAspect > 0 && shape < m_minAspect) {
        // Keeps the half width that the view has at minAspect. With 60 degrees, minAspect 1.5 and
        // a shape of 0.75, the tangent doubles from 0.577 to 1.155, which is about 98 degrees.
        const float halfHeight = std::tan(m_fieldOfView * Math::DegToRad / 2) * m_minAspect / shape;
        const float widened = 2 * std::atan(halfHeight) * Math::RadToDeg;
        // A limit below m_fieldOfView counts as m_fieldOfView, so it never narrows the view.
        shown = m_maxFieldOfView > 0 ? std::min(widened, std::max(m_maxFieldOfView, m_fieldOfView)) : widened;
    }
    if (m_pictureScale <= 0 || m_pictureScale == 1)
        return shown;
    // Scaling the tangent scales the picture evenly: 0.5 turns 60 degrees into about 98. It comes
    // after the limit, so the result may exceed m_maxFieldOfView.
    return 2 * std::atan(std::tan(shown * Math::DegToRad / 2) / m_pictureScale) * Math::RadToDeg;
}

Vector2 Camera::HalfExtentAt(float distance) const
{
    const float height =
        m_orthographic ? m_orthographicSize : std::tan(shownFieldOfView() * Math::DegToRad / 2) * distance;
    return {height * aspect(), height};
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const
{
    const Vector3 seen = node()->InverseTransformDirection(point - node()->position());
    const Vector2 half = HalfExtentAt(seen.z);
    // In perspective the view shrinks to a point at the camera's own plane, so the middle is
    // returned instead of a division by zero. Behind the camera the extents turn negative and
    // mirror x and y; callers must check z.
    if (half.y == 0)
        return {0.5f, 0.5f, seen.z};
    // Maps minus half to plus half onto 0 to 1, then shifts: x 2 with a half width of 4 gives
    // 0.75, and a shift of -0.2 makes it 0.55.
    return {(seen.x / half.x + 1) / 2 + m_lensShift.x, (seen.y / half.y + 1) / 2 + m_lensShift.y, seen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const
{
    // Undoes WorldToViewportPoint, so the shift has to come off before the scaling.
    const Vector2 offset = Vector2::Scale((point.xy() - m_lensShift) * 2 - Vector2::one, HalfExtentAt(point.z));
    return node()->position() + node()->TransformDirection({offset, point.z});
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const
{
    const Rect pixels = pixelRect();
    // Dividing by at least 1 keeps an empty viewport from giving infinite results.
    return {(point.x - pixels.x) / Math::Max(pixels.width, 1), (point.y - pixels.y) / Math::Max(pixels.height, 1),
            point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const
{
    const Rect pixels = pixelRect();
    return {pixels.position() + Vector2::Scale(point.xy(), pixels.size()), point.z};
}

Ray Camera::ViewportPointToRay(Vector2 point) const
{
    // The growth of the view per unit of distance. An orthographic view does not grow, so the
    // difference is zero and its rays run parallel.
    const Vector2 slope = Vector2::Scale((point - m_lensShift) * 2 - Vector2::one, HalfExtentAt(1) - HalfExtentAt(0));
    return {ViewportToWorldPoint({point, m_nearClip}), node()->TransformDirection({slope, 1})};
}

Ray Camera::ScreenPointToRay(Vector2 point) const
{
    return ViewportPointToRay(ScreenToViewportPoint(point).xy());
}

void Camera::CopyFrom(const Camera& other)
{
    node()->position(other.node()->position());
    node()->rotation(other.node()->rotation());
    m_orthographic = other.m_orthographic;
    m_orthographicSize = other.m_orthographicSize;
    m_fieldOfView = other.m_fieldOfView;
    m_minAspect = other.m_minAspect;
    m_maxFieldOfView = other.m_maxFieldOfView;
    m_pictureScale = other.m_pictureScale;
    m_lensShift = other.m_lensShift;
    m_nearClip = other.m_nearClip;
    m_farClip = other.m_farClip;
    m_depth = other.m_depth;
    m_viewport = other.m_viewport;
    m_clearMode = other.m_clearMode;
    m_backgroundColor = other.m_backgroundColor;
    m_cullingMask = other.m_cullingMask;
    m_targetTexture = other.m_targetTexture;
}

void Camera::Render()
{
    RenderWithShader(nullptr);
}

void Camera::RenderWithShader(const Ref<Shader>& shader)
{
    if (gl::Context::isRunning())
        gl::Compositor::instance().DrawOnRequest(*this, shader.get(), gl::Compositor::ShouldMultisample(false));
}

} // namespace orvex
