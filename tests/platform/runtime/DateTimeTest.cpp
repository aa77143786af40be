/*
 * Checks dates, time spans and their text forms against a clock that the tests drive themselves.
 * The fixture pins the time and the zone before each test and resets them after it, so results
 * that depend on the zone don't vary with the machine.
 */
#include "platform/runtime/DateTime.h"

#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

class DateTimeTest : public testing::Test {
    // The instant is in UTC: 20:00 on February 28 is 05:00 on leap day in a zone nine hours ahead,
    // so a lost offset shows in the date too.
    void SetUp() override { WallClock::Set(DateTime(2024, 2, 28, 20), TimeSpan::FromHours(9)); }
    void TearDown() override { WallClock::Reset(); }
};

TEST_F(DateTimeTest, KnowsTheCalendar)
{
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2024, 3, 3).dayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(DateTime(2024, 1, 31, 5).AddMonths(1), DateTime(2024, 2, 29, 5));
    // Two months back is November, which has no 31st, so the day is cut to 30.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
    EXPECT_THROW(DateTime(2023, 2, 29), Error);
}

TEST_F(DateTimeTest, ArithmeticStopsAtTheLimits)
{
    EXPECT_EQ(DateTime::MaxValue.AddDays(1).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::MinValue.AddYears(-1), DateTime::MinValue);
    // The count of seconds is too large to turn into ticks in 64 bits, so the limit must hold
    // before the multiplication can wrap.
    EXPECT_EQ(DateTime::UnixEpoch.AddSeconds(INT64_MAX), DateTime::MaxValue);
    EXPECT_EQ(DateTime::UnixEpoch - TimeSpan::MaxValue, DateTime::MinValue);
}

TEST_F(DateTimeTest, FollowsTheDrivenClockAndItsZone)
{
    WallClock::Advance(TimeSpan::FromMinutes(1.5));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 2, 29, 5, 1, 30));
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
}

TEST_F(DateTimeTest, WritesAndReadsPatterns)
{
    const DateTime time(2024, 3, 9, 0, 5, 7, 80);
    for (const char* pattern : {"yyyyMMddHHmmssfff", "ddd, d MMMM yy 'at' h:m:s.ff tt"})
        EXPECT_EQ(DateTime::TryParseExact(time.ToString(pattern), pattern), time) << pattern;
    EXPECT_EQ(time.ToString("ddd M/d h:mm tt \\y"), "Sat 3/9 12:05 AM y");
    for (const char* text : {"2023-02-29", "2024-3-09", "2024-03-09 ", ""})
        EXPECT_FALSE(DateTime::TryParseExact(text, "yyyy-MM-dd")) << text;

    EXPECT_EQ(DateTime::TryParse("2024/3/9 0:05:07.08"), time);
    // 11:35 at -03:30 is 15:05 UTC, which is 00:05 the next day in the fixture's zone.
    EXPECT_EQ(DateTime::TryParse("2024-03-08T11:35:07.08-03:30"), time);
    EXPECT_FALSE(DateTime::TryParse("2024-03-09 25:00"));
    EXPECT_EQ(TimeSpan::TryParse("-1.02:03:04.5")->ToString(), "-1.02:03:04.5000000");
}

} // namespace
} // namespace orvex
