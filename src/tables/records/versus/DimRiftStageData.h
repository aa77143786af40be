#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A tier of the climb through the rift. Keyed by stage number.
class DimRiftStageData final : public TableData<int, DimRiftStageData> {
public:
    static constexpr auto TABLE_NAME = "DRIFT_STAGE";
    static void Describe(Type<DimRiftStageData>& type);

    static constexpr float DENERGY_EARN_WEIGHT_COEFFICIENT = 0.05f;

    float GetCurrentEnergyWeight(int iNormalWinCount, int iPromotionWinCount) const;
    float GetCurrentCombatPowerWeight(int iNormalWinCount, int iPromotionWinCount) const;
    /// The D-energy that a win against that opponent brings.
    int GetEarnDEnergy(int iEnemyCombatPower, int iNormalWinCount, int iPromotionWinCount) const;

    std::string m_szName;
    /// 0 at the top.
    int m_iNextStageID = 0;
    // By the number of wins so far in this stage.
    List<float> m_lstEarnRiftEnergyWeight;
    List<float> m_lstMatchCombatPowerWeight;
    int m_iNormalWinCount = 0;
    int m_iPromotionWinCount = 0;
    int m_iRewardRiftPoint = 0;

private:
    float WeightAt(const List<float>& weights, int normalWins, int promotionWins) const;
};

} // namespace orvex
