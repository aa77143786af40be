#include "assets/ClientConfig.h"
#include "battle/actors/ActorObject.h"
#include "features/quests/UIPanelQuestRe.h"
#include "features/quests/UIPopupAttendNewReturnUser.h"
#include "features/quests/UIPopupAttendReward.h"
#include "features/quests/UIPopupGuideQuest.h"
#include "features/quests/UIQuestReItem.h"
#include "features/quests/UIRewardItem.h"
#include "features/shop/UIShopSpecial.h"
#include "foundation/GameConstants.h"
#include "foundation/ServerClock.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "platform/device/Screen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "protocol/common/MakeReward.h"
#include "protocol/mission/Mission.h"
#include "screens/items/UIPopupItemUseTreasure.h"
#include "screens/items/UIPopupMailAdBonus.h"
#include "screens/items/UIPopupRewardGet.h"
#include "screens/stages/MissionSweepItem.h"
#include "screens/stages/UIPanelMissionSelect.h"
#include "screens/stages/UIPopupMissionSweep.h"
#include "screens/stages/UIRewardPackDataGrid.h"
#include "screens/stages/UIStageInfo.h"
#include "state/GuideQuestManager.h"
#include "state/Mail.h"
#include "state/UserManager.h"
#include "state/events/InGameEventData.h"
#include "support/QueuedRequests.h"
#include "support/ScreenFaults.h"
#include "support/TableFixture.h"
#include "support/WindowTest.h"
#include "tables/records/account/UserExpData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/rewards/RewardItem.h"
#include "tables/records/rewards/RewardPackData.h"
#include "ui/UIGridRoot.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/ModelFit.h"
#include "ui/widgets/UICharacterModel.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIRewardIcon.h"

#include <limits>

namespace orvex {
namespace {

using enum ERewardType;
using enum EPacketID;
using Texts = std::vector<std::string>;
using Requests = std::vector<EPacketID>;

constexpr int RobotStage = 660010001;
constexpr int FirstStage = 601010000;

/// The offline test account in front of the screens that lead into a mission and back.
class Road : public WindowTest {
protected:
    Road() { SpawnTestAccount(); }

    static void Master(int stage)
    {
        UserManager::IncMapClearCount(stage, 0);
        UserManager::SetMissionClearGrade(stage, 0, 3);
    }

    static Texts TextsOf(const Handle<Component>& window)
    {
        Texts texts;
        for (const auto& label : window->GetComponentsInChildren<Label>()) {
            if (!label->text().empty())
                texts.push_back(label->text());
        }
        return texts;
    }

    template <class T>
    static int CountOf(const Handle<Component>& window)
    {
        return window->GetComponentsInChildren<T>().Count();
    }

    static Ref<RewardPackData> Pack(int id, std::initializer_list<List<Ref<RewardItem>>> groups)
    {
        const auto pack = AddRow<RewardPackData>(id);
        for (const auto& items : groups) {
            pack->m_lstGroups.Add(MakeRef<RewardPackData::RewardGroup>());
            pack->m_lstGroups[pack->m_lstGroups.Count() - 1]->m_lstItems = items;
        }
        return pack;
    }

    static Ref<RewardItem> Entry(ERewardType type, int amount, int id = 0)
    {
        return RewardItem::CreateRewardItem(type, id, amount, amount);
    }

    Handle<UIPanelMissionSelect> OpenMap(int area, int stage)
    {
        const auto map = Open<UIPanelMissionSelect>("MAP_SELECT");
        map->InitWindow(area, stage, 0, false);
        world.RunSeconds(1.5f, 0.05f);
        return map;
    }
};

TEST_F(Road, TheMapLeadsFromAMasteredStageToItsSweep)
{
    Master(FirstStage);
    GoOnline();
    const auto map = OpenMap(1, 1);
    player.Screenshot("road/map");
    // The arrows from stage to stage, also those at the ends of the rows, stand whole inside the map.
    const Rect viewport = Canvas::ScreenRectOf(*map->GetComponentInChildren<ScrollView>()->viewport());
    const List<Handle<Node>> arrows = ByName("Route").Shown();
    EXPECT_EQ(arrows.Count(), 5) << "one between each two of the six stages";
    for (int index = 0; index < arrows.Count(); ++index) {
        const Handle<Node> cell = ByField("UIPanelMissionSelect", "m_arStageItems", index).Shown()[0];
        const Handle<Node> arrow = arrows.Find([&](const Handle<Node>& each) { return each->IsChildOf(cell); });
        ASSERT_TRUE(arrow);
        const Rect area = Canvas::ScreenRectOf(*arrow);
        EXPECT_TRUE(viewport.Contains(area.min()) && viewport.Contains(area.max())) << arrow->path() << " is cut off";
        // Each stands between its stage and the next, beside it or, at the end of a row, above it, and points at it.
        const Rect from = Canvas::ScreenRectOf(*cell);
        const Rect next =
            Canvas::ScreenRectOf(*ByField("UIPanelMissionSelect", "m_arStageItems", index + 1).Shown()[0]);
        const Vector2 tip = area.center();
        const auto between = [](float a, float b, float value) {
            return std::min(a, b) <= value && value <= std::max(a, b);
        };
        const bool beside =
            between(from.center().x, next.center().x, tip.x) && between(next.min().y, next.max().y, tip.y);
        const bool above =
            between(from.center().y, next.center().y, tip.y) && between(next.min().x, next.max().x, tip.x);
        const float turn = arrow->GetChild(0)->eulerAngles().z * Math::Pi / 180;
        const Vector2 towards = next.center() - tip;
        EXPECT_TRUE((beside || above) && std::cos(turn) * towards.x + std::sin(turn) * towards.y > 0)
            << "the arrow after stage " << index + 1 << " points at no stage";
    }
    // A locked difficulty says what opens it.
    player.Tap(ByMethod("UIPanelMissionSelect.OnClickDifficultyLock"));
    player.Tap(player.WaitFor(ByMethod("OnClickOkEvent")));
    player.Tap(ByMethod("UIStageInfo.OnClickUseSweep"));
    player.Screenshot("road/sweep-empty");
    player.Tap(ByText("Sweep ×3"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_MISSION_SWEEP_ITEM_REQ});

    const auto popup = UIWindowManager::Find<UIPopupMissionSweep>("MISSION_SWEEP");
    popup->_OnSweepComplete({MakeReward(RW_ITEM, 1006, 3), MakeReward(RW_GOLD, 0, 100)}, 500, 200,
                            {MakeReward(RW_ITEM, 1006, 2)}, UIPopupMissionSweep::ESweepType::MISSION);
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_MISSION_SWEEP_ITEM_REQ});
    world.RunSeconds(1.5f, 0.05f);
    EXPECT_EQ(TextsOf(popup->GetComponentInChildren<MissionSweepItem>()), (Texts{"x500", "x300", "x5"}));
    player.Screenshot("road/sweep");

    // A refusal adds no row, and ends the chain.
    OrvexRPGNetwork::Deliver(P_MISSION_SWEEP_ITEM_ACK::CreateBuilder().SetResult(EResultCode(1)).Build());
    EXPECT_EQ(CountOf<MissionSweepItem>(popup), 1);
    EXPECT_EQ(QueuedRequests::Take(), Requests());
    player.Tap(ByText("OK"));
    player.Tap(ByText("Sweep once"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_MISSION_SWEEP_ITEM_REQ});
}

TEST_F(Road, ASweepChainPastTodaysEntriesAsksBeforeItSpendsAnEntryTicket)
{
    constexpr int Hard = 1; // five entries a day
    for (int run = 0; run < 3; ++run)
        UserManager::IncMapClearCount(FirstStage, Hard);
    UserManager::SetMissionClearGrade(FirstStage, Hard, 3);
    const auto hold = [](int itemId, int amount) {
        const auto held = UserManager::GetItemID(itemId);
        UserManager::AddItem(itemId, itemId, amount - (held ? held->amount() : 0), true, false);
    };
    hold(1004, 5); // sweep tickets
    hold(1005, 1); // entry tickets
    UserManager::UserStamina().Value(500);
    GoOnline();
    const auto popup = Open<UIPopupMissionSweep>("MISSION_SWEEP");
    popup->InitSweepPopup(Ref<const IMapData>(MapAdventureData::GetTableData(FirstStage)), Hard);

    player.Tap(ByText("Sweep ×3"));
    player.WaitFor(ByText("This sweep goes past today's entries: entry tickets pay for 1 of its runs. Go on?"));
    EXPECT_EQ(QueuedRequests::Take(), Requests());
    player.Tap(ByMethod("OnClickYesEvent"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_MISSION_SWEEP_ITEM_REQ});
}

TEST_F(Road, ARobotMissionsSweepCountsRobotStamina)
{
    constexpr int FirstRobotStage = 660010001;
    const auto popup = Open<UIPopupMissionSweep>("MISSION_SWEEP");
    popup->InitSweepPopup(Ref<const IMapData>(MapAdventureData::GetTableData(FirstRobotStage)), 0);
    EXPECT_TRUE(player.Sees(ByText("Robot stamina")));
}

/// Robot missions have one difficulty, so the map of robot missions offers no choice of difficulty at all.
TEST_F(Road, TheRobotMissionsMapShowsNoDifficultyTabs)
{
    const int robotArea = MapAdventureData::GetTableData(RobotStage)->m_iArea;
    OpenMap(robotArea, 1);
    for (const char* call : {"OnClickDifficulty(0)", "OnClickDifficulty(1)", "OnClickDifficulty(2)"})
        EXPECT_TRUE(ByMethod(std::string("UIPanelMissionSelect.") + call).Shown().IsEmpty()) << call;
    OpenMap(1, 1);
    EXPECT_EQ(ByMethod("UIPanelMissionSelect.OnClickDifficulty(0)").Shown().Count(), 1);
}

TEST_F(Road, TheMapKeepsItsStageNamesInTheirTilesAndStacksTheDetailsOnATallScreen)
{
    // Only the tall shape stacks the details under the map.
    const auto inTheirTiles = [&](int width, int height) {
        const bool stacks = height > width;
        const auto map = OpenMap(1, 1);
        const List<Handle<Node>> names = ByField("UIPanelMissionStageItem", "m_txtAreaStage").Shown();
        ASSERT_EQ(names.Count(), 6);
        for (const auto& name : names) {
            const Rect text = Canvas::ScreenRectOf(*name), tile = Canvas::ScreenRectOf(*name->parent());
            EXPECT_TRUE(text.xMin() >= tile.xMin() - 0.5f && text.xMax() <= tile.xMax() + 0.5f)
                << name->GetComponent<Label>()->text() << " stands out of its tile";
        }
        const Rect tiles = Canvas::ScreenRectOf(*map->GetComponentInChildren<ScrollView>()->node());
        const Rect details = Canvas::ScreenRectOf(*ByField("UIPanelMissionSelect", "m_compStageInfo").Shown()[0]);
        EXPECT_FALSE(tiles.Overlaps(details));
        if (stacks) {
            EXPECT_GT(tiles.width, 0.9f * static_cast<float>(width)) << "the map takes the width";
            EXPECT_NEAR(details.width, tiles.width, 30) << "the details stand under the map, as wide";
        } else {
            EXPECT_GT(details.xMin(), tiles.xMax()) << "the details stand beside the map";
        }
        if (width == 1280)
            EXPECT_EQ(details.width, 440);
    };
    player.ScreenshotShapes("road/map",
                            {{1280, 720, "wide"}, {1024, 768, "4x3"}, {720, 540, "narrow"}, {720, 1280, "tall"}},
                            inTheirTiles, 0);
}

/// On a 4:3 and a 5:4 screen a mission area's tiles take most of the height of their well, and the stage's details
/// beside them keep no large band empty across them, where two rows of three tiles at their tallest left about 190
/// units of the well empty below them at 1024x768 and 250 at 1280x1024, beside details whose enemies and rewards stood
/// in the middle of their panel with a band of a quarter of it empty above the enemies, and then, at 1280x1024, apart
/// by three bands of about 100 units, the largest 106.5, and then of 79 with their rewards five a line. At 1024x768
/// they stood apart by bands of 85 units, and on a 16:10 screen and in a small 4:3 window, beside two rows of three
/// tiles, by bands of 70, their rewards five a line.
TEST_F(Road, TheMapAndItsDetailsTakeTheHeightOfASquarerScreen)
{
    // The most that the tiles leave empty below them where three rows take the well's height: at 1280x1024 three rows
    // at their tallest stop 28 units short of the foot of their well, past the grid's padding of 12. The most of the
    // details' room that a band across them may take: a gap between their parts, as the one above their tickets.
    constexpr float MostEmptyBelowTheTiles = 32;
    constexpr float MostEmptyShareOfTheDetails = 0.2f;
    // The largest band that the details leave between their parts, by shape, less than a 16:9 screen's 43.4: a squarer
    // screen's wider details draw their enemies and rewards larger, four rewards a line, and a 16:10 screen's and a
    // small 4:3 window's three a line.
    struct Shape {
        int width;
        int height;
        bool threeRows;
        float largestBand;
    };
    constexpr Shape Shapes[] = {
        {1024, 768, true, 32.77f}, {800, 600, false, 24.68f}, {1280, 800, false, 24.68f}, {1280, 1024, true, 40.07f}};
    const auto map = OpenMap(1, 1);
    const auto takesItsHeight = [&](int width, int height) {
        const auto shape =
            std::ranges::find_if(Shapes, [&](const Shape& s) { return s.width == width && s.height == height; });
        ASSERT_NE(shape, std::end(Shapes));
        const Handle<ScrollView> view = map->GetComponentInChildren<ScrollView>();
        const Rect seen = Canvas::ScreenRectOf(*view->node());
        const float unitsPerPixel = Canvas::RootOf(*view->node())->node()->sizeDelta().y / static_cast<float>(height);
        float foot = seen.yMax();
        for (const Handle<Node>& card : view->content()->children()) {
            if (card->activeSelf())
                foot = Math::Min(foot, Canvas::ScreenRectOf(*card).yMin());
        }
        if (shape->threeRows) {
            EXPECT_LE((foot - seen.yMin()) * unitsPerPixel, MostEmptyBelowTheTiles)
                << "the tiles leave " << (foot - seen.yMin()) * unitsPerPixel
                << " units of their well empty below them";
        }
        const EmptyBand band = LargestEmptyBand(*map->GetComponentInChildren<UIStageInfo>()->node());
        EXPECT_LE(band.height, MostEmptyShareOfTheDetails * band.room)
            << "the details leave a band of " << band.height << " units of " << band.room << " empty " << band.where;
        EXPECT_NEAR(band.height, shape->largestBand, 0.05f) << "the details' largest band " << band.where;
    };
    player.ScreenshotShapes("road/map-squarer",
                            {{1024, 768, "4x3"}, {800, 600, "small-4x3"}, {1280, 800, "16x10"}, {1280, 1024, "5x4"}},
                            takesItsHeight);
}

/// On a 4:3 and a 5:4 screen the robot missions' three stages stand in lines, as on a 16:9 screen, their name, reward
/// and grade across a card at least twice as wide as it is tall, beside details that leave no band across them larger
/// than a 16:9 screen's, where they stood as tiles in a column as narrow as one, 284 units wide and 232 to 248 tall;
/// and so do the details on a 16:10 screen and in a small 4:3 window, where five rewards a line left bands of 57, their
/// enemies and rewards spanning the details' width as at 16:9, where three rewards a line left 85 units at each side.
TEST_F(Road, TheRobotMissionsStagesStandInLinesOnASquarerScreen)
{
    constexpr float LeastWidthPerHeight = 2;
    constexpr float MostBandOfTheDetails = 43.4f;
    // Of the details' width, as their enemies and rewards span it: 0.93 of it at 16:9, where on a 16:10 screen and in a
    // small 4:3 window three rewards a line took 0.62 of it in its middle.
    constexpr float LeastShareAcrossTheDetails = 0.75f;
    const auto map = OpenMap(MapAdventureData::GetTableData(RobotStage)->m_iArea, 1);
    const auto inLines = [&](int, int) {
        const Handle<ScrollView> view = map->GetComponentInChildren<ScrollView>();
        int lines = 0;
        for (const Handle<Node>& card : view->content()->children()) {
            if (!card->activeSelf())
                continue;
            ++lines;
            EXPECT_GE(card->size().x, LeastWidthPerHeight * card->size().y)
                << "a card stands " << card->size().x << " by " << card->size().y;
        }
        EXPECT_EQ(lines, 3);
        const EmptyBand band = LargestEmptyBand(*map->GetComponentInChildren<UIStageInfo>()->node());
        EXPECT_LE(band.height, MostBandOfTheDetails) << "the details' largest band " << band.where;
        const Handle<Node> details = map->GetComponentInChildren<UIStageInfo>()->node();
        const float foes = Canvas::ScreenRectOf(*details->FindDescendant("Foes")).width;
        EXPECT_GE(foes, LeastShareAcrossTheDetails * Canvas::ScreenRectOf(*details).width)
            << "the enemies and rewards take " << foes / Canvas::ScreenRectOf(*details).width
            << " of the details' width";
    };
    player.ScreenshotShapes(
        "road/robot-map-lines",
        {{1280, 720, "wide"}, {1024, 768, "4x3"}, {800, 600, "small-4x3"}, {1280, 800, "16x10"}, {1280, 1024, "5x4"}},
        inLines);
}

/// In a small 4:3 window, whose height holds two rows of a mission area's tiles at their tallest and not a third, the
/// rows stand in the middle of their well, where they stood at its top over a band of 76 units empty below them.
TEST_F(Road, TheMapsTwoRowsOfTilesStandInTheMiddleOfASmallWindowsWell)
{
    Screen::Resize(800, 600);
    const auto map = OpenMap(1, 1);
    const Handle<ScrollView> view = map->GetComponentInChildren<ScrollView>();
    const Rect seen = Canvas::ScreenRectOf(*view->node());
    const float unitsPerPixel = Canvas::RootOf(*view->node())->node()->sizeDelta().y / 600.0f;
    float top = seen.yMin(), foot = seen.yMax();
    for (const Handle<Node>& card : view->content()->children()) {
        if (!card->activeSelf())
            continue;
        top = Math::Max(top, Canvas::ScreenRectOf(*card).yMax());
        foot = Math::Min(foot, Canvas::ScreenRectOf(*card).yMin());
    }
    // Screen pixels count from the foot.
    const float above = (seen.yMax() - top) * unitsPerPixel, below = (foot - seen.yMin()) * unitsPerPixel;
    player.Screenshot("road/map-small");
    EXPECT_NEAR(above, below, 1) << "the tiles leave " << above << " units above them and " << below << " below";
    Screen::Resize(1280, 720);
}

/// On a tall screen the robot missions' three stages take the height of their well, one under another where the
/// details leave the well the height for that, as far as their cards grow, where the cards of its one row stopped at
/// four times their height, 90 pixels short of the well's foot at 720x1280 and 125 at 960x1280, and then grew to the
/// foot and stood empty from their names down to their stars.
TEST_F(Road, TheRobotMissionsRowOfThreeTakesItsWellOnATallScreen)
{
    // The grid's padding below its row, and the tallest that the design lets a card stand, a tile's: taller, a cleared
    // stage's name over its grade stands in an empty middle. A line stands lower.
    constexpr float GridPadding = 12;
    constexpr float TallestCard = 248;
    const auto map = OpenMap(MapAdventureData::GetTableData(RobotStage)->m_iArea, 1);
    const auto takesItsWell = [&](int, int height) {
        const Handle<ScrollView> view = map->GetComponentInChildren<ScrollView>();
        const Rect seen = Canvas::ScreenRectOf(*view->node());
        const float unitsPerPixel = Canvas::RootOf(*view->node())->node()->sizeDelta().y / static_cast<float>(height);
        float foot = seen.yMax();
        float shortest = seen.height * unitsPerPixel;
        float tallest = 0;
        for (const Handle<Node>& card : view->content()->children()) {
            if (!card->activeSelf())
                continue;
            foot = Math::Min(foot, Canvas::ScreenRectOf(*card).yMin());
            shortest = Math::Min(shortest, card->size().y);
            tallest = Math::Max(tallest, card->size().y);
        }
        EXPECT_LE(tallest, TallestCard + 1) << "a card stands " << tallest << " units tall";
        if (shortest < TallestCard - 1)
            EXPECT_LE((foot - seen.yMin()) * unitsPerPixel, GridPadding + 1) << "the row ends short of its well's foot";
    };
    player.ScreenshotShapes("road/robot-map", {{720, 1280, "tall"}, {960, 1280, "tall-wide"}, {432, 768, "narrow"}},
                            takesItsWell, 3);
}

/// The arrow that leads down from the end of a row to the stage below it stays clear of that stage's bonus tag in every
/// shape, where on an ultrawide screen it touched the tag that stands on the top edge of the stage's tile.
TEST_F(Road, TheArrowDownAStageRowStaysClearOfTheBonusTagBelowIt)
{
    const auto clear = [&](int, int) {
        OpenMap(1, 1);
        // Every stage's tag, shown as a running bonus event shows them.
        const auto tags = ByField("UIPanelMissionStageItem", "m_objInGameEventBonus").find();
        ASSERT_EQ(tags.Count(), 6);
        for (const auto& tag : tags)
            tag->SetActive(true);
        player.Step(2);
        const auto routes = ByField("UIPanelMissionStageItem", "m_objRoute").Shown();
        ASSERT_EQ(routes.Count(), 5) << "each stage but the last leads on";
        for (const auto& route : routes) {
            const Rect arrow = Canvas::ScreenRectOf(*route->children()[0]);
            for (const auto& tag : tags)
                EXPECT_FALSE(arrow.Overlaps(Canvas::ScreenRectOf(*tag))) << route->path() << " lies on " << tag->path();
        }
    };
    player.ScreenshotShapes("road/map-arrow-down", {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}},
                            clear, 0);
}

/// The chosen stage stays in sight through each live resize, where a narrow phone's view kept the row that the wider
/// shape had shown, without the stage, and where 1-2 or 1-3 chosen at 800x600 scrolled it to the row below them.
TEST_F(Road, TheChosenStageStaysInSightThroughALiveResize)
{
    for (const int chosen : {2, 3, 6}) {
        SCOPED_TRACE(Format("stage {0}", chosen));
        Screen::Resize(800, 600);
        const auto map = OpenMap(1, chosen);
        const auto view = map->GetComponentInChildren<ScrollView>();
        for (const auto& [width, height] : {std::pair{432, 768}, std::pair{2560, 1080}, std::pair{432, 768},
                                            std::pair{720, 1280}, std::pair{1024, 768}, std::pair{540, 960}}) {
            SCOPED_TRACE(Format("{0}x{1}", width, height));
            Screen::Resize(width, height);
            world.RunSeconds(0.5f, 0.05f);
            const Rect shown = Canvas::ScreenRectOf(*view->viewport());
            const Rect tile =
                Canvas::ScreenRectOf(*ByField("UIPanelMissionSelect", "m_arStageItems", chosen - 1).Shown()[0]);
            EXPECT_TRUE(tile.yMin() >= shown.yMin() - 1 && tile.yMax() <= shown.yMax() + 1)
                << "the stage at " << tile.yMin() << ".." << tile.yMax() << " in a view of " << shown.yMin() << ".."
                << shown.yMax();
        }
    }
    Screen::Resize(1280, 720);
}

TEST_F(Road, ASweepWithoutTheStaminaOffersTheShopAndMakesWay)
{
    Master(FirstStage);
    GoOnline();
    OpenMap(1, 1);
    player.Tap(ByMethod("UIStageInfo.OnClickUseSweep"));
    // Spent elsewhere while the popup was open.
    UserManager::UserStamina().Value(0);
    player.Tap(ByText("Sweep once"));
    player.WaitFor(ByText("You are out of stamina. Go to the shop?"));
    EXPECT_FALSE(UIWindowManager::Find<UIPopupMissionSweep>("MISSION_SWEEP")->activeSelf());
    EXPECT_EQ(QueuedRequests::Take(), Requests());
}

TEST_F(Road, ThePreviewFoldsRewardsByTypeAndId)
{
    const auto preview = OpenMap(601, 1)->GetComponentInChildren<UIRewardPackDataGrid>();
    player.Screenshot("road/robot-map");
    const auto shown = [&](const Ref<RewardPackData>& pack, int exp = 0) {
        preview->InitRewardPackData(pack, false, exp, 0);
        return TextsOf(preview);
    };

    EXPECT_EQ(shown(nullptr, 500), Texts());
    EXPECT_EQ(shown(Pack(1, {{Entry(RW_STAMINA, 5)}, {Entry(RW_HONOR, 7)}})), (Texts{"x5", "x7"}));
    EXPECT_EQ(shown(Pack(1, {{Entry(RW_ITEM, 2, 1004)}, {Entry(RW_ITEM, 2, 1004)}, {Entry(RW_USEREXP, 20)}}), 50),
              (Texts{"x70", "x4"}));

    preview->SetIngameEventData({.eInGameEventType = EInGameEventType::EET_MISSION, .expRate = 10, .dropAllRate = 50});
    const Texts raised = shown(Pack(1, {{Entry(RW_ITEM, 10, 1004)}}), 100);
    EXPECT_EQ(std::ranges::count(raised, "x109") + std::ranges::count(raised, "x15"), 2);
}

TEST_F(Road, TheBackKeyRunsARewardPopupsClosingAction)
{
    int closings = 0;
    CommonUI::OpenRewardPopupWithCallback(
        {MakeReward(RW_GOLD, 0, 500), MakeReward(RW_GEM, 0, 0), MakeReward(RW_ITEM, 2100, 1)},
        {Forever, [&] { ++closings; }});
    EXPECT_EQ(CountOf<UIItemIcon>(UIFocusWindow::GetFocusedWindow()), 2);
    player.Screenshot("road/rewards");
    player.Back();
    EXPECT_EQ(closings, 1);
    player.WaitFor(ByText("You have a hero ticket. Choose your hero in the mailbox."));
}

TEST_F(Road, ASecondChestReplacesTheRevealOfTheFirst)
{
    const auto popup = Open<UIPopupItemUseTreasure>("ITEM_USE_TREASURE");
    popup->InitRewardPopup(
        {MakeReward(RW_GOLD, 0, 1), MakeReward(RW_GOLD, 0, 2), MakeReward(RW_GOLD, 0, 3), MakeReward(RW_GOLD, 0, 4)});
    world.RunFrames(2);
    popup->InitRewardPopup({MakeReward(RW_GEM, 0, 9)});
    world.RunFrames(6);
    EXPECT_EQ(CountOf<UIRewardIcon>(popup), 1);
}

TEST_F(Road, AnAdvertRaisesBothAttachmentsOfItsMailByItsKind)
{
    GoOnline();
    const auto popup = Open<UIPopupMailAdBonus>("MAIL_AD_BONUS");
    const auto receipt = [&](EMailCode kind, const std::function<void()>& receive) {
        popup->Init(Mail::CreateMail(Mail::S_MAIL::CreateBuilder()
                                         .SetMailGuid(7)
                                         .SetRecvTime(0)
                                         .SetBodyCode(kind)
                                         .SetAttach1(MakeReward(RW_GOLD, 0, 3))
                                         .SetAttach2(MakeReward(RW_ITEM, 1006, 10))
                                         .Build()));
        receive();
        const auto requests = QueuedRequests::TakeOf<P_MAIL_RECV_REQ>();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? std::tuple(0, 0, false)
                                : std::tuple(requests[0].Attach1().RewardCount(), requests[0].Attach2().RewardCount(),
                                             requests[0].IsAdBonus());
    };
    const auto advert = [&](EMailCode kind) { return receipt(kind, [&] { popup->OnAdRewarded(true); }); };
    EXPECT_EQ(advert(EMailCode::MC_AD_BONUS_REWARD_50), std::tuple(5, 15, true));
    EXPECT_EQ(advert(EMailCode::MC_AD_BONUS_REWARD_100), std::tuple(6, 20, true));
    player.Screenshot("road/mail-advert");
    EXPECT_EQ(receipt(EMailCode::MC_AD_BONUS_REWARD_100, [&] { popup->OnClickNormalReceive(); }),
              std::tuple(3, 10, false));

    // Without an advert service the mail waits for a plain receipt.
    player.Tap(ByText("Watch advert"));
    player.WaitFor(ByText("The advert could not be shown."));
    EXPECT_EQ(QueuedRequests::Take(), Requests());
}

TEST_F(Road, AFinishedQuestIsListedFirstAndClaimed)
{
    const auto level2 = UserManager::GetQuestInfo(GameConstants::QUEST_ID_TUTORIAL_QUEST);
    level2->SetQuestInfoProgress(level2->m_questData->m_iConditionValue);
    const auto quests = Open<UIPanelQuestRe>("QUEST_RE");
    quests->ShowQuestType(QUEST_TYPE::DAILY);
    player.Screenshot("road/quests-daily");
    player.Tap(ByText("Achievements"));
    player.Screenshot("road/quests");
    GoOnline();
    const auto first = quests->GetComponentInChildren<UIQuestReItem>();
    EXPECT_EQ(TextsOf(first).back(), "Claim");
    player.Tap(first->GetComponentsInChildren<Label>().Find([](auto& label) { return label->text() == "Claim"; }));
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_QUEST_REWARD_REQ});
}

/// On a narrow phone the quest tabs stand in one line that scrolls above the list, beside the reset's countdown, where
/// their column took a third of the height from the list; in every shape each tab is in reach.
TEST_F(Road, TheQuestListKeepsTheHeightAndEveryTabIsInReachInEveryShape)
{
    const auto quests = Open<UIPanelQuestRe>("QUEST_RE");
    quests->ShowQuestType(QUEST_TYPE::DAILY);
    const auto check = [&](int width, int) {
        if (width < 720) {
            EXPECT_LE(quests->node()->FindDescendant("TabBar")->size().y, 64) << "the tabs take more than a line";
            EXPECT_GE(ByField("UIPanelQuestRe", "m_gridRootItems").Shown()[0]->size().y, 700)
                << "the quests have little room";
        }
        const Handle<Node> bar = quests->node()->FindDescendant("TabBar");
        const auto tabs = bar->GetComponentsInChildren<Toggle>();
        EXPECT_GE(tabs.Count(), 4);
        for (const Handle<Toggle>& tab : tabs) {
            const Rect shown = Canvas::ScreenRectOf(*tab->node());
            const Rect room = Canvas::ScreenRectOf(*bar);
            if (width >= 720)
                EXPECT_TRUE(shown.xMin() >= room.xMin() - 0.5f && shown.xMax() <= room.xMax() + 0.5f)
                    << tab->node()->name() << " is cut off beside the list";
            if (!player.CanTap(tab))
                player.ScrollTo(tab);
            EXPECT_TRUE(player.CanTap(tab)) << tab->node()->name();
        }
    };
    player.ScreenshotShapes("road/quests-daily", {{1280, 720}, {1024, 768}, {720, 1280}, {2560, 1080}, {432, 768}},
                            check);
    // The area quests' names take a second line on a narrow phone.
    player.ScreenshotShapes("road/quests-areas", {{432, 768, "narrow"}}, [&](int, int) {
        const Target areas = InWindow("QUEST_RE", ByText("Areas"));
        player.ScrollTo(areas);
        player.Tap(areas);
    });
}

/// The daily and weekly reports' goals stand at their points along the bar with some of it in sight before each, in
/// every shape, where on a narrow phone the bar shrank to a stub under its three goals, packed side by side.
TEST_F(Road, TheReportsGoalsStandApartAlongItsBarInEveryShape)
{
    const auto quests = Open<UIPanelQuestRe>("QUEST_RE");
    for (const auto& [type, report] :
         {std::pair{QUEST_TYPE::DAILY, "m_compDailyReport"}, std::pair{QUEST_TYPE::WEEKLY, "m_compWeeklyReport"}}) {
        SCOPED_TRACE(report);
        quests->ShowQuestType(type);
        player.ScreenshotShapes(
            Format("road/quests-{0}", report), {{1280, 720}, {720, 1280}, {2560, 1080}, {432, 768}}, [&](int, int) {
                const Handle<Node> row = ByField("UIPanelQuestRe", report).Shown()[0];
                const Rect bar = Canvas::ScreenRectOf(*row->GetComponentInChildren<Slider>()->node());
                const auto goals = row->GetComponentsInChildren<UIRewardItem>();
                ASSERT_GE(goals.Count(), 2);
                float before = bar.xMin();
                for (const auto& goal : goals) {
                    const Rect drawn = Canvas::ScreenRectOf(*goal->node());
                    EXPECT_GE(drawn.xMin() - before, 0.4f * drawn.width) << "a goal covers the bar before it";
                    before = drawn.xMax();
                }
            });
    }
}

TEST_F(Road, EachQuestsMoveButtonLeadsToThePlaceOfItsCondition)
{
    using enum QuestData::CONDITION;
    const struct {
        QuestData::CONDITION condition;
        std::string_view window;
    } moves[] = {
        {LINK_ACCOUNT, WindowNames::OPTION_WINDOW_NAME},
        {CONTENT_MISSION_CLEAR_HARD, WindowNames::MAP_SELECT_WINDOW_NAME},
        {CONTENT_DOW_CLEAR, WindowNames::DOW_SELECT_WINDOW_NAME},
        {CONTENT_DIM_WAR_WIN, WindowNames::DIM_WAR_LOBBY_WINDOW_NAME},
        {CONTENT_DIM_RIFT_TRY, WindowNames::DIM_RIFT_SELECT_WINDOW_NAME},
        {EQUIP_UPGRADE_COUNT, WindowNames::CHARACTER_INVEN_WINDOW_NAME},
        {ITEM_BUY_COUNT, WindowNames::SHOP_GAME_WINDOW_NAME},
        {GACHA_BUY_COUNT, WindowNames::SHOP_SPECIAL_WINDOW_NAME},
    };
    const auto quests = Open<UIPanelQuestRe>("QUEST_RE");
    const auto row = quests->GetComponentInChildren<UIQuestReItem>();
    ASSERT_TRUE(row);
    for (const auto& [condition, window] : moves) {
        SCOPED_TRACE(EnumName(condition));
        const auto quest = MakeRef<QuestData>();
        quest->m_eCondition = condition;
        row->InitQuest(quest);
        row->OnClickMoveQuest();
        const auto opened = UIWindowManager::FindInstance(window);
        ASSERT_TRUE(opened && opened->activeInHierarchy()) << window;
        UIWindowManager::Close(window);
    }
    EXPECT_EQ(UIWindowManager::Find<UIShopSpecial>(WindowNames::SHOP_SPECIAL_WINDOW_NAME)->category(),
              SPECIAL_SHOP_CATEGORY::SUMMON);
}

TEST_F(Road, TheLevelEventDoublesTheCrystalsOfThePlayersOwnPack)
{
    const auto quests = Open<UIPanelQuestRe>("QUEST_RE");
    quests->ShowQuestType(QUEST_TYPE::ACHIEVEMENT);
    const auto row = quests->GetComponentInChildren<UIQuestReItem>();
    const auto quest = MakeRef<QuestData>();
    quest->m_eType = QUEST_TYPE::ACHIEVEMENT;
    quest->m_eCondition = QuestData::CONDITION::USER_LEVEL;
    while (UserExpData::ExpToLevel(quest->m_iConditionValue) < 5)
        quest->m_iConditionValue += 10;
    // The sample packs of 10 and of 30 crystals; packs are read from the table's database.
    quest->m_iQuestRewardID = 70000010;
    quest->m_iQuestRewardID2 = 70000030;
    UserManager::UserSeriesNo().Value(32);
    row->InitQuest(quest);
    EXPECT_EQ(std::ranges::count(TextsOf(row), "x30"), 1);

    ClientConfig::UseAchievementRewardEvent = true;
    ClientConfig::AchievementRewardEventEndTime = DateTime::MaxValue;
    world.RunSeconds(1.5f, 0.25f);
    EXPECT_EQ(std::ranges::count(TextsOf(row), "x60"), 1);
}

TEST_F(Road, NoticesWaitTheirTurnByKindAndEndWithTheLogin)
{
    const auto shown = [] {
        const auto strip = UIWindowManager::Find<UIPopupQuestNotice>("QUEST_NOTICE");
        return strip && strip->activeSelf() ? strip->noticeType() : UIPopupQuestNotice::ENoticeType::NONE;
    };
    using enum UIPopupQuestNotice::ENoticeType;
    UIPopupQuestNotice::PauseNotice();
    UIPopupQuestNotice::NoticeSimpleString("Title", "Text");
    UIPopupQuestNotice::NoticeQuestComplete(710010001);
    UIPopupQuestNotice::NoticeStageOpen(FirstStage, DIFFICULTY::HARD);
    UIPopupQuestNotice::NoticeStageOpen(FirstStage, DIFFICULTY::HELL);
    EXPECT_EQ(shown(), NONE);

    UIPopupQuestNotice::ResumeNotice();
    EXPECT_EQ(shown(), STAGE_OPEN);
    player.Screenshot("road/notice");
    world.RunSeconds(3.25f, 0.25f);
    EXPECT_EQ(shown(), QUEST);

    UserManager::Instance()->LogOut();
    world.RunSeconds(3.25f, 0.25f);
    EXPECT_EQ(shown(), NONE);
}

TEST_F(Road, ANoticeStandsOverTheScreensAndWaitsForThePopups)
{
    OpenMap(1, 1);
    UIPopupQuestNotice::NoticeSimpleString("Quest complete", "Roll Call");
    const Target strip = ByField("UIPopupQuestNotice", "m_txtQuestName");
    EXPECT_TRUE(player.CanTap(strip)) << "the map lies over the notice";
    const Rect area = Canvas::ScreenRectOf(*player.WaitFor(ByMethod("UIPopupQuestNotice.OnClick")));
    EXPECT_FALSE(area.Overlaps(Canvas::ScreenRectOf(*player.WaitFor(ByText("Greenhollow")))))
        << "the notice hides the map's title";

    // A popup that asks for an answer sends it back to wait, so that it stands neither under the popup's dimming nor
    // over its title, and it shows again once the popup is answered.
    Open<UIPopupAttendReward>("ATTEND_REWARD");
    world.RunFrames(2);
    player.Screenshot("road/notice-held-by-popup");
    EXPECT_FALSE(player.Sees(strip));
    // Its back key shows what it gave, which waits for its own answer.
    player.Back();
    world.RunFrames(2);
    EXPECT_FALSE(player.Sees(strip));
    player.Back();
    EXPECT_TRUE(player.WaitFor(strip, 1));
}

TEST_F(Road, TheGuideTellsOfAFinishedStepOnceThoughEveryLoginNamesItAgain)
{
    const auto shown = [] {
        const auto strip = UIWindowManager::Find<UIPopupQuestNotice>("QUEST_NOTICE");
        return strip && strip->activeSelf() ? strip->noticeType() : UIPopupQuestNotice::ENoticeType::NONE;
    };
    UserManager::UserSeriesNo().Value(32);
    const auto guide = GuideQuestManager::Instance();
    guide->SetGuideQuest(2, 0, false);
    ASSERT_TRUE(guide->CurrentGuideQuestData());
    const int goal = guide->CurrentGuideQuestData()->m_iGoalValue;

    // The server's push, twice over, as a reconnect would repeat it.
    for (int push = 0; push < 2; ++push) {
        guide->SetGuideQuest(2, goal, false);
        guide->ShowCurrentGuideQuestComplete();
        EXPECT_EQ(shown(),
                  push == 0 ? UIPopupQuestNotice::ENoticeType::GUIDE_QUEST : UIPopupQuestNotice::ENoticeType::NONE);
        world.RunSeconds(3.25f, 0.25f);
    }

    // The next login names the step again: the popup still offers its reward, and the strip stays quiet.
    UserManager::Instance()->LogOut();
    guide->SetGuideQuest(2, goal, false);
    EXPECT_EQ(shown(), UIPopupQuestNotice::ENoticeType::NONE);
    EXPECT_TRUE(guide->IsReservedOpenPopup());
}

TEST_F(Road, TheGuideShowsTheChainAndClaimsItsCurrentStep)
{
    UserManager::UserSeriesNo().Value(32);
    GuideQuestManager::Instance()->SetGuideQuest(2, 99, false);
    ASSERT_TRUE(GuideQuestManager::Instance()->OpenGuideQuestPopup(true));
    world.RunSeconds(3.5f, 0.25f);
    player.Screenshot("road/guide");
    GoOnline();
    player.Tap(ByText("Claim"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_GUIDE_QUEST_REWARD_REQ});
}

/// The final reward's stage holds the robot that ends the first series' chain, and stands hidden under the other
/// series' icons, where it glowed empty below them.
TEST_F(Road, TheGuidesFinalRewardShowsItsStageOnlyUnderTheRobot)
{
    for (const int series : {32, 0}) {
        UserManager::UserSeriesNo().Value(series);
        GuideQuestManager::Instance()->SetGuideQuest(2, 0, false);
        ASSERT_TRUE(GuideQuestManager::Instance()->OpenGuideQuestPopup(true));
        world.RunSeconds(0.5f, 0.05f);
        const auto model =
            UIWindowManager::Find<UIPopupGuideQuest>("GUIDE_QUEST")->GetComponentInChildren<UICharacterModel>(true);
        ASSERT_TRUE(model) << "series " << series;
        EXPECT_EQ(model->activeInHierarchy(), series == 0) << "series " << series;
        UIWindowManager::Close("GUIDE_QUEST");
    }
}

/// Beside the steps the final reward stands its rewards in the middle of the room between its words and its button,
/// with or without the robot that ends the first series' chain, where at 800x600 they stood under the words over a band
/// of 123 pixels empty above the button, and of 164 at 1280x720.
TEST_F(Road, TheGuidesFinalRewardStandsItsRewardsMidwayToItsButton)
{
    const auto drawnFoot = [](const Node& words) {
        float foot = std::numeric_limits<float>::max();
        for (const auto& label : words.GetComponentsInChildren<Label>())
            foot = std::min(foot, Canvas::ScreenRectOf(*label->node()).yMin());
        return foot;
    };
    for (const int series : {32, 0}) {
        UserManager::UserSeriesNo().Value(series);
        GuideQuestManager::Instance()->SetGuideQuest(2, 0, false);
        ASSERT_TRUE(GuideQuestManager::Instance()->OpenGuideQuestPopup(true));
        const auto finalReward = UIWindowManager::FindInstance("GUIDE_QUEST")->FindDescendant("FinalReward");
        ASSERT_TRUE(finalReward);
        for (const auto& [width, height] : {std::pair{800, 600}, {1280, 720}, {1024, 768}, {2560, 1080}}) {
            SCOPED_TRACE(Format("series {0} at {1}x{2}", series, width, height));
            Screen::Resize(width, height);
            world.RunSeconds(0.5f, 0.05f);
            const auto icons = finalReward->GetComponentInChildren<UIGridRoot>();
            ASSERT_TRUE(icons);
            const Rect rewards = Canvas::ScreenRectOf(*icons->node());
            Handle<Node> button;
            for (int i = 0; i < finalReward->childCount() && !button; ++i) {
                if (Node& child = finalReward->childAt(i); child.activeInHierarchy() && child.GetComponent<Button>())
                    button = &child;
            }
            ASSERT_TRUE(button);
            // Screen pixels count from the bottom.
            const float above = drawnFoot(*finalReward->FindDescendant("Words")) - rewards.yMax();
            const float below = rewards.yMin() - Canvas::ScreenRectOf(*button).yMax();
            EXPECT_NEAR(above, below, 1) << "the rewards stand " << above << " below the words and " << below
                                         << " above the button";
            player.Screenshot(Format("road/guide-final-reward-{0}-{1}x{2}", series, width, height));
        }
        Screen::Resize(1280, 720);
        UIWindowManager::Close("GUIDE_QUEST");
    }
}

TEST_F(Road, TheGuideScrollsToItsCurrentStep)
{
    UserManager::UserSeriesNo().Value(32);
    for (const int step : {2, 8, 14}) {
        GuideQuestManager::Instance()->SetGuideQuest(step, 0, false);
        ASSERT_TRUE(GuideQuestManager::Instance()->OpenGuideQuestPopup(true));
        world.RunSeconds(0.5f, 0.05f);
        const auto view = UIWindowManager::Find<UIPopupGuideQuest>("GUIDE_QUEST")->GetComponentInChildren<ScrollView>();
        const auto rows = view->content()->GetComponentsInChildren<UIPopupGuideQuestItem>();
        ASSERT_GE(rows.Count(), step);
        const Rect viewport = Canvas::ScreenRectOf(*view->viewport());
        const Rect row = Canvas::ScreenRectOf(*rows[step - 1]->node());
        EXPECT_TRUE(viewport.Contains(row.min()) && viewport.Contains(row.max())) << "step " << step;
        UIWindowManager::Close("GUIDE_QUEST");
    }
}

/// A wide screen's guide shows its steps in a list of its design's height with the final reward beside them; a tall
/// phone's and a narrow phone's lay the final reward across the popup's foot and give the list what it leaves of the
/// screen's height, where a tall phone's reward stood in a column beside the steps with 740 pixels empty below it. A
/// tall phone's list so holds thirteen of the chain's fourteen, where the same list left two thirds of the screen empty
/// at a wide screen's height, and a narrow phone's, whose two-line steps take more room, four: the whole of the height
/// but the popup's margin above and below while no guide's line speaks over the popup, since the band kept at its foot
/// for a line is kept only while one does.
TEST_F(Road, TheGuidesStepsTakeTheHeightOfATallScreen)
{
    UserManager::UserSeriesNo().Value(32);
    GuideQuestManager::Instance()->SetGuideQuest(2, 0, false);
    ASSERT_TRUE(GuideQuestManager::Instance()->OpenGuideQuestPopup(true));
    world.RunSeconds(0.5f, 0.05f);
    const auto view = UIWindowManager::Find<UIPopupGuideQuest>("GUIDE_QUEST")->GetComponentInChildren<ScrollView>();
    const auto rows = view->content()->GetComponentsInChildren<UIPopupGuideQuestItem>();
    ASSERT_EQ(rows.Count(), 14);
    const auto inSight = [&] {
        const Rect viewport = Canvas::ScreenRectOf(*view->viewport());
        return rows
            .FindAll([&](const Handle<UIPopupGuideQuestItem>& row) {
                const Rect place = Canvas::ScreenRectOf(*row->node());
                return viewport.Contains(place.min()) && viewport.Contains(place.max());
            })
            .Count();
    };
    const auto finalReward = UIWindowManager::FindInstance("GUIDE_QUEST")->FindDescendant("FinalReward");
    ASSERT_TRUE(finalReward);
    struct Case {
        int width, height;
        float list;
        int shown;
        bool rewardAcrossTheFoot;
    };
    for (const auto& [width, height, list, shown, rewardAcrossTheFoot] : {
             Case{1280, 720, 472, 4, false},
             Case{2560, 1080, 472, 4, false},
             Case{720, 1280, 1390.6666f, 13, true},
             Case{432, 768, 688, 4, true},
         }) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        world.RunSeconds(0.5f, 0.05f);
        EXPECT_FLOAT_EQ(view->node()->size().y, list);
        EXPECT_EQ(inSight(), shown);
        // Screen pixels count from the bottom: across the foot, the reward's top is at or below the list's foot.
        const Rect steps = Canvas::ScreenRectOf(*view->node());
        const Rect reward = Canvas::ScreenRectOf(*finalReward);
        EXPECT_EQ(reward.yMax() <= steps.yMin() && reward.width >= steps.width, rewardAcrossTheFoot)
            << "the final reward stands from " << reward.xMin() << ", " << reward.yMin() << " to " << reward.xMax()
            << ", " << reward.yMax() << " by the steps from " << steps.xMin() << ", " << steps.yMin() << " to "
            << steps.xMax() << ", " << steps.yMax();
        for (const LayoutFault& fault : FindLayoutFaults())
            ADD_FAILURE() << fault.path << " " << fault.what;
        player.Screenshot(Format("road/guide-{0}x{1}", width, height));
    }
    Screen::Resize(1280, 720);
}

TEST_F(Road, AnAttendanceBoardsBackKeyClaimsOnlyItsOwnGift)
{
    GoOnline();
    Open<UIPopupAttendReward>("ATTEND_REWARD");
    player.Screenshot("road/attendance");
    player.Back();
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_ATTENDANCE_REWARD_REQ});
    UIWindowManager::Close("ATTEND_REWARD");
    GlobalTopUI::ForgetWaits();

    // Today's gift is taken here, and waits on the other board.
    UserManager::NewUserAttendDay().Value(3);
    UserManager::NewUserAttendTime().Value(ServerClock::CurrentTimeStamp());
    const auto board = Open<UIPopupAttendNewReturnUser>("ATTEND_NEW_USER");
    board->InitPopup(UserManager::NewUserAttendId());
    world.RunSeconds(1.5f, 0.25f);
    player.Screenshot("road/attendance-new");
    player.Back();
    EXPECT_FALSE(board->activeSelf());
    EXPECT_EQ(QueuedRequests::Take(), Requests());
}

TEST_F(Road, TheWelcomeHeroStandsWithinItsCardInEveryShape)
{
    UserManager::NewUserAttendDay().Value(3);
    UserManager::NewUserAttendTime().Value(ServerClock::CurrentTimeStamp());
    const auto board = Open<UIPopupAttendNewReturnUser>("ATTEND_NEW_USER");
    board->InitPopup(UserManager::NewUserAttendId());
    const auto onItsCard = [](int, int) {
        const Handle<Node> model = ByField("UIPopupAttendNewReturnUserItem", "m_compKestrelModel").Shown()[0];
        const Rect card = Canvas::ScreenRectOf(*model->parent());
        const auto renderers = model->GetComponentsInChildren<MeshRenderer>();
        ASSERT_FALSE(renderers.IsEmpty());
        const Vector2 origin = Canvas::LocalToScreen(*model, {});
        for (const auto& renderer : renderers) {
            const Bounds bounds = renderer->bounds();
            const Vector2 low =
                origin + Vector2{bounds.min().x - model->position().x, bounds.min().y - model->position().y};
            const Vector2 high =
                origin + Vector2{bounds.max().x - model->position().x, bounds.max().y - model->position().y};
            EXPECT_TRUE(card.Contains(low) && card.Contains(high))
                << renderer->node()->name() << " reaches " << low.x << ", " << low.y << " to " << high.x << ", "
                << high.y << " in a card of " << card.xMin() << ", " << card.yMin() << " to " << card.xMax() << ", "
                << card.yMax();
        }
        // Its strike keeps to the room between the day's line and the words, which a figure's place cuts it at,
        // and its whole width in the card: its spear swept over "Day 9" and to the card's edges.
        const Rect place = Canvas::ScreenRectOf(*model);
        for (const Handle<Label>& label : model->parent()->GetComponentsInChildren<Label>()) {
            if (!label->text().empty())
                EXPECT_FALSE(place.Overlaps(Canvas::ScreenRectOf(*label->node())))
                    << "the hero's place, " << place.yMin() << " to " << place.yMax() << ", lies over \""
                    << label->text() << "\"";
        }
        const auto& slot = *model->GetComponent<UICharacterModel>();
        ASSERT_GE(slot.idleMotion(), 0);
        const auto strike = ModelFit::MeasurePoses(
            slot.actorObject()->node(), model, Vector3::zero, 1,
            {ActorObject::ActionToHash(ACTOR_ACTION::WAIT), ActorObject::AttackToHash(slot.idleMotion())});
        ASSERT_TRUE(strike);
        const float left = Canvas::LocalToScreen(*model, strike->min().xy()).x;
        const float right = Canvas::LocalToScreen(*model, strike->max().xy()).x;
        // A figure that fills its place's width meets its edges within the rounding of its measure.
        constexpr float Rounding = 0.5f;
        EXPECT_TRUE(left >= card.xMin() - Rounding && right <= card.xMax() + Rounding)
            << "the hero strikes from " << left << " to " << right << " across a card of " << card.xMin() << " to "
            << card.xMax();
    };
    player.ScreenshotShapes("road/attendance-new", {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}},
                            onItsCard, 90);
}

} // namespace
} // namespace orvex
