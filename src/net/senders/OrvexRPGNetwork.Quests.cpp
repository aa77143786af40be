/*
 * Sends the requests for attendance rewards, quest rewards, in-game notices and events, and push
 * reward events. The senders hold no claim state, so whether a day or quest was already rewarded
 * is not tested before Request gets the packet. Only the ordinary quest reward changes the
 * duplicate mode.
 */
#include "net/OrvexRPGNetwork.h"
#include "protocol/event/Attendance.h"
#include "protocol/event/InGameEvent.h"
#include "protocol/quest/Quest.h"

namespace orvex {

void OrvexRPGNetwork::SEND_P_ATTENDANCE_REWARD_REQ(int64_t guid, int attendanceDay)
{
    Request(P_ATTENDANCE_REWARD_REQ::CreateBuilder().SetGuid(guid).SetAttendanceDay(attendanceDay));
}

void OrvexRPGNetwork::SEND_P_ATTENDANCE_EVENT_REWARD_REQ(int64_t guid, int attendanceDay)
{
    Request(P_ATTENDANCE_EVENT_REWARD_REQ::CreateBuilder().SetGuid(guid).SetAttendanceDay(attendanceDay));
}

void OrvexRPGNetwork::SEND_P_ATTENDANCE_REWARD_NEW_RETURN_USER_REQ(int64_t guid, int attendanceDay, int attendanceId)
{
    // Needs an attendance id besides the day, so the day number alone does not settle which reward
    // is meant.
    Request(P_ATTENDANCE_REWARD_NEW_RETURN_USER_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetAttendanceDay(attendanceDay)
                .SetAttendanceId(attendanceId));
}

void OrvexRPGNetwork::SEND_P_INGAME_NOTICE_REQ()
{
    // Carries no fields, not even the guid the reward requests set, so an empty builder is the
    // complete request.
    Request(P_INGAME_NOTICE_REQ::CreateBuilder());
}

void OrvexRPGNetwork::SEND_P_INGAME_EVENT_REQ()
{
    Request(P_INGAME_EVENT_REQ::CreateBuilder());
}

void OrvexRPGNetwork::SEND_P_GUIDE_QUEST_REWARD_REQ(int64_t guid, int questId)
{
    Request(P_GUIDE_QUEST_REWARD_REQ::CreateBuilder().SetGuid(guid).SetQuestId(questId));
}

void OrvexRPGNetwork::SEND_P_QUEST_REWARD_REQ(int64_t guid, int questId, int questSubType)
{
    // Passes EDuplicate::DROP, while the event quest sender below has identical arguments but
    // keeps the default; merging the two would change how one handles repeats.
    Request(P_QUEST_REWARD_REQ::CreateBuilder().SetGuid(guid).SetQuestId(questId).SetQuestSubType(questSubType),
            EDuplicate::DROP);
}

void OrvexRPGNetwork::SEND_P_EVENT_QUEST_REWARD_REQ(int64_t guid, int questId, int questSubType)
{
    Request(P_EVENT_QUEST_REWARD_REQ::CreateBuilder().SetGuid(guid).SetQuestId(questId).SetQuestSubType(questSubType));
}

void OrvexRPGNetwork::SEND_P_PUSH_REWARD_EVENT_INFO_REQ(int64_t guid)
{
    Request(P_PUSH_REWARD_EVENT_INFO_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_PUSH_REWARD_EVENT_SELECT_REQ(int64_t guid, int kestrelId, int itemCount)
{
    Request(
        P_PUSH_REWARD_EVENT_SELECT_REQ::CreateBuilder().SetGuid(guid).SetKestrelId(kestrelId).SetItemCount(itemCount));
}

void OrvexRPGNetwork::SEND_P_PUSH_REWARD_EVENT_RECV_REQ(int64_t guid, int kestrelId)
{
    Request(P_PUSH_REWARD_EVENT_RECV_REQ::CreateBuilder().SetGuid(guid).SetKestrelId(kestrelId));
}

} // namespace orvex
