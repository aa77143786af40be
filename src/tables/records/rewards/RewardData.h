#pragma once

#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Reflect.h"
#include "protocol/common/Reward.h"

namespace orvex {

/// A fixed reward that is listed inside another row.
class RewardData : public Object {
public:
    static void Describe(Type<RewardData>& type);

    static bool isValidType(int iType) { return IsEnumMember(ERewardType(iType)); }
    /// Nothing for a type that is not valid.
    static Ref<RewardData> CreateRewardData(int iType, int iId, int iAmount);

    ERewardType m_eType{};
    int m_iItemID = 0;
    int m_iAmount = 0;
};

} // namespace orvex
