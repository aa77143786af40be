#include "battle/stage/cameras/HellModeCamera.h"

#include "battle/BattleContext.h"
#include "battle/actors/ActorController.h"
#include "battle/actors/ActorObject.h"
#include "battle/stage/StageContext.h"
#include "battle/stage/cameras/FollowCamera.h"
#include "hud/UIIngameHUD.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(HellModeCamera, Component)
{
    FIELDS(m_VerticalCameraPath, m_HorrizenCameraPath, m_iyRatio);
}

namespace {

/// Between the fighters and the HUD's pieces or the window's edges.
constexpr float DuelMarginPixels = 8;
/// How far the camera may draw back from where its rail carries it, as a share of its distance from the fighters.
constexpr float FarthestDrawBack = 3;

Handle<ActorObject> ModelOf(Handle<ActorController> actor)
{
    return actor ? actor->actorObject() : nullptr;
}

/// The corners of what each fighter's figure fills in the world, its bar above it included.
List<Vector3> CornersOf(std::initializer_list<const ActorController*> fighters)
{
    List<Vector3> corners;
    for (const ActorController* fighter : fighters) {
        const Bounds figure = FollowCamera::FigureOf(*fighter);
        for (int corner = 0; corner < 8; ++corner) {
            corners.Add({corner & 1 ? figure.max().x : figure.min().x, corner & 2 ? figure.max().y : figure.min().y,
                         corner & 4 ? figure.max().z : figure.min().z});
        }
    }
    return corners;
}

} // namespace

void HellModeCamera::OnStart()
{
    s_currentCamera = this;
    SetClear();
    if (BattleContext::HasAdventure())
        SetActive(false);
}

void HellModeCamera::SetCameraTarget(Handle<ActorController> titanframePos, Handle<ActorController> mobPos)
{
    m_objTitanframe = titanframePos;
    m_objMop = mobPos;
    // In a duel the rail does not run by the clock: the fighters alone move the camera.
    m_VerticalCameraPath->duration(0);
    m_VerticalCameraPath->Play();
}

void HellModeCamera::SetClear()
{
    m_objTitanframe = m_objMop = nullptr;
    m_VerticalCameraPath->lookTarget(nullptr);
    m_VerticalCameraPath->lookPoint(std::nullopt);
    m_VerticalCameraPath->node()->localPosition(Vector3::zero);
    m_VerticalCameraPath->fraction(0.5f);
}

void HellModeCamera::OnUpdate()
{
    const Handle<ActorObject> robot = ModelOf(m_objTitanframe);
    const Handle<ActorObject> boss = ModelOf(m_objMop);
    if (StageContext::IsBattleOver() || !robot || !boss || !m_VerticalCameraPath)
        return;

    const Vector3 middle = (robot->posCenter() + boss->posCenter()) * 0.5f;
    const float gap = Vector3::Distance(robot->posCenter(), boss->posCenter());
    const auto ratio = static_cast<float>(m_iyRatio);
    m_VerticalCameraPath->lookTarget(m_objTitanframe->node());
    m_VerticalCameraPath->lookPoint(middle);
    m_VerticalCameraPath->fraction((gap - ratio) / ratio);

    const Handle<Node> rail = m_VerticalCameraPath->node();
    rail->localPosition(Vector3::zero);
    if (m_HorrizenCameraPath) {
        const float x =
            Math::Clamp(middle.x, m_HorrizenCameraPath->PositionAt(0).x, m_HorrizenCameraPath->PositionAt(1).x);
        rail->position(rail->position().WithX(x));
    }
    // Mended: on a wide window the robot's head and the boss's stood above the window as the robot landed, and the
    // robot's bar under the top row.
    KeepTheFightersInSight(middle);
}

void HellModeCamera::KeepTheFightersInSight(Vector3 middle)
{
    const Handle<Node> rider = m_VerticalCameraPath->rider();
    const Handle<orvex::Camera> camera = rider ? rider->GetComponent<orvex::Camera>() : nullptr;
    if (!camera)
        return;
    const Vector3 eye = m_VerticalCameraPath->PositionAt(m_VerticalCameraPath->fraction());
    const float distance = Vector3::Distance(eye, middle);
    if (distance <= 0)
        return;
    const Vector3 toCamera = (eye - middle) / distance;
    const FollowCamera::Room room{Rect(Vector2::zero, Screen::size()), UIIngameHUD::FloorsOnScreen(),
                                  UIIngameHUD::BarCeilingsOnScreen(), DuelMarginPixels};
    const FollowCamera::SightFit sight =
        FollowCamera::FitInSight(*camera, Quaternion::LookRotation(-toCamera), middle, toCamera, distance,
                                 distance * FarthestDrawBack, CornersOf({&*m_objTitanframe, &*m_objMop}), room);
    const Handle<Node> rail = m_VerticalCameraPath->node();
    rail->position(rail->position() + middle + sight.shift + toCamera * sight.distance - eye);
    m_VerticalCameraPath->lookPoint(middle + sight.shift);
    // The rider goes where the rail now carries it at once, so that the frame drawn shows it there.
    m_VerticalCameraPath->fraction(m_VerticalCameraPath->fraction());
}

} // namespace orvex
