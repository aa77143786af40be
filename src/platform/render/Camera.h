#pragma once

#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace orvex {

/// What a camera wipes before it draws. Sky is the gradient of the `Environment`, or else the background colour.
ENUM(ClearMode, Sky, Color, Depth, Nothing);

/// Looks along its node's forward axis. Enabled cameras draw every frame by rising depth, those with a target texture
/// first. Screen points are pixels from the bottom left, viewport points run from 0 to 1, and the z of both is the
/// distance in front of the camera.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first enabled camera whose node is tagged "MainCamera".
    static Handle<Camera> main();
    /// The camera that is drawing, or whose after-camera hooks are running.
    static Handle<Camera> current();
    /// The enabled cameras by rising depth.
    static List<Handle<Camera>> All();

    bool orthographic() const { return m_orthographic; }
    void orthographic(bool value) { m_orthographic = value; }
    /// Half the height of an orthographic view.
    float orthographicSize() const { return m_orthographicSize; }
    void orthographicSize(float value) { m_orthographicSize = value; }
    /// Vertical, in degrees.
    float fieldOfView() const { return m_fieldOfView; }
    void fieldOfView(float value) { m_fieldOfView = value; }
    /// The narrowest shape, width over height, whose width the view keeps: on a taller screen its vertical angle
    /// widens instead of the sides being cut off. 0 keeps the vertical angle in every shape.
    float minAspect() const { return m_minAspect; }
    void minAspect(float value) { m_minAspect = value; }
    /// The widest vertical angle that `minAspect` may widen the view to, in degrees; 0 sets no limit. On a very tall
    /// screen the sides are then cut after all, rather than everything shrinking beyond reading.
    float maxFieldOfView() const { return m_maxFieldOfView; }
    void maxFieldOfView(float value) { m_maxFieldOfView = value; }
    /// How large a perspective picture is drawn about its middle: below 1 it widens the angles beyond what
    /// `fieldOfView` and `minAspect` give, so that everything stands that much nearer the middle and shows smaller.
    float pictureScale() const { return m_pictureScale; }
    void pictureScale(float value) { m_pictureScale = value; }
    /// The vertical angle that is drawn, in degrees: `fieldOfView`, widened on a screen narrower than `minAspect`, up
    /// to `maxFieldOfView`, then by `pictureScale`.
    float shownFieldOfView() const;
    /// How far the picture moves across the viewport, in shares of its width and height, its angles kept: -0.2 in y
    /// draws the middle a fifth of the height lower, and shows that much more of what lies above.
    Vector2 lensShift() const { return m_lensShift; }
    void lensShift(Vector2 value) { m_lensShift = value; }
    float nearClip() const { return m_nearClip; }
    void nearClip(float value) { m_nearClip = value; }
    float farClip() const { return m_farClip; }
    void farClip(float value) { m_farClip = value; }
    float depth() const { return m_depth; }
    void depth(float value) { m_depth = value; }
    /// The share of the target that is drawn to.
    Rect viewport() const { return m_viewport; }
    void viewport(Rect value) { m_viewport = value; }
    ClearMode clearMode() const { return m_clearMode; }
    void clearMode(ClearMode value) { m_clearMode = value; }
    Color backgroundColor() const { return m_backgroundColor; }
    void backgroundColor(Color value) { m_backgroundColor = value; }
    /// One bit for each layer that is drawn.
    int cullingMask() const { return m_cullingMask; }
    void cullingMask(int value) { m_cullingMask = value; }
    bool Sees(int layer) const { return (static_cast<uint32_t>(m_cullingMask) >> (layer & 31) & 1) != 0; }
    const Ref<RenderTexture>& targetTexture() const { return m_targetTexture; }
    void targetTexture(Ref<RenderTexture> value) { m_targetTexture = std::move(value); }

    /// The viewport in pixels of the screen or the target texture.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    /// The ray starts on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    /// Takes every setting of the other camera, and its place in the world.
    void CopyFrom(const Camera& other);
    /// Draws once, also while disabled. Does nothing until `Graphics` has started.
    void Render();
    /// The same with one shader in place of every material's. Canvases and effects are left out.
    void RenderWithShader(const Ref<Shader>& shader);

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half the width and height of what is seen at a distance.
    Vector2 HalfExtentAt(float distance) const;

    bool m_orthographic = false;
    float m_orthographicSize = 5;
    float m_fieldOfView = 60;
    float m_minAspect = 0;
    float m_maxFieldOfView = 0;
    float m_pictureScale = 1;
    Vector2 m_lensShift;
    float m_nearClip = 0.3f;
    float m_farClip = 1000;
    float m_depth = 0;
    Rect m_viewport{0, 0, 1, 1};
    ClearMode m_clearMode = ClearMode::Sky;
    Color m_backgroundColor{0.05f, 0.07f, 0.13f, 1};
    int m_cullingMask = -1;
    Ref<RenderTexture> m_targetTexture;
};

} // namespace orvex
