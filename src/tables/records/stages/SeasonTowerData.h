#pragma once

#include "tables/TableData.h"
#include "tables/records/stages/SeasonTowerStageData.h"

#include <string>

namespace orvex {

/// A tower that runs for one season. Keyed by the season id that the server sends.
class SeasonTowerData final : public TableData<int, SeasonTowerData> {
public:
    static constexpr auto TABLE_NAME = "Seasontower";
    static void Describe(Type<SeasonTowerData>& type);

    using Floors = List<Ref<const SeasonTowerStageData>>;

    /// The floors in ascending order, gathered on first use.
    const Floors& StageDataList() const;
    int MaxStageFloor() const;
    Ref<const SeasonTowerStageData> GetStageData(int iFloor) const;

    int m_iId = 0;
    std::string m_szName;
    std::string m_szConditionDesc;
    std::string m_szIconPath;
    /// The group of heroes that may enter, and the number of the player's deck for it.
    int m_iEntryTableId = 0;
    int m_iStageGroupId = 0;
    /// 0 in the file: found from the floors.
    mutable int m_iMaxStageFloor = 0;

private:
    void SetStageDataList() const;

    mutable Floors m_lstStageData;
};

} // namespace orvex
