/*
 * Does the calendar and tick arithmetic behind dates and spans, and supplies the current time.
 * Dates are tick counts that go through chrono's calendar when a year, month or day is needed. The
 * current time and the zone offset come from the system unless WallClock has replaced them in the
 * shared wallClock. Its mutex is not recursive, so functions here take it one after another and
 * never nested.
 */
#include "platform/runtime/DateTime.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Scalar.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace orvex {

namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;
// Shifts between the two day counts: DateTime's starts at its tick zero, chrono's at the Unix
// epoch.
constexpr int EpochDay = int(DateTime::UnixEpoch.ticks() / TimeSpan::TicksPerDay);

chrono::year_month_day ToCalendar(DateTime time)
{
    return chrono::sys_days(chrono::days(time.ticks() / TimeSpan::TicksPerDay - EpochDay));
}

struct Clock {
    std::mutex mutex;
    std::optional<DateTime> stoppedAt;
    std::optional<TimeSpan> zoneOffset;
    TimeSpan advanced;
} wallClock;

TimeSpan ZoneOffsetAt(DateTime utc)
{
    // The lock ends with this statement, so the system's zone lookup below runs without it.
    if (const std::lock_guard lock(wallClock.mutex); wallClock.zoneOffset)
        return *wallClock.zoneOffset;
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromSeconds(local.tm_gmtoff);
}

} // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(FromDays(days) + FromHours(hours) + FromMinutes(minutes) + FromSeconds(seconds) +
               FromMilliseconds(milliseconds))
{}

TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit)
{
    // Rounds to whole milliseconds: 1.0006 seconds become 1001. The unit must be at least a
    // millisecond long, or the integer division gives 0.
    const int64_t milliseconds = Math::TruncateToLong(std::round(count * double(ticksPerUnit / TicksPerMillisecond)));
    int64_t ticks = 0;
    if (__builtin_mul_overflow(milliseconds, TicksPerMillisecond, &ticks))
        return count < 0 ? MinValue : MaxValue;
    return TimeSpan(ticks);
}

TimeSpan operator+(TimeSpan a, TimeSpan b)
{
    int64_t sum = 0;
    // A sum overflows only when both signs agree, so the sign of b tells which limit was passed.
    if (__builtin_add_overflow(a.m_ticks, b.m_ticks, &sum))
        return b.m_ticks < 0 ? TimeSpan::MinValue : TimeSpan::MaxValue;
    return TimeSpan(sum);
}

TimeSpan operator-(TimeSpan a, TimeSpan b)
{
    int64_t difference = 0;
    // Subtracting a negative span can only overflow upwards, hence the limits are swapped compared
    // with addition.
    if (__builtin_sub_overflow(a.m_ticks, b.m_ticks, &difference))
        return b.m_ticks < 0 ? TimeSpan::MaxValue : TimeSpan::MinValue;
    return TimeSpan(difference);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    if (!Exists(year, month, day, hour, minute, second) || millisecond < 0 || millisecond > 999)
        Fail(Format("There is no {0}-{1}-{2} {3}:{4}:{5}.{6}", year, month, day, hour, minute, second, millisecond));
    const chrono::sys_days date = chrono::year(year) / month / day;
    m_ticks = TimeSpan(EpochDay + int(date.time_since_epoch().count()), hour, minute, second, millisecond).ticks();
}

bool DateTime::Exists(int year, int month, int day, int hour, int minute, int second)
{
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // The month must be checked before the day, because DaysInMonth fails on a month outside 1 to
    // 12.
    return within(year, 1, LastYear) && within(month, 1, 12) && within(day, 1, DaysInMonth(year, month)) &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

DateTime DateTime::Now()
{
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow()
{
    using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
    const std::lock_guard lock(wallClock.mutex);
    // The advance is added to a stopped and a running clock alike.
    return wallClock.stoppedAt.value_or(UnixEpoch.AddTicks(sinceEpoch.count())) + wallClock.advanced;
}

int DateTime::DaysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        Fail(Format("There is no month {0}", month));
    return int(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::year() const
{
    return int(ToCalendar(*this).year());
}

int DateTime::month() const
{
    return int(unsigned(ToCalendar(*this).month()));
}

int DateTime::day() const
{
    return int(unsigned(ToCalendar(*this).day()));
}

int DateTime::dayOfYear() const
{
    return (*this - DateTime(year(), 1, 1)).days() + 1;
}

DateTime DateTime::AddMonths(int months) const
{
    // Counts months from January of year 0, so year 1 starts at 12 and anything lower is out of
    // range. 31 January 2024 plus one month is 24289, which is year 2024 and month 2; the day
    // drops from 31 to 29.
    const int64_t sinceYearZero = int64_t(year()) * 12 + month() - 1 + months;
    if (sinceYearZero < 12)
        return MinValue;
    if (sinceYearZero / 12 > LastYear)
        return MaxValue;
    const int newYear = int(sinceYearZero / 12);
    const int newMonth = int(sinceYearZero % 12) + 1;
    return DateTime(newYear, newMonth, Math::Min(day(), DaysInMonth(newYear, newMonth))) + timeOfDay();
}

DateTime DateTime::AddYears(int years) const
{
    // The clamp keeps the product within an int and changes no result, since 9999 years either way
    // already leave the range.
    return AddMonths(Math::Clamp(years, -LastYear, LastYear) * 12);
}

DateTime DateTime::ToLocalTime() const
{
    return *this + ZoneOffsetAt(*this);
}

DateTime DateTime::ToUniversalTime() const
{
    // The offset belongs to the moment in UTC, so a first guess finds the moment to ask about.
    return *this - ZoneOffsetAt(*this - ZoneOffsetAt(*this));
}

DateTime operator+(DateTime time, TimeSpan span)
{
    // Goes through the addition of spans for its clamping, so the tick count cannot wrap around.
    return DateTime((TimeSpan(time.m_ticks) + span).ticks());
}

// Stops the clock at the given moment; from then on it moves only through Advance. Any earlier
// advance is discarded.
void WallClock::Set(DateTime utc, TimeSpan zoneOffset)
{
    const std::lock_guard lock(wallClock.mutex);
    wallClock.stoppedAt = utc;
    wallClock.zoneOffset = zoneOffset;
    wallClock.advanced = {};
}

void WallClock::Advance(TimeSpan span)
{
    const std::lock_guard lock(wallClock.mutex);
    wallClock.advanced += span;
}

void WallClock::Reset()
{
    const std::lock_guard lock(wallClock.mutex);
    wallClock.stoppedAt.reset();
    wallClock.zoneOffset.reset();
    wallClock.advanced = {};
}

} // namespace orvex
