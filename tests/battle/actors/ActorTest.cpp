/*
 * Exercises single actors in an Arena: marching, pausing, being thrown, dying, being replaced by a
 * robot, and lending out effects and parts. The fixture adds one hero before each test body runs;
 * a test gives it orders, lets the world run for some seconds and then checks position, state or
 * handles. Several tests destroy an actor and add another, because models and effects are reused
 * and nothing of the former user may cling to them. Others check that a handle or a list lets go
 * of an actor once it is removed.
 */
#include "battle/actors/ActorObject.h"
#include "battle/actors/ActorPartController.h"
#include "battle/actors/behaviour/SkillActions.h"
#include "platform/scene/Time.h"
#include "state/character/Character.h"
#include "support/Arena.h"

namespace orvex {
namespace {

constexpr auto DeathEffect = "010_Bundles/Effect/Etc/fx_monster_death.prefab";

class ActorTest : public testing::Test, protected Arena {
protected:
    float DistanceTo(Vector3 point) const { return Vector3::Distance(hero->position(), point); }

    Handle<ActorController> hero = AddHero(Tavi, {0, 0, -6});
};

TEST_F(ActorTest, MarchesToItsPlaceAndTurnsThere)
{
    ASSERT_TRUE(hero->SetTargetLocation({0, 0, 6}, Quaternion::Euler(0, 90, 0)));
    // A place that cannot be reached is refused and leaves the earlier order standing: the hero
    // still ends at z 6, turned by 90 degrees.
    EXPECT_FALSE(hero->SetTargetLocation({500, 0, 0}, Quaternion::identity));
    Start();
    world.RunSeconds(5);
    EXPECT_TRUE(hero->IsCloseTargetLocation());
    EXPECT_TRUE(hero->IsCurrentState(FSM::STATE_NAME_IDLE));
    EXPECT_NEAR(hero->node()->eulerAngles().y, 90, 0.1f);
}

TEST_F(ActorTest, AnOrderWaitsForTheDropAndEndsAlsoOffTheMesh)
{
    Start();
    hero->SetState(FSM::STATE_NAME_DROP);
    world.Step();
    // Given in the middle of the drop, the order has to wait; 0.3 seconds later the hero is still
    // down. It must also end by itself, although its goal lies off the mesh, after carrying the
    // hero past z -10.
    hero->MoveManual({0, 0, -40});
    world.RunSeconds(0.3f);
    EXPECT_TRUE(hero->IsDown());
    EXPECT_TRUE(world.RunUntil([&] { return !hero->isManualMoving(); }, 10));
    EXPECT_LT(hero->position().z, -10);
    // The drop moves the model relative to its actor, and that offset has to be gone at the end.
    EXPECT_NEAR(hero->actorObject()->node()->localPosition().y, 0, 0.01f);
}

TEST_F(ActorTest, PausesHoldItUntilTheyEnd)
{
    const Vector3 start = hero->position();
    hero->SetTargetLocation({0, 0, 6}, Quaternion::identity);
    Start();
    hero->PauseFSM(2, false);
    // A shorter pause does not cut a longer one: after 1.5 seconds the 1 second pause would be
    // over, but the 2 second one still holds.
    hero->PauseFSM(1, false);
    world.RunSeconds(1.5f);
    EXPECT_TRUE(hero->isPausedFSM());

    // This pause does not run out with time; it takes Resume() to end it.
    hero->Pause(ActorController::EndlessPause);
    world.RunSeconds(5);
    EXPECT_TRUE(hero->isPaused());
    EXPECT_LT(DistanceTo(start), 0.01f);
    hero->Resume();
    world.RunSeconds(2);
    EXPECT_GT(DistanceTo(start), 2);
}

TEST_F(ActorTest, AThrowCoversItsDistanceLessTheWeight)
{
    hero->weight(0.25f);
    // With its weight of 0.25 counted, a throw of 2 covers 2 * (1 - 0.25) = 1.5; without it, the
    // full 2.
    for (const auto& [weighs, distance] : {std::pair(true, 1.5f), std::pair(false, 2.0f)}) {
        hero->SetSpawnLocation({0, 0, -6});
        const Vector3 start = hero->position();
        hero->BeThrown(Vector3::back, 2, 0.5f, weighs);
        // Steps of 0.06 seconds do not divide the 0.5 second throw evenly (eight make 0.48, nine
        // make 0.54), so the last one must be cut short to land on the exact distance.
        world.RunSeconds(1, 0.06f);
        EXPECT_NEAR(DistanceTo(start), distance, 0.01f);
    }
}

TEST_F(ActorTest, AHitStopRunsOnRealTimeAndDoesNotOutliveTheModel)
{
    const auto animator = hero->actorObject()->OwnAnimator();
    animator->speed(1.5f);
    // With game time standing still, the hit-stop can end only if it counts real time.
    Time::timeScale(0);
    hero->HitStopMotion(0.2f);
    world.RunSeconds(0.1f);
    // A hit-stop asked for during another does not prolong it: 0.25 seconds after the first began,
    // its 0.2 are over and the 5 seconds have not taken hold.
    hero->HitStopMotion(5);
    EXPECT_EQ(animator->speed(), 0);
    world.RunSeconds(0.15f);
    // The speed from before the stop returns, here 1.5, not a plain 1.
    EXPECT_EQ(animator->speed(), 1.5f);
    EXPECT_EQ(animator->node()->localPosition(), Vector3::zero);

    // Leaves a long hit-stop running while the actor is destroyed. The next hero of the same kind
    // must be able to start a stop of its own and come out of it at speed 1, with nothing left of
    // the 5 seconds.
    hero->HitStopMotion(5);
    ActorManager::DestroyActor(hero);
    const auto next = AddHero(Tavi, {});
    next->HitStopMotion(0.1f);
    EXPECT_EQ(next->actorObject()->OwnAnimator()->speed(), 0);
    world.RunSeconds(0.15f);
    EXPECT_EQ(next->actorObject()->OwnAnimator()->speed(), 1);
}

/// A hit-stop and an unfocus count the frames: begun after a stall inside a frame, neither lasts the stall's time too.
TEST_F(ActorTest, AHitStopAndAnUnfocusCountTheFramesNotAStall)
{
    const auto animator = hero->actorObject()->OwnAnimator();
    World::Stall();
    hero->HitStopMotion(0.2f);
    world.RunSeconds(0.25f);
    EXPECT_EQ(animator->speed(), 1);

    ActorController::FocusActor(hero);
    World::Stall();
    hero->StartUnfocusActor();
    world.RunFrames(2);
    EXPECT_FALSE(ActorController::focusedActor());
}

TEST_F(ActorTest, TheDeadAreRemovedOnceAndTheNextHeroLeads)
{
    const auto second = AddHero(Pip, {2, 0, -6});
    Start();
    int removals = 0;
    const Object listener;
    ActorManager::onActorDestroyed.Add(&listener, [&] { ++removals; });

    hero->Die();
    // Leadership passes on within Die() itself, while the removal follows later: not yet after 0.2
    // seconds, and exactly once by 3.2.
    EXPECT_TRUE(ActorManager::partyLeader() == second);
    world.RunSeconds(0.2f);
    EXPECT_EQ(removals, 0);
    world.RunSeconds(3);
    EXPECT_EQ(removals, 1);
    // The survivors must forget the distance to a removed actor, or it would still be weighed as a
    // target.
    EXPECT_FALSE(second->actorDistances().ContainsKey(hero));

    // Ending a death from outside removes the actor in mid-switch.
    second->Die();
    world.Step();
    second->SetState(FSM::STATE_NAME_IDLE);
    EXPECT_EQ(removals, 2);
    EXPECT_FALSE(second->IsCurrentState(FSM::STATE_NAME_IDLE));
    EXPECT_FALSE(ActorManager::partyLeader());
}

TEST_F(ActorTest, ARobotStandsInForThePartyWhileItIsSummoned)
{
    Start();
    const auto robot = ActorManager::CreateTitanframe(Character::CreateTitanframe(Hearthguard, 6), false);
    world.RunSeconds(1.5f);
    EXPECT_TRUE(hero->IsRised());
    EXPECT_FALSE(hero->actorObject()->activeSelf());
    // While the robot is out, a request to make the hero leader changes nothing: the robot leads
    // and is the only party member.
    ActorManager::SetPartyLeader(hero, true);
    EXPECT_TRUE(ActorManager::partyLeader() == robot);
    EXPECT_TRUE(ActorManager::partyMembers() == ActorList{robot});

    ActorManager::ClearTitanframe();
    EXPECT_TRUE(ActorManager::partyLeader() == hero);
    // The hero leads again at once but is still off the field; it takes a spawn location and the
    // drop state to bring its model back.
    hero->SetSpawnLocation({});
    hero->SetState(FSM::STATE_NAME_DROP);
    EXPECT_TRUE(world.RunUntil([&] { return !hero->IsDown(); }, 3));
    EXPECT_TRUE(hero->actorObject()->activeSelf());
}

TEST_F(ActorTest, ADroppedReservationTakesItsDummyAlong)
{
    const auto dummy = ActorManager::CreateActor(Character::CreateMonsterLevel(1, Strawman, 1, 0, 0),
                                                 BORN_TYPE::ENEMY_DUMMY, FSM::FSM_NAME_DUMMY, true);
    // The reservation owns the dummy it aims at. Changing the FSM keeps both, whereas a stun drops
    // the reservation and must remove the dummy with it.
    hero->ReserveAction(MakeRef<ActorController::ActionReserveSkill>(hero, hero->SkillIndexToID(1), true, dummy));
    hero->NextFSM(FSM::FSM_NAME_PLAYER);
    EXPECT_TRUE(ActorManager::actors().Contains(dummy));
    hero->Stun();
    EXPECT_FALSE(ActorManager::actors().Contains(dummy));
}

TEST_F(ActorTest, PartsAreTargetsOfTheirOwnAndDieWithTheirBoss)
{
    const auto boss = AddMonster(Monolith, {0, 0, 6});
    world.Step();
    ASSERT_EQ(boss->subParts().Count(), 3);
    const auto core = boss->subParts().First();
    // Looking up the part's node finds the part's own controller, not that of the boss it hangs
    // on.
    EXPECT_TRUE(ActorObject::GetController(core->node()) == core);
    EXPECT_TRUE(hero->IsEnemy(core) && hero->IsInSight(core));

    // The weak point is switched on through the boss's model but marks only the named part.
    boss->actorObject()->WeakOn("Core");
    EXPECT_TRUE(core->isWeakPoint());
    EXPECT_FALSE(boss->isWeakPoint());

    // The hero's target is a part that goes away with its boss, so the target must read as empty
    // afterwards and the old handle must stay harmless to ask.
    hero->targetController(core);
    ActorManager::DestroyActor(boss);
    EXPECT_FALSE(hero->targetController());
    EXPECT_FALSE(hero->IsInSight(core));
    EXPECT_FALSE(core->isWeakPoint());
}

TEST_F(ActorTest, ItsRadiusFollowsItsScale)
{
    hero->GrowthScale(2, 0);
    hero->BlendScale(1.5f, 0.2f, false);
    world.RunSeconds(0.3f);
    // Both scales multiply: 0.4 * 2 * 1.5 = 1.2. The radius used for navigation stays at 0.4,
    // whatever the scale.
    EXPECT_FLOAT_EQ(hero->actorRadius(), 0.4f * 3);
    EXPECT_FLOAT_EQ(hero->GetNaviRadius(), 0.4f);

    // A new hero of the same kind must not inherit the scale of the destroyed one.
    ActorManager::DestroyActor(hero);
    EXPECT_FLOAT_EQ(AddHero(Tavi, {})->actorRadius(), 0.4f);
}

TEST_F(ActorTest, EffectsReturnWithItButNotThoseLentToAnother)
{
    const auto other = AddHero(Pip, {2, 0, -6});
    const auto finished = hero->PlayEffect(DeathEffect, ACTOR_NODE::CENTER, -1, 1);
    const auto hidden = hero->PlayEffect(DeathEffect, ACTOR_NODE::CENTER, -1, 1);
    hero->HideEffects();
    world.Step();
    hero->ShowEffects();
    EXPECT_TRUE(hidden->activeSelf());

    hero->RemoveEffect(finished);
    // The effect just given back can be handed out again, now to the other hero. The first hero
    // may still hold the old handle, but neither its RemoveEffect nor its own removal may end an
    // effect that now serves someone else.
    const auto reused = other->PlayEffect(DeathEffect, ACTOR_NODE::CENTER, -1, 1);
    hero->RemoveEffect(reused);
    ActorManager::DestroyActor(hero);
    EXPECT_FALSE(hidden->isActivated);
    EXPECT_TRUE(reused->isActivated);
}

TEST_F(ActorTest, AModelThatLoadsLateIsAnnouncedOnce)
{
    int loads = 0;
    const Object listener;
    const auto late = ActorManager::CreatePartyAsync(Character::CreateKestrel(Lumi), BORN_TYPE::NONE,
                                                     FSM::FSM_NAME_LOBBY, 0, {&listener, [&] { ++loads; }});
    // The actor exists at once, its model does not, so callers must cope with an empty
    // actorObject() until the callback has come.
    EXPECT_FALSE(late->actorObject());
    world.RunSeconds(1);
    ASSERT_EQ(loads, 1);

    late->SetSpawnLocation({});
    late->StartFSM();
    const Vector3 start = late->position();
    EXPECT_TRUE(world.RunUntil([&] { return Vector3::Distance(late->position(), start) > 0.5f; }, 30));
}

} // namespace
} // namespace orvex
