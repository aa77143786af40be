#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A quest that runs while the in-game event of its sub type is open.
class EventQuestData final : public TableData<int, EventQuestData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_EVENT_QUEST";
    static void Describe(Type<EventQuestData>& type);

    ENUM(CONDITION, USE_STAMINA = 1000, USE_HONOR = 2000, USE_GOLD = 3000, USE_EXP_GEM = 4000, USE_CRYSTAL = 5000);

    /// The accumulating quest of a sub type that has the smallest goal.
    static Ref<const EventQuestData> GetFirstQuestData(int iSubType);

    /// Whether `Move` has somewhere to go.
    bool isMovable() const;
    /// Opens the screen on which the quest is done. False when nothing opened.
    bool Move() const;

    int m_iQuestId = 0;
    int m_iConditionValue = 0;
    /// The sub type, a `CONDITION`.
    int m_iConditionType = 0;
    int m_iRewardId = 0;
    std::string m_szName;
    std::string m_szDesc;
    int m_iNextQuestId = 0;
    /// The quest belongs to an accumulating chain.
    bool IsAccure = false;
};

} // namespace orvex
