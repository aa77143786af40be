/*
 * Converts between points and tiers of a pass and lists what each track gives. The lookups select
 * rows by pass id; `PointToTier` builds on `GetFromTierPoint`, while `TierToPoint` and
 * `GetNextTierData` build on `GetTierData`. Nothing here sorts the rows, so the search by points
 * depends on their ascending order in the table.
 */
#include "tables/records/quests/PowerPassTierData.h"

#include "protocol/common/MakeReward.h"

namespace orvex {

namespace {

/// A tier writes type 0 where its track gives nothing.
std::optional<S_REWARD> RewardUnlessTypeZero(int type, int id, int count)
{
    // The raw number is tested before the cast, so an empty slot does not turn into a reward of
    // type 0.
    return type == 0 ? std::nullopt : std::optional(MakeReward(ERewardType(type), id, count));
}

} // namespace

REFLECT(PowerPassTierData, TableRow)
{
    FIELDS(m_iPassId, m_iTier, m_iTierPointNeed, m_iTierPointTotal, m_rewardType, m_rewardID, m_rewardCount,
           m_megaReward1Type, m_megaReward1ID, m_megaReward1Count, m_megaReward2Type, m_megaReward2ID,
           m_megaReward2Count);
}

List<Ref<const PowerPassTierData>> PowerPassTierData::GetTierInfoList(int iPassId)
{
    return FindAll([&](const PowerPassTierData& tier) { return tier.m_iPassId == iPassId; });
}

List<int> PowerPassTierData::GetRewardExistTierList(int iPassId, bool bIsMegaPass)
{
    List<int> tiers;
    for (const auto& tier : GetTierInfoList(iPassId)) {
        // One filled premium slot is enough, and a tier with both filled is still added once.
        if (bIsMegaPass ? tier->m_megaReward1Type != 0 || tier->m_megaReward2Type != 0 : tier->m_rewardType != 0)
            tiers.Add(tier->m_iTier);
    }
    return tiers;
}

Ref<const PowerPassTierData> PowerPassTierData::GetFromTierPoint(int iPassId, int iTierPoint)
{
    const auto tiers = GetTierInfoList(iPassId);
    // The comparison is strict because a total completes its tier: with totals of 100 and 250, 99
    // points lie in the first tier and 100 already in the second.
    const auto reached = tiers.Find([&](const auto& tier) { return tier->m_iTierPointTotal > iTierPoint; });
    // Points at or past the last total match no row and fall back to the last one. A pass without
    // tiers asks for index -1 and gets null, which `PointToTier` turns into 1.
    return reached ? reached : tiers.Get(tiers.Count() - 1);
}

Ref<const PowerPassTierData> PowerPassTierData::GetTierData(int iPassId, int iTier)
{
    return Find([&](const PowerPassTierData& tier) { return tier.m_iPassId == iPassId && tier.m_iTier == iTier; });
}

Ref<const PowerPassTierData> PowerPassTierData::GetNextTierData(const Ref<const PowerPassTierData>& tierData)
{
    // Relies on tier numbers without gaps; past the top tier no row matches and the result is
    // null.
    return tierData ? GetTierData(tierData->m_iPassId, tierData->m_iTier + 1) : nullptr;
}

int PowerPassTierData::PointToTier(int iPassId, int iTierPoint)
{
    const auto tier = GetFromTierPoint(iPassId, iTierPoint);
    return tier ? tier->m_iTier : 1;
}

int PowerPassTierData::TierToPoint(int iPassId, int iTier)
{
    const auto tier = GetTierData(iPassId, iTier);
    // A tier with a total of 250 and a need of 150 begins at 100.
    return tier ? tier->m_iTierPointTotal - tier->m_iTierPointNeed : 0;
}

std::optional<S_REWARD> PowerPassTierData::GetNormalReward() const
{
    return RewardUnlessTypeZero(m_rewardType, m_rewardID, m_rewardCount);
}

List<std::optional<S_REWARD>> PowerPassTierData::GetMegaRewardList() const
{
    // Both slots keep their place even when empty, so the index tells the caller which slot it is.
    return {RewardUnlessTypeZero(m_megaReward1Type, m_megaReward1ID, m_megaReward1Count),
            RewardUnlessTypeZero(m_megaReward2Type, m_megaReward2ID, m_megaReward2Count)};
}

} // namespace orvex
