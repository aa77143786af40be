/*
 * Turns touches, or pinch and twist input when no finger is down, into an orbit view of a set.
 * InitLookAt records the starting direction, distance and axes. From then on, input changes just
 * three values: the look-at point, the zoom ratio and the turn angle. Each frame updateInput
 * settles the press state and picks a handler by the number of touches. The handler updates those
 * values, and calcAndApplyCameraTransform rebuilds the whole pose from them if any changed, so
 * rounding errors don't pile up in the camera's transform.
 */
#include "battle/stage/cameras/FreeCamera.h"

#include "platform/device/Screen.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/PointerInputModule.h"

namespace orvex {

REFLECT(FreeCameraLookAt, Component)
{
    FIELDS(m_limitRadius);
}

REFLECT(FreeCamera::MoveCameraData)
{
    FIELDS(screenCoordConvRatioMin, screenCoordConvRatioMax, forwardAdjustRatio);
}

REFLECT(FreeCamera, CameraBase)
{
    FIELDS(m_zoomDistMax, m_zoomRotDegreeAtMaxDist, m_initZoomRatio, m_moveCameraData);
}

namespace {

bool Begins(const Touch& touch)
{
    return touch.phase == TouchPhase::Began;
}

bool Moves(const Touch& touch)
{
    return touch.phase == TouchPhase::Moved;
}

// A canceled touch counts as ended, so an interrupted gesture still closes the press.
bool Ends(const Touch& touch)
{
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

} // namespace

FreeCamera::FreeCamera() : m_halfScreenWidth(Screen::size().x / 2) {}

void FreeCamera::OnCreate()
{
    CameraBase::OnCreate();
    s_currentCamera = this;
}

void FreeCamera::InitLookAt(Handle<Node> trLookAt)
{
    if (trLookAt) {
        node()->position(trLookAt->position());
        node()->forward(trLookAt->forward());
        if (const auto anchor = trLookAt->GetComponent<FreeCameraLookAt>())
            m_lookAtLimitRadius = anchor->limitRadius();
    }
    // The axes are read after the rig has been moved to the anchor, and the starting direction and
    // distance before initCameraLookAt can move the camera, since it derives the look-at point
    // from them.
    m_axisZoomRot = node()->right();
    m_axisRotLookAround = node()->up();
    restoreCameraInitVal();
    initCameraLookAt(false);
}

void FreeCamera::restoreCameraInitVal()
{
    m_cameraInitWorldDir = m_transCamera->forward();
    m_cameraInitLookAtDist = Vector3::Distance(node()->position(), m_transCamera->position());
}

void FreeCamera::initCameraLookAt(bool bForceRecalcTrans)
{
    m_cameraInitWorldPos = m_transCamera->position();
    m_cameraInitLookAtWorldPos = m_cameraInitWorldPos + m_cameraInitWorldDir * m_cameraInitLookAtDist;
    resetCalcValues(bForceRecalcTrans);
}

// With a starting zoom of 0 the computed pose would equal the recorded one, so the calculation is
// skipped unless forced, and the caller must place the camera if it may have moved.
bool FreeCamera::resetCalcValues(bool bForceRecalcTrans)
{
    m_bPressed = false;
    m_iPressedTouchCount = 0;
    m_touchInputDist = 0;
    m_currZoomRatio = m_initZoomRatio;
    m_lookAroundRotDegree = 0;
    m_cameraLookAtCurr = m_cameraInitLookAtWorldPos;
    if (m_currZoomRatio <= 0 && !bForceRecalcTrans)
        return true;
    calcAndApplyCameraTransform();
    return false;
}

void FreeCamera::resetCameraTransform()
{
    if (resetCalcValues(false))
        applyCameraTransform(m_cameraInitWorldPos, m_cameraInitWorldDir);
}

void FreeCamera::calcCameraTransform(Vector3& posCamera, Vector3& dirForward) const
{
    const Quaternion tilt = Quaternion::AngleAxis(m_currZoomRatio * m_zoomRotDegreeAtMaxDist, m_axisZoomRot);
    const Quaternion twist = Quaternion::AngleAxis(m_lookAroundRotDegree, m_axisRotLookAround);
    dirForward = (twist * (tilt * m_cameraInitWorldDir)).normalized();
    posCamera = m_cameraLookAtCurr - dirForward * (m_cameraInitLookAtDist + m_zoomDistMax * m_currZoomRatio);
}

void FreeCamera::applyCameraTransform(Vector3 pos, Vector3 dir)
{
    m_transCamera->position(pos);
    m_transCamera->forward(dir);
}

void FreeCamera::calcAndApplyCameraTransform()
{
    Vector3 position;
    Vector3 forward;
    calcCameraTransform(position, forward);
    applyCameraTransform(position, forward);
}

void FreeCamera::updateInput()
{
    bool isTap = false;
    const bool isJustReleased = checkTouchRelease(isTap);
    // The UI blocks input only while no press is held, so a drag begun on the set carries on
    // across a button.
    if (!m_bPressed) {
        if (isEventSystemPointerOverUI())
            return;
        if (checkInputWhenUnpressed(isJustReleased, isTap) || isJustReleased)
            return;
    }
    if (!isEnableCheckCameraCtrlInput())
        return;

    const std::span<const Touch> touches = Input::touches();
    if (touches.size() >= 3)
        resetCameraTransform();
    else if (touches.size() == 2)
        ControlWith(touches[0], touches[1]);
    else if (touches.size() == 1)
        ControlWith(touches[0]);
    else
        ControlWithWheel();
}

bool FreeCamera::checkTouchRelease(bool& bOneTouchReleased)
{
    // An empty touch list also passes all_of, so a press ends even if no Ended phase was seen. The
    // output flag is written only on release, so the caller must initialize it.
    if (!m_bPressed || !std::ranges::all_of(Input::touches(), Ends))
        return false;
    // Asked before the press state is cleared.
    bOneTouchReleased = isOneTouchReleased();
    setTouchPressed(false, 0);
    return true;
}

bool FreeCamera::isEventSystemPointerOverUI()
{
    return PointerInputModule::IsPointerOverUI();
}

void FreeCamera::checkTouchStart()
{
    if (std::ranges::any_of(Input::touches(), Begins))
        m_bPressed = true;
}

void FreeCamera::setTouchPressed(bool bPressed, int cntTouch)
{
    m_bPressed = bPressed;
    m_iPressedTouchCount = cntTouch;
}

void FreeCamera::ControlWith(const Touch& touch)
{
    if (Begins(touch)) {
        setTouchPressed(true, 1);
        m_posTouchPrev = touch.position;
    } else if (m_bPressed && Moves(touch) && m_iPressedTouchCount == 1) {
        checkOneTouchMovedAfterPressStart(touch);
        if (checkOneTouchMove(touch.position))
            calcAndApplyCameraTransform();
    }
}

void FreeCamera::ControlWith(const Touch& first, const Touch& second)
{
    // Either finger landing sets a new baseline, so the first move isn't measured against an
    // earlier gesture.
    if (Begins(first) || Begins(second)) {
        setTouchPressed(true, 2);
        m_touchInputDist = calcTouchDist(first, second, m_vecTouchPrev);
        m_posTouchPrev = first.position;
    } else if (m_bPressed && (Moves(first) || Moves(second))) {
        setOneTouchMovedAfterPressStart();
        Vector2 between;
        const float distance = calcTouchDist(first, second, between);
        if (checkTwoTouchMove(between, distance))
            calcAndApplyCameraTransform();
    }
}

void FreeCamera::FollowScreenWidth()
{
    // Mended: taken only when the camera was made, the width no longer held once the window was resized, and a pinch
    // zoomed by the old window's share.
    m_halfScreenWidth = Screen::size().x / 2;
}

void FreeCamera::ControlWithWheel()
{
    FollowScreenWidth();
    const bool isZoomed = addZoomRatio(-Input::pinch() / m_halfScreenWidth);
    const bool isTwisted = Input::twist() != 0 && addMoveAroundDegree(Input::twist());
    if (isZoomed || isTwisted)
        calcAndApplyCameraTransform();
}

float FreeCamera::calcTouchDist(const Touch& t1, const Touch& t2, Vector2& v)
{
    v = t1.position - t2.position;
    return v.magnitude();
}

bool FreeCamera::checkOneTouchMove(Vector2 currTouchPos)
{
    // Previous minus current moves the look-at point against the finger, so the set appears to
    // follow it.
    const Vector2 drag = std::exchange(m_posTouchPrev, currTouchPos) - currTouchPos;
    const float unitsPerPixel =
        Math::Lerp(m_moveCameraData.screenCoordConvRatioMin, m_moveCameraData.screenCoordConvRatioMax, m_currZoomRatio);
    const Vector3 right = m_transCamera->right();
    const Vector3 ahead = Vector3::Cross(right, m_axisRotLookAround);
    // Near 1 for a level view and 0 looking straight down, which scales depth panning from 3.5
    // times down to 1 by default.
    const float flatness = Math::Abs(Vector3::Dot(ahead.normalized(), m_transCamera->forward()));

    Vector3 move =
        (right * drag.x + ahead * drag.y * (flatness * m_moveCameraData.forwardAdjustRatio + 1)) * unitsPerPixel;
    // A step past the limit is shortened to the radius still left: at 8 of 9 units it becomes 1
    // long. At the rim it becomes zero, so the view stops instead of sliding along the edge.
    if (PanDistance(m_cameraLookAtCurr + move) > m_lookAtLimitRadius)
        move = move.normalized() * (m_lookAtLimitRadius - PanDistance(m_cameraLookAtCurr));
    m_cameraLookAtCurr += move;
    return move != Vector3::zero;
}

float FreeCamera::PanDistance(Vector3 lookAt) const
{
    // Offset along the turn axis is ignored, so the limit is a circle around the starting look-at
    // point.
    return Vector3::ProjectOnPlane(lookAt - m_cameraInitLookAtWorldPos, m_axisRotLookAround).magnitude();
}

bool FreeCamera::checkTwoTouchMove(Vector2 v, float d)
{
    const float turn = v == m_vecTouchPrev ? 0 : Vector2::SignedAngle(m_vecTouchPrev, v);
    m_vecTouchPrev = v;
    FollowScreenWidth();
    const bool isTwisted = turn != 0 && addMoveAroundDegree(turn);
    // Spreading the fingers gives a negative change and zooms in: 50 pixels on a screen 1000 wide
    // lowers the ratio by 0.1. Twist and zoom are both evaluated before being combined, so neither
    // is skipped.
    const bool isZoomed = addZoomRatio((std::exchange(m_touchInputDist, d) - d) / m_halfScreenWidth);
    return isTwisted || isZoomed;
}

bool FreeCamera::addZoomRatio(float deltaRatio)
{
    const float before = m_currZoomRatio;
    m_currZoomRatio = Math::Clamp01(before + deltaRatio);
    // False once the ratio is pinned at 0 or 1, which spares a needless recalculation.
    return m_currZoomRatio != before;
}

bool FreeCamera::addMoveAroundDegree(float addDeg)
{
    // Wraps into one turn: 350 plus 20 gives 10, and 0 minus 10 gives 350.
    m_lookAroundRotDegree = adjustDegree360(m_lookAroundRotDegree + addDeg);
    return true;
}

} // namespace orvex
