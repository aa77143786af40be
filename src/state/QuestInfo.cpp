/*
 * Builds quest entries from server records or table rows and tells how far each one is. No entry
 * is created without a row, which is why the methods read m_questData unchecked.
 */
#include "state/QuestInfo.h"

#include "protocol/quest/QuestRecords.h"
#include "state/UserManager.h"
#include "tables/records/account/UserExpData.h"

namespace orvex {

Ref<QuestInfo> QuestInfo::CreateQuestInfo(const S_QUEST& quest)
{
    return CreateQuestInfo(QuestData::GetTableData(quest.Id()), STATE(quest.State()), quest.CurrCount());
}

Ref<QuestInfo> QuestInfo::CreateQuestInfo(const Ref<const QuestData>& questData, STATE eState, int iProgress)
{
    return questData ? MakeRef<QuestInfo>(questData, eState, iProgress) : nullptr;
}

bool QuestInfo::isWaitReward() const
{
    // Meeting the goal isn't enough: the player must also have the experience that opens the
    // quest.
    return !isComplete() && m_iProgress >= m_questData->m_iConditionValue &&
           UserManager::UserExp() >= m_questData->m_iOpenExp;
}

float QuestInfo::m_fProgressRate() const
{
    const int goal = m_questData->m_iConditionValue;
    // Progress and goal hold experience here, so both are turned into levels first: level 5
    // towards level 10 gives 0.5.
    if (m_questData->m_eCondition == QuestData::CONDITION::USER_LEVEL)
        return float(UserExpData::ExpToLevel(m_iProgress)) / float(UserExpData::ExpToLevel(goal));
    return float(m_iProgress) / float(goal);
}

} // namespace orvex
