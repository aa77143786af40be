#pragma once

#include "tables/TableData.h"
#include "tables/records/stages/IMapData.h"

#include <string>

namespace orvex {

/// A floor of the tower. Keyed by floor number, from 1.
class TowerData final : public TableData<int, TowerData, IMapData> {
public:
    static constexpr auto TABLE_NAME = "Stage_Tower";
    static void Describe(Type<TowerData>& type);

    /// The hero attribute that a floor restricts.
    ENUM(ENTRY_TYPE, NONE, SERIES, COLOR, POSITION, PROPERTY);

    static constexpr int MAX_SWEEP_AVAILABLE_COUNT = 3;

    /// The name key of a floor; empty for an unknown one.
    static std::string GetRankerStageName(int iRankerPoint);

    int iFloor = 0;
    std::string m_szMapFileName;
    std::string m_szMapPointFileName;
    int m_iUseStamina = 0;
    // The reward of the first clear. The type is an `ERewardType`.
    int m_iRewardType01 = 0;
    int m_iRewardId01 = 0;
    int m_iRewardCount01 = 0;
    // The reward of each later clear.
    int m_iRewardType02 = 0;
    int m_iRewardId02 = 0;
    int m_iRewardCount02 = 0;
    int m_iRouletteRewardId = 0;
    /// The most heroes that may enter.
    int m_iEntryMaxCount = 0;
    ENTRY_TYPE m_eEntryType{};
    // The allowed values of that attribute; negative for none.
    int m_iEntryValue01 = 0;
    int m_iEntryValue02 = 0;
    int m_iEntryValue03 = 0;
};

} // namespace orvex
