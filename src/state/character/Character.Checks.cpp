/*
 * Answers what a character can still improve, which items that takes, and how characters sort
 * against each other. Equipment questions rest on CanUpgrade and CanEvolve, which look at the
 * evolution and upgrade held in a slot's grade, while skill questions rest on the list from
 * TrainableSkills. The yes/no checks, the counts and the list of needed items share these helpers
 * and so follow the same rules. Without m_heroData the growth checks answer false, zero or an
 * empty list.
 */
#include "state/character/Character.h"
#include "foundation/VornDefines.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/skills/SkillData.h"

namespace orvex {

namespace {

using EQUIP = Character::EQUIP;

// IsEquipUpgradable reports the first match, so this order decides which slot wins when several
// can grow: the weapon comes first.
const List<EQUIP> EquipSlots = {EQUIP::WEAPON, EQUIP::HELMET, EQUIP::SUIT,
                                EQUIP::BOOTS,  EQUIP::GLOVE,  EQUIP::ACCESSORY};
constexpr int TopEquipUpgrade = KestrelData::EquipData::MAX_EQUIP_UPGRADE;
constexpr int AnyGold = -1;

// Equipment never gets ahead of its hero's evolution.

bool CanUpgrade(const Character& hero, EQUIP slot)
{
    return hero.GetEquipEvolution(slot) <= hero.m_iEvolution && hero.GetEquipUpgrade(slot) < TopEquipUpgrade;
}

// Never true together with CanUpgrade, since the upgrade is either below the top or at it. With a
// hero at evolution 3, an item at evolution 2 and top upgrade may evolve; at evolution 3 and top
// upgrade it has no step left until the hero evolves.
bool CanEvolve(const Character& hero, EQUIP slot)
{
    return hero.GetEquipEvolution(slot) < hero.m_iEvolution && hero.GetEquipUpgrade(slot) == TopEquipUpgrade;
}

/// The item in a slot that can take either step.
Ref<const ItemData> GrowingItem(const Character& hero, EQUIP slot)
{
    return CanUpgrade(hero, slot) || CanEvolve(hero, slot) ? hero.GetEquipItem(slot) : nullptr;
}

List<int> MaterialIdsOf(const Ref<const ItemData>& item)
{
    if (!item)
        return {};
    return item->m_craftData.m_lstCombines.Map([](const auto& material) { return material.m_iID; });
}

/// The last level has no next one to pay for.
List<int> MaterialIdsOf(const Ref<const SkillData>& skill)
{
    if (skill->m_iSkillLevel >= Character::MAX_SKILL_LEVEL)
        return {};
    return skill->m_arrSkillLevelUpItemID;
}

bool HasMaterials(const Ref<const ItemData>& item)
{
    return item && item->IsEquipUpgradable(false);
}

bool Includes(EEquipUpgradableCheck check, EEquipUpgradableCheck step)
{
    return (int(check) & int(step)) != 0;
}

// Negative puts lhs first, positive puts rhs first and 0 is a tie: 7 against 5 gives -1.
template <class T>
int HigherFirst(T lhs, T rhs)
{
    return lhs > rhs ? -1 : lhs < rhs ? 1 : 0;
}

} // namespace

int Character::GetEquipUpgrade(EQUIP eType) const
{
    return VornDefines::GetEquipUpgrade(GetEquipGrade(eType));
}

int Character::GetEquipEvolution(EQUIP eType) const
{
    return VornDefines::GetEquipEvolution(GetEquipGrade(eType));
}

Ref<const ItemData> Character::GetEquipItem(EQUIP eType) const
{
    return GetEquipItem(eType, GetEquipGrade(eType));
}

Ref<const ItemData> Character::GetEquipItem(EQUIP eType, int iEquipEnchantGrade) const
{
    return m_heroData ? m_heroData->GetEquipItem(eType, iEquipEnchantGrade) : nullptr;
}

Character::Stats Character::GetEquipStats(EQUIP eType) const
{
    return GetEquipStats(eType, GetEquipGrade(eType));
}

Character::Stats Character::GetEquipStats(EQUIP eType, int iEquipEnchantGrade) const
{
    return m_heroData ? m_heroData->GetEquipStats(eType, iEquipEnchantGrade) : Stats::zero();
}

// outEquipKind is EQUIP::COUNT whenever the answer is false, so it must not be used as a slot
// then. With checkMaterial false an open step is enough, and the item itself is not looked at.
bool Character::IsEquipUpgradable(EQUIP& outEquipKind, EEquipUpgradableCheck eCheck, bool checkMaterial) const
{
    outEquipKind = EQUIP::COUNT;
    if (!m_heroData)
        return false;
    for (const EQUIP slot : EquipSlots) {
        const bool hasStep = (Includes(eCheck, EEquipUpgradableCheck::CHECK_UPGRADE) && CanUpgrade(*this, slot)) ||
                             (Includes(eCheck, EEquipUpgradableCheck::CHECK_EVOLUTION) && CanEvolve(*this, slot));
        if (hasStep && (!checkMaterial || HasMaterials(GetEquipItem(slot)))) {
            outEquipKind = slot;
            return true;
        }
    }
    return false;
}

int Character::GetEquipUpgradableCount() const
{
    return EquipSlots.CountIf([&](EQUIP slot) { return HasMaterials(GrowingItem(*this, slot)); });
}

// Full means that no step is open at the hero's present evolution, so the answer can turn false
// once the hero evolves. The m_heroData test is needed because the null items of a character
// without it would read as fully upgraded.
bool Character::IsEquipFullUpgraded() const
{
    return m_heroData && !EquipSlots.Exists([&](EQUIP slot) { return bool(GrowingItem(*this, slot)); });
}

bool Character::IsEquipUpgradeUseItem(const Ref<const ItemData>& itemData) const
{
    const auto takesItem = [&](EQUIP slot) { return MaterialIdsOf(GrowingItem(*this, slot)).Contains(itemData->TID); };
    // itemData is tested before Exists runs the lambda, which dereferences it.
    return itemData && EquipSlots.Exists(takesItem);
}

// Starts after the normal attack and leaves out the clone skill's slot, so neither counts as
// trainable. Slots for which GetSkillData gives null are dropped, so callers dereference the
// entries without a check.
List<Ref<const SkillData>> Character::TrainableSkills(bool bNext) const
{
    List<Ref<const SkillData>> skills;
    if (!m_heroData)
        return skills;
    for (int slot = KestrelData::SKILL_INDEX_NORMAL_ATTACK + 1; slot < m_lstSkillIDs.Count(); ++slot) {
        if (hasCloneKestrelSkill() && slot == m_heroData->cloneSkillIndex())
            continue;
        if (const auto skill = GetSkillData(slot, bNext))
            skills.Add(skill);
    }
    return skills;
}

bool Character::IsSkillUpgradable(int iKestrelLevel, int iGold) const
{
    return TrainableSkills(true).Exists(
        [&](const auto& next) { return next->IsSkillUpgradable(iKestrelLevel, iGold); });
}

int Character::GetSkillUpgradableCount(int iKestrelLevel, int iGold) const
{
    return TrainableSkills(true).CountIf(
        [&](const auto& next) { return next->IsSkillUpgradable(iKestrelLevel, iGold); });
}

bool Character::IsSkillUpgradeUseItem(const Ref<const ItemData>& itemData) const
{
    const auto takesItem = [&](const auto& next) { return MaterialIdsOf(next).Contains(itemData->TID); };
    return itemData && TrainableSkills(true).Exists(takesItem);
}

bool Character::IsKestrelUpgradable() const
{
    return m_heroData && m_iUpgrade < MAX_UPGRADE_COUNT && m_heroData->holdPieceItemCount() >= needPieceAmount();
}

// The two ways exclude each other: below MAX_UPGRADE_COUNT the hero needs enough pieces, and from
// there on the next step is evolution, for which no pieces are checked.
bool Character::CanRaiseGrade() const
{
    const bool canEvolve = m_heroData && m_iUpgrade >= MAX_UPGRADE_COUNT && m_iEvolution < MAX_EVOLUTION_COUNT;
    return canEvolve || IsKestrelUpgradable();
}

bool Character::IsUpgradable() const
{
    EQUIP slot{};
    return CanRaiseGrade() || IsEquipUpgradable(slot, EEquipUpgradableCheck::CHECK_ALL, true) ||
           IsSkillUpgradable(m_iLevel, AnyGold);
}

int Character::GetUpgradableCount() const
{
    return (CanRaiseGrade() ? 1 : 0) + GetEquipUpgradableCount() + GetSkillUpgradableCount(m_iLevel, AnyGold);
}

// The IDs come out without duplicates: equipment first, then skills, then the hero's own piece.
// What the player already holds plays no part.
List<int> Character::GetNeedItemIdList() const
{
    if (!m_heroData)
        return {};
    List<int> needed;
    const auto need = [&](const List<int>& ids) {
        for (const int id : ids) {
            if (!needed.Contains(id))
                needed.Add(id);
        }
    };

    // One more slot counts with each evolution.
    for (const EQUIP slot : EquipSlots) {
        // This compares the slot's enum value, so at evolution 2 only slots 0 and 1 contribute.
        if (int(slot) < m_iEvolution)
            need(MaterialIdsOf(GrowingItem(*this, slot)));
    }
    for (const auto& next : TrainableSkills(true))
        need(MaterialIdsOf(next));
    need({m_heroData->pieceItemID()});
    return needed;
}

int Character::ComparePowerHigher(const Ref<Character>& lhs, const Ref<Character>& rhs)
{
    return HigherFirst(lhs->combatPower(), rhs->combatPower());
}

// The upgrade decides only between equal evolutions: evolution 4 with upgrade 0 sorts before
// evolution 3 with upgrade 5.
int Character::CompareGradeHigher(const Ref<Character>& lhs, const Ref<Character>& rhs)
{
    const int byEvolution = HigherFirst<int>(lhs->m_iEvolution, rhs->m_iEvolution);
    return byEvolution != 0 ? byEvolution : HigherFirst<int>(lhs->m_iUpgrade, rhs->m_iUpgrade);
}

int Character::CompareExpHigher(const Ref<Character>& lhs, const Ref<Character>& rhs)
{
    return HigherFirst<int>(lhs->m_iExp, rhs->m_iExp);
}

int Character::ComparePowerLower(const Ref<Character>& lhs, const Ref<Character>& rhs)
{
    return -ComparePowerHigher(lhs, rhs);
}

int Character::CompareGradeLower(const Ref<Character>& lhs, const Ref<Character>& rhs)
{
    return -CompareGradeHigher(lhs, rhs);
}

int Character::CompareExpLower(const Ref<Character>& lhs, const Ref<Character>& rhs)
{
    return -CompareExpHigher(lhs, rhs);
}

// Power decides first, then grade, then experience, then series, and last the character ID, where
// the lower one comes first. The result is 0 only if the IDs match too, so two copies of one hero
// can tie. Both references must be non-null.
int Character::Compare(const Ref<Character>& lhs, const Ref<Character>& rhs)
{
    for (const auto compare : {ComparePowerHigher, CompareGradeHigher, CompareExpHigher}) {
        if (const int order = compare(lhs, rhs))
            return order;
    }
    const int bySeries = KestrelData::CompareSeriesLower(lhs->m_heroData, rhs->m_heroData);
    return bySeries != 0 ? bySeries : -HigherFirst(lhs->charID(), rhs->charID());
}

} // namespace orvex
