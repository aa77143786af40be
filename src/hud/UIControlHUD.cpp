#include "hud/UIControlHUD.h"

#include "assets/AssetManager.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "hud/HudContext.h"
#include "hud/UIIngameHUD.h"
#include "hud/cards/UISpecialSkillIcon.h"
#include "modes/pve/AdventureScene.h"
#include "platform/input/Input.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEntries.h"
#include "startup/SceneObject.h"

namespace orvex {

REFLECT(UIControlHUD, Component)
{
    FIELDS(m_ground, m_objAutoMark, m_objAutoLockMark, m_objSpeedMark, m_objSpeedLockMark, m_objAllControlMark,
           m_imgSkillCancelMark, m_txtSkillCancel, m_lineMoving, m_objAimGuide);
    METHODS(OnClickAutoPlay, OnClickSpeedUp, OnClickAllKestrels, OnClickBlocked);
}

namespace {

constexpr float TargetFlashSeconds = 0.5f;
constexpr float CancelMarkFadeSpeed = 4;

} // namespace

void UIControlHUD::OnCreate()
{
    currentControlHUD = this;
    // A finger that rested on the ground when the last battle ended has not been lifted in this one.
    s_bClickCheck = false;
    SetSkillCancelMarkAlpha(0);
    if (m_ground) {
        m_ground->Add(PointerEventType::Down, {this, &UIControlHUD::OnPonitDownBackgroud});
        m_ground->Add(PointerEventType::Click, {this, &UIControlHUD::OnClickBackground});
        m_ground->Add(PointerEventType::BeginDrag, {this, &UIControlHUD::OnDragBegin});
        m_ground->Add(PointerEventType::Drag, {this, &UIControlHUD::OnDragBackground});
        m_ground->Add(PointerEventType::EndDrag, {this, &UIControlHUD::OnDragEnd});
    }
}

void UIControlHUD::OnDestroy()
{
    s_bClickCheck = false;
    if (currentControlHUD == this)
        currentControlHUD = nullptr;
    SceneObject::onToggleAutoPlay.Remove(this, &UIControlHUD::OnChangedAutoPlay);
    SceneObject::onToggleSpeedUp.Remove(this, &UIControlHUD::OnChangedSpeedUp);
    onSetAllControl.Remove(this, &UIControlHUD::OnAllControlChanged);
}

void UIControlHUD::InitControlHUD(bool /*bUseAuto*/, bool /*bUseSpeedUp*/, FuncIsControllable funcCharacterSelectable,
                                  FuncIsControllable funcCharacterMoveable)
{
    m_bInitialized = true;
    DropHeldTaps();
    s_funcIsCharacterSelectable = std::move(funcCharacterSelectable);
    s_funcIsCharacterMoveable = std::move(funcCharacterMoveable);
    // Every battle that sets the control up this way lets the player use both buttons.
    m_bUseAuto = true;
    m_bUseSpeedUp = true;
    m_objAutoLockMark->SetActive(false);
    m_objSpeedLockMark->SetActive(false);

    OnChangedAutoPlay(SceneObject::IsAutoPlay());
    SceneObject::onToggleAutoPlay.Add(this, &UIControlHUD::OnChangedAutoPlay);
    OnChangedSpeedUp(SceneObject::IsSpeedUp());
    SceneObject::onToggleSpeedUp.Add(this, &UIControlHUD::OnChangedSpeedUp);
    OnAllControlChanged(false);
    onSetAllControl.Add(this, &UIControlHUD::OnAllControlChanged);
    SetAllControl(false, true);
    InitStub();
}

void UIControlHUD::InitConrolHUDForArenaScene(FuncIsControllable funcCharacterSelectable,
                                              FuncIsControllable funcCharacterMoveable)
{
    DropHeldTaps();
    s_funcIsCharacterSelectable = std::move(funcCharacterSelectable);
    s_funcIsCharacterMoveable = std::move(funcCharacterMoveable);
    InitStub();
}

void UIControlHUD::DropHeldTaps()
{
    // A tap held as the last battle ended, or before this one was set up, was for that battle.
    m_bAutoPlayHeld = m_bSpeedUpHeld = m_bPauseHeld = false;
}

void UIControlHUD::InitStub()
{
    if (m_objPickMapEffect)
        return;
    m_objPickMapEffect = AssetManager::CreateInstance(PATH_PICK_MAP_EFFECT_RES, node());
    SetActiveEx(m_objPickMapEffect, false);
    m_bShowPickMapEffect = false;
}

void UIControlHUD::OnChangedAutoPlay(bool bOn)
{
    m_objAutoMark->SetActive(bOn);
    m_objAutoLockMark->SetActive(!bOn && !m_bUseAuto);
    HudContext::CancelAim();
}

void UIControlHUD::OnChangedSpeedUp(bool bOn)
{
    m_objSpeedMark->SetActive(bOn);
    m_objSpeedLockMark->SetActive(!bOn && !m_bUseSpeedUp);
}

void UIControlHUD::OnAllControlChanged(bool bAll)
{
    m_objAllControlMark->SetActive(bAll);
}

// Mended: in a slow fight a tap on Auto or x2 was lost now and then, taken while a hero's skill held time still, which
// on the mission's road and in a dungeon shows no close-up. It is held and acted on once time runs and the buttons
// are free again.
void UIControlHUD::OnClickAutoPlay()
{
    TapButton(AutoButton());
}

void UIControlHUD::OnClickSpeedUp()
{
    TapButton(SpeedButton());
}

void UIControlHUD::OnClickBlocked()
{
    TapButton(ButtonAt(Input::pointerPosition()));
}

Handle<Node> UIControlHUD::AutoButton() const
{
    return m_bUseAuto && m_objAutoMark ? m_objAutoMark->parent() : nullptr;
}

Handle<Node> UIControlHUD::SpeedButton() const
{
    return m_bUseSpeedUp && m_objSpeedMark ? m_objSpeedMark->parent() : nullptr;
}

Handle<Node> UIControlHUD::ButtonAt(Vector2 at) const
{
    const auto hud = UIIngameHUD::currentHUD();
    for (const Handle<Node>& button : {AutoButton(), SpeedButton(), hud ? hud->pauseButton() : nullptr}) {
        if (button && button->activeInHierarchy() && Canvas::Contains(*button, at))
            return button;
    }
    return nullptr;
}

// Mended: early in a fight a tap on Pause was lost, and the next one paused, where a hero's or a foe's skill held time
// still and the blocker took the tap, which on the mission's road shows no close-up. It pauses once the buttons are
// free again, as a tap on Auto or x2 acts.
void UIControlHUD::TapButton(const Handle<Node>& button)
{
    if (!button)
        return;
    const auto hud = UIIngameHUD::currentHUD();
    const bool isBlocked = HudContext::IsBusy() || (hud && hud->isBlockingButtons());
    if (hud && button == hud->pauseButton()) {
        if (isBlocked)
            m_bPauseHeld = true;
        else
            hud->OnClickOption();
        return;
    }
    const bool isAuto = button == AutoButton();
    if (isBlocked)
        (isAuto ? m_bAutoPlayHeld : m_bSpeedUpHeld) ^= true;
    else if (isAuto)
        SceneObject::ToggleAutoPlay();
    else
        SceneObject::ToggleSpeedUp();
}

void UIControlHUD::ApplyHeldTaps()
{
    if (!m_bAutoPlayHeld && !m_bSpeedUpHeld && !m_bPauseHeld)
        return;
    const auto hud = UIIngameHUD::currentHUD();
    if (HudContext::IsBusy() || (hud && hud->isBlockingButtons()))
        return;
    if (std::exchange(m_bAutoPlayHeld, false))
        SceneObject::ToggleAutoPlay();
    if (std::exchange(m_bSpeedUpHeld, false))
        SceneObject::ToggleSpeedUp();
    // Not once the fight is over, or its pause button gone.
    if (std::exchange(m_bPauseHeld, false) && hud && hud->pauseButton() && !AdventureScene::isNoMoreMonsters())
        hud->OnClickOption();
}

void UIControlHUD::OnClickAllKestrels()
{
    if (!HudContext::IsBusy() && IsCharacterSelectable())
        SetAllControl(!IsControlAllKestrels(), false);
}

void UIControlHUD::SetAllControl(bool bAll, bool bForce)
{
    if (!bForce && s_bControlAllKestrels == bAll)
        return;
    s_bControlAllKestrels = bAll;
    onSetAllControl.Raise(bAll);
}

void UIControlHUD::SetSelectControl(Handle<ActorController> selectedCtrl)
{
    onSpecialSkillSelectActor.Raise(selectedCtrl);
    if (!IsCharacterSelectable() || !selectedCtrl || selectedCtrl->IsRised())
        return;
    ActorManager::SetPartyLeader(selectedCtrl, false);
    if (s_bControlAllKestrels)
        SetAllControl(false, false);
}

void UIControlHUD::SelectTarget(Handle<IActorController> targetCtrl, bool bStopMoving)
{
    if (!targetCtrl || targetCtrl->IsDead() || targetCtrl->IsSealed())
        return;
    const auto order = [&](const Handle<ActorController>& member) {
        if (!member || member->IsDead())
            return;
        member->ManualTargetting(targetCtrl);
        if (bStopMoving)
            member->StopManualMoving();
    };
    if (s_bControlAllKestrels) {
        for (const auto& member : ActorManager::partyMembers())
            order(member);
    } else {
        order(ActorManager::partyLeader());
    }
    if (const auto model = targetCtrl->actorObject(); model && !AdventureScene::IsEnterHellMode())
        model->BlinkColor(Color::red, TargetFlashSeconds);
}

void UIControlHUD::MoveToPosition(Vector3 position)
{
    if (s_bControlAllKestrels) {
        for (const auto& member : ActorManager::partyMembers()) {
            if (member && !member->IsDead())
                member->MoveManual(position);
        }
    } else if (const auto leader = ActorManager::partyLeader()) {
        leader->MoveManual(position);
    }
}

void UIControlHUD::OnUpdate()
{
    ApplyHeldTaps();
    UpdatePickMapEffect();
    if (s_bClickCheck)
        MoveToPosition(targetPos);
}

void UIControlHUD::UpdatePickMapEffect()
{
    const auto leader = ActorManager::partyLeader();
    if (!m_objPickMapEffect || !leader)
        return;
    const bool isShown = !AdventureScene::IsStrategyMode() && leader->isManualMoving();
    if (isShown) {
        if (!m_bShowPickMapEffect)
            m_objPickMapEffect->SetActive(true);
        m_objPickMapEffect->position(HudContext::OnGround(leader->manualMoveTarget()));
    } else if (m_bShowPickMapEffect) {
        m_objPickMapEffect->SetActive(false);
    }
    m_bShowPickMapEffect = isShown;
}

void UIControlHUD::MovePointDistanceCheck()
{
    constexpr float ArrivalDistance = 0.7f;
    const auto leader = ActorManager::partyLeader();
    if (!leader)
        return;
    s_bClickCheck = false;
    if (leader->isManualMoving() && Vector3::Distance(leader->position(), targetPos) <= ArrivalDistance)
        leader->StopManualMoving();
}

bool UIControlHUD::IsContainsSkillCancelMark(Vector2 inputPos) const
{
    // The mark is hidden until the finger comes over it.
    return m_imgSkillCancelMark && Canvas::Contains(*m_imgSkillCancelMark->node(), inputPos);
}

bool UIControlHUD::ProcessSkillCancel(bool isAppear)
{
    // Mended: the mark read the first finger down, so that an aim let go over it while another finger rested elsewhere
    // was cast, and one let go elsewhere while the other rested on the mark was given up.
    const auto finger = SkillCastManager::IsInstantiated() ? SkillCastManager::Instance()->AimingTouch() : std::nullopt;
    const bool isContained = finger && IsContainsSkillCancelMark(*finger);
    const bool direction = isAppear && isContained;
    if (direction != oldIsAppear) {
        oldIsAppear = direction;
        StopRoutine(m_cancelMarkFade);
        m_cancelMarkFade = StartRoutine(AppearSkillCancelMark(direction));
    }
    return isContained;
}

void UIControlHUD::SetSkillCancelMarkAlpha(float alpha)
{
    SetActiveEx(m_imgSkillCancelMark->node(), alpha > 0);
    m_imgSkillCancelMark->alpha(alpha);
    m_txtSkillCancel->alpha(alpha);
    m_txtSkillCancel->outlineColor(m_txtSkillCancel->outlineColor().WithAlpha(alpha));
    m_txtSkillCancel->text(StringData::GetLocalizedString("STRING_CODE_SKILL_CANCEL"));
}

Routine UIControlHUD::AppearSkillCancelMark(bool isAppear)
{
    float alpha = m_imgSkillCancelMark->alpha();
    while (true) {
        const float step = CancelMarkFadeSpeed * Time::unscaledDeltaTime();
        alpha = Math::Clamp(alpha + (isAppear ? step : -step), 0.0f, MAX_SKILL_CANCEL_MARK_ALPHA);
        SetSkillCancelMarkAlpha(alpha);
        if (alpha <= 0 || alpha >= MAX_SKILL_CANCEL_MARK_ALPHA)
            co_return;
        co_await NextFrame();
    }
}

void UIControlHUD::ReleaseAim()
{
    const auto caster = SkillCastManager::Instance();
    if (!caster->IsShowCastIndicator())
        caster->ShowCastIndicator();
    caster->UpdateLookAt();
    if (ProcessSkillCancel(false))
        caster->CancelCast();
    else
        caster->EndCast();
    SetSkillCancelMarkAlpha(0);
    oldIsAppear = false;
}

void UIControlHUD::GiveUpAim()
{
    SkillCastManager::Instance()->CancelCast();
    SetSkillCancelMarkAlpha(0);
    oldIsAppear = false;
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "battle controls", &UIControlHUD::RestoreDefaults);

} // namespace

void UIControlHUD::RestoreDefaults()
{
    s_funcIsCharacterSelectable = s_funcIsCharacterMoveable = {};
    s_bControlAllKestrels = s_bClickCheck = false;
    targetPos = {};
}

} // namespace orvex
