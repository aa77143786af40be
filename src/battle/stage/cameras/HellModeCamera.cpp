#include "battle/stage/cameras/HellModeCamera.h"

#include "battle/BattleContext.h"
#include "battle/actors/ActorController.h"
#include "battle/actors/ActorObject.h"
#include "battle/stage/StageContext.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(HellModeCamera, Component)
{
    FIELDS(m_VerticalCameraPath, m_HorrizenCameraPath, m_iyRatio);
}

namespace {

Handle<ActorObject> ModelOf(Handle<ActorController> actor)
{
    return actor ? actor->actorObject() : nullptr;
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

    if (m_HorrizenCameraPath) {
        const float x =
            Math::Clamp(middle.x, m_HorrizenCameraPath->PositionAt(0).x, m_HorrizenCameraPath->PositionAt(1).x);
        const Handle<Node> rail = m_VerticalCameraPath->node();
        rail->position(rail->position().WithX(x));
    }
}

} // namespace orvex
