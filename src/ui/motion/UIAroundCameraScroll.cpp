/*
 * Bends a flat scroll list into depth around the camera. Each late update compares the content's
 * position with the one first seen, and Place moves and turns the node only when that has changed.
 * The figure's speed is then updated every frame from the node's angle, so it has to come after
 * Place.
 */
#include "ui/motion/UIAroundCameraScroll.h"

#include "platform/animation/SkeletonGraphic.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "ui/motion/Tweener.h"

namespace orvex {

REFLECT(UIAroundCameraScroll, Component)
{
    FIELDS(m_Camera, m_Canvas, m_ScrollRect);
}

namespace {

constexpr float FacingDegrees = 10;
constexpr float SpeedUpRate = 1.5f;
constexpr float SlowDownRate = 0.75f;

} // namespace

void UIAroundCameraScroll::OnLateUpdate()
{
    if (m_ScrollRect && m_ScrollRect->content()) {
        const Vector3 scrollPos = m_ScrollRect->content()->position();
        const bool isFirst = !std::exchange(isInit, true);
        if (isFirst) {
            m_InitPos = node()->position();
            m_InitScrollPos = scrollPos;
        }
        // The first frame places the node even if nothing has scrolled yet.
        if (std::exchange(m_LastScrollPos, scrollPos) != scrollPos || isFirst)
            Place(scrollPos - m_InitScrollPos);
    }
    UpdateAnimationSpeed();
}

void UIAroundCameraScroll::Place(Vector3 scrolled)
{
    if (!m_Camera || !m_Canvas)
        return;

    const Vector3 eye = m_Camera->node()->position();
    node()->LookAt(eye);
    // LookAt aims the node at the camera; half a turn sets its back to it, and dropping x and z
    // keeps it upright.
    node()->localEulerAngles({0, node()->localEulerAngles().y + 180, 0});

    const Vector3 flat = m_InitPos + scrolled.WithZ(0);
    // Only the depth comes from the sphere. With the eye at 0, a flat place of (3, 0, 4) and a
    // plane distance of 10, the node goes to (3, 0, 8).
    const Vector3 onSphere = eye + (flat - eye).normalized() * m_Canvas->planeDistance();
    node()->position(flat.WithZ(onSphere.z));
}

void UIAroundCameraScroll::UpdateAnimationSpeed()
{
    if (!m_skeletonAnimation)
        m_skeletonAnimation = GetComponentInChildren<SkeletonGraphic>();
    if (!m_skeletonAnimation)
        return;

    // DeltaAngle makes 355 count as -5, so both sides of 0 are treated alike.
    const bool isFacing = Math::Abs(Math::DeltaAngle(0, node()->localEulerAngles().y)) < FacingDegrees;
    // Speeding up from 0 to 1 takes about 0.67 seconds, slowing down about 1.33.
    m_fAnimationFactor =
        Math::Clamp01(m_fAnimationFactor + (isFacing ? SpeedUpRate : -SlowDownRate) * Time::deltaTime());
    const auto method = isFacing ? Tweener::Method::easeOutQuad : Tweener::Method::easeInQuad;
    m_skeletonAnimation->timeScale(Tweener::Sample(method, 0, 1, m_fAnimationFactor));
}

} // namespace orvex
