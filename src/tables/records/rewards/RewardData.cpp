#include "tables/records/rewards/RewardData.h"

namespace orvex {

REFLECT(RewardData)
{
    FIELDS(m_eType, m_iItemID, m_iAmount);
}

Ref<RewardData> RewardData::CreateRewardData(int iType, int iId, int iAmount)
{
    if (!isValidType(iType))
        return nullptr;
    const auto reward = MakeRef<RewardData>();
    reward->m_eType = ERewardType(iType);
    reward->m_iItemID = iId;
    reward->m_iAmount = iAmount;
    return reward;
}

std::optional<S_REWARD> MakeWireReward(int type, int id, int count)
{
    if (type == 0)
        return std::nullopt;
    return S_REWARD::CreateBuilder().SetRewardType(type).SetRewardId(id).SetRewardCount(count).Build();
}

} // namespace orvex
