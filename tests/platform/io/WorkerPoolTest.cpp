/*
 * Keeps every processor busy with a job that ends in an error, then checks that each error is
 * reported and that a further job still runs.
 */
#include "platform/io/WorkerPool.h"

#include "platform/io/BackgroundWork.h"
#include "support/World.h"

#include <gmock/gmock.h>

#include <latch>

namespace orvex {
namespace {

TEST(WorkerPool, RunsAJobOnEveryProcessorAndSurvivesTheirErrors)
{
    World world;
    const int count = WorkerPool::processorCount();
    // The test itself is the extra arrival. With 4 processors the latch needs 5, so no job can end
    // before all 4 run at once and the outstanding count has been read.
    std::latch allRunning(count + 1);
    std::atomic<bool> hasLastRun = false;

    const auto errors = world.CaptureErrors([&] {
        for (int i = 0; i < count; ++i) {
            WorkerPool::Queue([&] {
                allRunning.arrive_and_wait();
                Fail("broken job");
            });
        }
        WorkerPool::Queue([&] { hasLastRun = true; });
        EXPECT_EQ(BackgroundWork::outstanding(), count + 1);

        allRunning.arrive_and_wait();
        ASSERT_TRUE(BackgroundWork::WaitUntilIdle());
    });

    EXPECT_EQ(errors.Count(), count);
    EXPECT_TRUE(hasLastRun);
}

} // namespace
} // namespace orvex
