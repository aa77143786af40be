#include "battle/stage/cameras/FollowCamera.h"

#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "battle/stage/StageContext.h"
#include "hud/UIAdventureHUD.h"
#include "platform/device/Screen.h"
#include "platform/scene/Time.h"
#include "startup/EngineManager.h"
#include "startup/SceneObject.h"

namespace orvex {

namespace {

constexpr float DirectedDistance = 5;
/// The directed view tracks at least as fast as it would across this gap.
constexpr float DirectedLeastGap = 2;
constexpr float LeastRestoreDuration = 0.01f;
constexpr float DefaultFieldOfView = 60;
/// How far from the leader towards its foe the first battle looks while they fight.
constexpr float FightCentre = 0.5f;
/// The height of a hero's head above its feet, in metres.
constexpr float HeadHeight = 1.2f;
/// The share of the window kept clear around the party while the view leans, for the rig that trails its goal.
constexpr float PartyMargin = 0.05f;
/// The steps in which the lean is shortened until the party fits.
constexpr int LeanSteps = 16;

Vector3 CenterOf(Handle<IActorController> actor)
{
    return actor->transformCenter()->position();
}

Handle<IActorController> AimingActor()
{
    return SkillCastManager::IsInstantiated() ? SkillCastManager::Instance()->OwnerController() : nullptr;
}

} // namespace

void FollowCamera::UpdateCamera()
{
    if (EngineManager::isGamePaused())
        return;
    if (m_bAnimating) {
        // The clips are made for a robot of the usual size.
        if (m_transCamera && BattleContext::IsHellMode()) {
            const Vector3 posed = m_transCamera->position();
            m_transCamera->position(posed + (posed - node()->position()).normalized() * m_fCameraDistance);
        }
        return;
    }

    UpdateShaking();
    if (StageContext::IsCameraDirected())
        UpdateTutorialCamera();

    Goal goal{node()->position(), m_vOrgCameraDirection, m_vOrgCameraRotation, m_fOrgCameraDistance, m_fZoomDuration};
    if (m_ctrlZoomTarget) {
        AimAtAction(goal);
    } else if (m_freezeAction) {
        node()->position(goal.point + s_vShakingOffset);
        return;
    } else if (m_ctrlTarget) {
        if (!AimAtFollowed(goal))
            return;
    } else {
        if (_vForceTarget != Vector3::zero)
            goal.point = _vForceTarget;
        goal.isTracking = true;
    }
    Approach(goal);
}

void FollowCamera::UpdateShaking()
{
    const float now = currentTime();
    if (s_fShakingEndTime < now || s_fShakingEndTime == 0 || Time::timeScale() == 0) {
        s_vShakingOffset = Vector3::zero;
        return;
    }
    const float periods = (now - s_fShakingStartTime) / s_fShakingDuration * static_cast<float>(s_iShakingCount);
    const float phase = periods - std::floor(periods);
    s_vShakingOffset = Vector3::down * s_fShakingScale * (phase <= 0.5f ? 2 * phase : -2 * phase);
}

void FollowCamera::UpdateTutorialCamera()
{
    if (m_freezeAction || !BattleContext::HasAdventure() || StageContext::IsBossAppearing())
        return;
    // Mended: the close view of 5 m left the fight under the cards and the monsters that the lessons point at under
    // the top row or off the screen; the fight is held as far back as the walk, or as auto play frames it.
    m_fOrgCameraDistance = Math::Max(m_fTutorialCamMoveDistance, FramingDistance().value_or(DirectedDistance));
    const auto lookFromBehind = [this](float distance, float height) {
        SetLookTarget(m_ctrlTarget, distance, m_fTutorialCamDuration, m_fTutorialCamDuration, height, true, 0, 0,
                      false);
    };
    if (m_eCameraStatus == CameraStatus::WAIT)
        lookFromBehind(m_fTutorialCamWaitDistance, m_fTutorialCamWaitHeight);
    else if (m_eCameraStatus == CameraStatus::MOVE)
        lookFromBehind(m_fTutorialCamMoveDistance, m_fTutorialCamMoveHeight);
}

void FollowCamera::UpdateRigRotation()
{
    if (m_fCameraRotActionDuration <= 0)
        return;
    const float done = Math::Clamp01((currentTime() - m_fCameraRotActionStartTime) / m_fCameraRotActionDuration);
    node()->localEulerAngles(Vector3::Lerp(node()->localEulerAngles(), Vector3::zero, done));
    if (done >= 1)
        m_fCameraRotActionDuration = 0;
}

void FollowCamera::AimAtAction(Goal& goal)
{
    UpdateRigRotation();
    goal.isTracking = StageContext::IsCameraDirected() && !m_freezeAction;
    goal.point = CenterOf(m_ctrlZoomTarget);
    if (const auto opponent = m_fZoomOffsetToTarget > 0 ? m_ctrlZoomTarget->targetController() : nullptr)
        goal.point += (CenterOf(opponent) - goal.point) * m_fZoomOffsetToTarget;
    goal.point += m_vZoomOffset;
    goal.direction = m_vTargetCameraDirection;
    goal.forward = m_vTargetCameraRotation;
    goal.distance = m_fTargetCameraDistance;
    goal.zoomDuration = m_fTargetZoomDuration;

    const float now = currentTime();
    if (goal.isTracking && (m_eCameraStatus == CameraStatus::MOVE || m_eCameraStatus == CameraStatus::WAIT))
        goal.blend = TrackingFactor(Math::Max(DirectedLeastGap, Vector3::Distance(node()->position(), goal.point)));
    else if (m_fActionDuration > 0)
        goal.blend = (now - m_fActionStartTime) / m_fActionDuration;

    if (now > m_fActionEndTime) {
        EndAction();
        goal.blend = 1;
    }
}

void FollowCamera::EndAction()
{
    m_ctrlZoomTarget = nullptr;
    m_fZoomOffsetToTarget = 0;
    if (std::exchange(m_skipRestore, false)) {
        m_vStartCameraDirection = m_vOrgCameraDirection;
        m_vStartCameraRotation = m_vOrgCameraRotation;
    } else {
        BlendFromHere();
    }
}

bool FollowCamera::AimAtFollowed(Goal& goal)
{
    const float restore = StageContext::IsCameraDirected() ? m_fTutorialActionDuration : m_fActionRestoreDuration;
    goal.blend = (currentTime() - m_fActionEndTime) / Math::Max(LeastRestoreDuration, restore);
    if (goal.blend >= 1)
        m_fActionRestoreDuration = m_fOrgActionRestoreDuration;
    else
        goal.zoomDuration = m_fActionRestoreDuration;

    goal.isTracking = true;
    goal.point = m_ctrlTarget->node()->position();
    if (StageContext::IsRaidScene())
        return true;
    if (const auto aiming = AimingActor()) {
        goal.point = aiming->cachedTransform()->position();
        return true;
    }
    if (m_ctrlTarget->isActiveSkillCasting()) {
        goal.distance = m_fZoomDistance;
        return true;
    }
    goal.point += m_vTargetOffset;
    if (StageContext::IsCameraDirected() && m_eCameraStatus == CameraStatus::FIGHT) {
        // Mended: a view of the leader alone keeps the monsters that it fights at the edge of the screen. Mended too:
        // halfway to a foe at the back of the field left the party under the cards or below the window.
        if (const auto foe = m_ctrlTarget->targetController(); foe && !foe->IsDead())
            goal.point += LeanKeepingThePartyInSight(goal.point, (foe->position() - goal.point) * FightCentre);
    }
    if (!SceneObject::IsAutoPlay())
        return true;
    const std::optional<float> framing = FramingDistance();
    goal.distance = framing.value_or(goal.distance);
    return framing.has_value();
}

Vector3 FollowCamera::LeanKeepingThePartyInSight(Vector3 point, Vector3 lean) const
{
    if (!m_camera)
        return lean;
    const Vector2 window = Screen::size();
    const Vector2 margin = window * PartyMargin;
    const float floor = UIAdventureHUD::CardsTop() + margin.y;
    // The render camera travels with the rig, so the view from a rig moved by `shift` is the present view of the
    // world moved back by it.
    const auto partyFits = [&](Vector3 shift) {
        for (const auto& hero : ActorManager::partyMembers()) {
            if (!hero || hero->IsDead())
                continue;
            for (const Vector3 spot : {hero->position(), hero->position() + Vector3::up * HeadHeight}) {
                const Vector3 seen = m_camera->WorldToScreenPoint(spot - shift);
                if (seen.z <= 0 || seen.y < floor || seen.y > window.y - margin.y || seen.x < margin.x ||
                    seen.x > window.x - margin.x)
                    return false;
            }
        }
        return true;
    };
    for (int step = LeanSteps; step > 0; --step) {
        const Vector3 tried = lean * (float(step) / LeanSteps);
        if (partyFits(point + tried - node()->position()))
            return tried;
    }
    return Vector3::zero;
}

std::optional<float> FollowCamera::FramingDistance() const
{
    const Handle<ActorController> nearest = ActorManager::s_minDistanceActor;
    const Handle<ActorController> farthest = ActorManager::s_maxDistanceActor;
    if (!nearest || !farthest)
        return std::nullopt;
    const float fieldOfView = m_camera ? m_camera->fieldOfView() : DefaultFieldOfView;
    const float aspect = Screen::size().x / Screen::size().y;
    const float span = Vector3::Distance(nearest->node()->position(), farthest->node()->position());
    const float fitting = span * 0.5f / aspect / std::tan(fieldOfView * Math::Pi / 360);
    const float margin = StageContext::IsRobotSummoned() ? m_fZoomDistanceMarginTitanframe : m_fZoomDistanceMargin;
    return Math::Max(Math::Min(fitting, m_fMaxZoomDistance), m_fMinZoomDistance) + margin;
}

float FollowCamera::TrackingFactor(float length) const
{
    const float elapsed = currentDeltaTime();
    return Math::Clamp01(Math::Max(elapsed * length / m_fTrackingDuration, m_fTrackingMinSpeed * elapsed));
}

void FollowCamera::Approach(const Goal& goal)
{
    const Vector3 position = node()->position();
    const float travel = goal.isTracking ? TrackingFactor(Vector3::Distance(position, goal.point)) : goal.blend;
    node()->position(Vector3::Lerp(position, goal.point, travel) + s_vShakingOffset);

    if (m_dirCamera != goal.direction)
        m_dirCamera = Vector3::Lerp(m_vStartCameraDirection, goal.direction, goal.blend);

    if (m_bUseZoomDuration) {
        const float rate = goal.zoomDuration > 0 ? Math::Abs(goal.distance - m_fCameraDistance) / goal.zoomDuration : 1;
        cameraDistance(
            Math::Lerp(m_fCameraDistance, goal.distance, Math::Max(m_fZoomMinSpeed, rate) * currentDeltaTime()));
    } else {
        cameraDistance(Math::Lerp(m_fStartZoomDistance, goal.distance, goal.blend));
    }

    if (m_rotCamera != goal.forward)
        TurnCamera(Vector3::Lerp(m_vStartCameraRotation, goal.forward, goal.blend));
}

} // namespace orvex
