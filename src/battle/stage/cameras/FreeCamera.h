#pragma once

#include "battle/stage/cameras/CameraBase.h"
#include "platform/input/Input.h"

namespace orvex {

/// Marks the point of a set that a `FreeCamera` looks at.
class FreeCameraLookAt final : public Component {
public:
    static void Describe(Type<FreeCameraLookAt>& type);

    /// How far the player may pan from here.
    float limitRadius() const { return m_limitRadius; }

private:
    float m_limitRadius = 9;
};

/// Lets the player look around a set: one finger pans, two twist and pinch, three reset. The rig's axes define the
/// orbit, and only the render camera moves.
class FreeCamera : public CameraBase {
public:
    struct MoveCameraData {
        static void Describe(Type<MoveCameraData>& type);

        // World units for each pixel of a drag, at the nearest and the farthest zoom.
        float screenCoordConvRatioMin = 0.0025f;
        float screenCoordConvRatioMax = 0.01f;
        /// How much faster a level camera pans in depth.
        float forwardAdjustRatio = 2.5f;
    };

    static void Describe(Type<FreeCamera>& type);

    FreeCamera();

    static Handle<FreeCamera> currentCamera() { return s_currentCamera; }

    /// Places the rig at an anchor, or without one where it is.
    void InitLookAt(Handle<Node> trLookAt);
    /// Shows the initial view.
    void resetCameraTransform();

protected:
    void OnCreate() override;

    virtual void restoreCameraInitVal();
    /// Takes the render camera's place for the initial one.
    void initCameraLookAt(bool bForceRecalcTrans);
    /// True when it has not placed the camera.
    virtual bool resetCalcValues(bool bForceRecalcTrans);
    virtual void applyCameraTransform(Vector3 pos, Vector3 dir);

    virtual void updateInput();
    /// True keeps this frame's touches from the camera.
    virtual bool checkInputWhenUnpressed(bool /*bJustReleased*/, bool /*bOneTouchReleased*/) { return false; }
    virtual bool isEnableCheckCameraCtrlInput() const { return true; }
    virtual void setTouchPressed(bool bPressed, int cntTouch);
    /// Whether the press that ends was a tap.
    virtual bool isOneTouchReleased() const { return false; }
    virtual void setOneTouchMovedAfterPressStart() {}
    virtual void checkOneTouchMovedAfterPressStart(const Touch& /*t*/) {}
    void checkTouchStart();

private:
    void OnUpdate() override { updateInput(); }

    bool checkTouchRelease(bool& bOneTouchReleased);
    static bool isEventSystemPointerOverUI();
    void ControlWith(const Touch& touch);
    void ControlWith(const Touch& first, const Touch& second);
    void ControlWithWheel();
    static float calcTouchDist(const Touch& t1, const Touch& t2, Vector2& v);
    // These four are true when the view has changed.
    bool checkOneTouchMove(Vector2 currTouchPos);
    bool checkTwoTouchMove(Vector2 v, float d);
    bool addZoomRatio(float deltaRatio);
    /// Half the screen's width as it is now, for a pinch's share of it.
    void FollowScreenWidth();
    bool addMoveAroundDegree(float addDeg);
    static float adjustDegree360(float deg) { return deg - 360 * std::floor(deg / 360); }
    float PanDistance(Vector3 lookAt) const;
    void calcCameraTransform(Vector3& posCamera, Vector3& dirForward) const;
    void calcAndApplyCameraTransform();

    static inline Handle<FreeCamera> s_currentCamera;

    // What the farthest zoom adds to the distance and the tilt.
    float m_zoomDistMax = 25;
    float m_zoomRotDegreeAtMaxDist = 50;
    float m_initZoomRatio = 0.35f;
    MoveCameraData m_moveCameraData;
    float m_halfScreenWidth;

    // As placed
    Vector3 m_axisZoomRot = Vector3::right;
    Vector3 m_axisRotLookAround = Vector3::up;
    Vector3 m_cameraInitWorldDir = Vector3::forward;
    Vector3 m_cameraInitWorldPos;
    Vector3 m_cameraInitLookAtWorldPos;
    float m_cameraInitLookAtDist = 0;
    float m_lookAtLimitRadius = 9;

    // The press
    bool m_bPressed = false;
    int m_iPressedTouchCount = 0;
    float m_touchInputDist = 0;
    Vector2 m_vecTouchPrev;
    Vector2 m_posTouchPrev;

    // The view
    float m_lookAroundRotDegree = 0;
    /// 0 is nearest, 1 farthest.
    float m_currZoomRatio = 0;
    Vector3 m_cameraLookAtCurr;
};

} // namespace orvex
