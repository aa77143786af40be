/*
 * Checks how a hero's equipment, skills, orbs and timed enchants are raised, what each step costs
 * and when it is refused. EquipmentRules supplies the leader and the weapon requests, and the
 * skill, orb and enchant fixtures derive from it and prepare their own state on the same leader. A
 * test puts the account into a known state with Edit, tries the refusals, then sends a granted
 * request and compares the reply with the account. Timed enchants also depend on the test clock,
 * which a test moves on to let one finish or to begin a new day.
 */
#include "protocol/hero/HeroGrowth.h"
#include "protocol/hero/TimeEnchant.h"
#include "protocol/item/Orb.h"
#include "support/RulesFixture.h"

#include <cmath>

namespace orvex::server {
namespace {

using enum EResultCode;

/// The weapon of the sample heroes: items 400001000 + grade, each made from alloy of its evolution.
constexpr int FirstWeapon = 400001000;
// The alloy of evolution n is this id + n - 1, so the second evolution uses 500010002.
constexpr int FirstAlloy = 500010001;

class EquipmentRules : public RulesFixture {
protected:
    // Gives a reference into the account that is passed in, so a refusal row can change the leader
    // in place.
    Hero& LeaderOf(Account& account) const { return account.heroes[leader()]; }

    /// The leader at an evolution with its weapon at a grade, and plenty of alloy and gold.
    void Prepare(int evolution, int weaponGrade)
    {
        const int id = leader();
        Edit([&](Turn& turn) {
            Hero& hero = turn.account.heroes[id];
            hero.evolution = evolution;
            // Index 0 is the weapon, which the requests call equipment type 1. Grades run on
            // through the evolutions, six to each: 0 to 5 belong to the first, 6 to 11 to the
            // second, and 35 is the last step of the sixth.
            hero.equipment[0] = weaponGrade;
            for (int grade = 0; grade < 6; ++grade)
                turn.account.items.Set(FirstAlloy + grade, 100);
            turn.account.gold = 1'000'000;
        });
    }

    // The grade must be the one the slot holds now, not the one wanted; with any other the request
    // is refused as an invalid packet.
    WireMessage Upgrade(int weaponGrade) const
    {
        return Whole(New<P_KESTREL_EQUIP_ITEM_ENCHANT_REQ>()
                         .SetKestrelId(leader())
                         .SetEquipType(EEquipType(1))
                         .SetEquipId(FirstWeapon + weaponGrade));
    }

    // Names the item held now, like Upgrade, and is granted only from the top step of an
    // evolution, such as grade 5 or 11.
    WireMessage Evolve(int weaponGrade) const
    {
        return Whole(New<P_KESTREL_EQUIP_ITEM_EVOLUTION_REQ>()
                         .SetKestrelId(leader())
                         .SetEquipType(EEquipType(1))
                         .SetEquipId(FirstWeapon + weaponGrade));
    }
};

TEST_F(EquipmentRules, AStepOrAnEvolutionIsRefusedOutsideItsPlaceOrWithoutItsPrice)
{
    Prepare(2, 3);
    // The hero is at evolution 2 with a grade 3 weapon, and some rows move one or both. Grade 11
    // is the top of the second evolution, so going on to the third needs a hero beyond evolution
    // 2. For grade 35 the hero is raised to 6 as well, so that the end of the grades is what
    // refuses it.
    ExpectRefusals({
        {"another item than the slot holds", Upgrade(4), RC_INVALID_PACKET},
        {"no alloy", Upgrade(3), RC_NOT_ENOUGH_ITEM, [](Account& a) { a.items.Clear(); }},
        {"no gold", Upgrade(3), RC_NOT_ENOUGH_GOLD, [](Account& a) { a.gold = 0; }},
        {"an upgrade at the top step", Upgrade(5), RC_ALREADY_MAX_ENCHANT_LV,
         [this](Account& a) { LeaderOf(a).equipment[0] = 5; }},
        {"an evolution below the top step", Evolve(3), RC_NOT_YET_MAX_ENCHANT_EQUIP},
        {"an evolution up to the hero's own", Evolve(11), RC_NOT_ENOUGH_KESTREL_EVOLUTION,
         [this](Account& a) { LeaderOf(a).equipment[0] = 11; }},
        {"an evolution past the last grade", Evolve(35), RC_ALREADY_MAX_EVOLUTION_LV,
         [this](Account& a) { LeaderOf(a).evolution = 6, LeaderOf(a).equipment[0] = 35; }},
    });
}

TEST_F(EquipmentRules, AStepTakesTheMaterialsAndPriceOfTheItemTheSlotHolds)
{
    Prepare(2, 3);
    const int gold = client.account().gold;
    const auto reply = Granted<P_KESTREL_EQUIP_ITEM_ENCHANT_ACK>(Upgrade(3));
    EXPECT_EQ(reply.KestrelId(), leader());
    EXPECT_EQ(int(reply.EquipType()), 1);
    // Grade 3 takes two alloys of the first evolution and price list 100003: 200 + 300 + 180 gold.
    ASSERT_EQ(reply.UseItemListCount(), 1);
    EXPECT_EQ(reply.GetUseItemList(0).Id(), FirstAlloy);
    EXPECT_EQ(reply.GetUseItemList(0).Count(), 2);
    EXPECT_EQ(reply.Price().PriceCount(), 680);
    const Account account = client.account();
    // One step moves the weapon from grade 3 to 4, and two of the 100 alloys are gone.
    EXPECT_EQ(account.heroes[leader()].equipment[0], 4);
    EXPECT_EQ(account.gold, gold - 680);
    EXPECT_EQ(account.items[FirstAlloy], 98);
}

TEST_F(EquipmentRules, AnEvolutionStartsTheNextEvolutionOfTheSlotAtItsFirstStep)
{
    // The hero is one evolution ahead of the weapon, which is what the refusal test above lacks
    // for the same grade.
    Prepare(3, 11);
    const auto reply = Granted<P_KESTREL_EQUIP_ITEM_EVOLUTION_ACK>(Evolve(11));
    // Grade 11 is the top step of the second evolution: three alloys of the second grade.
    ASSERT_EQ(reply.UseItemListCount(), 1);
    EXPECT_EQ(reply.GetUseItemList(0).Id(), FirstAlloy + 1);
    EXPECT_EQ(reply.GetUseItemList(0).Count(), 3);
    // Grade 12 is the first step of the third evolution, since 12 = 2 x 6.
    EXPECT_EQ(client.account().heroes[leader()].equipment[0], 12);
}

/// The leader's slot-1 skill, 103211: level n needs hero level 5n - 3, 1000 n^2 gold and scrolls 500050001 on.
class SkillRules : public EquipmentRules {
protected:
    static constexpr int SlotOneSkill = 103211;
    static constexpr int FirstScroll = 500050001;

    /// The leader at the start of a level and an evolution, with scrolls and gold.
    void PrepareSkill(int heroLevel, int evolution)
    {
        const int id = leader();
        Edit([&](Turn& turn) {
            Hero& hero = turn.account.heroes[id];
            // A level begins at the total experience of the row before it, so level 10 reads row
            // 9.
            hero.exp = turn.tables["CONTENT_KESTREL_EXP"].Get(heroLevel - 1).Int("m_iExpTotal");
            hero.evolution = evolution;
            turn.account.items.Set(FirstScroll, 10);
            turn.account.gold = 100'000;
        });
    }

    // The skill defaults to the one of slot 1, so passing another slot alone makes a mismatch.
    WireMessage LevelUp(int slot, int skill = SlotOneSkill) const
    {
        return Whole(New<P_KESTREL_SKILL_LEVEL_UP_REQ>()
                         .SetKestrelId(leader())
                         .SetSkillSlot(EKestrelSkillSlot(slot))
                         .SetSkillId(skill));
    }
};

TEST_F(SkillRules, ALevelIsRefusedBeforeItsHeroLevelOrEvolutionOrWithoutItsPrice)
{
    PrepareSkill(10, 2);
    // Skill level 2 needs hero level 5 x 2 - 3 = 7, which level 10 covers until a row sets the
    // experience to 0. The third slot is asked for with its own skill, 103213, so that evolution 2
    // is the reason for its refusal. Level 10 is a skill's last.
    ExpectRefusals({
        {"another slot's skill", LevelUp(2), RC_NOT_EXIST_SKILL},
        {"a slot above the evolution", LevelUp(3, SlotOneSkill + 2), RC_NOT_ENOUGH_KESTREL_EVOLUTION},
        {"a hero level below the need", LevelUp(1), RC_NOT_ENOUGH_KESTREL_LV,
         [this](Account& a) { LeaderOf(a).exp = 0; }},
        {"no scrolls", LevelUp(1), RC_NOT_ENOUGH_ITEM, [](Account& a) { a.items.Clear(); }},
        {"no gold", LevelUp(1), RC_NOT_ENOUGH_GOLD, [](Account& a) { a.gold = 0; }},
        {"past the last level", LevelUp(1), RC_ALREADY_MAX_LV, [this](Account& a) { LeaderOf(a).skills[0] = 10; }},
    });
}

TEST_F(SkillRules, ALevelTakesTheGoldAndScrollsOfItsOwnRow)
{
    PrepareSkill(10, 2);
    const auto reply = Granted<P_KESTREL_SKILL_LEVEL_UP_ACK>(LevelUp(1));
    EXPECT_EQ(int(reply.SkillSlot()), 1);
    // The price comes from the level being reached: level 2 costs 1000 x 2 x 2 = 4000 gold, which
    // leaves 96000 of the 100000.
    EXPECT_EQ(reply.Price().PriceCount(), 4'000);
    ASSERT_EQ(reply.UseItemListCount(), 1);
    EXPECT_EQ(reply.GetUseItemList(0).Count(), 2);
    const Account account = client.account();
    EXPECT_EQ(account.heroes[leader()].skills[0], 2);
    EXPECT_EQ(account.gold, 96'000);
}

/// Orbs 1 (slot 2) and 2 (slot 2 again) are free, orb 3 (the special slot) too; the leader is at evolution 3.
class OrbRules : public EquipmentRules {
protected:
    void SetUp() override
    {
        const int id = leader();
        Edit([&](Turn& turn) {
            turn.account.heroes[id].evolution = 3;
            turn.account.orbs.Clear();
            // The hundreds digit of an orb's id is its slot and the last two digits are its grade:
            // 600201 is slot 2 at grade 1, 603203 is slot 2 at grade 3, and 600001 is the special
            // slot, 0.
            turn.account.orbs.Set(1, OwnedOrb{.id = 600201, .wearer = 0});
            turn.account.orbs.Set(2, OwnedOrb{.id = 603203, .wearer = 0});
            turn.account.orbs.Set(3, OwnedOrb{.id = 600001, .wearer = 0});
            turn.account.gold = 100'000;
        });
    }

    // The type says what the sender believes about the slot, empty unless told otherwise. If the
    // slot is in the other state the request is refused, so an orb is not destroyed by mistake.
    WireMessage Equip(int serial, int slot, EOrbEquipType type = EOrbEquipType::OET_EMPTY_SLOT) const
    {
        return Whole(
            New<P_ORB_ITEM_EQUIP_REQ>().SetOrbSerialNo(serial).SetKestrelId(leader()).SetSlot(slot).SetEquipType(type));
    }

    WireMessage UnEquip(int serial, int slot) const
    {
        return Whole(New<P_ORB_ITEM_UNEQUIP_REQ>().SetOrbSerialNo(serial).SetKestrelId(leader()).SetSlot(slot));
    }
};

TEST_F(OrbRules, AnOrbGoesOnlyIntoItsOwnOpenSlotAndOnlyOverAnOrbWhenAskedTo)
{
    // Puts orb 2 on the leader, which makes slot 2 taken and that orb no longer free.
    const auto worn = [this](Account& a) { a.orbs[2].wearer = leader(); };
    ExpectRefusals({
        {"an orb not owned", Equip(9, 2), RC_NOT_OWN_ORB},
        {"another slot", Equip(1, 3), RC_CAN_NOT_EQUIP_SLOT_GRADE},
        {"the special slot below evolution 5", Equip(3, 0), RC_NOT_ENOUGH_KESTREL_EVOLUTION},
        {"below evolution 3", Equip(1, 2), RC_NOT_ENOUGH_KESTREL_EVOLUTION,
         [this](Account& a) { LeaderOf(a).evolution = 2; }},
        {"an orb already worn", Equip(2, 2), RC_EQUIPED_ORB, worn},
        {"into a taken slot without saying so", Equip(1, 2), RC_INVALID_PACKET, worn},
        {"over an empty slot", Equip(1, 2, EOrbEquipType::OET_OVERWRITE), RC_INVALID_PACKET},
        {"taking off an orb that is free", UnEquip(1, 2), RC_NOT_EQUIPED_ORB},
        {"taking off without the gold", UnEquip(2, 2), RC_NOT_ENOUGH_GOLD, [worn](Account& a) { worn(a), a.gold = 0; }},
    });
}

TEST_F(OrbRules, AnOrbOverAnotherDestroysItAndTakingOneOffPaysItsPrice)
{
    // Orb 1 goes in first so that there is something to overwrite; the reply then names it as the
    // destroyed orb.
    Granted<P_ORB_ITEM_EQUIP_ACK>(Equip(1, 2));
    const auto over = Granted<P_ORB_ITEM_EQUIP_ACK>(Equip(2, 2, EOrbEquipType::OET_OVERWRITE));
    EXPECT_EQ(over.DelOrb(), 1);
    EXPECT_EQ(over.Slot(), 2);
    EXPECT_FALSE(client.account().orbs.ContainsKey(1));
    EXPECT_EQ(client.account().orbs[2].wearer, leader());

    // Orb 2 is of grade 3: price list 300003.
    const auto off = Granted<P_ORB_ITEM_UNEQUIP_ACK>(UnEquip(2, 2));
    EXPECT_EQ(off.Price().PriceCount(), 1'500);
    EXPECT_EQ(client.account().orbs[2].wearer, 0);
    // 100000 - 1500 = 98500, so putting on and overwriting cost nothing and the removal is the one
    // charge.
    EXPECT_EQ(client.account().gold, 98'500);
}

/// The leader's slots: 1 offers the weapon (row 100), 2 the hero's upgrade (row 210), 3 is dealt by the server.
class EnchantRules : public EquipmentRules {
protected:
    static constexpr int WeaponOffer = 100;
    static constexpr int UpgradeOffer = 210;

    void SetUp() override
    {
        // The first list deals an offer to each slot, so it comes before the edit. The edit then
        // replaces the offers of slots 1 and 2 with known ones, while slot 3 keeps the dealt one.
        Granted<P_KESTREL_TIME_ENCHANT_INFO_ACK>(Whole(New<P_KESTREL_TIME_ENCHANT_INFO_REQ>()));
        Edit([&](Turn& turn) {
            // Slot numbers in requests start at 1 and this array at 0. Assigning a whole slot also
            // clears its hero and its times.
            turn.account.enchant.slots[0] = EnchantSlot{.offer = WeaponOffer};
            turn.account.enchant.slots[1] = EnchantSlot{.offer = UpgradeOffer};
            turn.account.crystals = 1'000;
        });
    }

    WireMessage Start(int slot, int hero) const
    {
        return Whole(New<P_KESTREL_TIME_ENCHANT_START_REQ>().SetSlotNo(slot).SetKestrelId(hero));
    }

    // A paid end collects before the time is up; an unpaid one is refused until then.
    WireMessage End(int slot, bool paid) const
    {
        return Whole(New<P_KESTREL_TIME_ENCHANT_END_REQ>().SetSlotNo(slot).SetKestrelId(leader()).SetIsPaid(paid));
    }

    // The flag has to agree with the day's count of resets: paying is refused while free resets
    // remain, and a free reset once they are used up.
    WireMessage Reset(bool paid) const { return Whole(New<P_KESTREL_TIME_ENCHANT_RESET_REQ>().SetIsPaid(paid)); }
};

TEST_F(EnchantRules, TheFirstListDealsAnOfferOfItsOwnToEachSlot)
{
    // This is the second list of the test, and it shows that asking again does not deal new offers
    // over those in place.
    const auto reply = Granted<P_KESTREL_TIME_ENCHANT_INFO_ACK>(Whole(New<P_KESTREL_TIME_ENCHANT_INFO_REQ>()));
    ASSERT_EQ(reply.KestrelTimeEnchantListCount(), 3);
    EXPECT_EQ(reply.GetKestrelTimeEnchantList(0).EnchantId(), WeaponOffer);
    EXPECT_EQ(reply.GetKestrelTimeEnchantList(2).EnchantId() / 100, 3) << "slot 3's rows are 300 on";
    EXPECT_EQ(reply.ResetCount(), 0);
}

TEST_F(EnchantRules, AnEnchantStartsOnlyInAnEmptySlotForAHeroThatIsInNoOtherAndCanTakeTheStep)
{
    // The leader trains in slot 2. Starting in that slot then meets a busy slot, while starting in
    // slot 1 meets a hero who is busy elsewhere, and the two have different results.
    const auto busy = [this](Account& a) { a.enchant.slots[1].hero = leader(); };
    ExpectRefusals({
        {"no such slot", Start(4, leader()), RC_INVALID_TIME_ENCHANT_SLOT},
        {"a busy slot", Start(2, leader()), RC_ALREADY_TIME_ENCHANT_SLOT, busy},
        {"a hero in another slot", Start(1, leader()), RC_ALREADY_TIME_ENCHANT_KESTREL, busy},
        {"a weapon at its top step", Start(1, leader()), RC_NOT_ENOUGH_TIME_ENCHANT_CONDITION,
         [this](Account& a) { LeaderOf(a).equipment[0] = 5; }},
        {"collecting what does not run", End(1, false), RC_NOT_EXIST_TIME_ENCHANT_INFO},
    });
}

/// A skill's enchant takes no time, and a skill that the hero's evolution has not opened yet takes it as an opened one
/// does, as the client offers both: a newcomer's heroes, at their first evolution, were refused every offer of their
/// second to fourth skill.
TEST_F(EnchantRules, ASkillTrainsAtOnceWhetherOrNotTheHerosEvolutionHasOpenedIt)
{
    constexpr int FirstSkillOffer = 306;
    for (const int part : {1, 2, 4}) {
        SCOPED_TRACE(part);
        // Collecting replaces a slot's offer, so each round writes its own: rows 306, 307 and 309
        // raise skills 1, 2 and 4. The evolution is set to 1, which has not opened the later
        // skills.
        Edit([&](Turn& turn) {
            turn.account.heroes[leader()].evolution = 1;
            turn.account.enchant.slots[2] = EnchantSlot{.offer = FirstSkillOffer + part - 1};
        });
        const int before = client.account().heroes[leader()].skills[part - 1];
        const auto started = Granted<P_KESTREL_TIME_ENCHANT_START_ACK>(Start(3, leader()));
        // Equal times let the unpaid end below succeed without moving the clock.
        EXPECT_EQ(started.EndTime(), started.StartTime());
        Granted<P_KESTREL_TIME_ENCHANT_END_ACK>(
            Whole(New<P_KESTREL_TIME_ENCHANT_END_REQ>().SetSlotNo(3).SetKestrelId(leader()).SetIsPaid(false)));
        EXPECT_EQ(client.account().heroes[leader()].skills[part - 1], before + 1);
    }
}

TEST_F(EnchantRules, AStepThatAnEnchantHoldsIsNotRaisedBesideItUntilItIsCollected)
{
    Prepare(2, 0);
    // A slot with a hero in it counts as occupied. Slot 1 offers the weapon and slot 2 the hero's
    // step, so these two block different upgrades.
    const auto weaponTrains = [this](Account& a) { a.enchant.slots[0].hero = leader(); };
    const auto stepTrains = [this](Account& a) { a.enchant.slots[1].hero = leader(); };
    const WireMessage upgradeHero = Whole(New<P_KESTREL_ENCHANT_REQ>().SetKestrelId(leader()));
    // An end time of 1 is long past, yet the upgrade is still refused: the part stays held until
    // the enchant is collected, or the step could be raised twice from the same state.
    ExpectRefusals({
        {"the weapon while its enchant runs", Upgrade(0), RC_ALREADY_TIME_ENCHANT_KESTREL, weaponTrains},
        {"the weapon when its enchant has ended but is not collected", Upgrade(0), RC_ALREADY_TIME_ENCHANT_KESTREL,
         [&](Account& a) { weaponTrains(a), a.enchant.slots[0].endTime = 1; }},
        {"the hero's step while its enchant runs", upgradeHero, RC_ALREADY_TIME_ENCHANT_KESTREL, stepTrains},
    });

    // This change stays, unlike those in the rows, and the weapon upgrade must pass beside it
    // because the enchant holds another part.
    Edit([&](Turn& turn) { stepTrains(turn.account); });
    Granted<P_KESTREL_EQUIP_ITEM_ENCHANT_ACK>(Upgrade(0));
    EXPECT_EQ(client.account().heroes[leader()].equipment[0], 1) << "an enchant of the hero's step leaves the weapon";
}

TEST_F(EnchantRules, AFinishedEnchantRaisesItsPartAndAnEarlyOneCostsItsCrystals)
{
    const auto started = Granted<P_KESTREL_TIME_ENCHANT_START_ACK>(Start(1, leader()));
    const int seconds = started.EndTime() - started.StartTime();
    EXPECT_GT(seconds, 0);
    EXPECT_EQ(ResultOf(End(1, false)), RC_TIME_ENCHANT_ENDTIME) << "not yet done";

    const auto paid = Granted<P_KESTREL_TIME_ENCHANT_END_ACK>(End(1, true));
    EXPECT_EQ(paid.EnchantId(), WeaponOffer);
    // Collecting deals the slot a new offer, again from its own rows, 100 to 199 for slot 1.
    EXPECT_EQ(paid.NewEnchantId() / 100, 1);
    // The price is 0.53 crystals for each minute left, with the odd seconds in proportion, rounded
    // up at the end. For 90 seconds that is 0.53 + 30 x 0.53 / 60 = 0.795, so 1 crystal.
    EXPECT_EQ(paid.Price().PriceCount(),
              int(std::ceil(float(seconds / 60) * 0.53f + float(seconds % 60) * (0.53f / 60))));
    const Account account = client.account();
    EXPECT_EQ(account.heroes[leader()].equipment[0], 1);
    EXPECT_EQ(account.crystals, 1'000 - paid.Price().PriceCount());
    // A hero of 0 marks the slot as empty, which also frees the leader for the start in slot 2.
    EXPECT_EQ(account.enchant.slots[0].hero, 0);

    Granted<P_KESTREL_TIME_ENCHANT_START_ACK>(Start(2, leader()));
    // Two days are more than this enchant takes, so it can be collected without paying.
    local.clock().Advance(TimeSpan::FromDays(2));
    Granted<P_KESTREL_TIME_ENCHANT_END_ACK>(End(2, false));
    EXPECT_EQ(client.account().heroes[leader()].step, 1);
}

TEST_F(EnchantRules, FiveResetsADayAreFreeThenTheyCostAndAHundredIsTheMost)
{
    // The rows set the day's count directly: at 5 the free resets are used up, and at 100 even a
    // paid one is refused. In the last row a hero in every slot leaves no offer to replace.
    ExpectRefusals({
        {"a paid reset while free ones are left", Reset(true), RC_CAN_NOT_TIME_ENCHANT_FREE_RESET},
        {"a free reset after five", Reset(false), RC_CAN_NOT_TIME_ENCHANT_FREE_RESET,
         [](Account& a) { a.enchant.resets = 5; }},
        {"past a hundred", Reset(true), RC_MAX_TIME_ENCHANT_RESET, [](Account& a) { a.enchant.resets = 100; }},
        {"every slot busy", Reset(false), RC_CAN_NOT_TIME_ENCHANT,
         [](Account& a) {
             for (EnchantSlot& slot : a.enchant.slots)
                 slot.hero = 1;
         }},
    });
    // Keeps slot 1 busy through the resets, so that they deal new offers to the other two slots
    // and must leave this one alone.
    Granted<P_KESTREL_TIME_ENCHANT_START_ACK>(Start(1, leader()));
    for (int i = 0; i < 5; ++i)
        Granted<P_KESTREL_TIME_ENCHANT_RESET_ACK>(Reset(false));
    // The sixth reset is the first one to be paid for, and free and paid resets share one count.
    const auto sixth = Granted<P_KESTREL_TIME_ENCHANT_RESET_ACK>(Reset(true));
    EXPECT_EQ(sixth.Price().PriceCount(), 10) << "the list's first step";
    EXPECT_EQ(sixth.ResetCount(), 6);
    EXPECT_EQ(sixth.KestrelTimeEnchantListCount(), 2) << "the busy slot keeps its offer";
    EXPECT_EQ(client.account().enchant.slots[0].offer, WeaponOffer);

    // The count belongs to the day, so the next day's list starts from 0 again.
    PassDays(1);
    EXPECT_EQ(Granted<P_KESTREL_TIME_ENCHANT_INFO_ACK>(Whole(New<P_KESTREL_TIME_ENCHANT_INFO_REQ>())).ResetCount(), 0);
}

} // namespace
} // namespace orvex::server
