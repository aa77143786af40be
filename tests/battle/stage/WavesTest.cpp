/*
 * Checks when a stage's wave of monsters is let in. A test hands its conditions to Await, which
 * builds a stage of one wave, then changes the arena's world and polls the gate with IsReleased.
 * Polling is no plain read: a poll can arm a wait or note a health to compare with, and the poll
 * that releases the wave uses it up, so the number and order of polls matter. The last test loads
 * a map instead and hands saved states to its monsters.
 */
#include "battle/actors/ActorManager.h"
#include "battle/combat/SkillObject.h"
#include "battle/stage/maps/SceneMonsters.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "modes/pve/AdventureScene.h"
#include "net/NetworkManager.h"
#include "protocol/tower/EventDungeon.h"
#include "state/AdventureDeck.h"
#include "state/character/Character.h"
#include "support/Arena.h"

namespace orvex {
namespace {

using TYPE = StageCondition::TYPE;
using OPERATOR = StageCondition::OPERATOR;

// The parameter is narrowed to int, so an id given here must fit in one. The defaults suit
// conditions that wait for an event and compare nothing.
StageCondition When(TYPE type, int64_t parameter, OPERATOR comparison = {}, float value = 0, float delay = 0)
{
    StageCondition condition;
    condition.m_eType = type;
    condition.m_iTypeValue = static_cast<int>(parameter);
    condition.m_eOperator = comparison;
    condition.m_fOpValue = value;
    condition.m_fDelay = delay;
    return condition;
}

class Waves : public testing::Test {
protected:
    /// Enters a stage of one wave.
    static void Await(const List<StageCondition>& conditions)
    {
        MapManager::SceneData scene;
        scene.listPointGroups.Add(MakeRef<MapPointGroup>())->m_lstConditions = conditions;
        scene.listSpawnLists.Add({});
        SceneMonsters::CreateMapMonsters({scene});
    }

    // Uses the wave up when it returns true, so a second call then returns false until Await
    // builds a new stage.
    static bool IsReleased(bool ignoresDelay = false) { return bool(SceneMonsters::NextGroup(0, ignoresDelay)); }

    // Declared first, since members are initialised in order: the actors come from the arena and
    // the ids from the actors.
    Arena arena;
    Handle<ActorController> hero = arena.AddHero(Arena::Tavi, {0, 0, -6}, 60);
    Handle<ActorController> monster = arena.AddMonster(Arena::Gloop, {0, 0, 8});
    const int64_t heroId = hero->character()->UID();
    const int64_t monsterId = monster->character()->UID();
};

TEST_F(Waves, HealthIsComparedWithAnAmountOrWithThePollBefore)
{
    // LESS takes in equality: a health of exactly 100 releases the wave.
    Await({When(TYPE::PARTY_HP, heroId, OPERATOR::LESS, 100)});
    EXPECT_FALSE(IsReleased());
    hero->character()->SetCurHP(100);
    EXPECT_TRUE(IsReleased());
    EXPECT_FALSE(IsReleased()) << "A wave comes once";

    monster->character()->SetCurHP(10);
    // The first poll has nothing to compare with and notes 10. The rise to 30 fails and is noted
    // in turn, so 20 counts as a decrease although it is above the 10 of the start.
    Await({When(TYPE::ENEMY_HP, monsterId, OPERATOR::DECREASE)});
    EXPECT_FALSE(IsReleased());
    monster->character()->SetCurHP(30);
    EXPECT_FALSE(IsReleased());
    monster->character()->SetCurHP(20);
    EXPECT_TRUE(IsReleased());

    // GREATER takes in equality too, so an enemy not found must fail outright: read as a health of
    // 0 it would pass.
    Await({When(TYPE::ENEMY_HP, 4711, OPERATOR::GREATER, 0)});
    EXPECT_FALSE(IsReleased()) << "There is no such enemy";
}

TEST_F(Waves, ADelayStartsWhenTheLastEnemyFallsAndCanBeWaived)
{
    Await({When(TYPE::ENEMY_COUNT, 0, OPERATOR::LESS, 0, 2)});
    // Waiving the delay does not waive the condition, as the monster still lives.
    EXPECT_FALSE(IsReleased(true));
    monster->Die();
    EXPECT_FALSE(IsReleased());
    // Asking whether a group exists leaves the wave in place, for the last poll to release.
    EXPECT_TRUE(SceneMonsters::IsExistNextGroup(0, true));
    // 1.9 s falls short of the delay of 2 s; the next 0.2 s makes 2.1 s and passes it.
    arena.world.RunSeconds(1.9f);
    EXPECT_FALSE(IsReleased());
    arena.world.RunSeconds(0.2f);
    EXPECT_TRUE(IsReleased());
}

/// An enemy count counts every living enemy, wherever it stands and whatever its type value says: the value is not
/// read, so a wave's gate whose data set one still opens.
TEST_F(Waves, AnEnemyCountCountsEveryLivingEnemyWhateverItsTypeValue)
{
    ActorManager::SetPartyLeader(hero, true);
    // Two enemies live, the fixture's and this one far off, while the third falls at once. The
    // count of 2 thus meets the value 2 and misses 3.
    arena.AddMonster(Arena::Gloop, {0, 0, 40});
    arena.AddMonster(Arena::Gloop, {0, 0, 9})->Die();
    for (const int typeValue : {0, 12, -3}) {
        Await({When(TYPE::ENEMY_COUNT, typeValue, OPERATOR::GREATER, 2)});
        EXPECT_TRUE(IsReleased()) << "type value " << typeValue;
        Await({When(TYPE::ENEMY_COUNT, typeValue, OPERATOR::GREATER, 3)});
        EXPECT_FALSE(IsReleased()) << "a fallen one counted, type value " << typeValue;
    }
}

TEST_F(Waves, ATimerRunsOnlyOnceTheConditionsBeforeItHold)
{
    Await({When(TYPE::ENEMY_COUNT, 0, OPERATOR::GREATER, 2), When(TYPE::TIME_WAITING, 0, {}, 0, 1)});
    EXPECT_FALSE(IsReleased());
    // Longer than the timer's 1 s, so a timer that ran from the start would release the wave at
    // the next poll.
    arena.world.RunSeconds(2);
    arena.AddMonster(Arena::Gloop, {2, 0, 8});
    EXPECT_FALSE(IsReleased());
    arena.world.RunSeconds(1.1f);
    EXPECT_TRUE(IsReleased());
}

TEST_F(Waves, EachManualSkillHasItsOwnCoolDownCondition)
{
    for (const auto& [type, skill] : {std::pair{TYPE::WAIT_SKILL_COOL_01, hero->GetSkillObjectManual()},
                                      {TYPE::WAIT_SKILL_COOL_02, hero->GetSkillObjectManual2()}}) {
        skill->StartCoolDown();
        Await({When(type, heroId, OPERATOR::LESS, 0)});
        EXPECT_FALSE(IsReleased());
        arena.world.RunSeconds(skill->CoolTime() + 0.5f, 0.25f);
        EXPECT_TRUE(IsReleased());
    }
}

TEST_F(Waves, OutsideAnAdventureItsConditionsNeverHold)
{
    for (const TYPE type : {TYPE::SCENE_INDEX, TYPE::STEP_INDEX, TYPE::BOSS_APPEAR}) {
        Await({When(type, -1)});
        // The second poll runs only if the first fails, and catches a condition that merely arms
        // at first and holds later.
        EXPECT_FALSE(IsReleased() || IsReleased()) << EnumName(type);
    }
    // A type outside the enumeration holds the wave back no longer than the first poll.
    Await({When(TYPE(99), 0)});
    EXPECT_TRUE(IsReleased());
}

TEST_F(Waves, TheTutorialsWaitsReleaseAWaveWhenTheirMomentComes)
{
    TutorialManager::InitTutorial(TUTORIAL_STEP::FIRST_COMBAT);
    const auto other = arena.AddMonster(Arena::Gloop, {3, 0, 8});
    Await({When(TYPE::ENEMY_ON_DAMAGE, monsterId)});
    EXPECT_FALSE(IsReleased()) << "the first poll arms the wait";
    TutorialManager::s_onDamage(other, nullptr);
    EXPECT_FALSE(IsReleased());
    TutorialManager::s_onDamage(monster, nullptr);
    EXPECT_TRUE(IsReleased());

    // Numbered as the tutorial reads it: a win is 1.
    Await({When(TYPE::EVENT_DUNGEON_FINISH, ToInt(FINISH_TYPE::WIN))});
    EXPECT_FALSE(IsReleased());
    const auto finish = [](bool isWin) {
        AdventureScene::ResultEventDungeon(
            P_EVENT_DUNGEON_END_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetIsWin(isWin).Build());
    };
    finish(false);
    EXPECT_FALSE(IsReleased()) << "a loss is not the win that it waits for";
    Await({When(TYPE::EVENT_DUNGEON_FINISH, ToInt(FINISH_TYPE::WIN))});
    EXPECT_FALSE(IsReleased());
    finish(true);
    EXPECT_TRUE(IsReleased());

    ActorManager::ElectPartyLeader();
    const Vector3 spot = hero->position() + Vector3(0, 0, 3);
    TutorialManager::Existing()->MoveSelectKestrelTargetPos = spot;
    Await({When(TYPE::MOVE_SELECTED_KESTREL, 1)});
    EXPECT_FALSE(IsReleased());
    hero->WarpTo(spot);
    EXPECT_TRUE(IsReleased());
    // The tutorial's state is static and would reach into later tests.
    TutorialManager::RestoreDefaults();
}

TEST_F(Waves, SavedStatesGoToTheMonstersOfTheFirstSceneInTurn)
{
    const Handle<MapManager> maps = MapManager::Instance();
    ASSERT_TRUE(maps->InitMap(601060000, DIFFICULTY::NORMAL));
    // States are dealt out by position: the first goes to monster 0, the second to monster 1, and
    // the monsters after them keep full health.
    const List<CharacterSaveData> saved{{0, 0, 0.1f}, {40, 13, 0.25f}};
    SceneMonsters::CreateMapMonsters(maps->listScenes(), &saved);

    const SceneMonsters::Characters monsters = SceneMonsters::GetSceneCharacters(0);
    const auto healthOf = [&](int id) { return monsters[id]->character->fCurHP / monsters[id]->character->fMaxHP; };
    EXPECT_FLOAT_EQ(healthOf(0), 1) << "A blank state is used up, too";
    EXPECT_FLOAT_EQ(healthOf(1), 0.25f);
    EXPECT_FLOAT_EQ(healthOf(1005), 1);
    EXPECT_TRUE(monsters[2014]->isBoss);
}

} // namespace
} // namespace orvex
