/*
 * Finds the quest that starts an accumulating chain and tells which conditions offer a move.
 */
#include "tables/records/quests/EventQuestData.h"

namespace orvex {

REFLECT(EventQuestData, TableRow)
{
    FIELDS(m_iQuestId, m_iConditionValue, m_iConditionType, m_iRewardId, m_szName, m_szDesc, m_iNextQuestId, IsAccure);
}

Ref<const EventQuestData> EventQuestData::GetFirstQuestData(int iSubType)
{
    auto chain =
        FindAll([&](const EventQuestData& quest) { return quest.IsAccure && quest.m_iConditionType == iSubType; });
    // Goals of 300, 100 and 200 give the quest with 100, whatever the row order. A sub type
    // without such quests leaves the list empty and the result null.
    chain.SortBy([](const auto& quest) { return quest->m_iConditionValue; });
    return chain.Get(0);
}

bool EventQuestData::isMovable() const
{
    const auto condition = CONDITION(m_iConditionType);
    return condition == CONDITION::USE_STAMINA || condition == CONDITION::USE_HONOR;
}

} // namespace orvex
