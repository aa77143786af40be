/*
 * Shows what a hero, a piece of equipment or a titanframe gained. Each of the public fillers
 * clears the old rows, picks the background and page, and then fills in the stats or skills and
 * starts an effect. Evolving a hero with special skills also leaves a pending second page: the
 * first close turns to it, and the next one closes the popup and informs the character screen. The
 * hero and the flag for that page live in the popup until it is disabled.
 */
#include "screens/heroes/UIPopupUpgrade.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/ui/Label.h"
#include "screens/equipment/UIEquipIcon.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/skills/SkillData.h"
#include "ui/UILocalizedText.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIKestrelIcon.h"
#include "ui/widgets/UIUpgradeDescItem.h"

namespace orvex {

REFLECT(UIPopupUpgrade::SkillIcon)
{
    FIELDS(m_objIcon, m_sprSkillIcon, m_animSkill, m_txtDesc);
}

REFLECT(UIPopupUpgrade, UIPopupWindowBase)
{
    FIELDS(m_txtTitle, m_objUpgradeBG, m_objEvolutionBG, m_objUpgradeEffect, m_objEvolutionEffect, m_objKestrel,
           m_compKestrelIcon, m_objEquip, m_compEquipIcon, m_objStat, m_objStatItem, m_objSkill, m_arSkillIcons);
}

namespace {

constexpr auto CardBgPath = "010_Bundles/Icon/FaceKestrelBG/mission_kestrelcard_bg";

// Folds a missing hero and a hero without a table row into one null, so callers need a single
// check.
Ref<const KestrelData> HeroRow(const Ref<Character>& hero)
{
    return hero ? hero->m_kestrelData() : nullptr;
}

} // namespace

// ---- The special skills' page ----

bool UIPopupUpgrade::SkillIcon::InitSkillIcon(int iSkillId) const
{
    // The result tells SetSpecialSkillInfo whether to show this icon: false for a skill without a
    // row, and also for one that needs no heroes.
    const auto skill = SkillData::GetTableData(iSkillId, 1);
    if (!skill)
        return false;
    if (m_sprSkillIcon)
        m_sprSkillIcon->SetSpriteAsync(skill->m_szIcon);
    if (m_animSkill) {
        // Switched off first so that an object already active is enabled anew.
        m_animSkill->SetActive(false);
        m_animSkill->SetActive(true);
    }
    const List<int>& needed = skill->m_lstSpecialSkillNeedKestrelID;
    if (needed.IsEmpty())
        return false;
    std::string names;
    for (int k = 0; k < needed.Count(); ++k) {
        const auto hero = KestrelData::GetTableData(needed[k]);
        if (!hero)
            continue;
        names += StringData::GetLocalizedString(hero->m_szName);
        // The comma follows each name but the one at the last index, so three heroes read as "A,
        // B, C".
        if (k < needed.Count() - 1)
            names += ", ";
    }
    SetTextEx(m_txtDesc, StringData::FormatLocalizedString("SPECIAL_SKILL_KESTREL_INFO",
                                                           StringData::GetLocalizedString(skill->m_szName), names));
    return true;
}

void UIPopupUpgrade::SkillIcon::SetActive(bool bActive) const
{
    SetActiveEx(m_objIcon, bActive);
}

// ---- Filling ----

void UIPopupUpgrade::SetType(TYPE eType)
{
    m_eType = eType;
    // Each change of page drops the pending skills page. A filler that wants one must therefore
    // set the flag after calling SetType, as SetKestrelEvolutionInfo does.
    bShowSpecialSkill = false;
    m_objKestrel->SetActive(eType == TYPE::KESTREL);
    m_objEquip->SetActive(eType == TYPE::EQUIP);
    // Heroes, equipment and titanframes share the one stat list; only the skills page replaces it.
    m_objStat->SetActive(eType != TYPE::SKILL);
    m_objSkill->SetActive(eType == TYPE::SKILL);
}

void UIPopupUpgrade::ShowBackground(bool bEvolution) const
{
    m_objUpgradeBG->SetActive(!bEvolution);
    m_objEvolutionBG->SetActive(bEvolution);
}

void UIPopupUpgrade::ShowTitle()
{
    TextEx::SetLocalizedText(m_txtTitle, "STRING_CODE_UI_SUCCESS");
}

void UIPopupUpgrade::InitKestrelCard(const Ref<Character>& hero) const
{
    m_compKestrelIcon->propertyBGPath = CardBgPath;
    m_compKestrelIcon->InitKestrel(hero);
}

void UIPopupUpgrade::SetDiffStat(const Character::Stats& curStat, const Character::Stats& prevStat)
{
    UIUpgradeDescItem::ListRisenStats(m_objStatItem, curStat, prevStat);
}

// The former copy is destroyed at once, so effects do not pile up when the popup is filled again
// while open. A null template only removes the old copy.
void UIPopupUpgrade::ShowEffect(const Handle<Node>& effectTemplate)
{
    if (m_objEffectInstance)
        DestroyImmediate(m_objEffectInstance);
    m_objEffectInstance = nullptr;
    if (!effectTemplate)
        return;
    m_objEffectInstance = ShowCopyInPlace(effectTemplate);
}

// The hero must already carry the new stats, and prevStat must have been taken before the upgrade;
// otherwise there is no difference to list.
void UIPopupUpgrade::SetKestrelUpgradeInfo(const Ref<Character>& hero, const Character::Stats& prevStat)
{
    ClearItems();
    ShowBackground(false);
    SetType(TYPE::KESTREL);
    // Without a hero the page is still switched and emptied, so rows from the former filling do
    // not remain.
    if (!hero)
        return;
    InitKestrelCard(hero);
    ShowTitle();
    SetDiffStat(hero->characterStat(), prevStat);
    ShowEffect(m_objUpgradeEffect);
}

void UIPopupUpgrade::SetKestrelEvolutionInfo(const Ref<Character>& hero, const Character::Stats& prevStat)
{
    ClearItems();
    ShowBackground(true);
    SetType(TYPE::KESTREL);
    const auto row = HeroRow(hero);
    if (!row)
        return;
    InitKestrelCard(hero);
    // The current evolution picks the skill learned with it. Its row is created before the stat
    // rows; an evolution that teaches none adds no row.
    if (const auto learned = row->skillIndexToData(hero->m_iEvolution)) {
        if (const auto item = CreateItem())
            item->InitSkill(learned->m_szName);
    }
    // Reaching exactly the opening evolution is enough. The hero is kept because OnClickClose
    // needs it to fill the second page.
    if (row->HasSpecialSkill() && hero->m_iEvolution >= KestrelData::SPECIAL_SKILL_OPEN_EVOLUTION) {
        bShowSpecialSkill = true;
        charKestrel = hero;
    }
    ShowTitle();
    SetDiffStat(hero->characterStat(), prevStat);
    ShowEffect(m_objEvolutionEffect);
}

void UIPopupUpgrade::SetEquipEvolutionInfo(const Ref<Character>& hero, KESTREL_EQUIP eType)
{
    ClearItems();
    ShowBackground(false);
    SetType(TYPE::EQUIP);
    if (!HeroRow(hero))
        return;
    // Compares the current grade with the one below it: at grade 3, the stats of 3 against those
    // of 2. The grade must therefore have risen before this call.
    const int iGrade = hero->GetEquipGrade(eType);
    m_compEquipIcon->InitEquipIcon(hero, eType, iGrade);
    const Character::Stats previous = hero->GetEquipStats(eType, iGrade - 1);
    const Character::Stats current = hero->GetEquipStats(eType, iGrade);
    ShowTitle();
    SetDiffStat(current, previous);
    ShowEffect(m_objEvolutionEffect);
}

void UIPopupUpgrade::SetSpecialSkillInfo(const Ref<Character>& hero)
{
    ClearItems();
    ShowBackground(true);
    SetType(TYPE::SKILL);
    const auto row = HeroRow(hero);
    if (!row)
        return;
    lstSpecialSkillId = row->m_lstSpecialSkillID;
    // Ids and icons are paired by index up to the shorter list, and an icon whose skill cannot be
    // described is hidden.
    for (int i = 0; i < lstSpecialSkillId.Count() && i < m_arSkillIcons.Count(); ++i)
        m_arSkillIcons[i].SetActive(m_arSkillIcons[i].InitSkillIcon(lstSpecialSkillId[i]));
    TextEx::SetLocalizedText(m_txtTitle, "SPECIAL_SKILL_UNLOCK");
    ShowEffect(m_objEvolutionEffect);
}

// For this type SetType turns off both the hero's and the equipment's part, which leaves the stat
// list.
void UIPopupUpgrade::SetTitanframeUpgradeInfo(const Ref<Character>& robot, const Character::Stats& prevStat)
{
    ClearItems();
    ShowBackground(false);
    SetType(TYPE::TITANFRAME);
    if (!robot)
        return;
    m_compKestrelIcon->propertyBGPath = CardBgPath;
    SetDiffStat(robot->characterStat(), prevStat);
    ShowEffect(m_objUpgradeEffect);
}

// Removes copies of the same template that CreateItem copies, so a popup filled twice does not add
// new rows below old ones.
void UIPopupUpgrade::ClearItems()
{
    UIUpgradeDescItem::ClearCopiesOf(m_objStatItem);
}

Handle<UIUpgradeDescItem> UIPopupUpgrade::CreateItem()
{
    return UIUpgradeDescItem::CopyOf(m_objStatItem);
}

// ---- Closing ----

void UIPopupUpgrade::OnClickClose()
{
    if (bShowSpecialSkill && charKestrel) {
        // SetType clears the flag, so the next close closes.
        SetSpecialSkillInfo(charKestrel);
        return;
    }
    // Kept from before the base class closes the popup, so the check below does not depend on what
    // closing changes.
    const TYPE eClosedType = m_eType;
    UIPopupWindowBase::OnClickClose();
    if (eClosedType != TYPE::SKILL)
        return;
    // The character screen may not be open, and then there is nothing to inform.
    if (const auto screen = UIWindowManager::Find<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME))
        screen->ShowSpecialSkillUnlock();
}

// Drops the effect copy and the held hero, so reopening the popup cannot lead to the skills page
// of a hero shown earlier.
void UIPopupUpgrade::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    if (m_objEffectInstance)
        DestroyImmediate(m_objEffectInstance);
    m_objEffectInstance = nullptr;
    bShowSpecialSkill = false;
    charKestrel = nullptr;
    lstSpecialSkillId.Clear();
}

} // namespace orvex
