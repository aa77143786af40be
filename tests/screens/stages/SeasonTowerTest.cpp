/*
 * Exercises the season tower list and the floor screen behind it, from the server's answers to
 * what is drawn. Tests feed the tower manager a schedule and progress built relative to the
 * current server time, open a screen, and then read its rows, covers and scales. Scheduling comes
 * before opening, because the screens take their seasons from the shared manager. Time passes by
 * moving the server's clock and running the world, and the floor screen's covers are read only
 * after its wait has ended.
 */
#include "features/shop/UIShopSpecial.h"
#include "foundation/ServerClock.h"
#include "modes/SeasonTowerManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "screens/stages/SeasonTowerCells.h"
#include "screens/stages/UIPanelSeasonTowerList.h"
#include "screens/stages/UIPanelSeasonTowerSelect.h"
#include "support/WeekdayWindowTest.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/stages/SeasonTowerData.h"
#include "tables/records/stages/SeasonTowerStageData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIKestrelIcon.h"

#include <algorithm>

namespace orvex {
namespace {

using S_INGAME_SEASON_TOWER = SeasonTowerInfo::S_INGAME_SEASON_TOWER;
using S_SEASON_TOWER = SeasonTowerInfo::S_SEASON_TOWER;

constexpr int Day = 24 * 3600;

/// The test account with the season towers that a test schedules.
class SeasonTowers : public WeekdayWindowTest {
protected:
    // The weekday is set first because Advance reads the current stamp; advancing by 0 hands that
    // same moment to the network's server time.
    SeasonTowers()
    {
        Today(DayOfWeek::Tuesday);
        Advance(0);
    }

    /// The world keeps the server's clock from here on.
    static void Advance(int seconds) { OrvexRPGNetwork::SetServerTime(ServerClock::CurrentTimeStamp() + seconds); }

    // Days count from the moment of scheduling, and a negative one lies in the past: {3, 1, -1, 4}
    // is season 3 of tower 1, begun yesterday and ending in four days. The seq tells apart two
    // seasons that share a tower id.
    struct Season {
        int64_t seq;
        int id;
        int startDays, endDays;
        int cleared = 0;
    };

    // Delivers the seasons as the two server answers the manager receives, one with the times and
    // one with the floors cleared. Every time is taken from a single reading of the clock, so the
    // gaps between seasons are exact. Progress carries the tower id and not the seq, and an empty
    // list sends two answers without entries.
    static void Schedule(std::initializer_list<Season> seasons)
    {
        const int now = ServerClock::CurrentTimeStamp();
        auto schedule = P_INGAME_SEASON_TOWER_ACK::CreateBuilder();
        auto progress = P_SEASON_TOWER_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS);
        for (const Season& season : seasons) {
            schedule.AddIngameSeasonTowerList(S_INGAME_SEASON_TOWER::CreateBuilder()
                                                  .SetSeq(season.seq)
                                                  .SetSeasonId(season.id)
                                                  .SetStartTime(now + season.startDays * Day)
                                                  .SetEndTime(now + season.endDays * Day));
            progress.AddSeasonTowerList(
                S_SEASON_TOWER::CreateBuilder().SetSeasonId(season.id).SetFloor(season.cleared).SetInitTime(now));
        }
        const auto manager = SeasonTowerManager::Instance();
        manager->RecvIngameSeasonTower(schedule.Build());
        manager->RecvSeasonTowerInfo(progress.Build());
    }

    // Schedule the seasons before calling this; the frames that follow let the rows be built
    // before a test reads them.
    Handle<UIPanelSeasonTowerList> OpenList()
    {
        const auto list = Open<UIPanelSeasonTowerList>("SEASON_TOWER_LIST");
        list->InitWindow();
        world.RunFrames(2);
        return list;
    }

    // Collects the rows in the grid's order, which the tests compare as the order on the screen.
    // Rows that are missing or inactive are skipped, so a count covers only what the player can
    // see.
    List<Handle<UIPanelSeasonTowerItem>> Rows() const
    {
        const auto grid =
            ByField("UIPanelSeasonTowerList", "m_gridTowerItemRoot").Shown()[0]->GetComponent<UIGridRoot>();
        List<Handle<UIPanelSeasonTowerItem>> rows;
        for (int index = 0; index < grid->itemCount(); ++index) {
            if (const auto row = grid->GetItem<UIPanelSeasonTowerItem>(index); row && row->node()->activeSelf())
                rows.Add(row);
        }
        return rows;
    }

    // Opens the floor screen on one running season of tower 1 with the given number of floors
    // cleared, replacing the schedule a test made before. It returns once the global wait is over,
    // when the selected floor and its heroes can be read. The check is an EXPECT because a fatal
    // assertion cannot be used in a function that returns a value.
    Handle<UIPanelSeasonTowerSelect> OpenFloors(int cleared)
    {
        Schedule({{1, 1, -1, 10, cleared}});
        const auto screen = Open<UIPanelSeasonTowerSelect>("SEASON_TOWER_SELECT");
        screen->InitSeasonTower(SeasonTowerManager::Instance()->GetOnGoingSeasonTowerInfo(1));
        EXPECT_TRUE(world.RunUntil([] { return !GlobalTopUI::isWaiting(); }));
        return screen;
    }

    static bool IsShown(const std::string& field)
    {
        return !ByField("UIPanelSeasonTowerSelect", field).Shown().IsEmpty();
    }

    static List<int> FloorsOf(const UIPanelSeasonTowerSelect& screen)
    {
        List<int> floors;
        for (const auto& floor : screen.listedFloors())
            floors.Add(floor->m_iFloor);
        return floors;
    }
};

TEST_F(SeasonTowers, RunningSeasonsComeFirstEndingSoonestAndAComingOneIsLocked)
{
    // Seasons 3 and 1 run and end in 4 and 9 days, while season 2 only starts in 3 days, so the
    // expected order is 3, 1, 2. Seasons 1 and 3 share a tower, so the rows are told apart by seq.
    Schedule({{1, 1, -2, 9}, {2, 2, 3, 30}, {3, 1, -1, 4}});
    OpenList();
    player.Screenshot("stages/season-towers");
    const auto rows = Rows();
    ASSERT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows[0]->towerInfo()->Seq(), 3) << "it ends first";
    EXPECT_EQ(rows[1]->towerInfo()->Seq(), 1);
    EXPECT_EQ(rows[2]->towerInfo()->Seq(), 2);
    // One lock among three rows: the two running seasons must show none.
    EXPECT_TRUE(InWindow("SEASON_TOWER_LIST", ByField("UIPanelSeasonTowerItem", "m_objLockButton")).Shown().Count() ==
                1);
    // A running season's one control is its enter button, where a help button beside it did nothing.
    const auto controls = rows[0]->node()->GetComponentsInChildren<Button>();
    EXPECT_EQ(std::ranges::count_if(controls, [](const auto& b) { return b->node()->activeInHierarchy(); }), 1);

    player.Tap(InWindow("SEASON_TOWER_LIST", ByMethod("UIPanelSeasonTowerItem.OnClickEnter")));
    const auto floors = UIWindowManager::Find<UIPanelSeasonTowerSelect>("SEASON_TOWER_SELECT");
    ASSERT_TRUE(floors && floors->activeSelf());
}

TEST_F(SeasonTowers, TheShopButtonNamesThePowerBallsThatItLeadsTo)
{
    Schedule({{1, 1, -1, 4}});
    OpenList();
    player.Tap(InWindow("SEASON_TOWER_LIST", ByText("Power Balls")));
    const auto shop = UIWindowManager::Find<UIShopSpecial>("SHOP_SPECIAL");
    ASSERT_TRUE(shop && shop->activeInHierarchy());
    EXPECT_EQ(shop->category(), UIShopSpecial::CATEGORY::POWER_BALL);
    // What the floors pay is what that tab spends.
    const auto floor = SeasonTowerStageData::GetTableData(101);
    ASSERT_TRUE(floor);
    EXPECT_EQ(ItemData::GetTableData(floor->m_iRewardId2)->m_eItemType, ItemData::TYPE::POWER_BALL);
}

TEST_F(SeasonTowers, WithoutASeasonTheListSaysSo)
{
    Schedule({});
    OpenList();
    EXPECT_FALSE(ByField("UIPanelSeasonTowerList", "m_objEmptyList").Shown().IsEmpty());
    EXPECT_TRUE(Rows().IsEmpty());
}

TEST_F(SeasonTowers, ASeasonThatEndsWhileShownIsNamedOnceAndLeavesTheList)
{
    Schedule({{1, 1, -1, 1}, {2, 2, -1, 5}});
    OpenList();
    // Puts the clock on the very second at which season 1 ends; season 2 still has four days to
    // go.
    Advance(Day);
    // The open list has to notice the end by itself, so the world runs on without the window being
    // set up again.
    world.RunSeconds(1.5f);
    player.WaitFor(ByText("Tower of Thorns\nThe tower's season is over."));
    EXPECT_EQ(Rows().Count(), 1);
    EXPECT_FALSE(SeasonTowerManager::Instance()->HasOnGoingSeasonTower(1));
}

TEST_F(SeasonTowers, AComingSeasonThatStartsJoinsTheRunningOnes)
{
    Schedule({{1, 1, -1, 5}, {2, 2, 1, 9}});
    OpenList();
    // Season 2 starts at this second. From here season 1 has four days left and season 2 eight,
    // which puts the newcomer second.
    Advance(Day);
    world.RunSeconds(1.5f);
    EXPECT_TRUE(SeasonTowerManager::Instance()->HasOnGoingSeasonTower(2));
    const auto rows = Rows();
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows[1]->towerInfo()->Seq(), 2) << "it ends last";
    EXPECT_TRUE(InWindow("SEASON_TOWER_LIST", ByField("UIPanelSeasonTowerItem", "m_objLockButton")).Shown().IsEmpty());
}

TEST_F(SeasonTowers, TheFloorScreenListsThreeAheadAndCoversTheStartOfEveryOtherFloor)
{
    struct Case {
        int cleared;
        List<int> listed;
        int selected;
        bool clearCover, lockCover;
    };
    // The list reaches three floors past the last cleared one and the next floor is selected: 4
    // cleared lists 1 to 7 and selects 5. With 10 cleared both stop at 10, and since that floor is
    // done, the clear cover lies over the start.
    const Case cases[] = {
        {0, {1, 2, 3}, 1, false, false},
        {4, {1, 2, 3, 4, 5, 6, 7}, 5, false, false},
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.cleared);
        const auto screen = OpenFloors(each.cleared);
        EXPECT_EQ(FloorsOf(*screen), each.listed);
        EXPECT_EQ(screen->selectedFloor()->m_iFloor, each.selected);
        EXPECT_EQ(IsShown("m_objClearLockStart"), each.clearCover);
        EXPECT_EQ(IsShown("m_objLockStart"), each.lockCover);
        // Closes the screen so that the next case opens it anew with its own progress.
        screen->OnClickClose();
    }
    OpenFloors(4);
    player.Screenshot("stages/season-floors");
    // The selection is a shared value that the screen follows, so setting it stands in for a tap
    // on a floor. With 4 cleared, floor 5 is the next to play, and 7 is listed but still locked.
    UIPanelSeasonTowerStageItem::SelectedSeasonTowerFloor().Value(7);
    ASSERT_TRUE(world.RunUntil([] { return !GlobalTopUI::isWaiting(); }));
    EXPECT_TRUE(IsShown("m_objLockStart")) << "two above the last cleared";
    // Floor 2 is already cleared, so the lock cover must give way to the clear cover and the clear
    // mark appears.
    UIPanelSeasonTowerStageItem::SelectedSeasonTowerFloor().Value(2);
    ASSERT_TRUE(world.RunUntil([] { return !GlobalTopUI::isWaiting(); }));
    EXPECT_TRUE(IsShown("m_objClear"));
    EXPECT_TRUE(IsShown("m_objClearLockStart"));
    EXPECT_FALSE(IsShown("m_objLockStart"));
}

/// On a tall screen wider than a narrow phone's a season's Enter, a bar across its card, is drawn at least at the
/// design's size in pixels, where its name read at 9 pixels at 720x1280; a narrow phone and a wide screen keep it at
/// the canvas's scale.
TEST_F(SeasonTowers, OnATallScreenASeasonsEnterReadsAtTheDesignsSize)
{
    Schedule({{1, 1, -1, 10}});
    OpenList();
    // The first size comes again at the end, so that the tall layout is also reached from a wide
    // one and nothing of the wide layout may stick.
    const struct {
        int width, height;
        float pixelsPerUnit;
    } cases[] = {
        {720, 1280, 1}, {1080, 2340, 1}, {432, 768, 0.75f}, {1280, 720, 1}, {1024, 768, 0.8f}, {720, 1280, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(Concat(each.width, "x", each.height));
        Screen::Resize(each.width, each.height);
        world.RunSeconds(0.3f, 0.05f);
        const Handle<Node> enter = ByMethod("UIPanelSeasonTowerItem.OnClickEnter").Shown()[0];
        // Width on the screen over the node's own width gives the pixels per canvas unit: a bar of
        // 400 units drawn 300 pixels wide stands at 0.75. Only a lower bound is checked, so a
        // larger bar passes.
        EXPECT_GE(Canvas::ScreenRectOf(*enter).width / enter->size().x, each.pixelsPerUnit - 0.01f);
    }
}

/// On a tall screen the floor's name, enemies and rewards, the heroes who may enter and its start are drawn at one
/// scale, at least the design's size in pixels where the panel is wider than a narrow phone's: at 720x1280 the name,
/// enemies and rewards stood twice as large over the heroes' cards and the start, drawn at the canvas's scale with
/// their levels at 6 pixels. A narrow phone keeps the panel at the canvas's scale.
TEST_F(SeasonTowers, OnATallScreenTheFloorIsDrawnAtOneReadableScale)
{
    OpenFloors(0);
    const auto heroes =
        ByField("UIPanelSeasonTowerSelect", "m_gridEntryKestrel").Shown()[0]->GetComponent<UIGridRoot>();
    // The loop below measures the first hero's card, so an empty grid must end the test here.
    ASSERT_GT(heroes->itemCount(), 0);
    const auto pixelsPerUnit = [](const Node& node) { return Canvas::ScreenRectOf(node).width / node.size().x; };
    // Ends on its first size again, this time coming from a narrow phone, whose smaller scale must
    // not remain.
    const struct {
        int width, height;
        float leastPixelsPerUnit;
    } cases[] = {
        {720, 1280, 1}, {1080, 2340, 1}, {960, 1280, 1}, {432, 768, 0.75f}, {390, 844, 0.75f}, {720, 1280, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(Concat(each.width, "x", each.height));
        Screen::Resize(each.width, each.height);
        world.RunSeconds(0.3f, 0.05f);
        // The name's scale is the reference: it alone is held against the least scale, and the
        // caption, a hero's card and the start must each match it within 0.01.
        const float name = pixelsPerUnit(*ByField("UIPanelSeasonTowerSelect", "m_txtTitle").Shown()[0]);
        EXPECT_GE(name, each.leastPixelsPerUnit - 0.01f);
        EXPECT_NEAR(pixelsPerUnit(*ByField("UIPanelSeasonTowerSelect", "m_txtEntryCondition").Shown()[0]), name, 0.01f)
            << "the heroes' caption";
        EXPECT_NEAR(pixelsPerUnit(*heroes->GetItem<UIKestrelIcon>(0)->node()), name, 0.01f) << "a hero's card";
        EXPECT_NEAR(pixelsPerUnit(*ByMethod("UIPanelSeasonTowerSelect.OnClickStart").Shown()[0]), name, 0.01f)
            << "the start";
    }
}

TEST_F(SeasonTowers, TheHeroesAppearAfterTheFloorAndClosingLetsGoOfTheWaits)
{
    const auto screen = OpenFloors(0);
    const auto heroes =
        ByField("UIPanelSeasonTowerSelect", "m_gridEntryKestrel").Shown()[0]->GetComponent<UIGridRoot>();
    EXPECT_GT(heroes->itemCount(), 0);
    // OpenFloors has already waited the first setup out, so the season is set up again to get a
    // wait that is still pending.
    screen->InitSeasonTower(SeasonTowerManager::Instance()->GetOnGoingSeasonTowerInfo(1));
    world.RunFrames(1);
    // Proves that a wait is up when the screen closes; without this the last check could pass with
    // nothing to let go of.
    EXPECT_TRUE(GlobalTopUI::isWaiting());
    screen->OnClickClose();
    world.RunFrames(1);
    EXPECT_FALSE(GlobalTopUI::isWaiting());
}

TEST_F(SeasonTowers, SettingTheOpenScreenUpAgainOnTheSameFloorLetsGoOfItsWait)
{
    // As after a lost battle: the season is shown again, and the floor to select is the one shown already.
    const auto screen = OpenFloors(4);
    // With 4 floors cleared the selection is 5 before and after, so the wait has to end without
    // the selected floor changing.
    screen->InitSeasonTower(SeasonTowerManager::Instance()->GetOnGoingSeasonTowerInfo(1));
    EXPECT_TRUE(world.RunUntil([] { return !GlobalTopUI::isWaiting(); })) << "the screen stays covered";
    EXPECT_EQ(screen->selectedFloor()->m_iFloor, 5);
    EXPECT_FALSE(IsShown("m_objLockStart"));
}

TEST_F(SeasonTowers, ASeasonWithoutFloorsShowsTheEmptyStateAndCanBeLeft)
{
    // A tower id for which the screen finds no floors. The manager still reports its season as
    // running, since it is scheduled like the others.
    constexpr int UnknownTower = 99;
    Schedule({{1, UnknownTower, -1, 10}});
    const auto season = SeasonTowerManager::Instance()->GetOnGoingSeasonTowerInfo(UnknownTower);
    ASSERT_TRUE(season);
    // Opened by hand, as OpenFloors would schedule tower 1 and wait for its floor.
    const auto screen = Open<UIPanelSeasonTowerSelect>("SEASON_TOWER_SELECT");
    screen->InitSeasonTower(season);
    world.RunFrames(3);
    EXPECT_FALSE(GlobalTopUI::isWaiting()) << "no wait for a floor that will never come";
    EXPECT_TRUE(IsShown("m_objEmptyFloors"));
    EXPECT_FALSE(player.CanTap(ByMethod("UIPanelSeasonTowerSelect.OnClickStart"))) << "there is no floor to start";
    // With no start to tap, the player must still be able to leave by going back.
    player.Back();
    world.RunFrames(1);
    EXPECT_FALSE(screen->activeSelf());
}

} // namespace
} // namespace orvex
