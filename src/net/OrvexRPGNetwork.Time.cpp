/*
 * Derives server time from the device clock: SetServerTime stores the gap between the two, and
 * UpdateServerTime adds it to the local time. Server ticks are seconds since SERVER_START_TIME, so
 * conversions depend on SetServerDateTime having set it.
 */
#include "net/OrvexRPGNetwork.h"

namespace orvex {

namespace {

constexpr int DaysAWeek = 7;

float SecondsToMidnight(DateTime now, int daysAhead = 1)
{
    return float((now.date().AddDays(daysAhead) - now).totalSeconds());
}

float SecondsToMonday(DateTime now)
{
    // On a Monday this is 0, so the count runs seven days to the next one. The added week keeps
    // the remainder from going negative.
    const int daysSinceMonday = (int(now.dayOfWeek()) - int(DayOfWeek::Monday) + DaysAWeek) % DaysAWeek;
    return SecondsToMidnight(now, DaysAWeek - daysSinceMonday);
}

} // namespace

float OrvexRPGNetwork::currentServerRemainSecondsToday()
{
    return SecondsToMidnight(currentServerTime());
}

float OrvexRPGNetwork::currentServerRemainSecondsWeek()
{
    return SecondsToMonday(currentServerTime());
}

float OrvexRPGNetwork::currentLocalRemainSecondsWeek()
{
    return SecondsToMonday(currentLocalTime());
}

DateTime OrvexRPGNetwork::ServerTimeToDateTime(int serverTimeTick)
{
    return ServerClock::SERVER_START_TIME.AddSeconds(serverTimeTick);
}

int OrvexRPGNetwork::DateTimeToServerTime(DateTime time)
{
    return Math::Truncate<int>((time - ServerClock::SERVER_START_TIME).totalSeconds());
}

void OrvexRPGNetwork::SetServerDateTime(DateTime newServerTime, int newTimeStamp, int iTimeGap)
{
    // A server time of 12:00 with stamp 3600 puts the start at 11:00. SetServerTime converts
    // through this start, so it must come last.
    ServerClock::SERVER_START_TIME = newServerTime - TimeSpan::FromSeconds(newTimeStamp);
    ServerClock::localTimeGap = TimeSpan::FromSeconds(iTimeGap);
    SetServerTime(newTimeStamp);
}

void OrvexRPGNetwork::SetServerTime(int newTime)
{
    ServerClock::currentServerTime = ServerTimeToDateTime(newTime);
    s_timeClientGap = currentServerTime() - DateTime::Now();
}

void OrvexRPGNetwork::UpdateServerTime()
{
    ServerClock::currentServerTime = DateTime::Now() + s_timeClientGap;
}

} // namespace orvex
