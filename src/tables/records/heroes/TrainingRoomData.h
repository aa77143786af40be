#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A level of the training room. The game does not load this table.
class TrainingRoomData final : public TableData<int, TrainingRoomData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_PT_ROOM_LEVEL";
    static void Describe(Type<TrainingRoomData>& type);

    int UID = 0;
    std::string m_szLevelName;
    std::string m_szLevelDesc;
    int m_iUpgradePriceID = 0;
    int m_iBaseUsePriceID = 0;
    int m_iRewardExp1 = 0;
    int m_iRewardExp2 = 0;
    int m_iRewardExp3 = 0;
    int m_iRewardExp4 = 0;
    int m_iRewardExp5 = 0;
    int m_iOpenTimeType = 0;
};

} // namespace orvex
