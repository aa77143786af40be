/*
 * Checks battle rules that are computed from records: immunity masks, conditions on a character,
 * weighted draws and growth curves. Many records are built directly, without a file. AddRow is
 * used where the code under test finds a row by its id. The spawn points are the exception, being
 * read from files whose names are put together from scene and difficulty.
 */
#include "platform/io/Nrbf.h"
#include "tables/records/characters/CharacterStats.h"
#include "tables/records/characters/ICharacterData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/monsters/MapSpawnData.h"
#include "tables/records/monsters/MonsterData.h"
#include "tables/records/monsters/MonsterSpawnListData.h"
#include "tables/records/monsters/SpawnInfo.h"
#include "tables/records/robots/TitanframePartsData.h"
#include "tables/records/robots/TitanframePartsGrowData.h"
#include "tables/records/skills/BuffData.h"
#include "tables/records/skills/BuffPack.h"
#include "tables/records/skills/CharacterCondition.h"
#include "tables/records/skills/SkillEffectData.h"
#include "tests/support/TableFixture.h"
#include "tests/support/World.h"

namespace orvex {
namespace {

using BattleRecords = TableFixture;

TEST_F(BattleRecords, ImmunityComesFromTheMaskOfAnImmunityEffect)
{
    using enum SkillEffectData::IMMUNE_BIT;
    BuffData buff;
    buff.m_buffEffect = MakeRef<SkillEffectData>();
    // As a mask 5 is 1 + 4, so two bits are set: those of slow and stun, while taunt has a
    // different one. At first the effect is not marked as an immunity, so the number means nothing
    // to IsImmnune.
    buff.m_buffEffect->m_dEffectValue1 = 5;
    EXPECT_FALSE(buff.IsImmnune(IMMUNE_SLOW, false));

    buff.m_buffEffect->m_eEffectValueRef = SkillEffectData::EFFECT_VALUE_REF::STATE_IMMUNE;
    EXPECT_TRUE(buff.IsImmnune(IMMUNE_SLOW, true));
    EXPECT_TRUE(buff.IsImmnune(IMMUNE_STUN, true));
    EXPECT_FALSE(buff.IsImmnune(IMMUNE_TAUNT, true));
    // -1 has all bits set, and asking about IMMUNE_NONE still gives false.
    buff.m_buffEffect->m_dEffectValue1 = -1;
    EXPECT_FALSE(buff.IsImmnune(IMMUNE_NONE, false));
}

TEST_F(BattleRecords, PrecachingABuffThatAppliesItselfEnds)
{
    World world;
    const auto effect = MakeRef<SkillEffectData>();
    effect->m_eEffectType = SkillEffectData::EFFECT_TYPE::BUFF;
    effect->m_dEffectValue1 = 8;
    // Closes a circle: the effect applies pack 8, whose buff carries the same effect again.
    AddRow<BuffPack>(8)->m_lstBuffData.Add(MakeRef<BuffData>())->m_buffEffect = effect;
    // There is nothing to compare: the test passes when the call returns instead of recursing
    // without end.
    SkillEffectData::Precaching(effect, false);
}

TEST_F(BattleRecords, ConditionsTellHeroesFromMonstersOfTheSameId)
{
    using enum CharacterCondition::TYPE;
    const Ref<const ICharacterData> hero = AddRow<KestrelData>(5);
    // Both rows have id 5, so a condition that compared ids without the kind of character would
    // accept the wrong one.
    const Ref<const ICharacterData> monster = AddRow<MonsterData>(5);
    EXPECT_TRUE(CharacterCondition::IsEnoughCondition(KESTREL_ID, 5, hero));
    EXPECT_FALSE(CharacterCondition::IsEnoughCondition(KESTREL_ID, 5, monster));
    EXPECT_TRUE(CharacterCondition::IsEnoughCondition(MONSTER_ID, 5, monster));
    EXPECT_FALSE(CharacterCondition::IsEnoughCondition(MONSTER_ID, 5, hero));
}

TEST_F(BattleRecords, ADrawPicksTheEntryAtWhichTheChancesReachIt)
{
    MonsterSpawnListData list;
    // The chances add up to 0.25 and then 0.5. A draw of exactly 0.25 still takes the first entry,
    // 0.3 takes the second, and 0.9 lies beyond the sum and gives none.
    for (const float chance : {0.25f, 0.25f})
        list.m_lstSpawnInfo.Add(MakeRef<SpawnInfo>())->m_fMonProb = chance;
    EXPECT_EQ(list.PickSpawnInfo(0.25f), list.GetSpawnInfo(0));
    EXPECT_EQ(list.PickSpawnInfo(0.3f), list.GetSpawnInfo(1));
    EXPECT_FALSE(list.PickSpawnInfo(0.9f));
}

TEST_F(BattleRecords, SpawnFilesAreReadBySceneAndDifficulty)
{
    const List<MapSpawnData> points = {{.name = "START_1", .x = 2}};
    files->Put("200_PlayData/Map/Cove_SpawnData_2.bytes", Nrbf::Write(points));
    // Difficulty 1 has a file that cannot be decoded and difficulty 0 has none; both must give an
    // empty result, not an exception.
    files->Put("200_PlayData/Map/Cove_SpawnData_1.bytes", Bytes(9, 1));

    const auto loaded = MapSpawnData::Load("Cove", 2);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->First().name, "START_1");
    EXPECT_EQ(loaded->First().x, 2);
    EXPECT_FALSE(MapSpawnData::Load("Cove", 1));
    EXPECT_FALSE(MapSpawnData::Load("Cove", 0));
}

TEST_F(BattleRecords, RobotPartsGrowAlongPowerCurves)
{
    TitanframePartsData part;
    part.m_fAttackPhysic = {10, 1.5f};
    part.m_fHP = {10.2f, 1};
    part.m_fCriticalRate = {0.375f, 1};
    // Each pair is a base and an exponent applied to 4: 10 * 4^1.5 = 80, and 10.2 * 4 = 40.8
    // becomes the whole number 41. The critical rate keeps its fraction: 0.375 * 4 = 1.5.
    EXPECT_EQ(part.GetPartsStat(4), (CharacterStats{.m_fAttackPhysic = 80, .m_fHP = 41, .m_fCriticalRate = 1.5f}));

    TitanframePartsGrowData cost;
    cost.m_dicNeedItem.Add(7, 2);
    // The item, its base count of 2 and the level 5 are the same in both calls; the flag alone
    // makes the difference between 25 and 35.
    EXPECT_EQ(cost.GetPartsUpgradeNeedItemCount(7, 5, true), 25);
    EXPECT_EQ(cost.GetPartsUpgradeNeedItemCount(7, 5, false), 35);
    EXPECT_EQ(TitanframePartsGrowData::GetPartsUpgradeNeedTime(10), 5034);
}

} // namespace
} // namespace orvex
