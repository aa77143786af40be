/*
 * Registers the columns of a rift stage and works out its weights for energy and for matching from
 * the wins so far.
 */
#include "tables/records/versus/DimRiftStageData.h"

#include "platform/runtime/Math.h"

#include <algorithm>

namespace orvex {

REFLECT(DimRiftStageData, TableRow)
{
    FIELDS(m_szName, m_iNextStageID, m_lstEarnRiftEnergyWeight, m_lstMatchCombatPowerWeight, m_iNormalWinCount,
           m_iPromotionWinCount, m_iRewardRiftPoint);
}

float DimRiftStageData::GetCurrentEnergyWeight(int iNormalWinCount, int iPromotionWinCount) const
{
    return WeightAt(m_lstEarnRiftEnergyWeight, iNormalWinCount, iPromotionWinCount);
}

float DimRiftStageData::GetCurrentCombatPowerWeight(int iNormalWinCount, int iPromotionWinCount) const
{
    return WeightAt(m_lstMatchCombatPowerWeight, iNormalWinCount, iPromotionWinCount);
}

int DimRiftStageData::GetEarnDEnergy(int iEnemyCombatPower, int iNormalWinCount, int iPromotionWinCount) const
{
    // An opponent of power 10010 at weight 1 gives 10010 * 0.05 = 500.5, rounded down to 500.
    const float rate = GetCurrentEnergyWeight(iNormalWinCount, iPromotionWinCount) * DENERGY_EARN_WEIGHT_COEFFICIENT;
    return Math::FloorToInt(float(iEnemyCombatPower) * rate);
}

float DimRiftStageData::WeightAt(const List<float>& weights, int normalWins, int promotionWins) const
{
    // Below the top both counts form the index: 3 normal wins and 1 promotion win read entry 4,
    // the fifth weight. At the top promotion wins are ignored, and 12 normal wins on a list of 5
    // weights also read entry 4.
    if (m_iNextStageID != 0)
        return weights.Get(normalWins + promotionWins);
    // The top stage goes on for ever, at its last weight.
    return weights.Get(std::min(normalWins, weights.Count() - 1));
}

} // namespace orvex
