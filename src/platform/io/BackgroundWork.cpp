#include "platform/io/BackgroundWork.h"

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

} // namespace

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
    return TheCounter().reachedZero.wait_for(lock, limit, [] { return TheCounter().count == 0; });
}

} // namespace orvex
