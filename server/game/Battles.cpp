/*
 * Refuses bad teams, resting helpers and impossible grades through Require, charges sweep tickets,
 * and raises rewards by a bought buff or the day's mission event. Account changes are made in
 * place on the turn. A guild is a separate record loaded as a copy, so a raid fight given up here
 * has to be saved explicitly. The bonus functions change nothing and return the new amount.
 */
#include "server/game/Battles.h"

#include "server/game/Guilds.h"
#include "server/game/Social.h"

namespace orvex::server {

namespace {

using enum EResultCode;

// The bonus is cut to a whole number before it is added: 101 with a value of 0.5 gains 50 and
// gives 151. A buff that ends at this very second no longer counts.
int Buffed(const Turn& turn, int amount, const char* buff, int endTime)
{
    const Row function = turn.tables["CONTENT_ITEM_FUNC"].Where("m_eFuncType", buff).Get(0);
    if (!function || endTime <= turn.now)
        return amount;
    return amount + static_cast<int>(static_cast<float>(amount) * function.Float("m_fFuncValue"));
}

} // namespace

void GiveUpOpenBattles(Turn& turn)
{
    GiveUpLeagueBattle(turn);
    GiveUpRiftBattle(turn);
    if (turn.account.guild == 0)
        return;
    Guilds guilds(turn);
    if (std::optional<Guild> guild = guilds.Find(turn.account.guild);
        guild && GiveUpRaidFight(*guild, turn.account.number))
        guilds.Save(*guild);
}

void RequireTeam(Turn& turn, const List<int>& team)
{
    Require(!team.IsEmpty(), RC_NO_KESTREL_ENTRY);
    for (const int hero : team) {
        turn.OwnedHero(hero);
        Require(std::ranges::count(team.span(), hero) == 1, RC_SAME_KESTREL_ENTRY);
    }
}

void BorrowHelper(Turn& turn, int64_t friendNumber)
{
    Friendship& friendship = FriendshipWith(turn, friendNumber);
    Require(turn.now - friendship.helperTime >= FriendCoolTime, RC_HELPER_USE_TIME);
    friendship.helperTime = turn.now;
}

int GradeOfWin(int reported)
{
    Require(reported >= 0 && reported <= BestClearGrade, RC_INVALID_PACKET);
    return reported;
}

S_ITEM ChargeSweepTicket(Turn& turn)
{
    constexpr int SweepTicket = 1004;
    Require(turn.account.items.Get(SweepTicket) > 0, RC_NOT_ENOUGH_MISSION_SWEEP_ITEM);
    turn.AdvanceQuests("GUIDEQUEST_CLEAR_TICKET");
    return turn.ChargeItem(SweepTicket, 1);
}

int BuffedGold(const Turn& turn, int gold)
{
    return Buffed(turn, gold, "GOLD_UP", turn.account.goldBuffEndTime);
}

MissionEvent MissionEventOfDay(int time)
{
    constexpr int ExpRate = 20, GoldRate = 50;
    const int start = StartOfDay(time);
    // The quotient grows by one from day to day, so the remainder alternates between difficulty 0
    // and 1.
    return {(start / SecondsPerDay) % 2, ExpRate, GoldRate, {start, start + SecondsPerDay}};
}

int WithMissionEvent(int time, int difficulty, int amount, int MissionEvent::*rate)
{
    constexpr int Whole = 100;
    const MissionEvent event = MissionEventOfDay(time);
    // Integer arithmetic rounds down: 33 at a rate of 20 becomes 33 * 120 / 100 = 39.
    return event.difficulty == difficulty ? amount * (Whole + event.*rate) / Whole : amount;
}

int BuffedExp(const Turn& turn, int exp)
{
    return Buffed(turn, exp, "USER_EXP_UP", turn.account.expBuffEndTime);
}

bool IsRobotStage(const Turn& turn, int id)
{
    constexpr int FirstRobotArea = 600;
    const Row stage = turn.tables["CONTENT_STAGE"].Find(id);
    return stage && stage.Int("m_iArea") >= FirstRobotArea;
}

} // namespace orvex::server
