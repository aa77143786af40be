/*
 * Checks how the client applies what servers send: rewards and prices move the balances in
 * UserManager, a server time sets the clock, and the gateway's JSON becomes a GatewayReply. It
 * also checks that a request already queued is not queued again. OrvexRPGNetwork's methods for
 * rewards and time are static and work on shared state, so the tests that change such state create
 * a World first. MergeRewards and GatewayReply::Read are tested by their return values alone.
 */
#include "features/pvp/DimRiftManager.h"
#include "net/GatewayReply.h"
#include "net/OrvexRPGNetwork.h"
#include "protocol/common/MakeReward.h"
#include "state/UserManager.h"
#include "support/GameContent.h"
#include "support/World.h"

#include <functional>
#include <gmock/gmock.h>

namespace orvex {
namespace {

using enum ERewardType;

TEST(Rewards, MergeOnlyWhatIsTheSameThing)
{
    const List<S_REWARD> won{MakeReward(RW_GOLD, 501, 100), MakeReward(RW_ITEM, 501, 2), MakeReward(RW_ITEM, 501, 3),
                             MakeReward(RW_ORB, 9001, 1),   MakeReward(RW_ORB, 9002, 1), MakeReward(RW_GOLD, 0, 5),
                             MakeReward(RW_GEM, 0, 0)};
    // Gold merges whatever its id, 100 + 5 under the first id seen, while items merge by id, 2 +
    // 3. Orbs with different ids stay apart and the gem entry with a count of 0 disappears. The 40
    // experience points go in front, and the last argument, 0, adds no entry.
    const List<S_REWARD> shown{MakeReward(RW_USEREXP, 0, 40), MakeReward(RW_GOLD, 501, 105),
                               MakeReward(RW_ITEM, 501, 5), MakeReward(RW_ORB, 9001, 1), MakeReward(RW_ORB, 9002, 1)};
    EXPECT_EQ(OrvexRPGNetwork::MergeRewards(won, 40, 0), shown);
}

TEST(Rewards, ASingleRewardIsCreditedAndItsPriceTakesItBack)
{
    World world;
    // Asking for the rift manager here also creates it. Without one, rift energy is not credited,
    // as a later test shows.
    for (const auto& [kind, balance] :
         {std::pair(RW_DIM_RIFT_POINT, &UserManager::UserRiftPoint()), std::pair(RW_GOLD, &UserManager::UserGold()),
          std::pair(RW_DIM_RIFT_PENERGY, &DimRiftManager::Instance()->UserRiftPEnergy())}) {
        const int before = balance->Value();
        OrvexRPGNetwork::ProcessReward(MakeReward(kind, 0, 30));
        EXPECT_EQ(balance->Value(), before + 30);
        // The reward's number is used as the price type, so this also requires the two enums to
        // agree on these three kinds.
        OrvexRPGNetwork::ProcessPrice(S_PRICE::CreateBuilder().SetPriceType(int(kind)).SetPriceCount(30).Build());
        EXPECT_EQ(balance->Value(), before);
    }
}

TEST(Rewards, PiecePointsMoveOnlyByASinglePrice)
{
    World world;
    const auto price = [](EPriceType type, int count) {
        return S_PRICE::CreateBuilder().SetPriceType(ToInt(type)).SetPriceCount(count).Build();
    };
    const auto drawn = S_GACHA_REWARD::CreateBuilder()
                           .SetRewardType(ToInt(RW_PIECE_POINT))
                           .SetRewardId(0)
                           .SetRewardCount(30)
                           .SetRewardEvolution(0)
                           .SetOriginalKestrelId(0)
                           .Build();
    ObInt& points = UserManager::UserPiecePoint();
    // Both balances start at 100, so the expected values below can be read as changes from it.
    points.Value(100);
    UserManager::goldServer(100);

    // Each list carries gold too, to show that the list itself was applied.
    const struct {
        const char* path;
        std::function<void()> apply;
        // The balances expected after the step, not the change it makes.
        int points;
        int gold;
    } cases[] = {
        {"a reward", [] { OrvexRPGNetwork::ProcessReward(MakeReward(RW_PIECE_POINT, 0, 30)); }, 100, 100},
        {"a reward list",
         [] {
             OrvexRPGNetwork::ProcessRewardList({MakeReward(RW_PIECE_POINT, 0, 30), MakeReward(RW_GOLD, 0, 5)}, true);
         },
         100, 105},
        {"a drawn list", [&] { OrvexRPGNetwork::ProcessGachaRewardList({drawn}); }, 100, 105},
        {"a price list",
         [&] {
             OrvexRPGNetwork::ProcessPriceList({price(EPriceType::PT_PIECE_POINT, 30), price(EPriceType::PT_GOLD, 5)});
         },
         100, 100},
        {"a single price", [&] { OrvexRPGNetwork::ProcessPrice(price(EPriceType::PT_PIECE_POINT, 30)); }, 70, 100},
    };
    // The steps share one state and their order matters. Gold goes from 100 to 105 with the reward
    // list and back to 100 with the price list, while the points stay at 100 until the single
    // price takes 30 and leaves 70.
    for (const auto& step : cases) {
        step.apply();
        EXPECT_EQ(points.Value(), step.points) << step.path;
        EXPECT_EQ(UserManager::goldServer(), step.gold) << step.path;
    }
}

TEST(Rewards, RiftEnergyWithoutARiftManagerMakesNone)
{
    World world;
    OrvexRPGNetwork::ProcessReward(MakeReward(RW_DIM_RIFT_PENERGY, 0, 30));
    OrvexRPGNetwork::ProcessPrice(
        S_PRICE::CreateBuilder().SetPriceType(int(RW_DIM_RIFT_PENERGY)).SetPriceCount(5).Build());
    // Neither the reward nor the price may create the manager as a side effect. An earlier test
    // does create one, so this also needs that instance to have gone with its World.
    EXPECT_FALSE(DimRiftManager::IsInstantiated());
}

TEST(Senders, DropOnlyTrueDuplicatesOfAQueuedRequest)
{
    World world;
    const auto network = OrvexRPGNetwork::Instance();
    // Without a connection each frame that is queued asks for one.
    int queued = 0;
    network->onNeedReconnectServer.Add(Forever, [&] { ++queued; });

    network->SEND_P_SHOP_BUY_REQ(1, 10);
    network->SEND_P_SHOP_BUY_REQ(1, 10);
    EXPECT_EQ(queued, 1);
    // Purchases that differ only in the token are separate requests. The second "b" is dropped
    // although "c" was queued in between, so the whole queue is compared and not just its last
    // entry: 1 + 3 makes 4.
    for (const auto* token : {"a", "b", "c", "b"})
        network->SEND_P_BM_SHOP_BUY_REQ(1, 20, token, "", 0, "", "", "");
    EXPECT_EQ(queued, 4);
}

TEST(ServerTime, RunsOnFromTheLoginWithLocalTimeBehindByTheGap)
{
    World world;
    const DateTime sundayNight(2019, 2, 3, 23, 59, 59);
    // Ties timestamp 5000 to the last second of a Sunday, with local time 3600 seconds behind the
    // server's.
    OrvexRPGNetwork::SetServerDateTime(sundayNight, 5000, 3600);
    EXPECT_EQ(OrvexRPGNetwork::ServerTimeToDateTime(5000), sundayNight);
    EXPECT_EQ(OrvexRPGNetwork::currentServerRemainSecondsWeek(), 1);

    WallClock::Advance(TimeSpan::FromSeconds(1));
    // The new time is read after this call, which takes over what the wall clock has gained.
    OrvexRPGNetwork::UpdateServerTime();
    EXPECT_EQ(OrvexRPGNetwork::CurrentLocalTimeStamp(), 5001);
    EXPECT_EQ(OrvexRPGNetwork::currentServerRemainSecondsToday(), 86400);
    // The week turns at midnight after Sunday, so a whole day and a whole week, 7 * 86400 seconds,
    // now lie ahead.
    EXPECT_EQ(OrvexRPGNetwork::currentServerRemainSecondsWeek(), 604800);
    // Locally it is still 23:00 on Sunday, which leaves one hour of the old week.
    EXPECT_EQ(OrvexRPGNetwork::currentLocalRemainSecondsWeek(), 3600);
}

TEST(GatewayReply, ReadsGroupsAndRestrictionsAndSurvivesAnythingElse)
{
    // The null in the server list must be skipped, which leaves one group. Its number comes as the
    // string "2" but as a plain 2 in the lists that refer to it, and the two must still match.
    const auto accepted = GatewayReply::Read(R"([{"Guid":"77"},{"ResultCode":{"ResultCode":0,"AccountRestore":null}},
        {"ServerList":[null,{"ServerGroup":"2","ServerIP":"a","ServerPort":5,"ChatServerIP":"b","ChatServerPort":6}]},
        {"UserServerList":[2]},{"DeActiveList":[2]},{"HotServer":null}])");
    EXPECT_EQ(accepted.userNumber, 77);
    ASSERT_EQ(accepted.gameServers.Count(), 1);
    const UIServerGroupInfo& group = accepted.gameServers[0];
    // Group 2 is in the user's list, so it is his; it is also in the list of inactive ones. With a
    // null hot server, no group is hot.
    EXPECT_TRUE(group.IsMyServer && !group.IsActiveServer && !group.IsHotServer);

    const auto banned = GatewayReply::Read(R"([{},{"ResultCode":{"ResultCode":9,"Endtime":60,"Reason":"3"}}])");
    EXPECT_EQ(banned.endTime, 60);
    EXPECT_EQ(banned.reason, "3");

    // Each text must give no user number and must not throw. The last one even has a Guid and a
    // result code of 0, but that is not enough to be accepted.
    for (const auto* text :
         {"", "<html>", "[]", R"([{"Guid":1},{"ResultCode":{"ResultCode":0,"AccountRestore":"N"}}])"})
        EXPECT_FALSE(GatewayReply::Read(text).userNumber) << text;
}

TEST_F(GameContentTest, ABanGivesItsReasonOrTheGeneralOne)
{
    const std::pair<const char*, const char*> cases[] = {
        {"3", "Reason: Abusive behaviour"},
        {"0", "Reason: Breach of the terms of service"},
        {"99", "Reason: Breach of the terms of service"},
        {"many", "Reason: Breach of the terms of service"},
    };
    // The reason comes as text, so it may be an unknown number or no number at all; both fall back
    // to the general wording. The newline in the check makes the reason stand on a line of its own
    // at the end.
    for (const auto& [reason, text] : cases) {
        const auto banned = GatewayReply::Read(
            Concat(R"([{},{"ResultCode":{"ResultCode":9,"Endtime":null,"Reason":")", reason, R"("}}])"));
        EXPECT_THAT(banned.FailureText(200), testing::EndsWith(std::string("\n") + text)) << reason;
    }
}

} // namespace
} // namespace orvex
