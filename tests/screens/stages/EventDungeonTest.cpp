#include "foundation/StringData.h"
#include "modes/EventDungeonManager.h"
#include "platform/device/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Value.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/stages/EventDungeonCells.h"
#include "screens/stages/UIPanelEventDungeon.h"
#include "screens/team/UIPanelTeamSet.h"
#include "state/UserManager.h"
#include "support/ScreenFaults.h"
#include "support/WeekdayWindowTest.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {
namespace {

using S_EVENT_DUNGEON = UserManager::S_EVENT_DUNGEON;

constexpr int Grove = 1;

/// The test account in front of the event dungeon screen.
class EventDungeon : public WeekdayWindowTest {
protected:
    EventDungeon()
    {
        Today(DayOfWeek::Tuesday);
        UserManager::SetEventDungeonList({});
        EventDungeonManager::Instance()->IsNeedRefresh(false);
    }

    static void Progress(int cleared, int entries)
    {
        UserManager::SetEventDungeonList({S_EVENT_DUNGEON::CreateBuilder()
                                              .SetId(Grove)
                                              .SetDiff(cleared)
                                              .SetEntryCount(entries)
                                              .SetInitTime(ServerClock::CurrentTimeStamp())
                                              .Build()});
    }

    /// Through the way in that the hub and the item sources take.
    Handle<UIPanelEventDungeon> OpenScreen()
    {
        EventDungeonManager::Instance()->GotoEventDungeon();
        const auto screen = UIWindowManager::Find<UIPanelEventDungeon>("EVENT_DUNGEON");
        EXPECT_TRUE(screen && world.RunUntil([&] { return !screen->isLoading(); }));
        return screen;
    }

    static std::string TextOf(const std::string& field)
    {
        const auto shown = ByField("UIPanelEventDungeon", field).Shown();
        return shown.IsEmpty() ? "(hidden)" : shown[0]->GetComponent<Label>()->text();
    }

    static bool IsShown(const std::string& field, int index = 0)
    {
        return !ByField("UIPanelEventDungeon", field, index).Shown().IsEmpty();
    }

    static int CountOf(const std::string& field)
    {
        return ByField("UIPanelEventDungeon", field).Shown()[0]->GetComponent<UIGridRoot>()->itemCount();
    }
};

TEST_F(EventDungeon, ANewcomerSeesTheFirstDifficultyWithItsHeroesAndGoesToTheTeam)
{
    const auto screen = OpenScreen();
    player.Screenshot("stages/event-dungeon");
    EXPECT_EQ(screen->dungeonID(), Grove);
    EXPECT_EQ(screen->difficultyTab(), 1);
    EXPECT_EQ(UIPanelEventDungeonItem::SelectedDungeonID(), Grove) << "its row is chosen";
    EXPECT_EQ(CountOf("m_gridStageRoot"), 1);
    EXPECT_EQ(TextOf("m_txtStageName"), "The Glowcap Grove");
    EXPECT_EQ(TextOf("m_txtEntryCount"), "(1/1)");
    EXPECT_FALSE(IsShown("m_objDisableStart"));
    // Three difficulties are drawn, and the two not yet reached are locked.
    for (int level = 1; level <= 9; ++level) {
        EXPECT_EQ(IsShown("m_arToggleDiff", level - 1), level <= 3) << "difficulty " << level;
        if (level <= 3)
            EXPECT_EQ(IsShown("m_arDifficultyLock", level - 1), level > 1) << "difficulty " << level;
    }
    const auto manager = EventDungeonManager::Instance();
    EXPECT_EQ(CountOf("m_gridEntryKestrel"), manager->AvailableKestrelList().Count() +
                                                 manager->NotAvailableKestrelList().Count() +
                                                 manager->NotOwnedKestrelList().Count());
    EXPECT_GT(CountOf("m_gridMonsterRoot"), 0);
    EXPECT_TRUE(IsShown("m_objEntryConditions"));

    player.Tap(ByMethod("UIPanelEventDungeon.OnClickStart"));
    const auto team = UIWindowManager::Find<UIPanelTeamSet>("TEAM_SETTING");
    EXPECT_TRUE(team->activeSelf());
    world.RunFrames(3);
    EXPECT_TRUE(player.Sees(ByMethod("UIPanelTeamSet.OnClickEventDungeon")))
        << "the team is set for the chosen difficulty, though none has been cleared yet";
    EXPECT_FALSE(team->GetComponentInChildren<UIScrollKestrelList>()->cards().IsEmpty());
    player.Back();
    EXPECT_FALSE(team->activeSelf()) << "the team screen of an event dungeon may be left";
}

TEST_F(EventDungeon, ATapOnAnOwnedEntryHeroOpensTheHero)
{
    OpenScreen();
    world.RunSeconds(1);
    const auto icons =
        ByField("UIPanelEventDungeon", "m_gridEntryKestrel").Shown()[0]->GetComponentsInChildren<UIKestrelIcon>();
    const auto owned = icons.Find([](const Handle<UIKestrelIcon>& icon) { return icon->IconKestrelID() > 0; });
    ASSERT_TRUE(owned);
    player.Tap(Target(owned->node()));
    player.WaitFor(ByWindow("CHARACTER"));
}

TEST_F(EventDungeon, TheStartCoverNamesWhyTheDifficultyCannotBeEntered)
{
    struct Case {
        const char* name;
        int cleared, entries, level;
        int shownDifficulty;
        std::string reason;
    };
    const Case cases[] = {
        {"the last one cleared today", 3, 0, 60, 3, "No entries left."},
        {"the next one", 1, 0, 60, 2, ""},
        {"too low a level", 1, 0, 1, 2, "Opens at account level 13."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        UserManager::UserLevel().Value(each.level);
        Progress(each.cleared, each.entries);
        const auto screen = OpenScreen();
        EXPECT_EQ(screen->difficultyTab(), each.shownDifficulty);
        EXPECT_EQ(IsShown("m_objDisableStart"), !each.reason.empty());
        if (!each.reason.empty())
            EXPECT_EQ(TextOf("m_txtDisableStartText"), each.reason);
    }
}

/// Over a start that is refused, its reason is all that reads: the button's own word does not show through the cover.
TEST_F(EventDungeon, TheStartCoverHidesTheButtonsOwnWord)
{
    Progress(3, 0);
    OpenScreen();
    ASSERT_EQ(TextOf("m_txtDisableStartText"), "No entries left.");
    ByField("UIPanelEventDungeon", "m_txtDisableStartText").Shown()[0]->GetComponent<Label>()->text("");
    const Rect word = Canvas::ScreenRectOf(*InWindow("EVENT_DUNGEON", ByText("Start")).Shown()[0]);
    const Ref<Texture> picture = Graphics::CaptureScreen();
    const Color ground = picture->GetPixel(int(word.min().x), int(word.min().y));
    int seen = 0;
    for (int x = int(word.min().x); x < int(word.max().x); ++x) {
        for (int y = int(word.min().y); y < int(word.max().y); ++y) {
            const Color pixel = picture->GetPixel(x, y);
            seen += std::abs(pixel.r - ground.r) + std::abs(pixel.g - ground.g) + std::abs(pixel.b - ground.b) > 0.02f;
        }
    }
    EXPECT_EQ(seen, 0) << "pixels of the word under the cover";
}

/// The rule's count and grade are two halves of one sentence, a space apart as its words are.
TEST_F(EventDungeon, TheEntryRuleReadsAsOneSentence)
{
    OpenScreen();
    const auto part = [](const std::string& field) {
        return ByField("UIPanelEventDungeon", field).Shown()[0]->GetComponent<Label>();
    };
    const auto count = part("m_txtEntryMinCount");
    const auto grade = part("m_txtEntryGrade");
    const float apart = Canvas::ScreenRectOf(*grade->node()).min().x - Canvas::ScreenRectOf(*count->node()).max().x;
    const std::string first = count->text();
    const float widths = count->preferredWidth() + grade->preferredWidth();
    count->text(first + " " + grade->text());
    const float space = count->preferredWidth() - widths;
    count->text(first);
    EXPECT_NEAR(apart, space, 1.0f) << first << " / " << grade->text();
}

TEST_F(EventDungeon, ALayoutWithoutTheHeroesRoomStillShowsTheEntryRule)
{
    const auto screen = OpenScreen();
    ASSERT_TRUE(Value::Of(*screen).Field("m_objEntryHeroes").object(nullptr));
    screen->InitEventDungeon(Grove, 1, false);
    world.RunSeconds(1);
    EXPECT_TRUE(IsShown("m_objEntryConditions"));
    EXPECT_GT(CountOf("m_gridEntryKestrel"), 0);
}

TEST_F(EventDungeon, TheStripArrowsFollowItsPosition)
{
    const auto screen = OpenScreen();
    screen->OnFocused();
    struct Case {
        float x;
        bool previous, next;
    };
    for (const auto& [x, previous, next] :
         {Case{0, false, true}, Case{0.0001f, false, true}, Case{0.5f, true, true}, Case{1, true, false}}) {
        screen->OnValueChangedStepScroll({x, 0});
        EXPECT_EQ(IsShown("m_prevArrow"), previous) << x;
        EXPECT_EQ(IsShown("m_nextArrow"), next) << x;
    }
}

/// Where the heroes who may enter run past their row, a mark stands at each edge past which more follow, in every
/// shape, where the row ended on a whole thumb and told of none; where they fit, neither shows.
TEST_F(EventDungeon, TheEntryHeroesRowMarksTheEdgesPastWhichItGoesOn)
{
    OpenScreen();
    const auto view =
        ByField("UIPanelEventDungeon", "m_gridEntryKestrel").Shown()[0]->GetComponentInParent<ScrollView>();
    ASSERT_TRUE(view && view->startMark() && view->endMark());
    int overflowing = 0;
    const auto marks = [&](int, int) {
        const float over = view->content()->size().x - view->viewport()->size().x;
        overflowing += over > 1;
        view->horizontalPosition(0);
        world.RunFrames(2);
        EXPECT_FALSE(view->startMark()->activeSelf()) << "at the start";
        EXPECT_EQ(view->endMark()->activeSelf(), over > 1) << "at the start, " << over << " past the end";
        view->horizontalPosition(1);
        world.RunFrames(2);
        EXPECT_EQ(view->startMark()->activeSelf(), over > 1) << "at the end, " << over << " past the start";
        EXPECT_FALSE(view->endMark()->activeSelf()) << "at the end";
        view->horizontalPosition(0);
    };
    player.ScreenshotShapes("stages/event-dungeon-entries",
                            {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}}, marks, 10);
    EXPECT_GT(overflowing, 0) << "the sample's heroes fit their row in every shape, so nothing here was looked at";
}

/// Each hero who may enter is drawn whole inside the row, and its level lies inside its card at a thumbnail's own share
/// of it, as on the team list, in every shape: drawn larger, the level grew to a third of the card over the face.
TEST_F(EventDungeon, TheEntryHeroesAreWholeWithTheirLevelAtItsOwnSize)
{
    // A thumbnail's level line in the 96 units of its face, as the team list's thumbnails draw it.
    constexpr float LevelShareOfAThumb = 24.0f / 96;
    constexpr float Tolerance = 0.01f;
    OpenScreen();
    const auto whole = [&](int width, int height) {
        const Handle<Node> row = ByField("UIPanelEventDungeon", "m_gridEntryKestrel").Shown()[0];
        const Rect view = Canvas::ScreenRectOf(*row->GetComponentInParent<ScrollView>()->viewport());
        int looked = 0;
        for (int i = 0; i < row->childCount(); ++i) {
            const Handle<Node> card = row->GetChild(i);
            const Handle<Node> level = card->FindDescendant("Level");
            if (!card->activeSelf() || !level)
                continue;
            ++looked;
            const Rect face = Canvas::ScreenRectOf(*card);
            const Rect text = Canvas::ScreenRectOf(*level);
            EXPECT_GE(face.yMin(), view.yMin() - 1) << width << "x" << height << " card " << i;
            EXPECT_LE(face.yMax(), view.yMax() + 1) << width << "x" << height << " card " << i;
            EXPECT_GE(text.xMin(), face.xMin() - 1) << width << "x" << height << " card " << i;
            EXPECT_LE(text.xMax(), face.xMax() + 1) << width << "x" << height << " card " << i;
            EXPECT_GE(text.yMin(), face.yMin() - 1) << width << "x" << height << " card " << i;
            EXPECT_LE(text.yMax(), face.yMax() + 1) << width << "x" << height << " card " << i;
            EXPECT_LE(text.height / face.height, LevelShareOfAThumb + Tolerance)
                << width << "x" << height << " card " << i << ": level " << text.height << " of " << face.height;
        }
        EXPECT_GT(looked, 0) << width << "x" << height;
    };
    player.ScreenshotShapes("stages/event-dungeon-entry-cards",
                            {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}}, whole);
}

/// On a phone's window, the short ones as 432x540 and 432x640 among them, the list stands no taller than its card and
/// leaves the dungeon's details the rest, where it kept 232 units, an empty band below its one card, and left the
/// details a strip of half their title at 432x540.
TEST_F(EventDungeon, OnAPhoneTheListKeepsToItsCardAndLeavesTheDetailsTheRest)
{
    // A pixel's rounding.
    constexpr float Pixel = 1;
    OpenScreen();
    const auto keepsToItsCard = [&](int, int) {
        const Handle<Node> list = ByField("UIPanelEventDungeon", "m_gridStageRoot").Shown()[0];
        float cards = 0;
        for (const auto& card : list->GetComponentsInChildren<UIPanelEventDungeonItem>())
            cards += Canvas::ScreenRectOf(*card->node()).height;
        ASSERT_GT(cards, 0);
        EXPECT_LE(Canvas::ScreenRectOf(*list).height, cards + Pixel) << "the list stands taller than its card";
    };
    player.ScreenshotShapes("stages/event-dungeon-phone", {{432, 540}, {432, 640}, {432, 768}, {390, 844}},
                            keepsToItsCard);
}

/// The dungeon's details and the robot's panel beside them leave no more than a quarter of either empty across it in
/// any shape, and on a tall screen the list takes the room that its cards need and the details draw their enemies,
/// rewards and heroes at one scale, their most, the heroes' row as tall as the enemies': at 1024x768 the details stood
/// two fifths empty below the heroes and the robot's column two thirds between its buttons and the entries left, and at
/// 720x1280 the list took half the height, the enemies and rewards stood at 1.97 and the heroes at 1.30 in a row half
/// as tall as the enemies', then the enemies and rewards at 2.09 and the heroes at 2.21, and then the list of one
/// dungeon kept two fifths of the height, 369 units of it empty below its card, and the rows stood at 2.36.
TEST_F(EventDungeon, TheDetailsTakeTheRoomThatTheScreenHasBesideThem)
{
    constexpr float MostEmptyOfAPanel = 0.25f;
    // The height of the enemies' row in the template, in the canvas's units, and how much larger a tall screen draws
    // them at least.
    constexpr float EnemySize = 64;
    constexpr float LargerWhenTall = 1.5f;
    // At 720x1280: the most that the list leaves empty below its last card, in the canvas's units, and the one scale
    // that the enemies, the rewards and the heroes are drawn at, the most that their rooms draw them at.
    constexpr float MostEmptyBelowTheCards = 64;
    constexpr float RowsScaleWhenTall = 3;
    constexpr float Hundredth = 0.01f;
    const auto screen = OpenScreen();
    const auto filled = [&](int width, int height) {
        // The robot's panel beside the details on a wide screen stands its start at its foot, as a stage's does.
        const bool sideUnderTheDetails = 4 * height >= 3 * width;
        for (const char* panel : {"Dungeon", "Side"}) {
            if (std::string_view(panel) == "Side" && !sideUnderTheDetails)
                continue;
            const Handle<Node> node = screen->node()->FindDescendant(panel);
            ASSERT_TRUE(node) << panel;
            const EmptyBand band = LargestEmptyBand(*node, ListRoom::Every);
            EXPECT_LE(band.height, MostEmptyOfAPanel * band.room)
                << panel << " leaves " << band.height << " units of " << band.room << " empty " << band.where;
        }
        if (height <= width || width < 720)
            return;
        const Handle<Node> row = ByField("UIPanelEventDungeon", "m_gridMonsterRoot").Shown()[0];
        Handle<Node> enemy;
        for (int i = 0; i < row->childCount() && !enemy; ++i) {
            if (row->GetChild(i)->activeSelf())
                enemy = row->GetChild(i);
        }
        ASSERT_TRUE(enemy);
        const float unitsPerPixel =
            Canvas::RootOf(*enemy)->node()->sizeDelta().y / static_cast<float>(Screen::height());
        EXPECT_GE(Canvas::ScreenRectOf(*enemy).height * unitsPerPixel, LargerWhenTall * EnemySize);
        const Handle<Node> list = ByField("UIPanelEventDungeon", "m_gridStageRoot").Shown()[0];
        // A rect on the screen has its y upwards, so that the cards' foot is their least y.
        float cardsFoot = Canvas::ScreenRectOf(*list).yMax();
        for (const auto& card : list->GetComponentsInChildren<UIPanelEventDungeonItem>())
            cardsFoot = Math::Min(cardsFoot, Canvas::ScreenRectOf(*card->node()).yMin());
        const auto scaleOf = [&](const char* block) { return screen->node()->FindDescendant(block)->localScale().x; };
        const auto heightOf = [&](const char* room) {
            return Canvas::ScreenRectOf(*screen->node()->FindDescendant(room)).height;
        };
        EXPECT_LE((cardsFoot - Canvas::ScreenRectOf(*list).yMin()) * unitsPerPixel, MostEmptyBelowTheCards)
            << "the list stands empty below its cards";
        for (const char* block : {"Enemies", "Rewards", "Heroes"})
            EXPECT_NEAR(scaleOf(block), RowsScaleWhenTall, Hundredth) << block;
        EXPECT_FLOAT_EQ(scaleOf("Heroes"), scaleOf("Enemies"));
        EXPECT_FLOAT_EQ(scaleOf("Rewards"), scaleOf("Enemies"));
        EXPECT_GE(heightOf("EntriesRoom"), heightOf("EnemiesRoom")) << "the heroes' row takes a smaller share";
    };
    player.ScreenshotShapes("stages/event-dungeon-filled",
                            {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}}, filled);
}

TEST_F(EventDungeon, ARowCountsDownToItsOpeningAndThenToItsEnd)
{
    OpenScreen();
    const auto row = ByField("UIPanelEventDungeon", "m_gridStageRoot")
                         .Shown()[0]
                         ->GetComponent<UIGridRoot>()
                         ->GetItem<UIPanelEventDungeonItem>(0);
    const auto label = [&] {
        return ByField("UIRemainTimeToday", "m_txtRemainTime").Shown()[0]->GetComponent<Label>();
    };
    const DateTime start = row->dungeonData()->m_ConStartTime;
    const DateTime end = row->dungeonData()->m_ConEndTime;

    ServerClock::currentServerTime = start - TimeSpan::FromDays(2);
    row->RefreshRemainTime();
    EXPECT_EQ(label()->text(), "Opens in : " + StringData::FormatTimeRemain(2 * 24 * 3600, true));
    EXPECT_EQ(label()->color(), Color::white);

    // The sample dungeon runs without end, which no countdown of thousands of days shows.
    ServerClock::currentServerTime = start + TimeSpan::FromDays(1);
    row->RefreshRemainTime();
    EXPECT_EQ(label()->text(), "Open with no end");
    EXPECT_EQ(label()->color(), Color::green);

    ServerClock::currentServerTime = end;
    row->RefreshRemainTime();
    EXPECT_EQ(label()->text(), "Over");
    EXPECT_EQ(label()->color(), Color::red);
}

} // namespace
} // namespace orvex
