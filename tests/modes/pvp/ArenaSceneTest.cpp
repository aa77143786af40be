#include "modes/pvp/ArenaScene.h"
#include "battle/actors/ActorManager.h"
#include "net/StandaloneServer.h"
#include "platform/scene/Time.h"
#include "protocol/league/League.h"
#include "state/character/Character.h"
#include "support/Arena.h"
#include "support/Content.h"

namespace orvex {
namespace {

using PLAY_STATUS = ArenaScene::PLAY_STATUS;

/// The arena's rules over real actors, without its map: the countdown, the clock and its penalty, and the finish. The
/// league's end request is answered offline, so that each one raises the finish event once.
class ArenaRules : public testing::Test {
protected:
    ArenaRules()
    {
        SpawnTestAccount();
        ArenaScene::onFinishDimWar.Add(Forever, [this](const P_DIM_WAR_END_ACK& ack) { finishes.Add(ack.IsWin()); });
    }

    ~ArenaRules() override
    {
        ArenaScene::onFinishDimWar.Clear();
        ArenaScene::RestoreDefaults();
    }

    static float HealthShare(const Handle<ActorController>& actor)
    {
        return actor->character()->fCurHP / actor->character()->fMaxHP;
    }

    /// Starts the countdown and runs until the fight.
    void Fight()
    {
        ArenaScene::StartArena();
        ASSERT_EQ(ArenaScene::playStatus(), PLAY_STATUS::WAITING);
        ASSERT_TRUE(arena.world.RunUntil([] { return ArenaScene::playStatus() == PLAY_STATUS::FIGHTING; }, 4));
        started = Time::time();
    }

    Arena arena;
    Handle<ActorController> tavi = arena.AddHero(Arena::Tavi, {0, 0, -3}, 30);
    Handle<ActorController> maren = arena.AddHero(Arena::Maren, {1.5f, 0, -3}, 30);
    Handle<ActorController> strawman = arena.AddMonster(Arena::Strawman, {0, 0, 3});
    Handle<ArenaScene> scene = Node::Create("ArenaScene")->AddComponent<ArenaScene>();
    List<bool> finishes;
    float started = 0;
};

TEST_F(ArenaRules, TheClockHurtsOnlyTheLivingPartyInGrowingStepsAndNeverEndsTheFight)
{
    ActorManager::ElectPartyLeader();
    Fight();
    EXPECT_NEAR(ArenaScene::remainTime(), ArenaScene::ARENA_LIMIT_TIME, 0.05f);
    maren->Die();
    // Nobody fights, so that all that is lost is the clock's.
    for (const auto& actor : {tavi, strawman})
        actor->Pause(ActorController::EndlessPause);

    // The steps fall in the first frame after 60, 70, 80 ... seconds of fight, each 2 % of the health more.
    struct Step {
        float afterSeconds;
        float lost;
    };
    float before = HealthShare(tavi);
    for (const auto [afterSeconds, lost] : {Step{59.9f, 0}, Step{60.1f, 0.02f}, Step{69.9f, 0.02f}, Step{70.1f, 0.06f},
                                            Step{80.1f, 0.12f}, Step{120.1f, 0.56f}}) {
        // In game time, which the speed-up runs faster than the world's.
        ASSERT_TRUE(arena.world.RunUntil([&] { return Time::time() >= started + afterSeconds; }, 130));
        EXPECT_NEAR(before - HealthShare(tavi), lost, 1e-3f) << afterSeconds << " s";
    }
    EXPECT_EQ(HealthShare(strawman), 1) << "The enemy never pays for the clock";
    EXPECT_TRUE(maren->IsDead());
    EXPECT_EQ(ArenaScene::remainTime(), 0);
    EXPECT_EQ(ArenaScene::playStatus(), PLAY_STATUS::FIGHTING) << "Only a side's fall ends it";
    EXPECT_TRUE(finishes.IsEmpty());

    // Past the clock the steps go on, 16 % and more, until the party falls: a loss, sent once.
    ASSERT_TRUE(arena.world.RunUntil([&] { return tavi->IsDead(); }, 30));
    arena.world.Step();
    EXPECT_EQ(ArenaScene::playStatus(), PLAY_STATUS::LOSE);
    EXPECT_EQ(finishes, List<bool>{false});
}

TEST_F(ArenaRules, AWinIsSentOnceAndAGiveUpAfterItIsIgnored)
{
    Fight();
    strawman->Die();
    arena.world.Step();
    EXPECT_EQ(ArenaScene::playStatus(), PLAY_STATUS::WIN);
    EXPECT_TRUE(ArenaScene::isFinishRequested());
    const float playTime = ArenaScene::playTime();

    // The pause panel's quit, pressed after the end: no second request as a loss.
    ArenaScene::GiveUpArena();
    arena.world.RunSeconds(2);
    EXPECT_EQ(ArenaScene::playStatus(), PLAY_STATUS::WIN);
    EXPECT_EQ(finishes, List<bool>{true});
    EXPECT_EQ(ArenaScene::playTime(), playTime) << "The clock stands still after the finish";
}

TEST_F(ArenaRules, AGiveUpDuringTheFightFreezesEveryoneAndSendsALoss)
{
    Fight();
    ArenaScene::GiveUpArena();
    EXPECT_EQ(ArenaScene::playStatus(), PLAY_STATUS::GIVEUP);
    EXPECT_TRUE(tavi->isPaused());
    EXPECT_TRUE(strawman->isPaused());
    EXPECT_EQ(finishes, List<bool>{false});
}

} // namespace
} // namespace orvex
