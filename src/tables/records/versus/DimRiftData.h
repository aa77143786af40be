#pragma once

#include "platform/runtime/DateTime.h"
#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A season of the rift. It runs from its start to its end, both included; the server's times replace the file's.
class DimRiftData final : public TableData<int, DimRiftData> {
public:
    static constexpr auto TABLE_NAME = "DRIFT_DATA";
    static void Describe(Type<DimRiftData>& type);

    bool IsEnd() const;
    /// Announced, but not begun.
    bool IsReserved() const;
    void SetStartTime(DateTime time) const { m_startTime = time; }
    void SetEndTime(DateTime time) const { m_endTime = time; }

    std::string m_szName;
    int m_iEnergyQuestSubType = 0;
    // Reward packs. Entry i belongs to the quest, or the rank band, whose `m_iIndex` is i + 1.
    List<int> m_lstEnergyQuestRewards;
    List<int> m_lstRankRewards;
    int m_iKestrelRewardID = 0;
    std::string m_szRewardIconPath;
    mutable DateTime m_startTime;
    mutable DateTime m_endTime;
};

} // namespace orvex
