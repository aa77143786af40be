#pragma once

#include "platform/runtime/DateTime.h"

namespace orvex {

/// The server's time as the client knows it. The network layer sets it at login and moves it on once a frame; it
/// stands here so that tables and helpers below that layer can read it. Main thread only.
struct ServerClock {
    /// The moment from which the server's time stamps count whole seconds.
    static inline DateTime SERVER_START_TIME = DateTime::UnixEpoch;
    /// Server time less the player's local time.
    static inline TimeSpan localTimeGap;
    static inline DateTime currentServerTime;

    static DateTime currentLocalTime() { return currentServerTime - localTimeGap; }

    /// The whole seconds from `SERVER_START_TIME` to now.
    static int CurrentTimeStamp();

    // Whether a day, or a week from Monday to Sunday, has ended since a moment. An unset moment is always over, one
    // still to come never.
    static bool IsDailyRefresh(DateTime dateRefresh);
    static bool IsDailyRefreshLocal(DateTime dateRefresh);
    static bool IsWeeklyRefresh(DateTime dateRefresh);
    static bool IsWeeklyRefreshLocal(DateTime dateRefresh);

    /// Until the next local midnight.
    static float currentLocalRemainSecondsToday()
    {
        return float((TimeSpan::FromDays(1) - currentLocalTime().timeOfDay()).totalSeconds());
    }
};

} // namespace orvex
