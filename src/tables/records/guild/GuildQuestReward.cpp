/*
 * Tells the reflection system which fields a quest reward step and its nested rewards have.
 */
#include "tables/records/guild/GuildQuestReward.h"

namespace orvex {

REFLECT(GuildQuestReward::QuestReward)
{
    FIELDS(m_RewardType, m_iRewardId, m_iRewardCount);
}

REFLECT(GuildQuestReward, TableRow)
{
    FIELDS(m_iId, m_iStep, m_iCompletePoint, m_lstQuestReward);
}

} // namespace orvex
