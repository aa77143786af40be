#include "protocol/robot/Robot.h"
#include "protocol/robot/RobotParts.h"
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

/// The equipped robot's weapon, with materials for a few upgrades.
class PartUpgradeRules : public RobotRules {
protected:
    PartUpgradeRules()
    {
        Prepare(Hearthguard, Hearthguard);
        Edit([](Turn& turn) {
            turn.account.items.Set(OwnMaterial, 10);
            turn.account.items.Set(ForeignMaterial, 10);
            turn.account.crystals = 100;
        });
    }

    static WireMessage Start(int part, ETitanframePartsType type = ETitanframePartsType::TF_WEAPON)
    {
        return Whole(New<P_TITANFRAME_PARTS_ENCHANT_START_REQ>()
                         .SetPartsId(part)
                         .SetTitanframeId(Hearthguard)
                         .SetPartsTpye(type)
                         .SetIsTutorial(false));
    }
    static WireMessage End(int part, bool isPaid)
    {
        return Whole(New<P_TITANFRAME_PARTS_ENCHANT_END_REQ>()
                         .SetPartsId(part)
                         .SetTitanframeId(Hearthguard)
                         .SetPartsType(ETitanframePartsType::TF_WEAPON)
                         .SetIsPaid(isPaid));
    }
    void PassSeconds(int seconds) { local.clock().Advance(TimeSpan::FromSeconds(seconds)); }

    static constexpr int Weapon = 303200101;
    static constexpr int OwnMaterial = 500060001, ForeignMaterial = 500060002;
};

TEST_F(PartUpgradeRules, AnUpgradeIsRefusedOutOfTurn)
{
    const auto running = [](Account& a) { a.partUpgrades.Set(Weapon, {1, 2}); };
    const auto twelveRunning = [](Account& a) {
        for (int part = 1; part <= 12; ++part)
            a.partUpgrades.Set(part, {1, 2});
    };
    ExpectRefusals({
        {"a part of another slot", Start(Weapon, ETitanframePartsType::TF_ARMOR), RC_NOT_EQUIP_TITANFRAME_PARTS},
        {"a part not owned", Start(999), RC_NOT_OWN_TITANFRAME_PARTS},
        {"a part at the highest level", Start(Weapon), RC_ALREADY_MAX_ENCHANT_LV,
         [](Account& a) { a.robotParts.Set(Weapon, 30); }},
        {"a part already upgrading", Start(Weapon), RC_ALREADY_TITANFRAME_PARTS_ENCHANT, running},
        {"a thirteenth upgrade", Start(Weapon), RC_EXCEED_TITANFRAME_PARTS_ENCHANT, twelveRunning},
        {"short of the foreign material", Start(Weapon), RC_NOT_ENOUGH_ITEM,
         [](Account& a) { a.items.Remove(ForeignMaterial); }},
        {"ending an upgrade that never started", End(Weapon, false), RC_NOT_EXIST_TITANFRAME_PARTS_ENCHANT},
        {"ending early for free", End(Weapon, false), RC_TITANFRAME_PARTS_ENCHANT_ENDTIME,
         [&](Account& a) {
             a.partUpgrades.Set(Weapon, {1, std::numeric_limits<int>::max()});
         }},
        {"ending early without the crystals", End(Weapon, true), RC_NOT_ENOUGH_GEM,
         [&](Account& a) {
             a.partUpgrades.Set(Weapon, {1, std::numeric_limits<int>::max()});
             a.crystals = 0;
         }},
    });
}

TEST_F(PartUpgradeRules, AnUpgradeTakesItsMaterialsAndTimeAndEndsFreeOrPaid)
{
    // From level 1 each material takes one, and the upgrade 120 seconds.
    const auto started = Granted<P_TITANFRAME_PARTS_ENCHANT_START_ACK>(Start(Weapon));
    ASSERT_EQ(started.UseItemListCount(), 2);
    EXPECT_EQ(started.GetUseItemList(0).Id(), OwnMaterial);
    EXPECT_EQ(started.GetUseItemList(0).Count(), 1);
    EXPECT_EQ(started.GetUseItemList(1).Count(), 1);
    EXPECT_EQ(started.EndTime() - started.StartTime(), 120);
    EXPECT_EQ(client.account().items.Get(OwnMaterial), 9);

    const auto listed = Granted<P_TITANFRAME_PARTS_ENCHANT_INFO_ACK>(New<P_TITANFRAME_PARTS_ENCHANT_INFO_REQ>());
    ASSERT_EQ(listed.TitanframePartsEnchantListCount(), 1);
    EXPECT_EQ(listed.GetTitanframePartsEnchantList(0).EndTime(), started.EndTime());

    // 119 seconds left at level 1 cost two crystals.
    PassSeconds(1);
    const auto paid = Granted<P_TITANFRAME_PARTS_ENCHANT_END_ACK>(End(Weapon, true));
    EXPECT_TRUE(paid.IsPaid());
    EXPECT_EQ(paid.Price().PriceCount(), 2);
    EXPECT_EQ(client.account().crystals, 98);
    EXPECT_EQ(client.account().robotParts.Get(Weapon), 2);
    EXPECT_FALSE(client.account().partUpgrades.ContainsKey(Weapon));

    // From level 2 the own material takes three and the foreign two; once the time is up the end is free.
    const auto second = Granted<P_TITANFRAME_PARTS_ENCHANT_START_ACK>(Start(Weapon));
    EXPECT_EQ(second.GetUseItemList(0).Count(), 3);
    EXPECT_EQ(second.GetUseItemList(1).Count(), 2);
    EXPECT_EQ(second.EndTime() - second.StartTime(), 186);
    PassSeconds(186);
    const auto free = Granted<P_TITANFRAME_PARTS_ENCHANT_END_ACK>(End(Weapon, true));
    EXPECT_FALSE(free.IsPaid());
    EXPECT_EQ(client.account().crystals, 98);
    EXPECT_EQ(client.account().robotParts.Get(Weapon), 3);
}

} // namespace
} // namespace orvex::server
