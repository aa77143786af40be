#pragma once

#include <chrono>
#include <cstdint>

namespace orvex {

/// Counts as one piece of outstanding work for as long as it lives. Jobs of the worker pool, HTTP requests and a
/// socket's connects, writes and running completions each hold one; a read that waits for its peer does not.
///
/// A driver of the clock waits for the count to reach 0 between frames, so that no time-out depends on how busy the
/// machine is.
class BackgroundWork {
public:
    BackgroundWork();
    BackgroundWork(const BackgroundWork&) : BackgroundWork() {}
    BackgroundWork& operator=(const BackgroundWork&) = default;
    ~BackgroundWork();

    static int outstanding();
    /// Blocks until nothing is outstanding. False when `limit` passed first.
    static bool WaitUntilIdle(std::chrono::milliseconds limit = std::chrono::minutes(2));

    // What work ends with is seen on the main thread only from the next mark on: the start of a frame, or the end of a
    // wait until idle. So neither a frame nor the code between two frames sees more when the machine is faster, and a
    // test that waits until idle before each frame sees the same in every run.

    /// The frame loop calls it as each frame begins.
    static void BeginFrame();
    /// Any thread: the latest mark, which work notes as it ends.
    static uint64_t markNow();
    /// On the main thread: whether work that ended at mark `endedAt` may be seen now.
    static bool IsSeen(uint64_t endedAt);
};

} // namespace orvex
