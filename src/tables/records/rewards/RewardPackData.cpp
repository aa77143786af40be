/*
 * Searches a reward pack's groups and their entries for an item or an orb. The pack-level queries
 * fix the reward type and hand the search to each group until one matches. Items match by id,
 * while orbs are resolved through the orb table and match by kind and grade, so two different orb
 * ids can match. Null groups and entries are skipped.
 */
#include "tables/records/rewards/RewardPackData.h"

#include "tables/records/items/ItemData.h"
#include "tables/records/items/OrbData.h"

namespace orvex {

REFLECT(RewardPackData::RewardGroup)
{
    FIELDS(m_iGroupID, m_lstItems);
}

REFLECT(RewardPackData, TableRow)
{
    FIELDS(m_lstGroups);
}

bool RewardPackData::RewardGroup::isIncludedReward(ERewardType eType, int iItemID) const
{
    return m_lstItems.Exists(
        [&](const auto& entry) { return entry && entry->m_eType == eType && entry->m_iItemID == iItemID; });
}

bool RewardPackData::RewardGroup::isIncludedReward(ERewardType eType, const OrbData& orbInfo) const
{
    for (const auto& entry : m_lstItems) {
        if (!entry || entry->m_eType != eType)
            continue;
        // The id is read as an orb id here, which fits only an orb reward type, as IsIncludedItem
        // passes.
        const auto orb = OrbData::GetTableData(entry->m_iItemID);
        if (!orb)
            return false;
        if (orb->m_eKind == orbInfo.m_eKind && orb->m_iGrade == orbInfo.m_iGrade)
            return true;
    }
    return false;
}

bool RewardPackData::RewardGroup::IsIncludedKestrelPiece() const
{
    return m_lstItems.Exists([](const Ref<RewardItem>& entry) {
        // An id without an item row counts as no match, and the search goes on.
        const auto item = entry ? ItemData::GetTableData(entry->m_iItemID) : nullptr;
        return item && item->m_eItemType == ItemData::TYPE::KESTREL_PIECE;
    });
}

Ref<const RewardPackData::RewardGroup> RewardPackData::GetGroup(int iGroupID) const
{
    return m_lstGroups.Find([&](const auto& group) { return group && group->m_iGroupID == iGroupID; });
}

bool RewardPackData::IsIncludedItem(int iItemID) const
{
    return m_lstGroups.Exists(
        [&](const auto& group) { return group && group->isIncludedReward(ERewardType::RW_ITEM, iItemID); });
}

bool RewardPackData::IsIncludedItem(const Ref<const OrbData>& orbInfo) const
{
    const auto holdsOrb = [&](const auto& group) {
        return group && group->isIncludedReward(ERewardType::RW_ORB, *orbInfo);
    };
    // The null test must stay to the left: the lambda dereferences orbInfo, and short-circuiting
    // keeps it from running on null.
    return orbInfo && m_lstGroups.Exists(holdsOrb);
}

} // namespace orvex
