#pragma once

#include "tables/TableData.h"

namespace orvex {

/// A period of guild quests. Keyed by the guild quest id that the server sends.
class GuildQuestData final : public TableData<int, GuildQuestData> {
public:
    static constexpr auto TABLE_NAME = "Guild_Quest_Data";
    static void Describe(Type<GuildQuestData>& type);

    /// The points of the last reward step; 0 without steps.
    int MaxTotalPoint() const { return m_iMaxTotalPoint != 0 ? m_iMaxTotalPoint : MaxQuestPoint(); }

    int m_iId = 0;
    /// The `m_iId` of its reward steps.
    int m_iQuestRewardId = 0;
    /// The most points that one member can contribute.
    int m_iQuestMaxPoint = 0;
    int m_iCancelPanelty1 = 0;
    int m_iCancelPanelty2 = 0;
    int m_iCancelPanelty3 = 0;
    // The seconds of the three terms, which follow each other up to the period's end.
    int m_iPlayingData = 0;
    int m_iConfirmData = 0;
    int m_iBreakData = 0;
    /// 0 until `MaxTotalPoint` has found it.
    mutable int m_iMaxTotalPoint = 0;

private:
    int MaxQuestPoint() const;
};

} // namespace orvex
