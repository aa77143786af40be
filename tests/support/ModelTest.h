#pragma once

#include "foundation/ServerClock.h"
#include "net/OrvexRPGNetwork.h"
#include "state/UserManager.h"
#include "support/QueuedRequests.h"
#include "support/TableFixture.h"
#include "support/World.h"

namespace orvex {

/// For a feature's model: empty tables, a server clock that stands still until the test moves it, and a connection
/// that is down, so that requests stay in its queue.
class ModelTest : public TableFixture {
protected:
    static constexpr int Hour = 3600;
    static constexpr int Day = 24 * Hour;

    ModelTest() { ServerClock::currentServerTime = World::StartTime(); }

    /// In server seconds.
    static int Now() { return ServerClock::CurrentTimeStamp(); }
    static DateTime NowPlus(int seconds) { return ServerClock::currentServerTime.AddSeconds(seconds); }
    static void Pass(int seconds) { ServerClock::currentServerTime = NowPlus(seconds); }

    static std::vector<EPacketID> TakeRequests() { return QueuedRequests::Take(); }

    World world;
    Handle<OrvexRPGNetwork> network = OrvexRPGNetwork::Instance();
};

} // namespace orvex
