#include "modes/pve/AdventureScene.h"
#include "battle/actors/ActorManager.h"
#include "battle/stage/cameras/CameraMission.h"
#include "battle/stage/cameras/ModeCameras.h"
#include "battle/stage/maps/MapBase.h"
#include "platform/animation/CameraRail.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <array>

namespace orvex {

namespace {

/// The turns of the zoom rail tried about the one it looks at, either way from its front, in degrees.
constexpr float RideTurnStep = 20;
constexpr int RideTurns = 9;
/// The points of the zoom rail's ride from which the look at the winners must see them.
constexpr std::array<float, 3> RideLooks{0.0f, 0.5f, 1.0f};
/// The least distances from the look at an entering boss to another fighter before it, as shares of the boss's
/// distance, from the most wanted: the look keeps the first that some turn keeps.
constexpr std::array<float, 3> FighterClearances{1.0f, 0.75f, 0.5f};

/// The shape of window that the zoom rail's ride is made for, its width over its height.
constexpr float RideAspect = 16.0f / 9.0f;
/// The share of the window's height kept clear round an entering boss where the ride draws back.
constexpr float RideMargin = 0.02f;
constexpr int RideDrawBackSteps = 12;

// How an actor that asks for the camera is framed.
constexpr float FocusDistance = 6.5f;
constexpr float FocusZoomSeconds = 0.5f;
constexpr float FocusActionSeconds = 0.5f;
constexpr float FocusTargetOffset = 0.5f;

void ShowRail(Handle<CameraRail> rail, bool show)
{
    if (rail && rail->node()->activeSelf() != show)
        rail->node()->SetActive(show);
}

bool IsShown(Handle<CameraRail> rail)
{
    return rail && rail->node()->activeSelf();
}

/// Whether some of the scenery lies across the line from `from` to `to`.
bool IsSceneryBetween(const List<Handle<Node>>& scenery, Vector3 from, Vector3 to)
{
    for (const auto& part : scenery) {
        if (!part || !part->activeInHierarchy())
            continue;
        for (const auto& drawn : part->GetComponentsInChildren<MeshRenderer>()) {
            const Handle<Node> place = drawn->node();
            if (drawn->enabled() && drawn->mesh() &&
                drawn->mesh()->Crosses(place->InverseTransformPoint(from), place->InverseTransformPoint(to)))
                return true;
        }
    }
    return false;
}

/// Whether the rail, turned so, sees the middle and the head of every living hero from each of its points with none of
/// the scenery between.
bool SeesThePartyClear(const CameraRail& rail, const List<Handle<Node>>& scenery)
{
    for (const float along : RideLooks) {
        const Vector3 eye = rail.PositionAt(along);
        for (const auto& hero : ActorManager::partyMembers()) {
            if (!hero || hero->IsDead())
                continue;
            const Bounds figure = FollowCamera::FigureOf(*hero);
            for (const Vector3 spot : {figure.center, Vector3(figure.center.x, figure.max().y, figure.center.z)}) {
                if (IsSceneryBetween(scenery, eye, spot))
                    return false;
            }
        }
    }
    return true;
}

/// Whether, from each point of the rail's ride, every other living fighter that stands ahead of the eye, towards
/// `boss`, stands at least `share` of the boss's distance away.
bool SeesTheBossPastTheOthers(const CameraRail& rail, const ActorController& boss, float share)
{
    const Vector3 middle = FollowCamera::FigureOf(boss).center;
    for (const float along : RideLooks) {
        const Vector3 eye = rail.PositionAt(along);
        const Vector3 toBoss = middle - eye;
        const float reach = toBoss.magnitude() * share;
        for (const auto& other : ActorManager::actors()) {
            if (!other || other->IsDead() || other->node() == boss.node())
                continue;
            const Vector3 toOther = FollowCamera::FigureOf(*other).center - eye;
            if (Vector3::Dot(toOther, toBoss) > 0 && toOther.magnitude() < reach)
                return false;
        }
    }
    return true;
}

} // namespace

Handle<FollowCamera> AdventureScene::FocusCamera(Actor ctrlActor)
{
    return FollowCamera::FocusOn(ctrlActor, FocusDistance, FocusZoomSeconds, FocusActionSeconds, FocusTargetOffset);
}

bool AdventureScene::CameraSetting(int iIndex)
{
    if (cameraSettings.IsEmpty())
        return false;
    const auto setting = cameraSettings.Get(std::clamp(iIndex, 0, cameraSettings.Count() - 1));
    if (!setting || !defaultCamera)
        return false;
    defaultCamera->ChangeCameraSetting(setting->originalDirection(), setting->originalRotation(),
                                       setting->targetOffset(), setting->originalDistance(), setting->zoomDuration());
    return true;
}

void AdventureScene::CameraSwichSetting(bool isOldCamera)
{
    if (isOldCamera) {
        CameraSwiching(true);
        s_isTutorialCamera = false;
        s_isUseCameraPath = false;
        return;
    }
    s_isTutorialCamera = true;
    s_isUseCameraPath = true;
    CameraSwiching(false);
    if (m_curCameraPath)
        m_curCameraPath->fraction(s_ePlayStatus == PLAY_STATUS::FIGHTING ? 1.0f : 0.0f);
}

void AdventureScene::CameraSwiching(bool isScenario)
{
    if (!s_isUseCameraPath)
        return;
    if (isScenario) {
        if (!m_curCamera || m_curCamera->isActiveAndEnabled())
            return;
        m_curCamera->enabled(true);
        if (IsShown(m_curCameraPath))
            ShowRail(m_curCameraPath, false);
        if (const auto mission = Cast<CameraMission>(m_curCamera))
            mission->InitCameraAngle();
        return;
    }
    if (!m_curCameraPath || IsShown(m_curCameraPath))
        return;
    if (m_curCamera)
        m_curCamera->enabled(false);
    if (m_curCameraPathStatus == CameraPathStatus::MOVE)
        m_curCameraPathStatus = CameraPathStatus::NONE;
    SetMoveCameraPath();
}

void AdventureScene::SwitchRail(Handle<CameraRail> rail, CameraPathStatus status)
{
    ShowRail(m_curCameraPath, false);
    ShowRail(rail, true);
    m_curCameraPath = rail;
    m_curCameraPathStatus = status;
}

void AdventureScene::SetMoveCameraPath()
{
    if (m_curCameraPathStatus == CameraPathStatus::MOVE || !moveCameraPath)
        return;
    SwitchRail(moveCameraPath, CameraPathStatus::MOVE);
}

void AdventureScene::SetZoomCameraPath(Actor target, bool zoomOut)
{
    if (m_curCameraPathStatus == CameraPathStatus::ZOOM || !zoomCameraPath)
        return;
    ShowRail(m_curCameraPath, false);
    zoomCameraPath->fraction(zoomOut ? 0.0f : 1.0f);
    SwitchRail(zoomCameraPath, CameraPathStatus::ZOOM);
    zoomCameraPath->lookTarget(target ? target->transformCenter() : nullptr);
}

void AdventureScene::ChangeCamera(Handle<FollowCamera> newCamera)
{
    if (!newCamera || newCamera == m_curCamera)
        return;
    if (m_curCamera)
        m_curCamera->node()->SetActive(false);
    newCamera->node()->SetActive(true);
    newCamera->InitCamera(m_curCamera);
    m_curCamera = newCamera;
}

void AdventureScene::SetEnableMotionBlur(bool bEnable)
{
    if (bEnable) {
        const auto camera = FollowCamera::currentCamera();
        m_compMotionBlur = camera ? camera->node()->GetComponent<MotionBlur>() : nullptr;
        if (m_compMotionBlur)
            m_compMotionBlur->enabled(true);
        return;
    }
    if (m_compMotionBlur)
        m_compMotionBlur->enabled(false);
    m_compMotionBlur = nullptr;
}

// ---- What the set-up and the play loop ask of the cameras ----

void AdventureScene::InitCameras()
{
    if (s_isUseCameraPath) {
        SetMoveCameraPath();
        if (const auto camera = FollowCamera::currentCamera())
            camera->enabled(false);
    }
    ApplyMapBloom();
}

void AdventureScene::ApplyMapBloom()
{
    Handle<Node> viewer;
    if (s_isUseCameraPath && m_curCameraPath)
        viewer = m_curCameraPath->rider();
    else if (const auto camera = FollowCamera::currentCamera())
        viewer = camera->node();
    if (viewer)
        BloomSettings::CopySettings(viewer->GetComponent<Bloom>(), _defaultBloomSettings);
}

void AdventureScene::InitSceneCamera()
{
    const auto leader = ActorManager::partyLeader();
    if (s_isUseCameraPath) {
        if (leader && m_curCameraPath)
            PlaceRail(leader->node(), leader);
        return;
    }
    moveCameraPath->node()->SetActive(false);
    const auto mission = Cast<CameraMission>(FollowCamera::currentCamera());
    if (!mission)
        return;
    if (MapManager::Instance()->currentSceneIndex() == 0)
        mission->InitCameraAngle();
    else if (s_bEnterHellMode)
        mission->InitHellModeCameraAngle();
}

void AdventureScene::PlaceRail(Handle<Node> point, Actor leader)
{
    const auto rail = m_curCameraPath;
    if (!rail || !point)
        return;
    const Vector3 centreOffset = leader && leader->transformCenter()
                                     ? leader->transformCenter()->position() - leader->node()->position()
                                     : Vector3::zero;
    rail->node()->position(point->position() + centreOffset);
    rail->node()->rotation(point->rotation());
    if (const auto rider = rail->rider(); rider && !rail->points().IsEmpty())
        rider->position(rail->PositionAt(0));
    rail->lookTarget(leader ? leader->transformCenter() : nullptr);
}

void AdventureScene::FollowNewLeader(Actor leader)
{
    // Mended: the move rail kept looking at a fallen leader, so that the fight went out of sight until the next step.
    if (const auto rail = railInUse(); rail && leader && m_curCameraPathStatus == CameraPathStatus::MOVE)
        rail->lookTarget(leader->transformCenter());
}

void AdventureScene::LookAtVictor(Actor leader)
{
    if (!s_isUseCameraPath) {
        const auto camera = FollowCamera::currentCamera();
        if (!camera)
            return;
        FinishStrategyMode();
        camera->SetLookTarget(leader, m_fBossWarningZoomDistance, m_fFinishZoomDuration, m_fFinishZoomDuration, 0.12f,
                              false, 0, 0, false);
        camera->freezeAction(true);
    } else if (m_curCameraPath) {
        // Mended: the zoom rail rode from where a boss had entered, or from where the map had left it, and ended beside
        // the leader or inside it; it comes to the leader from its front, as to a boss.
        if (zoomCameraPath && leader) {
            zoomCameraPath->node()->position(leader->node()->position());
            const List<Handle<Node>>* scenery = m_curMapBase ? &m_curMapBase->mapObjects() : nullptr;
            TurnTheRide(leader->node()->rotation(),
                        [scenery](const CameraRail& rail) { return !scenery || SeesThePartyClear(rail, *scenery); });
        }
        SetZoomCameraPath(leader, true);
    }
}

void AdventureScene::PlaceTheRideAtTheBoss(Actor boss)
{
    zoomCameraPath->node()->position(boss->node()->position());
    for (const float share : FighterClearances) {
        if (TurnTheRide(boss->node()->rotation(),
                        [&](const CameraRail& rail) { return SeesTheBossPastTheOthers(rail, *boss, share); }))
            return;
    }
}

// Mended: in a window narrower than 16:9 the ride stood as close to an entering boss as in a wide one, so that on a
// narrow phone the boss filled the window edge to edge and, after a live resize mid-way, stood cut by its side.
void AdventureScene::KeepTheBossWholeOnTheRide()
{
    const auto eye = zoomCameraPath ? zoomCameraPath->rider() : nullptr;
    const Handle<Camera> camera = eye ? eye->GetComponent<Camera>() : nullptr;
    if (!camera || !m_ctrlBoss)
        return;
    const Vector2 window = Screen::size();
    m_vBossRideScreen = window;
    const float aspect = window.y > 0 ? window.x / window.y : RideAspect;
    zoomCameraPath->drawBack(0);
    const float ahead = Vector3::Distance(eye->position(), FollowCamera::FigureOf(*m_ctrlBoss).center);
    const float farthest = ahead * Math::Max(RideAspect / aspect - 1, 0.0f);
    const float margin = window.y * RideMargin;
    const Rect room = Rect::MinMax(Vector2::one * margin, window - Vector2::one * margin);
    const auto isWhole = [&](float drawnBack) {
        zoomCameraPath->drawBack(drawnBack);
        const std::optional<Rect> seen = FollowCamera::FigureOnScreen(*camera, *m_ctrlBoss, camera->nearClip());
        return seen && room.Contains(seen->min()) && room.Contains(seen->max());
    };
    if (farthest <= 0 || isWhole(0))
        return;
    float near = 0, far = farthest;
    for (int step = 0; step < RideDrawBackSteps; ++step) {
        const float middle = (near + far) / 2;
        (isWhole(middle) ? far : near) = middle;
    }
    zoomCameraPath->drawBack(far);
}

void AdventureScene::KeepTheRideWide(bool keep)
{
    const auto eye = zoomCameraPath ? zoomCameraPath->rider() : nullptr;
    const Handle<Camera> camera = eye ? eye->GetComponent<Camera>() : nullptr;
    if (camera && keep) {
        m_rideWideLook.Keep(*camera);
        KeepTheBossWholeOnTheRide();
        // Mended: the look was fitted before the ride was drawn back for the boss, to a view that the ride never
        // showed, and its shape jumped on the next frame.
        m_rideWideLook.Refit(*camera);
    } else if (camera) {
        m_rideWideLook.LetGo(*camera);
    }
}

void AdventureScene::FitTheRideWide()
{
    const auto eye = zoomCameraPath ? zoomCameraPath->rider() : nullptr;
    if (const Handle<Camera> camera = eye ? eye->GetComponent<Camera>() : nullptr)
        m_rideWideLook.Fit(*camera);
}

void AdventureScene::LetGoOfTheEntrancesLooks()
{
    // Whichever view the entrance ends on, the ride's eye, which also looks at the winners, is let go.
    KeepTheRideWide(false);
    if (const auto camera = FollowCamera::currentCamera())
        camera->KeepTheWideLook(false);
}

// Mended: the look at the winners came from the leader's front whatever stood there, so that at a road's end it
// looked at them through the scenery beyond the last clearing, and the look at an entering boss came from the boss's
// front with one of its guards filling the foreground; of the turns nearest the front it takes the first from which its
// whole ride sees clear, and the front where none does.
bool AdventureScene::TurnTheRide(Quaternion front, const std::function<bool(const CameraRail&)>& isClear)
{
    const Handle<Node> rail = zoomCameraPath->node();
    for (int turn = 0; turn <= 2 * RideTurns; ++turn) {
        const float side = turn % 2 == 0 ? 1.0f : -1.0f;
        rail->rotation(front * Quaternion::Euler(0, side * RideTurnStep * float((turn + 1) / 2), 0));
        if (isClear(*zoomCameraPath))
            return true;
    }
    rail->rotation(front);
    return false;
}

} // namespace orvex
