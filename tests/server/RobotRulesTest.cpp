#include "protocol/robot/Robot.h"
#include "support/RulesFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;

constexpr int Hearthguard = 303200000;
constexpr int Breakwater = 302700000;
constexpr int Price = 20'000;

/// A new account, which owns no robot until it is given one.
class RobotRules : public RulesFixture {
protected:
    /// Every hero that the robot's opening row names, gold to spare, and optionally another robot equipped.
    void Prepare(int robot, int equipped)
    {
        Edit([&](Turn& turn) {
            for (const int hero : turn.tables["CONTENT_TITANFRAME_OPEN"].Get(robot).Ints("m_lstNeedKestrelIds"))
                if (!turn.account.heroes.ContainsKey(hero))
                    turn.AddHero(hero);
            turn.account.robots.Clear();
            turn.account.equippedRobot = 0;
            if (equipped > 0)
                turn.account.equippedRobot = turn.AddRobot(equipped).id;
            turn.account.gold = 50'000;
        });
    }

    static WireMessage Get(int robot) { return Whole(New<P_TITANFRAME_GET_REQ>().SetId(robot)); }
    static WireMessage Equip(int old, int robot)
    {
        return Whole(New<P_TITANFRAME_EQUIP_REQ>().SetOldId(old).SetNewId(robot));
    }
};

TEST_F(RobotRules, ObtainingAndEquippingAreRefusedOutOfTurn)
{
    Prepare(Hearthguard, Breakwater);
    const auto missingHero = [](Account& a) { a.heroes.Clear(); };
    ExpectRefusals({
        {"an unknown robot", Get(999), RC_NOT_EXIST_TITANFRAME},
        {"a robot owned already", Get(Breakwater), RC_INVALID_PACKET},
        {"a robot whose heroes are missing", Get(Hearthguard), RC_NOT_OWN_KESTREL_TITANFRAME, missingHero},
        {"a second robot without its gold", Get(Hearthguard), RC_NOT_ENOUGH_GOLD,
         [](Account& a) { a.gold = Price - 1; }},
        {"equipping a robot not owned", Equip(Breakwater, Hearthguard), RC_NOT_OWN_TITANFRAME},
        {"equipping the equipped robot", Equip(Breakwater, Breakwater), RC_ALREADY_EQUIP_TITANFRAME},
    });
}

TEST_F(RobotRules, TheFirstRobotIsFreeAndTheSecondCostsItsPrice)
{
    Prepare(Hearthguard, 0);
    const auto first = Granted<P_TITANFRAME_GET_ACK>(New<P_TITANFRAME_GET_REQ>().SetId(Hearthguard));
    EXPECT_EQ(client.account().gold, 50'000);
    EXPECT_EQ(first.Id(), Hearthguard);
    EXPECT_EQ(first.Energy(), Robot::FullEnergy);
    // Its default parts, slot by slot.
    const std::vector<int> parts = {first.Equip1Id(), first.Equip2Id(), first.Equip3Id(),
                                    first.Equip4Id(), first.Equip5Id(), first.Equip6Id()};
    EXPECT_EQ(parts, (std::vector<int>{303200101, 303200102, 303200103, 303200104, 303200105, 303200106}));
    Granted<P_TITANFRAME_EQUIP_ACK>(New<P_TITANFRAME_EQUIP_REQ>().SetOldId(0).SetNewId(Hearthguard));
    EXPECT_EQ(client.account().equippedRobot, Hearthguard);

    Prepare(Breakwater, Hearthguard);
    Granted<P_TITANFRAME_GET_ACK>(New<P_TITANFRAME_GET_REQ>().SetId(Breakwater));
    EXPECT_EQ(client.account().gold, 50'000 - Price);
    EXPECT_TRUE(client.account().robots.ContainsKey(Breakwater));

    ExpectRefusals({{"an old robot that is no longer equipped", Equip(0, Breakwater), RC_NOT_EQUIP_TITANFRAME}});
    const auto swapped =
        Granted<P_TITANFRAME_EQUIP_ACK>(New<P_TITANFRAME_EQUIP_REQ>().SetOldId(Hearthguard).SetNewId(Breakwater));
    EXPECT_EQ(swapped.OldId(), Hearthguard);
    EXPECT_EQ(client.account().equippedRobot, Breakwater);
}

} // namespace
} // namespace orvex::server
