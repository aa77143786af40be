/*
 * Plays the lobby's requests against a local server as one logged-in player and checks the
 * answers, the result codes and the account that the server keeps. The inherited client is that
 * player and login is the answer to a login made before the test body, which later balances are
 * compared with. New and Whole build a request, Granted returns its typed answer and ResultOf its
 * result code. Edit reaches into the server's state where no request can set the scene, and
 * PassDays moves the calendar for rules that depend on the day.
 */
#include "protocol/account/Account.h"
#include "protocol/common/MakeReward.h"
#include "protocol/event/InGameEvent.h"
#include "protocol/guild/Guild.h"
#include "protocol/guild/GuildShop.h"
#include "protocol/hero/HeroList.h"
#include "protocol/mission/Mission.h"
#include "protocol/shop/Shop.h"
#include "protocol/social/Friend.h"
#include "protocol/social/Mail.h"
#include "protocol/social/Visit.h"
#include "protocol/store/Promotion.h"
#include "protocol/store/Purchase.h"
#include "server/game/Social.h"
#include "server/web/Platform.h"
#include "support/RulesFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;
using enum EFriendState;
using enum ERewardType;

class LobbyRules : public RulesFixture {
protected:
    // Asks the server anew at each call, so a test sees the mailbox as it stands after a
    // collection or after days have passed.
    auto Mails() { return Granted<P_MAIL_LIST_ACK>(New<P_MAIL_LIST_REQ>()).MailListList(); }

    // The caller states both attachments, so a test can claim something other than what the mail
    // holds. The advert bonus is claimed each time, which matters for a mail whose code grants
    // one: 100 gold then pays 150.
    static WireMessage Collect(int64_t mail, const S_REWARD& first, const S_REWARD& second)
    {
        return Whole(New<P_MAIL_RECV_REQ>().SetMailGuid(mail).SetAttach1(first).SetAttach2(second).SetIsAdBonus(true));
    }

    // Takes the player as a parameter because a friendship is read from both ends. Reducing each
    // record to its state lets a test compare the whole list at once, which also proves that there
    // is no further friend.
    static List<EFriendState> FriendStates(RawClient& player)
    {
        return player.Ask<P_FRIEND_LIST_ACK>(New<P_FRIEND_LIST_REQ>()).FriendListList().Map([](const S_FRIEND& other) {
            return other.State();
        });
    }
};

// Each row holds a label, a request, the expected result code and, where the fresh account would
// not be refused for that reason, an edit of the account.
TEST_F(LobbyRules, RefuseWhatCannotBeHad)
{
    // These helpers return finished messages instead of sending them, so one table can hold
    // requests of different types.
    const auto deck = [](int number) { return Whole(New<P_MISSION_DECK_BUY_REQ>().SetDeckNum(number)); };
    const auto summon = [](int hero) { return Whole(New<P_KESTREL_GET_REQ>().SetKestrelId(hero)); };
    const auto product = [](int id) { return Whole(New<P_SHOP_BUY_REQ>().SetShopId(id)); };
    const auto rename = [](const char* nick) { return Whole(New<P_FUNC_SHOP_BUY_REQ>().SetShopId(1).SetNick(nick)); };
    // The edits are what makes several rows fail: hero 103240000, product 21 and the nickname
    // "Wanderer" are all granted to an unedited account in the tests below. Setting purchase 201
    // to a count of 1 likewise takes the place of a first purchase. Deck 3 is refused because deck
    // 2 has to come first, while deck 4 is refused even with both extra decks owned.
    ExpectRefusals({
        {"third deck first", deck(3), RC_NOT_PREV_EXTEND},
        {"a fourth deck", deck(4), RC_ALREADY_EXTEND, [](Account& a) { a.extraDecks = 2; }},
        {"an owned hero", summon(leader()), RC_ALREADY_OWN_KESTREL},
        {"a hero without pieces", summon(103250000), RC_NOT_ENOUGH_ITEM},
        {"a hero without gold", summon(103240000), RC_NOT_ENOUGH_GOLD, [](Account& a) { a.gold = 4'999; }},
        {"a chest as a product", product(42), RC_WRONG_SHOP_TYPE},
        {"stamina without crystals", product(21), RC_NOT_ENOUGH_GEM, [](Account& a) { a.crystals = 0; }},
        {"a nickname in use", rename("lantern"), RC_ALREADY_USE_NICK},
        {"a nickname without crystals", rename("Wanderer"), RC_NOT_ENOUGH_GEM, [](Account& a) { a.crystals = 0; }},
        {"an unknown coupon", Whole(New<P_PLINTH_COUPON_USE_REQ>().SetCouponCode("x")),
         RC_PLINTH_COUPON_NOT_EXIST_NUMBER},
        {"a forged receipt", Whole(New<P_BM_SHOP_BUY_REQ>().SetId(1).SetStampToken("x")), RC_PLINTH_PURCHASE_FAIL},
        {"a package twice", Whole(New<P_BM_SHOP_BUY_CHECK_REQ>().SetId(201)), RC_CANNOT_BUY_COUNT_LIMIT,
         [](Account& a) { a.purchases.Set(201, {.count = 1}); }},
        {"another attachment", Collect(1, MakeReward(RW_GOLD, 0, 1), MakeReward({}, 0, 0)), RC_WRONG_MAIL_ATTACH_INFO},
        {"oneself as a friend", Whole(New<P_FRIEND_INVITE_REQ>().SetFGuid(client.number())), RC_NOT_EXIST_ACCOUNT},
        {"accepting no request", Whole(New<P_FRIEND_INVITE_RESPONSE_REQ>().SetFGuid(3)), RC_FRIEND_STATE_ERROR},
        {"points for a stranger", Whole(New<P_FRIEND_POINT_SEND_REQ>().SetFGuid(3)), RC_NOT_FRIEND},
        {"an unknown nickname", Whole(New<P_FRIEND_SEARCH_REQ>().SetFNick("nobody")), RC_NOT_EXIST_ACCOUNT},
    });
}

// Balances are checked against the prices that the answers report, not against fixed numbers, so
// the test holds when the price tables change but fails when an answer and the account disagree.
TEST_F(LobbyRules, PurchasesReportWhatTheyTookAndGave)
{
    const auto hero = Granted<P_KESTREL_GET_ACK>(New<P_KESTREL_GET_REQ>().SetKestrelId(103240000));
    const auto deck = Granted<P_MISSION_DECK_BUY_ACK>(New<P_MISSION_DECK_BUY_REQ>().SetDeckNum(2));
    EXPECT_EQ(deck.DeckNum(), 2);
    const auto rename = [](const char* nick) { return Whole(New<P_FUNC_SHOP_BUY_REQ>().SetShopId(1).SetNick(nick)); };
    const auto nick = Granted<P_FUNC_SHOP_BUY_ACK>(rename("Wanderer"));
    // A second rename straight after the first is refused. The checks below also show that it had
    // no effect: the crystals fall by one rename's price and the nickname stays the first one.
    EXPECT_EQ(ResultOf(rename("Rambler")), RC_CANNOT_BUY_TIME_LIMIT);

    // Logging in again makes the server report its stored balances. Hero and deck are both paid in
    // gold, so their prices are subtracted together, while the rename alone is paid in crystals.
    const P_LOGIN_ACK later = client.LogIn();
    EXPECT_EQ(later.Gold(), login.Gold() - hero.UseGold() - deck.Price().PriceCount());
    EXPECT_EQ(later.Gem(), login.Gem() - nick.Price().PriceCount());
    EXPECT_EQ(later.MissionDeckCount(), 2);
    EXPECT_EQ(later.Nick(), "Wanderer");
    EXPECT_TRUE(client.account().heroes.ContainsKey(103240000));
}

/// Each lobby advert pays the next reward of the chain, and the chest row's advert pays nothing that the server keeps.
TEST_F(LobbyRules, ALobbyAdvertPaysTheNextRewardOfTheChain)
{
    // With the gold at zero, the balance after the first advert is the reward itself, 3'000.
    Edit([](Turn& turn) { turn.account.gold = 0; });
    const auto watched = [&](EAdViewRewardType type) {
        return Granted<P_AD_VIEW_REWARD_ACK>(New<P_AD_VIEW_REWARD_REQ>().SetAdType(type));
    };
    const auto first = watched(EAdViewRewardType::AVRT_MAIN_LOBBY);
    ASSERT_EQ(first.RewardListCount(), 1);
    EXPECT_EQ(first.GetRewardList(0).RewardType(), static_cast<int>(RW_GOLD));
    EXPECT_EQ(client.account().gold, 3'000);
    const auto second = watched(EAdViewRewardType::AVRT_MAIN_LOBBY);
    ASSERT_EQ(second.RewardListCount(), 1);
    EXPECT_EQ(second.GetRewardList(0).RewardType(), static_cast<int>(RW_STAMINA));
    // Two values are kept: the views counted for the day and the position in the chain. After two
    // views the count is 2 and the next reward to pay is number 3.
    EXPECT_EQ(client.account().advertViews, 2);
    EXPECT_EQ(client.account().advertReward, 3);

    // The chest advert is granted with an empty reward list and leaves the count of lobby views at
    // 2, so it does not use up a step of the lobby's chain.
    const auto chest = watched(EAdViewRewardType::AVRT_GACHA);
    EXPECT_EQ(chest.AdType(), EAdViewRewardType::AVRT_GACHA);
    EXPECT_EQ(chest.RewardListCount(), 0);
    EXPECT_EQ(client.account().advertViews, 2);

    // The count restarts with the day, so the view after it makes 1 and not 3.
    PassDays(1);
    watched(EAdViewRewardType::AVRT_MAIN_LOBBY);
    EXPECT_EQ(client.account().advertViews, 1) << "a new day counts anew";
}

// Three purchases of the same product: the second costs more than the first, and the third, a day
// later, costs the first price again.
TEST_F(LobbyRules, StaminaGetsDearerForADay)
{
    const auto buy = [&] { return Granted<P_SHOP_BUY_ACK>(New<P_SHOP_BUY_REQ>().SetShopId(21)); };
    const auto first = buy();
    // This must be checked before the next purchase, which would add its own stamina to the
    // account.
    EXPECT_EQ(client.account().stamina.value, login.Stamina() + first.Reward().RewardCount());
    EXPECT_GT(buy().Price().PriceCount(), first.Price().PriceCount());
    PassDays(1);
    EXPECT_EQ(buy().Price(), first.Price());
}

// The same mission is won once with the buff and once after it has run out. The wait is two days
// because the mission event alternates daily between two difficulties; after one day the event
// would differ too and blur the comparison.
TEST_F(LobbyRules, AGoldBuffRaisesAWinsGoldWhileItLasts)
{
    const auto gold = [&] {
        return Granted<P_MISSION_END_ACK>(New<P_MISSION_END_REQ>().SetMapId(601010000).SetIsWin(true)).RewardGold();
    };
    Granted<P_FUNC_SHOP_BUY_ACK>(New<P_FUNC_SHOP_BUY_REQ>().SetShopId(4));
    const int buffed = gold();
    PassDays(2); // on the same day of the missions' events
    // Multiplying before dividing keeps the integer arithmetic exact to the last unit: a plain win
    // of 101 gold would give 303 / 2 = 151, whereas 3 / 2 on its own would be 1.
    EXPECT_EQ(buffed, gold() * 3 / 2);
}

// The test does not assume which difficulty has its event on the starting day. It asks, wins once
// on each of two consecutive days and then sorts the two wins into boosted and plain.
TEST_F(LobbyRules, TheMissionEventOfTheDayRaisesTheWinsOfItsDifficulty)
{
    const auto win = [&] {
        return Granted<P_MISSION_END_ACK>(New<P_MISSION_END_REQ>().SetMapId(601010000).SetIsWin(true));
    };
    // Reports whether today's event is for difficulty 0, and on the way checks the pair of mission
    // events that the server announces. The two difficulties are 0 and 1, so their sum must be 1,
    // whichever comes first.
    const auto isEasyDay = [&] {
        const auto events =
            client.Ask<P_INGAME_EVENT_ACK>(New<P_INGAME_EVENT_REQ>())
                .IngameEventListList()
                .FindAll([](const auto& event) { return event.Type() == EInGameEventType::EET_MISSION; });
        EXPECT_EQ(events.Count(), 2);
        EXPECT_LE(events[0].StartTime(), local.clock().now());
        EXPECT_EQ(events[0].EndTime(), events[1].StartTime()) << "today's, then tomorrow's";
        EXPECT_NE(events[0].Seq(), events[1].Seq());
        EXPECT_EQ(events[0].Difficulty() + events[1].Difficulty(), 1) << "easy and normal take turns";
        return events[0].Difficulty() == 0;
    };
    const bool easyToday = isEasyDay();
    const auto first = win();
    PassDays(1);
    // A day later the answer must have flipped; otherwise both wins would fall under the same
    // event and the comparison below would mean nothing.
    EXPECT_NE(isEasyDay(), easyToday);
    const auto second = win();
    // Mission 601010000 gains from the easy event, so the win on the easy day is the boosted one,
    // be it the first or the second.
    const auto& boosted = easyToday ? first : second;
    const auto& plain = easyToday ? second : first;
    EXPECT_EQ(boosted.RewardGold(), plain.RewardGold() * 150 / 100);
    EXPECT_EQ(boosted.RewardUserExp(), plain.RewardUserExp() * 120 / 100);
}

// A receipt is a token issued by the platform for a purchase. Handing it in grants the goods, and
// handing in the same token again must fail.
TEST_F(LobbyRules, AReceiptIsDeliveredOnceAndTheFirstCrystalsAreDoubled)
{
    const int crystals = local.tables()["Shop_BM"].Get(1).Int("m_iGemAmount");
    // The first round expects the doubled amount and the second the plain one, so the two receipts
    // bring three times the table's amount in total.
    for (const int expected : {2 * crystals, crystals}) {
        std::string token;
        // The purchase is made on the platform directly, as only its token travels in the request.
        // The token is copied out because the turn is available only inside the Edit call.
        Edit([&](Turn& turn) { token = turn.platform.Purchase(turn.account.number, 1).value().purchaseToken; });
        const auto handIn = Whole(New<P_BM_SHOP_BUY_REQ>().SetId(1).SetStampToken(token));
        EXPECT_EQ(Granted<P_BM_SHOP_BUY_ACK>(handIn).BuyGem(), expected);
        EXPECT_EQ(ResultOf(handIn), RC_PLINTH_PURCHASE_FAIL);
    }
    // This total is checked before the further purchases below, so nothing but the two receipts
    // can have changed it.
    EXPECT_EQ(client.account().crystals, login.Gem() + 3 * crystals);
    EXPECT_EQ(Granted<P_BM_SHOP_BUY_ACK>(New<P_BM_SHOP_BUY_REQ>().SetId(402)).GainTierPoint(), 100);
    // The hero shop sells for money too; a hero bought again comes as twice its pieces, as its question promises.
    const auto buyHero = [&] {
        std::string token;
        Edit([&](Turn& turn) { token = turn.platform.Purchase(turn.account.number, 611).value().purchaseToken; });
        return Granted<P_BM_SHOP_BUY_ACK>(New<P_BM_SHOP_BUY_REQ>().SetId(611).SetStampToken(token));
    };
    constexpr int Coralie = 102750000;
    // The first purchase brings the hero itself as a single item of the hero type.
    const auto first = buyHero();
    ASSERT_EQ(first.BuyItemListCount(), 1);
    EXPECT_EQ(first.GetBuyItemList(0).RewardType(), int(RW_KESTREL));
    EXPECT_TRUE(client.account().heroes.ContainsKey(Coralie));
    const Row coralie = local.tables()["CONTENT_KESTREL"].Get(Coralie);
    const auto again = buyHero();
    ASSERT_EQ(again.BuyItemListCount(), 1);
    EXPECT_EQ(again.GetBuyItemList(0).RewardId(), coralie.Int("m_iKestrelPieceID"));
    EXPECT_EQ(again.GetBuyItemList(0).RewardCount(), 2 * coralie.Int("m_iKestrelPiece"));
    // The account holds exactly the pieces of the second purchase, so the first one brought the
    // hero and no pieces.
    EXPECT_EQ(client.account().items[coralie.Int("m_iKestrelPieceID")], 2 * coralie.Int("m_iKestrelPiece"));
}

// The mailbox is filled from three sources: a coupon, a survey saved twice and a mail sent
// directly. That makes 1 + 2 + 1 = 4 mails.
TEST_F(LobbyRules, MailIsCollectedOnceAtTheServersAmountAndExpires)
{
    const auto coupon = Whole(New<P_PLINTH_COUPON_USE_REQ>().SetCouponCode("WELCOME"));
    EXPECT_EQ(ResultOf(coupon), RC_SUCCESS);
    EXPECT_EQ(ResultOf(coupon), RC_PLINTH_COUPON_ALREADY_USE);
    for (int time = 0; time < 2; ++time)
        Granted<P_SURVEY_SAVE_ACK>(New<P_SURVEY_SAVE_REQ>());
    // The direct mail has a code that adds 50 percent for a watched advert, which the coupon and
    // the surveys are not relied on for.
    Edit([](Turn& turn) {
        SendMail(turn, turn.account, EMailCode::MC_AD_BONUS_REWARD_50, {MakeReward(RW_GOLD, 0, 100)});
    });
    ASSERT_EQ(Mails().Count(), 4);

    // The mail sent last is the last in the list.
    const auto mail = Mails().Last();
    // The claim names the right kind of reward but 9999 gold instead of 100. The server pays from
    // its own record: 100 plus the bonus of half, hence 150 more than at login.
    const auto collect = Collect(mail.MailGuid(), MakeReward(RW_GOLD, 0, 9999), mail.Attach2());
    EXPECT_FALSE(Granted<P_MAIL_RECV_ACK>(collect).HasAttach2());
    EXPECT_EQ(client.account().gold, login.Gold() + 150);
    EXPECT_EQ(ResultOf(collect), RC_DELETED_MAIL);
    // Three mails are still uncollected here, so an empty list shows that they have expired.
    PassDays(30);
    EXPECT_TRUE(Mails().IsEmpty());
}

// Two real clients on one server go through invitation, acceptance, a gift of points and removal,
// and each step is checked on the side that it should reach.
TEST_F(LobbyRules, AFriendshipHasTwoSides)
{
    RawClient other(local);
    other.LogIn("other");
    const int64_t number = other.number();
    Granted<P_FRIEND_INVITE_ACK>(New<P_FRIEND_INVITE_REQ>().SetFGuid(number));
    EXPECT_EQ(FriendStates(client), List{FS_SEND});
    EXPECT_EQ(FriendStates(other), List{FS_RECV});
    other.Ask<P_FRIEND_INVITE_RESPONSE_ACK>(
        New<P_FRIEND_INVITE_RESPONSE_REQ>().SetFGuid(client.number()).SetResponseType(EResponseType::ERT_ALLOW));
    EXPECT_EQ(FriendStates(client), List{FS_FRIEND});

    // The answer tells how many points were sent, and a second gift straight afterwards is refused
    // by the cooldown. The receiver's next login must show the points of one gift only.
    const int points = Granted<P_FRIEND_POINT_SEND_ACK>(New<P_FRIEND_POINT_SEND_REQ>().SetFGuid(number)).SendFPt();
    EXPECT_EQ(ResultOf(New<P_FRIEND_POINT_SEND_REQ>().SetFGuid(number)), RC_FPT_COOL_TIME);
    EXPECT_EQ(other.LogIn("other").FPtBox(), points);
    // One side deletes the friendship and the other side's list is read, because the removal has
    // to reach both accounts.
    Granted<P_FRIEND_DELETE_ACK>(New<P_FRIEND_DELETE_REQ>().SetFGuid(number));
    EXPECT_TRUE(FriendStates(other).IsEmpty());
}

/// The league ranks the friends by the points in their records, so each carries the points that the rankings show.
TEST_F(LobbyRules, AFriendCarriesTheLeaguePointsOfTheRankings)
{
    BecomeVeteran();
    const auto friends = Granted<P_FRIEND_LIST_ACK>(New<P_FRIEND_LIST_REQ>()).FriendListList();
    // Without a friend the loop below would pass without checking anything.
    ASSERT_FALSE(friends.IsEmpty());
    for (const S_FRIEND& other : friends) {
        const int64_t guid = other.BasicInfo().Guid();
        const auto league =
            Granted<P_USER_VISIT_DIM_WAR_INFO_ACK>(New<P_USER_VISIT_DIM_WAR_INFO_REQ>().SetUserGuid(guid));
        EXPECT_GT(other.DimwarPoint(), 0) << guid;
        EXPECT_EQ(other.DimwarPoint(), league.Score()) << guid;
    }
}

// A made-up player is found by nickname, appears among the recommendations and can be visited like
// a real one.
TEST_F(LobbyRules, AMadeUpPlayerCanBeFoundVisitedAndBefriended)
{
    const auto recommended = [&] {
        return Granted<P_FRIEND_RECOMMEND_LIST_ACK>(New<P_FRIEND_RECOMMEND_LIST_REQ>()).RecommendFriendListList();
    };
    const auto found = Granted<P_FRIEND_SEARCH_ACK>(New<P_FRIEND_SEARCH_REQ>().SetFNick("lantern")).UserInfo();
    EXPECT_TRUE(recommended().Contains(found));
    EXPECT_GE(Granted<P_USER_VISIT_ACK>(New<P_USER_VISIT_REQ>().SetUserGuid(found.Guid())).KestrelListCount(), 5);
    EXPECT_EQ(
        Granted<P_USER_VISIT_TOWER_INFO_ACK>(New<P_USER_VISIT_TOWER_INFO_REQ>().SetUserGuid(found.Guid())).Floor(), 4);

    // No second client answers this invitation. A made-up player becomes a friend at once, where a
    // real one would first leave the sender in the FS_SEND state, and then drops out of the
    // recommendations.
    Granted<P_FRIEND_INVITE_ACK>(New<P_FRIEND_INVITE_REQ>().SetFGuid(found.Guid()));
    EXPECT_EQ(FriendStates(client), List{FS_FRIEND});
    EXPECT_FALSE(recommended().Contains(found));
}

// Both requests must be granted with empty contents, not refused, for a player who belongs to no
// guild.
TEST_F(LobbyRules, TheHubsGuildQuestionsAreNoErrorWithoutAGuild)
{
    EXPECT_FALSE(Granted<P_GUILD_INFO_ACK>(New<P_GUILD_INFO_REQ>()).HasMyGuildInfo());
    EXPECT_EQ(Granted<P_GUILD_BUFF_INFO_ACK>(New<P_GUILD_BUFF_INFO_REQ>()).BuffListCount(), 0);
}

} // namespace
} // namespace orvex::server
