#include "foundation/TimeManager.h"

#include "platform/scene/FrameClock.h"
#include "platform/scene/Time.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

class TimeManagerTest : public testing::Test {
protected:
    void Pass(float seconds) { world.RunSeconds(seconds, 0.25f); }

    void Pause(float seconds)
    {
        clock->OnPauseGame();
        Pass(seconds);
        clock->OnResumeGame();
    }

    World world;
    Handle<TimeManager> clock = TimeManager::Instance();
};

TEST_F(TimeManagerTest, RunsOnWhileGameTimeStandsStill)
{
    Time::timeScale(0);
    Pass(2);
    EXPECT_FLOAT_EQ(clock->Time(), 2);
    EXPECT_FLOAT_EQ(clock->DeltaTime(), 0.25f);
}

TEST_F(TimeManagerTest, StopwatchesLeaveOutEveryPauseOfTheirOwnRun)
{
    Pause(7);
    clock->Begin();
    Pass(20);
    Pause(10);
    clock->Begin("robot");
    Pause(5);
    Pass(3.5f);
    // The end of a silent pause, and then one that is still going on.
    clock->OnResumeGame();
    clock->OnPauseGame();
    Pass(4);
    clock->Stop();
    clock->Stop("robot");
    Pass(9);
    clock->OnResumeGame();

    EXPECT_EQ(clock->ElapsedTime(), 23);
    EXPECT_EQ(clock->ElapsedTime(), 23);
    EXPECT_EQ(clock->ElapsedTime("robot"), 3);
    EXPECT_EQ(clock->ElapsedTime("robot"), 0);
}

/// A stopwatch reads the frames' clock, not the time that the work inside a frame has taken, so a battle played again
/// frame by frame reports the same play time.
TEST_F(TimeManagerTest, StopwatchesTimeTheFramesNotTheWorkInsideOne)
{
    clock->Begin();
    clock->Begin("robot");
    Pass(3);
    frameClock.frameStart = std::chrono::steady_clock::now() - std::chrono::hours(1);
    clock->Stop();
    clock->Stop("robot");
    frameClock.frameStart.reset();
    EXPECT_EQ(clock->ElapsedTime(), 3);
    EXPECT_EQ(clock->ElapsedTime("robot"), 3);
}

} // namespace
} // namespace orvex
