/*
 * Adapts canvases, cameras and panels to the shape of the screen. The wide-screen scaler does its
 * work at start, while the others that act by themselves compare the present size or area with the
 * one they remember, every frame, and refit when it differs. The two camera components look up
 * their camera on creation, and their refresh does nothing without it.
 */
#include "ui/fitting/ScreenFitting.h"

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace orvex {

REFLECT(UIWideScreenScaler, Component)
{
    FIELDS(defaultWidth, defaultHeight, m_arrCanvasScaler);
}

void UIWideScreenScaler::ScaleWideScreen()
{
    // At 1280 x 720 the design's ratio is 0.5625: a 1920 x 1080 screen equals it and returns, a
    // 2400 x 1080 one has 0.45 and goes on.
    if (defaultHeight / defaultWidth <= Screen::size().y / Screen::size().x)
        return;
    for (const Handle<CanvasScaler>& scaler : m_arrCanvasScaler) {
        if (scaler)
            scaler->match(1);
    }
}

REFLECT(UIWorldSpaceCameraScaler, Component)
{
    FIELDS(defaultWidth, defaultHeight);
}

void UIWorldSpaceCameraScaler::OnCreate()
{
    uiCamera = GetComponent<Camera>();
    Refresh();
}

void UIWorldSpaceCameraScaler::OnLateUpdate()
{
    if (cachedWidth != Screen::width() || cachedHeight != Screen::height())
        Refresh();
}

void UIWorldSpaceCameraScaler::Refresh()
{
    // Stored before the camera check, so that a missing camera doesn't bring a refresh every
    // frame.
    cachedWidth = Screen::width();
    cachedHeight = Screen::height();
    if (!uiCamera)
        return;

    // A 2400 x 1080 screen is 1.25 times as wide as the design, so the viewport is 0.8 wide from x
    // 0.1; a 1024 x 768 one gives 0.75, so it is 0.75 high from y 0.125.
    const float wideness = (Screen::size().x / Screen::size().y) / (defaultWidth / defaultHeight);
    const Vector2 size = wideness < 1 ? Vector2(1, wideness) : Vector2(1 / wideness, 1);
    uiCamera->viewport({(Vector2::one - size) / 2, size});
}

REFLECT(SetCanvasBounds, Component)
{
    FIELDS(canvas, panel);
}

namespace {

void AnchorTo(const Handle<Node>& panel, Rect area)
{
    // Anchors are shares of the parent, so pixels are divided by the screen's size.
    const auto share = [](Vector2 pixels) { return Vector2(pixels.x / Screen::size().x, pixels.y / Screen::size().y); };
    if (panel)
        panel->SetAnchors(share(area.min()), share(area.max()));
}

} // namespace

Rect SetCanvasBounds::GetSafeArea(bool /*applyWidth*/, bool /*applyHeight*/)
{
    return {Vector2::zero, Screen::size()};
}

void SetCanvasBounds::SetSafeArea(const Handle<Node>& target, bool applyWidth, bool applyHeight)
{
    AnchorTo(target, GetSafeArea(applyWidth, applyHeight));
}

void SetCanvasBounds::ApplySafeArea(Rect area)
{
    AnchorTo(panel, area);
    lastSafeArea = area;
}

void SetCanvasBounds::OnUpdate()
{
    if (const Rect area = GetSafeArea(); area != lastSafeArea)
        ApplySafeArea(area);
}

REFLECT(UISafeAreaController, Component)
{
    FIELDS(applyWidth, applyHeight, m_arrCanvasScaler);
}

REFLECT(CanvasCameraFitter, Component)
{
    FIELDS(targetRectTransform, targetCanvas);
}

void CanvasCameraFitter::OnCreate()
{
    targetCamera = GetComponent<Camera>();
    Refresh();
}

void CanvasCameraFitter::OnUpdate()
{
    if (targetCanvas && targetCanvas->pixelRect().size() != Vector2(cachedWidth, cachedHeight))
        Refresh();
}

void CanvasCameraFitter::Refresh()
{
    if (!targetCamera || !targetCanvas || !targetRectTransform)
        return;

    cachedWidth = targetCanvas->pixelRect().width;
    cachedHeight = targetCanvas->pixelRect().height;
    // Layout comes later in the frame.
    targetCanvas->Update();
    targetCamera->orthographic(true);
    // Orthographic size is half the visible height: 360 for a canvas 720 pixels tall.
    targetCamera->orthographicSize(cachedHeight / 2);
    node()->localPosition(Vector3(targetRectTransform->size() / 2));
}

} // namespace orvex
