/*
 * Turns requests for a battle view into the state that the late update works from. A look, a zoom
 * or a new setting records where the view stands, where it should go and over what span of time;
 * the frame's update then works from that record. StartAction is the common path of these
 * requests, and it wipes what the last close-up or look left behind, so such extras are set after
 * it. The clock, the shake and the current camera are static, shared by every follow camera. An
 * authored clip takes over between StartAnimation and StopAnimation, which puts back the picture
 * saved at its start.
 */
#include "battle/stage/cameras/FollowCamera.h"

#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "battle/stage/StageContext.h"
#include "hud/UIIngameHUD.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "startup/EngineManager.h"

namespace orvex {

namespace {

/// Between the fighters of a hell boss's entrance and the HUD's pieces or the window's edges.
constexpr float EntranceMarginPixels = 8;
/// How far a hell boss's entrance may draw back, as a share of its distance from the boss.
constexpr float EntranceFarthestDrawBack = 3;

} // namespace

REFLECT(FollowCamera, CameraBase)
{
    FIELDS(m_fCameraDistance, m_aniCamera, m_bMainCamera, m_vTargetOffset, m_fTrackingDuration, m_fTrackingMinSpeed);
    FIELDS(m_bUseZoomDuration, m_fZoomDuration, m_fZoomMinSpeed, m_fZoomDistance, m_fActionRestoreDuration);
    FIELDS(m_fTutorialCamMoveDistance, m_fTutorialCamWaitDistance, m_fTutorialCamDuration, m_fTutorialCamMoveHeight,
           m_fTutorialCamWaitHeight, m_fTutorialActionDuration);
    FIELDS(m_fMaxZoomDistance, m_fMinZoomDistance, m_fZoomDistanceMargin, m_fZoomDistanceMarginTitanframe);
}

// The clock choice and the shake are static and outlive each camera, so without this a shake or a
// game-time clock would carry over into the next launch in the same process.
const FrameStep FollowCamera::s_resetAtShutdown(Phase::Shutdown, "follow cameras", [] {
    s_bUnscaledTime = true;
    s_fShakingEndTime = 0;
    s_vShakingOffset = Vector3::zero;
});

// The authored pose is read first, as the distance is then applied along it. StopAnimation comes
// last because it turns the camera back to the normal rotation and direction stored here.
void FollowCamera::OnCreate()
{
    CameraBase::OnCreate();
    if (m_bMainCamera)
        s_currentCamera = this;
    // Only the heading of the authored offset is kept: an offset of (0, 3, 4) becomes (0, 0.6,
    // 0.8), and a distance of 10 then places the camera at (0, 6, 8).
    if (m_transCamera) {
        m_dirCamera = m_vOrgCameraDirection = m_transCamera->localPosition().normalized();
        m_rotCamera = m_vOrgCameraRotation = m_transCamera->forward();
    }
    // One starting distance, kept three more times: as the normal view's, as the one that
    // RestoreCameraDistance returns to, and as the present target.
    m_fOrgCameraDistance = m_fBackupCameraDistance = m_fTargetCameraDistance = m_fCameraDistance;
    m_vBackupCameraRotation = m_vOrgCameraRotation;
    cameraDistance(m_fCameraDistance);
    m_fOrgActionRestoreDuration = m_fActionRestoreDuration;
    m_fBackupZoomDuration = m_fTargetZoomDuration = m_fZoomDuration;
    m_resize.Framed(Screen::size());
    StopAnimation();
}

float FollowCamera::currentTime()
{
    // The frames' unscaled clock: the real time, read in the middle of a frame, made a look begun after a stall inside
    // the frame hold for as long again as the stall, and where a tap on the battle landed depend on the machine's
    // speed.
    return s_bUnscaledTime ? Time::unscaledTime() : Time::time();
}

float FollowCamera::currentDeltaTime()
{
    return s_bUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
}

void FollowCamera::ShakeCamera(float fDuration, float fScale, int iCount)
{
    // A shake of no length would divide zero by zero, and lose the rig for good.
    if (s_bUnscaledTime || fDuration <= 0)
        return;
    // A new shake replaces a running one rather than adding to it. Begun at time 10 for half a
    // second, it ends at 10.5 on the cameras' clock.
    s_fShakingDuration = fDuration;
    s_fShakingScale = fScale;
    s_iShakingCount = iCount;
    s_fShakingStartTime = currentTime();
    s_fShakingEndTime = s_fShakingStartTime + fDuration;
}

void FollowCamera::ZoomTarget(Handle<ActorController> ctrlTarget, float fZoomDistance, float fZoomDuration,
                              float fActionDuration)
{
    // The last argument, 0, keeps the aim on the actor itself, with no share of the way to its own
    // target.
    if (s_currentCamera)
        s_currentCamera->SetZoomTarget(ctrlTarget, fZoomDistance, fZoomDuration, fActionDuration, 0);
}

Handle<FollowCamera> FollowCamera::FocusOn(Handle<ActorController> ctrlTarget, float fZoomDistance, float fZoomDuration,
                                           float fActionDuration, float fOffsetToTarget)
{
    const auto camera = s_currentCamera;
    if (!camera)
        return nullptr;
    camera->SetZoomTarget(ctrlTarget, fZoomDistance, fZoomDuration, fActionDuration, fOffsetToTarget);
    // Listed only after SetZoomTarget, whose StartAction empties the list; the freeze that follows
    // leaves it alone.
    camera->ListCloseUpBodies();
    camera->freezeAction(true);
    return camera;
}

// Only a thaw clears the close-up's state and centres the picture. Freezing must keep that state,
// as FocusOn fills the list just before it freezes.
void FollowCamera::freezeAction(bool value)
{
    m_freezeAction = value;
    if (!value) {
        m_lstCloseUpBodies.Clear();
        m_bCloseUpDrawnBack = false;
        CentrePicture();
    }
}

void FollowCamera::ReleaseZoomTarget()
{
    if (s_currentCamera)
        s_currentCamera->UnsetZoomTarget();
}

// A null actor ends the following but leaves both the forced point and any pending jump as they
// were.
void FollowCamera::SetFollowTarget(Handle<ActorController> newLeaderCtrl)
{
    m_ctrlTarget = newLeaderCtrl;
    if (!m_ctrlTarget)
        return;
    // The exchange sets the flag and hands back its old value, so the rig jumps to the first actor
    // only; for later ones it stays where it is and has to travel.
    if (!std::exchange(m_bInitPosition, true))
        node()->position(m_ctrlTarget->node()->position());
    _vForceTarget = Vector3::zero;
}

// The flag is cleared before SetFollowTarget, which is what makes the rig jump again. With a null
// actor the jump stays pending until the next one. The freeze is lifted directly, not through
// freezeAction, so the picture is not centred here.
void FollowCamera::RestartOn(Handle<ActorController> actor)
{
    m_bInitPosition = false;
    m_freezeAction = false;
    m_lstCloseUpBodies.Clear();
    m_bCloseUpDrawnBack = false;
    SetFollowTarget(actor);
}

// The leader is followed even where there is no earlier camera to copy; only the pose is then left
// as it is.
void FollowCamera::InitCamera(Handle<FollowCamera> prevCamera)
{
    m_ctrlTarget = ActorManager::partyLeader();
    if (!m_ctrlTarget || !prevCamera || !prevCamera->m_transCamera)
        return;
    const Handle<Node> previous = prevCamera->m_transCamera;
    node()->position(prevCamera->node()->position());
    TurnCamera(previous->forward());
    m_dirCamera = previous->localPosition().normalized();
    if (m_transCamera)
        m_transCamera->position(previous->position());
    m_fCameraDistance = m_fStartZoomDistance = prevCamera->m_fCameraDistance;
    // Taken once the other camera's direction and forward are in place, so that the blend begins
    // at its view and no cut shows.
    BlendFromHere();
    // An action that ends now has the blend back to the normal view start at this moment.
    m_fActionEndTime = currentTime();
}

// The field is written even without a render camera, since blends start from it rather than from
// the node.
void FollowCamera::TurnCamera(Vector3 forward)
{
    m_rotCamera = forward;
    if (m_transCamera)
        m_transCamera->forward(forward);
}

void FollowCamera::cameraDistance(float value)
{
    m_fCameraDistance = value;
    if (m_transCamera)
        m_transCamera->localPosition(m_dirCamera * value);
}

// Call this before the direction or forward changes: it fixes the present view as the point that
// the next blend leaves from.
void FollowCamera::BlendFromHere()
{
    m_vStartCameraDirection = m_dirCamera;
    m_vStartCameraRotation = m_rotCamera;
}

// Resets the close-up and the party's look, so a caller that wants either sets it afterwards, as
// FocusOn and KeepThePartyInTheLook do. Started at time 20 for 3 seconds, the action ends at 23.
void FollowCamera::StartAction(Handle<ActorController> actor, Vector3 direction, Vector3 forward, float duration)
{
    BlendFromHere();
    m_ctrlZoomTarget = actor;
    m_vTargetCameraDirection = direction;
    m_vTargetCameraRotation = forward;
    m_fActionStartTime = currentTime();
    m_fActionDuration = duration;
    m_fActionEndTime = m_fActionStartTime + duration;
    m_skipRestore = false;
    m_lstCloseUpBodies.Clear();
    m_bCloseUpDrawnBack = false;
    m_bLookKeepsTheParty = m_bLookJumps = m_bLookJumpsBackOnly = false;
}

void FollowCamera::SetLookTarget(Handle<ActorController> ctrlTarget, float fZoomDistance, float fZoomDuration,
                                 float fActionDuration, float fHeight, bool bBackward, float fVerticalAngle,
                                 float fHorizontalAngle, bool bImmediateLookTarget)
{
    if (!ctrlTarget)
        return;
    m_fTargetCameraDistance = fZoomDistance;
    m_fTargetZoomDuration = fZoomDuration;
    m_fZoomOffsetToTarget = 0;

    const Handle<Node> actor = ctrlTarget->node();
    // The opposite signs make up for the negation below, so that one vertical angle raises or
    // lowers the camera alike from in front and from behind.
    Vector3 side =
        Quaternion::AngleAxis(bBackward ? fVerticalAngle : -fVerticalAngle, actor->right()) * actor->forward();
    side = Quaternion::AngleAxis(fHorizontalAngle, actor->up()) * side;
    // Not normalized, so the height also lengthens the real distance. For an actor facing (0, 0,
    // 1), no angles and a height of 0.5, this is (0, 0.5, 1) from the front and (0, 0.5, -1) from
    // behind; its length is about 1.12, and a distance of 10 stands the camera about 11.2 away.
    const Vector3 direction = (bBackward ? -side : side) + Vector3::up * fHeight;
    StartAction(ctrlTarget, direction, -direction, fActionDuration);

    // Only a rig that stands turned is given a span for its rotation, half as long as the action:
    // 1 second of 2.
    if (node()->localEulerAngles() != Vector3::zero) {
        m_fCameraRotActionStartTime = m_fActionStartTime;
        m_fCameraRotActionDuration = fActionDuration * 0.5f;
    }
    // Cleared after StartAction has set the end time, so the blend has no length while the look
    // still holds for its full duration.
    if (bImmediateLookTarget)
        m_fActionDuration = 0;
}

void FollowCamera::SetZoomTarget(Handle<ActorController> ctrlTarget, float fZoomDistance, float fZoomDuration,
                                 float fActionDuration, float fOffsetToTarget)
{
    if (!ctrlTarget)
        return;
    m_fTargetCameraDistance = fZoomDistance;
    m_fTargetZoomDuration = fZoomDuration;
    m_fZoomOffsetToTarget = fOffsetToTarget;
    // The view keeps its angle, as the first battle's fight has turned it, and only closes in.
    StartAction(ctrlTarget, FightTurned(m_vOrgCameraDirection), FightTurned(m_vOrgCameraRotation), fActionDuration);
}

// The action's end time is left alone, so IsCameraWork stays true until it passes. The zoom offset
// is kept too; UnsetZoomTarget clears that.
void FollowCamera::UnsetLookTarget()
{
    m_ctrlZoomTarget = nullptr;
    m_lstCloseUpBodies.Clear();
    m_bCloseUpDrawnBack = false;
    m_bLookKeepsTheParty = m_bLookJumps = m_bLookJumpsBackOnly = false;
    m_fTargetCameraDistance = m_fOrgCameraDistance;
    m_fTargetZoomDuration = m_fZoomDuration;
    m_fZoomOffsetToTarget = 0;
    BlendFromHere();
    m_vTargetCameraDirection = FightTurned(m_vOrgCameraDirection);
    m_vTargetCameraRotation = FightTurned(m_vOrgCameraRotation);
}

// Turning about the world's up axis leaves height and tilt as they are: half a turn takes (0, 3,
// 4) to (0, 3, -4). Direction and forward must both pass through here, or the camera would stand
// on one side and look to another.
Vector3 FollowCamera::FightTurned(Vector3 normal) const
{
    return m_bFightTurns ? Quaternion::AngleAxis(m_fFightTurn, Vector3::up) * normal : normal;
}

void FollowCamera::UnsetZoomTarget()
{
    UnsetLookTarget();
    m_vZoomOffset = Vector3::zero;
}

// Call it after the look has started, as StartAction clears these flags. EASES sets neither jump
// flag, AT_ONCE only the first, and DRAWS_BACK_AT_ONCE both.
void FollowCamera::KeepThePartyInTheLook(PartyInTheLook pace)
{
    m_bLookKeepsTheParty = true;
    m_bLookJumps = pace != PartyInTheLook::EASES;
    m_bLookJumpsBackOnly = pace == PartyInTheLook::DRAWS_BACK_AT_ONCE;
}

// An action's actor counts even after the end time, until it is unset or gone.
bool FollowCamera::IsCameraWork() const
{
    return currentTime() < m_fActionEndTime || m_ctrlZoomTarget;
}

// Each frame checks the actor and the render camera again, as either may go while the routine
// waits. The actor is published only while the loop runs, which is how OnLateUpdate knows to frame
// the boss.
Routine FollowCamera::coLookTarget(Handle<ActorController> acObject)
{
    if (!acObject || !BattleContext::HasAdventure())
        co_return;
    co_await NextFrame();
    m_ctrlLookedAt = acObject;
    while (acObject && m_transCamera && StageContext::IsBossAppearing()) {
        m_transCamera->LookAt(acObject->transformCenter()->position());
        co_await NextFrame();
    }
    m_ctrlLookedAt = nullptr;
}

void FollowCamera::OnLateUpdate()
{
    UpdateCamera();
    // Fitted to the fighters as this frame has placed the render camera.
    if (m_camera)
        m_wideLook.Fit(*m_camera);
    // Framed after the frame has placed the render camera, which would undo it.
    if (m_ctrlLookedAt && m_transCamera && m_camera && BattleContext::IsHellMode() && StageContext::IsBossAppearing() &&
        !m_bAnimating && !EngineManager::isGamePaused())
        LookOverTheLeader(*m_ctrlLookedAt);
}

// The eye is worked out from the rig rather than read from the render camera, so that one frame's
// draw-back does not feed into the next.
void FollowCamera::LookOverTheLeader(const ActorController& boss)
{
    const Vector3 centre = boss.transformCenter()->position();
    // Where the look places the render camera, which this frame may have moved.
    const Vector3 eye = node()->TransformPoint(m_dirCamera * m_fCameraDistance);
    const float distance = Vector3::Distance(eye, centre);
    if (distance <= 0)
        return;
    const Vector3 toCamera = (eye - centre) / distance;
    List<Vector3> spots;
    // The corners of each figure, and the middles of its edges and faces, so that a piece of the HUD narrower than
    // the figure, as the boss's card below the leader near the camera, stands under some spot that it would cover.
    const auto addFigure = [&](const ActorController& fighter) {
        const Bounds figure = FigureOf(fighter);
        // Steps of -1, 0 and 1 on three axes give 27 spots a figure: with a centre 1 high and an
        // extent of 1, heights 0, 1 and 2.
        for (int x = -1; x <= 1; ++x) {
            for (int y = -1; y <= 1; ++y) {
                for (int z = -1; z <= 1; ++z)
                    spots.Add(figure.center + Vector3::Scale(figure.extents, Vector3(float(x), float(y), float(z))));
            }
        }
    };
    addFigure(boss);
    if (const auto leader = ActorManager::partyLeader(); leader && !leader->IsDead())
        addFigure(*leader);
    const Room room{Rect(Vector2::zero, Screen::size()), UIIngameHUD::FloorsOnScreen(),
                    UIIngameHUD::BarCeilingsOnScreen(), EntranceMarginPixels};
    // Mended: the look from its own distance left the leader's head under the boss's card on a wide window.
    const SightFit sight = FitInSight(*m_camera, Quaternion::LookRotation(-toCamera), centre, toCamera, distance,
                                      distance * EntranceFarthestDrawBack, spots, room);
    // The shift moves the eye and the point looked at together, so the angle stays the same. From
    // a distance of 10 the camera may draw back to 30 at most.
    m_transCamera->position(centre + sight.shift + toCamera * sight.distance);
    m_transCamera->LookAt(centre + sight.shift);
}

void FollowCamera::KeepTheWideLook(bool keep)
{
    if (!m_camera)
        return;
    if (keep)
        m_wideLook.Keep(*m_camera);
    else
        m_wideLook.LetGo(*m_camera);
}

// Changes the normal view only; the saved distance and duration stay, so that
// RestoreCameraDistance can undo this.
void FollowCamera::SetCameraDistance(float fDistance, float fDuration)
{
    m_fOrgCameraDistance = fDistance;
    m_fZoomDuration = fDuration;
}

// The return is to the saved distance, not to the one in force before the call: with 10 saved and
// 12 in force, a visit to 6 ends at 10.
void FollowCamera::SetCameraDistance(float fDistance, float fDuration, float fRestoreTime)
{
    if (fRestoreTime <= 0)
        return;
    SetCameraDistance(fDistance, fDuration);
    Invoke(&FollowCamera::RestoreCameraDistance, fRestoreTime);
}

void FollowCamera::SetCameraRotation(Vector3 rotCam)
{
    BlendFromHere();
    m_vOrgCameraRotation = rotCam;
    // Without an action, ending it now restarts the blend towards the new rotation. A running
    // action keeps its end time, and the rotation counts once it is over.
    if (!m_ctrlZoomTarget)
        m_fActionEndTime = currentTime();
}

// Leaves the normal distance and the target offset alone, and runs for as long as the last action
// did.
void FollowCamera::ChangeCameraSetting(const CameraSetting::Setting& cameraSetting)
{
    node()->localEulerAngles(cameraSetting.DefaultCameraRotation);
    m_vOrgCameraDirection = cameraSetting.OrgCameraDirection;
    m_vOrgCameraRotation = m_vBackupCameraRotation = cameraSetting.OrgCameraRotation;
    m_fMaxZoomDistance = cameraSetting.MaxZoomDistance;
    m_fMinZoomDistance = cameraSetting.MinZoomDistance;
    m_fZoomDistanceMargin = cameraSetting.MarginZoomDistance;
    m_fTargetZoomDuration = m_fZoomDuration;
    m_fStartZoomDistance = m_fCameraDistance;
    StartAction(m_ctrlTarget, m_vOrgCameraDirection, m_vOrgCameraRotation, m_fActionDuration);
}

// Saves the new view as well, so that later restores come back to it. The zoom duration also
// serves as the action's length.
void FollowCamera::ChangeCameraSetting(Vector3 vDir, Vector3 vRot, Vector3 targetOffset, float distance,
                                       float fZoomDuration)
{
    m_vOrgCameraDirection = vDir;
    m_vOrgCameraRotation = m_vBackupCameraRotation = vRot;
    m_fOrgCameraDistance = m_fBackupCameraDistance = m_fTargetCameraDistance = distance;
    m_fZoomDuration = m_fBackupZoomDuration = m_fTargetZoomDuration = fZoomDuration;
    m_vTargetOffset = targetOffset;
    m_fStartZoomDistance = m_fCameraDistance;
    StartAction(m_ctrlTarget, vDir, vRot, fZoomDuration);
}

bool FollowCamera::PlayAnimation(const Ref<AnimatorController>& aniController, int stateNameHash)
{
    if (!m_aniCamera || !aniController)
        return false;
    // Swapped in before the state is looked up, as the lookup concerns the controller in place.
    m_aniCamera->controller(aniController);
    return PlayAnimation(stateNameHash);
}

bool FollowCamera::PlayAnimation(int stateNameHash)
{
    return m_aniCamera && m_aniCamera->HasState(stateNameHash) && StartAnimation(stateNameHash);
}

bool FollowCamera::PlayAnimation(std::string_view stateName)
{
    return m_aniCamera && StartAnimation(stateName);
}

bool FollowCamera::StartAnimation(AnimationName state)
{
    // Saved only when no clip is running; a clip started over another would otherwise save the
    // first one's picture as the one to give back.
    if (!m_bAnimating && m_camera) {
        m_fClipPictureScale = m_camera->pictureScale();
        m_vClipLensShift = m_camera->lensShift();
    }
    m_bAnimating = true;
    m_bClipDrawnBack = false;
    m_aniCamera->enabled(true);
    m_aniCamera->Rebind();
    m_aniCamera->Play(state);
    if (m_ctrlTarget)
        node()->forward(-m_ctrlTarget->node()->forward());
    return true;
}

void FollowCamera::StopAnimation()
{
    // Tested before the flag is cleared, so that a call with no clip running, as in OnCreate,
    // leaves the picture alone.
    if (m_bAnimating && m_camera) {
        m_camera->pictureScale(m_fClipPictureScale);
        m_camera->lensShift(m_vClipLensShift);
    }
    m_bAnimating = false;
    if (!m_aniCamera)
        return;
    m_aniCamera->enabled(false);
    node()->rotation(Quaternion::identity);
    if (m_transCamera) {
        TurnCamera(m_vOrgCameraRotation);
        // Sets the direction only; the render camera moves there when cameraDistance next places
        // it.
        m_dirCamera = m_vOrgCameraDirection;
    }
}

// The layer's number becomes a bit, so layer 5 adds 32 to the mask, and the other layers stay as
// they were.
void FollowCamera::AddCullingMask(int iMask)
{
    if (m_camera)
        m_camera->cullingMask(m_camera->cullingMask() | Math::ShiftLeft(1, iMask));
}

void FollowCamera::DelCullingMask(int iMask)
{
    if (m_camera)
        m_camera->cullingMask(m_camera->cullingMask() & ~Math::ShiftLeft(1, iMask));
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "camera shake", &FollowCamera::RestoreDefaults);

} // namespace

// These values repeat the initializers of the static members in the class, so a change to one
// belongs in the other too.
void FollowCamera::RestoreDefaults()
{
    s_vShakingOffset = {};
    s_bUnscaledTime = true;
    s_fShakingScale = s_fShakingDuration = 1;
    s_iShakingCount = 3;
    s_fShakingStartTime = s_fShakingEndTime = 0;
}

} // namespace orvex
