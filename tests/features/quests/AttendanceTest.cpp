#include "features/quests/UIPopupAttendReward.h"
#include "foundation/ServerClock.h"
#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "state/UserManager.h"
#include "support/WindowTest.h"
#include "ui/WindowNames.h"

#include <gmock/gmock.h>

#include <set>

namespace orvex {
namespace {

/// The daily gifts' days as they are drawn: how many stand in the first line, and the height of one.
struct Days {
    int firstLine;
    float height;
};

class Attendance : public WindowTest {
protected:
    Days DrawnAt(int width, int height)
    {
        Screen::Resize(width, height);
        world.RunFrames(3);
        const auto days = SceneManager::FindComponents<UIPopupAttendRewardItem>().FindAll(
            [](const auto& day) { return day->node()->activeInHierarchy(); });
        EXPECT_EQ(days.Count(), 31);
        if (days.Count() == 0)
            return {};
        std::set<int> firstLine;
        const float top = Canvas::ScreenRectOf(*days[0]->node()).yMax();
        for (const auto& day : days) {
            const Rect drawn = CardOf(*day);
            if (Math::Abs(Canvas::ScreenRectOf(*day->node()).yMax() - top) < 1)
                firstLine.insert(Math::RoundToInt(drawn.x));
        }
        return {int(firstLine.size()), CardOf(*days[0]).height};
    }

    /// The day's card, as drawn on the screen.
    static Rect CardOf(const UIPopupAttendRewardItem& day)
    {
        return Canvas::ScreenRectOf(*day.GetComponentInChildren<Image>()->node());
    }
};

/// On a tall phone the days grow into the height the popup has there, fewer a line, where eight small days a line
/// took a quarter of a 720x1280 window with their counts at 9 pixels; a wide screen keeps eight at their size.
TEST_F(Attendance, OnATallScreenTheDaysGrowIntoTheHeight)
{
    Open<UIPopupAttendReward>(WindowNames::ATTEND_REWARD_WINDOW_NAME);
    world.RunSeconds(0.2f, 0.05f);

    const Days wide = DrawnAt(1280, 720);
    EXPECT_EQ(wide.firstLine, 8);
    EXPECT_EQ(Math::RoundToInt(wide.height), 100);

    const Days tall = DrawnAt(720, 1280);
    player.Screenshot("quests/attendance-720x1280");
    EXPECT_EQ(tall.firstLine, 5);
    EXPECT_GE(tall.height, 1.4f * 100 * 0.75f) << "drawn at " << tall.height << " pixels";

    const Days narrow = DrawnAt(432, 768);
    EXPECT_EQ(narrow.firstLine, 5);
    Screen::Resize(1280, 720);
}

/// In a window too short for the month's lines of days, the board opens with today's day in sight, however far into
/// the month, where it opened at its first line and from about the twentieth day on today's stood below the view.
TEST_F(Attendance, AShortWindowOpensWithTodaysDayInSight)
{
    // The last gift taken yesterday, in the month of the world's start, so that today's stands one past those taken.
    constexpr int SecondsPerDay = 24 * 60 * 60;
    ServerClock::currentServerTime = World::StartTime();
    ASSERT_GT(ServerClock::currentLocalTime().day(), 1) << "yesterday is in this month";
    Screen::Resize(432, 540);
    for (const int taken : {0, 20, 30}) {
        UserManager::UserAttendTime().Value(ServerClock::CurrentTimeStamp() - SecondsPerDay);
        UserManager::UserAttendCount().Value(uint8_t(taken));
        const auto board = Open<UIPopupAttendReward>(WindowNames::ATTEND_REWARD_WINDOW_NAME);
        world.RunSeconds(0.3f, 0.05f);
        const auto days = SceneManager::FindComponents<UIPopupAttendRewardItem>().FindAll(
            [](const auto& day) { return day->node()->activeInHierarchy(); });
        ASSERT_GT(days.Count(), taken) << "today's day is on the board";
        const Rect view = Canvas::ScreenRectOf(*board->GetComponentInChildren<ScrollView>()->viewport());
        const Rect today = CardOf(*days[taken]);
        EXPECT_TRUE(view.Contains(today.min()) && view.Contains(today.max()))
            << "day " << taken + 1 << " at " << today.y << ".." << today.yMax() << " in a view of " << view.y << ".."
            << view.yMax();
        UIWindowManager::Close(WindowNames::ATTEND_REWARD_WINDOW_NAME);
        world.RunFrames(2);
    }
    Screen::Resize(1280, 720);
    ServerClock::currentServerTime = {};
}

} // namespace
} // namespace orvex
