#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Camera;
class Canvas;
class ScrollView;
class SkeletonGraphic;

/// Keeps an element of a scroll view on a curve around the camera. Its figure moves only while it faces the camera.
class UIAroundCameraScroll final : public Component {
public:
    static void Describe(Type<UIAroundCameraScroll>& type);

    Handle<Camera> m_Camera;
    Handle<Canvas> m_Canvas;
    Handle<ScrollView> m_ScrollRect;

private:
    void OnLateUpdate() override;
    void Place(Vector3 scrolled);
    void UpdateAnimationSpeed();

    bool isInit = false;
    Vector3 m_InitPos;
    Vector3 m_InitScrollPos;
    Vector3 m_LastScrollPos;
    Handle<SkeletonGraphic> m_skeletonAnimation;
    float m_fAnimationFactor = 1;
};

} // namespace orvex
