/*
 * Shows the attendance tab by itself against a fixed server clock and reads back what its day
 * cells display. The fixture sets the clock and registers the running event, a test then writes
 * the user's last claim with Claimed, and Show spawns the tab and lets it draw. The tab is not
 * told of later changes to the clock or the claim: it picks them up at its next tick, so a test
 * runs the world for a little over a second before it reads the cells again.
 */
#include "features/quests/events/UIEventAttend.h"
#include "features/quests/events/UIEventAttendItem.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "platform/ui/Label.h"
#include "protocol/event/Attendance.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "support/QueuedRequests.h"
#include "support/WindowTest.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace orvex {
namespace {

using enum EInGameEventType;
// Day is in seconds, the unit of the server time stamps it is added to and taken from.
constexpr int Board = 1, Day = 86400;

/// What a day of the tab shows.
struct Cell {
    // Counted from 1, while the item's dataIndex counts from 0.
    int day;
    bool claimed, receive;
    std::string time;
    bool operator==(const Cell&) const = default;
    // Lets a failed EXPECT_EQ print the cell in words, such as "day 4 receive '04:00:00 left'".
    friend std::ostream& operator<<(std::ostream& out, const Cell& c)
    {
        return out << "day " << c.day << (c.claimed ? " claimed" : "") << (c.receive ? " receive" : "") << " '"
                   << c.time << "'";
    }
};

/// The tab on its own, over the whole screen, while the seven-day board runs.
class EventAttendTab : public WindowTest {
protected:
    // The clock has to be set before RunBoard, which reckons the event's start and end from it.
    // The event is left 2 days, 4 hours, 5 minutes and 6 seconds to run.
    EventAttendTab()
    {
        ServerClock::currentServerTime = World::StartTime().AddHours(10);
        RunBoard(2 * Day + 4 * 3600 + 5 * 60 + 6);
    }

    // The event began a day ago and so is already running; the board's number travels in the
    // UserExpBonusRate field.
    static void RunBoard(int secondsLeft)
    {
        const auto end = ServerClock::currentServerTime.AddSeconds(secondsLeft);
        const auto event = InGameEventManager::CreateIngameEvent(EET_SPEACIAL_ATTENDANCE, end)
                               .ToBuilder()
                               .SetSeq(1)
                               .SetStartTime(ServerClock::CurrentTimeStamp() - Day)
                               .SetUserExpBonusRate(Board)
                               .Build();
        InGameEventManager::Instance()->CollectInGameEvent({event});
    }

    /// Claimed up to `day`, the last of them `secondsAgo`.
    static void Claimed(int day, int secondsAgo)
    {
        UserManager::LastReceivedEventAttendDay().Value(day);
        UserManager::EventAttendLastReceiveTime().Value(ServerClock::CurrentTimeStamp() - secondsAgo);
    }

    // Claims must be written before this call to be in the first drawing. The 1.1 seconds take in
    // one full tick of the tab.
    Handle<UIEventAttend> Show()
    {
        const auto tab = Spawn<UIEventAttend>("010_Bundles/UI/Lobby/EventAttend", topLayer);
        tab->OnChangedTab(true);
        world.RunSeconds(1.1f, 0.1f);
        return tab;
    }

    static std::string TextIn(const Handle<Node>& root, const char* name)
    {
        return root->FindDescendant(name)->GetComponent<Label>()->text();
    }

    // Cells that are not active are skipped, and the rest are sorted by day, since the order of
    // the components need not be that of the days. With day 1 on show, index n is day n + 1.
    static std::vector<Cell> Cells(const Handle<UIEventAttend>& tab)
    {
        std::vector<Cell> cells;
        for (const auto& item : tab->GetComponentsInChildren<UIEventAttendItem>()) {
            const Handle<Node> cell = item->node();
            if (!cell->activeInHierarchy())
                continue;
            cells.push_back({item->dataIndex() + 1, cell->FindDescendant("Claimed")->activeSelf(),
                             cell->FindDescendant("Receive")->activeSelf(), TextIn(cell, "Time")});
        }
        std::ranges::sort(cells, {}, &Cell::day);
        return cells;
    }
};

TEST_F(EventAttendTab, ClaimedDaysAreCoveredAndOnlyTheNextOneCountsDownToTheServersMidnight)
{
    // The last claim is a full day old, so day 4 can be received at once. Its time still runs to
    // the server's midnight: 24:00 - 20:00 = 4 hours.
    Claimed(3, Day);
    const auto tab = Show();
    player.Screenshot("events/attendance");

    const auto cells = Cells(tab);
    ASSERT_GE(cells.size(), 5u);
    EXPECT_EQ(cells[0], (Cell{1, true, false, ""}));
    EXPECT_EQ(cells[2], (Cell{3, true, false, ""}));
    EXPECT_EQ(cells[3], (Cell{4, false, true, "04:00:00 left"})) << "the server's clock stands at 20:00";
    EXPECT_EQ(cells[4], (Cell{5, false, false, ""}));
    EXPECT_EQ(TextIn(tab->node(), "Title"), "Lantern Week");
    EXPECT_EQ(TextIn(tab->node(), "Ends"), "Ends in 2d 04:05:06");
}

/// A day's name and the time to its gift keep their size in every language and shape, where French "encore 14:21:07"
/// shrank to two thirds of the English time's size in the day's narrow column.
TEST_F(EventAttendTab, TheDaysAndTheTimeToTheNextGiftKeepTheirSizeInEveryLanguageAndShape)
{
    Claimed(3, Day);
    const auto tab = Show();
    // Compares the size a label is drawn at with the size it was given; hidden and empty labels
    // have nothing to shrink and are passed over.
    const auto atTheirSize = [&](int, int) {
        for (const auto& item : tab->GetComponentsInChildren<UIEventAttendItem>())
            for (const auto& label : item->GetComponentsInChildren<Label>())
                if (label->node()->activeInHierarchy() && !label->plainText().empty())
                    EXPECT_EQ(label->shownFontSize(), float(label->fontSize()))
                        << '"' << label->plainText() << "\" shrinks";
    };
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH, LANGUAGE::INDONESIAN}) {
        SCOPED_TRACE(EnumName(language));
        StringData::currentLanguage(language);
        // The time is written at the tick, so the tab needs one before the new language is on
        // show.
        world.RunSeconds(1.1f, 0.1f);
        player.ScreenshotShapes(language == LANGUAGE::FRENCH ? "events/attendance-french" : "",
                                {{1280, 720}, {390, 844}, {432, 540}, {540, 540}}, atTheirSize);
    }
    // The language is shared state and would otherwise stay Indonesian for the tests that follow.
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

TEST_F(EventAttendTab, TheNextDayWaitsForTheServersNextDayAndAClaimShowsAtTheNextTick)
{
    // A minute ago is 19:59 on the same server day, so day 4 counts down but cannot be received
    // yet.
    Claimed(3, 60);
    const auto tab = Show();
    EXPECT_EQ(Cells(tab)[3], (Cell{4, false, false, "04:00:00 left"})) << "claimed today";
    EXPECT_TRUE(QueuedRequests::Take().empty());

    // 20:00 plus 14 hours is 10:00 on the next server day, still within the event's time.
    OrvexRPGNetwork::SetServerTime(ServerClock::CurrentTimeStamp() + 14 * 3600);
    world.RunSeconds(1.1f, 0.1f);
    EXPECT_TRUE(Cells(tab)[3].receive) << "a new server day";
    player.Tap(ByName("Receive"));
    const auto sent = QueuedRequests::TakeOf<P_ATTENDANCE_EVENT_REWARD_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].AttendanceDay(), 4);

    // Stands in for the server's answer: the tap only queued the request, and the cell changes
    // once the user's state does. As this claim is from the present moment, day 5 has to wait.
    Claimed(4, 0);
    world.RunSeconds(1.1f, 0.1f);
    EXPECT_EQ(Cells(tab)[3], (Cell{4, true, false, ""}));
    EXPECT_FALSE(Cells(tab)[4].receive) << "one day a server day";
}

TEST_F(EventAttendTab, TheToggleShowsAndHidesTheTab)
{
    const auto tab = Show();
    tab->OnChangedTab(false);
    EXPECT_FALSE(tab->node()->activeSelf());
    tab->OnChangedTab(true);
    world.RunSeconds(1.1f, 0.1f);
    EXPECT_TRUE(tab->node()->activeSelf());
    EXPECT_EQ(Cells(tab).front().day, 1);
}

} // namespace
} // namespace orvex
