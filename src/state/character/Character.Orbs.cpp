/*
 * Manages the orbs a character wears and turns them into stats, buff IDs and combat power. Putting
 * one on or taking one off ends in OnOrbsChanged, which refreshes the orb power and then calls
 * InitStats, where RebuildOrbLayer fills m_statOrb. Set bonuses depend on the counts in
 * m_lstOrbCountByKind, which SetActiveOrbSetBuff takes afresh before it looks the bonuses up.
 */
#include "state/character/Character.h"
#include "state/Orb.h"
#include "state/character/StatEffects.h"
#include "tables/records/items/OrbSetData.h"
#include "tables/records/skills/BuffPack.h"

namespace orvex {

namespace {

/// The buff packs of an orb itself.
List<int> BuffIdsOf(const Ref<Orb>& orb)
{
    List<int> ids;
    if (!orb || !orb->BaseData())
        return ids;
    for (const auto& buff : orb->BaseData()->buffDatas) {
        if (buff.m_iBuffID != 0)
            ids.Add(buff.m_iBuffID);
    }
    return ids;
}

List<Ref<BuffData>> BuffsOf(const List<int>& packIds)
{
    List<Ref<BuffData>> buffs;
    for (const int id : packIds) {
        if (const auto pack = BuffPack::GetTableData(id))
            buffs.AddRange(pack->listBuffs());
    }
    buffs.RemoveAll([](const Ref<BuffData>& buff) { return !buff; });
    return buffs;
}

} // namespace

// A taken slot is refused, not replaced, so a swap needs UnEquipOrb first. Orbs without base data
// are turned away because the set count reads that data without a check.
bool Character::EquipOrb(const Ref<Orb>& orb)
{
    if (!orb || !orb->BaseData())
        return false;
    const int slot = orb->SlotNo();
    if (!m_arEquippedOrbs.HasIndex(slot) || m_arEquippedOrbs[slot])
        return false;
    m_arEquippedOrbs[slot] = orb;
    OnOrbsChanged();
    return true;
}

bool Character::UnEquipOrb(int iSlotNo)
{
    if (!GetEquippedOrb(iSlotNo))
        return false;
    m_arEquippedOrbs[iSlotNo] = nullptr;
    OnOrbsChanged();
    return true;
}

// Changing an orb also refills HP, because InitStats sets it to the new maximum.
void Character::OnOrbsChanged()
{
    m_fOrbBuffCombatPower = GetOrbBuffCombatPower();
    InitStats();
}

// The result combines one flag per empty slot. False with 0 means either that the hero's evolution
// is too low for orbs or that no slot is free.
bool Character::GetEmptyOrbSlotIndexes(int& emptySlotIndexes) const
{
    emptySlotIndexes = 0;
    if (m_iEvolution < OrbOpenKestrelEvolution)
        return false;
    for (int slot = 0; slot < MAX_ORB_SLOT_COUNT; ++slot) {
        if (!m_arEquippedOrbs[slot])
            emptySlotIndexes |= GetEmptyOrbSlotNoToIndex(slot);
    }
    return emptySlotIndexes != 0;
}

List<int> Character::GetActiveBuffIds()
{
    List<int> ids = SetActiveOrbSetBuff();
    for (const auto& orb : m_arEquippedOrbs)
        ids.AddRange(BuffIdsOf(orb));
    return ids;
}

List<int> Character::SetActiveOrbSetBuff()
{
    m_lstOrbCountByKind.Clear();
    for (const auto& orb : m_arEquippedOrbs) {
        if (orb)
            ++m_lstOrbCountByKind.GetOrAdd(orb->BaseData()->m_eKind);
    }

    List<int> ids;
    for (const auto& [kind, count] : m_lstOrbCountByKind) {
        // The list can hold 0 for a kind with too few orbs for a bonus.
        if (kind != OrbData::EOrbKind::All)
            ids.Add(GetActiveOrbSetBUff(kind));
    }
    return ids;
}

// Relies on the counts from the last SetActiveOrbSetBuff call, so it must run after one. Reaching
// the second threshold gives the bonus at index 1 in place of the one at index 0, not both.
int Character::GetActiveOrbSetBUff(OrbData::EOrbKind eKind) const
{
    const int count = m_lstOrbCountByKind.Get(eKind);
    const auto set = OrbSetData::GetOrbSetInfo(eKind);
    if (!set || count < OrbSetData::ORB_SET_COUNT_1)
        return 0;
    return set->GetBuffID(count >= OrbSetData::ORB_SET_COUNT_2 ? 1 : 0);
}

// Counts the orbs' own buffs only; set bonuses add nothing to this figure.
float Character::GetOrbBuffCombatPower() const
{
    if (!m_heroData)
        return 0;
    float power = 0;
    for (const auto& orb : m_arEquippedOrbs) {
        for (const auto& buff : BuffsOf(BuffIdsOf(orb)))
            power += buff->m_fBuffCombatPower;
    }
    return power;
}

void Character::GetOrbGrowStat(const Ref<Orb>& orb, Stats& statAdded, Stats& statMultiply)
{
    GetOrbSetGrowStat(BuffIdsOf(orb), statAdded, statMultiply);
}

void Character::GetOrbSetGrowStat(const List<int>& lstOrbSetBuffId, Stats& statAdded, Stats& statMultiply)
{
    for (const auto& buff : BuffsOf(lstOrbSetBuffId)) {
        if (buff->m_buffEffect)
            StatEffects::GetStatsEffect(*buff->m_buffEffect, statAdded, statMultiply, this, this, this);
    }
}

void Character::RebuildOrbLayer()
{
    m_statOrb.MakeZero();
    // Summed orb by orb, because the order shows in single precision.
    for (const auto& orb : m_arEquippedOrbs) {
        if (!orb)
            continue;
        Stats added;
        Stats multiplier;
        GetOrbGrowStat(orb, added, multiplier);
        // The percentages apply to the same grown base, so orbs do not compound: with 1000 attack,
        // two orbs that have a multiplier of 0.1 and add 20 give 120 each, 240 in total.
        m_statOrb += m_statDefaultChracter * multiplier + added;
    }

    Stats added;
    Stats multiplier;
    GetOrbSetGrowStat(SetActiveOrbSetBuff(), added, multiplier);
    m_statOrb += m_statDefaultChracter * multiplier + added;
}

} // namespace orvex
