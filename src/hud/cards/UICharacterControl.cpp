/*
 * Keeps a bound card current and turns touches into orders for its actor. Cool-downs, the reserved
 * skill and abnormal states are polled each frame, while health arrives through observers and
 * selection through leader events. A drag off a skill button first acts as a tap; if that leaves
 * an aim running, the drag is handed on to the control HUD. Death unbinds the card first and then
 * greys it, so the methods that show the dead state must work without an actor.
 */
#include "hud/cards/UICharacterControl.h"

#include "battle/actors/ActorManager.h"
#include "battle/combat/SkillObject.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "hud/HudContext.h"
#include "hud/UIControlHUD.h"
#include "hud/cards/CardParts.h"
#include "hud/cards/UIBuffStatus.h"
#include "hud/cards/UISpecialSkillIcon.h"
#include "hud/floating/UISpeechBubble.h"
#include "modes/pve/AdventureScene.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/scene/Destruction.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEntries.h"
#include "platform/ui/Slider.h"
#include "startup/SceneObject.h"
#include "state/character/Character.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/skills/SkillData.h"
#include "ui/utilities/LongTabEvent.h"
#include "ui/widgets/PartHolders.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UICharacterRarity.h"

namespace orvex {

REFLECT(UICharacterControl::SkillIcon)
{
    FIELDS(m_imgSkillIcon, m_sprSkillIcon, m_imgSkillCool, m_textSkillCool, m_objReserveMark, m_objDisabled,
           m_txtAvailableEvolution);
}

REFLECT(UICharacterControl, Component)
{
    FIELDS(m_objSelectMark, m_imgPortrait, m_matKestrelIcon, m_textLevel, m_textUpgrade, m_sliderHP, m_sliderBgHP,
           m_textHP, m_imgDurability, m_imgWaringDurability, m_txtDurabilityDecrease, m_animatorDurability,
           m_compSpecialIcon, m_compRarity, m_compBuffs, m_compSpeechBubble, m_objDeadMark, m_arSkillIcons,
           m_arSkillButton, m_objSkillDisable, m_txtSkillStateText);
    METHODS(OnClickedSelect, OnClickedSkill_1, OnClickedSkill_2);
}

namespace {

constexpr float BubbleSeconds = 1.2f;
constexpr float TrailDelay = 0.5f;
constexpr float TrailSeconds = 0.5f;
constexpr int EmptySlotEvolution = 4;
constexpr auto GrayscaleRate = "_GrayscaleRate";

bool IsAiming()
{
    // The instance is asked only once it exists.
    return SkillCastManager::IsInstantiated() && SkillCastManager::Instance()->IsStartCast();
}

} // namespace

bool UICharacterControl::SkillIcon::InitSkill(const Ref<SkillObject>& skill)
{
    if (skill && !skill->isPassive()) {
        // Update and SetCharacterAliveUI go by this ID; 0 marks an empty slot.
        m_iSkillID = skill->skillID();
        const std::string& path = skill->skillData()->m_szIcon;
        // An asynchronous sprite takes the path itself. The plain image is switched on only when
        // its picture loads.
        if (m_sprSkillIcon) {
            m_sprSkillIcon->SetSpriteAsync(path);
        } else if (SetSprite(m_imgSkillIcon, path)) {
            SetActiveEx(m_imgSkillIcon, true);
        }
        return true;
    }
    m_iSkillID = 0;
    if (m_imgSkillIcon) {
        m_imgSkillIcon->sprite(nullptr);
        SetActiveEx(m_imgSkillIcon, false);
    }
    // An empty slot shows this number along with the disabled mark.
    SetAvailableEvolution(EmptySlotEvolution);
    EnableSkillIcon(false);
    return false;
}

void UICharacterControl::SkillIcon::EnableSkillIcon(bool bEnable)
{
    SetActiveEx(m_objDisabled, !bEnable);
    // Update rewrites the cool-down each frame only while the actor lives, so without this a
    // fallen hero's card would keep its last countdown frozen.
    SetTextEx(m_textSkillCool, "");
    if (m_imgSkillCool)
        m_imgSkillCool->fillAmount(0);
}

void UICharacterControl::SkillIcon::SetAvailableEvolution(int iEvolution)
{
    SetTextEx(m_txtAvailableEvolution, iEvolution == 0 ? std::string() : std::to_string(iEvolution));
}

void UICharacterControl::SkillIcon::Update(int reservedSkillID, const Ref<SkillObject>& skill)
{
    if (!skill || skill->isPassive())
        return;
    const ShownCooldown cooldown = ShownCooldown::Of(*skill);
    // The shared cool-down shades the icon but shows no number; the skill's own shows both.
    SetTextEx(m_textSkillCool, cooldown.isGlobal ? std::string() : HudContext::Countdown(cooldown.seconds));
    if (m_imgSkillCool)
        m_imgSkillCool->fillAmount(cooldown.share);
    const bool isReserved = reservedSkillID == skill->skillID();
    // Compared first, so that the node is not switched again every frame.
    if (m_objReserveMark && m_objReserveMark->activeSelf() != isReserved)
        m_objReserveMark->SetActive(isReserved);
}

void UICharacterControl::OnCreate()
{
    // Guarantees the icons at index 0 and 1 that the setup code uses.
    m_arSkillIcons.Resize(MAX_CONTROL_SKILL_COUNT);
    HearSkillDrags();
}

void UICharacterControl::HearSkillDrags()
{
    // By code, so that each drag comes with its finger, which templates' bindings do not pass on: the finger that
    // drags a skill off its button leads its aim.
    for (int button = 0; button < m_arSkillButton.Count(); ++button) {
        const auto entries =
            m_arSkillButton[button] ? m_arSkillButton[button]->node()->GetComponent<PointerEntries>() : nullptr;
        // A button without pointer entries still takes taps, but no drags.
        if (!entries)
            continue;
        // Buttons are numbered from 1 here, so index 0 is passed as 1.
        entries->Add(PointerEventType::BeginDrag,
                     {this, [this, button](const PointerEvent& event) { BeginSkillDrag(button + 1, event); }});
        entries->Add(PointerEventType::Drag, {this, &UICharacterControl::OnDragSkill});
        entries->Add(PointerEventType::EndDrag, {this, &UICharacterControl::OnEndDragSkill});
    }
}

void UICharacterControl::OnStart()
{
    // A card that was bound before it started gets its select mark brought up to date.
    if (m_actorCtrl)
        OnLeaderChanged(ActorManager::partyLeader());
}

void UICharacterControl::OnDestroy()
{
    // The tooltip hangs under the HUD and not under this card, so it would outlive the card if it
    // were not destroyed here.
    if (m_inGameHUDToolTip)
        Destroy(m_inGameHUDToolTip->node());
    // Takes the card out of the static events and the actor's events, which outlast it.
    ClearControl();
    m_matKestrelIconInstance = nullptr;
}

void UICharacterControl::OnUpdate()
{
    // OnDead has usually dropped the actor by now; either way the abnormal state overlay must not
    // stay over a dead card.
    if (!m_actorCtrl || m_actorCtrl->IsDead()) {
        if (m_objSkillDisable->activeSelf())
            m_objSkillDisable->SetActive(false);
        return;
    }
    const int reserved = m_actorCtrl->GetReservedSkill();
    for (auto& icon : m_arSkillIcons)
        icon.Update(reserved, m_actorCtrl->GetSkillObject(icon.m_iSkillID));

    const bool isAbnormal = m_actorCtrl->IsAbnormalState();
    m_objSkillDisable->SetActive(isAbnormal);
    if (isAbnormal)
        m_txtSkillStateText->text(
            StringData::GetLocalizedString("STRING_CODE_ABNORMAL_STATE_" + m_actorCtrl->GetAbnormalStateText()));
    // Checked each frame, so it also catches the fill crossing the limit during the opening drain.
    UpdateEnergyWarning();
}

void UICharacterControl::OnChangedMaxHP(float fValue)
{
    m_fMaxHP = fValue;
    RefreshHP();
}

void UICharacterControl::OnChangedCurHP(float fValue)
{
    m_fCurHP = fValue;
    RefreshHP();
    // Each change restarts the trail and its delay, so a quick run of hits moves the trailing bar
    // once, half a second after the last of them. A hidden card starts no routine.
    if (AdventureScene::IsEnterHellMode() && node()->activeInHierarchy() && m_sliderBgHP) {
        StopRoutine(m_healthTrail);
        m_healthTrail = StartRoutine(coWaitBGHPBar());
    }
}

void UICharacterControl::RefreshHP()
{
    m_sliderHP->value(HudContext::Share(m_fCurHP, m_fMaxHP));
    // Before a maximum is known the text has a fixed form.
    if (m_fMaxHP <= 0) {
        m_textHP->text("0 / 0");
        return;
    }
    // Fractions are cut off and negatives stop at zero: 0.6 of 100 reads 0 / 100, and so does -5.
    m_textHP->text(
        Format("{0} / {1}", Math::Max(Math::TruncateToLong(m_fCurHP), int64_t(0)), Math::TruncateToLong(m_fMaxHP)));
}

Routine UICharacterControl::coWaitBGHPBar()
{
    co_await Seconds(TrailDelay);
    // The sliders may have gone during the wait.
    if (!m_sliderBgHP || !m_sliderHP)
        co_return;
    const float before = m_sliderBgHP->value();
    const float after = m_sliderHP->value();
    // Healing moves the trailing bar at once; only a loss is drawn out.
    if (after >= before) {
        m_sliderBgHP->value(after);
        co_return;
    }
    const float start = Time::time();
    // The wait comes after the write, so the last pass still writes progress 1 and the bar ends
    // exactly on the new value. From 0.8 to 0.5 it stands at 0.65 after a quarter of a second.
    for (float progress = 0; progress < 1; co_await NextFrame()) {
        progress = Math::Clamp01((Time::time() - start) / TrailSeconds);
        m_sliderBgHP->value(Math::Lerp(before, after, progress));
    }
}

void UICharacterControl::SetSelected(bool bSelected)
{
    HudContext::Replay(m_objSelectMark, bSelected);
}

void UICharacterControl::OnLeaderChanged(Handle<ActorController> leaderCtrl)
{
    // The check for an actor keeps an unbound card from matching when there is no leader either.
    SetSelected(UIControlHUD::IsControlAllKestrels() || (m_actorCtrl && m_actorCtrl == leaderCtrl));
}

void UICharacterControl::OnAllControlChanged(bool bAll)
{
    // Uses the value that came with the event instead of asking the HUD for it.
    SetSelected(bAll || (m_actorCtrl && m_actorCtrl == ActorManager::partyLeader()));
}

void UICharacterControl::OnDead()
{
    // Unbinding first stops later leader changes from selecting the dead actor's card again.
    ClearControl();
    SetSelected(false);
    SetCharacterAliveUI(false);
    SetActiveEx(m_inGameHUDToolTip, false);
}

void UICharacterControl::SetCharacterAliveUI(bool bAlive)
{
    // Reads no actor, since OnDead has already dropped it.
    m_objDeadMark->SetActive(!bAlive);
    // A fallen hero's skills look as unusable as they are; an empty slot stays as it is.
    for (auto& icon : m_arSkillIcons) {
        if (icon.m_iSkillID != 0)
            icon.EnableSkillIcon(bAlive);
    }
    if (m_matKestrelIcon)
        SetCharacterImageDeadMaterial(!bAlive);
}

void UICharacterControl::SetCharacterImageDeadMaterial(bool bDead)
{
    if (!m_matKestrelIcon)
        return;
    // A rate of 1 turns the portrait grey, and 0 gives its colours back.
    for (const auto& copy : ChangeMaterials(m_imgPortrait->node(), m_matKestrelIcon))
        copy->SetFloat(GrayscaleRate, bDead ? 1.0f : 0.0f);
}

void UICharacterControl::OnCastSkill(const Ref<SkillObject>& skill)
{
    // Normal attacks raise no bubble.
    if (m_actorCtrl && skill && skill->type() != CAST_TYPE::NORMAL_ATTACK && m_compSpeechBubble)
        m_compSpeechBubble->ShowBubble(StringData::GetLocalizedString(skill->skillData()->m_szName),
                                       skill->skillData()->m_fWarnTime, BubbleSeconds);
}

bool UICharacterControl::BeginSkillTap()
{
    // True promises the callers a bound actor, which they use without another check.
    if (AdventureScene::isNoMoreMonsters() || !m_actorCtrl)
        return false;
    // Cancels a pending special skill even in auto play, where the tap itself is then refused.
    if (m_compSpecialIcon)
        m_compSpecialIcon->CancelSpecialSkill();
    return !SceneObject::IsAutoPlay();
}

void UICharacterControl::OnClickedSkill_1()
{
    if (!BeginSkillTap())
        return;
    // In this case the tap ends with a reservation and starts no aim, so a drag that follows is
    // ignored.
    if (ReservesTheRobotsSkill()) {
        const auto robot = Cast<const TitanframeData>(m_actorCtrl->character()->characterData());
        const bool isAppearing = robot && robot->m_eSkillTiming == TitanframeData::SKILL_TIMING::APPEAR;
        m_actorCtrl->ReserveTitanframeSkillIndex(isAppearing ? TitanframeData::SKILL_INDEX_START_SKILL
                                                             : TitanframeData::SKILL_INDEX_FINISH_SKILL);
        return;
    }
    m_actorCtrl->StartSkillCastIndex(int(KestrelData::SKILLSLOT::SKILL1), 0);
}

bool UICharacterControl::ReservesTheRobotsSkill()
{
    return AdventureScene::IsEnterHellMode() && ActorManager::titanframe();
}

void UICharacterControl::OnClickedSkill_2()
{
    if (BeginSkillTap())
        m_actorCtrl->StartSkillCastIndex(int(KestrelData::SKILLSLOT::SKILL4), 0);
}

void UICharacterControl::BeginSkillDrag(int iButton, const PointerEvent& event)
{
    // An aim that is already running is not started again, so the drag takes it over.
    if (!IsAiming())
        iButton == 1 ? OnClickedSkill_1() : OnClickedSkill_2();
    // Asked again because the tap may have been refused, or may have reserved or cast without an
    // aim.
    if (IsAiming() && UIControlHUD::currentControlHUD)
        UIControlHUD::currentControlHUD->OnDragBegin(event);
}

void UICharacterControl::OnDragSkill(const PointerEvent& event)
{
    // The aim can end while the finger is still down, so every drag event checks for it.
    if (IsAiming() && UIControlHUD::currentControlHUD)
        UIControlHUD::currentControlHUD->OnDragBackground(event);
}

void UICharacterControl::OnEndDragSkill(const PointerEvent& event)
{
    if (IsAiming() && UIControlHUD::currentControlHUD)
        UIControlHUD::currentControlHUD->OnDragEnd(event);
}

void UICharacterControl::OnClickedSelect()
{
    // The dead mark is what tells here, because a dead actor's card no longer has an actor to ask.
    if (!m_objDeadMark->activeSelf())
        UIControlHUD::SetSelectControl(m_actorCtrl);
}

Ref<const SkillData> UICharacterControl::SkillOfButton(int iIndex) const
{
    // Needs a bound actor, and for index 1 without a manual skill also its character;
    // ShowTooTipSkill checks both.
    const auto manual = iIndex == 0 ? m_actorCtrl->GetSkillObjectManual() : m_actorCtrl->GetSkillObjectManual2();
    if (manual)
        return manual->skillData();
    // The second button may show a skill that the hero does not have yet, for which the actor may
    // hold no object, so its description comes from the table. The first button has no such
    // fallback and gives null.
    const auto hero = iIndex == 1 ? m_actorCtrl->character()->m_kestrelData() : nullptr;
    return hero ? SkillData::GetTableData(hero->skillIndexToID(int(KestrelData::SKILLSLOT::SKILL4)), 1) : nullptr;
}

void UICharacterControl::ShowTooTipSkill(int iIndex, bool bEnabled, Vector2 position)
{
    // Letting go hides the tooltip before the actor is checked, so it also closes on a card that
    // was unbound during the press.
    if (!bEnabled) {
        SetActiveEx(m_inGameHUDToolTip, false);
        return;
    }
    if (!m_actorCtrl || !m_actorCtrl->character())
        return;
    HudTooltip::Show(m_inGameHUDToolTip, SkillOfButton(iIndex), m_actorCtrl->character(), position);
}

} // namespace orvex
