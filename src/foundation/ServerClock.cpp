#include "foundation/ServerClock.h"

#include "platform/runtime/Math.h"

namespace orvex {

namespace {

constexpr int DaysPerWeek = 7;

bool HasDayEnded(DateTime since, DateTime now)
{
    // Mended: a moment still to come (stamped by a server whose clock has since gone back) ended no day, where its
    // other day number offered again each start a claim that the server refuses until that day has come.
    return since <= now && (now - since >= TimeSpan::FromDays(1) || now.day() != since.day());
}

bool HasWeekEnded(DateTime since, DateTime now)
{
    const int daysToSunday = (DaysPerWeek - ToInt(since.dayOfWeek())) % DaysPerWeek;
    return now.date() > since.date().AddDays(daysToSunday);
}

} // namespace

int ServerClock::CurrentTimeStamp()
{
    return Math::TruncateToInt((currentServerTime - SERVER_START_TIME).totalSeconds());
}

bool ServerClock::IsDailyRefresh(DateTime dateRefresh)
{
    return HasDayEnded(dateRefresh, currentServerTime);
}

bool ServerClock::IsDailyRefreshLocal(DateTime dateRefresh)
{
    return HasDayEnded(dateRefresh, currentLocalTime());
}

bool ServerClock::IsWeeklyRefresh(DateTime dateRefresh)
{
    return HasWeekEnded(dateRefresh, currentServerTime);
}

bool ServerClock::IsWeeklyRefreshLocal(DateTime dateRefresh)
{
    return HasWeekEnded(dateRefresh, currentLocalTime());
}

} // namespace orvex
