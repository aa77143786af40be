/*
 * Plays the weekly league and the rift through server requests, and checks the encoding of arena
 * places that both sides read. The helpers of each fixture ask the server for the current week or
 * rift number and then build the start and end of a battle around it. A start has to name an
 * opponent that was offered, and an end is accepted only while its battle is open. Tests that
 * fight in the league set a defence first, and those about rewards pass days to reach the next
 * week or rift.
 */
#include "battle/stage/maps/MapArena.h"
#include "features/pvp/DimRiftDeckInfo.h"
#include "protocol/league/League.h"
#include "protocol/rift/Rift.h"
#include "protocol/social/Visit.h"
#include "server/rules/ArenaPlaces.h"
#include "support/RulesFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;

class LeagueRules : public RulesFixture {
protected:
    // Runs before every test, since each gets a fixture of its own. An account without experience
    // is refused by the league, as the last refusal case below shows.
    LeagueRules() { BecomeVeteran(); }

    P_DIM_WAR_INFO_ACK Info() { return Granted<P_DIM_WAR_INFO_ACK>(New<P_DIM_WAR_INFO_REQ>()); }
    // Asks the server each time, so the value follows the clock after days have passed.
    int week() { return Info().WeekId(); }

    List<int> Heroes() { return client.account().heroes.Keys(); }

    // Can be called repeatedly without changing the opponents, because the offer stays until a
    // refresh. Tests use it to read an opponent's state after a battle.
    P_DIM_WAR_ENEMY_DECK_ACK Opponents()
    {
        return Granted<P_DIM_WAR_ENEMY_DECK_ACK>(New<P_DIM_WAR_ENEMY_DECK_REQ>().SetWeekId(week()));
    }

    // Returns the builder and not a finished message, so a refusal case can override one field,
    // such as the week. The account must own at least five heroes.
    auto Start(int enemyNo, int64_t guid)
    {
        const List<int> heroes = Heroes();
        return New<P_DIM_WAR_START_REQ>()
            .SetEnemyNo(enemyNo)
            .SetEnemyGuid(guid)
            .SetWeekId(week())
            .SetKestrelId1(heroes[0])
            .SetKestrelId2(heroes[1])
            .SetKestrelId3(heroes[2])
            .SetKestrelId4(heroes[3])
            .SetKestrelId5(heroes[4]);
    }

    auto End(int enemyNo, int64_t guid, bool isWin)
    {
        return Whole(New<P_DIM_WAR_END_REQ>().SetEnemyNo(enemyNo).SetEnemyGuid(guid).SetIsWin(isWin).SetWeekId(week()));
    }

    // Plays one whole battle: it looks up who is offered under the number, starts against that
    // guid and reports the result. The caller must have set a defence, or the start is refused.
    // Any number other than 1 or 2 means the third opponent.
    P_DIM_WAR_END_ACK Fight(int enemyNo, bool isWin)
    {
        const auto opponents = Opponents();
        const S_DIM_WAR_ENEMY enemy = enemyNo == 1   ? opponents.Enemy1Info()
                                      : enemyNo == 2 ? opponents.Enemy2Info()
                                                     : opponents.Enemy3Info();
        Granted<P_DIM_WAR_START_ACK>(Start(enemyNo, enemy.BasicInfo().Guid()));
        return Granted<P_DIM_WAR_END_ACK>(End(enemyNo, enemy.BasicInfo().Guid(), isWin));
    }
};

TEST_F(LeagueRules, AWeekBeginsWithoutAReward)
{
    const auto info = Info();
    EXPECT_EQ(info.WeekReward(), ERewardRecvState::RRS_NOT_JOIN);
    EXPECT_EQ(info.Point(), 0);
    EXPECT_EQ(info.League(), ELeagueId::NEWBIE);
    // The count covers the made-up players and this one.
    EXPECT_EQ(info.UserCount(), MadeUpPlayerCount + 1);
    // A week id ends in the week of the year.
    EXPECT_GE(info.WeekId() % 100, 1);
    EXPECT_LE(info.WeekId() % 100, 53);
    // A new account has no defence, which is why the first refusal case below needs no
    // preparation.
    EXPECT_EQ(Granted<P_DIM_WAR_DEFENCE_DECK_ACK>(New<P_DIM_WAR_DEFENCE_DECK_REQ>()).DefenceDeckListCount(), 0);
}

TEST_F(LeagueRules, ThreeOpponentsOfFiveHeroesAreOfferedUntilARefresh)
{
    const auto first = Opponents();
    for (const S_DIM_WAR_ENEMY& enemy : {first.Enemy1Info(), first.Enemy2Info(), first.Enemy3Info()}) {
        EXPECT_NE(enemy.BasicInfo().Guid(), client.number());
        // The fifth slot is the last to be filled, so a hero there stands for a full team.
        EXPECT_GT(enemy.Kestrel5Info().Id(), 0);
        EXPECT_EQ(enemy.State(), EDimWarEnemyState::DES_BATTLE_WAIT);
        EXPECT_TRUE(DecodeArenaPlace(enemy.Kestrel1Position()).has_value());
    }
    // The first opponent has at least as many points as the third.
    EXPECT_GE(first.Enemy1Info().Point(), first.Enemy3Info().Point());
    // A second request returns the same opponent, so asking again is no way around the refresh.
    EXPECT_EQ(Opponents().Enemy2Info().BasicInfo().Guid(), first.Enemy2Info().BasicInfo().Guid());
}

TEST_F(LeagueRules, ABattleMovesThePointsAndBlocksABeatenOpponent)
{
    SetLeagueDefence();
    const auto defence = Granted<P_DIM_WAR_DEFENCE_DECK_ACK>(New<P_DIM_WAR_DEFENCE_DECK_REQ>());
    // A place is its row times 120 plus its column, so column 40 in row 30 is 30 x 120 + 40 =
    // 3640. The sign is positive because a defender stands there.
    EXPECT_EQ(defence.GetDefenceDeckList(1).Position(), EncodeArenaPlace({40, 30}));

    const auto won = Fight(1, true);
    EXPECT_EQ(won.GainPoint(), 20);
    EXPECT_EQ(won.Point(), 20);
    EXPECT_TRUE(won.IsWin());
    EXPECT_EQ(won.EnemyNo(), 1);
    EXPECT_GT(won.UserCount(), 0);
    EXPECT_EQ(Opponents().Enemy1Info().State(), EDimWarEnemyState::DES_BATTLE_WIN);

    const int64_t beaten = Opponents().Enemy1Info().BasicInfo().Guid();
    // The guid is the right one for this number, so the refusal comes from the win alone.
    EXPECT_EQ(ResultOf(Start(1, beaten)), RC_NOT_ENABLE_BATTLE);
    // A loss takes five points, and the opponent may be fought again.
    const auto lost = Fight(2, false);
    EXPECT_EQ(lost.GainPoint(), -5);
    EXPECT_EQ(lost.Point(), 15);
    // The opponent who has just won is fought again under the same number, which a beaten one
    // would not allow.
    Fight(2, true);

    const auto info = Info();
    EXPECT_EQ(info.Win(), 2);
    EXPECT_EQ(info.Lose(), 1);
    // The run of wins starts over at a loss: win, loss, win leaves 1, while the total is 2.
    EXPECT_EQ(info.Winning(), 1);
    EXPECT_EQ(info.TodayPlayCount(), 3);
}

TEST_F(LeagueRules, ABattleLeftWithoutItsEndIsLostAtTheNextStartOrLogin)
{
    SetLeagueDefence();
    const auto opponents = Opponents();
    const int64_t first = opponents.Enemy1Info().BasicInfo().Guid();
    const int64_t second = opponents.Enemy2Info().BasicInfo().Guid();
    Granted<P_DIM_WAR_START_ACK>(Start(1, first));
    // Starting against the second opponent while the first battle is still open closes that one as
    // a loss.
    Granted<P_DIM_WAR_START_ACK>(Start(2, second));
    EXPECT_EQ(Info().Lose(), 1);
    EXPECT_EQ(Opponents().Enemy1Info().State(), EDimWarEnemyState::DES_BATTLE_LOSE);
    // The claimed win comes too late, as the battle has already been settled.
    EXPECT_EQ(ResultOf(End(1, first, true)), RC_NOT_ENABLE_BATTLE);

    // This time the login settles the open battle, with no further start.
    client.LogIn();
    const auto info = Info();
    EXPECT_EQ(info.Lose(), 2);
    // Battles that were left count as played today, just like finished ones.
    EXPECT_EQ(info.TodayPlayCount(), 2);
    EXPECT_EQ(Opponents().Enemy2Info().State(), EDimWarEnemyState::DES_BATTLE_LOSE);
    EXPECT_EQ(ResultOf(End(2, second, true)), RC_NOT_ENABLE_BATTLE);
}

TEST_F(LeagueRules, RefuseWhatTheLeagueDoesNotAllow)
{
    const auto opponents = Opponents();
    const int64_t first = opponents.Enemy1Info().BasicInfo().Guid();
    const int64_t second = opponents.Enemy2Info().BasicInfo().Guid();
    const auto day = [&](EDimWarDayRewardType step) {
        return Whole(New<P_DIM_WAR_DAY_REWARD_REQ>().SetRewardType(step).SetWeekId(week()));
    };
    // No defence is set in this test, yet the second and third cases are refused for their week
    // and their opponent. Those checks therefore come before the one for the defence, and moving
    // them would change the results expected here.
    ExpectRefusals({
        {"without a defence", Whole(Start(1, first)), RC_NOT_EXIST_DEFENCE_DECK},
        {"a week that is over", Whole(Start(1, first).SetWeekId(week() - 1)), RC_DIM_WAR_NEW_WEEK_START},
        {"another opponent's number", Whole(Start(1, second)), RC_FAIL_ENEMY_DECK},
        {"an end without a start", End(1, first, true), RC_NOT_ENABLE_BATTLE},
        {"a refresh before three battles",
         Whole(New<P_DIM_WAR_REFRESH_ENEMY_REQ>().SetRefreshType(ERefreshType::RT_FREE_REFRESH).SetWeekId(week())),
         RC_CANNOT_REFRESH_DIM_WAR_ENEMY},
        {"a daily reward before its battles", day(EDimWarDayRewardType::DDRT_2_TIMES),
         RC_NOT_ENOUGH_DAY_REWARD_PLAY_COUNT_DIM_WAR},
        {"a week reward when none is due", Whole(New<P_DIM_WAR_WEEK_REWARD_REQ>().SetWeekId(week())),
         RC_ALREADY_RECV_REWARD},
        {"a reward hero of another week",
         Whole(New<P_DIM_WAR_SELECT_WEEK_REWARD_REQ>().SetGroup(9).SetIndex(0).SetItemId(1).SetWeekId(week())),
         RC_NOT_EXIST_REWARD_INFO},
        {"the league before its level", Whole(New<P_DIM_WAR_INFO_REQ>()), RC_NOT_ENOUGH_USER_LEVEL,
         [](Account& a) { a.exp = 0; }},
    });
}

TEST_F(LeagueRules, TheDailyRewardsAndARefreshFollowTheBattles)
{
    SetLeagueDefence();
    // Three battles are enough for the reward at two and for the free refresh, but not for the
    // reward at five. The lost one counts as well.
    Fight(1, true);
    Fight(2, true);
    Fight(3, false);
    const auto step = [&](EDimWarDayRewardType type) {
        return Whole(New<P_DIM_WAR_DAY_REWARD_REQ>().SetRewardType(type).SetWeekId(week()));
    };
    const int honor = client.account().honor;
    const auto claimed = Granted<P_DIM_WAR_DAY_REWARD_ACK>(step(EDimWarDayRewardType::DDRT_2_TIMES));
    // Twenty points are still the first league's.
    EXPECT_EQ(claimed.HonorReward(), 22);
    EXPECT_EQ(client.account().honor, honor + 22);
    EXPECT_EQ(ResultOf(step(EDimWarDayRewardType::DDRT_2_TIMES)), RC_ALREADY_RECV_REWARD);
    // The refusal names the play count, as only three of the five battles have been fought.
    EXPECT_EQ(ResultOf(step(EDimWarDayRewardType::DDRT_5_TIMES)), RC_NOT_ENOUGH_DAY_REWARD_PLAY_COUNT_DIM_WAR);
    EXPECT_EQ(Info().DayRewardState(), 1);

    const auto refresh = [&](ERefreshType type) {
        return Whole(New<P_DIM_WAR_REFRESH_ENEMY_REQ>().SetRefreshType(type).SetWeekId(week()));
    };
    const auto free = Granted<P_DIM_WAR_REFRESH_ENEMY_ACK>(refresh(ERefreshType::RT_FREE_REFRESH));
    EXPECT_EQ(free.Price().PriceCount(), 0);
    // The third opponent had won its battle; after the refresh that slot waits for a battle again.
    EXPECT_EQ(free.Enemy3Info().State(), EDimWarEnemyState::DES_BATTLE_WAIT);
    // One free refresh is all there is for now, and asking for another is refused for its price
    // rather than charged in crystals.
    EXPECT_EQ(ResultOf(refresh(ERefreshType::RT_FREE_REFRESH)), RC_NOT_ENOUGH_PRICE);
    const int crystals = client.account().crystals;
    // The price list rises by five crystals a refresh.
    EXPECT_EQ(Granted<P_DIM_WAR_REFRESH_ENEMY_ACK>(refresh(ERefreshType::RT_PAID_REFRESH)).Price().PriceCount(), 5);
    EXPECT_EQ(Granted<P_DIM_WAR_REFRESH_ENEMY_ACK>(refresh(ERefreshType::RT_PAID_REFRESH)).Price().PriceCount(), 10);
    // The two paid refreshes cost 5 + 10 crystals.
    EXPECT_EQ(client.account().crystals, crystals - 15);
    // Three refreshes were granted but the count is 2, so the free one is left out of it.
    EXPECT_EQ(Info().RefreshCount(), 2);
}

TEST_F(LeagueRules, TheNextWeekPaysTheLastOnceAndStartsFromTheLeaguesSeasonPoints)
{
    SetLeagueDefence();
    // Turns the week of the year into a group from 1 to 3: week 14 gives 14 % 3 + 1 = 3. The
    // server refuses a group that does not belong to the week.
    const int rotation = week() % 100 % 3 + 1;
    // Index 2 is the third piece of the row, and the same index goes into the request so that
    // index and item agree.
    const int piece = local.tables()["CONTENT_DWAR_LIST"].Get(rotation).Ints("m_arKestrelPieceId")[2];
    Granted<P_DIM_WAR_SELECT_WEEK_REWARD_ACK>(
        New<P_DIM_WAR_SELECT_WEEK_REWARD_REQ>().SetGroup(rotation).SetIndex(2).SetItemId(piece).SetWeekId(week()));
    EXPECT_EQ(Info().SeasonReward(), piece);
    for (int win = 0; win < 3; ++win)
        Fight(win + 1, true);
    // Read before the week turns, since the points are reset then and the reward reports the old
    // ones.
    const int points = Info().Point();

    // Seven days lead into the very next week, whatever day the test starts on.
    PassDays(7);
    const auto info = Info();
    EXPECT_EQ(info.WeekReward(), ERewardRecvState::RRS_NOT_RECV);
    // The choice is cleared for the new week, but the ended week still pays the piece that was
    // chosen in it.
    EXPECT_EQ(info.SeasonReward(), 0);
    EXPECT_EQ(info.Win(), 0);
    // Sixty points are the second league's, whose season starts at half its threshold of 55.
    EXPECT_EQ(info.Point(), 27);

    const int pieces = client.account().items.Get(piece);
    // The request carries the id of the new week, although the reward is for the one that has
    // ended.
    const auto reward = Granted<P_DIM_WAR_WEEK_REWARD_ACK>(New<P_DIM_WAR_WEEK_REWARD_REQ>().SetWeekId(info.WeekId()));
    // These are the points of the ended week, not the 27 with which the new one starts.
    EXPECT_EQ(reward.Point(), points);
    EXPECT_EQ(reward.GemReward(), 40);
    EXPECT_EQ(reward.SeasonReward(), piece);
    EXPECT_GT(reward.SeasonRewardCount(), 0);
    EXPECT_EQ(client.account().items.Get(piece), pieces + reward.SeasonRewardCount());
    // A repeated claim is refused, so the reward is paid just once.
    EXPECT_EQ(ResultOf(New<P_DIM_WAR_WEEK_REWARD_REQ>().SetWeekId(info.WeekId())), RC_ALREADY_RECV_REWARD);
    EXPECT_EQ(Info().WeekReward(), ERewardRecvState::RRS_RECV);
}

TEST_F(LeagueRules, RankingsListEveryoneByPoints)
{
    SetLeagueDefence();
    Fight(1, true);
    const auto top = client.Ask<P_DIM_WAR_TOP_RANK_ACK>(New<P_DIM_WAR_TOP_RANK_REQ>());
    // Nobody is left out of the ranking, the player included. Stopping here on another count also
    // protects the reads by index below.
    ASSERT_EQ(top.RankListCount(), MadeUpPlayerCount + 1);
    // Starts at 1 so that each entry has one before it to compare with; equal points are allowed.
    for (int index = 1; index < top.RankListCount(); ++index)
        EXPECT_GE(top.GetRankList(index - 1).Point(), top.GetRankList(index).Point());
    EXPECT_EQ(top.GetRankList(0).Rank(), 1);

    const auto newbies =
        client.Ask<P_DIM_WAR_LEAGUE_TOP_RANK_ACK>(New<P_DIM_WAR_LEAGUE_TOP_RANK_REQ>().SetLeagueId(ELeagueId::NEWBIE));
    EXPECT_EQ(newbies.LeagueId(), ELeagueId::NEWBIE);
    // The second league begins at 55 points, so everyone listed in the first has fewer.
    for (const S_RANKER& ranker : newbies.RankListList())
        EXPECT_LT(ranker.Point(), 55);
}

TEST_F(LeagueRules, AProfileShowsAnotherPlayersLeagueAndDefence)
{
    // Made-up players use their own numbers as guids, so the count is also the guid of the last
    // and strongest.
    const auto visit =
        client.Ask<P_USER_VISIT_DIM_WAR_INFO_ACK>(New<P_USER_VISIT_DIM_WAR_INFO_REQ>().SetUserGuid(MadeUpPlayerCount));
    EXPECT_EQ(visit.Result(), RC_SUCCESS);
    // Made-up player n has 25 n² points, and the strongest is first.
    EXPECT_EQ(visit.Score(), 25 * MadeUpPlayerCount * MadeUpPlayerCount);
    EXPECT_EQ(visit.Rank(), 1);
    EXPECT_EQ(visit.DefenseDeckListCount(), 5);
    EXPECT_EQ(ResultOf(New<P_USER_VISIT_DIM_WAR_INFO_REQ>().SetUserGuid(999'999)), RC_NOT_EXIST_ACCOUNT);
}

// ---- The arena's places ----

TEST(ArenaPlaces, NeighboursNeverShareANumberAndTheFarCornerKeepsItsOwn)
{
    struct Case {
        ArenaPlace place;
        int number;
    };
    // Columns run from 1 to 120, so the end of row 10 is 10 x 120 + 120 = 1320 and the start of
    // row 11 is 1321. The far corner is 120 x 120 + 120 = 14520. An attacker's number is the same
    // with a minus sign: column 60 in row 20 becomes -2460.
    const Case cases[] = {
        {{1, 10}, 1201},   {{120, 10}, 1320},   {{1, 11}, 1321},         {{119, 119}, 14399},      {{120, 119}, 14400},
        {{1, 120}, 14401}, {{120, 120}, 14520}, {{60, 20, true}, -2460}, {{120, 10, true}, -1320},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.number);
        // Both directions are checked, so encoding and decoding cannot drift apart together
        // unnoticed.
        EXPECT_EQ(EncodeArenaPlace(each.place), each.number);
        EXPECT_EQ(DecodeArenaPlace(each.number), each.place);
    }
    // The numbers 1200 and 14521 lie just outside the lowest and highest places, 1201 and 14520,
    // and the negative one does the same on the attackers' side.
    for (const int outside : {0, 1200, 14521, -14521})
        EXPECT_FALSE(DecodeArenaPlace(outside).has_value()) << outside;
}

TEST(ArenaPlaces, TheServerAndTheClientReadEveryNumberAlike)
{
    // With a width of 120 the bound is 120 x 121 = 14520, the highest number there is, so the loop
    // covers every place of both sides.
    for (int number = -ArenaGridWidth * (ArenaGridWidth + 1); number <= ArenaGridWidth * (ArenaGridWidth + 1);
         ++number) {
        const std::optional<ArenaPlace> place = DecodeArenaPlace(number);
        // Numbers without a place on the server are passed over; the client's reading of them is
        // not compared.
        if (!place)
            continue;
        // The client has no flag for attackers and gives them a negative row instead: -2460 is
        // column 60, row -20 there, and row 20 with the flag set on the server.
        const MapArena::Cell cell = MapArena::DecodePosition(number);
        ASSERT_EQ(cell.column, place->column) << number;
        ASSERT_EQ(cell.row, place->isAttacker ? -place->row : place->row) << number;
    }
}

// ---- The rift ----

class RiftRules : public RulesFixture {
protected:
    RiftRules() { BecomeVeteran(); }

    P_DIM_RIFT_INFO_ACK Info() { return Granted<P_DIM_RIFT_INFO_ACK>(New<P_DIM_RIFT_INFO_REQ>()); }

    // Asks for the current rift number first, as a request for one that is over is refused. The
    // opponents in the reply are what Start can then name.
    P_DIM_RIFT_REFRESH_ENEMY_ACK Search(int power)
    {
        return Granted<P_DIM_RIFT_REFRESH_ENEMY_ACK>(
            New<P_DIM_RIFT_REFRESH_ENEMY_REQ>().SetDimRiftNo(Info().DimRiftNo()).SetMyCombatPower(power));
    }

    // Returns the builder so that refusal cases can replace single fields. The opponent has to
    // come from a search, and the short text "mine" lets a test recognise the player's deck in the
    // account.
    auto Start(const S_DIM_RIFT_DECK& enemy)
    {
        const List<int> heroes = client.account().heroes.Keys();
        return New<P_DIM_RIFT_START_REQ>()
            .SetDimRiftNo(Info().DimRiftNo())
            .SetKestrelId1(heroes[0])
            .SetKestrelId2(heroes[1])
            .SetKestrelId3(heroes[2])
            .SetKestrelId4(heroes[3])
            .SetKestrelId5(heroes[4])
            .SetMyDeckInfo(S_DIM_RIFT_DECK::CreateBuilder().SetCombatPower(1000).SetNick("me").SetDeckInfo("mine"))
            .SetEnemyDeckInfo(enemy);
    }

    // Needs an open fight: without one the server refuses the end and the helper does not get its
    // reply. Tests for that refusal build the request themselves.
    P_DIM_RIFT_END_ACK End(bool isWin)
    {
        return Granted<P_DIM_RIFT_END_ACK>(
            Whole(New<P_DIM_RIFT_END_REQ>().SetDimRiftNo(Info().DimRiftNo()).SetIsWin(isWin)));
    }
};

TEST_F(RiftRules, TheInfoNamesThePreviousCurrentAndComingRifts)
{
    const auto info = Info();
    EXPECT_GT(info.DimRiftNo(), 0);
    EXPECT_GT(info.DimRiftEndTime(), client.account().lastSeenTime);
    EXPECT_NE(info.DimRiftId(), info.PrevDimRiftId());
    EXPECT_NE(info.DimRiftId(), info.ReserveDimRiftId1());
    // The next rift starts at the very moment the current one ends, with no gap between them.
    EXPECT_EQ(info.ReserveDimRiftStartTime1(), info.DimRiftEndTime());
    // The number stays 0 for an account with no earlier rift of its own, even though the id of a
    // previous rift is given.
    EXPECT_EQ(info.PrevDimRiftNo(), 0);
    EXPECT_EQ(info.Stage(), 1);
    EXPECT_EQ(info.LastPEnergyTime(), client.account().lastSeenTime);
}

TEST_F(RiftRules, OpponentsComeAsSnapshotsThatTheClientReads)
{
    // The first stage halves nothing: 250,000 at its weight of 0.78 is in the first band.
    const auto found = Search(250'000);
    EXPECT_EQ(found.MatchCombatSectionId(), 1);
    // The reply repeats the power as sent; the weight is used only for the matching.
    EXPECT_EQ(found.MyCombatPower(), 250'000);
    ASSERT_EQ(found.EnemyDeckInfoListCount(), 3);
    for (const S_DIM_RIFT_DECK& enemy : found.EnemyDeckInfoListList()) {
        // The client's own reader decodes the deck, so a snapshot that the game could not read
        // fails here.
        const Ref<DimRiftDeckInfo> snapshot = DimRiftDeckInfo::RiftDeckInfoToClient(enemy);
        ASSERT_TRUE(snapshot) << enemy.Nick();
        EXPECT_EQ(snapshot->KestrelInfoList.Count(), 5);
        EXPECT_EQ(snapshot->Nickname, enemy.Nick());
        EXPECT_LE(enemy.CombatPower(), 299'999);
        EXPECT_GT(snapshot->KestrelInfoList[0]->Id, 0);
    }
    // At the weight of 0.78 this is matched at 546,000, above the first band's top of 299,999.
    EXPECT_EQ(Search(700'000).MatchCombatSectionId(), 2);
}

TEST_F(RiftRules, OpponentsStandNearThePlayersPower)
{
    // 35,000 at the first stage's weight of 0.78 is matched at 27,300, far under the first band's top of 299,999.
    constexpr int Power = 35'000;
    constexpr int Matched = 27'300;
    // Five searches of three opponents put fifteen of them to the test.
    for (int search = 0; search < 5; ++search) {
        const auto found = Search(Power);
        ASSERT_EQ(found.EnemyDeckInfoListCount(), 3);
        for (const S_DIM_RIFT_DECK& offered : found.EnemyDeckInfoListList()) {
            // The band is a fifth to either side of the matched power, 21,840 to 32,760.
            // Multiplying before dividing keeps the whole numbers exact.
            EXPECT_GE(offered.CombatPower(), Matched * 8 / 10) << offered.Nick();
            EXPECT_LE(offered.CombatPower(), Matched * 12 / 10) << offered.Nick();
        }
    }
}

TEST_F(RiftRules, AWinEarnsDEnergyByTheStagesWeightAndTheFreeEntriesRunOut)
{
    const S_DIM_RIFT_DECK enemy = Search(250'000).GetEnemyDeckInfoList(0);
    // Read before the first start, so the final comparison covers the free entry as well as the
    // paid one.
    const int energy = client.account().riftEnergy;
    const auto started = Granted<P_DIM_RIFT_START_ACK>(Start(enemy));
    // The five heroes have not entered yet, so their first fight is free.
    EXPECT_EQ(started.UsePEnergy(), 0);
    EXPECT_EQ(started.EnemyDeckInfo().Nick(), enemy.Nick());
    EXPECT_EQ(client.account().rift.deck, "mine");

    const auto won = End(true);
    // Power times 1.0 times 0.05, rounded down.
    EXPECT_EQ(won.GainDEnergy(), enemy.CombatPower() / 20);
    EXPECT_EQ(won.Stage(), 1);
    EXPECT_EQ(won.GainDimRiftPoint(), 10);
    EXPECT_EQ(Info().WinCount(), 1);
    // The end closed the fight, so a second one finds nothing to settle.
    EXPECT_EQ(ResultOf(Whole(New<P_DIM_RIFT_END_REQ>().SetDimRiftNo(Info().DimRiftNo()))), RC_NOT_EXIST_DIM_RIFT_INFO);

    // The same five again within three hours pay 10 P-energy each.
    const auto again = Granted<P_DIM_RIFT_START_ACK>(Start(Search(250'000).GetEnemyDeckInfoList(1)));
    // Five heroes at 10 each make 50. The opponent is another one this time, so the charge goes
    // with the player's heroes.
    EXPECT_EQ(again.UsePEnergy(), 50);
    EXPECT_EQ(client.account().riftEnergy, energy - 50);
    EXPECT_EQ(End(false).GainDEnergy(), 0);
    // The loss takes the count from 1 back to 0, besides earning no D-energy.
    EXPECT_EQ(Info().WinCount(), 0);
}

TEST_F(RiftRules, WinsClimbThroughAPromotionSeries)
{
    // Searches again before each fight, so the opponent named is always a current offer.
    const auto fight = [&](bool isWin) {
        Granted<P_DIM_RIFT_START_ACK>(Start(Search(250'000).GetEnemyDeckInfoList(0)));
        return End(isWin);
    };
    // The same five heroes fight ten times at up to 50 P-energy, at most 500 in all, so the energy
    // cannot run out halfway.
    Edit([](Turn& turn) { turn.account.riftEnergy = 10'000; });
    for (int win = 0; win < 3; ++win)
        fight(true);
    // The fourth win in a row does not lift the stage yet; it is the first of the series, which is
    // what the next line reads.
    EXPECT_EQ(fight(true).Stage(), 1);
    EXPECT_EQ(Info().Winning(), 1);
    // A loss in the series starts the stage over.
    fight(false);
    EXPECT_EQ(Info().WinCount(), 0);
    // Counted from zero again, five wins in a row are needed: three to reach the series and two
    // within it.
    for (int win = 0; win < 5; ++win)
        fight(true);
    EXPECT_EQ(Info().Stage(), 2);
    EXPECT_EQ(Info().WinCount(), 0);
}

TEST_F(RiftRules, AFightLeftWithoutItsEndIsLostAndItsOfferStaysForTheNextStart)
{
    const S_DIM_RIFT_DECK enemy = Search(250'000).GetEnemyDeckInfoList(0);
    Granted<P_DIM_RIFT_START_ACK>(Start(enemy));
    End(true);
    // The opponent of the finished fight can be started against again without a new search.
    Granted<P_DIM_RIFT_START_ACK>(Start(enemy));

    // The game quit before the end, and maybe before the start's reply: it offers the same opponent again.
    client.LogIn();
    // The login settled the open fight as a loss, which also wiped out the win before it.
    EXPECT_EQ(Info().WinCount(), 0);
    EXPECT_EQ(ResultOf(Whole(New<P_DIM_RIFT_END_REQ>().SetDimRiftNo(Info().DimRiftNo()).SetIsWin(true))),
              RC_NOT_EXIST_DIM_RIFT_INFO);
    // Uses the opponent from before the login, so this start succeeds only if the offer has
    // outlived the lost fight.
    Granted<P_DIM_RIFT_START_ACK>(Start(enemy));
    EXPECT_EQ(End(true).Stage(), 1);
    EXPECT_EQ(Info().WinCount(), 1);
}

TEST_F(RiftRules, RefuseWhatTheRiftDoesNotAllow)
{
    const S_DIM_RIFT_DECK enemy = Search(250'000).GetEnemyDeckInfoList(0);
    const int number = Info().DimRiftNo();
    // An id of 0 leaves the fifth slot empty, which makes four heroes. Quest 2 is refused for its
    // order because quest 1 is still open, while quest 1 itself is refused for lack of energy.
    ExpectRefusals({
        {"a rift that is over", Whole(Start(enemy).SetDimRiftNo(number - 1)), RC_DIM_RIFT_NEW_RIFT_START},
        {"four heroes", Whole(Start(enemy).SetKestrelId5(0)), RC_DIM_RIFT_KESTREL_COUNT},
        {"an opponent not offered",
         Whole(Start(S_DIM_RIFT_DECK::CreateBuilder().SetCombatPower(1).SetNick("x").SetDeckInfo("").Build())),
         RC_WRONG_MATCH_SECTION},
        {"P-energy and crystals short", Whole(Start(enemy)), RC_NOT_ENOUGH_GEM,
         [](Account& a) {
             // Marks every hero as having fought just now, which takes away the free entries.
             // Otherwise the start would cost nothing and be granted.
             for (auto& [id, hero] : a.heroes)
                 hero.lastRiftTime = a.lastSeenTime;
             // Both have to be zero: crystals stand in for missing P-energy, and the refusal names
             // them.
             a.riftEnergy = 0;
             a.crystals = 0;
         }},
        {"a quest that is not due",
         Whole(New<P_DIM_RIFT_DENERGY_REWARD_REQ>().SetDimRiftNo(number).SetDEnergyQuestId(2)),
         RC_WRONG_DIM_RIFT_QUEST},
        {"a quest without its D-energy",
         Whole(New<P_DIM_RIFT_DENERGY_REWARD_REQ>().SetDimRiftNo(number).SetDEnergyQuestId(1)),
         RC_NOT_ENOUGH_DIM_RIFT_ENERGY},
        {"the previous rift's reward without taking part",
         Whole(New<P_DIM_RIFT_PREV_REWARD_REQ>().SetPrevDimRiftNo(number - 1)), RC_NOT_EXIST_DIM_RIFT_INFO},
    });
}

TEST_F(RiftRules, TheQuestsPayInOrderAndTheNextRiftPaysTheRankOnce)
{
    // Kept for later, because Info gives the next rift's number once the days have passed.
    const int number = Info().DimRiftNo();
    // Enough for the first two quests but not for the third.
    Edit([](Turn& turn) { turn.account.rift.dEnergy = 45'000; });
    const auto claim = [&](int quest) {
        return Whole(New<P_DIM_RIFT_DENERGY_REWARD_REQ>().SetDimRiftNo(number).SetDEnergyQuestId(quest));
    };
    EXPECT_GT(Granted<P_DIM_RIFT_DENERGY_REWARD_ACK>(claim(1)).RewardListCount(), 0);
    Granted<P_DIM_RIFT_DENERGY_REWARD_ACK>(claim(2));
    EXPECT_EQ(ResultOf(claim(3)), RC_NOT_ENOUGH_DIM_RIFT_ENERGY);
    // This is the last quest claimed, not the next one due.
    EXPECT_EQ(Info().DEnergyQuestId(), 2);

    // Fourteen days lead into the very next rift, whose number is one higher.
    PassDays(14);
    const auto info = Info();
    EXPECT_EQ(info.DimRiftNo(), number + 1);
    EXPECT_EQ(info.PrevDimRiftNo(), number);
    EXPECT_EQ(info.PrevDimRiftReward(), ERewardRecvState::RRS_NOT_RECV);
    // The new rift starts from zero, while the rank request below still reports the old 45,000.
    EXPECT_EQ(info.DEnergy(), 0);

    const auto rank = Granted<P_DIM_RIFT_PREV_RANK_ACK>(New<P_DIM_RIFT_PREV_RANK_REQ>().SetPrevDimRiftNo(number));
    EXPECT_EQ(rank.DEnergy(), 45'000);
    EXPECT_EQ(rank.PrevDEnergyQuestId(), 2);
    // The rank follows from the sum n x n x 3,000: player 3 has 27,000 and stays behind 45,000,
    // player 4 has 48,000 and is ahead. Nine players ahead make rank 10.
    EXPECT_EQ(rank.UserCount(), MadeUpPlayerCount + 1);
    // Made-up player n gathers 3,000 n², so players 4 to 12 are ahead.
    EXPECT_EQ(rank.Rank(), 10);

    // The same request is sent twice, so the second refusal can come only from the reward already
    // paid.
    const auto reward = New<P_DIM_RIFT_PREV_REWARD_REQ>().SetPrevDimRiftNo(number);
    EXPECT_EQ(Granted<P_DIM_RIFT_PREV_REWARD_ACK>(reward).Rank(), 10);
    EXPECT_EQ(ResultOf(reward), RC_ALREADY_RECV_REWARD);
}

} // namespace
} // namespace orvex::server
