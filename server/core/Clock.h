#pragma once

#include "platform/runtime/DateTime.h"

#include <atomic>

namespace orvex::server {

constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerDay = 24 * SecondsPerHour;

/// The servers' time: the machine's local wall clock, which can be moved. A stamp counts seconds since 1970 on that
/// same clock, so the server's day and the player's are one.
class Clock {
public:
    int now() const { return static_cast<int>(DateTime::Now().ToUnixSeconds()) + m_offset; }
    /// A client that is logged in notices only at its next login.
    void Advance(TimeSpan span) { m_offset += static_cast<int>(span.totalSeconds()); }

private:
    std::atomic<int> m_offset = 0;
};

inline int StartOfDay(int stamp)
{
    return stamp - stamp % SecondsPerDay;
}

/// Weeks begin on Monday.
inline int StartOfWeek(int stamp)
{
    const int daysSinceMonday = (static_cast<int>(DateTime::FromUnixSeconds(stamp).dayOfWeek()) + 6) % 7;
    return StartOfDay(stamp) - daysSinceMonday * SecondsPerDay;
}

} // namespace orvex::server
