/*
 * Keeps delayed and repeating calls in one list and makes them by game time. Cancelled and spent
 * timers only have their call emptied; RunDue erases them after its loop, so positions hold while
 * callbacks run.
 */
#include "platform/scene/Timers.h"

#include "platform/scene/FrameClock.h"

#include <algorithm>
#include <vector>

namespace orvex::Timers {

namespace {

struct Timer {
    bool Matches(Lifeline owner, MethodId method) const
    {
        return call && call.owner().lifeline == owner && (!method || call.method() == method);
    }

    /// Empty once it is cancelled or spent.
    Callback<> call;
    double due;
    double interval;
    int64_t lastFrame = -1;
};

std::vector<Timer> timers;

} // namespace

void Add(Callback<> call, float delay, float interval)
{
    timers.push_back({std::move(call), frameClock.time + static_cast<double>(delay), static_cast<double>(interval)});
}

bool Has(Lifeline owner, MethodId method)
{
    return std::ranges::any_of(timers, [&](const Timer& timer) { return timer.Matches(owner, method); });
}

void Cancel(Lifeline owner, MethodId method)
{
    for (Timer& timer : timers) {
        if (timer.Matches(owner, method))
            timer.call = nullptr;
    }
}

void RunDue()
{
    // The count is fixed beforehand, so a timer added by a callback waits for the next pass.
    for (size_t i = 0, count = timers.size(); i < count; ++i) {
        Timer& timer = timers[i];
        if (!timer.call || timer.due > frameClock.time || timer.lastFrame == frameClock.frameCount)
            continue;

        // Copied, and the timer brought up to date, before the call is made: the callback may add
        // a timer, which can move the elements and leave the reference dangling, or cancel this
        // very one.
        const Callback<> call = timer.call;
        timer.lastFrame = frameClock.frameCount;
        // Counts from the due time, not from now, so lateness does not add up. Due at 2 with an
        // interval of 0.5 but run at 3.2, it is next due at 2.5 and runs once in each following
        // frame until it has caught up.
        if (timer.interval > 0)
            timer.due += timer.interval;
        else
            timer.call = nullptr;
        Guard({call.owner().object, "timer"}, call);
    }
    std::erase_if(timers, [](const Timer& timer) { return !timer.call; });
}

} // namespace orvex::Timers
