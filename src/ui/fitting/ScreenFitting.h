#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Camera;
class Canvas;
class CanvasScaler;

// Components that adapt the layout for 1280 x 720 to a screen of another shape.

/// Has canvases follow the height of a screen that is wider than the design.
class UIWideScreenScaler final : public Component {
public:
    static void Describe(Type<UIWideScreenScaler>& type);

    void ScaleWideScreen();

    float defaultWidth = 1280;
    float defaultHeight = 720;
    List<Handle<CanvasScaler>> m_arrCanvasScaler;

private:
    void OnStart() override { ScaleWideScreen(); }
};

/// Keeps the camera on its node at the design's shape, between bars.
class UIWorldSpaceCameraScaler final : public Component {
public:
    static void Describe(Type<UIWorldSpaceCameraScaler>& type);

    void Refresh();

    float defaultWidth = 1280;
    float defaultHeight = 720;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Handle<Camera> uiCamera;
    int cachedWidth = 0;
    int cachedHeight = 0;
};

/// Keeps a panel on the usable part of the screen.
class SetCanvasBounds final : public Component {
public:
    static void Describe(Type<SetCanvasBounds>& type);

    /// In pixels. A window has no notch, so it is the whole screen.
    static Rect GetSafeArea(bool applyWidth = true, bool applyHeight = true);
    static void SetSafeArea(const Handle<Node>& target, bool applyWidth, bool applyHeight);
    void ApplySafeArea(Rect area);

    Handle<Node> canvas;
    Handle<Node> panel;

private:
    void OnUpdate() override;

    Rect lastSafeArea;
};

/// The arguments of `SetCanvasBounds::SetSafeArea` for a scene's panels.
class UISafeAreaController final : public Component {
public:
    static void Describe(Type<UISafeAreaController>& type);

    bool applyWidth = true;
    bool applyHeight = true;
    List<Handle<Node>> m_arrCanvasScaler;
};

/// Has the camera on its node see exactly a canvas, without perspective.
class CanvasCameraFitter final : public Component {
public:
    static void Describe(Type<CanvasCameraFitter>& type);

    void Refresh();

    Handle<Node> targetRectTransform;
    Handle<Canvas> targetCanvas;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Handle<Camera> targetCamera;
    float cachedWidth = 0;
    float cachedHeight = 0;
};

} // namespace orvex
