#include "foundation/ServerClock.h"
#include "lobby/hub/UILobbyScene.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "protocol/item/ItemUse.h"
#include "protocol/mission/DayOfWeek.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/stages/UIPanelDailyMapSelect.h"
#include "screens/stages/UIPopupMissionSweep.h"
#include "screens/team/UIPanelTeamSet.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "support/QueuedRequests.h"
#include "support/ScreenFaults.h"
#include "support/WeekdayWindowTest.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {
namespace {

using DAILY_NO = StageDailyDungeonData::DAILY_NO;

/// The test account in front of the day-of-week dungeons, on a chosen weekday.
class DailyDungeons : public WeekdayWindowTest {
protected:
    Handle<UIPanelDailyMapSelect> OpenScreen(int difficulty)
    {
        const auto screen = Open<UIPanelDailyMapSelect>("DOW_SELECT");
        screen->ShowMapSelect(difficulty);
        world.RunFrames(2);
        return screen;
    }

    static std::string TextOf(const std::string& field)
    {
        const auto shown = ByField("UIPanelDailyMapSelect", field).Shown();
        return shown.IsEmpty() ? "(hidden)" : shown[0]->GetComponent<Label>()->text();
    }

    static bool IsShown(const std::string& field, int index = 0)
    {
        return !ByField("UIPanelDailyMapSelect", field, index).Shown().IsEmpty();
    }
};

TEST_F(DailyDungeons, TodaysDungeonOpensOnItsNextDifficultyAndLeadsToTheTeam)
{
    Today(DayOfWeek::Tuesday);
    UserManager::SetDOWMapClearDiff(DAILY_NO::TUESDAY, 2);
    UserManager::SetDowEntryCount(DAILY_NO::TUESDAY, 1, false);
    const auto screen = OpenScreen(UIPanelDailyMapSelect::lastDifficulty());
    player.Screenshot("dungeons/tuesday");

    EXPECT_EQ(screen->dailyNo(), DAILY_NO::TUESDAY);
    EXPECT_EQ(screen->difficulty(), 3) << "the one after the highest cleared";
    EXPECT_EQ(TextOf("m_txtDay"), "Tue");
    EXPECT_EQ(TextOf("m_txtDifficulty"), "Tier 3");
    EXPECT_EQ(TextOf("m_txtEntryCount"), "(2/3)");
    EXPECT_EQ(TextOf("m_txtRecommendPower"), "8800");
    const int remaining = int(ServerClock::currentLocalRemainSecondsToday());
    EXPECT_EQ(TextOf("m_txtRemainTime"),
              Format("{0:00}:{1:00}:{2:00}", remaining / 3600, remaining / 60 % 60, remaining % 60));
    // Only today's weekday is open, and difficulties beyond the next one are locked.
    for (int day = 1; day <= 6; ++day)
        EXPECT_EQ(IsShown("m_arDailyLock", day - 1), day != ToInt(DayOfWeek::Tuesday)) << "weekday " << day;
    EXPECT_FALSE(IsShown("m_objDisable"));
    EXPECT_TRUE(IsShown("m_objLockSweepButton")) << "the newest difficulty is not cleared, so not swept";

    player.Tap(ByMethod("UIPanelDailyMapSelect.OnClickStart"));
    const auto team = UIWindowManager::Find<UIPanelTeamSet>("TEAM_SETTING");
    EXPECT_TRUE(team->activeSelf());
    world.RunFrames(3);
    EXPECT_FALSE(team->GetComponentInChildren<UIScrollKestrelList>()->cards().IsEmpty())
        << "every element may enter on a Tuesday, so the heroes are there to choose";
    const auto power = ByField("UIPanelTeamSet", "m_txtRecommendPower").Shown();
    ASSERT_EQ(power.Count(), 1);
    EXPECT_EQ(power[0]->GetComponent<Label>()->text(), "8800");
}

/// On a narrow phone the tiers stand above the stage and scroll: the chosen one is scrolled into view as the screen
/// opens on it, and again as a live resize narrows the window with it chosen, where it lay below the view's edge.
TEST_F(DailyDungeons, TheChosenTierStandsInItsViewOnANarrowPhone)
{
    const auto inView = [](int difficulty) {
        const auto tier = ByField("UIPanelDailyMapSelect", "m_arToggleDiff", difficulty - 1).find();
        if (tier.IsEmpty())
            return false;
        const auto view = tier[0]->GetComponentInParent<ScrollView>();
        const Rect shown = Canvas::ScreenRectOf(*view->viewport());
        const Rect rect = Canvas::ScreenRectOf(*tier[0]);
        constexpr float Tolerance = 1;
        return rect.yMin() >= shown.yMin() - Tolerance && rect.yMax() <= shown.yMax() + Tolerance;
    };
    Today(DayOfWeek::Tuesday);
    UserManager::SetDOWMapClearDiff(DAILY_NO::TUESDAY, 4);
    Screen::Resize(432, 768);
    OpenScreen(UIPanelDailyMapSelect::lastDifficulty());
    player.Screenshot("dungeons/tier-5-narrow");
    EXPECT_TRUE(inView(5)) << "as it opens";

    Screen::Resize(1280, 720);
    world.RunFrames(3);
    player.Tap(ByField("UIPanelDailyMapSelect", "m_arToggleDiff", 0));
    world.RunFrames(3);
    player.Tap(ByField("UIPanelDailyMapSelect", "m_arToggleDiff", 4));
    Screen::Resize(432, 768);
    world.RunFrames(3);
    EXPECT_TRUE(inView(5)) << "after a live resize";
    Screen::Resize(1280, 720);
}

/// On a tall screen the days and the tiers take the height that the stage's details leave, with the details at the
/// foot, as on a wide one and a narrow phone, where they stood at its top over a band of some 540 units empty at its
/// foot.
TEST_F(DailyDungeons, OnATallScreenTheTiersTakeTheHeightThatTheStageLeaves)
{
    // The screen keeps 80 units under the top bar and 24 at its foot; the bands are what it leaves inside those.
    constexpr float TopBar = 80;
    constexpr float Foot = 24;
    Today(DayOfWeek::Tuesday);
    const auto screen = OpenScreen(UIPanelDailyMapSelect::lastDifficulty());
    for (const auto& [width, height] :
         {std::pair{720, 1280}, std::pair{432, 768}, std::pair{1280, 720}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::Resize(width, height);
        world.RunFrames(3);
        const Rect whole = Canvas::ScreenRectOf(*screen->node());
        const float scale = whole.height / screen->node()->size().y;
        const auto& children = screen->node()->children();
        ASSERT_GE(children.Count(), 2);
        const Rect first = Canvas::ScreenRectOf(*children[0]);
        const Rect last = Canvas::ScreenRectOf(*children[children.Count() - 1]);
        const float underTop = (whole.yMax() - std::max(first.yMax(), last.yMax())) / scale - TopBar;
        const float aboveFoot = (std::min(first.yMin(), last.yMin()) - whole.yMin()) / scale - Foot;
        EXPECT_NEAR(underTop, 0, 1.0f);
        EXPECT_NEAR(aboveFoot, 0, 1.0f);
    }
    Screen::Resize(720, 1280);
    world.RunFrames(3);
    player.Screenshot("dungeons/tall");
    Screen::Resize(1280, 720);
}

/// On a screen wider than tall and as high as a 16:10 one's, as 4:3 and 1280x1024, the five tiers share the height of
/// their list, where they kept their own height at its top above a third of it left empty.
TEST_F(DailyDungeons, OnAWideScreenAsHighAsSixteenByTenTheTiersFillTheirList)
{
    // What the list may leave below its last tier: the tiers' gap.
    constexpr float MostLeftBelow = 8;
    Today(DayOfWeek::Tuesday);
    OpenScreen(UIPanelDailyMapSelect::lastDifficulty());
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::Resize(width, height);
        world.RunFrames(3);
        const List<Handle<Node>> shown = ByField("UIPanelDailyMapSelect", "m_arToggleDiff").Shown();
        ASSERT_FALSE(shown.IsEmpty());
        const Handle<ScrollView> list = shown[0]->GetComponentInParent<ScrollView>();
        ASSERT_TRUE(list);
        const Rect view = Canvas::ScreenRectOf(*list->viewport());
        const float scale = view.height / list->viewport()->size().y;
        float lowest = view.yMax();
        int tiers = 0;
        for (const Handle<Node>& tier : shown[0]->parent()->children()) {
            if (!tier->activeInHierarchy())
                continue;
            lowest = std::min(lowest, Canvas::ScreenRectOf(*tier).yMin());
            ++tiers;
        }
        ASSERT_EQ(tiers, 5);
        EXPECT_LE((lowest - view.yMin()) / scale, MostLeftBelow) << "the list's height below its last tier";
    }
    player.Screenshot("dungeons/taller");
    Screen::Resize(1280, 720);
}

/// A quest notice is a banner over the top of the screen for its seconds. The weekday tabs stand under the top bar in
/// every shape, above the banner's place, which it keeps at 16:9; on a tall window, whose tiers begin under that place,
/// it stands lower, clear of them and of every button, where it lay over the chosen tier.
TEST_F(DailyDungeons, AQuestNoticeKeepsClearOfTheWeekdayTabsAndTheTiers)
{
    Today(DayOfWeek::Tuesday);
    const auto screen = OpenScreen(UIPanelDailyMapSelect::lastDifficulty());
    const Handle<Node> tabs = ByField("UIPanelDailyMapSelect", "m_arToggleDaily").Shown()[0]->parent();
    ASSERT_TRUE(tabs->GetComponent<ToggleGroup>()) << "not the weekday tabs: " << tabs->name();
    for (const auto& [width, height] :
         {std::pair{720, 1280}, std::pair{720, 1000}, std::pair{720, 900}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::Resize(width, height);
        world.RunFrames(3);
        UIPopupQuestNotice::NoticeSimpleString("Daily quest complete!", "Dungeon of the Day");
        world.RunFrames(2);
        const auto strip = UIWindowManager::Find<UIPopupQuestNotice>(WindowNames::QUEST_NOTICE_WINDOW_NAME);
        ASSERT_TRUE(strip && strip->activeInHierarchy());
        const Rect notice = Canvas::ScreenRectOf(*strip->node());
        const Rect whole = Canvas::ScreenRectOf(*screen->node());
        const float scale = whole.height / screen->node()->size().y;
        // The template puts the strip 144 units below the top of the screen; the screen keeps 80 for the bar.
        if (width > height)
            EXPECT_NEAR((whole.yMax() - notice.yMax()) / scale, 144, 0.5f);
        EXPECT_FALSE(notice.Overlaps(Canvas::ScreenRectOf(*tabs)));
        for (const auto& button : screen->node()->GetComponentsInChildren<Control>()) {
            if (button->isUsable())
                EXPECT_FALSE(notice.Overlaps(Canvas::ScreenRectOf(*button->node()))) << button->node()->path();
        }
        if (height == 1000)
            player.Screenshot("dungeons/notice-tall");
        strip->OnClick();
        world.RunFrames(1);
    }
    Screen::Resize(1280, 720);
}

/// The stage's rewards stand whole in a grid as tall as their lines, on a wide screen and a narrow phone, where the
/// grid kept two lines for a pack of one reward and a narrow phone's tiers got a row less.
TEST_F(DailyDungeons, TheRewardsGridIsAsTallAsItsLines)
{
    Today(DayOfWeek::Tuesday);
    OpenScreen(1);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{432, 768}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::Resize(width, height);
        world.RunFrames(3);
        const auto grid = ByField("UIPanelDailyMapSelect", "m_rewardPackGrid").Shown();
        ASSERT_EQ(grid.Count(), 1);
        const auto view = grid[0]->GetComponent<ScrollView>();
        const Rect shown = Canvas::ScreenRectOf(*view->viewport());
        float lowest = shown.yMax(), highest = shown.yMin();
        int rewards = 0;
        for (const Handle<Node>& cell : view->content()->children()) {
            if (!cell->activeInHierarchy())
                continue;
            const Rect rect = Canvas::ScreenRectOf(*cell);
            EXPECT_TRUE(shown.Contains(rect.min()) && shown.Contains(rect.max())) << "a reward cut off";
            lowest = Math::Min(lowest, rect.yMin());
            highest = Math::Max(highest, rect.yMax());
            ++rewards;
        }
        ASSERT_GT(rewards, 0);
        // The rewards' lines and the grid's padding of a few units, no line kept empty; in units of the grid as it is
        // drawn, which a panel taller than the stage's details draws larger.
        const float pixelsPerUnit = shown.height / view->viewport()->size().y;
        EXPECT_LT(shown.height - (highest - lowest), 16 * pixelsPerUnit);
    }
    Screen::Resize(1280, 720);
}

/// A day's drop bonus marks each tier's rewards and the stage's with their tag, whose word reads at the smallest text
/// size on icons drawn at half their size and whose top stays inside the tier's row, on a wide screen, a small window
/// and a narrow phone, where the word was drawn at 7 units and the row cut the tag's top.
TEST_F(DailyDungeons, ADaysDropBonusTagsEachRewardReadablyAndWhole)
{
    constexpr int DropBonusPercent = 50;
    const DateTime end = ServerClock::currentServerTime.AddDays(1);
    // clang-format off
    InGameEventManager::Instance()->CollectInGameEvent({InGameEventData::S_INGAME_EVENT::CreateBuilder()
        .SetSeq(0).SetType(EInGameEventType::EET_DOW).SetDifficulty(0)
        .SetStartTime(ServerClock::CurrentTimeStamp()).SetEndTime(OrvexRPGNetwork::DateTimeToServerTime(end))
        .SetUserExpBonusRate(0).SetGoldBonusRate(0).SetDropAllBonusRate(DropBonusPercent)
        .SetDrop1ItemId(0).SetDrop1BonusRate(0).SetDrop2ItemId(0).SetDrop2BonusRate(0)
        .SetDrop3ItemId(0).SetDrop3BonusRate(0).SetDrop4ItemId(0).SetDrop4BonusRate(0)
        .SetDrop5ItemId(0).SetDrop5BonusRate(0).SetDrop6ItemId(0).SetDrop6BonusRate(0)
        .SetDrop7ItemId(0).SetDrop7BonusRate(0)
        .Build()});
    // clang-format on
    InGameEventManager::Instance()->UpdateInGameEvent();
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{800, 600}, std::pair{432, 768}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::Resize(width, height);
        OpenScreen(1);
        world.RunFrames(3);
        const auto tags = ByField("UIItemIcon", "m_objBonus").Shown();
        // Five tiers and the stage.
        EXPECT_GE(tags.Count(), 6);
        for (const Handle<Node>& tag : tags) {
            for (const Handle<Mask>& mask : tag->GetComponentsInParent<Mask>())
                EXPECT_LE(Canvas::ScreenRectOf(*tag).yMax(), ClipOnScreen(*mask).yMax()) << tag->path();
        }
        for (const LayoutFault& fault : FindLayoutFaults())
            ADD_FAILURE() << fault.path << " " << fault.what;
    }
    InGameEventManager::Instance()->Clear();
    Screen::Resize(1280, 720);
}

/// The stage names every element that may enter, side by side: on a Saturday the red, yellow, green and blue heroes,
/// where the four marks lay on one another and only the blue one showed.
TEST_F(DailyDungeons, TheStageShowsEveryElementThatMayEnterSideBySide)
{
    struct Case {
        DayOfWeek day;
        List<std::string> shown;
    };
    for (const Case& each : {Case{DayOfWeek::Saturday, {"Red", "Yellow", "Green", "Blue"}},
                             Case{DayOfWeek::Tuesday, {"Red", "Yellow", "Green", "Blue", "Pink", "Black", "White"}}}) {
        SCOPED_TRACE(int(each.day));
        Today(each.day);
        OpenScreen(1);
        const auto power = ByField("UIPanelDailyMapSelect", "m_txtRecommendPower").Shown();
        ASSERT_EQ(power.Count(), 1);
        const Handle<Node> line = power[0]->parent();
        List<Rect> marks;
        for (const char* element : {"Red", "Yellow", "Green", "Blue", "Pink", "Black", "White"}) {
            const auto mark = line->FindDescendant(element);
            ASSERT_TRUE(mark) << element;
            EXPECT_EQ(mark->activeInHierarchy(), each.shown.Contains(element)) << element;
            if (mark->activeInHierarchy())
                marks.Add(Canvas::ScreenRectOf(*mark));
        }
        for (int i = 0; i < marks.Count(); ++i) {
            for (int j = i + 1; j < marks.Count(); ++j)
                EXPECT_FALSE(marks[i].Overlaps(marks[j])) << each.shown[i] << " lies over " << each.shown[j];
        }
    }
}

/// The second tap of a double tap on the dungeon's start lands on the team that it opened, where its start button
/// stands: it is taken by the team as it shows, and only a tap of its own starts the battle.
TEST_F(DailyDungeons, ADoubleTapOnStartOpensTheTeamWithoutStartingTheBattle)
{
    Today(DayOfWeek::Tuesday);
    OpenScreen(1);
    QueuedRequests::Take();
    player.Tap(ByMethod("UIPanelDailyMapSelect.OnClickStart"));
    const auto teamStart = ByMethod("UIPanelTeamSet.OnClickStartDOW").Shown();
    ASSERT_EQ(teamStart.Count(), 1);
    player.TapAt(Canvas::ScreenRectOf(*teamStart[0]).center());
    world.RunFrames(2);
    EXPECT_TRUE(QueuedRequests::TakeOf<P_DOW_START_REQ>().empty());

    player.Tap(ByMethod("UIPanelTeamSet.OnClickStartDOW"));
    EXPECT_EQ(QueuedRequests::TakeOf<P_DOW_START_REQ>().size(), 1u);
}

TEST_F(DailyDungeons, AnotherWeekdayOrAUsedUpDayCannotBeStarted)
{
    Today(DayOfWeek::Tuesday);
    const auto screen = OpenScreen(1);
    player.Tap(ByText("Mon"));
    EXPECT_EQ(screen->dailyNo(), DAILY_NO::MONDAY);
    EXPECT_EQ(TextOf("m_txtDay"), "Mon");
    EXPECT_TRUE(IsShown("m_objDisable"));
    EXPECT_TRUE(IsShown("m_objLockSweepButton"));
    player.Screenshot("dungeons/closed-day");

    player.Tap(ByText("Tue"));
    UserManager::SetDowEntryCount(DAILY_NO::TUESDAY, 3, true);
    world.RunFrames(1);
    EXPECT_EQ(TextOf("m_txtEntryCount"), "(0/3)");
    EXPECT_TRUE(IsShown("m_objDisable"));
    screen->OnClickStart();
    player.WaitFor(ByText("You cannot enter this stage again today."));
    EXPECT_FALSE(UIWindowManager::Find<UIFocusWindow>("TEAM_SETTING"));
}

TEST_F(DailyDungeons, OnSundayEveryWeekdayIsOpenAndTheFirstWithEntriesIsShown)
{
    Today(DayOfWeek::Sunday);
    UserManager::SetDowEntryCount(DAILY_NO::MONDAY, 3, false);
    const auto screen = OpenScreen(1);
    EXPECT_EQ(screen->dailyNo(), DAILY_NO::TUESDAY);
    for (int day = 1; day <= 6; ++day)
        EXPECT_FALSE(IsShown("m_arDailyLock", day - 1)) << "weekday " << day;
    EXPECT_FALSE(IsShown("m_objDisable"));
}

TEST_F(DailyDungeons, TheRememberedDifficultyHoldsAtTheTopAndReplacesAnInvalidOne)
{
    Today(DayOfWeek::Tuesday);
    UserManager::SetDOWMapClearDiff(DAILY_NO::TUESDAY, 1);
    struct Case {
        int stored, written, read;
    };
    for (const auto& [stored, written, read] : {Case{0, 4, 4}, Case{5, 2, 5}, Case{3, 6, 2}, Case{3, -1, 2}}) {
        UIPanelDailyMapSelect::RestoreDefaults();
        UIPanelDailyMapSelect::lastDifficulty(stored);
        UIPanelDailyMapSelect::lastDifficulty(written);
        EXPECT_EQ(UIPanelDailyMapSelect::lastDifficulty(), read) << stored << " then " << written;
    }
}

TEST_F(DailyDungeons, SweepOpensThePopupOnTheShownDungeon)
{
    Today(DayOfWeek::Tuesday);
    UserManager::SetDOWMapClearDiff(DAILY_NO::TUESDAY, 2);
    UserManager::SetDowClearGrade(DAILY_NO::TUESDAY, 0, 3);
    OpenScreen(1);
    player.Tap(ByMethod("UIPanelDailyMapSelect.OnClickUseSweep"));
    EXPECT_TRUE(UIWindowManager::Find<UIPopupMissionSweep>("MISSION_SWEEP")->activeSelf());
}

TEST_F(DailyDungeons, TheRobotButtonsAskBeforeUsingTheRechargeItemAndTheRefillIsRefused)
{
    Today(DayOfWeek::Tuesday);
    OpenScreen(1);
    UserManager::SetItem(20000, 20000, 0, true, false);
    player.Tap(ByMethod("UIPanelDailyMapSelect.OnClickRechargeTitanframeSummon"));
    world.RunFrames(2);
    EXPECT_TRUE(ByMethod("OnClickYesEvent").Shown().IsEmpty()) << "nothing to use";

    UserManager::SetItem(20000, 20000, 2, true, false);
    player.Tap(ByMethod("UIPanelDailyMapSelect.OnClickRechargeTitanframeSummon"));
    player.WaitFor(ByText("Use a Summon Beacon?"));
    player.Screenshot("dungeons/recharge");
    player.Tap(ByMethod("OnClickYesEvent"));
    const auto sent = QueuedRequests::TakeOf<P_ITEM_USE_TITANFRAME_SUMMON_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ItemId(), 20000);

    player.Tap(ByMethod("UIPanelDailyMapSelect.OnClickBuyEntryReset"));
    player.WaitFor(ByText("You cannot enter this stage again today."));
    player.Tap(ByMethod("OnClickOkEvent"));

    player.Tap(ByMethod("UIPanelDailyMapSelect.OnClickTitanframe"));
    EXPECT_TRUE(UIWindowManager::Find<UIFocusWindow>("TITANFRAME")->activeSelf());
}

} // namespace
} // namespace orvex
