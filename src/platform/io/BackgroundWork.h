#pragma once

#include <chrono>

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
};

} // namespace orvex
