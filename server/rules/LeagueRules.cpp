/*
 * Runs the weekly league on the LeagueProgress kept in the account. OpenLeague or CatchUpLeague
 * first rolls that record to the present week and day, so that the code after it works on current
 * counters. A battle goes from an offered list of opponents through StartLeagueBattle, which
 * stores the opponent's number in fighting, to SettleBattle, reached from EndLeagueBattle or from
 * GiveUpLeagueBattle. Ranks are worked out afresh from Standings; only the ended week's result is
 * stored, by StartWeek, for ClaimWeekReward to pay.
 */
#include "protocol/league/League.h"
#include "protocol/social/Visit.h"
#include "server/game/Battles.h"
#include "server/game/Rules.h"
#include "server/game/Social.h"
#include "server/game/WireRecords.h"
#include "server/rules/ArenaPlaces.h"

namespace orvex::server {

namespace {

using enum EResultCode;

// The weekly league. Each week the player is offered three other players' defence teams, picked by points, and the
// week's points give a league, a rank and the week's reward at the next week's first visit.

constexpr int LeagueCondition = 20;
// Also the bar for being offered as an opponent: DrawOpponents skips players whose team has
// another size.
constexpr int TeamSize = 5;
constexpr int OpponentCount = 3;
/// The closest players by points, among whom the three are drawn.
constexpr int OpponentPool = 6;
constexpr int BattlesBeforeRefresh = 3;
constexpr int MostRankers = 50;
// The position in this list is the claim's reward type and also the number of its bit in
// dayRewards.
constexpr std::array DailyRewardBattles = {2, 5, 10};
constexpr int NotJoined = static_cast<int>(ERewardRecvState::RRS_NOT_JOIN);
constexpr int NotReceived = static_cast<int>(ERewardRecvState::RRS_NOT_RECV);
constexpr int Received = static_cast<int>(ERewardRecvState::RRS_RECV);

/// The year in its hundreds and the week of the year in its units, as the client reads it.
int WeekIdOf(int stamp)
{
    // The id is taken from the day the week starts, so every day of the week gives the same one. A
    // start on day 15 gives week 14 / 7 + 1 = 3, and a week that runs over New Year keeps the old
    // year's id to its end.
    const DateTime monday = DateTime::FromUnixSeconds(StartOfWeek(stamp));
    return monday.year() * 100 + (monday.dayOfYear() - 1) / 7 + 1;
}

/// The league of the points: the highest whose threshold they reach.
Row LeagueRowOf(const Tables& tables, int points)
{
    Row best;
    for (const Row row : tables["CONTENT_DWAR_RANK"].rows()) {
        // Highest means the highest id, so the order of the rows does not matter. With thresholds
        // 0, 100 and 200 for ids 1, 2 and 3, 150 points reach 1 and 2 and give 2. Points below
        // every threshold leave the row empty, which callers test for.
        if (row.Int("m_iRankPoint") <= points && (!best || row.id() > best.id()))
            best = row;
    }
    return best;
}

ELeagueId LeagueOf(const Tables& tables, int points)
{
    const Row row = LeagueRowOf(tables, points);
    return row ? static_cast<ELeagueId>(row.id()) : ELeagueId::NONE;
}

/// Everybody of the group with the player as they now stand, by points from high to low.
List<Account> Standings(Turn& turn)
{
    List<Account> players = turn.OtherPlayers();
    players.Add(turn.account);
    // The key is negated to put the most points first. The list is built anew on each call, so a
    // handler that moves points has to call this afterwards to show the new order.
    players.SortBy([](const Account& player) { return -LeaguePointsOf(player); });
    return players;
}

int RankOf(const List<Account>& standings, int64_t number)
{
    // The rank is the place in the sorted list, counted from 1, so players with equal points still
    // get different ranks.
    return standings.FindIndex([&](const Account& player) { return player.number == number; }) + 1;
}

int LeagueRankOf(const Tables& tables, const List<Account>& standings, const Account& player)
{
    const ELeagueId league = LeagueOf(tables, LeaguePointsOf(player));
    // Only players of the same league with strictly more points count, so ties share a rank.
    // Points of 300, 200 and 200 in one league give 1, 2 and 2, where RankOf gives 1, 2 and 3.
    const auto above = [&](const Account& other) {
        return LeaguePointsOf(other) > LeaguePointsOf(player) && LeagueOf(tables, LeaguePointsOf(other)) == league;
    };
    return standings.CountIf(above) + 1;
}

// ---- The week and the day ----

/// The week that ended is kept for its reward; the new one starts from the league's season start points.
void StartWeek(Turn& turn, int week)
{
    LeagueProgress& league = turn.account.league;
    // Week 0 marks a league that was never opened. Opening it without a battle does not count as
    // taking part either.
    const bool tookPart = league.week != 0 && league.wins + league.losses > 0;
    if (tookPart) {
        // The result is saved while points and seasonReward still belong to the ended week; the
        // lines below overwrite both.
        const List<Account> standings = Standings(turn);
        league.lastPoints = league.points;
        league.lastRank = RankOf(standings, turn.account.number);
        league.lastUserCount = standings.Count();
        league.lastSeasonReward = league.seasonReward;
    }
    // This replaces whatever state was left from the week before, so a reward has to be claimed
    // during the week after it was earned.
    league.weekReward = tookPart ? NotReceived : NotJoined;
    const Row row = LeagueRowOf(turn.tables, league.points);
    // The league reached by the old points sets the new start, which is why the row is read before
    // the points change. The first week, or points below every league, start from 0. The test for
    // week 0 also needs the old week number, so that is replaced only afterwards.
    league.points = league.week == 0 || !row ? 0 : row.Int("m_iSeasonStartPoint");
    league.week = week;
    league.wins = league.losses = league.winning = 0;
    // A refreshTime of 0 lies so far back that the first refresh of the week is free.
    league.paidRefreshes = league.refreshTime = league.seasonReward = 0;
    // An empty list makes OfferOpponents draw new players.
    league.opponents.Clear();
    // A battle still open when the week ends is dropped without counting as a loss in either week.
    league.fighting = 0;
}

/// Brings the account's league to this week and day.
LeagueProgress& CatchUpLeague(Turn& turn)
{
    LeagueProgress& league = turn.account.league;
    // Rolls over only when the stored week differs, so calling this again within the same turn
    // changes nothing.
    if (const int week = WeekIdOf(turn.now); league.week != week)
        StartWeek(turn, week);
    // The daily counters are reset apart from the week, since StartWeek leaves them alone.
    if (const int day = StartOfDay(turn.now); league.day != day) {
        league.day = day;
        league.playsToday = league.dayRewards = 0;
    }
    return league;
}

/// Opens the league, and refuses a request that names a week that is over.
LeagueProgress& OpenLeague(Turn& turn, int week)
{
    turn.RequireOpen(LeagueCondition);
    LeagueProgress& league = CatchUpLeague(turn);
    // Compared after the catch-up, so a client that still holds last week's id is refused from the
    // first request of the new week. It learns the new id from DescribeLeague, which asks for
    // none.
    Require(week == league.week, RC_DIM_WAR_NEW_WEEK_START);
    return league;
}

P_DIM_WAR_INFO_ACK DescribeLeague(Turn& turn, const P_DIM_WAR_INFO_REQ&)
{
    turn.RequireOpen(LeagueCondition);
    const LeagueProgress& league = CatchUpLeague(turn);
    const List<Account> standings = Standings(turn);
    return Success<P_DIM_WAR_INFO_ACK>()
        .SetPoint(league.points)
        .SetWeekReward(static_cast<ERewardRecvState>(league.weekReward))
        .SetWin(league.wins)
        .SetLose(league.losses)
        .SetWinning(league.winning)
        .SetRefreshCount(league.paidRefreshes)
        .SetRefreshInitTime(league.refreshTime)
        .SetLeague(LeagueOf(turn.tables, league.points))
        .SetLeagueRank(LeagueRankOf(turn.tables, standings, turn.account))
        .SetUserCount(standings.Count())
        .SetRank(RankOf(standings, turn.account.number))
        .SetLastBattleTime(league.lastBattleTime)
        .SetWeekId(league.week)
        .SetTopLeague(static_cast<ELeagueId>(league.topLeague))
        .SetTodayPlayCount(league.playsToday)
        .SetSeasonReward(league.seasonReward)
        .SetDayRewardState(league.dayRewards)
        .Build();
}

// ---- Teams ----

/// A player's defence team; one who has set none defends with the five heroes of most experience.
List<LeagueSlot> DefenceOf(const Account& player)
{
    // A stored team is used as it is, empty slots included, so it has five entries even if fewer
    // heroes are set.
    if (!player.league.defence.IsEmpty())
        return player.league.defence;
    List<Hero> heroes = player.heroes.Values();
    heroes.SortBy([](const Hero& hero) { return -hero.exp; });
    List<LeagueSlot> team;
    // A player with fewer than five heroes gets a shorter team, which keeps them out of
    // DrawOpponents.
    for (int slot = 0; slot < std::min(TeamSize, heroes.Count()); ++slot)
        team.Add({heroes[slot].id, DefaultDefencePlace(slot)});
    return team;
}

auto DefenceDeckOf(const List<LeagueSlot>& team)
{
    using Slot = P_DIM_WAR_DEFENCE_DECK_ACK::Types::S_DEFENCE_DECK;
    List<Slot> slots;
    // Slots count from 1 on the wire and from 0 in the list.
    for (int slot = 0; slot < team.Count(); ++slot)
        slots.Add(Slot::CreateBuilder()
                      .SetSlotNo(slot + 1)
                      .SetKestrelId(team[slot].hero)
                      .SetPosition(team[slot].position)
                      .Build());
    return slots;
}

P_DIM_WAR_DEFENCE_DECK_ACK DescribeDefence(Turn& turn, const P_DIM_WAR_DEFENCE_DECK_REQ&)
{
    turn.RequireOpen(LeagueCondition);
    // The client sends a team of its own when it hears of none.
    return Success<P_DIM_WAR_DEFENCE_DECK_ACK>()
        .AddRangeDefenceDeckList(DefenceDeckOf(turn.account.league.defence))
        .Build();
}

P_DIM_WAR_DECK_CHANGE_ACK ChangeDefence(Turn& turn, const P_DIM_WAR_DECK_CHANGE_REQ& request)
{
    turn.RequireOpen(LeagueCondition);
    const List<LeagueSlot> slots = {
        {request.Slot1KestrelId(), request.Slot1Position()}, {request.Slot2KestrelId(), request.Slot2Position()},
        {request.Slot3KestrelId(), request.Slot3Position()}, {request.Slot4KestrelId(), request.Slot4Position()},
        {request.Slot5KestrelId(), request.Slot5Position()},
    };
    // Only the filled slots are checked as a team; a hero id of 0 means an empty slot.
    const List<int> heroes =
        slots.Map([](const LeagueSlot& slot) { return slot.hero; }).FindAll([](int id) { return id > 0; });
    // A client that hears of no defence team sends its attack team, which may still be empty. That leaves the player
    // without a defence team, for which a battle asks.
    if (!heroes.IsEmpty())
        RequireTeam(turn, heroes);
    // A position of 0 means that none is set and passes; any other has to decode to an arena
    // place.
    for (const LeagueSlot& slot : slots)
        Require(slot.position == 0 || DecodeArenaPlace(slot.position).has_value(), RC_INVALID_PACKET);
    // Empty slots are stored too, so the others keep their slot numbers. With no hero at all the
    // list itself is left empty, because DefenceOf and StartLeagueBattle read an empty list as no
    // team; five empty slots would pass for one.
    turn.account.league.defence = heroes.IsEmpty() ? List<LeagueSlot>() : slots;

    auto reply = Success<P_DIM_WAR_DECK_CHANGE_ACK>();
    reply.SetSlot1KestrelId(slots[0].hero).SetSlot1Position(slots[0].position);
    reply.SetSlot2KestrelId(slots[1].hero).SetSlot2Position(slots[1].position);
    reply.SetSlot3KestrelId(slots[2].hero).SetSlot3Position(slots[2].position);
    reply.SetSlot4KestrelId(slots[3].hero).SetSlot4Position(slots[3].position);
    return reply.SetSlot5KestrelId(slots[4].hero).SetSlot5Position(slots[4].position).Build();
}

// ---- Opponents ----

S_DIM_WAR_ENEMY EnemyRecord(Turn& turn, const Account& player, EDimWarEnemyState state)
{
    auto record = S_DIM_WAR_ENEMY::CreateBuilder();
    record.SetBasicInfo(BasicInfoOf(player, turn.now)).SetPoint(LeaguePointsOf(player)).SetState(state);
    record.SetCountryCode(player.country.empty() ? "US" : player.country);
    const List<LeagueSlot> team = DefenceOf(player);
    // The record has five fixed heroes, so a slot whose hero the player does not have is sent as a
    // hero with id 0.
    const auto hero = [&](int slot) {
        const LeagueSlot place = team.Get(slot);
        return player.heroes.Find(place.hero) ? ToWire(player.heroes.Get(place.hero)) : ToWire(Hero{.id = 0});
    };
    const auto position = [&](int slot) { return team.Get(slot).position; };
    record.SetKestrel1Info(hero(0)).SetKestrel2Info(hero(1)).SetKestrel3Info(hero(2)).SetKestrel4Info(hero(3));
    record.SetKestrel5Info(hero(4)).SetKestrel1Position(position(0)).SetKestrel2Position(position(1));
    record.SetKestrel3Position(position(2)).SetKestrel4Position(position(3)).SetKestrel5Position(position(4));
    for (const auto& [serial, orb] : player.orbs) {
        // Only orbs worn by the team are sent. The test against 0 keeps an orb with wearer 0 from
        // matching an empty slot.
        if (team.Exists([&](const LeagueSlot& slot) { return slot.hero != 0 && slot.hero == orb.wearer; }))
            record.AddOrbList(ToWire(turn.tables, serial, orb));
    }
    return record.Build();
}

/// Three of the players whose points are closest to the player's, other than those offered now.
void DrawOpponents(Turn& turn)
{
    LeagueProgress& league = turn.account.league;
    // Remembered before the list is replaced, so a refresh brings new faces when there are enough
    // players.
    const List<int64_t> offered = league.opponents.Map([](const LeagueOpponent& each) { return each.player; });
    List<Account> others = turn.OtherPlayers().FindAll([&](const Account& player) {
        return DefenceOf(player).Count() == TeamSize && !offered.Contains(player.number);
    });
    // If leaving out the present opponents keeps fewer than three, they may be drawn again. With
    // four suitable players, three of them on offer, one would remain, so all four return to the
    // draw.
    if (others.Count() < OpponentCount)
        others =
            turn.OtherPlayers().FindAll([](const Account& player) { return DefenceOf(player).Count() == TeamSize; });
    // Distance counts in both directions: for a player at 200 points, one at 180 comes before one
    // at 230.
    others.SortBy([&](const Account& player) { return std::abs(LeaguePointsOf(player) - league.points); });

    List<Account> pool;
    for (int index = 0; index < std::min(OpponentPool, others.Count()); ++index)
        pool.Add(others[index]);
    List<Account> picked;
    // Each pick is taken out of the pool, so nobody is offered twice. A small pool ends the loop
    // early with one or two opponents.
    while (picked.Count() < OpponentCount && !pool.IsEmpty())
        picked.Add(pool.RemoveAt(turn.random.Range(0, pool.Count())));
    picked.SortBy([](const Account& player) { return -LeaguePointsOf(player); });
    // Checked before the assignment, so a failed draw does not replace the present list with an
    // empty one.
    Require(!picked.IsEmpty(), RC_CAN_NOT_MATCH);
    // Every entry starts in state 0, so results against the former opponents no longer count, even
    // if one of them is drawn again.
    league.opponents = picked.Map([](const Account& player) { return LeagueOpponent{player.number, 0}; });
}

// The reply is a template parameter because the offer and the refresh fill the same three fields
// in different message types.
void SetOpponents(Turn& turn, auto& reply)
{
    const List<LeagueOpponent>& opponents = turn.account.league.opponents;
    // Only the player's number and the battle state are stored; the rest is built from the
    // opponent's account at each request.
    const auto record = [&](int index) {
        const LeagueOpponent& each = opponents[index];
        return EnemyRecord(turn, turn.OtherPlayer(each.player), static_cast<EDimWarEnemyState>(each.state));
    };
    // The client refreshes its screen once it has the third.
    if (opponents.HasIndex(0))
        reply.SetEnemy1Info(record(0));
    // A draw may give fewer than three opponents, so each place is tested before it is read.
    if (opponents.HasIndex(1))
        reply.SetEnemy2Info(record(1));
    if (opponents.HasIndex(2))
        reply.SetEnemy3Info(record(2));
}

P_DIM_WAR_ENEMY_DECK_ACK OfferOpponents(Turn& turn, const P_DIM_WAR_ENEMY_DECK_REQ& request)
{
    LeagueProgress& league = OpenLeague(turn, request.WeekId());
    // An existing list is kept, so asking again shows the same opponents with their battle states.
    if (league.opponents.IsEmpty())
        DrawOpponents(turn);
    auto reply = Success<P_DIM_WAR_ENEMY_DECK_ACK>();
    SetOpponents(turn, reply);
    return reply.Build();
}

P_DIM_WAR_REFRESH_ENEMY_ACK RefreshOpponents(Turn& turn, const P_DIM_WAR_REFRESH_ENEMY_REQ& request)
{
    LeagueProgress& league = OpenLeague(turn, request.WeekId());
    // Counts this week's battles, since StartWeek clears both numbers.
    Require(league.wins + league.losses >= BattlesBeforeRefresh, RC_CANNOT_REFRESH_DIM_WAR_ENEMY);
    // The open battle is known only by its place in the list, and a new draw would put another
    // player there.
    Require(league.fighting == 0, RC_NOT_ENABLE_BATTLE);
    const int wait = static_cast<int>(turn.tables.Define("VS_Dwar_BattleList_RefreshTime"));
    // The wait runs from the last free refresh, as a paid one does not move refreshTime. With a
    // wait of 3600 seconds, a paid refresh after 1800 still leaves the next free one due at 3600.
    const bool isFree = turn.now - league.refreshTime >= wait;
    // Before the wait is over the client has to ask for a paid refresh by name. Once it is over
    // the refresh is free whichever type was asked.
    Require(isFree || request.RefreshType() == ERefreshType::RT_PAID_REFRESH, RC_NOT_ENOUGH_PRICE);

    auto reply = Success<P_DIM_WAR_REFRESH_ENEMY_ACK>();
    if (isFree) {
        league.refreshTime = turn.now;
        league.paidRefreshes = 0;
        reply.SetPrice(MakePrice(EPriceType::PT_GEM, 0));
    } else {
        const int list = static_cast<int>(turn.tables.Define("VS_Dwar_BattleList_RefreshPrice"));
        // The first paid refresh is charged at index 0 of the price list and each further one at
        // the next index, until a free refresh or a new week resets the count.
        reply.SetPrice(turn.ChargePriceList(list, league.paidRefreshes++).price());
    }
    DrawOpponents(turn);
    SetOpponents(turn, reply);
    return reply.SetRefreshInitTime(league.refreshTime).Build();
}

// ---- The battle ----

LeagueOpponent& OpponentOf(LeagueProgress& league, int enemyNo, int64_t player)
{
    // The client numbers its opponents from 1, so a number of 0 gives index -1 and is refused.
    Require(league.opponents.HasIndex(enemyNo - 1), RC_FAIL_ENEMY_DECK);
    LeagueOpponent& opponent = league.opponents[enemyNo - 1];
    // The number alone could point to someone else after a new draw, so the player has to match as
    // well.
    Require(opponent.player == player, RC_FAIL_ENEMY_DECK);
    return opponent;
}

P_DIM_WAR_START_ACK StartLeagueBattle(Turn& turn, const P_DIM_WAR_START_REQ& request)
{
    LeagueProgress& league = OpenLeague(turn, request.WeekId());
    LeagueOpponent& opponent = OpponentOf(league, request.EnemyNo(), request.EnemyGuid());
    // An opponent who was beaten is closed until the next draw, while a lost battle may be tried
    // again.
    Require(opponent.state != static_cast<int>(EDimWarEnemyState::DES_BATTLE_WIN), RC_NOT_ENABLE_BATTLE);
    Require(!league.defence.IsEmpty(), RC_NOT_EXIST_DEFENCE_DECK);
    RequireTeam(turn, TeamOf(request));

    // A battle left open counts as lost. This comes after all the checks, so a refused start costs
    // nothing, and before the new state is set, which it could otherwise overwrite when the same
    // opponent is fought again. OpenLeague has already caught up, so the list is not cleared and
    // the opponent reference stays valid.
    GiveUpLeagueBattle(turn);
    opponent.state = static_cast<int>(EDimWarEnemyState::DES_BATTLE_ING);
    league.fighting = request.EnemyNo();
    turn.AdvanceQuests("CONTENT_DIM_WAR_TRY");
    return Started<P_DIM_WAR_START_ACK>(request)
        .SetEnemyNo(request.EnemyNo())
        .SetEnemyGuid(request.EnemyGuid())
        .Build();
}

/// The points that the battle moves, by the player's league: a loss never takes the points below 0.
int PointsWon(const Turn& turn, const LeagueProgress& league, bool isWin)
{
    const Row row = LeagueRowOf(turn.tables, league.points);
    // Points below every league have no scores to apply, so nothing moves.
    if (!row)
        return 0;
    // With 12 points and a loss of 20, min(12, 20) gives -12 and the player ends at 0.
    return isWin ? row.Int("m_iWinScore") : -std::min(league.points, row.Int("m_iLoseScore"));
}

/// The first visit to a league pays its first-reach reward, in mail.
void ReachLeague(Turn& turn, LeagueProgress& league)
{
    const int reached = static_cast<int>(LeagueOf(turn.tables, league.points));
    // Walks every league passed, so a jump from 2 to 4 sends one mail for 3 and one for 4.
    for (int next = league.topLeague + 1; next <= reached; ++next) {
        const Row row = turn.tables["CONTENT_DWAR_RANK"].Find(next);
        if (!row || league.topLeague == 0)
            continue;
        List<S_REWARD> rewards;
        if (row.Int("m_iFirstReward1") > 0)
            rewards.Add(MakeReward(ERewardType::RW_HONOR, 0, row.Int("m_iFirstReward1")));
        if (row.Int("m_iFirstReward2") > 0)
            rewards.Add(MakeReward(ERewardType::RW_GEM, 0, row.Int("m_iFirstReward2")));
        if (!rewards.IsEmpty())
            SendMail(turn, turn.account, EMailCode::MC_DIM_WAR_FIRST_LEAGUE_REWARD, rewards);
    }
    // The top league never falls, so dropping out of a league and climbing back pays nothing more.
    league.topLeague = std::max(league.topLeague, reached);
}

/// Counts the open battle as won or lost and closes it; returns the points that it moved.
int SettleBattle(Turn& turn, LeagueProgress& league, LeagueOpponent& opponent, bool isWin)
{
    league.fighting = 0;
    // Worked out before the points change, as the league that the player fought in sets the
    // scores.
    const int gain = PointsWon(turn, league, isWin);
    league.points += gain;
    opponent.state = static_cast<int>(isWin ? EDimWarEnemyState::DES_BATTLE_WIN : EDimWarEnemyState::DES_BATTLE_LOSE);
    ++(isWin ? league.wins : league.losses);
    // Counts wins in a row; a single loss sets it back to 0.
    league.winning = isWin ? league.winning + 1 : 0;
    ++league.playsToday;
    league.lastBattleTime = turn.now;
    // Before the first settled battle the top league is 0. It is set to the league of 0 points, so
    // ReachLeague mails only for leagues above that one; with topLeague still 0 it would mail
    // nothing.
    if (league.topLeague == 0)
        league.topLeague = static_cast<int>(LeagueOf(turn.tables, 0));
    ReachLeague(turn, league);
    if (isWin)
        turn.AdvanceQuests("CONTENT_DIM_WAR_WIN");
    return gain;
}

P_DIM_WAR_END_ACK EndLeagueBattle(Turn& turn, const P_DIM_WAR_END_REQ& request)
{
    LeagueProgress& league = OpenLeague(turn, request.WeekId());
    // The test for 0 is needed because a request naming enemy 0 would otherwise match when no
    // battle is open. SettleBattle clears fighting, so the same battle cannot be ended twice.
    Require(league.fighting != 0 && league.fighting == request.EnemyNo(), RC_NOT_ENABLE_BATTLE);
    LeagueOpponent& opponent = OpponentOf(league, request.EnemyNo(), request.EnemyGuid());
    const int gain = SettleBattle(turn, league, opponent, request.IsWin());

    // Taken after the battle is settled, so the ranks in the reply include the points just moved.
    const List<Account> standings = Standings(turn);
    return Success<P_DIM_WAR_END_ACK>()
        .SetGainPoint(gain)
        .SetPoint(league.points)
        .SetRank(RankOf(standings, turn.account.number))
        .SetUserCount(standings.Count())
        .SetEnemyNo(request.EnemyNo())
        .SetEnemyGuid(request.EnemyGuid())
        .SetIsWin(request.IsWin())
        .SetLeague(LeagueOf(turn.tables, league.points))
        .SetLeagueRank(LeagueRankOf(turn.tables, standings, turn.account))
        .SetLastBattleTime(league.lastBattleTime)
        .SetTopLeagueId(league.topLeague)
        .Build();
}

// ---- Rankings ----

S_RANKER RankerRecord(const Turn& turn, const Account& player, int rank)
{
    return S_RANKER::CreateBuilder()
        .SetBasicInfo(BasicInfoOf(player, turn.now))
        .SetRank(rank)
        .SetPoint(LeaguePointsOf(player))
        .Build();
}

P_DIM_WAR_TOP_RANK_ACK RankLeague(Turn& turn, const P_DIM_WAR_TOP_RANK_REQ&)
{
    // Needed before the ranking, so the player's own points are those of this week. Unlike
    // OpenLeague this asks no condition, so the ranking is also answered while the league is
    // closed to the player.
    CatchUpLeague(turn);
    const List<Account> standings = Standings(turn);
    const int start = StartOfWeek(turn.now);
    auto reply = P_DIM_WAR_TOP_RANK_ACK::CreateBuilder();
    reply.SetLastInitStartTime(start).SetLastInitEndTime(start + 7 * SecondsPerDay);
    for (int index = 0; index < std::min(MostRankers, standings.Count()); ++index)
        reply.AddRankList(RankerRecord(turn, standings[index], index + 1));
    return reply.Build();
}

P_DIM_WAR_LEAGUE_TOP_RANK_ACK RankOneLeague(Turn& turn, const P_DIM_WAR_LEAGUE_TOP_RANK_REQ& request)
{
    CatchUpLeague(turn);
    // Filtering keeps the order by points, so the place in the shorter list is the rank within the
    // league.
    const List<Account> members = Standings(turn).FindAll(
        [&](const Account& player) { return LeagueOf(turn.tables, LeaguePointsOf(player)) == request.LeagueId(); });
    auto reply = P_DIM_WAR_LEAGUE_TOP_RANK_ACK::CreateBuilder();
    reply.SetLeagueId(request.LeagueId());
    for (int index = 0; index < std::min(MostRankers, members.Count()); ++index)
        reply.AddRankList(RankerRecord(turn, members[index], index + 1));
    return reply.Build();
}

/// Another player's league record, for their profile.
P_USER_VISIT_DIM_WAR_INFO_ACK DescribePlayersLeague(Turn& turn, const P_USER_VISIT_DIM_WAR_INFO_REQ& request)
{
    const Account visited = turn.OtherPlayer(request.UserGuid());
    const List<Account> standings = Standings(turn);
    auto reply = Success<P_USER_VISIT_DIM_WAR_INFO_ACK>();
    reply.SetRank(RankOf(standings, visited.number)).SetScore(LeaguePointsOf(visited));
    reply.SetWin(visited.league.wins).SetLose(visited.league.losses);
    reply.SetLeague(LeagueOf(turn.tables, LeaguePointsOf(visited)));
    using Hero = P_USER_VISIT_DIM_WAR_INFO_ACK::Types::S_DEFENSE_DECK;
    for (const LeagueSlot& slot : DefenceOf(visited)) {
        // The alias above hides the game's own Hero inside this function, hence the qualified
        // name.
        const server::Hero hero = visited.heroes.Get(slot.hero);
        reply.AddDefenseDeckList(
            Hero::CreateBuilder().SetID(slot.hero).SetExp(hero.exp).SetEnchant(hero.step).SetEvolution(hero.evolution));
    }
    return reply.Build();
}

// ---- Rewards ----

P_DIM_WAR_DAY_REWARD_ACK ClaimDayReward(Turn& turn, const P_DIM_WAR_DAY_REWARD_REQ& request)
{
    LeagueProgress& league = OpenLeague(turn, request.WeekId());
    const int step = static_cast<int>(request.RewardType());
    // The step is both an array index and a shift count below, so its range is checked first.
    Require(step >= 0 && step < std::ssize(DailyRewardBattles), RC_NOT_EXIST_REWARD_INFO);
    Require(league.playsToday >= DailyRewardBattles[step], RC_NOT_ENOUGH_DAY_REWARD_PLAY_COUNT_DIM_WAR);
    // Each daily reward has one bit: step 1 is the bit of value 2, so a dayRewards of 3 means that
    // the first two were taken.
    Require((league.dayRewards & (1 << step)) == 0, RC_ALREADY_RECV_REWARD);
    // The honor follows the league at the time of the claim, so a battle in between can change it.
    const Row row = LeagueRowOf(turn.tables, league.points);
    Require(static_cast<bool>(row), RC_NOT_EXIST_REWARD_INFO);

    league.dayRewards |= 1 << step;
    const int honor = row.Ints("m_arDailyReward").Get(step);
    turn.Grant(ERewardType::RW_HONOR, 0, honor);
    return Success<P_DIM_WAR_DAY_REWARD_ACK>().SetHonorReward(honor).SetRewardType(request.RewardType()).Build();
}

/// The band of the ranking that pays the season's pieces: one for each of the first three ranks, then bands of ranks,
/// then bands of percentages.
int TopBandOf(int rank, int userCount)
{
    constexpr int SingleRanks = 3;
    if (rank <= SingleRanks)
        return rank;
    // The bands from 4 to 7 go by rank, 8 to 10 by percentage, and 11 takes everybody else. Rank
    // 25 passes the limit of 10 and stops at 30, which gives band 5. Rank bands come first, so
    // rank 8 of 10 players gets band 4 despite being at 80 percent.
    int band = SingleRanks + 1;
    for (const int lastRank : {10, 30, 100, 200}) {
        if (rank <= lastRank)
            return band;
        ++band;
    }
    // Both numbers become floats because whole division would give 0 for nearly every rank. Rank
    // 240 of 1000 is 24 percent: above 10, within 25, so band 9. A user count of 0 is taken as 100
    // percent.
    const float percent = userCount == 0 ? 100.0f : static_cast<float>(rank) / static_cast<float>(userCount) * 100;
    for (const float lastPercent : {10.0f, 25.0f, 50.0f}) {
        if (percent <= lastPercent)
            return band;
        ++band;
    }
    return band;
}

P_DIM_WAR_WEEK_REWARD_ACK ClaimWeekReward(Turn& turn, const P_DIM_WAR_WEEK_REWARD_REQ& request)
{
    // The request names the present week, not the one being paid, since the catch-up has already
    // moved the ended week into the last fields.
    LeagueProgress& league = OpenLeague(turn, request.WeekId());
    // A player who did not join the ended week is refused here with the same code as one who has
    // already claimed.
    Require(league.weekReward == NotReceived, RC_ALREADY_RECV_REWARD);
    league.weekReward = Received;

    auto reply = Success<P_DIM_WAR_WEEK_REWARD_ACK>();
    reply.SetRank(league.lastRank).SetPoint(league.lastPoints).SetUserCount(league.lastUserCount);
    // The crystals depend on the league of the ended week's points; the present points have been
    // reset since.
    if (const Row row = LeagueRowOf(turn.tables, league.lastPoints); row && row.Int("m_iSeasonRewardCrystal") > 0) {
        turn.Grant(ERewardType::RW_GEM, 0, row.Int("m_iSeasonRewardCrystal"));
        reply.SetGemReward(row.Int("m_iSeasonRewardCrystal"));
    }
    const Row band = turn.tables["CONTENT_DWAR_TOP"].Find(TopBandOf(league.lastRank, league.lastUserCount));
    // The pieces need a choice made with ChooseWeekReward during the ended week. Without one only
    // the crystals are paid.
    if (league.lastSeasonReward != 0 && band) {
        turn.Grant(ERewardType::RW_ITEM, league.lastSeasonReward, band.Int("m_iRewardPieceCount"));
        reply.SetSeasonReward(league.lastSeasonReward).SetSeasonRewardCount(band.Int("m_iRewardPieceCount"));
    }
    return reply.Build();
}

P_DIM_WAR_SELECT_WEEK_REWARD_ACK ChooseWeekReward(Turn& turn, const P_DIM_WAR_SELECT_WEEK_REWARD_REQ& request)
{
    LeagueProgress& league = OpenLeague(turn, request.WeekId());
    const Table& rotations = turn.tables["CONTENT_DWAR_LIST"];
    // The week's offer takes turns through the rows, as the client counts them.
    constexpr int WeekIdYear = 100;
    // Takes the week out of the id and wraps it over the rows, counted from 1: week 14 with four
    // rows gives 14 % 4 + 1 = 3. The max keeps an empty table from dividing by 0; the lookup of
    // row 1 then answers with the error code.
    const int rotation = league.week % WeekIdYear % std::max(rotations.rows().Count(), 1) + 1;
    Require(request.Group() == rotation, RC_NOT_EXIST_REWARD_INFO);
    const List<int> pieces = rotations.Get(rotation, RC_NOT_EXIST_REWARD_INFO).Ints("m_arKestrelPieceId");
    // An item of 0 is refused because seasonReward uses 0 for no choice.
    Require(request.ItemId() != 0 && pieces.Get(request.Index()) == request.ItemId(), RC_NOT_EXIST_REWARD_INFO);
    // One choice a week, which cannot be changed; StartWeek saves it for the claim and clears it.
    Require(league.seasonReward == 0, RC_ALREADY_RECV_REWARD);
    league.seasonReward = request.ItemId();
    return Success<P_DIM_WAR_SELECT_WEEK_REWARD_ACK>().SetItemId(request.ItemId()).Build();
}

RULES(DescribeLeague, DescribeDefence, ChangeDefence, OfferOpponents, RefreshOpponents, StartLeagueBattle,
      EndLeagueBattle, RankLeague, RankOneLeague, DescribePlayersLeague, ClaimDayReward, ClaimWeekReward,
      ChooseWeekReward);

} // namespace

// Stands outside the unnamed namespace so that code in other files can call it.
void GiveUpLeagueBattle(Turn& turn)
{
    if (turn.account.league.fighting == 0)
        return;
    // May start a new week, which clears the list and fighting; then there is nothing left to
    // settle and no loss is counted.
    LeagueProgress& league = CatchUpLeague(turn);
    if (league.opponents.HasIndex(league.fighting - 1))
        SettleBattle(turn, league, league.opponents[league.fighting - 1], false);
    // Clears the number even when no opponent was found for it, so a stale one cannot block a
    // later refresh.
    league.fighting = 0;
}

} // namespace orvex::server
