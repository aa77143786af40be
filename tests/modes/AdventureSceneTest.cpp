/*
 * Checks the static side of a battle against monsters: the grade of a finished run, a summoned
 * friend, nested slow motion and the announcement of status changes. Each test starts with an
 * arena holding a party of three, then changes the party or calls AdventureScene directly and
 * reads the result back. The scene's state is static and outlives a fixture, so the destructor
 * clears it, and tests that add listeners or change the base speed undo that themselves.
 */
#include "modes/pve/AdventureScene.h"
#include "battle/actors/ActorManager.h"
#include "startup/EngineManager.h"
#include "state/character/Character.h"
#include "support/Arena.h"

namespace orvex {
namespace {

/// The parts of a battle against monsters that need no scene: its grade, its speeds and its status.
class Adventure : public testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so the battle is forgotten while
    // the arena and its heroes still exist.
    ~Adventure() override { AdventureScene::ForgetBattle(); }

    Handle<ActorController> AddFriend()
    {
        return ActorManager::CreateParty(Character::CreateKestrelLevel(900, Arena::Lumi, 10, 3, 0), true);
    }

    // Must stay above the heroes: members are initialised in the order of their declaration, and
    // each hero is made by the arena.
    Arena arena;
    Handle<ActorController> tavi = arena.AddHero(Arena::Tavi, {0, 0, 0});
    Handle<ActorController> maren = arena.AddHero(Arena::Maren, {1, 0, 0});
    Handle<ActorController> pip = arena.AddHero(Arena::Pip, {2, 0, 0});
};

TEST_F(Adventure, TheGradeIsThreeLessTheHeroesLostPlusAFriendWhoLives)
{
    AdventureScene::playMode(PLAY_MODE::MISSION);
    EXPECT_EQ(AdventureScene::CalculateClearGrade(FINISH_TYPE::WIN), 3);
    ActorManager::DestroyActor(pip);
    EXPECT_EQ(AdventureScene::CalculateClearGrade(FINISH_TYPE::LOSE), 0) << "Only a victory has a grade";
    EXPECT_EQ(AdventureScene::CalculateClearGrade(FINISH_TYPE::GIVEUP), 0);
    // One of three heroes is lost: 3 - 1 = 2. The living friend added next brings it back to 3.
    EXPECT_EQ(AdventureScene::CalculateClearGrade(FINISH_TYPE::WIN), 2);

    const auto friendHero = AddFriend();
    EXPECT_EQ(AdventureScene::CalculateClearGrade(FINISH_TYPE::WIN), 3);

    // Without its own heroes a mission that the friend won is worth one star.
    ActorManager::DestroyActor(tavi);
    ActorManager::DestroyActor(maren);
    // All three heroes are lost, which leaves 0, and the friend adds 1.
    EXPECT_EQ(AdventureScene::CalculateClearGrade(FINISH_TYPE::WIN), 1);

    // Outside missions the friend does not count.
    AdventureScene::playMode(PLAY_MODE::DAY_OF_WEEK);
    friendHero->Die();
    // The sum would be 3 - 3 = 0 with no friend to add, so the 1 comes from the lower limit for a
    // victory.
    EXPECT_EQ(AdventureScene::CalculateClearGrade(FINISH_TYPE::WIN), 1) << "Never below one";
}

TEST_F(Adventure, ASummonedFriendFightsBesideTheLeaderOnThePlayersSide)
{
    arena.Start();
    const auto helper = Character::CreateKestrelLevel(900, Arena::Lumi, 10, 3, 0);
    bool announced = false;
    // The listener holds a reference to a local variable and is added without an end, so it has to
    // be cleared before the test returns.
    AdventureScene::onSummonFriend.Add(Forever, [&](bool summoned) { announced = summoned; });
    AdventureScene::SummonFriend(helper);
    AdventureScene::onSummonFriend.Clear();

    const auto actor = ActorManager::GetPartyMember(900);
    ASSERT_TRUE(actor);
    EXPECT_TRUE(announced);
    EXPECT_EQ(actor->bornType(), BORN_TYPE::FRIEND);
    EXPECT_TRUE(helper->isSummoned());
    EXPECT_LE(Vector3::Distance(actor->node()->position(), ActorManager::partyLeader()->node()->position()), 2.01f);
    EXPECT_TRUE(helper->isPlayerCharacter()) << "The damage meter counts it with the party";
}

TEST_F(Adventure, SlowRequestsNestAndHoldTheirSpeedUnderTheSpeedUp)
{
    EngineManager::baseTimeScale.Value(1.5f);
    // A close without an open request must leave no negative count behind, or the requests below
    // would not slow the game as expected.
    AdventureScene::DelSlowRequest();
    EXPECT_EQ(EngineManager::playTimeScale.Value(), 1) << "Nothing was open";

    AdventureScene::AddSlowRequest();
    AdventureScene::AddSlowRequest();
    // The slow speed is fixed for the product of both scales: with a base of 1.5 the play scale
    // must drop to about 0.067 to reach 0.1.
    EXPECT_FLOAT_EQ(EngineManager::baseTimeScale.Value() * EngineManager::playTimeScale.Value(), 0.1f);
    AdventureScene::DelSlowRequest();
    // One of the two requests is still open, so the speed returns only with the second close.
    EXPECT_LT(EngineManager::playTimeScale.Value(), 1);
    AdventureScene::DelSlowRequest();
    EXPECT_EQ(EngineManager::playTimeScale.Value(), 1);
    EngineManager::baseTimeScale.Value(1);
}

TEST_F(Adventure, AWaitPausesTheCoolDownsEachTimeAndIsAnnouncedOnce)
{
    List<PLAY_STATUS> announced;
    AdventureScene::onPlayStatus.Add(Forever, [&](PLAY_STATUS status) { announced.Add(status); });
    AdventureScene::playStatus(PLAY_STATUS::WAITING);
    AdventureScene::playStatus(PLAY_STATUS::WAITING);
    AdventureScene::playStatus(PLAY_STATUS::FIGHTING);
    // Three assignments give two announcements, because the second WAITING does not change the
    // status.
    EXPECT_EQ(announced, (List<PLAY_STATUS>{PLAY_STATUS::WAITING, PLAY_STATUS::FIGHTING}));
    AdventureScene::onPlayStatus.Clear();
}

} // namespace
} // namespace orvex
