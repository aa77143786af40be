/*
 * Plays short particle effects in a stepped world and checks how many particles exist and when an
 * effect counts as ended. Start() puts an effect on a node of its own, and the tests then advance
 * scaled time, unscaled time or a single effect by hand.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/scene/Time.h"
#include "tests/support/World.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

Handle<ParticleSystem> Start(const ParticleSettings& settings, Handle<Node> parent = nullptr)
{
    const auto system = MakeRef<ParticleSystem>();
    // Only the settings part is assigned, and this happens before the system is attached to its
    // node.
    static_cast<ParticleSettings&>(*system) = settings;
    Node::Create("Effect", parent)->Attach(system);
    return system;
}

TEST(ParticleSystem, EmitsTheSameWhateverTheFrameLength)
{
    World world;
    for (const float frame : {1.0f / 64, 0.25f}) {
        // The burst of 5 and one second at a rate of 16 make 21, and a life of 9 keeps them all
        // countable. The delay ends in the middle of a frame of 0.25, which must not change the
        // count.
        const auto system = Start({.duration = 1, .delay = 0.375f, .rate = 16, .burst = 5, .life = {9, 9}});
        world.RunSeconds(0.25f, frame);
        EXPECT_EQ(system->particleCount(), 0);
        world.RunSeconds(2, frame);
        EXPECT_EQ(system->particleCount(), 21);
    }
}

TEST(ParticleSystem, LivesUntilItsChildrenHaveEndedAndPlaysAgainWhenShown)
{
    World world;
    const auto effect = Start({.duration = 0.1f, .burst = 1, .life = {0.2f, 0.2f}});
    // The rate would give 1500 particles in three seconds, but the maximum holds them at 10.
    const auto smoke = Start({.loop = true, .rate = 500, .maxParticles = 10}, effect->node());
    world.RunSeconds(3);
    EXPECT_FALSE(effect->IsAlive(false));
    EXPECT_TRUE(effect->IsAlive());
    EXPECT_EQ(smoke->particleCount(), 10);

    // Stopping the parent also stops the child from emitting, but the particles already there live
    // out their time.
    effect->Stop();
    EXPECT_TRUE(effect->IsAlive());
    world.RunSeconds(1.1f);
    EXPECT_FALSE(effect->IsAlive());

    effect->SetActive(false);
    effect->SetActive(true);
    world.Step();
    EXPECT_EQ(effect->particleCount(), 1);
}

TEST(ParticleSystem, RunsDuringATimeStopOnlyByHandOrOnUnscaledTime)
{
    World world;
    const ParticleSettings flash{.duration = 0.1f, .burst = 1, .life = {0.5f, 0.5f}};
    const auto scaled = Start(flash);
    const auto unscaled = Start(flash);
    const auto byHand = Start(flash);
    unscaled->unscaledTime(true);
    Time::timeScale(0);
    // Simulate() moves the effect to 0.2 and leaves it paused, so its particle is still there a
    // second later. Play() goes on from there: 0.45 is within the life of 0.5, and 0.75 is past
    // it.
    byHand->Simulate(0.2f);
    world.RunSeconds(1);
    EXPECT_TRUE(scaled->IsAlive());
    EXPECT_FALSE(unscaled->IsAlive());

    Time::timeScale(1);
    world.RunSeconds(1);
    EXPECT_EQ(byHand->particleCount(), 1);
    byHand->Play();
    world.RunSeconds(0.25f);
    EXPECT_EQ(byHand->particleCount(), 1) << "Play goes on after a pause, without a second burst";
    world.RunSeconds(0.3f);
    EXPECT_FALSE(byHand->IsAlive());
}

} // namespace
} // namespace orvex
