/*
 * Completes hero records after loading and answers questions about a hero's skills, equipment,
 * series and pieces. PostProcessAfterTables follows the item chain of each equipment slot, and
 * looking up an item by grade depends on the lists it builds. Equipment stats take another path: a
 * grade is split into evolution and upgrade, and a table of shares turns the hero's growth data
 * into stats. Other functions convert between client and wire enumerations or order heroes for
 * sorting.
 */
#include "tables/records/heroes/KestrelData.h"

#include "foundation/VornDefines.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "tables/records/RecordContext.h"
#include "tables/records/characters/CharGrowData.h"
#include "tables/records/characters/PropertyData.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/skills/SkillData.h"

#include <algorithm>

namespace orvex {

REFLECT(KestrelData::EquipData)
{
    FIELDS(m_eType, m_iStartItemID, m_iStartGrade);
}

REFLECT(KestrelData, TableRow)
{
    FIELDS(m_iKestrelNo, m_szName, m_iGrade, m_szDesc, m_iSeriesID, m_eColor, m_eAttackType, m_ePosition, m_iAtkPhysic,
           m_iAtkMagic, m_iDefPhysic, m_iDefMagic, m_lHP, m_fCriticalRate, m_fCriticalDamage, m_fDodgeRate,
           m_fPenetrate, m_fDmgReduce, m_fHitRate, m_fSpeed, m_fSight, m_arrSkillIDs, m_lstSpecialSkillID,
           m_iExerciseHiddenSkill, m_fExerciseHiddenSkillValue, m_iGainType, m_iTitanframe, m_szIconPath, m_szModelPath,
           m_szCloneModelPath, m_szModelName, m_fModelScale, m_iDefaultAnimation, m_iGrowID, m_iKestrelPieceID,
           m_iKestrelPiece, m_iKestrelPieceSellPoint, m_szPieceIconPath, m_lstEquipData, m_iWeaponType, m_iSymbolType1,
           m_iSymbolType2, m_iElementType, m_fNormalAttackSpeed, m_iPropertyID, m_iFaceBGFX, hasCloneKestrelSkill,
           m_szDieEffectPath);
}

namespace {

// Fifteen minutes, used for both the cooldown and the duration of a summon.
constexpr float SummonSeconds = 900;

bool IsUpgradableSlot(int slot)
{
    // Admits 1 to 6, which shuts out the normal attack at 0 and the hidden skill at 7.
    return slot >= int(KestrelData::SKILLSLOT::SKILL1) && slot <= int(KestrelData::SKILLSLOT::SKILL6);
}

/// A stat that the equipment of a slot gives, and its share of the hero's growth.
struct EquipShare {
    // The pointers to members let one loop read a growth value and write its stat without a case
    // for each slot.
    KESTREL_EQUIP slot;
    float CharacterStats::*stat;
    StatGrowValue CharGrowData::*growth;
    float proportion;
};

constexpr float AttackShare = KestrelData::EquipData::ATTACK_PROPORTION;
constexpr float HpShare = KestrelData::EquipData::HP_PROPORTION;
constexpr float SubShare = KestrelData::EquipData::SUB_PROPORTION;

// Attack is spread over two slots at 0.3 each, 0.6 in total, and hit points over four at 0.2 each,
// 0.8 in total. Each remaining stat comes from a single slot at 0.5.
constexpr EquipShare EquipShares[] = {
    {KESTREL_EQUIP::WEAPON, &CharacterStats::m_fAttackPhysic, &CharGrowData::m_growPAtk, AttackShare},
    {KESTREL_EQUIP::WEAPON, &CharacterStats::m_fAttackMagic, &CharGrowData::m_growMAtk, AttackShare},
    {KESTREL_EQUIP::WEAPON, &CharacterStats::m_fPenetrate, &CharGrowData::m_growPenetrate, SubShare},
    {KESTREL_EQUIP::HELMET, &CharacterStats::m_fHP, &CharGrowData::m_growHP, HpShare},
    {KESTREL_EQUIP::HELMET, &CharacterStats::m_fDmgReduce, &CharGrowData::m_growResist, SubShare},
    {KESTREL_EQUIP::SUIT, &CharacterStats::m_fHP, &CharGrowData::m_growHP, HpShare},
    {KESTREL_EQUIP::SUIT, &CharacterStats::m_fDefencePhysic, &CharGrowData::m_growPDef, SubShare},
    {KESTREL_EQUIP::SUIT, &CharacterStats::m_fDefenceMagic, &CharGrowData::m_growMDef, SubShare},
    {KESTREL_EQUIP::BOOTS, &CharacterStats::m_fHP, &CharGrowData::m_growHP, HpShare},
    {KESTREL_EQUIP::BOOTS, &CharacterStats::m_fDodgeRate, &CharGrowData::m_growDodge, SubShare},
    {KESTREL_EQUIP::GLOVE, &CharacterStats::m_fAttackPhysic, &CharGrowData::m_growPAtk, AttackShare},
    {KESTREL_EQUIP::GLOVE, &CharacterStats::m_fAttackMagic, &CharGrowData::m_growMAtk, AttackShare},
    {KESTREL_EQUIP::GLOVE, &CharacterStats::m_fHitRate, &CharGrowData::m_growHit, SubShare},
    {KESTREL_EQUIP::ACCESSORY, &CharacterStats::m_fHP, &CharGrowData::m_growHP, HpShare},
    {KESTREL_EQUIP::ACCESSORY, &CharacterStats::m_fCriticalRate, &CharGrowData::m_growCritical, SubShare},
};

CharacterStats StatsAtGrade(const KestrelData::EquipData& equip, int grade, const CharGrowData& grow)
{
    return equip.GetEquipGrowStats(VornDefines::GetEquipEvolution(grade), VornDefines::GetEquipUpgrade(grade), grow);
}

} // namespace

void KestrelData::EquipData::PostProcessItem()
{
    // Starting from an empty list makes a repeated run rebuild the chain instead of extending it.
    m_lstGradeItems.Clear();
    Ref<const ItemData> item = ItemData::GetTableData(m_iStartItemID);
    // One item a grade is all that is ever read, which also ends a chain that runs in a circle.
    while (item && m_lstGradeItems.Count() <= MAX_ENCHANT_GRADE) {
        // The highest grade is 6 * (5 + 1) - 1 = 35, so the list ends at 36 items, for grades 0 to
        // 35.
        m_lstGradeItems.Add(item);
        const int nextId = item->m_craftData.m_iSwapID;
        // An item that names itself as its successor stays current and fills the remaining grades
        // without another lookup.
        if (nextId != item->TID)
            item = ItemData::GetTableData(nextId);
    }
}

Ref<const ItemData> KestrelData::EquipData::GetEquipItem(int grade) const
{
    // A chain of 4 items answers grade 10 with index 3. An empty chain makes the index negative,
    // as a negative grade does.
    return m_lstGradeItems.Get(std::min(grade, m_lstGradeItems.Count() - 1));
}

CharacterStats KestrelData::EquipData::GetEquipGrowStats(int evolution, int upgrade, const CharGrowData& grow) const
{
    CharacterStats stats;
    for (const EquipShare& share : EquipShares) {
        // The stat is assigned, not added, which works because no slot lists the same stat twice
        // in the table; a second row for the same pair would overwrite the first.
        if (share.slot == m_eType)
            stats.*share.stat = (grow.*share.growth).GetEquipGrowValue(evolution, upgrade, share.proportion);
    }
    return stats;
}

KestrelData::KestrelData()
{
    // The field list above does not name these three summon values, so they are set here for each
    // hero.
    m_fSummonCooltime = SummonSeconds;
    m_fSummonDuration = SummonSeconds;
    m_iSummonCount = 1;
}

void KestrelData::PostProcessAfterTables()
{
    for (const auto& [id, hero] : dataDictionary()) {
        // Follows the items through their own table, so that table has to be loaded by now. The
        // chain is written into the hero's own entry.
        for (auto&& [slot, equip] : hero->m_lstEquipData)
            equip.PostProcessItem();
        hero->DeriveNormalAttackSpeed();
        // The series is fetched as mutable because the hero's id is added to it; a hero whose
        // series is not found is skipped.
        if (const auto series = SeriesData::GetMutableTableData(hero->m_iSeriesID))
            series->m_lstKestrels.Add(hero->TID);
    }
}

std::string KestrelData::PositionToLocalStringID(POSITION position)
{
    switch (position) {
    case POSITION::TANKER: return "KESTREL_POSITION_TANKER_UPPER_LOWER";
    case POSITION::DEALER: return "KESTREL_POSITION_DEALER_UPPER_LOWER";
    case POSITION::SUPPORTER: return "KESTREL_POSITION_SUPPORTER_UPPER_LOWER";
    default: return Format("{0}", position);
    }
}

EEquipType KestrelData::ToServerEnumValue(EQUIP slot)
{
    // Wire values are one above the client's, which leaves 0 for a slot out of range.
    return EEquipType(slot >= EQUIP::WEAPON && slot < EQUIP::COUNT ? int(slot) + 1 : 0);
}

KestrelData::EQUIP KestrelData::ToClientEnumValue(EEquipType type)
{
    // Takes the one off again. A type out of range becomes WEAPON, so the 0 sent for a bad slot
    // does not come back as that slot.
    return type >= EEquipType::WEAPON && type <= EEquipType::ACCESSORY ? EQUIP(int(type) - 1) : EQUIP::WEAPON;
}

EKestrelSkillSlot KestrelData::ClientSkillToServerSkillSlot(SKILLSLOT slot)
{
    // Both enumerations use the same numbers for these slots, so the cast below needs no table.
    if (!IsUpgradableSlot(int(slot)))
        Fail(Format("Wrong skill: KestrelData.SKILLSLOT.{0}", slot));
    return EKestrelSkillSlot(slot);
}

KestrelData::SKILLSLOT KestrelData::ServerSkillSlotToClientSkillSlot(EKestrelSkillSlot slot)
{
    if (!IsUpgradableSlot(int(slot)))
        Fail(Format("Wrong skillSlot: EKestrelSkillSlot.{0}", slot));
    return SKILLSLOT(slot);
}

int KestrelData::CompareSeriesHigher(const Ref<const KestrelData>& a, const Ref<const KestrelData>& b)
{
    // Both heroes are dereferenced here and in the orders built on this one, so neither may be
    // null.
    return SeriesData::CompareSeriesHigher(a->seriesData(), b->seriesData());
}

int KestrelData::CompareSeriesLower(const Ref<const KestrelData>& a, const Ref<const KestrelData>& b)
{
    return -CompareSeriesHigher(a, b);
}

int KestrelData::Compare(const Ref<const KestrelData>& a, const Ref<const KestrelData>& b)
{
    // The amounts are read anew for each comparison, so holdings must not change during a sort or
    // the order would contradict itself.
    const int piecesA = a->holdPieceItemCount();
    const int piecesB = b->holdPieceItemCount();
    if (piecesA != piecesB)
        return piecesA > piecesB ? -1 : 1;
    if (const int bySeries = CompareSeriesLower(a, b))
        return bySeries;
    // Subtracting the two comparisons gives -1, 0 or 1 and cannot overflow, as subtracting the ids
    // could.
    return (a->TID > b->TID) - (a->TID < b->TID);
}

int KestrelData::skillIndexToID(int index) const
{
    return m_arrSkillIDs.Get(index);
}

Ref<const SkillData> KestrelData::skillIndexToData(int index) const
{
    // The index is tested before the array is read, so a bad index gives null instead of reaching
    // the subscript.
    return m_arrSkillIDs.HasIndex(index) ? SkillData::GetTableData(m_arrSkillIDs[index], 1) : nullptr;
}

bool KestrelData::HasSpecialSkill() const
{
    // An id above 0 is not enough; the skill must also have a record for level 1.
    return std::ranges::any_of(m_lstSpecialSkillID, [](int id) { return id > 0 && SkillData::GetTableData(id, 1); });
}

bool KestrelData::CheckHaveSpecialSkill(int skillId) const
{
    // Without the first test, asking for skill 0 would match a 0 stored in the list as a
    // placeholder.
    return skillId > 0 && m_lstSpecialSkillID.Contains(skillId);
}

int KestrelData::GetSpecialSkillIndexToId(int index) const
{
    return m_lstSpecialSkillID.Get(index);
}

Ref<const SkillData> KestrelData::GetSpecialSkillIndexToData(int index) const
{
    return SkillData::GetTableData(GetSpecialSkillIndexToId(index), 1);
}

Ref<const SeriesData> KestrelData::seriesData() const
{
    // The series is kept after the first successful lookup, so a later change of the series id
    // would go unnoticed. A failed lookup is repeated on the next call.
    if (!m_seriesData)
        m_seriesData = SeriesData::GetTableData(m_iSeriesID);
    return m_seriesData;
}

CHARACTER_PROPERTY KestrelData::characterProperty() const
{
    return PropertyData::GetProperty(m_iPropertyID);
}

int KestrelData::holdPieceItemCount() const
{
    // No amount counts as 0, so such a hero sorts with those without pieces and has a sell value
    // of 0.
    return RecordContext::HeldItemAmount(pieceItemID()).value_or(0);
}

Ref<const ItemData> KestrelData::GetEquipItem(EQUIP slot, int grade) const
{
    const EquipData* equip = m_lstEquipData.Find(slot);
    return equip ? equip->GetEquipItem(grade) : nullptr;
}

CharacterStats KestrelData::GetEquipStats(EQUIP slot, int grade) const
{
    const auto grow = CharGrowData::GetTableData(m_iGrowID);
    const EquipData* equip = m_lstEquipData.Find(slot);
    // A missing growth record or equipment slot gives default stats instead of an error.
    return grow && equip ? StatsAtGrade(*equip, grade, *grow) : CharacterStats();
}

CharacterStats KestrelData::GetEquipAdjustStats(const SortedList<EQUIP, uint8_t>& lstEquipUpgrades) const
{
    CharacterStats sum;
    const auto grow = CharGrowData::GetTableData(m_iGrowID);
    if (!grow)
        return sum;
    // The grade is looked up by the entry's own type and not by its dictionary key, so the two
    // must agree for this sum to match what GetEquipStats gives slot by slot.
    for (const auto& [slot, equip] : m_lstEquipData)
        sum += StatsAtGrade(equip, lstEquipUpgrades.Get(equip.m_eType), *grow);
    return sum;
}

} // namespace orvex
