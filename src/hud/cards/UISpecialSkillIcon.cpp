/*
 * Runs the special skill's button from setup to cast. Setup gathers the party members that the
 * skill needs and borrows a skill object from one of them; each update then works out from the
 * heroes' state and the cooldown whether the button is usable. A tap opens or closes the choice of
 * a caster, which stops time and dims the other cards, and the HUD's selection event ends it with
 * a cast. Whether a choice is open is one static flag shared by all instances, so each way out of
 * the choice must clear it and release the time stop.
 */
#include "hud/cards/UISpecialSkillIcon.h"

#include "battle/actors/ActorManager.h"
#include "battle/combat/SkillObject.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "foundation/ExtensionMethods.h"
#include "hud/HudContext.h"
#include "hud/UIControlHUD.h"
#include "hud/cards/CardParts.h"
#include "hud/cards/UICharacterControl.h"
#include "modes/pve/AdventureScene.h"
#include "platform/scene/Destruction.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "startup/EngineManager.h"
#include "startup/SceneObject.h"
#include "state/character/Character.h"
#include "tables/records/skills/SkillData.h"
#include "ui/utilities/LongTabEvent.h"
#include "ui/widgets/PartHolders.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UISpecialSkillIcon, Component)
{
    FIELDS(m_imgSkillCool, m_objIcon, m_objGuide, m_objDisenable, m_objStarEdgeFx, m_compSkillIcon,
           m_longTabSkillButton, m_txtRemainCool);
    METHODS(OnClickIcon);
}

namespace {

constexpr int SpecialSkillSlot = 100;

void SwitchHighlightCamera(bool bOn)
{
    if (const auto scene = SceneObject::currentScene())
        scene->EnableHighlightCamera(bOn);
}

} // namespace

void UISpecialSkillIcon::InitSpecialSkill(int iSkillID)
{
    const auto skill = SkillData::GetTableData(iSkillID, 1);
    if (!skill) {
        m_objIcon->SetActive(false);
        return;
    }
    m_iSkillID = iSkillID;
    m_skillData = skill;
    s_bSelectSkillKestrel = false;
    m_lstCharKestrel.Clear();
    m_skillObject = nullptr;
    for (const auto& member : ActorManager::partyMembers()) {
        if (!member || !member->character() ||
            !skill->m_lstSpecialSkillNeedKestrelID.Contains(member->character()->charID()))
            continue;
        m_lstCharKestrel.Add(member);
        // The first needed member that yields a skill object supplies it. The cooldown is read
        // from this one object whoever casts, and StartSkillCast sets the chosen hero as its
        // caster.
        if (!m_skillObject)
            m_skillObject = member->GetSkillObject(iSkillID);
    }
    m_txtRemainCool->text("");
    m_imgSkillCool->fillAmount(0);
    m_compSkillIcon->SetSpriteAsync(skill->m_szIcon);
    if (m_longTabSkillButton)
        m_longTabSkillButton->longTabEventDelegate = {this, &UISpecialSkillIcon::ShowTooTip};
    if (!m_inGameHUDToolTip)
        m_inGameHUDToolTip = HudTooltip::Create();
    // Removed before it is added, so that a second setup does not leave the handler subscribed
    // twice and answer one selection two times.
    UIControlHUD::onSpecialSkillSelectActor.Remove(this, &UISpecialSkillIcon::OnSelectSpecialSkillActor);
    UIControlHUD::onSpecialSkillSelectActor.Add(this, &UISpecialSkillIcon::OnSelectSpecialSkillActor);
}

void UISpecialSkillIcon::AddUICharCtrl(Handle<UICharacterControl> card)
{
    if (card && !m_lstCharacterControl.Contains(card))
        m_lstCharacterControl.Add(card);
}

// Casting or an abnormal state blocks the button only while it lasts, but a death is remembered.
// Null handles are skipped, so an empty list counts as ready; the missing skill object then keeps
// the button unusable in UpdateSpecialSkill.
bool UISpecialSkillIcon::AreHeroesReady()
{
    if (m_bKestrelDead)
        return false;
    for (const auto& hero : m_lstCharKestrel) {
        if (!hero)
            continue;
        if (hero->IsDead()) {
            m_bKestrelDead = true;
            return false;
        }
        if (hero->isActiveSkillCasting() || hero->IsAbnormalState())
            return false;
    }
    return true;
}

// The disabled overlay follows the heroes alone, so it is set before the cooldown is looked at:
// with ready heroes and 5 seconds left, the overlay is off, the fill shows the wait and the star
// effect stays off. UpdateSpecialSkill runs even when the heroes are not ready, so that the
// countdown keeps moving.
void UISpecialSkillIcon::UpdateCondtion()
{
    m_bUseSkill = AreHeroesReady();
    m_objDisenable->SetActive(!m_bUseSkill);
    if (!UpdateSpecialSkill())
        m_bUseSkill = false;
    m_objStarEdgeFx->SetActive(m_bUseSkill);
}

bool UISpecialSkillIcon::UpdateSpecialSkill()
{
    if (!m_skillObject)
        return false;
    const float remaining = Math::Max(m_skillObject->RemainCoolTime(), 0.0f);
    const float global = m_skillObject->remainGlobalCooltime();
    // The longer wait wins, and the fill is measured against that wait's own full length. With 2
    // seconds of the skill's cooldown left and 3 of the global one, the fill is the share of 3 in
    // the global cooldown; on a tie the skill's own is used.
    const bool isGlobal = remaining < global;
    const float seconds = isGlobal ? global : remaining;
    SetRemainCool(seconds,
                  HudContext::Share(seconds, isGlobal ? m_skillObject->globalCooltime() : m_skillObject->CoolTime()),
                  isGlobal);
    return seconds <= 0;
}

void UISpecialSkillIcon::SetRemainCool(float fSeconds, float fRate, bool bGlobal)
{
    // The global cooldown moves only the fill; the label keeps the text it last had.
    if (!bGlobal)
        m_txtRemainCool->text(HudContext::Countdown(fSeconds));
    m_imgSkillCool->fillAmount(fRate);
}

void UISpecialSkillIcon::OnClickIcon()
{
    // Comes before the other checks, so that a started cast can be cancelled even when a new
    // choice would be refused.
    if (SkillCastManager::IsInstantiated() && SkillCastManager::Instance()->IsStartCast()) {
        SkillCastManager::Instance()->CancelCast();
        return;
    }
    if (AdventureScene::isNoMoreMonsters() || SceneObject::IsAutoPlay())
        return;
    for (const auto& hero : m_lstCharKestrel) {
        if (hero && !hero->IsPossibleStartSkillCast())
            return;
    }
    if (m_bUseSkill)
        SetSelecting(!s_bSelectSkillKestrel);
}

// Entering and leaving take the same steps with opposite values. A step added for one way has to
// be undone by the other, and in StartSkillCast, which leaves the choice by itself.
void UISpecialSkillIcon::SetSelecting(bool isSelecting)
{
    s_bSelectSkillKestrel = isSelecting;
    // Mends time running during the choice when a close-up or a scenario's stop ends: the choice holds its own stop.
    EngineManager::TimeStop(isSelecting, TimeStopper::SKILL_PICK);
    SwitchHighlightCamera(isSelecting);
    m_objGuide->SetActive(isSelecting);
    SetCharactersAliveUI(!isSelecting);
}

void UISpecialSkillIcon::OnDisable()
{
    // Mends a battle frozen for good: the robot that takes the party's place hides the button, and nothing else would
    // leave the choice that holds time still.
    if (s_bSelectSkillKestrel)
        SetSelecting(false);
}

// The flag is static and would outlive this button. Its old value decides whether there is a time
// stop to release; unlike SetSelecting, this touches no camera, guide node or card during
// destruction.
void UISpecialSkillIcon::OnDestroy()
{
    if (std::exchange(s_bSelectSkillKestrel, false))
        EngineManager::TimeStop(false, TimeStopper::SKILL_PICK);
}

void UISpecialSkillIcon::OnSelectSpecialSkillActor(Handle<ActorController> actorCtrl)
{
    if (!actorCtrl || !m_skillObject || !s_bSelectSkillKestrel || !m_lstCharKestrel.Contains(actorCtrl))
        return;
    // Cleared before the cast, so that a further selection event fails the check above and cannot
    // start a second one.
    s_bSelectSkillKestrel = false;
    m_ownerController = actorCtrl;
    StartSkillCast();
}

// Needs the skill object and the owner to be set, which the selection handler checks. The choice
// is undone and time released first, and the skill object gets its caster before the controller is
// told to cast.
void UISpecialSkillIcon::StartSkillCast()
{
    SetCharactersAliveUI(true);
    EngineManager::TimeStop(false, TimeStopper::SKILL_PICK);
    SwitchHighlightCamera(false);
    m_objGuide->SetActive(false);
    m_skillObject->SetCasterCtrl(m_ownerController);
    m_ownerController->StartSkillCastIndex(SpecialSkillSlot, m_iSkillID);
    ActorManager::SetPartyLeader(m_ownerController, false);
}

void UISpecialSkillIcon::SetCharactersAliveUI(bool bActive)
{
    for (const auto& card : m_lstCharacterControl) {
        const auto actor = card ? card->actorCtrl() : nullptr;
        // Dead heroes' cards are left as they are, and so are those of the heroes who can cast,
        // which stay lit as the ones to pick.
        if (actor && !actor->IsDead() && !m_lstCharKestrel.Contains(actor))
            card->SetCharacterAliveUI(bActive);
    }
}

void UISpecialSkillIcon::ShowTooTipSpecialSkill(bool bShow, Vector2 position)
{
    if (!bShow) {
        SetActiveEx(m_inGameHUDToolTip, false);
        return;
    }
    HudTooltip::Show(m_inGameHUDToolTip, m_skillData, nullptr, position);
}

namespace {

// Constructing this object is what hands RestoreDefaults to the shutdown phase; nothing in this
// file calls it directly.
const FrameStep restoreDefaults(Phase::Shutdown, "special skill choice", &UISpecialSkillIcon::RestoreDefaults);

} // namespace

void UISpecialSkillIcon::RestoreDefaults()
{
    s_bSelectSkillKestrel = false;
}

} // namespace orvex
