/*
 * Tells the client which events run, and pays out gifts that depend on the clock: attendance
 * boards, stamina at two hours of the day, and hero pieces after a wait. The claim handlers test a
 * request with Require against times and counts kept in turn.account, then store the new ones,
 * which decide when the next claim is due. The three attendance handlers share Attend for this.
 * The push reward takes two requests: one stores a hero and a number of pieces, a later one pays
 * them out and clears the choice.
 */
#include "platform/runtime/Format.h"
#include "protocol/account/Account.h"
#include "protocol/event/Attendance.h"
#include "protocol/event/InGameEvent.h"
#include "server/game/Battles.h"
#include "server/game/Rules.h"
#include "server/game/WireRecords.h"

namespace orvex::server {

namespace {

using enum EResultCode;

// Both the wait that IsReady enforces and the value sent in the push reward's event record, so the
// two can't drift apart.
constexpr int PushRewardCoolTime = 20 * SecondsPerHour;
/// By the hero's starting grade, from 1.
const List<int> PushRewardPieces = {10, 8, 6, 4, 3, 2};

// The value fills the experience bonus field whatever the type, so a quest's condition type, a
// board or a pass id also travels there. The sequence number joins value and type: value 7 of type
// 3 gives 703. That stays unique while types are below 100, and the value is widened first so that
// the product can't overflow an int.
auto EventRecord(EInGameEventType type, int value, Period period)
{
    constexpr int TypeRange = 100;
    auto record = P_INGAME_EVENT_ACK::Types::S_INGAME_EVENT::CreateBuilder();
    record.SetSeq(int64_t{value} * TypeRange + static_cast<int>(type)).SetType(type).SetUserExpBonusRate(value);
    record.SetStartTime(period.start).SetEndTime(period.end);
    record.SetDifficulty(0).SetGoldBonusRate(0).SetDropAllBonusRate(0);
    SetSeries(record, "Drop{0}ItemId", {});
    SetSeries(record, "Drop{0}BonusRate", {});
    return record;
}

/// The group of the running event attendance; 0 when the table has none.
int EventBoard(const Turn& turn)
{
    const Row first = turn.tables["CONTENT_EVENT_ATTEND"].rows().Get(0);
    return first ? first.Int("m_iGroupId") : 0;
}

auto MissionEventRecord(const MissionEvent& event)
{
    // Two days may share an experience rate, and the number that EventRecord derives from it would
    // then be the same for both; it is replaced below.
    auto record = EventRecord(EInGameEventType::EET_MISSION, event.expRate, event.period);
    // One a day, so the day tells them apart.
    record.SetSeq(int64_t{event.period.start} * 100 + static_cast<int>(EInGameEventType::EET_MISSION));
    return record.SetDifficulty(event.difficulty).SetGoldBonusRate(event.goldRate);
}

/// Of the events that change a reward, only the missions' daily bonus runs: today's, and tomorrow's that is coming.
P_INGAME_EVENT_ACK ScheduleEvents(Turn& turn, const P_INGAME_EVENT_REQ&)
{
    using enum EInGameEventType;
    auto reply = P_INGAME_EVENT_ACK::CreateBuilder();
    reply.AddIngameEventList(MissionEventRecord(MissionEventOfDay(turn.now)));
    reply.AddIngameEventList(MissionEventRecord(MissionEventOfDay(turn.now + SecondsPerDay)));
    HashSet<int> subTypes;
    for (const Row quest : turn.tables["CONTENT_EVENT_QUEST"].rows()) {
        // Add is true only for a condition type not met before, so many quests of one type give a
        // single record.
        if (const int subType = quest.Int("m_iConditionType"); subTypes.Add(subType))
            reply.AddIngameEventList(EventRecord(EET_EVENT_QUEST, subType, turn.season()));
    }
    // Board 0 means that there is no attendance to announce.
    if (const int board = EventBoard(turn))
        reply.AddIngameEventList(EventRecord(EET_SPEACIAL_ATTENDANCE, board, turn.season()));

    // These two never start over, and their end keeps moving away.
    const Period lasting = {StartOfDay(turn.account.createdTime), StartOfDay(turn.now) + 30 * SecondsPerDay};
    if (const Row pass = turn.tables["Pass_info"].rows().Get(0))
        reply.AddIngameEventList(EventRecord(EET_BM_PASS_EVENT, pass.Int("m_iPassId"), lasting));
    auto pushReward = EventRecord(EET_PUSH_REWARD, PushRewardCoolTime, lasting);
    // Items and piece counts pair up by position: item 1 goes with 10 pieces, item 6 with 2.
    SetSeries(pushReward, "Drop{0}ItemId", {1, 2, 3, 4, 5, 6});
    SetSeries(pushReward, "Drop{0}BonusRate", PushRewardPieces);
    return reply.AddIngameEventList(pushReward).Build();
}

/// Notices announce maintenance, and none is ever planned.
P_INGAME_NOTICE_ACK ScheduleNotices(Turn&, const P_INGAME_NOTICE_REQ&)
{
    return {};
}

/// A board takes one claim a day, and its days in order.
void Attend(const Turn& turn, Attendance& attendance, int day)
{
    // Compares calendar days, not 24 hours: a claim just before midnight allows another just after
    // it.
    Require(attendance.time < StartOfDay(turn.now), RC_ALREADY_RECV_REWARD);
    Require(day == attendance.days + 1, RC_ATTENDANCE_DAY_IS_NOT_VALID);
    attendance.days = day;
    attendance.time = turn.now;
}

S_REWARD TheOnly(const List<S_REWARD>& rewards)
{
    // The reply has room for one reward, so a row that grants none or several is refused.
    Require(rewards.Count() == 1, RC_NOT_EXIST_REWARD_INFO);
    return rewards.First();
}

P_ATTENDANCE_REWARD_ACK AttendMonthly(Turn& turn, const P_ATTENDANCE_REWARD_REQ& request)
{
    Attendance& attendance = turn.account.dailyAttendance;
    const DateTime today = DateTime::FromUnixSeconds(turn.now);
    // Must be read before Attend, which overwrites the time with today's.
    const DateTime attended = DateTime::FromUnixSeconds(attendance.time);
    // The year counts too: the same month a year on starts the board again.
    if (attended.month() != today.month() || attended.year() != today.year())
        attendance.days = 0;
    const int month = today.month();
    // Comes after the reset above, so that the first claim of a new month is day 1.
    Attend(turn, attendance, request.AttendanceDay());
    turn.AdvanceQuests("ATTENDANCE");

    // Attend has just set the count to the claimed day, so day 1 reads record 0.
    const Row day = turn.tables["CONTENT_ATTEND"].Get(month).Records("m_lstRewards").Get(attendance.days - 1);
    Require(static_cast<bool>(day), RC_ATTENDANCE_DAY_IS_NOT_VALID);
    const S_REWARD reward = TheOnly(turn.GrantColumns(day, "m_eType", "m_iItemID", "m_iAmount"));
    return Success<P_ATTENDANCE_REWARD_ACK>().SetRewardInfo(reward).Build();
}

/// Empty beyond the board's last day.
Row DayOfBoard(const Table& boards, int board, std::string_view dayField, int day)
{
    // The caller names the day's column because the two board tables call it differently.
    return boards.Where("m_iGroupId", board).Find([&](Row row) { return row.Int(dayField) == day; });
}

P_ATTENDANCE_EVENT_REWARD_ACK AttendEvent(Turn& turn, const P_ATTENDANCE_EVENT_REWARD_REQ& request)
{
    // Unlike the monthly board, this count isn't reset when the month changes.
    Attend(turn, turn.account.eventAttendance, request.AttendanceDay());
    const Row day =
        DayOfBoard(turn.tables["CONTENT_EVENT_ATTEND"], EventBoard(turn), "m_iDayNo", request.AttendanceDay());
    Require(static_cast<bool>(day), RC_IS_NOT_EVENT_ATTENDANCE_DAY);
    const S_REWARD reward = TheOnly(turn.GrantColumns(day, "m_eRewardType", "m_iRewardId", "m_iRewardCount"));
    return Success<P_ATTENDANCE_EVENT_REWARD_ACK>().SetRewardInfo(reward).Build();
}

P_ATTENDANCE_REWARD_NEW_RETURN_USER_ACK AttendAsNewOrReturning(Turn& turn,
                                                               const P_ATTENDANCE_REWARD_NEW_RETURN_USER_REQ& request)
{
    constexpr int RewardsPerDay = 3;
    const int board = request.AttendanceId();
    Account& account = turn.account;
    Attendance& attendance =
        board == account.newcomerAttendance.board ? account.newcomerAttendance : account.returnerAttendance;
    const Table& boards = turn.tables["Attendance_Return"];
    const Row day = DayOfBoard(boards, board, "m_iAttendDay", request.AttendanceDay());
    // An id that isn't the newcomer's falls through to the returner's board, so it still has to
    // match here.
    Require(day && attendance.board == board, RC_ATTENDANCE_DAY_IS_NOT_VALID);
    Attend(turn, attendance, request.AttendanceDay());
    // Looks one day ahead: claiming day 7 of a seven-day board finds no day 8, and the board is
    // closed by setting its id to 0.
    if (!DayOfBoard(boards, board, "m_iAttendDay", attendance.days + 1))
        attendance.board = 0;

    auto reply = Success<P_ATTENDANCE_REWARD_NEW_RETURN_USER_ACK>();
    for (int slot = 1; slot <= RewardsPerDay; ++slot) {
        reply.AddRangeRewardList(turn.GrantColumns(day, Format("m_eRewardType0{0}", slot),
                                                   Format("m_iRewardId0{0}", slot),
                                                   Format("m_iRewardCount0{0}", slot)));
    }
    // Uses the local id, since the stored one may have just been cleared.
    return reply.SetAttendanceId(board).SetAttendanceDay(attendance.days).Build();
}

P_ON_TIME_STAMINA_ACK ClaimOnTimeGift(Turn& turn, const P_ON_TIME_STAMINA_REQ& request)
{
    constexpr int MiddayPack = 900000000;
    constexpr int WindowLength = 3 * SecondsPerHour;
    const List<int> openingHours = {12, 18};
    // Ids 1 and 2 become indexes 0 and 1. Zero and negative ids all become -1, which HasIndex
    // refuses, and the clamp keeps the subtraction from overflowing.
    const int window = std::max(request.OnTimeStaminaId(), 0) - 1;
    Require(openingHours.HasIndex(window), RC_INVALID_PACKET);

    const int opening = StartOfDay(turn.now) + openingHours[window] * SecondsPerHour;
    // Both ends count: window 1 runs from 12:00 to 15:00, window 2 from 18:00 to 21:00.
    Require(opening <= turn.now && turn.now <= opening + WindowLength, RC_CANNOT_BUY_TIME_LIMIT);
    // One time serves both windows: a claim at 12:30 blocks the rest of the first but lies before
    // 18:00, so the second stays open.
    Require(turn.account.onTimeGiftTime < opening, RC_ALREADY_RECV_REWARD);
    turn.account.onTimeGiftTime = turn.now;

    // The pack is what the quest's row shows; the reply has room for the two staminas and nothing else.
    int stamina = 0;
    int robotStamina = 0;
    // Each window has its own pack, numbered in the order of the opening hours. Draws of the same
    // stamina add up.
    for (const S_REWARD& drawn : turn.DrawPack(MiddayPack + window)) {
        const auto type = static_cast<ERewardType>(drawn.RewardType());
        Require(type == ERewardType::RW_STAMINA || type == ERewardType::RW_TITANFRAME_STAMINA,
                RC_NOT_EXIST_REWARD_INFO);
        (type == ERewardType::RW_STAMINA ? stamina : robotStamina) += drawn.RewardCount();
    }
    turn.Grant(ERewardType::RW_STAMINA, 0, stamina);
    turn.Grant(ERewardType::RW_TITANFRAME_STAMINA, 0, robotStamina);
    return Success<P_ON_TIME_STAMINA_ACK>()
        .SetOnTimeStaminaId(request.OnTimeStaminaId())
        .SetGainStamina(stamina)
        .SetGainTitanframeStamina(robotStamina)
        .Build();
}

P_PUSH_REWARD_EVENT_INFO_ACK DescribePushReward(Turn& turn, const P_PUSH_REWARD_EVENT_INFO_REQ&)
{
    const PushReward& choice = turn.account.pushReward;
    return Success<P_PUSH_REWARD_EVENT_INFO_ACK>()
        .SetKestrelId(choice.hero)
        .SetItemCount(choice.pieces)
        .SetLastSelectTime(choice.time)
        .Build();
}

bool IsReady(const PushReward& choice, int now)
{
    // Hero 0 means that nothing is chosen. Exactly 20 hours is enough: a choice made at 10:00 is
    // ready at 06:00 the next day.
    return choice.hero != 0 && now - choice.time >= PushRewardCoolTime;
}

/// Another choice starts the wait again. The number of pieces that the client proposes is not trusted.
P_PUSH_REWARD_EVENT_SELECT_ACK ChoosePushReward(Turn& turn, const P_PUSH_REWARD_EVENT_SELECT_REQ& request)
{
    const Row hero = turn.tables["CONTENT_KESTREL"].Get(request.KestrelId(), RC_NOT_EXIST_KESTREL);
    PushReward& choice = turn.account.pushReward;
    // A reward that is already due must be collected first; until then the choice may be replaced.
    Require(!IsReady(choice, turn.now), RC_ALREADY_SELECTED_SEASON_REWARD);
    // Grade 1 takes index 0, 10 pieces, and grade 3 takes 6. The number is fixed now and paid as
    // stored.
    choice = {hero.id(), PushRewardPieces.Get(hero.Int("m_iGrade") - 1), turn.now};
    return Success<P_PUSH_REWARD_EVENT_SELECT_ACK>().SetKestrelId(choice.hero).SetItemCount(choice.pieces).Build();
}

P_PUSH_REWARD_EVENT_RECV_ACK ReceivePushReward(Turn& turn, const P_PUSH_REWARD_EVENT_RECV_REQ& request)
{
    // Takes the choice out and leaves an empty one, so the next reward needs a new choice;
    // everything below reads the copy.
    const PushReward choice = std::exchange(turn.account.pushReward, {});
    Require(choice.hero != 0 && choice.hero == request.KestrelId(), RC_NOT_EXIST_REWARD_INFO);
    Require(IsReady(choice, turn.now), RC_CANNOT_BUY_TIME_LIMIT);
    const int piece = turn.tables["CONTENT_KESTREL"].Get(choice.hero).Int("m_iKestrelPieceID");
    turn.Grant(ERewardType::RW_ITEM, piece, choice.pieces);
    return Success<P_PUSH_REWARD_EVENT_RECV_ACK>()
        .SetKestrelId(choice.hero)
        .SetItemId(piece)
        .SetItemCount(choice.pieces)
        .Build();
}

RULES(ScheduleEvents, ScheduleNotices, AttendMonthly, AttendEvent, AttendAsNewOrReturning, ClaimOnTimeGift,
      DescribePushReward, ChoosePushReward, ReceivePushReward);

} // namespace

} // namespace orvex::server
