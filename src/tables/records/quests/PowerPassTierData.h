#pragma once

#include "protocol/common/Reward.h"
#include "tables/TableData.h"

#include <optional>

namespace orvex {

/// A tier of a power pass. The rows of a pass stand in ascending order.
class PowerPassTierData final : public TableData<int, PowerPassTierData> {
public:
    static constexpr auto TABLE_NAME = "Reward_pass";
    static void Describe(Type<PowerPassTierData>& type);

    static List<Ref<const PowerPassTierData>> GetTierInfoList(int iPassId);
    /// The tiers that have a reward on the normal or on the premium track.
    static List<int> GetRewardExistTierList(int iPassId, bool bIsMegaPass);
    /// The tier in which that many points lie; the top tier beyond it.
    static Ref<const PowerPassTierData> GetFromTierPoint(int iPassId, int iTierPoint);
    static Ref<const PowerPassTierData> GetTierData(int iPassId, int iTier);
    static Ref<const PowerPassTierData> GetNextTierData(const Ref<const PowerPassTierData>& tierData);
    /// 1 for a pass without tiers.
    static int PointToTier(int iPassId, int iTierPoint);
    /// The points at which a tier begins; 0 for an unknown one.
    static int TierToPoint(int iPassId, int iTier);

    std::optional<S_REWARD> GetNormalReward() const;
    /// Both premium slots, an empty one as nothing.
    List<std::optional<S_REWARD>> GetMegaRewardList() const;

    int m_iPassId = 0;
    int m_iTier = 0;
    int m_iTierPointNeed = 0;
    /// The points at which the tier is complete.
    int m_iTierPointTotal = 0;
    // Each type is an `ERewardType`, or 0 for no reward.
    int m_rewardType = 0;
    int m_rewardID = 0;
    int m_rewardCount = 0;
    int m_megaReward1Type = 0;
    int m_megaReward1ID = 0;
    int m_megaReward1Count = 0;
    int m_megaReward2Type = 0;
    int m_megaReward2ID = 0;
    int m_megaReward2Count = 0;
};

} // namespace orvex
