/*
 * Sends quest, attendance, research, tutorial and profile-visit requests to the server when the
 * client is online, and builds the reply locally otherwise. An offline reply starts as a
 * successful ack builder from Success, is filled from the data tables or with fixed sample values,
 * and goes to Deliver in place of a server's answer. Quest completion, the friend list and the
 * account transfer have no offline reply and do nothing without a connection. Monthly attendance
 * and research start and end also stay silent when their table row is not found, so callers must
 * not count on a reply.
 */
#include "net/NetworkManager.h"
#include "protocol/common/MakeReward.h"

#include "net/facade/Facade.h"
#include "protocol/account/Account.h"
#include "protocol/event/Attendance.h"
#include "protocol/quest/Quest.h"
#include "protocol/research/Research.h"
#include "protocol/social/Visit.h"
#include "state/GuideQuestManager.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/quests/AttendReturnData.h"
#include "tables/records/quests/AttendRewardData.h"
#include "tables/records/quests/EventQuestData.h"
#include "tables/records/research/ResearchSlotPriceData.h"
#include "tables/records/research/ResearchSubjetData.h"
#include "tables/records/rewards/RewardData.h"

namespace orvex {

using namespace facade;

namespace {

/// The one event quest that is under way offline.
constexpr int AdvancedEventQuestId = 90601;

S_REWARD SampleGold()
{
    return MakeReward(ERewardType::RW_GOLD, 0, 5000);
}

} // namespace

// The input gate is asked before the connection, so it is consulted offline too. The condition key
// sent along is read from the quest's own row, which means an id missing from the table sends
// nothing.
void NetworkManager::RequestQuestComplete(int iQuestID)
{
    if (!PassesInputGate() || !IsOnline())
        return;
    if (const auto quest = QuestData::GetTableData(iQuestID))
        Server()->SEND_P_QUEST_REWARD_REQ(UserNo(), iQuestID, quest->m_iConditionKey);
}

void NetworkManager::RequestEventQuestList()
{
    // Returning the void call leaves the method in one statement, so the offline part below never
    // runs after a request has gone out.
    if (IsOnline())
        return Server()->SEND_P_EVENT_QUEST_LIST_REQ(UserNo());

    auto reply = Success<P_EVENT_QUEST_LIST_ACK>();
    for (const auto& quest : EventQuestData::GetEnumerator()) {
        // Progress is 100 for quest 90601 and 0 for every other row, so the offline list holds
        // both an advanced quest and untouched ones.
        const int progress = quest->m_iQuestId == AdvancedEventQuestId ? 100 : 0;
        reply.AddQuestList(S_QUEST::CreateBuilder().SetId(quest->m_iQuestId).SetCurrCount(progress).SetState(0));
    }
    Deliver(reply);
}

// The gate stands before both paths, so a blocked input yields neither a request nor an offline
// reply. The subtype matters only to the server; offline any quest id is answered with the same
// 5000 gold.
void NetworkManager::RequestEventQuestComplete(int iQuestId, int iQuestSubType)
{
    if (!PassesInputGate())
        return;
    if (IsOnline())
        return Server()->SEND_P_EVENT_QUEST_REWARD_REQ(UserNo(), iQuestId, iQuestSubType);

    Deliver(Success<P_EVENT_QUEST_REWARD_ACK>().SetQuestId(iQuestId).AddRewardList(SampleGold()));
}

void NetworkManager::RequestGuideQuestInfo()
{
    // Offline the answer is fixed: quest 1 with a count of 10 and its reward not yet received.
    // Online the request is skipped when GuideQuestManager reports it as requested or the guide
    // quests are recorded as complete, so callers may ask repeatedly.
    if (!IsOnline())
        Deliver(Success<P_GUIDE_QUEST_INFO_ACK>().SetQuestId(1).SetCount(10).SetIsRecvReward(false));
    else if (!GuideQuestManager::Instance()->IsRequestGuideQuest() && !Vorn5DataManager::isCompleteGuideQuest())
        Server()->SEND_P_GUIDE_QUEST_INFO_REQ(UserNo());
}

void NetworkManager::RequestGuideQuestReward(int questId)
{
    if (IsOnline())
        return Server()->SEND_P_GUIDE_QUEST_REWARD_REQ(UserNo(), questId);

    // The offline reply ignores questId and moves from quest 1 to quest 2, which fits the quest 1
    // that RequestGuideQuestInfo reports offline.
    Deliver(Success<P_GUIDE_QUEST_REWARD_ACK>().SetQuestId(1).SetNextQuestId(2));
}

void NetworkManager::RequestAttendanceReward(int iDay)
{
    if (IsOnline())
        return Server()->SEND_P_ATTENDANCE_REWARD_REQ(UserNo(), iDay);

    // The rewards are picked by the current calendar month, then by iDay within that month's list.
    // A missing month and a missing entry both end as a null gift, and then no reply is delivered.
    const auto month = AttendRewardData::GetTableData(DateTime::Now().month());
    if (const auto gift = month ? month->listRewards().Get(iDay) : nullptr)
        Deliver(Success<P_ATTENDANCE_REWARD_ACK>().SetRewardInfo(
            MakeReward(gift->m_eType, gift->m_iItemID, gift->m_iAmount)));
}

void NetworkManager::RequestAttendanceNewReturnUser(int iDay, int iGroupId)
{
    if (IsOnline())
        return Server()->SEND_P_ATTENDANCE_REWARD_NEW_RETURN_USER_REQ(UserNo(), iDay, iGroupId);

    auto reply = Success<P_ATTENDANCE_REWARD_NEW_RETURN_USER_ACK>();
    for (const auto& day : AttendReturnData::GetEnumerator()) {
        // Only rows matching both the group and the day contribute. The scan does not stop at the
        // first match, so two matching rows would put six rewards in the reply, and no match still
        // delivers a reply with an empty list.
        if (day->m_iGroupId != iGroupId || day->m_iAttendDay != iDay)
            continue;
        reply.AddRewardList(MakeReward(day->m_eRewardType01, day->m_iRewardId01, day->m_iRewardCount01));
        reply.AddRewardList(MakeReward(day->m_eRewardType02, day->m_iRewardId02, day->m_iRewardCount02));
        reply.AddRewardList(MakeReward(day->m_eRewardType03, day->m_iRewardId03, day->m_iRewardCount03));
    }
    Deliver(reply.SetAttendanceDay(iDay).SetAttendanceId(iGroupId));
}

void NetworkManager::RequestEventAttend(int iAttendDay)
{
    if (IsOnline())
        return Server()->SEND_P_ATTENDANCE_EVENT_REWARD_REQ(UserNo(), iAttendDay);

    Deliver(Success<P_ATTENDANCE_EVENT_REWARD_ACK>().SetRewardInfo(SampleGold()));
}

// Offline the start is worked out from the subject's row, and the deck is dereferenced there, so
// deckData must hold a deck. An unknown research id produces no reply.
void NetworkManager::RequestResearchStartReq(int iSlotNo, int iResearchId, const Deck& deckData)
{
    if (IsOnline())
        return Server()->SEND_P_RESEARCH_START_REQ(UserNo(), iSlotNo, iResearchId, deckData);

    const auto subject = ResearchSubjetData::GetTableData(iResearchId);
    if (!subject)
        return;
    auto reply = Success<P_RESEARCH_START_ACK>();
    using Builder = decltype(reply);
    // The reply has eight separate fields instead of a list, so member pointers let the loop fill
    // them by index. The order here is the deck order: index 0 writes SetKestrelId1 and index 7
    // writes SetKestrelId8.
    const std::array setters{&Builder::SetKestrelId1, &Builder::SetKestrelId2, &Builder::SetKestrelId3,
                             &Builder::SetKestrelId4, &Builder::SetKestrelId5, &Builder::SetKestrelId6,
                             &Builder::SetKestrelId7, &Builder::SetKestrelId8};
    for (size_t position = 0; position < setters.size(); ++position) {
        // A uid of zero or less marks a position without a character, and its field stays unset.
        // The remaining characters keep their own positions instead of moving up.
        if (const int64_t uid = deckData->charUIDs().Get(position); uid > 0)
            (reply.*setters[position])(static_cast<int>(uid));
    }
    // The deck shortens the period. With a start at 1000, a period of 3600 and a reduction of 600,
    // the research ends at 4000.
    const int end = ServerNow() + subject->m_iPeriod - subject->GetReduceTime(deckData.get());
    Deliver(reply.SetSlot(iSlotNo).SetResearchId(iResearchId).SetStartTime(ServerNow()).SetEndTime(end));
}

void NetworkManager::RequestResearchEndReq(int iSlotNo, int iResearchId)
{
    if (IsOnline())
        return Server()->SEND_P_RESEARCH_END_REQ(UserNo(), iSlotNo, iResearchId);

    // The rewards come from the subject's row, each table entry being turned into a reward by
    // GetReward. The slot is only echoed, not matched against a running research.
    if (const auto subject = ResearchSubjetData::GetTableData(iResearchId)) {
        auto reply = Success<P_RESEARCH_END_ACK>();
        Deliver(reply.SetSlot(iSlotNo)
                    .SetResearchId(iResearchId)
                    .AddRangeRewardList(subject->listRewards().Map(&GetReward)));
    }
}

void NetworkManager::RequestBuyResearchSlotReq(int iSlotNo)
{
    if (IsOnline())
        return Server()->SEND_P_RESEARCH_SLOT_BUY_REQ(UserNo(), iSlotNo);

    auto reply = Success<P_RESEARCH_SLOT_BUY_ACK>();
    // The price depends on the slot number and is reported as gold used; the slot itself is
    // returned unchanged.
    Deliver(reply.SetExtendSlot(iSlotNo).SetUseGold(ResearchSlotPriceData::GetSlotPrice(iSlotNo)));
}

void NetworkManager::RequestTutorialLevel(int64_t tutorialLevel)
{
    if (IsOnline())
        return Server()->SEND_P_TUTORIAL_REQ(UserNo(), tutorialLevel);

    // Echoes the requested level, which RECV_P_TUTORIAL_ACK stores as the new tutorial progress.
    Deliver(Success<P_TUTORIAL_ACK>().SetTutorialLv(tutorialLevel));
}

void NetworkManager::RequestFriendList()
{
    if (IsOnline())
        Server()->SEND_P_FRIEND_LIST_REQ(UserNo());
}

void NetworkManager::RequestUserVisitTowerInfo(int64_t guid)
{
    if (IsOnline())
        return Server()->SEND_P_USER_VISIT_TOWER_INFO(guid);

    Deliver(Success<P_USER_VISIT_TOWER_INFO_ACK>().SetFloor(99));
}

void NetworkManager::RequestUserVisitDimWarInfo(int64_t guid)
{
    if (IsOnline())
        return Server()->SEND_P_USER_VISIT_DIM_WAR_INFO(guid);

    // Fixed figures fill the visited player's record, so guid has no influence offline.
    auto reply = Success<P_USER_VISIT_DIM_WAR_INFO_ACK>();
    Deliver(reply.SetLeague(ELeagueId::BRONZE).SetLose(11).SetWin(22).SetScore(99999).SetRank(888));
}

// Needs a connection, since no local reply is built. The server's answer is handled by
// RECV_P_ACCOUNT_TRANSFER_SAVE_ACK.
void NetworkManager::RequestEscalation(int64_t lGuid, EAccountTransfer eAgree, std::string_view platformAccountId,
                                       std::string_view accessToken)
{
    if (IsOnline())
        Server()->SEND_P_ACCOUNT_TRANSFER_SAVE_REQ(lGuid, eAgree, platformAccountId, accessToken);
}

} // namespace orvex
