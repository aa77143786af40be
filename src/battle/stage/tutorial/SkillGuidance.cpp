/*
 * Guides the player through the heroes' skills in a battle. The block screen takes over the party
 * and its skills in Init, lights the buttons whose skills are off cooldown, turns button clicks
 * into casts and forwards ground touches to the current HUD; Term takes back reserved skills and
 * forgets the party, and outside of these two calls clicks and updates do nothing. The popup fills
 * its rows from the tables for a lent hero, and the target marker places itself over an enemy that
 * the tutorial dialog names. The three share no state with each other.
 */
#include "battle/stage/tutorial/SkillGuidance.h"

#include "battle/actors/ActorController.h"
#include "battle/actors/ActorManager.h"
#include "battle/combat/SkillObject.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "foundation/StringData.h"
#include "hud/UIControlHUD.h"
#include "hud/tooltips/UISkillTooltipEx.h"
#include "modes/pve/AdventureScene.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEntries.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/skills/SkillData.h"
#include "tables/records/stages/EventDungeonMapListData.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

// OnCreate binds the ground's touches by code, so only the skill buttons' handler is listed by
// name.
REFLECT(UITutorialSkillBlockScreen, Component)
{
    FIELDS(skillHighlights, m_ground);
    METHODS(OnClickBlockSkill);
}

REFLECT(UITutorialSkillInfoPopup::SkillInfo)
{
    FIELDS(m_objSkillInfo, m_sprSkillIcon, m_txtSkillName, m_txtSkillActive, m_txtSkillCooltime, m_txtSkillDesc);
}

REFLECT(UITutorialSkillInfoPopup, Component)
{
    FIELDS(m_arSkillInfo, m_txtKestrelName);
}

REFLECT(UITutorialTarget, Component) {}

namespace {

/// The party position above each button, from the left: the first hero's pair is in the middle.
constexpr std::array ButtonPartyPosition = {3, 1, 0, 2, 4};
/// Aiming the first and the second manual skill.
constexpr int FirstManualSkillSlot = 1;
// These are the slot numbers that StartSkillCastIndex takes, not the 0 and 1 that
// GetNumToSkillIndex gives, so OnClickBlockSkill translates between them.
constexpr int SecondManualSkillSlot = 4;

// Null where no cast manager is instantiated, so callers have to test the result.
Handle<SkillCastManager> CastManager()
{
    return SkillCastManager::IsInstantiated() ? SkillCastManager::Instance() : nullptr;
}

// Touches the node only when its state differs, so OnUpdate can call this for every button without
// needless SetActive calls.
void SetShown(const Handle<Node>& node, bool shown)
{
    if (node && node->activeSelf() != shown)
        node->SetActive(shown);
}

/// Hands a touch on the block's ground, with its finger, to the battle's controls of the moment.
Callback<void(const PointerEvent&)> PassedToControl(UITutorialSkillBlockScreen* block,
                                                    void (UIControlHUD::*handler)(const PointerEvent&))
{
    // The HUD is looked up when the touch arrives, not when the handler is bound, so a HUD that is
    // swapped later still gets the touches. With no current HUD the touch is dropped.
    return {block, [handler](const PointerEvent& event) {
                if (const auto control = UIControlHUD::currentControlHUD)
                    ((*control).*handler)(event);
            }};
}

} // namespace

// ---- UITutorialSkillBlockScreen ----

void UITutorialSkillBlockScreen::GetNumToSkillIndex(int num, int& kestrelIndex, int& skillIndex)
{
    // Both outputs are set before the range check, so a number outside 0 to 9 yields position 0
    // and skill 0, the same as button 4.
    kestrelIndex = 0;
    skillIndex = 0;
    if (num < 0 || num >= ButtonCount)
        return;
    // Two neighbouring buttons share a hero: 7 / 2 is 3, which maps to party position 2, and 7 % 2
    // is 1, that hero's second skill.
    kestrelIndex = ButtonPartyPosition[static_cast<size_t>(num / 2)];
    skillIndex = num % 2;
}

// Call Term before taking another party, since places that a smaller party does not fill keep what
// they held.
void UITutorialSkillBlockScreen::Init()
{
    size_t next = 0;
    for (const auto& member : ActorManager::partyMembers()) {
        // Empty places are skipped and the heroes close up: if the second place is empty, the
        // third member lands at position 1.
        if (!member)
            continue;
        if (next >= actorControllers.size())
            break;
        actorControllers[next++] = member;
    }
    // Steps by pairs, as an even button and the next one belong to the same hero. skillObjects is
    // indexed by button, not by party position, so the first hero's skills land at 4 and 5.
    for (int button = 0; button < ButtonCount; button += 2) {
        int position = 0, skill = 0;
        GetNumToSkillIndex(button, position, skill);
        const auto& hero = actorControllers[static_cast<size_t>(position)];
        // With three heroes, positions 3 and 4 are empty, and buttons 0, 1, 8 and 9 get no skill.
        if (!hero)
            continue;
        skillObjects[static_cast<size_t>(button)] = hero->GetSkillObjectManual();
        skillObjects[static_cast<size_t>(button + 1)] = hero->GetSkillObjectManual2();
    }
    isInit = true;
}

void UITutorialSkillBlockScreen::Term()
{
    // Has to come first, because it walks actorControllers, which the next line empties.
    CancelAllReserveSkill();
    actorControllers.fill(nullptr);
    skillObjects.fill(nullptr);
    // OnUpdate stops once isInit is false, so a lit button would stay lit if it were not put out
    // here.
    for (const auto& highlight : skillHighlights)
        SetShown(highlight, false);
    isInit = false;
}

void UITutorialSkillBlockScreen::CancelAllReserveSkill()
{
    // Asks the heroes for their skills again instead of reading skillObjects, so the IDs are those
    // the heroes have now, even if a skill object was replaced since Init.
    for (const auto& hero : actorControllers) {
        if (!hero)
            continue;
        if (const auto first = hero->GetSkillObjectManual())
            hero->CancelReservedSkill(first->skillID());
        if (const auto second = hero->GetSkillObjectManual2())
            hero->CancelReservedSkill(second->skillID());
    }
}

void UITutorialSkillBlockScreen::OnUpdate()
{
    if (!isInit)
        return;
    for (int button = 0; button < ButtonCount; ++button) {
        const auto& skill = skillObjects[static_cast<size_t>(button)];
        const auto highlight = skillHighlights.Get(button);
        // A button without a skill is left as it is, neither lit nor put out.
        if (skill && highlight)
            SetShown(highlight, !skill->IsCoolDown());
    }
}

void UITutorialSkillBlockScreen::OnClickBlockSkill(int num)
{
    if (!isInit)
        return;
    int position = 0, skill = 0;
    GetNumToSkillIndex(num, position, skill);
    // GetNumToSkillIndex gives only positions 0 to 4, so this index stays in range whatever number
    // the button passes.
    const auto& hero = actorControllers[static_cast<size_t>(position)];
    if (!hero)
        return;
    // The cancelling click is used up, so going from one aimed skill to another takes two clicks.
    if (const auto cast = CastManager(); cast && cast->IsStartCast()) {
        cast->CancelCast();
        return;
    }
    hero->StartSkillCastIndex(skill == 0 ? FirstManualSkillSlot : SecondManualSkillSlot, 0);
}

void UITutorialSkillBlockScreen::OnCreate()
{
    // By code, so that each touch comes with its finger, which templates' bindings do not pass on.
    if (!m_ground)
        return;
    m_ground->Add(PointerEventType::Down, PassedToControl(this, &UIControlHUD::OnPonitDownBackgroud));
    m_ground->Add(PointerEventType::Click, PassedToControl(this, &UIControlHUD::OnClickBackground));
    m_ground->Add(PointerEventType::BeginDrag, PassedToControl(this, &UIControlHUD::OnDragBegin));
    m_ground->Add(PointerEventType::Drag, PassedToControl(this, &UIControlHUD::OnDragBackground));
    m_ground->Add(PointerEventType::EndDrag, PassedToControl(this, &UIControlHUD::OnDragEnd));
}

// ---- UITutorialSkillInfoPopup ----

void UITutorialSkillInfoPopup::InitSkillInfo()
{
    if (AdventureScene::playMode() != PLAY_MODE::ENVENT_DUNGEON)
        return;
    const auto dungeon = Cast<const EventDungeonMapListData>(AdventureScene::currentMapData());
    if (!dungeon || !dungeon->m_NewKestrel)
        return;
    const auto hero = KestrelData::GetTableData(dungeon->m_NewKestrel->m_iKestrelID);
    if (!hero)
        return;
    if (m_txtKestrelName)
        m_txtKestrelName->text(StringData::GetLocalizedString(hero->m_szName));

    // The clone index counts only if a skill ID stands behind it; otherwise its row is treated
    // like the others.
    const bool hasClone = hero->skillIndexToID(hero->cloneSkillIndex()) != 0;
    // Row 0 shows skill index 1. The clone's row is passed over and the others do not close up:
    // with the clone at index 3, row 2 stays as authored and row 3 still shows index 4.
    for (int row = 0; row < m_arSkillInfo.Count(); ++row) {
        const int index = row + 1;
        if (hasClone && index == hero->cloneSkillIndex())
            continue;
        if (const auto skill = hero->skillIndexToData(index)) {
            const auto& info = m_arSkillInfo[row];
            info.Init(skill, *dungeon);
            if (info.m_objSkillInfo)
                info.m_objSkillInfo->SetActive(true);
        }
    }
}

// Icon and name need only the table record and are set first. The other labels come after the lent
// hero is created, and stay as authored if that fails.
void UITutorialSkillInfoPopup::SkillInfo::Init(const Ref<const SkillData>& skillData,
                                               const EventDungeonMapListData& dungeon) const
{
    if (!skillData || !dungeon.m_NewKestrel)
        return;
    if (m_sprSkillIcon)
        m_sprSkillIcon->SetSpriteAsync(skillData->m_szIcon);
    if (m_txtSkillName)
        m_txtSkillName->text(StringData::GetLocalizedString(skillData->m_szName));

    // The effect values below are worked out on this hero, built from the dungeon's record, and
    // not on one the player owns.
    const auto hero = Character::CreateKestrel(Ref<const EventDungeonMapListData::NewKestrel>(dungeon.m_NewKestrel));
    if (!hero)
        return;

    if (m_txtSkillDesc) {
        std::string desc = StringData::GetLocalizedString(skillData->m_szDesc);
        const auto& effectTags = UISkillTooltipEx::SKILL_TOOLTIP_IDENTIFIER_EFFECT_VALUE;
        // The tag at place i stands for the effect at place i. With 3 effects and 5 tags, only the
        // first 3 tags are filled in.
        const int effects = std::min(skillData->m_arrEffects.Count(), effectTags.Count());
        for (int i = 0; i < effects; ++i) {
            const auto& effect = skillData->m_arrEffects[i];
            if (effect && desc.find(effectTags[i]) != std::string::npos)
                desc =
                    Text::Replace(desc, effectTags[i], UISkillTooltipEx::GetSkillEffectValueDesc(hero, hero, effect));
        }
        // Works on the text that already has the effect values in it, so a tag that came in with
        // them is replaced too.
        const auto& replaceTags = UISkillTooltipEx::SKILL_TOOLTIP_IDENTIFIER_REPLACE;
        for (int j = 0; j < replaceTags.Count(); ++j) {
            if (desc.find(replaceTags[j]) == std::string::npos)
                continue;
            desc = Text::Replace(desc, replaceTags[j], skillData->m_arrStringVs.Get(j));
        }
        m_txtSkillDesc->text(desc);
    }
    if (m_txtSkillActive) {
        switch (ToInt(skillData->m_eSkillType)) {
        case 0: m_txtSkillActive->text(StringData::GetLocalizedString("STRING_CODE_SKILL_TYPE_ACTIVE")); break;
        case 1: m_txtSkillActive->text(StringData::GetLocalizedString("STRING_CODE_SKILL_TYPE_PASSIVE")); break;
        // Clears the label, so that a type without a text of its own does not keep the authored
        // one.
        default: m_txtSkillActive->text({}); break;
        }
    }
    // A skill with a cooldown of zero or less gets an empty label instead of a line that says 0.
    if (m_txtSkillCooltime) {
        m_txtSkillCooltime->text(skillData->m_fCoolTime > 0 ? StringData::FormatLocalizedString(
                                                                  "STRING_CODE_SKILL_COOLTIME", skillData->m_fCoolTime)
                                                            : std::string());
    }
}

// ---- UITutorialTarget ----

void UITutorialTarget::OnStart()
{
    const auto manager = TutorialManager::Existing();
    const auto dialog = manager ? manager->GetCurrentDialog() : nullptr;
    if (!dialog || dialog->m_action.m_eType != ScenarioAction::TYPE::SELECT_ENEMY)
        return;
    const auto enemy = ActorManager::GetEnemy(static_cast<int64_t>(dialog->m_action.m_fValue1));
    const auto camera = Camera::main();
    // The world position is turned into a screen point just here, so the marker does not follow if
    // the enemy or the camera moves later.
    if (enemy && camera)
        node()->position(camera->WorldToScreenPoint(enemy->position()));
}

} // namespace orvex
