/*
 * Sends robot requests to a local server and checks replies, refusals and the stored account, from
 * obtaining and equipping a robot to upgrading its parts and refilling its energy. Prepare first
 * puts the account into a known state: the heroes a robot asks for, a set sum of gold and at most
 * one robot, which is equipped. Two derived fixtures call it from their constructors and add
 * materials or crystals. Part upgrades lie in the account under the part's id with a start and an
 * end time, and tests reach the end by moving the clock or by writing the times directly.
 */
#include "protocol/robot/Robot.h"
#include "protocol/robot/RobotParts.h"
#include "support/RulesFixture.h"

namespace orvex::server {
namespace {

using enum EResultCode;

constexpr int Hearthguard = 303200000;
constexpr int Breakwater = 302700000;
constexpr int Price = 20'000;
/// The items of a robot's growth.
constexpr int Gear = 500060001, Spring = 500060002;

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
            // Whether the account owns a robot already decides if the next one is free or costs
            // Price, so leftovers would change the outcome. Clearing them also lets a test call
            // Prepare again for an independent second half.
            turn.account.robots.Clear();
            turn.account.equippedRobot = 0;
            if (equipped > 0)
                turn.account.equippedRobot = turn.AddRobot(equipped).id;
            turn.account.gold = 50'000;
        });
    }

    static WireMessage Get(int robot) { return Whole(New<P_TITANFRAME_GET_REQ>().SetId(robot)); }
    // The request names the robot being replaced as well as the new one, with 0 when none is
    // equipped. It is refused if the old id is not the robot equipped at that moment.
    static WireMessage Equip(int old, int robot)
    {
        return Whole(New<P_TITANFRAME_EQUIP_REQ>().SetOldId(old).SetNewId(robot));
    }
};

TEST_F(RobotRules, ObtainingAndEquippingAreRefusedOutOfTurn)
{
    Prepare(Hearthguard, Breakwater);
    const auto missingHero = [](Account& a) { a.heroes.Clear(); };
    // The gold row leaves 19,999, one short of the price. It depends on Breakwater being owned,
    // because a first robot would be granted for nothing.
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

/// Each step of growth costs its level's gold and items, and names the level that the robot has.
TEST_F(RobotRules, AGrowthStepTakesItsLevelsGoldAndItemsOnce)
{
    Prepare(Breakwater, Hearthguard);
    Edit([](Turn& turn) {
        turn.account.items.Set(Gear, 10);
        turn.account.items.Set(Spring, 10);
    });
    // The level sent is the one the robot has now, not the one wanted: enchant(0) takes it from 0
    // to 1. A repeated request therefore no longer matches and cannot charge twice.
    const auto enchant = [](int level) {
        return Whole(New<P_TITANFRAME_ENCHANT_REQ>().SetId(Hearthguard).SetEnchant(level));
    };
    const auto first = Granted<P_TITANFRAME_ENCHANT_ACK>(enchant(0));
    EXPECT_EQ(first.Id(), Hearthguard);
    EXPECT_EQ(first.Enchant(), 1);
    EXPECT_EQ(first.UseGold(), 2'000);
    ASSERT_EQ(first.UseItemListCount(), 2);
    EXPECT_EQ(first.GetUseItemList(1).Count(), 2);
    const auto second = Granted<P_TITANFRAME_ENCHANT_ACK>(enchant(1));
    EXPECT_EQ(second.UseGold(), 4'000);
    const Account account = client.account();
    EXPECT_EQ(account.robots[Hearthguard].enchant, 2);
    EXPECT_EQ(account.gold, 50'000 - 6'000);
    EXPECT_EQ(account.items.Get(Gear), 10 - 3);
    EXPECT_EQ(account.items.Get(Spring), 10 - 6);

    // The robot is at level 2 by now, so enchant(1) is out of date, while enchant(2) names the
    // right level and fails for its items. The row for the top sets the robot to 30 and also asks
    // with 30, so that the level sent is not the mismatch.
    ExpectRefusals({
        {"the level bought already", enchant(1), RC_INVALID_PACKET},
        {"a robot not owned", Whole(New<P_TITANFRAME_ENCHANT_REQ>().SetId(Breakwater).SetEnchant(0)),
         RC_NOT_OWN_TITANFRAME},
        {"past the top", enchant(30), RC_ALREADY_MAX_ENCHANT_LV,
         [](Account& a) { a.robots[Hearthguard].enchant = 30; }},
        {"without the items", enchant(2), RC_NOT_ENOUGH_ITEM, [](Account& a) { a.items.Set(Spring, 0); }},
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
    // The part ids run on from the robot's own: 303200000 has 303200101 in slot 1 up to 303200106
    // in slot 6.
    EXPECT_EQ(parts, (std::vector<int>{303200101, 303200102, 303200103, 303200104, 303200105, 303200106}));
    // Obtaining a robot does not equip it, so the old id is still 0 at this point.
    Granted<P_TITANFRAME_EQUIP_ACK>(New<P_TITANFRAME_EQUIP_REQ>().SetOldId(0).SetNewId(Hearthguard));
    EXPECT_EQ(client.account().equippedRobot, Hearthguard);

    Prepare(Breakwater, Hearthguard);
    Granted<P_TITANFRAME_GET_ACK>(New<P_TITANFRAME_GET_REQ>().SetId(Breakwater));
    EXPECT_EQ(client.account().gold, 50'000 - Price);
    EXPECT_TRUE(client.account().robots.ContainsKey(Breakwater));

    // Hearthguard is still equipped, since buying Breakwater does not change that, so an old id of
    // 0 is out of date. The swap that follows succeeds because it names Hearthguard.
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
    // With isPaid the player offers crystals for the time that remains. It does not force a
    // payment: an upgrade whose time is up ends free even when it is true.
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
    // These are the same two items as Gear and Spring, so a robot's growth and its part upgrades
    // draw on one stock.
    static constexpr int OwnMaterial = 500060001, ForeignMaterial = 500060002;
};

TEST_F(PartUpgradeRules, AnUpgradeIsRefusedOutOfTurn)
{
    // An entry that ran from second 1 to second 2 still refuses a new start: a part is freed by
    // ending its upgrade, not by its time running out.
    const auto running = [](Account& a) { a.partUpgrades.Set(Weapon, {1, 2}); };
    // Part ids 1 to 12 leave Weapon out, so the row meets the limit of twelve and not the refusal
    // for a part already upgrading.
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
             // The largest int puts the end out of the clock's reach, so the upgrade counts as
             // unfinished whenever the row runs.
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
    // This asks with true although nothing is left to pay for. The reply has to say unpaid, and
    // the crystals stay at the 98 that the first upgrade left.
    const auto free = Granted<P_TITANFRAME_PARTS_ENCHANT_END_ACK>(End(Weapon, true));
    EXPECT_FALSE(free.IsPaid());
    EXPECT_EQ(client.account().crystals, 98);
    EXPECT_EQ(client.account().robotParts.Get(Weapon), 3);
}

/// The hangar's requests on an account that owns Hearthguard, with crystals to spare.
class HangarRules : public RobotRules {
protected:
    HangarRules()
    {
        Prepare(Hearthguard, Hearthguard);
        Edit([](Turn& turn) { turn.account.crystals = 1'000; });
    }

    static WireMessage Charge(int robot) { return Whole(New<P_TITANFRAME_ENERGY_CHARGE_REQ>().SetTitanframeId(robot)); }
    static WireMessage Collect(int robot)
    {
        return Whole(New<P_TITANFRAME_PARTS_ENCHANT_ALL_END_REQ>().SetTitanframeId(robot));
    }
    /// An upgrade of the robot's part in a slot, from `start` to `end` seconds after now.
    void Upgrade(int slot, int start, int end)
    {
        // Writing the entry straight into the account takes no material and lets the end lie in
        // the past. Upgrade(0, -600, -1) is a weapon upgrade that began ten minutes ago and ended
        // a second ago; Upgrade(1, -60, 600) is an armor upgrade with ten minutes to go.
        Edit([&](Turn& turn) {
            const int part = turn.account.robots[Hearthguard].parts[slot];
            turn.account.partUpgrades.Set(part, PartUpgrade{turn.now + start, turn.now + end});
        });
    }
    static constexpr int Weapon = 303200101;
    static constexpr int Armor = 303200102;
};

TEST_F(HangarRules, ARefillAddsHalfTheEnergyAndEachOfTheDayCostsMore)
{
    // From 20 the first refill gives 70, so it adds 50. The second would reach 120 and is capped
    // at FullEnergy.
    Edit([](Turn& turn) { turn.account.robots[Hearthguard].energy.value = 20; });
    const auto first = Granted<P_TITANFRAME_ENERGY_CHARGE_ACK>(Charge(Hearthguard));
    EXPECT_EQ(first.TitanframeEnergy(), 70);
    EXPECT_EQ(first.ChargeCount(), 1);
    EXPECT_EQ(first.Price().PriceCount(), 30);
    const auto second = Granted<P_TITANFRAME_ENERGY_CHARGE_ACK>(Charge(Hearthguard));
    EXPECT_EQ(second.TitanframeEnergy(), Robot::FullEnergy);
    EXPECT_EQ(second.Price().PriceCount(), 60);
    EXPECT_EQ(client.account().crystals, 1'000 - 90);
    EXPECT_EQ(client.account().robots[Hearthguard].chargesToday, 2);

    // After 30 and 60 crystals the third refill of the day has to cost more than the 89 that the
    // last row leaves. That row also lowers the energy, because a full robot is refused as well.
    ExpectRefusals({
        {"a full robot", Charge(Hearthguard), RC_ENOUGH_TITANFRAME_ENERGY},
        {"a robot not owned", Charge(Breakwater), RC_NOT_OWN_TITANFRAME},
        {"too few crystals", Charge(Hearthguard), RC_NOT_ENOUGH_GEM,
         [](Account& a) {
             a.robots[Hearthguard].energy.value = 10;
             a.crystals = 89;
         }},
    });
    // A new day refills the robot and starts the prices over.
    PassDays(1);
    // The new day has filled the robot, and a full one cannot be charged, so it is emptied before
    // the price is asked for again.
    Edit([](Turn& turn) { turn.account.robots[Hearthguard].energy.value = 0; });
    EXPECT_EQ(Granted<P_TITANFRAME_ENERGY_CHARGE_ACK>(Charge(Hearthguard)).Price().PriceCount(), 30);
}

TEST_F(HangarRules, CollectingTakesOnlyTheEndedUpgradesOfThatRobot)
{
    // Having no entry and having entries that still run give different codes, so this check comes
    // before the first upgrade is written.
    ExpectRefusals({{"no upgrade at all", Collect(Hearthguard), RC_NOT_EXIST_TITANFRAME_PARTS_ENCHANT}});
    Upgrade(0, -600, -1);
    Upgrade(1, -60, 600);
    // Without the finished weapon there is just the armor, which still has ten minutes to run. The
    // collection below needs the weapon's entry back, so the edit must not outlast its row.
    ExpectRefusals({
        {"none ended yet", Collect(Hearthguard), RC_TITANFRAME_PARTS_ENCHANT_ENDTIME,
         [](Account& a) { a.partUpgrades.Remove(Weapon); }},
        {"a robot not owned", Collect(Breakwater), RC_NOT_OWN_TITANFRAME},
    });
    const auto listed = Granted<P_TITANFRAME_PARTS_ENCHANT_INFO_ACK>(New<P_TITANFRAME_PARTS_ENCHANT_INFO_REQ>());
    EXPECT_EQ(listed.Tutorial(), 0);
    ASSERT_EQ(listed.TitanframePartsEnchantListCount(), 2);
    EXPECT_EQ(listed.TitanframePartsEnchantListList()[0].PartsId(), Weapon);

    const int before = client.account().robotParts[Weapon];
    const auto collected = Granted<P_TITANFRAME_PARTS_ENCHANT_ALL_END_ACK>(Collect(Hearthguard));
    EXPECT_EQ(collected.TitanframeId(), Hearthguard);
    EXPECT_EQ(std::vector<int>(collected.PartsListList().begin(), collected.PartsListList().end()),
              std::vector<int>{Weapon});
    EXPECT_EQ(client.account().robotParts[Weapon], before + 1);
    EXPECT_FALSE(client.account().partUpgrades.ContainsKey(Weapon));
    EXPECT_TRUE(client.account().partUpgrades.ContainsKey(Armor));
}

} // namespace
} // namespace orvex::server
