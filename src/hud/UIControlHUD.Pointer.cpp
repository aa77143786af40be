#include "hud/UIControlHUD.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "hud/HudContext.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "startup/EngineManager.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {

namespace {

constexpr float DragTintShare = 0.5f;

bool IsAiming()
{
    return SkillCastManager::IsInstantiated() && SkillCastManager::Instance()->IsStartCast();
}

uint32_t FieldMask()
{
    return Layers::Mask(Vorn5DataManager::LAYER_MONSTER) | Layers::Mask(Vorn5DataManager::LAYER_GROUND);
}

std::optional<RaycastHit> CastFromFinger(uint32_t mask)
{
    if (Input::touchCount() < 1)
        return std::nullopt;
    return HudContext::PickAt(HudContext::BattleCamera(), Input::GetTouch(0).position, mask);
}

bool IsOn(const RaycastHit& hit, int layer)
{
    return hit.collider->node()->layer() == layer;
}

} // namespace

Handle<ActorObject> UIControlHUD::ClickToControl(Vector2 posClick, bool& isBackgroundClick)
{
    const auto leader = ActorManager::partyLeader();
    if (IsAiming() || !IsCharacterMoveable() || !leader || HudContext::IsLobbyTutorialRunning())
        return nullptr;
    const auto hit = HudContext::PickAt(HudContext::BattleCamera(), posClick, FieldMask());
    if (!hit)
        return nullptr;

    if (IsOn(*hit, Vorn5DataManager::LAYER_MONSTER)) {
        const auto actor = ActorObject::GetController(hit->collider->node());
        if (!actor)
            return nullptr;
        SelectTarget(actor, true);
        isBackgroundClick = false;
        return actor->actorObject();
    }
    if (IsOn(*hit, Vorn5DataManager::LAYER_GROUND) && leader->IsMovable(hit->point, targetPos)) {
        s_bClickCheck = true;
        MoveToPosition(targetPos);
        isBackgroundClick = true;
    }
    return nullptr;
}

void UIControlHUD::OnPonitDownBackgroud()
{
    if (IsAiming()) {
        if (ProcessSkillCancel(false))
            SkillCastManager::Instance()->CancelCast();
        return;
    }
    if (HudContext::IsLobbyTutorialRunning() || HudContext::IsCameraBusy())
        return;

    m_bBackgroundClicked = true;
    Handle<ActorObject> picked;
    if (Input::touchCount() > 0)
        picked = ClickToControl(Input::GetTouch(0).position, m_bBackgroundClicked);
    m_bSlowControl = picked && picked->node()->layer() == Vorn5DataManager::LAYER_PLAYER;
    if (!m_bSlowControl)
        EndDragControl();
    SetTargetPreview(nullptr);
}

void UIControlHUD::OnClickBackground()
{
    if (!IsAiming()) {
        MovePointDistanceCheck();
        return;
    }
    if (!EngineManager::isGamePaused())
        ReleaseAim();
}

void UIControlHUD::OnDragBegin()
{
    if (IsAiming()) {
        if (!SkillCastManager::Instance()->IsShowCastIndicator())
            SkillCastManager::Instance()->ShowCastIndicator();
        return;
    }
    if (!HudContext::HasAdventureScene() && !HudContext::IsLobbyTutorialRunning() && m_bSlowControl)
        StartDragControl();
}

Handle<ActorObject> UIControlHUD::FollowFinger()
{
    const auto hit = CastFromFinger(FieldMask());
    if (!hit)
        return nullptr;
    const auto hitNode = hit->collider->node();
    if (IsOn(*hit, Vorn5DataManager::LAYER_GROUND)) {
        _objRaycastHit = hitNode;
        // Mended: a finger that left the walkable ground set the walk's goal to the way that the leader had, which,
        // while a lesson held the game still, was where it stood as the lesson came, and the party walked back there
        // once the finger let go; the goal stays the last spot under the finger that the party may walk to.
        Vector3 reachable;
        if (ActorManager::partyLeader()->IsMovable(hit->point, reachable)) {
            targetPos = reachable;
            m_posSlowDestination = targetPos;
            MoveToPosition(targetPos);
        }
        return nullptr;
    }
    if (!IsOn(*hit, Vorn5DataManager::LAYER_MONSTER))
        return nullptr;
    const auto actor = ActorObject::GetController(hitNode);
    if (!actor)
        return nullptr;
    if (actor->cachedTransform())
        m_posSlowDestination = actor->position();
    return !actor->IsDead() && hitNode != _objRaycastHit ? actor->actorObject() : nullptr;
}

void UIControlHUD::OnDragBackground()
{
    if (IsAiming()) {
        ProcessSkillCancel(true);
        return;
    }
    if (!m_bBackgroundClicked || !IsCharacterMoveable() || !ActorManager::partyLeader() ||
        HudContext::IsLobbyTutorialRunning() || HudContext::IsCameraBusy() || Input::touchCount() < 1)
        return;
    SetTargetPreview(FollowFinger());
    if (m_isOnDragControl)
        UpdateDragControl(m_posSlowDestination);
}

void UIControlHUD::OnDragEnd()
{
    if (!m_bInitialized)
        return;
    if (IsAiming()) {
        // Mended: an aim let go while the game was paused, as when the window went to the background with the skill
        // held, was kept with nothing left to let go of it: its circle and its stopped time outlived the pause. It is
        // given up, since nothing may be cast while the game stands paused.
        if (EngineManager::isGamePaused())
            GiveUpAim();
        else
            ReleaseAim();
        return;
    }
    s_bClickCheck = false;
    if (HudContext::HasAdventureScene())
        return;
    m_bBackgroundClicked = false;
    m_posSlowDestination = Vector3::zero;
    EndDragControl();
    if (ActorManager::partyLeader() && !HudContext::IsLobbyTutorialRunning()) {
        if (const auto hit = CastFromFinger(Layers::Mask(Vorn5DataManager::LAYER_MONSTER))) {
            const auto actor = ActorObject::GetController(hit->collider->node());
            if (actor && actor->actorObject())
                SelectTarget(actor, true);
        }
    }
    SetTargetPreview(nullptr);
}

void UIControlHUD::StartDragControl()
{
    if (m_isOnDragControl)
        return;
    m_isOnDragControl = true;
    HudContext::AddSlowRequest();
    const auto leader = ActorManager::partyLeader();
    SetDragControl(leader ? leader->actorObject() : nullptr, true);
    const Color color = HudContext::ColorOf(leader);
    m_lineMoving->SetColors(color, color);
}

void UIControlHUD::EndDragControl()
{
    if (!m_isOnDragControl)
        return;
    m_isOnDragControl = false;
    HudContext::DelSlowRequest();
    const auto leader = ActorManager::partyLeader();
    SetDragControl(leader ? leader->actorObject() : nullptr, false);
    m_lineMoving->node()->SetActive(false);
}

void UIControlHUD::UpdateDragControl(Vector3 posTarget)
{
    const auto leader = ActorManager::partyLeader();
    if (!leader)
        return;
    m_lineMoving->positionCount(2);
    m_lineMoving->SetPosition(0, HudContext::OnGround(leader->position()));
    m_lineMoving->SetPosition(1, HudContext::OnGround(posTarget));
    m_lineMoving->node()->SetActive(true);
}

void UIControlHUD::SetDragControl(Handle<ActorObject> dragObject, bool bApply)
{
    if (!dragObject)
        return;
    if (bApply) {
        dragObject->ShowOutline(Color::white, 0, true);
        dragObject->SetColor(Color::Lerp(Color::white, Color::green, DragTintShare));
    } else {
        dragObject->HideOutline(0, true);
        dragObject->RestoreColor();
    }
}

void UIControlHUD::SetTargetPreview(Handle<ActorObject> newTarget)
{
    if (newTarget == m_curTargetPreview)
        return;
    if (m_curTargetPreview) {
        m_curTargetPreview->HideOutline(0, true);
        m_curTargetPreview->RestoreColor();
    }
    m_curTargetPreview = newTarget;
    if (newTarget) {
        newTarget->ShowOutline(Color::red, 0, true);
        newTarget->SetColor(Color::Lerp(Color::white, Color::green, DragTintShare));
    }
}

} // namespace orvex
