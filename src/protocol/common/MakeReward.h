#pragma once

// The one way to write a reward record: the client, the local servers and the tests all make theirs here.

#include "protocol/common/Reward.h"

namespace orvex {

/// `count` of the thing `id` of kind `type`. `id` is 0 for a currency, and `count` is a hero's evolution. An orb's
/// serial goes on afterwards, through `ToBuilder()`.
S_REWARD MakeReward(ERewardType type, int id, int count);

} // namespace orvex
