/*
 * Fills a reward's three fields through its builder, the type as integer.
 */
#include "protocol/common/MakeReward.h"

namespace orvex {

S_REWARD MakeReward(ERewardType type, int id, int count)
{
    return S_REWARD::CreateBuilder().SetRewardType(ToInt(type)).SetRewardId(id).SetRewardCount(count).Build();
}

} // namespace orvex
