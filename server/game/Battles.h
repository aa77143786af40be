#pragma once

#include "server/game/Turn.h"

// What the rules of all battle modes share.

namespace orvex::server {

constexpr int BestClearGrade = 3;

/// The heroes that a start or end request names, without its empty slots.
template <class Request>
List<int> TeamOf(const Request& request)
{
    const List<int> slots = {request.KestrelId1(), request.KestrelId2(), request.KestrelId3(), request.KestrelId4(),
                             request.KestrelId5()};
    return slots.FindAll([](int hero) { return hero > 0; });
}

/// A successful start reply that repeats the request's five slots.
template <class Reply, class Request>
auto Started(const Request& request)
{
    auto reply = Success<Reply>();
    reply.SetKestrelId1(request.KestrelId1()).SetKestrelId2(request.KestrelId2()).SetKestrelId3(request.KestrelId3());
    reply.SetKestrelId4(request.KestrelId4()).SetKestrelId5(request.KestrelId5());
    return reply;
}

/// Refuses an empty team, a hero who is named twice, and one who is not owned.
void RequireTeam(Turn& turn, const List<int>& team);
/// Refuses a friend whose hero is still resting, and starts its rest.
void BorrowHelper(Turn& turn, int64_t friendNumber);

/// Does nothing when the request names no friend.
void LendHelper(Turn& turn, int64_t friendNumber, auto& reply)
{
    if (friendNumber <= 0)
        return;
    BorrowHelper(turn, friendNumber);
    reply.SetFGuid(friendNumber).SetHelperTime(turn.now);
}

// A battle that was begun and never ended, because the game quit before it sent the end, counts as given up: lost in
// the league and the rift, no damage in a guild raid. That happens when its player starts another of that mode, or
// logs in again.
void GiveUpLeagueBattle(Turn& turn);
void GiveUpRiftBattle(Turn& turn);
void GiveUpOpenBattles(Turn& turn);

/// The grade that a won battle reports, checked.
int GradeOfWin(int reported);
S_ITEM ChargeSweepTicket(Turn& turn);
// A battle's gold and account experience, raised by the buff that the player has bought.
int BuffedGold(const Turn& turn, int gold);

/// A bonus on the adventure missions of one difficulty for a whole server day; easy and normal take turns by day.
struct MissionEvent {
    int difficulty = 0;
    int expRate = 0;
    int goldRate = 0;
    Period period;
};
MissionEvent MissionEventOfDay(int time);
/// The amount with the bonus of the day's mission event when it is for this difficulty.
int WithMissionEvent(int time, int difficulty, int amount, int MissionEvent::*rate);
int BuffedExp(const Turn& turn, int exp);
bool IsRobotStage(const Turn& turn, int id);

} // namespace orvex::server
