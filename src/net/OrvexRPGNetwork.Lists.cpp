/*
 * Copies quest and titanframe records from server replies into UserManager, one record at a time.
 * The two Set methods store quests silently, and their Process counterparts add a single refresh
 * notice after the last record.
 */
#include "net/OrvexRPGNetwork.h"
#include "platform/scene/Time.h"
#include "protocol/quest/QuestRecords.h"
#include "protocol/robot/RobotParts.h"
#include "state/UserManager.h"

namespace orvex {

void OrvexRPGNetwork::SetQuestList(const List<S_QUEST>& lstQuests, bool bNoticeComplete)
{
    for (const S_QUEST& quest : lstQuests)
        UserManager::SetQuestInfo(quest, bNoticeComplete);
}

void OrvexRPGNetwork::ProcessQuestList(const List<S_QUEST>& lstQuests, bool bNoticeComplete)
{
    // Clearing comes first: afterwards it would wipe the quests just stored, and without it a
    // daily or weekly quest absent from the new list would linger.
    UserManager::ClearDailyQuestInfo();
    UserManager::ClearWeekQuestInfo();
    SetQuestList(lstQuests, bNoticeComplete);
    UserManager::NoticeQuestRefresh();
}

void OrvexRPGNetwork::SetEventQuestList(const List<S_QUEST>& lstQuests, bool bNoticeComplete)
{
    for (const S_QUEST& quest : lstQuests)
        UserManager::SetServerEventQuestInfo(quest, bNoticeComplete);
}

void OrvexRPGNetwork::ProcessEventQuestList(const List<S_QUEST>& lstQuests, bool bNoticeComplete)
{
    // Nothing is cleared here, so this call leaves an event quest that the list omits as it was.
    SetEventQuestList(lstQuests, bNoticeComplete);
    UserManager::NoticeEventQuestRefresh();
}

void OrvexRPGNetwork::ProcessTitanframeList(const List<S_TITANFRAME>& lstTitanframes)
{
    for (const S_TITANFRAME& robot : lstTitanframes)
        UserManager::SetTitanframeInfo(robot);
    // Stamped once per list, even for an empty one.
    UserManager::userTitanframeUpdateTime(Time::time());
}

void OrvexRPGNetwork::ProcessTitanframePartsList(const List<S_TITANFRAME_PARTS>& lstParts)
{
    for (const S_TITANFRAME_PARTS& parts : lstParts)
        UserManager::SetTitanframePartsInfo(parts);
}

void OrvexRPGNetwork::ProcessTitanframePartsEnchantList(const List<S_TITANFRAME_PARTS_ENCHANT>& lstEnchants)
{
    for (const S_TITANFRAME_PARTS_ENCHANT& enchant : lstEnchants)
        UserManager::SetTitanframePartsEnchantInfo(enchant);
}

} // namespace orvex
