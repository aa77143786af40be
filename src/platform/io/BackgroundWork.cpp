#include "platform/io/BackgroundWork.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace orvex {

namespace {

struct Counter {
    std::mutex lock;
    std::condition_variable reachedZero;
    int count = 0;
};

/// Never destroyed: work may end while the program's statics are being torn down.
Counter& TheCounter()
{
    static auto& counter = *new Counter;
    return counter;
}

/// Moves on at the start of each frame and after each wait until idle.
std::atomic<uint64_t> lastMark = 0;

} // namespace

void BackgroundWork::BeginFrame()
{
    ++lastMark;
}

uint64_t BackgroundWork::markNow()
{
    return lastMark;
}

bool BackgroundWork::IsSeen(uint64_t endedAt)
{
    return endedAt < lastMark;
}

BackgroundWork::BackgroundWork()
{
    const std::lock_guard lock(TheCounter().lock);
    ++TheCounter().count;
}

BackgroundWork::~BackgroundWork()
{
    const std::lock_guard lock(TheCounter().lock);
    if (--TheCounter().count == 0)
        TheCounter().reachedZero.notify_all();
}

int BackgroundWork::outstanding()
{
    const std::lock_guard lock(TheCounter().lock);
    return TheCounter().count;
}

bool BackgroundWork::WaitUntilIdle(std::chrono::milliseconds limit)
{
    std::unique_lock lock(TheCounter().lock);
    const bool isIdle = TheCounter().reachedZero.wait_for(lock, limit, [] { return TheCounter().count == 0; });
    ++lastMark;
    return isIdle;
}

} // namespace orvex
