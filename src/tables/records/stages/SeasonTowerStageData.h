#pragma once

#include "protocol/common/Reward.h"
#include "tables/TableData.h"
#include "tables/records/stages/IMapData.h"

#include <string>

namespace orvex {

/// A floor of a season tower. It is always a plain fight without a time limit, whatever its own two columns say.
class SeasonTowerStageData final : public TableData<int, SeasonTowerStageData, IMapData> {
public:
    static constexpr auto TABLE_NAME = "Seasontower_Stage";
    static void Describe(Type<SeasonTowerStageData>& type);

    int m_iGroupID = 0;
    int m_iFloor = 0;
    int m_iUseStamina = 0;
    int m_iClearType = 0;
    int m_iTimeLimit = 0;
    std::string m_szStageFilename;
    std::string m_szMapPointFilename;
    ERewardType m_eRewardType1{};
    int m_iRewardId1 = 0;
    int m_iRewardCount1 = 0;
    ERewardType m_eRewardType2{};
    int m_iRewardId2 = 0;
    int m_iRewardCount2 = 0;
};

} // namespace orvex
