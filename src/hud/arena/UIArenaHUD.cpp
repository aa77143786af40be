/*
 * Drives the controls of an arena battle from the arena's events and from touches on the
 * background. OnCreate subscribes and hides the root; the arena's init event then builds the
 * cards, hooks up the touch handlers and sets m_bInitialized, without which OnUpdate does nothing.
 * Play status decides what a touch means: m_isPositioning sends it to hero placement, otherwise an
 * aim under way claims it, otherwise it orders the party to a target or a spot.
 * m_bBackgroundClicked carries a press's outcome over to the drag that follows.
 */
#include "hud/arena/UIArenaHUD.h"

#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "battle/stage/maps/MapArena.h"
#include "battle/stage/maps/MapManager.h"
#include "features/pvp/DimWarDeck.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "hud/HudContext.h"
#include "hud/UIControlHUD.h"
#include "hud/UIIngameHUD.h"
#include "hud/cards/UICharacterControl.h"
#include "hud/cards/UISpecialSkillIcon.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEntries.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIArenaHUD, Component)
{
    FIELDS(m_objArenaRoot, m_compIngameHUD, m_txtPlayerName, m_txtEnemyName, m_txtPlayTime, m_objStartCount);
    FIELDS(m_objSpeedUpMark, m_objLockSpeedUpButton, m_objAutoPlayMark, m_objLockAutoPlayButton);
    FIELDS(m_compSpecialSkillIcon, m_gridParty, m_gridEnemy, m_objBGParty, m_objBGEnemy, m_objTotalControl);
    FIELDS(m_objTimeOverGuide, m_colorPenaltyTime, m_objGuide, m_objStartButton, m_trigger, m_arrPositioningObjects);
    FIELDS(m_txtPositioningCount, m_fPositioningTime, m_objTestSctHide, m_objTestEffectHide, m_objTestBgHide);
    METHODS(OnClickStart, OnClickGuide, OnClickSpeedUp, OnClickAutoPlay, TEST_ON_CLICK_SCT_HIDE);
    METHODS(TEST_ON_CLICK_EFFECT_HIDE, TEST_ON_CLICK_MAP_HIDE);
}

namespace {

bool IsAiming()
{
    // IsInstantiated is asked first, so with no cast manager the answer is a plain no. Once this
    // has returned true, the callers below use Instance() without checking again.
    return SkillCastManager::IsInstantiated() && SkillCastManager::Instance()->IsStartCast();
}

uint32_t Mask(std::initializer_list<int> layers)
{
    uint32_t mask = 0;
    for (const int layer : layers)
        mask |= Layers::Mask(layer);
    return mask;
}

/// The first thing under a screen point, on the layers given.
std::optional<RaycastHit> CastAt(Vector2 point, uint32_t mask)
{
    return HudContext::PickAt(Camera::main(), point, mask);
}

/// Whether a press or a drag's start belongs to the aim under way, taking up one that no finger leads yet.
bool TakesTheAim(const PointerEvent& event)
{
    // TakeUpBy may change which finger leads, so this is more than a question: it is called after
    // IsAiming() and only for a press or a drag's start. Later events of the finger ask IsLedBy
    // instead.
    return SkillCastManager::Instance()->TakeUpBy(event.fingerId);
}

bool IsOn(const RaycastHit& hit, int layer)
{
    return hit.collider->node()->layer() == layer;
}

/// Lets go of an aimed skill, or gives it up when the finger is on the cancel mark.
void ReleaseOrCancelAim()
{
    const auto control = UIControlHUD::currentControlHUD;
    if (control && control->ProcessSkillCancel(false))
        SkillCastManager::Instance()->CancelCast();
    else
        SkillCastManager::Instance()->EndCast();
}

} // namespace

// ---- Life ----

void UIArenaHUD::OnCreate()
{
    // Positioning mode is served by UIArenaPositioningHUD, which subscribes in just that mode;
    // here the root then stays hidden and m_bInitialized stays false.
    if (ArenaScene::playMode() != PLAY_MODE::DWAR_POSITIONING) {
        ArenaScene::onInitializedArena.Add(this, &UIArenaHUD::OnInitArena);
        ArenaScene::onInitializedSpecialSkill.Add(this, &UIArenaHUD::OnInitSpecialSkill);
    }
    m_objArenaRoot->SetActive(false);
    // The subscription below serves later toggles, so the handler is called once by hand to match
    // the mark to the current setting. Auto play does the same.
    OnChangedSpeedUp(SceneObject::IsSpeedUp());
    SceneObject::onToggleSpeedUp.Add(this, &UIArenaHUD::OnChangedSpeedUp);
    OnChangedAutoPlay(SceneObject::IsAutoPlay());
    SceneObject::onToggleAutoPlay.Add(this, &UIArenaHUD::OnChangedAutoPlay);
}

void UIArenaHUD::OnDestroy()
{
    ArenaScene::onInitializedArena.Remove(this, &UIArenaHUD::OnInitArena);
    ArenaScene::onInitializedSpecialSkill.Remove(this, &UIArenaHUD::OnInitSpecialSkill);
    ArenaScene::onPlayStatus.Remove(this, &UIArenaHUD::OnPlayStatus);
    ArenaScene::onApplyTimePenalty.Remove(this, &UIArenaHUD::OnApplyTimePenalty);
    SceneObject::onToggleSpeedUp.Remove(this, &UIArenaHUD::OnChangedSpeedUp);
    SceneObject::onToggleAutoPlay.Remove(this, &UIArenaHUD::OnChangedAutoPlay);
}

void UIArenaHUD::OnInitArena()
{
    if (ArenaScene::playMode() == PLAY_MODE::DWAR_POSITIONING)
        return;
    m_bInitialized = true;
    // The deadline is fixed once, at initialization: at time 100 with the default 30 it is 130.
    m_fPositioningEndTime = Time::time() + m_fPositioningTime;
    ArenaScene::onPlayStatus.Add(this, &UIArenaHUD::OnPlayStatus);
    // The status already reached is applied by hand, as the subscription above serves the changes
    // from now on.
    OnPlayStatus(ArenaScene::playStatus());
    ArenaScene::onApplyTimePenalty.Add(this, &UIArenaHUD::OnApplyTimePenalty);

    m_objArenaRoot->SetActive(true);
    m_compIngameHUD->InitIngameHUD(UIIngameHUD::TYPE::ARENA);
    m_txtPlayerName->text(UserManager::UserLevelName());
    m_txtEnemyName->text(ArenaScene::EnemyLevelName());

    const ActorList& party = ActorManager::partyMembers();
    // Cards are created in display order, not party order. Indexes past the party are skipped:
    // with three members, an entry of 3 or more makes no card.
    for (const int member : VornDefines::PARTY_LEFT_ORDER) {
        if (member < party.Count()) {
            if (const auto card = m_gridParty->CreateItem<UICharacterControl>(true))
                card->InitControl(party[member]);
        }
    }
    m_gridEnemy->SetActive(false);
    m_txtPlayTime->text(StringData::FormatTimeCount(Math::TruncateToInt(ArenaScene::ARENA_LIMIT_TIME)));

    m_trigger->Clear();
    m_trigger->Add(PointerEventType::Down, {this, &UIArenaHUD::OnPointDownBackground});
    m_trigger->Add(PointerEventType::Click, {this, &UIArenaHUD::OnClickBackground});
    m_trigger->Add(PointerEventType::BeginDrag, {this, &UIArenaHUD::OnDragBegein});
    m_trigger->Add(PointerEventType::Drag, {this, &UIArenaHUD::OnDragBackground});
    m_trigger->Add(PointerEventType::EndDrag, {this, &UIArenaHUD::OnDragEnd});

    const auto scene = ArenaScene::currentArenaScene();
    // May be null; placing heroes by drag and storing their places at the start are then both
    // skipped.
    m_mapArena = scene ? scene->currentMapArena() : nullptr;

    UIControlHUD::SetAllControl(false, true);
    if (const auto control = UIControlHUD::currentControlHUD)
        control->InitConrolHUDForArenaScene(&UIArenaHUD::IsCharacterSelectable, &UIArenaHUD::IsCharacterMoveable);
    ShowTestMarks();
}

// Links the icon to the cards that m_gridParty holds at this moment, so OnInitArena has to have
// made them first.
void UIArenaHUD::OnInitSpecialSkill(int iSkillId)
{
    if (!m_compSpecialSkillIcon)
        return;
    m_compSpecialSkillIcon->InitSpecialSkill(iSkillId);
    for (int i = 0; i < m_gridParty->itemCount(); ++i) {
        if (const auto card = m_gridParty->GetItem<UICharacterControl>(i))
            m_compSpecialSkillIcon->AddUICharCtrl(card);
    }
}

// WAITING and POSITIONING are opposites for the party's controls and for m_isPositioning. FIGHTING
// sets neither, so placement ends with WAITING and not with the fight itself.
void UIArenaHUD::OnPlayStatus(PLAY_STATUS eStatus)
{
    switch (eStatus) {
    case PLAY_STATUS::FIGHTING:
        m_objLockSpeedUpButton->SetActive(false);
        m_objLockAutoPlayButton->SetActive(false);
        m_objStartCount->SetActive(false);
        break;
    case PLAY_STATUS::WAITING:
        ShowKestrelUIGrid(true);
        m_isPositioning = false;
        ShowStartCount();
        m_objStartButton->SetActive(false);
        break;
    case PLAY_STATUS::POSITIONING:
        m_isPositioning = true;
        ShowKestrelUIGrid(false);
        break;
    default: break;
    }
    // A drag begun before the change no longer steers the party; it takes a new press on the
    // ground.
    m_bBackgroundClicked = false;
}

void UIArenaHUD::ShowKestrelUIGrid(bool bShow)
{
    m_gridParty->SetActive(bShow);
    m_objTotalControl->SetActive(bShow);
    m_objBGParty->SetActive(bShow);
    m_objBGEnemy->SetActive(bShow);
    m_gridEnemy->SetActive(false);
}

void UIArenaHUD::ShowStartCount()
{
    HudContext::Replay(m_objStartCount);
    for (const auto& node : m_arrPositioningObjects)
        node->SetActive(false);
}

void UIArenaHUD::OnApplyTimePenalty()
{
    m_objTimeOverGuide->SetActive(true);
    m_txtPlayTime->color(m_colorPenaltyTime);
}

// ---- Each frame ----

void UIArenaHUD::OnUpdate()
{
    if (!m_bInitialized)
        return;
    UpdatePlayTime();
    UpdateBackKey();
}

void UIArenaHUD::UpdatePlayTime()
{
    if (ArenaScene::playStatus() == PLAY_STATUS::POSITIONING) {
        // Only a league battle starts by itself.
        if (ArenaScene::playMode() != PLAY_MODE::DIMENSION_WAR)
            return;
        // With a deadline of 130, time 117.5 leaves 12.5 to show. At 130.2 the value is -0.2, so
        // the battle is started and the label gets 0 instead of a negative number.
        float remaining = m_fPositioningEndTime - Time::time();
        if (remaining < 0) {
            OnClickStart();
            remaining = 0;
        }
        m_txtPositioningCount->text(
            Format("{0:0.#}{1}", remaining, StringData::GetLocalizedString("STRING_CODE_SECOND")));
        return;
    }
    // Rounding up keeps the clock from reading zero early: 0.3 seconds left shows as 1.
    m_txtPlayTime->text(StringData::FormatTimeCount(Math::CeilToInt(ArenaScene::remainTime())));
}

void UIArenaHUD::UpdateBackKey()
{
    if (!HudContext::IsFirstCombatOver() || !Input::KeyPressed(Key::Escape) || GlobalTopUI::isWaiting() ||
        ArenaScene::playStatus() != PLAY_STATUS::FIGHTING)
        return;
    // One press does one thing, in this order: a focused window gets it first, even while the game
    // is paused, then a paused game resumes, and otherwise the game pauses.
    if (const auto window = UIFocusWindow::GetFocusedWindow())
        window->OnEventEscape();
    else if (EngineManager::isGamePaused())
        EngineManager::ResumeGame();
    else
        EngineManager::PauseGame(false);
}

// ---- Buttons ----

void UIArenaHUD::OnClickStart()
{
    // Runs from UpdatePlayTime too, when the placement time is up. The places go into the deck
    // before StartArena; a missing map or a player deck that is no AttackDeck skips that step, and
    // StartArena is still called.
    if (m_isPositioning && m_mapArena) {
        if (const auto attack = Cast<AttackDeck>(ArenaScene::playerDeck()))
            attack->SetPosition(*m_mapArena);
    }
    ArenaScene::StartArena();
}

void UIArenaHUD::OnClickGuide()
{
    m_objGuide->SetActive(!m_objGuide->activeSelf());
}

void UIArenaHUD::OnClickSpeedUp()
{
    // The mark is not set here: OnChangedSpeedUp does that when the toggle is announced.
    if (!UISpecialSkillIcon::IsSelectSkillKestrel())
        SceneObject::ToggleSpeedUp();
}

void UIArenaHUD::OnClickAutoPlay()
{
    if (!UISpecialSkillIcon::IsSelectSkillKestrel())
        SceneObject::ToggleAutoPlay();
}

void UIArenaHUD::OnChangedSpeedUp(bool bSpeedUp)
{
    m_objSpeedUpMark->SetActive(bSpeedUp);
}

void UIArenaHUD::OnChangedAutoPlay(bool bAutoPlay)
{
    m_objAutoPlayMark->SetActive(bAutoPlay);
    ActorManager::OnChangedAutoPlay(bAutoPlay);
    // A change in either direction gives up an aim under way.
    if (IsAiming())
        SkillCastManager::Instance()->CancelCast();
}

void UIArenaHUD::TEST_ON_CLICK_SCT_HIDE()
{
    ActorController::focusModeHideSCT(!ActorController::focusModeHideSCT());
    ShowTestMarks();
}

void UIArenaHUD::TEST_ON_CLICK_EFFECT_HIDE()
{
    ActorController::focusModeHideEffects(!ActorController::focusModeHideEffects());
    ShowTestMarks();
}

void UIArenaHUD::TEST_ON_CLICK_MAP_HIDE()
{
    ActorController::focusModeHideBG(!ActorController::focusModeHideBG());
    ShowTestMarks();
}

void UIArenaHUD::ShowTestMarks()
{
    m_objTestSctHide->SetActive(!ActorController::focusModeHideSCT());
    m_objTestEffectHide->SetActive(!ActorController::focusModeHideEffects());
    m_objTestBgHide->SetActive(!ActorController::focusModeHideBG());
}

// ---- Touches ----

void UIArenaHUD::OnPointDownBackground(const PointerEvent& event)
{
    // Each press acts where it lands, and a finger beside a held aim leaves the aim alone: they read the first finger
    // down.
    if (m_isPositioning) {
        ClickToControlPositioning(event.position);
    } else if (!IsAiming()) {
        // ClickToControl writes the flag only when it gives an order, so it is cleared first;
        // otherwise a press on nothing would keep the last value and let the next drag move the
        // party.
        m_bBackgroundClicked = false;
        ClickToControl(event.position, m_bBackgroundClicked);
    } else if (const auto control = UIControlHUD::currentControlHUD;
               control && TakesTheAim(event) && control->ProcessSkillCancel(false)) {
        // Reached when the pressing finger leads the aim and lies on the cancel mark. The lead is
        // tested before the mark, so a finger that does not lead never gets as far as the cancel
        // check.
        SkillCastManager::Instance()->CancelCast();
    }
}

void UIArenaHUD::ClickToControlPositioning(Vector2 posClick)
{
    if (!m_isPositioning || !Camera::main())
        return;
    const auto hit = CastAt(posClick, Mask({Vorn5DataManager::LAYER_PLAYER, Vorn5DataManager::LAYER_MONSTER}));
    if (!hit) {
        m_ctrlPositioning = nullptr;
        return;
    }
    const auto actor = Cast<ActorController>(ActorObject::GetController(hit->collider->node()));
    if (actor && actor->character() && actor->character()->isPlayerCharacter())
        m_ctrlPositioning = actor;
}

// Returns an actor only when an enemy was targeted. A move order also returns null, and
// isBackgroundClick set to true tells it from a press that did nothing, which leaves the flag
// untouched.
Handle<ActorObject> UIArenaHUD::ClickToControl(Vector2 posClick, bool& isBackgroundClick)
{
    const auto leader = ActorManager::partyLeader();
    if (IsAiming() || !IsCharacterMoveable() || !leader || HudContext::IsLobbyTutorialRunning())
        return nullptr;
    const auto hit = CastAt(posClick, Mask({Vorn5DataManager::LAYER_MONSTER, Vorn5DataManager::LAYER_GROUND}));
    if (!hit)
        return nullptr;
    if (IsOn(*hit, Vorn5DataManager::LAYER_MONSTER)) {
        const auto actor = Cast<ActorController>(ActorObject::GetController(hit->collider->node()));
        // A hit on the monster layer that is not the leader's enemy ends here, without falling
        // through to a move order to the ground behind it.
        if (!actor || !actor->IsEnemy(leader))
            return nullptr;
        SelectTarget(actor, true);
        isBackgroundClick = false;
        return actor->actorObject();
    }
    Vector3 destination;
    if (IsOn(*hit, Vorn5DataManager::LAYER_GROUND) && leader->IsMovable(hit->point, destination)) {
        MoveToPosition(destination);
        isBackgroundClick = true;
    }
    return nullptr;
}

void UIArenaHUD::MoveToPosition(Vector3 targetPos)
{
    UIControlHUD::MoveToPosition(targetPos);
}

void UIArenaHUD::SelectTarget(Handle<ActorController> targetCtrl, bool bStopMoving)
{
    UIControlHUD::SelectTarget(targetCtrl, bStopMoving);
}

void UIArenaHUD::OnClickBackground(const PointerEvent& event)
{
    if (m_isPositioning || !IsAiming() || !SkillCastManager::Instance()->IsLedBy(event.fingerId))
        return;
    const auto cast = SkillCastManager::Instance();
    // A tap with no drag has not been through OnDragBegein, so the indicator may still be hidden;
    // it is shown and the look direction updated before the cast is released.
    if (!cast->IsShowCastIndicator())
        cast->ShowCastIndicator();
    cast->UpdateLookAt();
    ReleaseOrCancelAim();
}

void UIArenaHUD::OnDragBegein(const PointerEvent& event)
{
    if (IsAiming() && TakesTheAim(event) && !SkillCastManager::Instance()->IsShowCastIndicator())
        SkillCastManager::Instance()->ShowCastIndicator();
}

void UIArenaHUD::OnDragBackground(const PointerEvent& event)
{
    if (m_isPositioning) {
        if (!m_mapArena || !m_ctrlPositioning)
            return;
        const auto hit = CastAt(event.position, Layers::Mask(Vorn5DataManager::LAYER_GROUND));
        Vector3 destination;
        // The point is turned into a place number and back into that place's position, so the hero
        // jumps from place to place instead of following the finger.
        if (hit && m_ctrlPositioning->IsMovable(hit->point, destination))
            m_ctrlPositioning->WarpTo(m_mapArena->GetPosition(m_mapArena->GetAttackPositionNo(destination)));
        return;
    }
    if (IsAiming()) {
        if (const auto control = UIControlHUD::currentControlHUD;
            control && SkillCastManager::Instance()->IsLedBy(event.fingerId))
            control->ProcessSkillCancel(true);
        // Returns for the other fingers too, so a second finger cannot move the party during an
        // aim.
        return;
    }
    // Only a drag whose press ordered a move goes on steering; one that began on an enemy or on
    // nothing does not. Each drag event then sends a fresh order to the ground under the finger.
    if (!m_bBackgroundClicked)
        return;
    const auto leader = ActorManager::partyLeader();
    const auto hit = CastAt(event.position, Layers::Mask(Vorn5DataManager::LAYER_GROUND));
    Vector3 destination;
    if (hit && leader && leader->IsMovable(hit->point, destination))
        MoveToPosition(destination);
}

void UIArenaHUD::OnDragEnd(const PointerEvent& event)
{
    if (m_isPositioning || !IsAiming() || !SkillCastManager::Instance()->IsLedBy(event.fingerId))
        return;
    ReleaseOrCancelAim();
}

bool UIArenaHUD::IsCharacterSelectable()
{
    return !IsAiming();
}

bool UIArenaHUD::IsCharacterMoveable()
{
    // Stricter than IsCharacterSelectable: a party skill being cast blocks moves but not
    // selection.
    return !ActorManager::IsPartySkillCasting() && !IsAiming();
}

} // namespace orvex
