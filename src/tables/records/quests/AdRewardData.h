#pragma once

#include "protocol/common/Reward.h"
#include "tables/TableData.h"

#include <string>

namespace orvex {

/// An entry of the chain of rewards for watching an advert in the lobby. Found by `m_iId`, not by key.
class AdRewardData final : public TableData<int, AdRewardData> {
public:
    static constexpr auto TABLE_NAME = "BM_AD";
    static void Describe(Type<AdRewardData>& type);

    /// An unknown id stays as it is.
    static int GetNextRewardDataId(int iRewardDataID);
    /// Empty for an unknown id.
    static std::string GetIconPath(int iRewardDataID);

    int m_iId = 0;
    int m_iNextId = 0;
    int m_iRewardId = 0;
    int m_iRewardCount = 0;
    ERewardType m_eRewardType{};
    std::string m_szIconPath;
};

} // namespace orvex
