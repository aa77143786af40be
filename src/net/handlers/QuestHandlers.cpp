/*
 * Keeps the player's quests, event quests and guide in step with the server. Pushed changes go
 * straight into the quest state. For a quest or event quest reward, a ChainAfterReward function
 * builds the records that the server would otherwise have to send, and they take the same path as
 * a push. The guide needs no such step, because its reply carries the id of the next quest, with 0
 * for the end.
 */
#include "assets/ClientConfig.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/quest/Quest.h"
#include "state/EventQuestInfo.h"
#include "state/GuideQuestManager.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/account/UserExpData.h"
#include "tables/records/quests/EventQuestData.h"
#include "ui/common/CommonUI.h"

namespace orvex {

namespace {

// A reward's reply names only the quest. The client moves its chain on by the table, as the server has done.

using namespace ReplySteps;

/// The account levels whose achievements the level event rewards.
constexpr int FirstEventLevel = 5;
constexpr int LastEventLevel = 30;

// Builds a record of the same type as the pushed ones, so that steps made by the client can go
// through the same list processing.
S_QUEST QuestRecord(int id, QuestInfo::STATE state, int count)
{
    return S_QUEST::CreateBuilder().SetId(id).SetState(ToInt(state)).SetCurrCount(count).Build();
}

// ---- Quests ----

void RECV_P_QUEST_CHANGED_LIST(const P_QUEST_CHANGED_LIST& push)
{
    if (push.QuestListCount() > 0)
        OrvexRPGNetwork::ProcessQuestList(push.QuestListList(), true);
}

/// The count with which the next quest starts.
int CarriedProgress(const QuestData& quest, int progress)
{
    // Only the surplus is carried: a progress of 13 against a condition of 10 starts the next
    // quest at 3, and 8 against 10 gives 0. A quest that repeats itself is treated the same way,
    // since this returns before the test for that.
    if (quest.m_eAccurType == QuestData::EAccurType::SUBTRACT_PREVIOUS)
        return std::max(progress - quest.m_iConditionValue, 0);
    // A quest that names itself as the next one repeats. It starts again from 0, because keeping
    // its count would start it with the condition already reached.
    const bool repeats = quest.m_iNextQuestID == quest.TID;
    return quest.m_eAccurType == QuestData::EAccurType::MAINTAIN_PREVIOUS && !repeats ? progress : 0;
}

// Gives the records that move a chain on after its reward. The finished quest gets a COMPLETE
// record only when nothing follows it; otherwise the list holds just the next quest, or nothing.
List<S_QUEST> ChainAfterReward(const QuestData& quest, int progress)
{
    const int nextId = quest.m_iNextQuestID;
    // The last quest is recorded with exactly its condition value, so a progress of 13 against a
    // condition of 10 is stored as 10.
    if (nextId < 1)
        return {QuestRecord(quest.TID, QuestInfo::STATE::COMPLETE, quest.m_iConditionValue)};
    // A push may have brought the next quest already.
    if (nextId != quest.TID && UserManager::GetQuestInfo(nextId))
        return {};
    // For a repeating quest this sets the same id back to PROGRESS. That is why the test above
    // excepts its own id: the rewarded quest is still held and would be found there.
    return {QuestRecord(nextId, QuestInfo::STATE::PROGRESS, CarriedProgress(quest, progress))};
}

bool HasEventBonus(const QuestData& quest)
{
    return quest.m_eType == QUEST_TYPE::DAILY &&
           InGameEventManager::Instance()->HasInGameEvent(EInGameEventType::EET_QUEST_REWARD);
}

bool HasLevelEventBonus(const QuestData& quest)
{
    const DateTime now = OrvexRPGNetwork::currentServerTime();
    // The start time belongs to the event and the end time does not. Both are compared with the
    // server's clock.
    const bool isEventOn = ClientConfig::UseAchievementRewardEvent &&
                           now >= ClientConfig::AchievementRewardEventStartTime &&
                           now < ClientConfig::AchievementRewardEventEndTime;
    if (!isEventOn || quest.m_eType != QUEST_TYPE::ACHIEVEMENT ||
        quest.m_eCondition != QuestData::CONDITION::USER_LEVEL)
        return false;
    // For a level achievement the condition value is an amount of experience, so it is turned into
    // a level before the comparison. Levels 5 and 30 both count, 4 and 31 do not.
    const int level = UserExpData::ExpToLevel(quest.m_iConditionValue);
    return level >= FirstEventLevel && level <= LastEventLevel;
}

void RECV_P_QUEST_REWARD_ACK(const P_QUEST_REWARD_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    const Ref<const QuestData> quest = QuestData::GetTableData(ack.QuestId());
    // The chain moves on only if the quest is held and has a table record. The rewards below are
    // granted either way.
    if (const Ref<QuestInfo> held = UserManager::GetQuestInfo(ack.QuestId()); held && quest)
        OrvexRPGNetwork::ProcessQuestList(ChainAfterReward(*quest, held->m_iProgress), true);

    Grant(ack.RewardListList());
    // The two bonus flags go only to the popup, while Grant takes the list as the reply gives it.
    // Without a table record both are false.
    CommonUI::OpenRewardPopup(ack.RewardListList(), false, quest && HasEventBonus(*quest),
                              quest && HasLevelEventBonus(*quest));
    LogManager::QuestRewardLog(ack.QuestId());
}

// ---- Event quests ----

void RECV_P_EVENT_QUEST_CHANGED_LIST(const P_EVENT_QUEST_CHANGED_LIST& push)
{
    if (push.QuestListCount() > 0)
        OrvexRPGNetwork::ProcessEventQuestList(push.QuestListList(), true);
}

// The caller has to check m_questData first, as it is dereferenced here. Unlike an ordinary chain,
// the finished quest is always recorded as COMPLETE, and the next one takes over the whole
// progress: 12 against a condition of 10 records 10 for the old quest and starts the new one at
// 12.
List<S_QUEST> ChainAfterReward(const EventQuestInfo& held)
{
    // Both records take the init time of the held quest, because the reply brings none.
    const auto record = [&](int id, QuestInfo::STATE state, int count) {
        return QuestRecord(id, state, count).ToBuilder().SetEventQuestInitTime(held.m_ilastInitTime).Build();
    };
    const EventQuestData& quest = *held.m_questData;
    List<S_QUEST> chain{record(quest.m_iQuestId, QuestInfo::STATE::COMPLETE, quest.m_iConditionValue)};
    if (quest.m_iNextQuestId > 0)
        chain.Add(record(quest.m_iNextQuestId, QuestInfo::STATE::PROGRESS, held.m_iProgress));
    return chain;
}

void RECV_P_EVENT_QUEST_REWARD_ACK(const P_EVENT_QUEST_REWARD_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    if (const Ref<EventQuestInfo> held = UserManager::GetEventQuestInfo(ack.QuestId()); held && held->m_questData)
        OrvexRPGNetwork::ProcessEventQuestList(ChainAfterReward(*held), true);
    GrantAndShow(ack.RewardListList());
}

// ---- The guide ----

void RECV_P_GUIDE_QUEST_CHANGED_INFO(const P_GUIDE_QUEST_CHANGED_INFO& push)
{
    const auto guide = GuideQuestManager::Instance();
    guide->SetGuideQuest(push.Id(), push.Count(), false);
    guide->ShowCurrentGuideQuestComplete();
}

void FinishGuide(int lastQuestId)
{
    Vorn5DataManager::isCompleteGuideQuest(true);
    GuideQuestManager::Instance()->SetGuideQuest(lastQuestId, 1, true);
    // The end time is set only for a series number above 0, and it comes from the server's clock.
    if (UserManager::UserSeriesNo() > 0)
        UserManager::SetGuideQuestEndTime(OrvexRPGNetwork::DateTimeToServerTime(OrvexRPGNetwork::currentServerTime()));
}

void RECV_P_GUIDE_QUEST_REWARD_ACK(const P_GUIDE_QUEST_REWARD_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    Grant(ack.RewardListList());
    // A next id of 0 means that the guide is finished. Any other id starts that quest with a count
    // of 0.
    if (ack.NextQuestId() != 0)
        GuideQuestManager::Instance()->SetGuideQuest(ack.NextQuestId(), 0, false);
    else
        FinishGuide(ack.QuestId());
    // The guide popup opens from the reward popup's callback. The guide has been moved on by then,
    // so it finds the new state.
    CommonUI::OpenRewardPopupWithCallback(ack.RewardListList(),
                                          [] { GuideQuestManager::Instance()->OpenGuideQuestPopup(true); });
    LogManager::GuideQuestRewardLog(ack.QuestId());
}

const ReplyHandlers handlers{
    RECV_P_QUEST_CHANGED_LIST,     RECV_P_QUEST_REWARD_ACK,         RECV_P_EVENT_QUEST_CHANGED_LIST,
    RECV_P_EVENT_QUEST_REWARD_ACK, RECV_P_GUIDE_QUEST_CHANGED_INFO, RECV_P_GUIDE_QUEST_REWARD_ACK,
};

} // namespace

} // namespace orvex
