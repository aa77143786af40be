#pragma once

#include "platform/runtime/Enum.h"

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

/// A length of time in ticks of 100 ns. Arithmetic stops at the limits.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    static const TimeSpan Zero, MinValue, MaxValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    // These take any kind of number, and round to whole milliseconds.
    static TimeSpan FromDays(auto days) { return FromUnits(double(days), TicksPerDay); }
    static TimeSpan FromHours(auto hours) { return FromUnits(double(hours), TicksPerHour); }
    static TimeSpan FromMinutes(auto minutes) { return FromUnits(double(minutes), TicksPerMinute); }
    static TimeSpan FromSeconds(auto seconds) { return FromUnits(double(seconds), TicksPerSecond); }
    static TimeSpan FromMilliseconds(auto count) { return FromUnits(double(count), TicksPerMillisecond); }
    /// Reads "[-][d.]hh:mm[:ss[.fraction]]" or a number of days.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr int64_t ticks() const { return m_ticks; }
    // The components, all negative in a negative span.
    constexpr int days() const { return int(m_ticks / TicksPerDay); }
    constexpr int hours() const { return int(m_ticks / TicksPerHour % 24); }
    constexpr int minutes() const { return int(m_ticks / TicksPerMinute % 60); }
    constexpr int seconds() const { return int(m_ticks / TicksPerSecond % 60); }
    constexpr int milliseconds() const { return int(m_ticks / TicksPerMillisecond % 1000); }

    constexpr double totalDays() const { return double(m_ticks) / TicksPerDay; }
    constexpr double totalHours() const { return double(m_ticks) / TicksPerHour; }
    constexpr double totalMinutes() const { return double(m_ticks) / TicksPerMinute; }
    constexpr double totalSeconds() const { return double(m_ticks) / TicksPerSecond; }
    constexpr double totalMilliseconds() const { return double(m_ticks) / TicksPerMillisecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    /// By a pattern of d, h, m, s and f, such as "hh:mm:ss", without sign.
    std::string ToString(std::string_view pattern) const;

    TimeSpan operator-() const { return TimeSpan() - *this; }
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    static TimeSpan FromUnits(double count, int64_t ticksPerUnit);

    int64_t m_ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{};
inline constexpr TimeSpan TimeSpan::MinValue{std::numeric_limits<int64_t>::min()};
inline constexpr TimeSpan TimeSpan::MaxValue{std::numeric_limits<int64_t>::max()};

ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A moment in the years 1 to 9999, in ticks of 100 ns, without zone. Arithmetic stops at the limits.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;
    static const DateTime MinValue, MaxValue, UnixEpoch;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : m_ticks(ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks) {}
    /// Raises an error for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    /// The wall clock in the local zone.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().date(); }
    static DateTime FromUnixSeconds(int64_t seconds) { return UnixEpoch.AddSeconds(seconds); }
    static DateTime FromUnixMilliseconds(int64_t milliseconds) { return UnixEpoch.AddMilliseconds(milliseconds); }
    static int DaysInMonth(int year, int month);
    static bool Exists(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads a year-first date ("2024-03-09", also with / or .) or "03/09/2024", then an optional time
    /// "hh:mm[:ss[.fraction]]" after a space or T. A zone after the time ("Z", "+09:00") is converted to local time.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Reads a text that fits the pattern exactly; see ToString.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    // The same two, raising an error for a text that does not fit.
    static DateTime Parse(std::string_view text);
    static DateTime ParseExact(std::string_view text, std::string_view pattern);

    constexpr int64_t ticks() const { return m_ticks; }
    int year() const;
    int month() const;
    int day() const;
    int dayOfYear() const;
    constexpr DayOfWeek dayOfWeek() const { return DayOfWeek((m_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    constexpr int hour() const { return timeOfDay().hours(); }
    constexpr int minute() const { return timeOfDay().minutes(); }
    constexpr int second() const { return timeOfDay().seconds(); }
    constexpr int millisecond() const { return timeOfDay().milliseconds(); }
    /// The midnight that began this day.
    constexpr DateTime date() const { return DateTime(m_ticks - timeOfDay().ticks()); }
    constexpr TimeSpan timeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }
    int64_t ToUnixSeconds() const { return (*this - UnixEpoch).ticks() / TimeSpan::TicksPerSecond; }
    int64_t ToUnixMilliseconds() const { return (*this - UnixEpoch).ticks() / TimeSpan::TicksPerMillisecond; }

    DateTime AddTicks(int64_t ticks) const { return *this + TimeSpan(ticks); }
    DateTime AddMilliseconds(auto count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(auto seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(auto minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(auto hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(auto days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    /// Takes this as UTC.
    DateTime ToLocalTime() const;
    /// Takes this as local time.
    DateTime ToUniversalTime() const;

    /// "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;
    /// Patterns use yyyy, yy, M to MMMM, d to dddd, H, HH, h, hh, m, mm, s, ss, f to fffffff and tt. Anything else,
    /// anything in quotes and anything after a backslash stands for itself.
    std::string ToString(std::string_view pattern) const;

    friend DateTime operator+(DateTime time, TimeSpan span);
    friend DateTime operator-(DateTime time, TimeSpan span) { return time + -span; }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.m_ticks - b.m_ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    friend constexpr auto operator<=>(DateTime, DateTime) = default;

private:
    int64_t m_ticks = 0;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{MaxTicks};
inline constexpr DateTime DateTime::UnixEpoch{719'162 * TimeSpan::TicksPerDay};

/// Lets a test drive what DateTime::Now and UtcNow give. Safe on any thread.
namespace WallClock {

/// Stops the clock at a moment, in a zone of the given offset.
void Set(DateTime utc, TimeSpan zoneOffset = {});
/// Moves the clock, whether it is stopped or running.
void Advance(TimeSpan span);
/// Goes back to the system's time and zone.
void Reset();

} // namespace WallClock

} // namespace orvex
