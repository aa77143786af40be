/*
 * Fills the user level, hero, item, growth and combo tables with a few rows and checks the lookups
 * and sums built on them. AddRow puts a row into its record's table, and the static or member
 * functions then read that table, so rows come first. Equipment chains and combo tiers also need
 * PostProcessAfterTables between the last row and the first question. KeyOf turns a found row into
 * its key and reads as -1 where there is none.
 */
#include "tables/records/account/UserExpData.h"
#include "tables/records/characters/CharGrowData.h"
#include "tables/records/characters/CharacterStats.h"
#include "tables/records/heroes/KestrelComboData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "tests/support/TableFixture.h"

namespace orvex {
namespace {

using HeroRecords = TableFixture;
using EQUIP = KestrelData::EQUIP;

TEST_F(HeroRecords, ExperienceBeyondTheTableIsTheTopLevel)
{
    // Asked before any row exists: an empty table still answers level 1 rather than 0.
    EXPECT_EQ(UserExpData::ExpToLevel(500), 1);
    for (const auto& [level, need, total] : {std::array{1, 100, 100}, {2, 150, 250}, {3, 250, 500}}) {
        const auto row = AddRow<UserExpData>(level);
        row->m_iLevel = level;
        row->m_iExpNeed = need;
        row->m_iExpTotal = total;
    }
    // A level lasts while the experience is below its running total: 99 is under 100 and stays at
    // 1, 100 moves on to 2. 10'000 exceeds the last total, 500, and stays at 3.
    for (const auto& [exp, level] : {std::pair{0, 1}, {99, 1}, {100, 2}, {499, 3}, {10'000, 3}})
        EXPECT_EQ(UserExpData::ExpToLevel(exp), level) << exp;
    // The experience at which a level begins is the total of the level before it, so level 2 gives
    // 100 and not its own 250.
    EXPECT_EQ(UserExpData::LevelToExp(2), 100);
}

TEST_F(HeroRecords, EquipmentChainsEndAtAMissingItemOrAtTheLastGrade)
{
    // Four ways for a chain to go: 3 names itself, 11 names the absent 99, 20 and 21 name each
    // other, and the boots start at an item that does not exist.
    for (const auto& [item, next] : {std::pair{1, 2}, {2, 3}, {3, 3}, {10, 11}, {11, 99}, {20, 21}, {21, 20}})
        AddRow<ItemData>(item)->m_craftData.m_iSwapID = next;
    const auto hero = AddRow<KestrelData>(1);
    for (const auto& [slot, item] :
         {std::pair{EQUIP::WEAPON, 1}, {EQUIP::HELMET, 10}, {EQUIP::SUIT, 20}, {EQUIP::BOOTS, 99}})
        hero->m_lstEquipData.GetOrAdd(slot).m_iStartItemID = item;
    KestrelData::PostProcessAfterTables();

    // Grade 0 is the start item, so grade 1 of the weapon is one swap on, item 2. Past the end of
    // a chain the last item found is repeated: helmet grade 5 is still 11. The circle is cut off
    // at 36 entries, grades 0 to 35.
    EXPECT_EQ(KeyOf(hero->GetEquipItem(EQUIP::WEAPON, 1)), 2);
    EXPECT_EQ(KeyOf(hero->GetEquipItem(EQUIP::WEAPON, 35)), 3);
    EXPECT_EQ(KeyOf(hero->GetEquipItem(EQUIP::HELMET, 5)), 11);
    EXPECT_EQ(hero->m_lstEquipData[EQUIP::SUIT].m_lstGradeItems.Count(), 36) << "a circle";
    EXPECT_FALSE(hero->GetEquipItem(EQUIP::WEAPON, -1));
    EXPECT_FALSE(hero->GetEquipItem(EQUIP::BOOTS, 0));
    EXPECT_FALSE(hero->GetEquipItem(EQUIP::GLOVE, 0));
    EXPECT_EQ(hero->m_fNormalAttackSpeed, 1) << "without skills";
}

TEST_F(HeroRecords, EquipmentAddsItsSlotsShareOfTheGrowth)
{
    const auto grow = AddRow<CharGrowData>(9);
    grow->m_growHP.m_fUpgradeAdd = 100;
    grow->m_growResist.m_fUpgradeAdd = 4;
    grow->m_growPAtk.m_fUpgradeAdd = 10;
    const auto hero = AddRow<KestrelData>(1);
    hero->m_iGrowID = 9;
    for (const EQUIP slot : {EQUIP::HELMET, EQUIP::BOOTS})
        hero->m_lstEquipData.GetOrAdd(slot).m_eType = slot;

    // The helmet takes 30 of the 100 health and 3 of the 4 resistance. The attack growth of 10
    // reaches neither slot tested here.
    EXPECT_EQ(hero->GetEquipStats(EQUIP::HELMET, 0), (CharacterStats{.m_fHP = 30, .m_fDmgReduce = 3}));
    SortedList<EQUIP, uint8_t> grades;
    grades.Add(EQUIP::HELMET, 35);
    // Grade 35 is worth 96 times grade 0: 96 * 30 = 2880 and 96 * 3 = 288. The boots are missing
    // from the list and count as grade 0, which adds the other 30 health.
    EXPECT_EQ(hero->GetEquipAdjustStats(grades), (CharacterStats{.m_fHP = 2880 + 30, .m_fDmgReduce = 288}));
}

TEST_F(HeroRecords, StatsGrowWithLevelGradeAndEvolution)
{
    const StatGrowValue grow{.m_fLevelAdd = 2, .m_fLevelMul = 0.5f, .m_fUpgradeAdd = 5, .m_fUpgradeMul = 0.25f};
    // With 0, 1 and 1 nothing has grown yet and the base of 100 comes back unchanged. The two
    // functions below agree on 1660 and differ in the last term.
    EXPECT_EQ(grow.GetGrowValue(0, 1, 1, 100), 100);
    EXPECT_FLOAT_EQ(grow.GetGrowValue(8, 2, 11, 100), 1660 + 16);
    EXPECT_FLOAT_EQ(grow.GetGrowTitanframeValue(8, 2, 11, 100), 1660 + 51.2f);
}

TEST_F(HeroRecords, OnlyTheSixUpgradableSkillSlotsReachTheServer)
{
    using SKILLSLOT = KestrelData::SKILLSLOT;
    EXPECT_EQ(KestrelData::ClientSkillToServerSkillSlot(SKILLSLOT::SKILL6), EKestrelSkillSlot::SKILL_SLOT6);
    // A slot without a server counterpart throws instead of mapping to a neighbour, whereas the
    // equipment conversion below answers 7 with WEAPON.
    EXPECT_THROW(KestrelData::ClientSkillToServerSkillSlot(SKILLSLOT::NORMAL_ATTACK), Error);
    EXPECT_THROW(KestrelData::ClientSkillToServerSkillSlot(SKILLSLOT::HIDEN_SKILL), Error);
    EXPECT_EQ(KestrelData::ToServerEnumValue(EQUIP::BOOTS), EEquipType::SHOES);
    EXPECT_EQ(KestrelData::ToClientEnumValue(EEquipType(7)), EQUIP::WEAPON);
}

class Combos : public TableFixture {
protected:
    // The row's combo kind is left at its default, which is the COLOR that Key asks for.
    static void AddTier(int id, KESTREL_COLOR color, int heroesNeeded)
    {
        const auto tier = AddRow<KestrelComboData>(id);
        tier->m_iComboNo = int(color);
        tier->m_iComboCount = heroesNeeded;
    }

    // The hero also enters the hero table, so it exists in the game even when the caller drops the
    // returned pair.
    static RecordContext::OwnedHero AddHero(int id, KESTREL_COLOR color)
    {
        const auto hero = AddRow<KestrelData>(id);
        hero->m_eColor = color;
        return {id, hero};
    }

    static ComboKey Key(KESTREL_COLOR color) { return {COMBO_KIND::COLOR, int(color)}; }
};

TEST_F(Combos, TheHighestTierReachedWinsAndTiesKeepTheEarlierRow)
{
    for (const auto& [id, needed] : {std::pair{1, 5}, {2, 2}, {3, 3}, {4, 3}, {5, 2}})
        AddTier(id, KESTREL_COLOR::RED, needed);
    KestrelComboData::PostProcessAfterTables();

    // Four heroes reach the tiers needing 2 and 3; the higher need wins, and of rows 3 and 4,
    // which tie, the earlier is taken. A count of -1 asks for the lowest tier, where row 2
    // precedes row 5.
    for (const auto& [count, tier] : {std::pair{7, 1}, {4, 3}, {1, -1}, {-1, 2}})
        EXPECT_EQ(KeyOf(KestrelComboData::GetComboData(Key(KESTREL_COLOR::RED), count)), tier) << count;
    EXPECT_EQ(KeyOf(KestrelComboData::GetComboUpperData(Key(KESTREL_COLOR::RED), 3)), 1);
}

TEST_F(Combos, HeroesOutsideTheDeckCountOnlyForKeysThatTheDeckCarries)
{
    using enum KESTREL_COLOR;
    for (const KESTREL_COLOR color : {RED, YELLOW, GREEN, BLUE})
        AddTier(int(color), color, 2);
    const List deck = {AddHero(1, RED), AddHero(2, YELLOW), AddHero(3, GREEN)};
    // The owned heroes include those of the deck. Hero 1 is thus in both lists but counted once,
    // which with hero 4 makes two reds.
    auto owned = deck;
    owned.AddRange(List{AddHero(4, RED), AddHero(5, BLUE), AddHero(6, BLUE)});
    // Nobody owns this hero; it is there so that a second yellow one exists in the game.
    AddHero(7, YELLOW);
    KestrelComboData::PostProcessAfterTables();

    const auto counts = KestrelComboData::GetComboCount(deck, owned);
    EXPECT_EQ(counts[Key(RED)], 2);
    EXPECT_FALSE(counts.ContainsKey(Key(BLUE)));
    EXPECT_FALSE(counts.ContainsKey({COMBO_KIND::WEAPON, 0}));

    KestrelComboData::Tiers withinReach;
    EXPECT_EQ(KeysOf(KestrelComboData::GetComboList(counts, &withinReach)), std::vector{int(RED)});
    // Yellow has one of the two heroes it needs and hero 7 could complete it. Green is also one
    // short, but no other green hero exists. Blue is missing because the deck has none.
    EXPECT_EQ(KeysOf(withinReach), std::vector{int(YELLOW)}) << "the game has only one green hero";
}

} // namespace
} // namespace orvex
