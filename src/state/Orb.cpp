/*
 * Creates owned orbs from table rows, remembers which hero wears each and puts them in order for
 * lists. CreateOrb refuses an orb without a row. SlotNo and the comparisons read the row
 * unchecked, so an orb that the constructor left empty must not reach them.
 */
#include "state/Orb.h"

#include "protocol/item/ItemRecords.h"
#include "tables/records/items/OrbData.h"

namespace orvex {

namespace {

template <class T>
int HigherFirst(T lhs, T rhs)
{
    // Gives -1 for 5 against 3, 1 for 3 against 5 and 0 for equal values, so the larger one sorts
    // first.
    return int(lhs < rhs) - int(lhs > rhs);
}

} // namespace

Orb::Orb(int64_t lSerialNo, const Ref<const OrbData>& baseData)
{
    if (lSerialNo != 0 && baseData) {
        m_lSerialNo = lSerialNo;
        m_baseData = baseData;
    }
}

Ref<Orb> Orb::CreateOrb(const S_ORB& orb)
{
    return CreateOrb(orb.SerialNo(), orb.Id());
}

Ref<Orb> Orb::CreateOrb(int64_t lSerialNo, int iOrbID)
{
    if (lSerialNo <= 0 || iOrbID < 0)
        return nullptr;
    const Ref<const OrbData> record = OrbData::GetTableData(iOrbID);
    return record ? MakeRef<Orb>(lSerialNo, record) : nullptr;
}

int Orb::SlotNo() const
{
    return m_baseData->m_iSlotNo;
}

bool Orb::Equip(int iKestrelID)
{
    // An id of 0 stands for not worn, so it can't be equipped. A valid id replaces the previous
    // wearer.
    if (iKestrelID < 1)
        return false;
    m_iEquippedKestrelID = iKestrelID;
    return true;
}

bool Orb::UnEquip()
{
    // True only if somebody wore the orb.
    return std::exchange(m_iEquippedKestrelID, 0) != 0;
}

EOrbUpgradeResult Orb::RateFusion(const OrbData& source, const OrbData& fused)
{
    // Slot 0 is tested first: grade 4 to 4 in slot 0 is SPECIAL, while in slot 2 it is NOT_UPGRADE
    // and needs grade 5 for UPGRADE.
    if (fused.m_iGrade >= source.m_iGrade && fused.m_iSlotNo == 0)
        return EOrbUpgradeResult::SPECIAL;
    return fused.m_iGrade > source.m_iGrade ? EOrbUpgradeResult::UPGRADE : EOrbUpgradeResult::NOT_UPGRADE;
}

int Orb::CompareGradeHigher(const Ref<Orb>& lhs, const Ref<Orb>& rhs)
{
    return HigherFirst(lhs->m_baseData->m_iGrade, rhs->m_baseData->m_iGrade);
}

int Orb::CompareSlotHigher(const Ref<Orb>& lhs, const Ref<Orb>& rhs)
{
    return HigherFirst(lhs->SlotNo(), rhs->SlotNo());
}

int Orb::CompareKindHigher(const Ref<Orb>& lhs, const Ref<Orb>& rhs)
{
    return HigherFirst(lhs->m_baseData->m_eKind, rhs->m_baseData->m_eKind);
}

int Orb::CompareUIDHigher(const Ref<Orb>& lhs, const Ref<Orb>& rhs)
{
    return HigherFirst(lhs->m_baseData->TID, rhs->m_baseData->TID);
}

int Orb::Compare(const Ref<Orb>& lhs, const Ref<Orb>& rhs)
{
    // The first difference decides, so grade 5 in slot 3 comes before grade 4 in slot 1. Two orbs
    // of the same table row tie, whatever their serial numbers.
    for (const auto compare : {CompareGradeHigher, CompareSlotLower, CompareKindHigher, CompareUIDHigher}) {
        if (const int order = compare(lhs, rhs))
            return order;
    }
    return 0;
}

} // namespace orvex
