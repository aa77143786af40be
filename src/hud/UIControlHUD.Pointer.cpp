#include "hud/UIControlHUD.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "hud/HudContext.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/PointerEvent.h"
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

std::optional<RaycastHit> CastFromFinger(Vector2 finger, uint32_t mask)
{
    return HudContext::PickAt(HudContext::BattleCamera(), finger, mask);
}

/// Whether a press or a drag's start belongs to the aim under way, taking up one that no finger leads yet, as after a
/// tap on the skill.
bool TakesTheAim(const PointerEvent& event)
{
    return SkillCastManager::Instance()->TakeUpBy(event.fingerId);
}

bool IsTheAimsFinger(const PointerEvent& event)
{
    return SkillCastManager::Instance()->IsLedBy(event.fingerId);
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

void UIControlHUD::OnPonitDownBackgroud(const PointerEvent& event)
{
    // Mended: while a finger aimed a skill, another's press gave the aim up wherever the first finger down stood over
    // the cancel mark; a finger beside the aim leaves it alone.
    if (IsAiming()) {
        if (TakesTheAim(event) && ProcessSkillCancel(false))
            SkillCastManager::Instance()->CancelCast();
        return;
    }
    if (HudContext::IsLobbyTutorialRunning() || HudContext::IsCameraBusy())
        return;

    m_bBackgroundClicked = true;
    // Mended: the order was given at the first finger down, so that a second finger's tap walked the party to the
    // first one; each press orders where it lands.
    const Handle<ActorObject> picked = ClickToControl(event.position, m_bBackgroundClicked);
    m_bSlowControl = picked && picked->node()->layer() == Vorn5DataManager::LAYER_PLAYER;
    if (!m_bSlowControl)
        EndDragControl();
    SetTargetPreview(nullptr);
}

void UIControlHUD::OnClickBackground(const PointerEvent& event)
{
    if (!IsAiming()) {
        MovePointDistanceCheck();
        return;
    }
    // Mended: another finger's tap let the held aim go, cast where the aim's finger stood.
    if (IsTheAimsFinger(event) && !EngineManager::isGamePaused())
        ReleaseAim();
}

void UIControlHUD::OnDragBegin(const PointerEvent& event)
{
    if (IsAiming()) {
        if (TakesTheAim(event) && !SkillCastManager::Instance()->IsShowCastIndicator())
            SkillCastManager::Instance()->ShowCastIndicator();
        return;
    }
    if (!HudContext::HasAdventureScene() && !HudContext::IsLobbyTutorialRunning() && m_bSlowControl)
        StartDragControl();
}

Handle<ActorObject> UIControlHUD::FollowFinger(Vector2 finger)
{
    const auto hit = CastFromFinger(finger, FieldMask());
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

void UIControlHUD::OnDragBackground(const PointerEvent& event)
{
    if (IsAiming()) {
        if (IsTheAimsFinger(event))
            ProcessSkillCancel(true);
        return;
    }
    if (!m_bBackgroundClicked || !IsCharacterMoveable() || !ActorManager::partyLeader() ||
        HudContext::IsLobbyTutorialRunning() || HudContext::IsCameraBusy())
        return;
    SetTargetPreview(FollowFinger(event.position));
    if (m_isOnDragControl)
        UpdateDragControl(m_posSlowDestination);
}

void UIControlHUD::OnDragEnd(const PointerEvent& event)
{
    if (!m_bInitialized)
        return;
    // Mended: a drag on the ground beside a held aim let the aim go as it lifted, cast where the aim's finger stood;
    // it ends only the walk that it may have led.
    if (IsAiming() && !IsTheAimsFinger(event)) {
        EndTheWalk();
        return;
    }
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
    EndTheWalk();
    if (HudContext::HasAdventureScene())
        return;
    if (ActorManager::partyLeader() && !HudContext::IsLobbyTutorialRunning()) {
        if (const auto hit = CastFromFinger(event.position, Layers::Mask(Vorn5DataManager::LAYER_MONSTER))) {
            const auto actor = ActorObject::GetController(hit->collider->node());
            if (actor && actor->actorObject())
                SelectTarget(actor, true);
        }
    }
    SetTargetPreview(nullptr);
}

void UIControlHUD::EndTheWalk()
{
    s_bClickCheck = false;
    if (HudContext::HasAdventureScene())
        return;
    m_bBackgroundClicked = false;
    m_posSlowDestination = Vector3::zero;
    EndDragControl();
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
