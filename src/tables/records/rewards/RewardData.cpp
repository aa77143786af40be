/*
 * Builds a fixed reward from plain integers.
 */
#include "tables/records/rewards/RewardData.h"

namespace orvex {

REFLECT(RewardData)
{
    FIELDS(m_eType, m_iItemID, m_iAmount);
}

Ref<RewardData> RewardData::CreateRewardData(int iType, int iId, int iAmount)
{
    // The type is tested before anything is allocated, so no reward made here carries a type
    // outside the enum.
    if (!isValidType(iType))
        return nullptr;
    const auto reward = MakeRef<RewardData>();
    reward->m_eType = ERewardType(iType);
    reward->m_iItemID = iId;
    reward->m_iAmount = iAmount;
    return reward;
}

} // namespace orvex
