#pragma once

#include "foundation/ServerClock.h"
#include "net/StandaloneServer.h"
#include "state/UserManager.h"
#include "support/QueuedRequests.h"
#include "support/WindowTest.h"

namespace orvex {

/// The test account, online, in front of windows that depend on the weekday: offline every day-of-week dungeon may be
/// entered; online the weekday decides, and requests wait in the queue.
class WeekdayWindowTest : public WindowTest {
protected:
    WeekdayWindowTest()
    {
        SpawnTestAccount();
        StandaloneServer::Instance()->LogOut();
        QueuedRequests::Take();
    }

    ~WeekdayWindowTest() override { ServerClock::currentServerTime = {}; }

    /// Makes it the given weekday at the world's start time, and starts that day.
    static void Today(DayOfWeek weekday)
    {
        ServerClock::localTimeGap = {};
        ServerClock::currentServerTime = World::StartTime();
        while (ServerClock::currentLocalTime().dayOfWeek() != weekday)
            ServerClock::currentServerTime += TimeSpan::FromDays(1);
        UserManager::RefreshDailyInitLocal();
    }
};

} // namespace orvex
