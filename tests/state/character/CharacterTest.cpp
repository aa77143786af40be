/*
 * Checks how a character's stats, health and combat power come out of table rows, growth, buffs,
 * orbs and skills, and when it may grow, be summoned or enter a rift. The helpers write small
 * table rows with round numbers, so that each expected value can be worked out by hand. Rows
 * generally have to exist before the hero that reads them is created or changed. Item ids follow a
 * pattern: 800 and 900 plus the slot for equipment, the skill's own id for its material, and 100
 * for hero pieces.
 */
#include "state/character/Character.h"

#include "tables/records/characters/CharGrowData.h"
#include "tables/records/guild/GuildRaidData.h"
#include "tables/records/guild/GuildRaidMonsterData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/items/OrbSetData.h"
#include "tables/records/monsters/MonsterData.h"
#include "tables/records/monsters/SpawnInfo.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/skills/BuffPack.h"
#include "tables/records/skills/SkillGroupData.h"
#include "tests/support/HeroFixture.h"

namespace orvex {
namespace {

using EQUIP = Character::EQUIP;
using Check = EEquipUpgradableCheck;
using Effect = SkillEffectData;

// The heroes made here have 100 physical attack and 1000 health before growth, and without growth
// rows their grade adds nothing to these.
class CharacterTest : public HeroFixture {
protected:
    /// Six levels, each worth 10 power a level and taking one of the item `id`.
    static void AddSkill(int id)
    {
        AddRow<ItemData>(id);
        const auto group = AddRow<SkillGroupData>(id);
        for (int level = 1; level <= Character::MAX_SKILL_LEVEL; ++level) {
            const auto skill = group->m_lstSkills.Add(MakeRef<SkillData>());
            skill->m_iSkillLevel = level;
            skill->m_fSkillCombatPower = float(10 * level);
            skill->m_arrSkillLevelUpItemID = {id};
            // Growing from any level takes one item, so holding a single one is enough to make the
            // skill upgradable.
            skill->m_arrSkillLevelUpCount = {1};
        }
    }

    /// An item for every grade of a slot, whose next step takes two of the item 900 + slot.
    void AddEquipment(EQUIP slot)
    {
        const auto item = AddRow<ItemData>(800 + int(slot));
        item->m_eItemType = ItemData::TYPE::KESTREL_EQUIP;
        item->m_craftData.m_iSwapID = item->TID;
        // Also creates the row of the material itself, so tests only need to set how many are
        // held.
        item->m_craftData.m_lstCombines = {{AddRow<ItemData>(900 + int(slot))->TID, 2}};
        record->m_lstEquipData.Set(slot, {.m_eType = slot, .m_lstGradeItems = {item}});
    }

    // Without percentOf the value is a flat amount; with it, a value of 10 means 10 percent of the
    // stat it names.
    static void AddBuff(int id, Effect::EFFECT_TYPE type, double value, Effect::EFFECT_VALUE_REF percentOf = {})
    {
        const auto buff = AddRow<BuffPack>(id)->m_lstBuffData.Add(MakeRef<BuffData>());
        buff->m_fBuffCombatPower = 7;
        buff->m_buffEffect = MakeRef<Effect>();
        buff->m_buffEffect->m_eEffectType = type;
        buff->m_buffEffect->m_dEffectValue1 = value;
        buff->m_buffEffect->m_eEffectValueRef = percentOf;
        if (percentOf != Effect::EFFECT_VALUE_REF::NONE)
            buff->m_buffEffect->m_eEffectValueUnit = Effect::EFFECT_VALUE_UNIT::PERCENTAGE;
    }

    // The serial number follows the slot, so two orbs made for the same slot share it. These orbs
    // are not added to the player's store.
    static Ref<Orb> MakeOrb(int slot, int kind, int buffId)
    {
        const auto row = MakeRef<OrbData>();
        row->m_iSlotNo = slot;
        row->m_eKind = OrbData::EOrbKind(kind);
        row->buffDatas = {{buffId}, {0}};
        return MakeRef<Orb>(slot + 1, row);
    }

    // Sets the amount held rather than adding to it, so a later call for the same item replaces
    // the earlier one.
    static void Hold(int itemId, int amount) { UserManager::SetItem(itemId, itemId, amount, false, false); }
    static Ref<Character> Hero(int evolution, int upgrade = 0, int level = 1)
    {
        return Character::CreateKestrelLevel(1, 1, level, evolution, upgrade);
    }

    const Ref<KestrelData> record = AddHeroRow(1);
};

TEST_F(CharacterTest, StatsAndPowerGrowWithLevelGradeAndEquipment)
{
    const auto growth = AddRow<CharGrowData>(1);
    growth->m_growPAtk = {.m_fLevelAdd = 2, .m_fLevelMul = 0.01f, .m_fUpgradeAdd = 5, .m_fUpgradeMul = 0.1f};
    growth->m_growHP.m_fLevelAdd = 100;

    // (100 * 200 + 1000 * 10 + 15 * 20) / 100
    EXPECT_FLOAT_EQ(Hero(1)->combatPower(), 303);
    // Ten levels gained add 2 + 100 * 0.01 = 3 each, so 100 becomes 130.
    EXPECT_FLOAT_EQ(Hero(1, 0, 11)->fAttackPhysic, 130);

    // Grade 9: 2 * (9 * 5) * 0.2 + (10 * 3 * 1.9 + 100), and (175 * 200 + 2000 * 10 + 62.5 * 20) / 100.
    const auto hero = Hero(2, 3, 11);
    EXPECT_FLOAT_EQ(hero->fAttackPhysic, 175);
    EXPECT_EQ(hero->fCurHP, 2000);
    EXPECT_FLOAT_EQ(hero->combatPower(), 562.5f);

    // A weapon of grade 1 adds 1.5 * (5 * 0.3 * 2).
    AddEquipment(EQUIP::WEAPON);
    // No material is held here: this call only raises the grade and leaves the cost to its caller.
    hero->IncreaseEquipGrade(EQUIP::WEAPON);
    EXPECT_FLOAT_EQ(hero->fAttackPhysic, 179.5f);

    EXPECT_TRUE(hero->SetEvolution(3));
    // Evolution 3 starts at grade 2 * 6 = 12, so the 3 upgrades of the evolution before are
    // dropped and not carried over.
    EXPECT_EQ(hero->enchantGrade(), 12);
    EXPECT_EQ(hero->listSkills(), (List<int>{10, 11, 12, 13}));
}

TEST(CharacterStatsTest, EveryTermOfThePowerHasItsOwnWeight)
{
    // The values of 999 belong to stats without a weight: if one of them counted, the sum would be
    // far off.
    const CharacterStats stats{10, 30, 4, 2, 50, 3, 999, 5, 6, 7, 9, 999, 999};
    // Level 31 is halfway: 30 / 2 * 200 + 500 + 2400 + 2800 + 157.5 * 4 + 4200 * 2 + 1050 * 4 + 1050 * 8.
    EXPECT_EQ(stats.GetCombatPower(31, 2), 30330);

    const CharacterStats defender{.m_fDefenceMagic = 1, .m_fCriticalRate = 1, .m_fDodgeRate = 1, .m_fHitRate = 1};
    EXPECT_FLOAT_EQ(defender.GetCombatPower(60, 0), 295.25f);
}

TEST_F(CharacterTest, HealthFollowsARisingMaximumAndIsOnlyCutByAFallingOne)
{
    const auto hero = Hero(1);
    hero->SetCurHP(400);
    hero->ApplyBuffStats({}, {.m_fHP = 0.5f});
    // The maximum rises from 1000 to 1500 and health keeps its share of 0.4, so 400 becomes 600.
    EXPECT_EQ(hero->fCurHP, 600);
    hero->RestoreBuffStats({}, {.m_fHP = 0.5f});
    // Back at a maximum of 1000 the 600 points stay, so the share is now 0.6; scaling down as well
    // would give 400.
    EXPECT_EQ(hero->hpRate(), 0.6f);
    hero->ApplyBuffStats({.m_fHP = -700}, {});
    // The maximum falls to 300, below the current health, which is cut to fit.
    EXPECT_EQ(hero->fCurHP, 300);

    // The restart drops the buff of -700 and applies its own bonuses to the base values: half as
    // much attack again and twice the health, refilled to the full.
    hero->RestartGame(0.5f, 1, true);
    EXPECT_EQ(hero->fAttackPhysic, 150);
    EXPECT_EQ(hero->fDefencePhysic, 10);
    EXPECT_EQ(hero->fCurHP, 2000);
}

TEST_F(CharacterTest, SpawnsAreScaledAndCombatValuesHeldWithinTheirLimits)
{
    GiveBaseStats(*AddRow<MonsterData>(5));
    const auto spawn = MakeRef<SpawnInfo>();
    spawn->m_iMonID = 5;
    // Thirteen grades are two full evolutions of six and one more, which gives evolution 3 with
    // upgrade 1.
    spawn->m_iMonUpgrade = 13;
    // The factor is added to the base and does not replace it: 1000 * (1 + 2) = 3000.
    spawn->m_fMonHp = 2;
    const auto monster = Character::CreateMonsterSpawnInfo(9, spawn);
    EXPECT_EQ(monster->m_iEvolution, 3);
    EXPECT_EQ(monster->m_iUpgrade, 1);
    EXPECT_EQ(monster->fCurHP, 3000);

    GiveBaseStats(*AddRow<GuildRaidMonsterData>(6));
    // Stats alone do not make a boss: without a raid row there is no health to give it, and the
    // result is null.
    EXPECT_FALSE(Character::CreateGuildRaidBoss(6));
    AddRow<GuildRaidData>(6)->m_lHP = 50000;
    const auto boss = Character::CreateGuildRaidBoss(6);
    EXPECT_EQ(boss->fCurHP, 50000);

    const CharacterStats buff{.m_fDefencePhysic = 490,
                              .m_fCriticalRate = 119,
                              .m_fCriticalDamage = -5,
                              .m_fDodgeRate = 79,
                              .m_fAttackSpeed = -1.2f};
    monster->ApplyBuffStats(buff, {});
    boss->ApplyBuffStats(buff, {});
    // The same buff ends at 50 on a monster and at 80 on a raid boss, so the limit on dodging
    // depends on the kind of character.
    EXPECT_EQ(monster->fDodgeRate, 50);
    EXPECT_EQ(boss->fDodgeRate, 80);
    EXPECT_EQ(boss->fCriticalRate, 90);
    EXPECT_EQ(boss->fCriticalDamage, 0);
    // The buff alone would push the speed below zero; it stops at 0.1, so it never reaches zero or
    // turns negative.
    EXPECT_EQ(boss->fAttackSpeed, 0.1f);
    EXPECT_EQ(boss->fPhysicDmgReduceRate, 0.5f);
}

TEST_F(CharacterTest, OrbsAddTheirOwnBuffsAndTheBonusOfTheirSet)
{
    AddBuff(1, Effect::EFFECT_TYPE::SELF_ATTACK_PHYSIC, 10, Effect::EFFECT_VALUE_REF::SELF_ATTACK_PHYSIC);
    AddBuff(2, Effect::EFFECT_TYPE::SELF_MAX_HP, 200);
    AddBuff(3, Effect::EFFECT_TYPE::SELF_MAX_HP, 500);
    const auto set = AddRow<OrbSetData>(1);
    set->m_eKind = OrbData::EOrbKind(1);
    set->m_lstSetBuffIDs = {2, 3};

    const auto hero = Hero(3);
    hero->EquipOrb(MakeOrb(0, 2, 0));
    hero->EquipOrb(MakeOrb(1, 1, 1));
    // One orb of the set gives no bonus yet, and the orb of another kind does not count towards
    // it.
    EXPECT_EQ(hero->fMaxHP, 1000);
    hero->EquipOrb(MakeOrb(2, 1, 1));
    // The set's buff comes first, then those of the orbs by slot; the 0 is from the orb in slot 0.
    EXPECT_EQ(hero->GetActiveBuffIds(), (List<int>{2, 0, 1, 1}));
    // Percentages do not compound, and the set's buff has no power of its own: 240 + 120 + 3 + 2 * 7.
    EXPECT_FLOAT_EQ(hero->fAttackPhysic, 120);
    EXPECT_FLOAT_EQ(hero->combatPower(), 377);

    // Slot 2 is already taken and slot 6 does not exist, so both orbs are refused.
    EXPECT_FALSE(hero->EquipOrb(MakeOrb(2, 1, 0)));
    EXPECT_FALSE(hero->EquipOrb(MakeOrb(6, 1, 0)));
    hero->EquipOrb(MakeOrb(3, 1, 0));
    hero->EquipOrb(MakeOrb(4, 1, 0));
    // Four orbs of the set bring its second buff in place of the first: 1000 + 500, not 1000 + 200
    // + 500. With three left, the first one applies again.
    EXPECT_EQ(hero->fMaxHP, 1500);
    EXPECT_TRUE(hero->UnEquipOrb(1));
    EXPECT_EQ(hero->fMaxHP, 1200);

    int empty = 0;
    EXPECT_TRUE(hero->GetEmptyOrbSlotIndexes(empty));
    // One bit for each slot, from the lowest: slots 1 and 5 are free. At the second evolution no
    // slot is reported, though nothing is worn.
    EXPECT_EQ(empty, 0b100010);
    EXPECT_FALSE(Hero(2)->GetEmptyOrbSlotIndexes(empty));
}

TEST_F(CharacterTest, ACloneHasEverySkillAndSharesItsHerosLevels)
{
    record->hasCloneKestrelSkill = true;
    for (int id = 10; id <= 15; ++id)
        AddSkill(id);
    const auto hero = Character::CreateKestrel(1);
    EXPECT_EQ(hero->RefreshTotalSkillCombatPower(), 10);

    const auto clone = Character::CreateCloneKestrel(hero, 4);
    EXPECT_EQ(clone->listSkills().Count(), 6);
    // The level given to the clone's skill shows up on the hero, since both use the same levels.
    EXPECT_EQ(hero->GetActiveSkillLevelBySkillIndex(5), 4);
    // Slots 1 to 4 count: neither the normal attack nor the clone skill does.
    EXPECT_FLOAT_EQ(clone->combatPower(), 343);

    clone->SetCloneStat(0.5f);
    EXPECT_EQ(clone->fCurHP, 500);
    EXPECT_EQ(clone->fSpeed, 4);
    // Levels are shared but stats are not: halving the clone leaves the hero's health whole.
    EXPECT_EQ(hero->fCurHP, 1000);
}

TEST_F(CharacterTest, ASummonWaitsForItsEntranceItsCoolDownAndItsCount)
{
    const auto row = AddRow<TitanframeData>(7);
    row->m_fSummonDuration = 10;
    row->m_fSummonCooltime = 30;
    row->m_iSummonCount = 2;
    const auto robot = Character::CreateTitanframe(7, 65);
    EXPECT_EQ(robot->m_iLevel, 10);

    robot->StartSummon(true);
    // Twice the duration passes before PlaySummon, yet all 10 seconds remain afterwards, so the
    // duration only starts to run there.
    world.RunSeconds(20, 0.25f);
    robot->PlaySummon();
    EXPECT_EQ(robot->remainSummonDuration(), 10);
    robot->FinishSummon();
    robot->StartSummon(false);
    EXPECT_FALSE(robot->isSummoned());

    // 31 seconds have passed since the start but only 11 since the finish, so the 30 seconds of
    // cool-down run from StartSummon.
    world.RunSeconds(11, 0.25f);
    robot->StartSummon(false);
    EXPECT_TRUE(robot->isSummoned());
    robot->FinishSummon();
    world.RunSeconds(31, 0.25f);
    // The cool-down is over, but both summons are used up; only a restart gives them back.
    EXPECT_FALSE(robot->isSummonable());
    robot->RestartGame(0, 0, true);
    EXPECT_TRUE(robot->isSummonable());
}

TEST_F(CharacterTest, RiftEntriesOfTheServersRecordLastUntilTheNextDay)
{
    // The player must own enough heroes and have the level that rifts ask for, so both are met
    // before the entries are read.
    OwnHeroes(VornDefines::DIM_RIFT_LIMIT_USER_KESTREL_COUNT);
    UserManager::UserLevel().Value(VornDefines::DIM_RIFT_LIMIT_USER_LEVEL);
    const auto message = P_KESTREL_LIST_ACK::Types::S_MY_KESTREL::Builder()
                             .SetBasicInfo(S_KESTREL::Builder()
                                               .SetId(1)
                                               .SetExp(250)
                                               .SetEvolution(2)
                                               .SetEnchant(4)
                                               .SetEquip3Lv(8)
                                               .SetSkill2Lv(3)
                                               .BuildPartial())
                             .SetGuildRaidHp(5000)
                             .SetDimRiftInitTime(Now() - Hour)
                             .SetLastDimRiftTime(Now() - Hour)
                             .SetDimRiftCount(2)
                             .BuildPartial();

    const auto hero = Character::CreateKestrel(message);
    EXPECT_EQ(hero->m_iLevel, 3);
    EXPECT_EQ(hero->enchantGrade(), 10);
    // The record numbers equipment from 1, so its third level belongs to the suit, slot 2. Skill
    // numbers match the index as they are, because index 0 is the normal attack.
    EXPECT_EQ(hero->GetEquipGrade(EQUIP::SUIT), 8);
    EXPECT_EQ(hero->GetActiveSkillLevelBySkillIndex(2), 3);
    // The record holds the health share in ten-thousandths: 5000 is one half.
    EXPECT_EQ(hero->savedGuildRaidHpRate(), 0.5f);
    // The last entry was an hour ago and two hours remain, so a free entry takes three hours to
    // return. Once it is back the answer is -1, not 0.
    EXPECT_EQ(hero->FreeRiftEnterRemainTime(), 2 * Hour);
    EXPECT_EQ(hero->PaidRiftEnterCount(), 2);

    Pass(24 * Hour);
    EXPECT_EQ(hero->PaidRiftEnterCount(), 0);
    EXPECT_EQ(hero->FreeRiftEnterRemainTime(), -1);
    // The old record still says 2, but its day is over, so a hero created from it now must start
    // at 0 as well.
    EXPECT_EQ(Character::CreateKestrel(message)->PaidRiftEnterCount(), 0);
}

TEST_F(CharacterTest, EquipmentGrowsUpToItsHerosEvolution)
{
    AddEquipment(EQUIP::WEAPON);
    const auto hero = Hero(3);
    const struct {
        uint8_t grade;
        bool upgrades;
        // Grades run in steps of six: 11 is the last of its step and has to evolve, 12 opens the
        // next. A hero of evolution 3 allows up to 17, and evolving to 18 would need a higher one.
        bool evolves;
    } cases[] = {{6, true, false}, {11, false, true}, {12, true, false}, {17, false, false}, {18, false, false}};

    for (const int materials : {1, 2}) {
        Hold(900, materials);
        for (const auto& [grade, upgrades, evolves] : cases) {
            SCOPED_TRACE(int(grade));
            hero->m_lstEquipUpgrade.Set(EQUIP::WEAPON, grade);
            EQUIP slot{};
            EXPECT_EQ(hero->IsEquipUpgradable(slot, Check::CHECK_UPGRADE, true), upgrades && materials == 2);
            EXPECT_EQ(hero->IsEquipUpgradable(slot, Check::CHECK_EVOLUTION, false), evolves);
            // The slot comes from the second call: the first one found, or COUNT when there is
            // none.
            EXPECT_EQ(slot, evolves ? EQUIP::WEAPON : EQUIP::COUNT);
            // Materials play no part here, so the answer is the same in both rounds.
            EXPECT_EQ(hero->IsEquipFullUpgraded(), !upgrades && !evolves);
        }
    }
}

TEST_F(CharacterTest, CountsWhatCanGrowAndListsWhatThatTakes)
{
    for (const EQUIP slot : {EQUIP::WEAPON, EQUIP::HELMET, EQUIP::SUIT})
        AddEquipment(slot);
    AddSkill(11);
    AddSkill(12);
    AddRow<ItemData>(100);
    // The index is the hero's current upgrade: going on from 2 takes 30 pieces, so 29 are refused.
    AddRow<KestrelPieceData>(2)->m_arUpgradeData[2].m_iReqPieceAmount = 30;
    const auto hero = Hero(2, 2);
    Hold(100, 29);
    EXPECT_FALSE(hero->IsUpgradable());

    Hold(100, 30);
    Hold(900, 2);
    Hold(902, 2);
    Hold(12, 1);
    // The hero's pieces, the weapon, the suit and skill 12 each have what they need; the helmet
    // and skill 11 do not.
    EXPECT_EQ(hero->GetUpgradableCount(), 4);

    // The suit is not asked for before the third evolution, nor the items of a skill's last level.
    hero->SetSkillLevel(1, 5);
    // The helmet's item 901 is listed although none is held: the list tells what is needed,
    // whatever the player owns.
    EXPECT_EQ(hero->GetNeedItemIdList(), (List<int>{900, 901, 12, 100}));

    UserManager::ClearItems();
    // Upgrade 5 is the last of an evolution, and the step to the next one takes no items.
    // Evolution 6 has none after it.
    EXPECT_TRUE(Hero(5, 5)->IsUpgradable());
    EXPECT_FALSE(Hero(6, 5)->IsUpgradable());
}

TEST_F(CharacterTest, HeroesSortByPowerThenGradeThenId)
{
    AddHeroRow(2);
    AddHeroRow(3);
    // One more point of health adds only 0.1 power, so comparing whole numbers would miss the
    // difference.
    AddHeroRow(4)->m_lHP = 1001;
    auto heroes = List<int>{2, 1, 3, 4}.Map(Character::CreateKestrelFromCache);
    // The list already holds this cached hero, so the change reaches its entry there too. Heroes 2
    // and 1 stand in reverse order and tie on power and grade, which leaves the id to decide.
    Character::CreateKestrelFromCache(3)->SetUpgrade(1);

    heroes.Sort(Character::Compare);
    EXPECT_EQ(heroes.Map([](const auto& hero) { return hero->charID(); }), (List<int>{4, 3, 1, 2}));
    EXPECT_FALSE(Character::CreateKestrelFromCache(99));
}

} // namespace
} // namespace orvex
