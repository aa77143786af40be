#pragma once

#include "platform/runtime/DateTime.h"
#include "tables/TableData.h"
#include "tables/records/quests/PowerPassTierData.h"

#include <string>

namespace orvex {

/// A season of the power pass. Keyed by pass id. The times of the pass event replace the file's.
class PowerPassData final : public TableData<int, PowerPassData> {
public:
    static constexpr auto TABLE_NAME = "Pass_info";
    static void Describe(Type<PowerPassData>& type);

    /// Whether the pass event runs and the period has begun and not ended.
    bool CheckTimeValid() const;
    void SetStartTime(DateTime date) const { m_startTime = date; }
    void SetEndTime(DateTime date) const { m_endTime = date; }

    // Gathered on first use.
    const List<Ref<const PowerPassTierData>>& PassTierInfo() const;
    /// The tiers that have a normal reward, ascending.
    const List<int>& NormalRewardTierList() const { return RewardTiers(m_NormalRewardTierList, false); }
    /// The tiers that have a premium reward, ascending.
    const List<int>& MegaRewardTierList() const { return RewardTiers(m_MegaRewardTierList, true); }

    int m_iPassId = 0;
    std::string m_szPassImagePath;
    std::string m_szPassIconPath;
    std::string m_szMegaPassIconPath;
    std::string m_szMegaPassBMShopIconPath;
    mutable DateTime m_startTime;
    mutable DateTime m_endTime;
    int MaxTier = 0;

private:
    const List<int>& RewardTiers(List<int>& cache, bool isMegaPass) const;

    mutable List<Ref<const PowerPassTierData>> m_passTierInfo;
    mutable List<int> m_NormalRewardTierList;
    mutable List<int> m_MegaRewardTierList;
};

} // namespace orvex
