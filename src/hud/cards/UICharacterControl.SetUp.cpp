/*
 * Binds a card to an actor, fills in what it shows, and undoes the binding again. Both ways in go
 * through Bind, which drops the former actor and attaches the event handlers and health observers,
 * and then through ShowActor for the parts they share. After that a hero's card looks for up to
 * two active skills, while a robot's card gets the single skill that its timing calls for.
 * ClearControl is the counterpart of all this, and a handler added during binding must also be
 * removed there.
 */
#include "hud/cards/UICharacterControl.h"
#include "battle/actors/ActorManager.h"
#include "battle/combat/SkillObject.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "hud/HudContext.h"
#include "hud/UIControlHUD.h"
#include "hud/UIIngameHUD.h"
#include "hud/cards/CardParts.h"
#include "hud/cards/UIBuffStatus.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/skills/SkillData.h"
#include "ui/utilities/LongTabEvent.h"
#include "ui/widgets/PartHolders.h"
#include "ui/widgets/UICharacterRarity.h"

namespace orvex {

namespace {

constexpr int FirstSkillSlot = int(KestrelData::SKILLSLOT::SKILL1);
constexpr int LastSkillSlot = int(KestrelData::SKILLSLOT::SKILL6);
constexpr int CloneSkillSlot = int(KestrelData::SKILLSLOT::SKILL5);
// The slot that a tap on the second button casts, so the greyed preview in InitHeroSkills uses it
// too.
constexpr int SecondButtonSlot = int(KestrelData::SKILLSLOT::SKILL4);

bool IsActiveSkill(const Ref<SkillObject>& skill)
{
    return skill && skill->skillData() && skill->skillData()->m_eSkillType == SkillData::TYPE::ACTIVE;
}

} // namespace

bool UICharacterControl::Bind(Handle<ActorController> actorCtrl)
{
    // False tells the callers to skip the whole setup. ClearControl forgets the actor, so after it
    // the same actor can be bound again.
    if (!actorCtrl || actorCtrl == m_actorCtrl)
        return false;
    // Must come before the new actor is stored, because the old handlers are removed through
    // m_actorCtrl.
    ClearControl();
    m_actorCtrl = actorCtrl;
    // Clearing and dying both end in OnDead, which unbinds the card, so whichever comes first
    // settles it.
    actorCtrl->onClear.Add(this, &UICharacterControl::OnDead);
    actorCtrl->onDie.Add(this, &UICharacterControl::OnDead);
    actorCtrl->onCastSkill.Add(this, &UICharacterControl::OnCastSkill);
    if (const auto character = actorCtrl->character()) {
        character->fMaxHP.AddObserver({this, &UICharacterControl::OnChangedMaxHP}, true);
        character->fCurHP.AddObserver({this, &UICharacterControl::OnChangedCurHP}, true);
    }
    return true;
}

void UICharacterControl::InitControl(Handle<ActorController> actorCtrl)
{
    if (!Bind(actorCtrl))
        return;
    // Selection follows these two events. The hell mode setup leaves them out, yet ClearControl
    // removes them in either case.
    ActorManager::onLeaderChanged.Add(this, &UICharacterControl::OnLeaderChanged);
    UIControlHUD::onSetAllControl.Add(this, &UICharacterControl::OnAllControlChanged);

    const auto character = actorCtrl->character();
    ShowActor(character ? character->characterData()->m_szIconPath : std::string());
    m_textLevel->text(StringData::FormatLevelString(character ? int(character->m_iLevel) : 1));
    const int upgrade = character ? int(character->m_iUpgrade) : 0;
    // An upgrade of 3 reads +3, and 0 leaves the label blank.
    m_textUpgrade->text(upgrade < 1 ? std::string() : "+" + std::to_string(upgrade));
    m_compRarity->InitCharacter(character ? int(character->m_iEvolution) : 1);
    InitHeroSkills();
    // The event tells only of later changes, so the present leader is applied by hand.
    OnLeaderChanged(ActorManager::partyLeader());
}

void UICharacterControl::InitHellModeControl(Handle<ActorController> actorCtrl)
{
    if (!Bind(actorCtrl))
        return;
    // The trailing bar starts at the present health, so that the first loss trails from there.
    if (m_sliderBgHP)
        m_sliderBgHP->value(HudContext::Share(m_fCurHP, m_fMaxHP));
    const auto character = actorCtrl->character();
    const auto robot = character ? Cast<const TitanframeData>(character->characterData()) : nullptr;
    // A robot has its own portrait for this mode; other actors use their usual icon, and an actor
    // without a character gets an empty path. The level label below carries the name here.
    ShowActor(robot ? robot->m_szHellIconPath : character ? character->characterData()->m_szIconPath : std::string());
    m_textLevel->text(character ? StringData::GetLocalizedString(character->name()) : std::string());
    if (!robot || m_arSkillIcons.IsEmpty())
        return;
    // OnClickedSkill_1 makes the same choice when it reserves the skill. Keep both alike, or the
    // button would show one skill and use the other.
    const int slot = robot->m_eSkillTiming == TitanframeData::SKILL_TIMING::APPEAR
                         ? TitanframeData::SKILL_INDEX_START_SKILL
                         : TitanframeData::SKILL_INDEX_FINISH_SKILL;
    const auto skill = SkillObject::CreateSkill(slot, robot->skillIndexToID(slot), actorCtrl);
    if (IsActiveSkill(skill))
        m_arSkillIcons[0].InitSkill(skill);
}

void UICharacterControl::ShowActor(std::string_view portraitPath)
{
    SetSprite(m_imgPortrait, portraitPath);
    // Reads m_actorCtrl, so Bind must have succeeded before ShowActor runs.
    m_compBuffs->InitBuffs(m_actorCtrl);
    m_objDeadMark->SetActive(m_actorCtrl->IsDead());
    if (m_matKestrelIcon) {
        // The portrait gets a clone, so the shared material is not the one assigned to it.
        m_matKestrelIconInstance = m_matKestrelIcon->Clone();
        m_imgPortrait->material(m_matKestrelIconInstance);
        SetCharacterImageDeadMaterial(m_actorCtrl->IsDead());
    }
    // The second button starts hidden, and InitHeroSkills brings it back when there is something
    // to show on it. A robot's card leaves it hidden.
    if (m_arSkillButton.Count() >= MAX_CONTROL_SKILL_COUNT) {
        m_arSkillButton[0]->longTabEventDelegate = {this, &UICharacterControl::ShowTooTip_1};
        SetActiveEx(m_arSkillButton[0], true);
        m_arSkillButton[1]->longTabEventDelegate = {this, &UICharacterControl::ShowTooTip_2};
        SetActiveEx(m_arSkillButton[1], false);
    }
    // Created once and kept across bindings. It is hung under the current HUD each time, since
    // that may have changed since the last binding.
    if (!m_inGameHUDToolTip)
        m_inGameHUDToolTip = HudTooltip::Create();
    if (const auto hud = UIIngameHUD::currentHUD(); hud && m_inGameHUDToolTip)
        m_inGameHUDToolTip->node()->SetParent(hud->node(), false);
    SetActiveEx(m_inGameHUDToolTip, false);
}

void UICharacterControl::InitHeroSkills()
{
    const auto hero = m_actorCtrl->character() ? m_actorCtrl->character()->m_kestrelData() : nullptr;
    const int iconCount = Math::Min(m_arSkillIcons.Count(), MAX_CONTROL_SKILL_COUNT);
    // Both the count of filled icons and the index of the next one, so skipped slots leave no gap.
    // With active skills in the first and fourth slots it goes 0, 1, 2, and the loop stops there.
    int filled = 0;
    for (int slot = FirstSkillSlot; slot <= LastSkillSlot && filled < iconCount; ++slot) {
        // The skill in this slot gets no button for a hero with a clone.
        if (slot == CloneSkillSlot && hero && hero->hasCloneKestrelSkill)
            continue;
        const auto skill = m_actorCtrl->GetSkillObjectFromIndex(slot);
        if (IsActiveSkill(skill) && m_arSkillIcons[filled].InitSkill(skill))
            ++filled;
    }
    const auto showSecondButton = [this] {
        if (m_arSkillButton.Count() >= MAX_CONTROL_SKILL_COUNT)
            SetActiveEx(m_arSkillButton[1], true);
    };
    // With no active skill, or no second icon to fill, the second button stays hidden.
    if (filled == 0 || iconCount < MAX_CONTROL_SKILL_COUNT)
        return;
    if (filled >= MAX_CONTROL_SKILL_COUNT) {
        showSecondButton();
        return;
    }
    if (!hero)
        return;
    // A hero who has only one skill yet shows the one that its later growth brings, greyed.
    const auto later = SkillObject::CreateSkill(SecondButtonSlot, hero->skillIndexToID(SecondButtonSlot), m_actorCtrl);
    if (IsActiveSkill(later) && m_arSkillIcons[1].InitSkill(later)) {
        // InitSkill does not touch the disabled mark when it succeeds, and neither does the icon's
        // Update, so the grey set here lasts until EnableSkillIcon is called again.
        m_arSkillIcons[1].EnableSkillIcon(false);
        showSecondButton();
    }
}

// Can run with no actor bound: the shared events and routines are released anyway, and the actor's
// part is skipped. Pictures and texts are left as they are.
void UICharacterControl::ClearControl()
{
    ActorManager::onLeaderChanged.Remove(this, &UICharacterControl::OnLeaderChanged);
    UIControlHUD::onSetAllControl.Remove(this, &UICharacterControl::OnAllControlChanged);
    UserManager::onDurability.Remove(this, &UICharacterControl::SetDurability);
    StopRoutine(initDurabilityCoroutine);
    StopRoutine(m_warningBlink);
    if (m_actorCtrl) {
        m_actorCtrl->onCastSkill.Remove(this, &UICharacterControl::OnCastSkill);
        m_actorCtrl->onDie.Remove(this, &UICharacterControl::OnDead);
        m_actorCtrl->onClear.Remove(this, &UICharacterControl::OnDead);
        // The observers sit on the character, which is reached through the actor, so they go
        // before the handle is dropped.
        if (const auto character = m_actorCtrl->character()) {
            character->fMaxHP.DelObserver({this, &UICharacterControl::OnChangedMaxHP});
            character->fCurHP.DelObserver({this, &UICharacterControl::OnChangedCurHP});
        }
        m_actorCtrl = nullptr;
    }
    // An unbound card no longer answers a long press.
    for (const auto& button : m_arSkillButton) {
        if (button)
            button->longTabEventDelegate = {};
    }
    // Otherwise the next robot's energy would be compared with the last one's and could show a
    // false loss.
    m_fPreDurability = 0;
}

} // namespace orvex
