#include "battle/combat/SkillEffectObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Time.h"
#include "state/character/Character.h"
#include "support/Arena.h"
#include "tables/records/skills/SkillData.h"

namespace orvex {
namespace {

constexpr float LongestFight = 240;

void AddHeroesAndWave(Arena& arena)
{
    float x = -3;
    for (const int hero : {Arena::Tavi, Arena::Maren, Arena::Pip, Arena::Sorrel, Arena::Lumi})
        arena.AddHero(hero, {x += 1.2f, 0, -5});
    for (int i = 0; i < 6; ++i)
        arena.AddMonster(Arena::Gloop + 100 * i, {float(i) * 1.4f - 3, 0, 5});
    arena.Start();
}

/// How long the fight took, and where everybody is with how much health.
std::string FightToTheEnd(uint64_t seed)
{
    Arena arena(seed);
    // The content starts up in a frame more or less on a busy machine; the fight begins on the same frame anyway.
    constexpr int FirstFrame = 10;
    EXPECT_TRUE(arena.world.RunUntil([] { return Time::frameCount() >= FirstFrame; }));
    AddHeroesAndWave(arena);
    int frames = 0;
    EXPECT_TRUE(arena.world.RunUntil([&] { return ++frames && ActorManager::enemies().IsEmpty(); }, LongestFight));

    std::string outcome = Format("{0} frames", frames);
    bool isAnyoneHurt = false;
    for (const auto& hero : ActorManager::partyMembers()) {
        outcome += Format(", {0} at {1} {2}", float(hero->character()->fCurHP), hero->position().x, hero->position().z);
        isAnyoneHurt |= hero->character()->hpRate() < 1;
    }
    EXPECT_TRUE(isAnyoneHurt) << "The monsters did not fight back";
    return outcome;
}

TEST(Fight, FiveHeroesClearAWaveAndTheSeedDecidesHow)
{
    const std::string outcome = FightToTheEnd(7);
    EXPECT_EQ(FightToTheEnd(7), outcome);
    EXPECT_NE(FightToTheEnd(8), outcome);
}

TEST(Fight, IsDrawn)
{
    Arena arena;
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->node()->position({11, 7.5f, -5});
    camera->node()->LookAt({0, 0.5f, 0});
    camera->fieldOfView(40);
    arena.AddMonster(Arena::Monolith, {0, 0, 7});
    AddHeroesAndWave(arena);

    arena.world.RunSeconds(3.4f);
    Graphics::SaveScreenshot(ORVEX_BUILD_DIR "/screenshots/fight.png");
    EXPECT_LE(Graphics::statistics().drawCalls, 80);
}

/// Doubles cast what doubles cast, on either side. A double that cast its hero's doubling skill would make doubles of
/// itself, and they doubles of theirs, until the field is full of them.
TEST(Fight, DoublesDoNotMakeDoubles)
{
    constexpr int Nori = 102740000;
    constexpr int Doubling = 102744;
    constexpr float Sturdy = 1e7f;
    constexpr float WhileTheyLive = 8;
    for (const bool isEnemy : {false, true}) {
        SCOPED_TRACE(isEnemy ? "the enemy's" : "the player's");
        Arena arena;
        const auto foe =
            isEnemy ? arena.AddHero(Arena::Tavi, {0, 0, -3}, 1) : arena.AddMonster(Arena::Gloop, {0, 0, 3}, 1);
        foe->character()->fMaxHP.Value(Sturdy);
        foe->character()->SetCurHP(Sturdy);
        const auto nori = isEnemy ? arena.AddEnemyHero(Nori, {0, 0, 1}, 30) : arena.AddHero(Nori, {0, 0, -1}, 30);
        const auto row = SkillData::GetTableData(Doubling, 1);
        SkillEffectObject::ApplyEffects(row->m_arrEffects[0], nori, {}, nullptr, {}, false, row, nullptr);
        ActorManager::DestroyActor(nori);
        const BORN_TYPE doubles = isEnemy ? BORN_TYPE::ENEMY_CLONE : BORN_TYPE::PLAYER_CLONE;
        const auto countDoubles = [&] {
            return ActorManager::actors().CountIf(
                [&](const auto& actor) { return actor && actor->bornType() == doubles; });
        };
        const int made = countDoubles();
        ASSERT_GT(made, 0);
        // Every skill ready, the doubling one included.
        for (const auto& actor : ActorManager::actors())
            actor->ResetSkillCoolDown(false);
        arena.Start();
        int most = made;
        for (float seconds = 0; seconds < WhileTheyLive; seconds += 0.05f) {
            arena.world.Step(0.05f);
            most = Math::Max(most, countDoubles());
        }
        EXPECT_EQ(most, made);
    }
}

constexpr int Batches = 10;
constexpr int FightsInBatch = 20;

class RandomFights : public testing::TestWithParam<int> {};

/// The fights of a batch follow each other in one arena, so they also reuse each other's pooled actors and models.
TEST_P(RandomFights, AllEnd)
{
    Arena arena;
    for (int fight = 0; fight < FightsInBatch; ++fight) {
        const int seed = GetParam() * FightsInBatch + fight;
        SCOPED_TRACE(Format("seed {0}", seed));
        Random::Seed(seed);
        const int heroCount = Random::Range(1, 6);
        arena.AddRandomTeams(heroCount, Random::Range(1, heroCount + 2));
        arena.Start();

        const float frameSeconds = 1 / Random::Range(10.0f, 30.0f);
        for (float seconds = 0; !Arena::IsDecided(); seconds += frameSeconds) {
            ASSERT_LT(seconds, LongestFight) << "The fight does not end";
            arena.world.Step(frameSeconds);
        }
        ActorManager::Clear();
        ASSERT_EQ(Time::timeScale(), 1) << "The world was left standing still";
    }
}

INSTANTIATE_TEST_SUITE_P(Fight, RandomFights, testing::Range(0, Batches));

} // namespace
} // namespace orvex
