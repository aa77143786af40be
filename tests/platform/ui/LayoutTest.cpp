#include "platform/ui/Layout.h"
#include "foundation/ExtensionMethods.h"
#include "platform/device/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "support/ScreenFaults.h"
#include "tests/platform/ui/UiFixture.h"

#include <functional>
#include <map>
#include <tuple>

namespace orvex {
namespace {

using testing::ElementsAre;
using Box = std::array<float, 4>;

class UiLayout : public UiFixture {
protected:
    /// Shows the grid's first `cards` children, adding cards where it has fewer, and hides the rest.
    void ShowCards(const Handle<GridLayout>& grid, int cards)
    {
        while (grid->node()->childCount() < cards)
            Make<Image>(grid->node());
        for (int i = 0; i < grid->node()->childCount(); ++i)
            grid->node()->childAt(i).SetActive(i < cards);
    }

    /// The places of the grid's first `cards` children, shown in a window of `width` by `height` pixels.
    std::vector<Box> PlacesOfCards(const Handle<GridLayout>& grid, int width, int height, int cards)
    {
        Screen::Resize(width, height);
        ShowCards(grid, cards);
        return Places(grid);
    }

    /// The size a grid's cells grow to in a window of a shape, with so many cards, and the columns they stand in.
    struct GrownCells {
        int width, height, cards;
        float cardSize;
        int columns;
    };

    /// Shows the grid's cards in a window of each case's shape, and expects its last card in its row and column at the
    /// grown size.
    void ExpectTheLastCardsPlaces(const Handle<GridLayout>& grid, std::initializer_list<GrownCells> cases)
    {
        for (const auto& [width, height, cards, cardSize, columns] : cases) {
            const std::vector<Box> places = PlacesOfCards(grid, width, height, cards);
            ASSERT_EQ(places.size(), static_cast<size_t>(cards));
            const auto last = static_cast<float>(cards - 1);
            const float column = std::fmod(last, static_cast<float>(columns)), row = std::floor(last / columns);
            EXPECT_EQ(places.back(), (Box{column * cardSize, row * cardSize, cardSize, cardSize}))
                << width << "x" << height << " " << cards;
        }
        Screen::Resize(1280, 720);
    }

    /// Left, top, width and height of each shown child, from the parent's top left corner.
    std::vector<Box> Places(Handle<Component> parent)
    {
        world.Step();
        std::vector<Box> places;
        const Rect outer = parent->node()->rect();
        for (const Handle<Node>& child : parent->node()->children()) {
            const Rect inner{child->rect().min() + child->localPosition().xy(), child->size()};
            if (child->activeSelf())
                places.push_back({inner.x - outer.x, outer.yMax() - inner.yMax(), inner.width, inner.height});
        }
        return places;
    }

    Handle<LayoutItem> MakeGrowing(Handle<Node> parent, float grow)
    {
        const Handle<LayoutItem> item = Make<LayoutItem>(parent);
        item->grow(grow);
        return item;
    }

    /// A view whose mask fills it, with its content at its top and across its width.
    Handle<ScrollView> MakeView(Handle<Node> parent, Vector2 size)
    {
        const auto view = Make<ScrollView>(parent, size);
        const auto viewport = Make<Mask>(view->node());
        viewport->node()->anchorMin({0, 0});
        viewport->node()->anchorMax({1, 1});
        view->content(Node::Create("Content", viewport->node()));
        view->content()->anchorMin({0, 1});
        view->content()->anchorMax({1, 1});
        view->content()->pivot({0.5f, 1});
        return view;
    }

    /// The same scrolling sideways only, its content from its top left corner as wide as what it holds.
    Handle<ScrollView> MakeSidewaysView(Handle<Node> parent, Vector2 size)
    {
        const auto view = MakeView(parent, size);
        view->horizontal(true);
        view->vertical(false);
        view->content()->anchorMax({0, 1});
        view->content()->pivot({0, 1});
        return view;
    }
};

TEST_F(UiLayout, RowSharesWhatFixedChildrenLeave)
{
    const auto row = Make<RowLayout>(screen, {440, 100});
    row->padding({10, 10, 10, 10});
    row->gap(10);
    const auto fixed = Make<Image>(row->node(), {100, 40});
    MakeGrowing(row->node(), 1);
    const auto wide = MakeGrowing(row->node(), 2);
    EXPECT_THAT(Places(row), ElementsAre(Box{10, 30, 100, 40}, Box{120, 10, 100, 80}, Box{230, 10, 200, 80}));

    fixed->SetActive(false);
    wide->maxSize({50, 0});
    EXPECT_THAT(Places(row), ElementsAre(Box{10, 10, 360, 80}, Box{380, 10, 50, 80}));
}

/// Growing children whose limits forbid their shares still keep within a row that holds what each must have: one held
/// at its largest before another held at its least gave the room away, and the last one ran past the row's end, as
/// the hub's balances did past their bar.
TEST_F(UiLayout, GrowingChildrenHeldByTheirLimitsKeepWithinARowThatHoldsThem)
{
    const auto row = Make<RowLayout>(screen, {300, 40});
    row->gap(0);
    const auto capped = MakeGrowing(row->node(), 1);
    capped->minSize({90, 0});
    capped->maxSize({95, 0});
    MakeGrowing(row->node(), 1)->minSize({120, 0});
    MakeGrowing(row->node(), 1)->minSize({90, 0});
    EXPECT_THAT(Places(row), ElementsAre(Box{0, 0, 90, 40}, Box{90, 0, 120, 40}, Box{210, 0, 90, 40}));

    // With room to spare, the capped one keeps its largest and the others share the rest.
    row->node()->sizeDelta({400, 40});
    EXPECT_THAT(Places(row), ElementsAre(Box{0, 0, 95, 40}, Box{95, 0, 152.5f, 40}, Box{247.5f, 0, 152.5f, 40}));
}

/// A node given its size that gives way keeps it while the column has room beside what the others must have, and
/// gives way down to its minimum where the column is short; one that does not keeps its size and runs past the end.
TEST_F(UiLayout, AGivenSizeThatGivesWayKeepsItWhereThereIsRoomAndShrinksToItsMinimumWhereNot)
{
    const auto column = Make<ColumnLayout>(screen, {100, 300});
    column->gap(10);
    const auto stage = Make<Image>(column->node(), {100, 150});
    const auto item = stage->node()->AddComponent<LayoutItem>();
    item->minSize({0, 80});
    MakeGrowing(column->node(), 1)->minSize({0, 100});
    struct Case {
        bool givesWay;
        float height;
        std::vector<Box> places;
    };
    for (const auto& [givesWay, height, places] : {
             Case{true, 300, {Box{0, 0, 100, 150}, Box{0, 160, 100, 140}}},
             Case{true, 200, {Box{0, 0, 100, 90}, Box{0, 100, 100, 100}}},
             Case{true, 150, {Box{0, 0, 100, 80}, Box{0, 90, 100, 100}}},
             Case{false, 200, {Box{0, 0, 100, 150}, Box{0, 160, 100, 100}}},
         }) {
        item->givesWay(givesWay);
        column->node()->sizeDelta({100, height});
        EXPECT_EQ(Places(column), places) << givesWay << " " << height;
    }
}

/// Across a column too, a node given its width that gives way keeps it where the column is as wide, and gives way to
/// the column's width down to its minimum where it is not, standing where the column's alignment puts it; one that
/// does not keeps its width and runs past the sides.
TEST_F(UiLayout, AGivenWidthThatGivesWayNarrowsAcrossAColumnDownToItsMinimum)
{
    const auto column = Make<ColumnLayout>(screen, {600, 100});
    column->align(Align::Center);
    const auto steps = Make<Image>(column->node(), {480, 20});
    const auto item = steps->node()->AddComponent<LayoutItem>();
    item->minSize({360, 0});
    struct Case {
        bool givesWay;
        float width;
        Box place;
    };
    for (const auto& [givesWay, width, place] : {
             Case{true, 600, Box{60, 0, 480, 20}},
             Case{true, 400, Box{0, 0, 400, 20}},
             Case{true, 300, Box{-30, 0, 360, 20}},
             Case{false, 400, Box{-40, 0, 480, 20}},
         }) {
        item->givesWay(givesWay);
        column->node()->sizeDelta({width, 100});
        EXPECT_THAT(Places(column), ElementsAre(place)) << givesWay << " " << width;
    }
}

TEST_F(UiLayout, ATextThatNeitherWrapsNorShrinksHoldsItsWholeWidth)
{
    const auto row = Make<RowLayout>(screen, {0, 40});
    const auto label = MakeLabel(row->node(), "A figure of some width");
    label->wrap(false);
    const float whole = label->preferredWidth();
    ASSERT_GT(whole, 100);
    EXPECT_EQ(Layout::MinimumWidth(*row->node()), 0) << "a text that shrinks to fit gives way";
    label->fit(false);
    EXPECT_EQ(Layout::MinimumWidth(*row->node()), whole);
    label->wrap(true);
    EXPECT_EQ(Layout::MinimumWidth(*row->node()), 0) << "a text that wraps gives way";
}

TEST_F(UiLayout, MinimumWidthCountsWhatEachShownChildMustHave)
{
    const auto row = Make<RowLayout>(screen, {0, 60});
    row->padding({10, 0, 6, 0});
    row->gap(8);
    Make<Image>(row->node(), {100, 40});
    MakeGrowing(row->node(), 1)->minSize({50, 0});
    const auto nested = Make<RowLayout>(row->node());
    nested->gap(4);
    Make<Image>(nested->node(), {30, 30});
    const auto second = Make<Image>(nested->node(), {30, 30});
    second->node()->SetActive(false);
    EXPECT_EQ(Layout::MinimumWidth(*row->node()), 10 + 100 + 8 + 50 + 8 + 30 + 6);

    second->node()->SetActive(true);
    EXPECT_EQ(Layout::MinimumWidth(*row->node()), 10 + 100 + 8 + 50 + 8 + 30 + 4 + 30 + 6);
    EXPECT_EQ(Layout::MinimumWidth(*nested->node()), 30 + 4 + 30);
}

TEST_F(UiLayout, JustifiesAndLeavesAnchoredChildrenAlone)
{
    const auto column = Make<ColumnLayout>(screen, {100, 100});
    column->justify(Justify::Between);
    column->align(Align::End);
    Make<Image>(column->node(), {20, 20});
    Make<Image>(column->node())->node()->SetAnchors({0, 0}, {1, 1});
    Make<Image>(column->node(), {40, 20});
    EXPECT_THAT(Places(column), ElementsAre(Box{80, 0, 20, 20}, Box{0, 0, 100, 100}, Box{60, 80, 40, 20}));
}

/// A plain node is as large as what it holds, less what ignores the layout, as a row or column is.
TEST_F(UiLayout, APlainNodeLeavesWhatIgnoresTheLayoutOutOfItsSize)
{
    const auto row = Make<RowLayout>(screen);
    const auto plain = Make<LayoutItem>(row->node());
    Make<Image>(plain->node(), {40, 30});
    Make<Image>(plain->node(), {300, 200})->node()->AddComponent<LayoutItem>()->ignoreLayout(true);
    EXPECT_THAT(Places(row), ElementsAre(Box{0, 0, 40, 30}));
    EXPECT_EQ(Layout::MinimumWidth(*row->node()), 40);
}

/// A node that shows one page at a time asks for the tallest page's height, hidden ones too, whose texts wrap in its
/// width as the shown one's do, so that it keeps one height as they are turned; else it follows the page shown.
TEST_F(UiLayout, ANodeOfPagesKeepsTheHeightOfItsTallestPageShownOrNot)
{
    const auto column = Make<ColumnLayout>(screen, {300, 0});
    const auto pages = Make<LayoutItem>(column->node());
    std::vector<Handle<Node>> page;
    for (const float height : {40.0f, 20.0f, 0.0f}) {
        page.push_back(Make<ColumnLayout>(pages->node())->node());
        page.back()->SetAnchors({0, 0}, {1, 1});
        Make<Image>(page.back(), {0, height});
    }
    // Two lines of 25 units.
    MakeLabel(page[2], "A story that is too long for one line wraps into two at this width");
    struct Case {
        bool everyChild;
        int shown;
        float height;
    };
    for (const auto& [everyChild, shown, height] : {Case{false, 0, 40}, Case{false, 1, 20}, Case{false, 2, 50},
                                                    Case{true, 0, 50}, Case{true, 1, 50}, Case{true, 2, 50}}) {
        pages->heightOfEveryChild(everyChild);
        for (size_t i = 0; i < page.size(); ++i)
            page[i]->SetActive(static_cast<int>(i) == shown);
        EXPECT_EQ(Places(column).at(0)[3], height) << "page " << shown << (everyChild ? " of every page's" : "");
        EXPECT_EQ(Layout::PreferredHeight(*page[2]), 50) << "the text's page measured shown or not";
    }
}

TEST_F(UiLayout, ALongTextWrapsBeforeAShortOneAndItsParentsGrow)
{
    const auto column = Make<ColumnLayout>(screen, {300, 0});
    const auto row = Make<RowLayout>(column->node());
    const auto name = MakeLabel(row->node(), "Lv. 12");
    const auto story = MakeLabel(row->node(), "A story that is too long for one line");
    world.Step();
    EXPECT_EQ(name->node()->size().x, name->preferredWidth());
    EXPECT_EQ(column->node()->size().y, 50);

    // A clone is measured anew, not frozen at the size of its source.
    const Handle<Node> copy = Instantiate(column->node(), screen);
    copy->GetComponentsInChildren<Label>()[1]->text("Short");
    world.Step();
    EXPECT_EQ(copy->size().y, 25);
    EXPECT_FALSE(story->overflows());
}

/// A clone keeps the settings that code made on its layouts: a copy of a column set to stand beside stacked its
/// children, and a copy of a grid that held room for cells not made yet held none.
TEST_F(UiLayout, AClonedLayoutKeepsWhatCodeSetOnIt)
{
    const auto column = Make<ColumnLayout>(screen, {300, 100});
    Make<Image>(column->node(), {40, 30});
    Make<Image>(column->node(), {40, 30});
    column->standsBeside(true);
    const auto grid = Make<GridLayout>(screen, {400, 0});
    grid->roomForCells(5);

    const Handle<ColumnLayout> columnCopy = Instantiate(column, screen);
    EXPECT_TRUE(columnCopy->standsBeside());
    EXPECT_EQ(Places(columnCopy), Places(column));
    EXPECT_EQ(Instantiate(grid, screen)->roomForCells(), 5);
}

TEST_F(UiLayout, AWindowKeptWithinItsParentNarrowsOnANarrowOneAndItsTextWraps)
{
    const auto parent = Make<Image>(screen, {500, 800});
    const auto window = Make<ColumnLayout>(parent->node(), {900, 0});
    const auto story = MakeLabel(window->node(), "A story that is too long for one line of the narrow window's width");
    const auto item = window->node()->AddComponent<LayoutItem>();
    item->keepWithin(16);
    const std::vector<Box> narrow = Places(parent);
    ASSERT_EQ(narrow.size(), 1u);
    EXPECT_EQ(narrow[0][0], 16);
    EXPECT_EQ(narrow[0][2], 468);
    EXPECT_GT(narrow[0][3], 25) << "the text does not wrap";
    EXPECT_FALSE(story->overflows());

    // Where the parent has room, the window has its own width, and a window kept by nothing runs past the parent.
    for (const auto& [parentWidth, within, width] : {std::tuple{1000.0f, 16.0f, 900.0f}, {500.0f, -1.0f, 900.0f}}) {
        parent->node()->sizeDelta({parentWidth, 800});
        item->keepWithin(within);
        EXPECT_EQ(Places(parent)[0][2], width) << parentWidth << " " << within;
        EXPECT_EQ(window->node()->sizeDelta().x, 900);
    }
}

TEST_F(UiLayout, GridFitsOrSharesItsWidth)
{
    const auto grid = Make<GridLayout>(screen, {230, 0});
    grid->gap({10, 5});
    for (int i = 0; i < 3; ++i)
        Make<Image>(grid->node(), {0, 30});
    grid->cellSize({100, 0});
    EXPECT_THAT(Places(grid), ElementsAre(Box{0, 0, 100, 30}, Box{110, 0, 100, 30}, Box{0, 35, 100, 30}));
    EXPECT_EQ(grid->node()->size().y, 65);

    grid->cellSize({});
    grid->columns(3);
    EXPECT_THAT(Places(grid), ElementsAre(Box{0, 0, 70, 30}, Box{80, 0, 70, 30}, Box{160, 0, 70, 30}));

    // Widened, the two columns that fit at 100 share the whole 230, as wide as the line, and the cells' width reads
    // as laid out; in 350, where three fit, each is 110 too.
    grid->columns(0);
    grid->cellSize({100, 0});
    grid->widensCells(true);
    EXPECT_THAT(Places(grid), ElementsAre(Box{0, 0, 110, 30}, Box{120, 0, 110, 30}, Box{0, 35, 110, 30}));
    EXPECT_EQ(grid->cellSize().x, 110);
    grid->node()->sizeDelta({350, 0});
    EXPECT_THAT(Places(grid), ElementsAre(Box{0, 0, 110, 30}, Box{120, 0, 110, 30}, Box{240, 0, 110, 30}));
}

TEST_F(UiLayout, ACentredGridCentresItsLinesAndAShortLineByItsOwnCells)
{
    // Three columns of 100 with gaps of 10 fit in 340, leaving 20 to share.
    const auto grid = Make<GridLayout>(screen, {340, 0});
    grid->gap({10, 5});
    grid->cellSize({100, 30});
    grid->justify(Justify::Center);
    for (int i = 0; i < 2; ++i)
        Make<Image>(grid->node());
    EXPECT_THAT(Places(grid), ElementsAre(Box{65, 0, 100, 30}, Box{175, 0, 100, 30}));

    for (int i = 0; i < 2; ++i)
        Make<Image>(grid->node());
    EXPECT_THAT(Places(grid),
                ElementsAre(Box{10, 0, 100, 30}, Box{120, 0, 100, 30}, Box{230, 0, 100, 30}, Box{10, 35, 100, 30}));

    grid->justify(Justify::End);
    grid->columns(3);
    for (int i = 1; i < 4; ++i)
        grid->node()->children()[i]->SetActive(false);
    EXPECT_THAT(Places(grid), ElementsAre(Box{240, 0, 100, 30}));
}

TEST_F(UiLayout, FittersFollowContentAndAspect)
{
    const auto label = MakeLabel(screen, "Hi", {500, 500});
    label->node()->AddComponent<SizeFitter>();
    const auto picture = Make<AspectFitter>(screen, {200, 0});
    picture->aspect(4);
    world.Step();
    EXPECT_EQ(label->node()->size(), Vector2(label->preferredWidth(), 25));
    EXPECT_EQ(picture->node()->size(), Vector2(200, 50));
}

TEST_F(UiLayout, LabelShrinksRatherThanSplitsANumber)
{
    const auto label = MakeLabel(screen, "1,234,567", {70, 0});
    world.Step();
    EXPECT_LT(label->node()->size().y, 25) << "one smaller line";
    EXPECT_FALSE(label->overflows());
}

/// A label says when even its smallest size leaves a word wider than its box, which it then breaks between two
/// characters: the layout check reports it.
TEST_F(UiLayout, ALabelSaysWhetherItBreaksAWordBetweenItsCharacters)
{
    // The box's width, and whether a word is broken.
    const std::pair<float, bool> cases[] = {{400, false}, {150, false}, {40, true}};
    for (const auto& [width, breaks] : cases) {
        SCOPED_TRACE(width);
        const auto label = MakeLabel(screen, "Lv.40 Veteran1001", {width, 0});
        world.Step();
        EXPECT_EQ(label->splitsWord(), breaks);
    }
}

TEST_F(UiLayout, APlayersNameStaysOnItsLineCutToItsBox)
{
    const auto label = MakeLabel(screen, "", {200, 30});
    const auto legible = MakeLabel(screen, "", {200, 30});
    label->playerName("Mira\n" + std::string(10'000, 'W') + "\u0301\u0301\u0301\u0301");
    legible->playerName("Mira");
    world.Step();
    EXPECT_FALSE(label->overflows());
    EXPECT_GT(label->CaretAt(0).height, 20) << "cut at its own size, not shrunk";
    EXPECT_EQ(label->plainText().find('\n'), std::string::npos);
    EXPECT_EQ(label->CaretAt(0).y, label->CaretAt(label->plainText().size() / 2).y) << "one line";
    EXPECT_EQ(legible->plainText(), "Mira");
    EXPECT_EQ(legible->fontSize(), 20);
}

TEST_F(UiLayout, ALabelsInkIsWhereItsLinesStandInItsBox)
{
    const auto word = MakeLabel(screen, "Fight", {300, 100});
    word->alignment(TextAlignment::Center);
    const auto lines = MakeLabel(screen, "Two words", {60, 100});
    lines->alignment(TextAlignment::TopLeft);
    world.Step();
    const Rect box = word->node()->rect();
    const Rect ink = word->InkArea();
    EXPECT_LT(ink.width, 100);
    EXPECT_LT(ink.height, 40);
    EXPECT_NEAR(ink.center().x, box.center().x, 1);
    EXPECT_NEAR(ink.center().y, box.center().y, 2);

    const Rect top = lines->node()->rect();
    const Rect both = lines->InkArea();
    EXPECT_NEAR(both.xMin(), top.xMin(), 1);
    EXPECT_NEAR(both.yMax(), top.yMax(), 1) << "from the box's top";
    EXPECT_GT(both.height, lines->CaretAt(0).height * 1.5f) << "both lines";
}

TEST_F(UiLayout, NothingIsLaidOutOrShapedWhileNothingChanges)
{
    const auto label = MakeLabel(Make<RowLayout>(screen)->node(), "Still");
    world.Step();
    const auto before = std::pair(Layout::passCount(), ShapedText::shapeCount());
    label->text("Still");
    label->color(Color::red);
    label->node()->parent()->anchoredPosition({5, 5});
    world.RunFrames(3);
    EXPECT_EQ(std::pair(Layout::passCount(), ShapedText::shapeCount()), before);
}

/// Children that change places move only where a layout places them in turn: a reorder among anchored children, as
/// of a canvas's floating bars drawn nearest last, lays nothing out, and one in a row lays the row out afresh.
TEST_F(UiLayout, AReorderLaysOutOnlyTheChildrenThatALayoutPlacesInTurn)
{
    const auto row = Make<RowLayout>(screen);
    const auto first = MakeLabel(row->node(), "First");
    const auto second = MakeLabel(row->node(), "Second");
    const auto loose = Node::Create("Loose", screen);
    const auto nearer = Make<Image>(loose, {40, 40});
    Make<Image>(loose, {40, 40}, {10, 0});
    world.Step();
    const auto passesOver = [&](const Handle<Node>& moved) {
        const uint64_t passes = Layout::passCount();
        moved->SetAsLastSibling();
        world.Step();
        return Layout::passCount() - passes;
    };

    EXPECT_EQ(passesOver(nearer->node()), 0u);
    EXPECT_EQ(loose->childAt(1).GetComponent<Image>(), nearer) << "drawn last";
    EXPECT_GT(passesOver(first->node()), 0u);
    EXPECT_GT(first->node()->rect().xMin(), second->node()->rect().xMin()) << "after the second";
}

/// A change inside a tree laid out alone, as a text that appears over a fighter, lays out that tree by itself and
/// leaves the canvas around it as it was; a change to the tree's own node, or a root given up with a change pending,
/// lays the canvas out again.
TEST_F(UiLayout, ATreeLaidOutAloneLaysOutByItselfAndTheCanvasOnlyForItsOwnNode)
{
    const auto hud = Make<RowLayout>(screen);
    MakeLabel(hud->node(), "Gold");
    const auto root = Make<LayoutRoot>(screen);
    root->node()->SetAnchors(Vector2::zero, Vector2::one);
    const auto row = Make<RowLayout>(root->node());
    const auto label = MakeLabel(row->node(), "7");
    world.Step();
    const float hudWidth = hud->node()->size().x;
    const float narrow = row->node()->size().x;
    const auto canvasPasses = [&](const auto& change) {
        const uint32_t version = screen->layoutVersion();
        const uint64_t passes = Layout::passCount();
        change();
        world.Step();
        return std::pair(screen->layoutVersion() != version, Layout::passCount() - passes);
    };

    EXPECT_EQ(canvasPasses([&] { label->text("7777777"); }), std::pair(false, uint64_t(1)));
    EXPECT_GT(row->node()->size().x, narrow) << "the row takes its text's new width";
    EXPECT_EQ(canvasPasses([&] { row->node()->SetActive(false); }), std::pair(false, uint64_t(1)));
    EXPECT_EQ(canvasPasses([] {}), std::pair(false, uint64_t(0)));

    EXPECT_EQ(canvasPasses([&] { root->node()->SetAnchors({0, 0}, {0.5f, 1}); }), std::pair(true, uint64_t(1)));
    EXPECT_EQ(hud->node()->size().x, hudWidth);
    row->node()->SetActive(true);
    EXPECT_EQ(canvasPasses([&] {
                  label->text("7");
                  root->enabled(false);
              }),
              std::pair(true, uint64_t(1)));
    EXPECT_FLOAT_EQ(row->node()->size().x, narrow) << "laid out with the canvas";
}

/// A text that changes lays the canvas out only where a box can follow it: a countdown over a button of its own size,
/// or a label given its size, lays out nothing, where each new second laid out the whole HUD; a label that a row
/// places, one that a plain node in a row passes on, and one that takes its text's size still do. Either way every box
/// stands where a whole pass puts it.
TEST_F(UiLayout, AChangedTextLaysOutOnlyWhereABoxFollowsIt)
{
    const auto fill = [](const Handle<Node>& node) { node->SetAnchors(Vector2::zero, Vector2::one); };
    struct Case {
        const char* name;
        std::function<Handle<Label>(Handle<Node> row)> make;
        bool laysOut;
    };
    const Case cases[] = {
        {"over a button of its own size",
         [&](Handle<Node> row) {
             const auto button = Make<Image>(row, {112, 112});
             const auto label = MakeLabel(button->node(), "9");
             fill(label->node());
             return label;
         },
         false},
        {"given its size in a row",
         [&](Handle<Node> row) {
             return MakeLabel(row, "9", {80, 20});
         },
         false},
        {"in a row", [&](Handle<Node> row) { return MakeLabel(row, "9"); }, true},
        {"over a plain node in a row",
         [&](Handle<Node> row) {
             const auto plain = Node::Create("Plain", row);
             const auto label = MakeLabel(plain, "9");
             fill(label->node());
             return label;
         },
         true},
        {"over plain nodes several deep in a row",
         [&](Handle<Node> row) {
             Handle<Node> plain = Node::Create("Plain", row);
             for (int depth = 0; depth < 2; ++depth) {
                 plain = Node::Create("Plain", plain);
                 fill(plain);
             }
             const auto label = MakeLabel(plain, "9");
             fill(label->node());
             return label;
         },
         true},
        {"wrapping over a plain node of its own width in a column",
         [&](Handle<Node> row) {
             const auto plain = Node::Create("Plain", Make<ColumnLayout>(row)->node());
             plain->sizeDelta({40, 0});
             const auto label = MakeLabel(plain, "9");
             fill(label->node());
             return label;
         },
         true},
        {"taking its text's size over a button",
         [&](Handle<Node> row) {
             return MakeLabel(Make<Image>(row, {112, 112})->node(), "9");
         },
         true},
        {"over a button that fits its content",
         [&](Handle<Node> row) {
             const auto button = Make<Image>(row, {112, 112});
             button->node()->AddComponent<SizeFitter>();
             const auto label = MakeLabel(button->node(), "9");
             fill(label->node());
             return label;
         },
         true},
    };
    for (const Case& each : cases) {
        const auto row = Make<RowLayout>(screen);
        const Handle<Label> label = each.make(row->node());
        world.Step();
        const uint32_t version = screen->layoutVersion();
        const uint64_t passes = Layout::passCount();
        label->text("9 seconds left");
        world.Step();
        EXPECT_EQ(screen->layoutVersion() != version, each.laysOut) << each.name;
        EXPECT_EQ(Layout::passCount() != passes, each.laysOut) << each.name;

        const auto rects = [&] {
            std::vector<Rect> all;
            const auto add = [&all](const auto& self, const Node& node) -> void {
                all.push_back(Canvas::ScreenRectOf(node));
                for (int i = 0; i < node.childCount(); ++i)
                    self(self, node.childAt(i));
            };
            add(add, *row->node());
            return all;
        };
        const std::vector<Rect> changed = rects();
        screen->InvalidateLayout();
        world.Step();
        EXPECT_EQ(rects(), changed) << each.name;
        DestroyImmediate(row->node());
    }
}

/// The canvas that a node stands on follows its tree, asked for before and after each change: a move below another
/// canvas, a canvas added within, the outer one given up, a node taken out. A node above the only canvas has none.
TEST_F(UiLayout, TheRootCanvasFollowsTheTree)
{
    const Handle<Node> deep = Node::Create("Deep", Node::Create("Middle", screen));
    const Handle<Node> leaf = Node::Create("Leaf", deep);
    EXPECT_EQ(Canvas::RootOf(*leaf), screen->GetComponent<Canvas>());
    EXPECT_EQ(Canvas::RootOf(*deep), screen->GetComponent<Canvas>());

    const Handle<Node> other = Node::Create("Other");
    const Handle<Canvas> otherCanvas = other->AddComponent<Canvas>();
    deep->SetParent(other);
    EXPECT_EQ(Canvas::RootOf(*leaf), otherCanvas);
    const Handle<Canvas> inner = deep->AddComponent<Canvas>();
    EXPECT_EQ(Canvas::RootOf(*leaf), otherCanvas);
    EXPECT_EQ(Canvas::RootOf(*deep), otherCanvas);

    DestroyImmediate(otherCanvas);
    EXPECT_EQ(Canvas::RootOf(*leaf), inner);
    EXPECT_EQ(Canvas::RootOf(*other), nullptr);
    EXPECT_EQ(Canvas::RootOf(*deep), inner);
    leaf->SetParent(nullptr);
    EXPECT_EQ(Canvas::RootOf(*leaf), nullptr);
    DestroyImmediate(other);
    DestroyImmediate(leaf);
}

/// A fitter or a node's layout item that is turned on or off, or removed, lays the canvas out again, as a layout does,
/// where the node kept the size that it had until something else laid the canvas out: a button that fitted its text
/// stayed as wide as the text after its fitter went.
TEST_F(UiLayout, AFitterOrItemTurnedOnOrOffOrRemovedLaysTheCanvasOut)
{
    enum class Change { Off, Removed, On };
    const auto add = [](const char* kind, Node& button) -> Handle<Component> {
        if (kind == std::string_view("size fitter"))
            return button.AddComponent<SizeFitter>();
        if (kind == std::string_view("aspect fitter")) {
            const auto fitter = button.AddComponent<AspectFitter>();
            fitter->aspect(4);
            return fitter;
        }
        // A button given no size of its own, whose least size its item sets.
        button.sizeDelta(Vector2::zero);
        const auto item = button.AddComponent<LayoutItem>();
        item->minSize({300, 300});
        return item;
    };
    for (const char* kind : {"size fitter", "aspect fitter", "layout item"}) {
        for (const Change change : {Change::Off, Change::Removed, Change::On}) {
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(static_cast<int>(change)));
            const auto row = Make<RowLayout>(screen);
            const auto button = Make<Image>(row->node(), {112, 112});
            const Handle<Component> component = add(kind, *button->node());
            MakeLabel(button->node(), "A button's long text");
            component->enabled(change != Change::On);
            world.Step();
            if (change == Change::Removed)
                DestroyImmediate(component);
            else
                component->enabled(change == Change::On);
            world.Step();
            const Vector2 changed = button->node()->size();
            screen->InvalidateLayout();
            world.Step();
            EXPECT_EQ(button->node()->size(), changed);
            DestroyImmediate(row->node());
        }
    }
}

/// A screen that is too narrow for the whole design at a readable scale narrows the canvas instead, down to the
/// design's height; one too small for that height as well keeps the whole design. The canvas of a screen of the
/// design's shape or wider stands at the design's height, and a squarer or taller one's above it.
TEST_F(UiLayout, CanvasShowsTheWholeDesignUnlessItWouldNotReadOrItMatchesASide)
{
    struct Shape {
        int width, height;
        Vector2 canvas;
        bool atDesignHeight;
    };
    for (const auto& [width, height, canvas, atDesignHeight] :
         {Shape{1280, 720, {1280, 720}, true}, Shape{1920, 1080, {1280, 720}, true},
          Shape{1366, 768, {1280.625f, 720}, true}, Shape{2560, 1080, {1706.6666f, 720}, true},
          Shape{1024, 768, {1280, 960}, false}, Shape{960, 1280, {1280, 1706.6666f}, false},
          Shape{720, 1280, {960, 1706.6666f}, false}, Shape{640, 720, {853.3333f, 960}, false},
          Shape{640, 360, {1280, 720}, true}, Shape{720, 540, {960, 720}, true},
          Shape{800, 600, {1066.6666f, 800}, false}}) {
        Screen::Resize(width, height);
        world.Step();
        EXPECT_NEAR(screen->size().x, canvas.x, 0.01f) << width << " x " << height;
        EXPECT_NEAR(screen->size().y, canvas.y, 0.01f) << width << " x " << height;
        EXPECT_EQ(CanvasScaler::IsAtDesignHeight(screen->size()), atDesignHeight) << width << " x " << height;
    }
    Screen::Resize(640, 720);
    world.Step();
    EXPECT_EQ(screen->position(), Vector3(320, 360, 0));

    const auto scaler = screen->AddComponent<CanvasScaler>();
    scaler->scaleMode(ScaleMode::Match);
    scaler->match(1);
    world.Step();
    EXPECT_EQ(screen->size(), Vector2(640, 720));
}

/// A row that stacks below a canvas width lays its children top to bottom on a narrower canvas, tall or not, and side
/// by side on one as wide as that. A column that goes beside below a canvas width lays them left to right on a
/// narrower canvas, each keeping its own height there, and top to bottom on one as wide as that, tall or not. A column
/// that stands beside lays them left to right on every canvas, and one that goes beside when tall below a canvas
/// height only on a tall canvas lower than that.
TEST_F(UiLayout, ARowStacksAndAColumnGoesBesideOnACanvasNarrowerThanTheirWidthTallerThanWideOrAsHighAsTheirHeight)
{
    const auto row = Make<RowLayout>(screen, {300, 200});
    row->stackBelow(960);
    const auto column = Make<ColumnLayout>(screen, {300, 200});
    column->besideBelow(960);
    const auto tallColumn = Make<ColumnLayout>(screen, {300, 200});
    tallColumn->besideWhenTall(true);
    const auto besideColumn = Make<ColumnLayout>(screen, {300, 200});
    besideColumn->standsBeside(true);
    const auto lowTallColumn = Make<ColumnLayout>(screen, {300, 200});
    lowTallColumn->besideWhenTallBelow(1000);
    const auto wideTallRow = Make<RowLayout>(screen, {300, 200});
    wideTallRow->stacksWhenTall(true);
    wideTallRow->stackWhenTallFrom(960);
    const auto highRow = Make<RowLayout>(screen, {300, 200});
    highRow->stackFromHeight(900);
    const auto asHighRow = Make<RowLayout>(screen, {300, 200});
    asHighRow->stackFromHeight(960);
    const auto higherRow = Make<RowLayout>(screen, {300, 200});
    higherRow->stackFromHeight(961);
    const std::vector<Box> sideBySide{Box{0, 80, 100, 40}, Box{110, 0, 190, 200}};
    const std::vector<Box> stacked{Box{0, 0, 300, 40}, Box{0, 50, 300, 150}};
    const std::vector<Box> columnar{Box{100, 0, 100, 40}, Box{0, 50, 300, 150}};
    struct Case {
        const char* what;
        Handle<LineLayout> line;
        // At 432x768, 640x720 (whose canvas, 960 units high, is taller than wide), 720x1280, 1280x720 and 1024x768
        // (whose canvas is 1280 units wide and 960 high).
        std::array<std::vector<Box>, 5> places;
    };
    for (const auto& [what, line, places] :
         {Case{"row", row, {stacked, stacked, sideBySide, sideBySide, sideBySide}},
          Case{"column", column, {sideBySide, sideBySide, columnar, columnar, columnar}},
          Case{"column beside when tall", tallColumn, {sideBySide, sideBySide, sideBySide, columnar, columnar}},
          Case{"column that stands beside", besideColumn, {sideBySide, sideBySide, sideBySide, sideBySide, sideBySide}},
          Case{"column beside when tall below 1000 units",
               lowTallColumn,
               {columnar, sideBySide, columnar, columnar, columnar}},
          Case{"row stacked when tall from 960 units",
               wideTallRow,
               {sideBySide, sideBySide, stacked, sideBySide, sideBySide}},
          Case{"row stacked from a height of 900 units",
               highRow,
               {sideBySide, sideBySide, sideBySide, sideBySide, stacked}},
          Case{"row stacked from the canvas's height",
               asHighRow,
               {sideBySide, sideBySide, sideBySide, sideBySide, stacked}},
          Case{"row stacked from a unit above the canvas's height",
               higherRow,
               {sideBySide, sideBySide, sideBySide, sideBySide, sideBySide}}}) {
        line->gap(10);
        Make<Image>(line->node(), {100, 40});
        MakeGrowing(line->node(), 1)->minSize({0, 30});
        for (size_t shape = 0;
             const auto& [width, height] : {std::pair{432, 768}, std::pair{640, 720}, std::pair{720, 1280},
                                            std::pair{1280, 720}, std::pair{1024, 768}}) {
            Screen::Resize(width, height);
            EXPECT_EQ(Places(line), places[shape++]) << what << " at " << width << " x " << height;
        }
    }
}

/// A column that goes beside when wide below a canvas width lays its children left to right on a canvas as wide as
/// tall or wider and narrower than that, as 540x540's square one and 675x540's, and top to bottom on a tall canvas of
/// any width and on a wide one as wide as that.
TEST_F(UiLayout, AColumnGoesBesideWhenWideOnlyOnACanvasNarrowerThanItsWidth)
{
    const auto column = Make<ColumnLayout>(screen, {300, 200});
    column->besideWhenWideBelow(960);
    column->gap(10);
    Make<Image>(column->node(), {100, 40});
    MakeGrowing(column->node(), 1)->minSize({0, 30});
    const std::vector<Box> sideBySide{Box{0, 80, 100, 40}, Box{110, 0, 190, 200}};
    const std::vector<Box> columnar{Box{100, 0, 100, 40}, Box{0, 50, 300, 150}};
    struct Case {
        int width, height;
        const std::vector<Box>& places;
    };
    // 720 x 720, 900 x 720, 960 x 720, 576 x 720 (tall), 960 x 1706 (tall) and 1280 x 720 units.
    for (const auto& [width, height, places] :
         {Case{540, 540, sideBySide}, Case{675, 540, sideBySide}, Case{720, 540, columnar}, Case{432, 540, columnar},
          Case{720, 1280, columnar}, Case{1280, 720, columnar}}) {
        Screen::Resize(width, height);
        EXPECT_EQ(Places(column), places) << width << " x " << height;
    }
}

/// A column that aligns at its end from a canvas width stands its children at its end on a canvas as wide as that,
/// each as wide as its align makes it, a stretched one as wide as its most, and about its middle on a narrower one.
TEST_F(UiLayout, AColumnAlignsItsChildrenAtItsEndOnACanvasAsWideAsItsWidth)
{
    const auto column = Make<ColumnLayout>(screen, {600, 200});
    column->gap(10);
    column->alignEndFrom(1400);
    const auto stretched = MakeGrowing(column->node(), 0);
    stretched->maxSize({300, 0});
    stretched->minSize({0, 40});
    Make<Image>(column->node(), {100, 40});
    for (const auto& [width, height, places] :
         {std::tuple{1280, 720, std::vector<Box>{{150, 0, 300, 40}, {250, 50, 100, 40}}},
          std::tuple{2560, 1080, std::vector<Box>{{300, 0, 300, 40}, {500, 50, 100, 40}}},
          std::tuple{1024, 768, std::vector<Box>{{150, 0, 300, 40}, {250, 50, 100, 40}}}}) {
        Screen::Resize(width, height);
        EXPECT_EQ(Places(column), places) << width << " x " << height;
    }
}

/// A well that keeps to its content is no larger than its stage at its most, along a column that grows it and across
/// a row that stretches it, and leaves the rest to its neighbour or to the row's align; one that does not takes all
/// that it is given, its frame empty around a stage that keeps to its shape.
TEST_F(UiLayout, AWellThatKeepsToItsContentIsNoLargerThanItsStageAtItsMost)
{
    const auto makeWell = [&](Handle<Node> parent, float grow) {
        const auto well = MakeGrowing(parent, grow);
        const auto frame = well->node()->AddComponent<ColumnLayout>();
        frame->padding({10, 10, 10, 10});
        return well;
    };
    const auto column = Make<ColumnLayout>(screen, {100, 400});
    const auto along = makeWell(column->node(), 1);
    MakeGrowing(along->node(), 1)->maxHeightPerWidth(0.5f);
    MakeGrowing(column->node(), 1);
    const auto row = Make<RowLayout>(screen, {400, 300});
    const auto across = makeWell(row->node(), 0);
    Make<Image>(across->node(), {80, 50});
    for (const auto& [keeps, inColumn, inRow] :
         {std::tuple{true, std::vector<Box>{{0, 0, 100, 60}, {0, 60, 100, 340}}, std::vector<Box>{{0, 115, 100, 70}}},
          std::tuple{false, std::vector<Box>{{0, 0, 100, 200}, {0, 200, 100, 200}},
                     std::vector<Box>{{0, 0, 100, 300}}}}) {
        along->keepsToContent(keeps);
        across->keepsToContent(keeps);
        EXPECT_EQ(Places(column), inColumn) << keeps;
        EXPECT_EQ(Places(row), inRow) << keeps;
    }
}

/// Lines of three places and of two share a row's width by their counts, so that the five are as wide, and once the
/// row stacks they stand as tall as each other; a place stands no taller than its width allows, in the middle of a line
/// taller than that.
TEST_F(UiLayout, LinesThatShareAWidthByTheirCountsShareAStackedHeightEvenlyAndAPlaceKeepsItsShape)
{
    const auto row = Make<RowLayout>(screen, {520, 400});
    row->gap(10);
    row->stacksWhenTall(true);
    row->evenWhenStacked(true);
    std::vector<Handle<RowLayout>> lines;
    for (const int count : {3, 2}) {
        lines.push_back(MakeGrowing(row->node(), float(count))->node()->AddComponent<RowLayout>());
        lines.back()->gap(0);
        for (int i = 0; i < count; ++i)
            MakeGrowing(lines.back()->node(), 1)->maxHeightPerWidth(1.5f);
    }
    Screen::Resize(1280, 720);
    EXPECT_THAT(Places(row), ElementsAre(Box{0, 0, 306, 400}, Box{316, 0, 204, 400}));
    EXPECT_THAT(Places(lines[0]),
                ElementsAre(Box{0, 123.5f, 102, 153}, Box{102, 123.5f, 102, 153}, Box{204, 123.5f, 102, 153}));
    EXPECT_THAT(Places(lines[1]), ElementsAre(Box{0, 123.5f, 102, 153}, Box{102, 123.5f, 102, 153}));
    Screen::Resize(720, 1280);
    EXPECT_THAT(Places(row), ElementsAre(Box{0, 0, 520, 195}, Box{0, 205, 520, 195}));
    Screen::Resize(1280, 720);
}

/// A row that stacks when short stands its children side by side while its width holds them so, and top to bottom,
/// each across its width, once it is given less, on a wide canvas too; it asks only for its widest child's width.
TEST_F(UiLayout, ARowThatStacksWhenShortStacksOnlyWhereItsChildrenDoNotFitSideBySide)
{
    const auto column = Make<ColumnLayout>(screen, {400, 300});
    const auto row = Make<RowLayout>(column->node(), {0, 200});
    row->stacksWhenShort(true);
    row->gap(10);
    Make<Image>(row->node(), {200, 40});
    Make<Image>(row->node(), {150, 60});
    for (const auto& [width, places] : {std::pair{400.0f, std::vector<Box>{Box{0, 80, 200, 40}, Box{210, 70, 150, 60}}},
                                        std::pair{360.0f, std::vector<Box>{Box{0, 80, 200, 40}, Box{210, 70, 150, 60}}},
                                        std::pair{300.0f, std::vector<Box>{Box{0, 0, 300, 40}, Box{0, 50, 300, 60}}}}) {
        column->node()->sizeDelta({width, 300});
        EXPECT_EQ(Places(row), places) << width;
    }
    EXPECT_FLOAT_EQ(Layout::MinimumWidth(*row->node()), 200);

    // A row given its own width stacks by that width as one stretched to its parent's does, where it stood its
    // children side by side past its edge.
    column->node()->sizeDelta({400, 300});
    for (const auto& [width, places] : {std::pair{360.0f, std::vector<Box>{Box{0, 80, 200, 40}, Box{210, 70, 150, 60}}},
                                        std::pair{300.0f, std::vector<Box>{Box{0, 0, 300, 40}, Box{0, 50, 300, 60}}}}) {
        row->node()->sizeDelta({width, 200});
        EXPECT_EQ(Places(row), places) << "given " << width;
    }
}

/// Spacers that space a row only up and down have no width, nor a gap beside them, while the row stands its children
/// side by side, also where it spreads them apart, and keep their gaps and grow between the children once it stacks.
TEST_F(UiLayout, ASpacerOfOneAxisIsNothingAlongTheOther)
{
    const auto column = Make<ColumnLayout>(screen, {400, 300});
    const auto row = Make<RowLayout>(column->node(), {0, 200});
    row->stacksWhenShort(true);
    row->gap(10);
    const auto addSpacer = [&] { MakeGrowing(row->node(), 1)->spaces(Spaces::Vertical); };
    Make<Image>(row->node(), {200, 40});
    addSpacer();
    Make<Image>(row->node(), {100, 40});
    addSpacer();
    Make<Image>(row->node(), {80, 40});
    using Span = std::array<float, 2>;
    // Where each child starts on the axis, and how long it is there.
    const auto spans = [&](int axis) {
        std::vector<Span> found;
        for (const Box& place : Places(row))
            found.push_back({place[axis], place[axis + 2]});
        return found;
    };
    EXPECT_THAT(spans(0), ElementsAre(Span{0, 200}, Span{200, 0}, Span{210, 100}, Span{310, 0}, Span{320, 80}));

    row->justify(Justify::Between);
    column->node()->sizeDelta({440, 300});
    EXPECT_THAT(spans(0), ElementsAre(Span{0, 200}, Span{200, 0}, Span{230, 100}, Span{330, 0}, Span{360, 80}));

    column->node()->sizeDelta({250, 300});
    EXPECT_THAT(spans(1), ElementsAre(Span{0, 40}, Span{50, 20}, Span{80, 40}, Span{130, 20}, Span{160, 40}));
}

/// A row that stacks before wrapping stands its texts top to bottom, each on one line, once its width no longer holds
/// them all on one line side by side, where a row that stacks when short lets them wrap beside each other.
TEST_F(UiLayout, ARowThatStacksBeforeWrappingKeepsEachTextOnOneLine)
{
    const auto column = Make<ColumnLayout>(screen, {600, 300});
    const auto row = Make<RowLayout>(column->node(), {0, 200});
    row->gap(10);
    const auto first = MakeLabel(row->node(), "Make the heroes stronger");
    const auto second = MakeLabel(row->node(), "Try again");
    world.Step();
    const float sideBySide = first->preferredWidth() + second->preferredWidth() + 10;
    const float oneLine = first->PreferredHeightAt(10'000);
    for (const bool beforeWrapping : {false, true}) {
        row->stacksWhenShort(!beforeWrapping);
        row->stacksBeforeWrapping(beforeWrapping);
        for (const float width : {sideBySide + 1, sideBySide - 20}) {
            column->node()->sizeDelta({width, 300});
            const std::vector<Box> places = Places(row);
            const bool narrow = width < sideBySide;
            EXPECT_EQ(places[1][1] > places[0][1], beforeWrapping && narrow) << beforeWrapping << " " << width;
            EXPECT_EQ(first->InkArea().height > oneLine + 1, narrow && !beforeWrapping)
                << beforeWrapping << " " << width;
        }
    }
}

/// A row in a view that scrolls along it stands its children as it justifies them within the view while they hold
/// less than its length, where it was only as long as they and stood them at the view's start whatever its justify;
/// more than the view holds scroll from its start.
TEST_F(UiLayout, ARowInAViewThatScrollsAlongItJustifiesItsChildrenWithinTheView)
{
    const auto view = MakeSidewaysView(screen, {300, 100});
    const auto row = view->content()->AddComponent<RowLayout>();
    row->gap(10);
    for (const auto& [justify, cards, first, last, contentWidth] : {std::tuple{Justify::Start, 2, 0.0f, 60.0f, 110.0f},
                                                                    {Justify::Center, 2, 95.0f, 155.0f, 300.0f},
                                                                    {Justify::End, 2, 190.0f, 250.0f, 300.0f},
                                                                    {Justify::Between, 2, 0.0f, 250.0f, 300.0f},
                                                                    {Justify::Center, 6, 0.0f, 300.0f, 350.0f}}) {
        row->justify(justify);
        while (row->node()->childCount() < cards)
            Make<Image>(row->node(), {50, 40});
        const std::vector<Box> places = Places(row);
        EXPECT_EQ(places.front()[0], first) << int(justify) << " " << cards;
        EXPECT_EQ(places.back()[0], last) << int(justify) << " " << cards;
        EXPECT_EQ(view->content()->size().x, contentWidth) << int(justify) << " " << cards;
    }
}

/// A column in a view that it fills is stretched to the view while what it holds fits, its growing child taking the
/// rest as it would outside a view, and is as long as what it holds, and scrolls, once that needs more.
TEST_F(UiLayout, AColumnThatFillsItsViewGrowsToItAndScrollsOnlyPastIt)
{
    const auto view = MakeView(screen, {200, 300});
    const auto column = view->content()->AddComponent<ColumnLayout>();
    column->gap(10);
    Make<Image>(column->node(), {0, 100});
    MakeGrowing(column->node(), 1)->minSize({0, 50});
    struct Case {
        bool fills;
        float viewHeight;
        std::vector<Box> places;
        float contentHeight;
    };
    for (const auto& [fills, viewHeight, places, contentHeight] : {
             Case{false, 300, {Box{0, 0, 200, 100}, Box{0, 110, 200, 50}}, 160},
             Case{true, 300, {Box{0, 0, 200, 100}, Box{0, 110, 200, 190}}, 300},
             Case{true, 120, {Box{0, 0, 200, 100}, Box{0, 110, 200, 50}}, 160},
         }) {
        view->fillsView(fills);
        view->node()->sizeDelta({200, viewHeight});
        EXPECT_EQ(Places(column), places) << fills << " " << viewHeight;
        EXPECT_EQ(view->content()->size().y, contentHeight) << fills << " " << viewHeight;
    }
}

/// A column that fills its view to its least gives way in the view as it would outside it, a list that fits along
/// taking the rest, and scrolls only where what it holds gives way no further, where a column that fills its view took
/// the list's whole length and scrolled wherever the view was shorter than that, as a short window's team deck did.
TEST_F(UiLayout, AColumnThatFillsItsViewToItsLeastGivesWayAndScrollsOnlyPastItsLeast)
{
    const auto view = MakeView(screen, {200, 300});
    const auto column = view->content()->AddComponent<ColumnLayout>();
    column->gap(10);
    Make<Image>(column->node(), {0, 100});
    const auto list = MakeView(column->node(), {});
    list->fitsAlong(true);
    list->node()->AddComponent<LayoutItem>()->minSize({0, 40});
    Make<Image>(list->content(), {0, 200});
    view->fillsView(true);
    struct Case {
        bool toLeast;
        float viewHeight, listHeight, contentHeight;
    };
    for (const auto& [toLeast, viewHeight, listHeight, contentHeight] :
         {Case{false, 300, 200, 310}, Case{true, 300, 190, 300}, Case{true, 400, 200, 400}, Case{true, 120, 40, 150}}) {
        view->fillsToLeast(toLeast);
        view->node()->sizeDelta({200, viewHeight});
        world.Step();
        EXPECT_EQ(list->node()->size().y, listHeight) << toLeast << " " << viewHeight;
        EXPECT_EQ(view->content()->size().y, contentHeight) << toLeast << " " << viewHeight;
    }
}

/// A grid of cards in a view that it fills: a few rows grow their cards to share the view, as far as the tallest that
/// they may be, where they stood at the view's top with the rest empty.
TEST_F(UiLayout, AGridOfFewRowsGrowsItsCardsToShareItsView)
{
    const auto view = MakeView(screen, {320, 0});
    view->fillsView(true);
    const auto grid = view->content()->AddComponent<GridLayout>();
    grid->columns(3);
    grid->gap({10, 10});
    grid->cellSize({0, 100});
    grid->tallestCell(250);
    struct Case {
        int cards;
        float viewHeight, cardHeight;
    };
    for (const auto& [cards, viewHeight, cardHeight] : {Case{3, 220, 220}, Case{3, 400, 250}, Case{3, 80, 100},
                                                        Case{6, 440, 215}, Case{6, 250, 120}, Case{6, 200, 100}}) {
        ShowCards(grid, cards);
        view->node()->sizeDelta({320, viewHeight});
        std::vector<Box> places;
        for (int i = 0; i < cards; ++i)
            places.push_back({float(i % 3) * 110, float(i / 3) * (cardHeight + 10), 100, cardHeight});
        EXPECT_EQ(Places(grid), places) << cards << " cards in " << viewHeight;
        EXPECT_EQ(grid->cellSize().y, cardHeight) << cards << " cards in " << viewHeight;
    }
}

/// Tabs in a view that scrolls sideways and that they fill, in a column that goes beside on a narrow canvas: beside a
/// wide screen's page the column keeps to the view's width and a name too long for it wraps, where it ran past the
/// view and scrolled it; in the line of a narrow one each tab keeps its whole name on one line and the line scrolls.
TEST_F(UiLayout, AColumnOfTabsInASidewaysViewWrapsTheirNamesInItsWidthAndTheirLineScrolls)
{
    const auto view = MakeSidewaysView(screen, {150, 0});
    view->fitsAcross(true);
    view->fillsView(true);
    const auto tabs = view->content()->AddComponent<ColumnLayout>();
    tabs->besideBelow(960);
    const auto name = MakeLabel(tabs->node(), "A name too long for the view");
    MakeLabel(tabs->node(), "Short");

    Screen::Resize(1280, 720);
    world.Step();
    EXPECT_EQ(view->content()->size().x, 150);
    EXPECT_EQ(name->node()->size().x, 150);
    EXPECT_GT(name->node()->size().y, 25) << "the name does not wrap";
    EXPECT_FALSE(name->overflows());

    Screen::Resize(432, 768);
    world.Step();
    EXPECT_EQ(name->node()->size().x, name->preferredWidth());
    EXPECT_GT(view->content()->size().x, 150);
    EXPECT_EQ(name->node()->size().y, 25);
}

/// On a tall canvas the rows of a grid that fills its view share the view's height up to their tallest, and scroll at
/// their own height once they need more than the view; elsewhere they keep their own.
TEST_F(UiLayout, AGridsRowsShareItsViewsHeightUpToTheirTallestOnATallCanvas)
{
    const auto view = MakeView(screen, {210, 300});
    view->fillsView(true);
    const auto grid = view->content()->AddComponent<GridLayout>();
    grid->gap({10, 10});
    grid->cellSize({100, 100});
    grid->tallestCellWhenTall(120);
    struct Case {
        int width, height;
        float viewHeight;
        int cells;
        float cellHeight;
    };
    for (const auto& [width, height, viewHeight, cells, cellHeight] : {
             Case{1280, 720, 300, 4, 100},
             Case{720, 1280, 300, 4, 120},
             Case{720, 1280, 230, 4, 110},
             Case{720, 1280, 150, 4, 100},
             Case{720, 1280, 300, 6, 100},
         }) {
        Screen::Resize(width, height);
        view->node()->sizeDelta({210, viewHeight});
        while (grid->node()->childCount() < cells)
            Make<Image>(grid->node());
        const std::vector<Box> places = Places(grid);
        ASSERT_EQ(places.size(), static_cast<size_t>(cells));
        EXPECT_EQ(places.back()[3], cellHeight) << width << "x" << height << " " << viewHeight << " " << cells;
        EXPECT_EQ(places.back()[1], (cellHeight + 10) * static_cast<float>((cells - 1) / 2))
            << width << "x" << height << " " << viewHeight << " " << cells;
    }
    Screen::Resize(1280, 720);
}

/// A grid of a few cards takes the columns of a tall canvas there, which share its width, and keeps its own elsewhere.
TEST_F(UiLayout, AGridTakesItsTallColumnsOnATallCanvasAndTheyShareItsWidth)
{
    const auto grid = Make<GridLayout>(screen, {300, 0});
    grid->gap({10, 10});
    grid->cellSize({100, 30});
    grid->columnsWhenTall(1);
    for (int i = 0; i < 3; ++i)
        Make<Image>(grid->node());
    struct Case {
        int width, height, columns, tallColumns;
        std::vector<Box> places;
    };
    for (const auto& [width, height, columns, tallColumns, places] : {
             Case{1280, 720, 0, 1, {Box{0, 0, 100, 30}, Box{110, 0, 100, 30}, Box{0, 40, 100, 30}}},
             Case{720, 1280, 0, 1, {Box{0, 0, 300, 30}, Box{0, 40, 300, 30}, Box{0, 80, 300, 30}}},
             Case{432, 768, 0, 1, {Box{0, 0, 300, 30}, Box{0, 40, 300, 30}, Box{0, 80, 300, 30}}},
             Case{1280, 720, 3, 2, {Box{0, 0, 100, 30}, Box{110, 0, 100, 30}, Box{220, 0, 100, 30}}},
             Case{720, 1280, 3, 2, {Box{0, 0, 145, 30}, Box{155, 0, 145, 30}, Box{0, 40, 145, 30}}},
         }) {
        Screen::Resize(width, height);
        grid->columns(columns);
        grid->columnsWhenTall(tallColumns);
        EXPECT_EQ(Places(grid), places) << width << "x" << height << " " << columns;
    }
    Screen::Resize(1280, 720);
}

/// A grid takes its short tall columns, at its cells' own width, on a canvas taller than wide and lower than its limit,
/// as 432x640's 853 units, and its own columns on a taller canvas and a wide one, whose 720 units are lower too.
TEST_F(UiLayout, AGridTakesItsShortTallColumnsOnlyOnATallCanvasLowerThanItsLimit)
{
    const auto grid = Make<GridLayout>(screen, {0, 0});
    grid->gap({10, 10});
    grid->cellSize({50, 30});
    grid->columns(2);
    grid->shortTallColumns(3);
    grid->shortTallBelow(900);
    for (int i = 0; i < 4; ++i)
        Make<Image>(grid->node());
    const std::vector<Box> two{Box{0, 0, 50, 30}, Box{60, 0, 50, 30}, Box{0, 40, 50, 30}, Box{60, 40, 50, 30}};
    const std::vector<Box> three{Box{0, 0, 50, 30}, Box{60, 0, 50, 30}, Box{120, 0, 50, 30}, Box{0, 40, 50, 30}};
    for (const auto& [width, height, places] :
         {std::tuple{432, 640, three}, std::tuple{432, 540, three}, std::tuple{432, 768, two},
          std::tuple{1280, 720, two}, std::tuple{432, 432, two}}) {
        Screen::Resize(width, height);
        EXPECT_EQ(Places(grid), places) << width << "x" << height;
    }
    Screen::Resize(1280, 720);
}

/// The cards of a grid that fills its view take its short tall height as their least on a canvas taller than wide and
/// lower than its limit, and share the view from there up to their tallest; elsewhere their least is their given
/// height, which a short view scrolls.
TEST_F(UiLayout, AGridsCardsTakeTheirShortTallHeightAsTheirLeastOnlyOnAShortTallCanvas)
{
    const auto view = MakeView(screen, {300, 0});
    view->fillsView(true);
    const auto grid = view->content()->AddComponent<GridLayout>();
    grid->columns(1);
    grid->gap({10, 10});
    grid->cellSize({0, 300});
    grid->tallestCell(400);
    grid->shortTallCellHeight(150);
    grid->shortTallBelow(900);
    ShowCards(grid, 3);
    struct Case {
        int width, height;
        float viewHeight, cardHeight;
    };
    for (const auto& [width, height, viewHeight, cardHeight] : {
             Case{432, 540, 160, 150},
             Case{432, 640, 500, 160},
             Case{432, 768, 160, 300},
             Case{1280, 720, 160, 300},
             Case{1280, 720, 1100, 360},
         }) {
        Screen::Resize(width, height);
        view->node()->sizeDelta({300, viewHeight});
        EXPECT_EQ(Places(grid).back()[3], cardHeight) << width << "x" << height << " in " << viewHeight;
    }
    Screen::Resize(1280, 720);
}

/// A grid stands as on a short tall canvas, in its tall columns with its short tall height as its cards' least, on a
/// canvas as wide as tall or wider and narrower than its limit, as 540x540's 720 units and 675x540's 900, and in its
/// own columns at its given height on a wider one, as 720x720's 960 units, and a 16:9 or 5:4 screen's.
TEST_F(UiLayout, AGridStandsAsOnAShortTallCanvasOnAWideOneNarrowerThanItsLimit)
{
    const auto view = MakeView(screen, {300, 160});
    view->fillsView(true);
    const auto grid = view->content()->AddComponent<GridLayout>();
    grid->columns(3);
    grid->gap({10, 10});
    grid->cellSize({0, 300});
    grid->columnsWhenTall(1);
    grid->shortTallCellHeight(150);
    grid->shortTallBelow(900);
    grid->asShortTallBelow(960);
    ShowCards(grid, 3);
    struct Case {
        int width, height;
        float below, lastTop, cardWidth, cardHeight;
    };
    for (const auto& [width, height, below, lastTop, cardWidth, cardHeight] : {
             Case{540, 540, 960, 320, 300, 150},
             Case{675, 540, 960, 320, 300, 150},
             Case{432, 540, 960, 320, 300, 150},
             Case{720, 720, 960, 0, 280.f / 3, 300},
             Case{1280, 720, 960, 0, 280.f / 3, 300},
             Case{1280, 1024, 960, 0, 280.f / 3, 300},
             Case{540, 540, 0, 0, 280.f / 3, 300},
         }) {
        Screen::Resize(width, height);
        grid->asShortTallBelow(below);
        const Box last = Places(grid).back();
        EXPECT_EQ(last[1], lastTop) << width << "x" << height << " below " << below;
        EXPECT_FLOAT_EQ(last[2], cardWidth) << width << "x" << height << " below " << below;
        EXPECT_EQ(last[3], cardHeight) << width << "x" << height << " below " << below;
    }
    Screen::Resize(1280, 720);
}

/// A grid of a few cards that stacks few on a tall canvas stands up to three one under another there, and more in its
/// tall columns: two cards of a tall page share its height, where side by side they took one row of it.
TEST_F(UiLayout, AGridThatStacksFewOnATallCanvasStandsUpToThreeCardsOneUnderAnother)
{
    const auto grid = Make<GridLayout>(screen, {300, 0});
    grid->gap({10, 10});
    grid->cellSize({100, 30});
    grid->columnsWhenTall(2);
    grid->stacksFewWhenTall(true);
    struct Case {
        int width, height, cards;
        float cardWidth;
    };
    for (const auto& [width, height, cards, cardWidth] :
         {Case{720, 1280, 1, 300}, Case{720, 1280, 2, 300}, Case{720, 1280, 3, 300}, Case{720, 1280, 4, 145},
          Case{720, 1280, 7, 145}, Case{1280, 720, 2, 100}}) {
        const std::vector<Box> places = PlacesOfCards(grid, width, height, cards);
        ASSERT_EQ(places.size(), static_cast<size_t>(cards));
        EXPECT_EQ(places.back()[2], cardWidth) << width << "x" << height << " " << cards;
        const float perRow = width > height ? 3 : 300 / cardWidth;
        EXPECT_EQ(places.back()[1], 40 * std::floor(static_cast<float>(cards - 1) / std::round(perRow)))
            << width << "x" << height << " " << cards;
    }
    Screen::Resize(1280, 720);
}

/// A grid that centres its last line stands the cells of a last line short of its columns in the line's middle, and
/// leaves full lines and a single short line where they stand; one that does not keeps them at the line's start.
TEST_F(UiLayout, AGridThatCentresItsLastLineStandsItsFewLastCellsInTheMiddle)
{
    const auto grid = Make<GridLayout>(screen, {320, 0});
    grid->gap({10, 10});
    grid->cellSize({100, 30});
    struct Case {
        bool centres;
        int cards;
        std::vector<float> lefts;
    };
    for (const auto& [centres, cards, lefts] : {
             Case{true, 5, {0, 110, 220, 55, 165}},
             Case{true, 4, {0, 110, 220, 110}},
             Case{true, 6, {0, 110, 220, 0, 110, 220}},
             Case{true, 2, {0, 110}},
             Case{false, 5, {0, 110, 220, 0, 110}},
         }) {
        grid->centresLastLine(centres);
        ShowCards(grid, cards);
        const std::vector<Box> places = Places(grid);
        ASSERT_EQ(places.size(), lefts.size());
        for (size_t i = 0; i < lefts.size(); ++i)
            EXPECT_EQ(places[i][0], lefts[i]) << cards << " cards, the " << i << "th, centred: " << centres;
    }
}

/// A few rows of a grid, stopped at their tallest short of its view's height, stand in the middle of that height: on a
/// tall canvas those of a grid that stacks few there, and on a wide one those of a grid that stands them in the middle
/// there; rows that need it all, and rows on the other shape, start at its top.
TEST_F(UiLayout, AFewRowsStoppedAtTheirTallestStandInTheMiddleOfTheirView)
{
    const auto makeGrid = [&] {
        const auto view = MakeView(screen, {210, 300});
        view->fillsView(true);
        const auto grid = view->content()->AddComponent<GridLayout>();
        grid->gap({10, 10});
        grid->cellSize({100, 100});
        return grid;
    };
    const auto stacksFew = makeGrid();
    stacksFew->tallestCellWhenTall(120);
    stacksFew->columnsWhenTall(2);
    stacksFew->stacksFewWhenTall(true);
    const auto middleWhenWide = makeGrid();
    middleWhenWide->columns(2);
    middleWhenWide->tallestCell(120);
    middleWhenWide->middleWhenWide(true);
    struct Case {
        Handle<GridLayout> grid;
        int width, height, cards;
        float top, cardHeight;
    };
    for (const auto& [grid, width, height, cards, top, cardHeight] : {
             Case{stacksFew, 720, 1280, 1, 90, 120},
             Case{stacksFew, 720, 1280, 2, 25, 120},
             Case{stacksFew, 720, 1280, 3, 0, 100},
             Case{stacksFew, 1280, 720, 1, 0, 100},
             Case{middleWhenWide, 1280, 720, 2, 90, 120},
             Case{middleWhenWide, 1280, 720, 4, 25, 120},
             Case{middleWhenWide, 1280, 720, 6, 0, 100},
             Case{middleWhenWide, 720, 1280, 2, 0, 120},
         }) {
        const std::vector<Box> places = PlacesOfCards(grid, width, height, cards);
        const char* which = grid == stacksFew ? "stacks few" : "middle when wide";
        ASSERT_EQ(places.size(), static_cast<size_t>(cards));
        EXPECT_EQ(places.front()[1], top) << which << " " << width << "x" << height << " " << cards;
        EXPECT_EQ(places.front()[3], cardHeight) << which << " " << width << "x" << height << " " << cards;
    }
    Screen::Resize(1280, 720);
}

/// On a tall canvas the cards of a grid that grows its cells there take the columns in which they stand largest within
/// its width and the canvas's height that it is left, up to their most; where they need more than that height at their
/// own size, and on a wide canvas, they keep it.
TEST_F(UiLayout, AGridsCellsGrowOnATallCanvasInTheColumnsThatFillItsHeight)
{
    const auto grid = Make<GridLayout>(screen, {400, 0});
    grid->cellSize({100, 100});
    grid->growCellsWhenTall(3);
    // A tall window's canvas is 960 units wide at 720 pixels, and 1707 high at 1280: 700 are left.
    grid->leaveWhenTall(1007);
    ExpectTheLastCardsPlaces(grid, {
                                       GrownCells{720, 1280, 1, 300, 1},
                                       GrownCells{720, 1280, 2, 300, 1},
                                       GrownCells{720, 1280, 4, 200, 2},
                                       GrownCells{720, 1280, 6, 200, 2},
                                       GrownCells{720, 1280, 30, 100, 4},
                                       GrownCells{1280, 720, 4, 100, 4},
                                   });
}

/// On a tall canvas the cards of a grid that narrows its cells there, which no columns hold at their size within the
/// height that it is left, narrow to the fewest columns whose rows it holds, down to their least share of their width;
/// cards that would narrow further, and a wide canvas's, keep their width.
TEST_F(UiLayout, AGridsCellsNarrowOnATallCanvasToTheColumnsWhoseRowsItsHeightHolds)
{
    const auto grid = Make<GridLayout>(screen, {480, 0});
    grid->cellSize({200, 100});
    grid->narrowCellsWhenTall(0.8f);
    // A tall window's canvas is 1707 units high at 1280 pixels: about 157 are left, the height of one row.
    grid->leaveWhenTall(1550);
    struct Case {
        int width, height, cards;
        Box last;
    };
    for (const auto& [width, height, cards, last] : {
             Case{720, 1280, 3, {320, 0, 160, 100}},
             Case{720, 1280, 4, {200, 100, 200, 100}},
             Case{1280, 720, 3, {0, 100, 200, 100}},
         }) {
        const std::vector<Box> places = PlacesOfCards(grid, width, height, cards);
        ASSERT_EQ(places.size(), static_cast<size_t>(cards));
        EXPECT_EQ(places.back(), last) << width << "x" << height << " " << cards;
    }
    Screen::Resize(1280, 720);
}

/// On a wide canvas a grid's cells grow as they do on a tall one, in the canvas's height less what the grid leaves
/// there: a few cards grow in the columns that fill the most of it, many keep their size, and a tall canvas keeps them.
TEST_F(UiLayout, AGridsCellsGrowOnAWideCanvasInTheColumnsThatFillItsHeight)
{
    const auto grid = Make<GridLayout>(screen, {400, 0});
    grid->cellSize({100, 100});
    grid->growCellsWhenWide(3);
    grid->leaveWhenWide(320);
    ExpectTheLastCardsPlaces(grid, {
                                       GrownCells{1280, 720, 1, 300, 1},
                                       GrownCells{1280, 720, 4, 200, 2},
                                       GrownCells{1280, 720, 30, 100, 4},
                                       GrownCells{720, 1280, 4, 100, 4},
                                   });
}

/// A grid whose cells grow with the canvas, in the view that scrolls it, grows them no taller than that view, and to
/// the view's new height in the pass that resizes the view; in a view shorter than a card the cards keep their size. A
/// short view under a tall header grew a few cards to the canvas's share, below the view, cut off.
TEST_F(UiLayout, AGridsGrownCellsStandNoTallerThanTheViewThatScrollsThem)
{
    const auto column = Make<ColumnLayout>(screen, {400, 720});
    const auto header = MakeGrowing(column->node(), 0);
    const auto view = MakeView(column->node(), {400, 0});
    view->node()->AddComponent<LayoutItem>()->grow(1);
    const auto grid = view->content()->AddComponent<GridLayout>();
    grid->cellSize({100, 100});
    grid->growCellsWhenWide(3);
    // The canvas of a 1280x720 window is 720 units tall: 400 are left, where a card grows to 300 units.
    grid->leaveWhenWide(320);
    ShowCards(grid, 1);
    struct Case {
        float headerHeight, cardHeight;
    };
    for (const auto& [headerHeight, cardHeight] :
         {Case{320, 300}, Case{520, 200}, Case{570, 150}, Case{400, 300}, Case{670, 100}, Case{320, 300}}) {
        header->minSize({0, headerHeight});
        const std::vector<Box> places = Places(grid);
        ASSERT_EQ(places.size(), 1u);
        EXPECT_EQ(places[0][3], cardHeight) << "under a header " << headerHeight << " tall";
    }
}

/// A child that grows on a wide canvas and not on a tall one takes what it holds there, and a centred column then
/// stands its children together in its middle; on a tall canvas lower than the height from which its tall grow holds,
/// it grows as on a wide one.
TEST_F(UiLayout, AChildGrowsByItsTallGrowOnATallCanvas)
{
    const auto column = Make<ColumnLayout>(screen, {300, 400});
    column->gap(10);
    column->justify(Justify::Center);
    const auto panel = MakeGrowing(column->node(), 1);
    panel->minSize({0, 50});
    Make<Image>(column->node(), {0, 40});
    struct Case {
        int width, height;
        float tallGrow, fromHeight;
        std::vector<Box> places;
    };
    // A 720x1280 window's canvas is 1706.7 units high, a 540x960 one's 1280.
    for (const auto& [width, height, tallGrow, fromHeight, places] : {
             Case{1280, 720, 0, 0, {Box{0, 0, 300, 350}, Box{0, 360, 300, 40}}},
             Case{720, 1280, 0, 0, {Box{0, 150, 300, 50}, Box{0, 210, 300, 40}}},
             Case{720, 1280, -1, 0, {Box{0, 0, 300, 350}, Box{0, 360, 300, 40}}},
             Case{720, 1280, 0, 1706, {Box{0, 150, 300, 50}, Box{0, 210, 300, 40}}},
             Case{720, 1280, 0, 1707, {Box{0, 0, 300, 350}, Box{0, 360, 300, 40}}},
             Case{540, 960, 0, 1280, {Box{0, 150, 300, 50}, Box{0, 210, 300, 40}}},
             Case{1280, 720, 0, 100, {Box{0, 0, 300, 350}, Box{0, 360, 300, 40}}},
         }) {
        Screen::Resize(width, height);
        panel->growWhenTall(tallGrow);
        panel->growWhenTallFromHeight(fromHeight);
        EXPECT_EQ(Places(column), places) << width << "x" << height << " " << tallGrow << " from " << fromHeight;
    }
    Screen::Resize(1280, 720);
}

/// On a tall canvas a node takes its tall height in place of the one it was given: a number sets it, 0 leaves it its
/// content's; elsewhere, and where none is set, it keeps its own. A node that takes a wide canvas from a height for a
/// tall one does so there too, on a 4:3 screen's canvas of 960 units, and not on a 16:9 one's 720 or on the 800 of
/// 800x600, narrower than the design.
TEST_F(UiLayout, ANodeTakesItsTallHeightOnATallCanvas)
{
    const auto column = Make<ColumnLayout>(screen, {300, 600});
    const auto list = Make<ColumnLayout>(column->node(), {0, 100});
    Make<Image>(list->node(), {0, 40});
    Make<Image>(list->node(), {0, 40});
    const auto item = list->node()->AddComponent<LayoutItem>();
    struct Case {
        int width, height;
        float tallHeight, fromHeight, expected;
    };
    for (const auto& [width, height, tallHeight, fromHeight, expected] : {
             Case{1280, 720, 250, 0, 100},
             Case{1280, 720, 0, 0, 100},
             Case{720, 1280, 250, 0, 250},
             Case{720, 1280, 0, 0, 80},
             Case{720, 1280, -1, 0, 100},
             Case{1024, 768, 250, 0, 100},
             Case{1024, 768, 250, 960, 250},
             Case{1024, 768, 250, 961, 100},
             Case{1280, 720, 250, 900, 100},
             Case{800, 600, 250, 900, 100},
             Case{720, 1280, 250, 5000, 250},
         }) {
        Screen::Resize(width, height);
        item->heightWhenTall(tallHeight);
        item->tallFromHeight(fromHeight);
        EXPECT_EQ(Places(column).at(0)[3], expected)
            << width << "x" << height << " " << tallHeight << " from " << fromHeight;
    }
    Screen::Resize(1280, 720);
}

/// On a tall canvas a growing node stretched across its column keeps to its tall limits in place of its own, down and
/// across: a number sets one, 0 sets none; elsewhere, and where none is set, its own limit holds.
TEST_F(UiLayout, ANodeKeepsToItsTallLimitsOnATallCanvas)
{
    const auto column = Make<ColumnLayout>(screen, {300, 600});
    const auto item = MakeGrowing(column->node(), 1);
    item->maxSize({100, 100});
    struct Case {
        int width, height;
        float tallLimit, across, down;
    };
    for (const auto& [width, height, tallLimit, expectedWidth, expectedHeight] : {
             Case{1280, 720, 250, 100, 100},
             Case{1280, 720, 0, 100, 100},
             Case{720, 1280, 250, 250, 250},
             Case{720, 1280, 0, 300, 600},
             Case{720, 1280, -1, 100, 100},
         }) {
        Screen::Resize(width, height);
        item->maxHeightWhenTall(tallLimit);
        item->maxWidthWhenTall(tallLimit);
        const Box place = Places(column).at(0);
        EXPECT_EQ(place[2], expectedWidth) << width << "x" << height << " " << tallLimit;
        EXPECT_EQ(place[3], expectedHeight) << width << "x" << height << " " << tallLimit;
    }
    Screen::Resize(1280, 720);
}

/// A window kept within its parent is no taller than the parent either, and what grows in it gives up the height; where
/// the parent has the room, it keeps its own. A window designed as tall as a wide screen allows keeps that height with
/// no margin.
TEST_F(UiLayout, AWindowKeptWithinItsParentIsNoTallerThanIt)
{
    const auto parent = Make<Image>(screen, {500, 300});
    const auto window = Make<ColumnLayout>(parent->node(), {400, 600});
    Make<Image>(window->node(), {0, 50});
    MakeGrowing(window->node(), 1);
    window->node()->AddComponent<LayoutItem>()->keepWithin(16);
    for (const auto& [parentHeight, height, rest] :
         {std::tuple{300.0f, 300.0f, 250.0f}, std::tuple{610.0f, 600.0f, 550.0f}, std::tuple{800.0f, 600.0f, 550.0f}}) {
        parent->node()->sizeDelta({500, parentHeight});
        const std::vector<Box> places = Places(parent);
        ASSERT_EQ(places.size(), 1u);
        EXPECT_EQ(places[0][3], height) << parentHeight;
        EXPECT_EQ(Places(window).at(1)[3], rest) << parentHeight;
    }
}

/// A window as tall as what it holds keeps its margin from the parent's top and foot as from its sides, as far as what
/// it holds gives way: a list as long as it holds scrolls within it, where the hero invitation's fourteen heroes on a
/// narrow phone stood it against both edges. Parts that give way no further bring it nearer the edges, no nearer than
/// they need, as a hero's growth result that needs a 720-unit screen's whole height, and never past them.
TEST_F(UiLayout, AWindowAsTallAsItsContentKeepsItsMarginAsFarAsItsContentGivesWay)
{
    const auto parent = Make<Image>(screen, {500, 720});
    const auto window = Make<ColumnLayout>(parent->node(), {400, 0});
    window->node()->AddComponent<LayoutItem>()->keepWithin(16);
    const auto fixed = Make<LayoutItem>(window->node());
    const auto list = MakeView(window->node(), {});
    list->fitsAlong(true);
    const auto rows = Make<LayoutItem>(list->content());
    list->content()->AddComponent<ColumnLayout>();
    struct Case {
        float fixedHeight, listLength, parentHeight;
        Box window;
    };
    for (const auto& [fixedHeight, listLength, parentHeight, placed] : {
             Case{50, 300, 720, {50, 185, 400, 350}},
             Case{50, 660, 720, {50, 16, 400, 688}},
             Case{50, 1200, 1024, {50, 16, 400, 992}},
             Case{700, 0, 720, {50, 10, 400, 700}},
             Case{700, 100, 720, {50, 10, 400, 700}},
             Case{720, 0, 720, {50, 0, 400, 720}},
             Case{800, 0, 720, {50, 0, 400, 720}},
             Case{688, 0, 720, {50, 16, 400, 688}},
         }) {
        fixed->minSize({0, fixedHeight});
        rows->minSize({0, listLength});
        parent->node()->sizeDelta({500, parentHeight});
        EXPECT_EQ(Places(parent).at(0), placed)
            << fixedHeight << " and a list of " << listLength << " in " << parentHeight;
    }
}

/// A view that fits its content along is as long as that content where its column has the room, leaving the rest to
/// what grows, and scrolls where it has not; without, it asks for nothing and only a grow gives it room.
TEST_F(UiLayout, AViewThatFitsAlongTakesItsContentsLengthWhereThereIsRoomAndScrollsWhereNot)
{
    const auto column = Make<ColumnLayout>(screen, {200, 400});
    column->gap(10);
    const auto view = MakeView(column->node(), {});
    view->content()->AddComponent<ColumnLayout>()->gap(10);
    for (int i = 0; i < 2; ++i)
        Make<Image>(view->content(), {0, 100});
    MakeGrowing(column->node(), 1);
    struct Case {
        bool fits;
        float columnHeight;
        std::vector<Box> places;
    };
    for (const auto& [fits, columnHeight, places] : {
             Case{false, 400, {Box{0, 0, 200, 0}, Box{0, 10, 200, 390}}},
             Case{true, 400, {Box{0, 0, 200, 210}, Box{0, 220, 200, 180}}},
             Case{true, 150, {Box{0, 0, 200, 140}, Box{0, 150, 200, 0}}},
         }) {
        view->fitsAlong(fits);
        column->node()->sizeDelta({200, columnHeight});
        EXPECT_EQ(Places(column), places) << fits << " " << columnHeight;
        EXPECT_EQ(view->content()->size().y, 210) << fits << " " << columnHeight;
    }
}

/// A grid that holds room for cells not made yet makes a view that fits along as long as all of them, where the rest
/// grows into what they leave, and scrolls where the column is shorter; such a view follows the cells that a wide
/// canvas grows, where the view of a tall canvas's smaller cells held them to its height after a resize and the team
/// screen's list kept a few small cards over an empty band.
TEST_F(UiLayout, AViewThatFitsAlongHoldsTheRoomOfCellsNotMadeYetAndTheCellsThatTheCanvasGrows)
{
    const auto column = Make<ColumnLayout>(screen, {400, 600});
    const auto view = MakeView(column->node(), {400, 0});
    view->fitsAlong(true);
    const auto grid = view->content()->AddComponent<GridLayout>();
    grid->cellSize({100, 100});
    MakeGrowing(column->node(), 1);
    ShowCards(grid, 2);
    struct Case {
        int room;
        float viewHeight, restHeight;
    };
    // Four cells a line; the column holds six lines.
    for (const auto& [room, viewHeight, restHeight] :
         {Case{0, 100, 500}, Case{8, 200, 400}, Case{13, 400, 200}, Case{40, 600, 0}, Case{1, 100, 500}}) {
        grid->roomForCells(room);
        const std::vector<Box> places = Places(column);
        ASSERT_EQ(places.size(), 2u);
        EXPECT_EQ(places[0][3], viewHeight) << "room for " << room;
        EXPECT_EQ(places[1][3], restHeight) << "room for " << room;
    }
    grid->roomForCells(0);
    // The canvas of a 1280x720 window is 720 units tall: 400 are left, where the two cells grow to 200 units.
    grid->growCellsWhenWide(3);
    grid->leaveWhenWide(320);
    Screen::Resize(720, 1280);
    EXPECT_EQ(Places(column)[0][3], 100) << "on a tall canvas";
    Screen::Resize(1280, 720);
    EXPECT_EQ(Places(column)[0][3], 200) << "on a wide canvas, after a tall one";
}

/// A row of buttons that scrolls sideways, in a bar as tall as its lines, as the lobby's bottom bar is built.
struct ButtonBar {
    Handle<Node> bar, before, after;
    Handle<ScrollView> view;
    Handle<GridLayout> grid;
    List<Handle<Node>> cells;
};

TEST(UiGrid, TallRowsHoldEveryCellInTheWidthUpToTheMostAndTheRoomDown)
{
    struct Case {
        int cells;
        float width;
        int mostRows;
        float room;
        int rows;
    };
    // 132x156-unit cells 10 apart: six fit in 920 units, six and a half do not make seven; three rows fit in 488
    // units down, and a row in less than one still stands.
    for (const auto& [cells, width, mostRows, room, rows] :
         {Case{21, 920, 4, 0, 4}, Case{8, 920, 4, 0, 2}, Case{6, 920, 4, 0, 1}, Case{7, 920, 4, 0, 2},
          Case{30, 920, 4, 0, 4}, Case{3, 100, 4, 0, 3}, Case{1, 920, 0, 0, 1}, Case{0, 920, 4, 0, 1},
          Case{12, 842, 4, 0, 2}, Case{12, 841, 4, 0, 3}, Case{21, 536, 4, 488, 3}, Case{21, 536, 4, 487, 2},
          Case{21, 536, 4, 654, 4}, Case{21, 536, 4, 100, 1}, Case{8, 920, 4, 156, 1}})
        EXPECT_EQ(GridLayout::TallRows(cells, width, 132, 10, mostRows, room, 156, 10), rows)
            << cells << " in " << width << " by " << room;
}

class UiButtonBar : public UiFixture {
protected:
    ButtonBar MakeBar(int count)
    {
        ButtonBar made;
        made.bar = Node::Create("Bar", screen);
        made.bar->anchorMin({0, 0});
        made.bar->anchorMax({1, 0});
        made.bar->pivot({0.5f, 0});
        made.bar->AddComponent<SizeFitter>()->Fit(false, true);
        made.view = Stretched<ScrollView>(made.bar);
        made.view->horizontal(true);
        made.view->vertical(false);
        made.view->fitsAcross(true);
        const auto viewport = Stretched<Mask>(made.view->node());
        made.view->viewport(viewport->node());
        made.view->content(Node::Create("Content", viewport->node()));
        made.view->content()->anchorMin({0, 0});
        made.view->content()->anchorMax({0, 1});
        made.view->content()->pivot({0, 0.5f});
        made.grid = made.view->content()->AddComponent<GridLayout>();
        made.grid->cellSize({132, 156});
        made.grid->gap({10, 10});
        made.grid->padding({36, 12, 36, 28});
        made.grid->rows(1);
        made.grid->rowsWhenTall(4);
        made.grid->leaveWhenTall(760);
        made.grid->rowInPages(true);
        for (int i = 0; i < count; ++i)
            made.cells.Add(Make<Image>(made.view->content())->node());
        // As the hub's: a band at each edge, over the view.
        made.before = Node::Create("Before", made.bar);
        made.before->SetAnchors({0, 0}, {0, 1});
        made.before->pivot({0, 0.5f});
        made.before->sizeDelta({28, 0});
        made.after = Node::Create("After", made.bar);
        made.after->SetAnchors({1, 0}, {1, 1});
        made.after->pivot({1, 0.5f});
        made.after->sizeDelta({28, 0});
        made.view->startMark(made.before);
        made.view->endMark(made.after);
        return made;
    }

    template <class T>
    Handle<T> Stretched(Handle<Node> parent)
    {
        const Handle<Node> node = Node::Create(ClassName(typeid(T)), parent);
        node->anchorMin({0, 0});
        node->anchorMax({1, 1});
        return node->AddComponent<T>();
    }

    /// Where the view shows what it scrolls, on the screen: its clip.
    static Rect Seen(const ButtonBar& made) { return ShownOnScreen(*made.view); }

    /// The buttons that an edge of what the view shows cuts, partly in sight.
    static List<int> CutButtons(const ButtonBar& made)
    {
        // A page's first button stands where the view's clip begins: within half a pixel counts as whole.
        constexpr float Rounding = 0.5f;
        const Rect view = Seen(made);
        List<int> cut;
        for (int i = 0; i < made.cells.Count(); ++i) {
            const Rect cell = Canvas::ScreenRectOf(*made.cells[i]);
            if (cell.xMax() > view.xMin() + Rounding && cell.xMin() < view.xMax() - Rounding &&
                (cell.xMin() < view.xMin() - Rounding || cell.xMax() > view.xMax() + Rounding))
                cut.Add(i);
        }
        return cut;
    }
};

/// On a tall screen the bar takes as many lines as hold its buttons in sight, each as full as the width holds, and
/// grows to hold them; at 16:9 and 4:3 it keeps one line. Where the rows that the height holds take fewer than all
/// buttons, they stand in pages as wide as the screen, whose columns lie whole in it, and so does a single row, whose
/// last button in sight the view's edge cut. Each edge past which buttons still lie says so, and scrolling to any
/// button brings it and the rest of its page in sight whole.
TEST_F(UiButtonBar, TakesLinesByTheScreensShapeGrowsWithThemAndBringsEachButtonInSight)
{
    struct Case {
        int width, height, cells;
        int columns, rows, pages;
        float barHeight;
        bool scrolls;
    };
    // A newcomer's hub has 8 buttons, a veteran's 21. Clear of the edges' marks, a tall canvas 576 units wide holds
    // three across, 896 five, 960 six, 1280 eight, as a wide one does, and one 1707 wide eleven; below the 760 units
    // that the bar leaves, a canvas 1024 units tall holds one row, 1200 or 1280 two, 1365 three, 1706 four.
    for (const auto& [width, height, cells, columns, rows, pages, barHeight, scrolls] : {
             Case{1280, 720, 21, 24, 1, 3, 196, true},  Case{1280, 720, 8, 8, 1, 1, 196, false},
             Case{1024, 768, 21, 24, 1, 3, 196, true},  Case{1024, 768, 8, 8, 1, 1, 196, false},
             Case{2560, 1080, 21, 22, 1, 2, 196, true}, Case{2560, 1080, 8, 8, 1, 1, 196, false},
             Case{432, 768, 21, 21, 1, 7, 196, true},   Case{432, 768, 8, 9, 1, 3, 196, true},
             Case{432, 768, 3, 3, 1, 1, 196, false},    Case{432, 900, 21, 12, 2, 4, 362, true},
             Case{432, 900, 8, 6, 2, 2, 362, true},     Case{432, 960, 21, 12, 2, 4, 362, true},
             Case{432, 960, 8, 6, 2, 2, 362, true},     Case{672, 1024, 21, 10, 3, 2, 528, true},
             Case{672, 1024, 8, 5, 2, 1, 362, false},   Case{720, 1024, 21, 12, 3, 2, 528, true},
             Case{720, 1024, 8, 6, 2, 1, 362, false},   Case{720, 1280, 21, 6, 4, 1, 694, false},
             Case{720, 1280, 19, 6, 4, 1, 694, false},  Case{720, 1280, 8, 6, 2, 1, 362, false},
             Case{720, 1280, 30, 12, 4, 2, 694, true},  Case{960, 1280, 21, 8, 3, 1, 528, false},
             Case{960, 1280, 8, 8, 1, 1, 196, false},
         }) {
        Screen::Resize(width, height);
        const ButtonBar made = MakeBar(cells);
        world.Step();
        const std::string shape = std::to_string(width) + "x" + std::to_string(height) + " " + std::to_string(cells);
        EXPECT_EQ(made.grid->linesInUse().x, columns) << shape;
        EXPECT_EQ(made.grid->linesInUse().y, rows) << shape;
        EXPECT_EQ(made.grid->pagesInUse(), pages) << shape;
        EXPECT_EQ(made.grid->cellSize(), Vector2(132, 156)) << shape;
        EXPECT_FLOAT_EQ(made.bar->size().y, barHeight) << shape;
        EXPECT_FALSE(made.before->activeSelf()) << shape;
        EXPECT_EQ(made.after->activeSelf(), scrolls) << shape;

        for (const Handle<Node>& cell : made.cells)
            EXPECT_EQ(cell->size(), Vector2(132, 156)) << shape;
        // No row cuts a button at the edge: each lies whole in the view or wholly past it.
        EXPECT_EQ(CutButtons(made), List<int>{}) << shape;

        for (int i = 0; i < cells; ++i) {
            made.view->horizontalPosition(ExtensionMethods::GetNormalizedPositionByIndex(made.view, i, 0, 0));
            world.Step();
            const Rect view = Seen(made);
            const Rect cell = Canvas::ScreenRectOf(*made.cells[i]);
            EXPECT_TRUE(cell.xMin() >= view.xMin() - 0.5f && cell.xMax() <= view.xMax() + 0.5f)
                << shape << " button " << i;
            EXPECT_EQ(CutButtons(made), List<int>{}) << shape << " at button " << i;
        }
        if (scrolls) {
            made.view->horizontalPosition(1);
            world.Step();
            EXPECT_TRUE(made.before->activeSelf()) << shape;
            EXPECT_FALSE(made.after->activeSelf()) << shape;
        }
        DestroyImmediate(made.bar);
        world.Step();
    }
    Screen::Resize(1280, 720);
}

/// Pages come to rest whole wherever the view is left: between two, after a notch of the wheel, once a button is
/// revealed and when the window changes its shape.
TEST_F(UiButtonBar, PagesComeToRestWhole)
{
    Screen::Resize(720, 1024);
    const ButtonBar made = MakeBar(21);
    world.Step();
    const auto settle = [&] {
        for (int frame = 0; frame < 60; ++frame)
            world.Step();
    };
    struct Case {
        float from, page;
    };
    // The second page starts 852 units past the first, its six columns later.
    for (const auto& [from, page] : {Case{0.4f, 0}, Case{0.6f, 1}, Case{0.05f, 0}, Case{0.97f, 1}}) {
        made.view->horizontalPosition(from);
        settle();
        EXPECT_FLOAT_EQ(made.view->normalizedPosition().x, page) << from;
        EXPECT_EQ(CutButtons(made), List<int>{}) << from;
    }

    made.view->horizontalPosition(0);
    made.view->OnWheel({0, -1});
    settle();
    EXPECT_FLOAT_EQ(made.view->normalizedPosition().x, 1) << "a notch turns a page";
    made.view->Reveal(*made.cells[2]);
    settle();
    EXPECT_FLOAT_EQ(made.view->normalizedPosition().x, 0) << "the first page holds the third button";
    made.view->Reveal(*made.cells[18]);
    settle();
    EXPECT_FLOAT_EQ(made.view->normalizedPosition().x, 1) << "the second page holds the nineteenth";

    Screen::Resize(672, 1024);
    settle();
    EXPECT_EQ(made.grid->pageWidth(), 5 * 142);
    EXPECT_FLOAT_EQ(made.view->normalizedPosition().x, 1);
    EXPECT_EQ(CutButtons(made), List<int>{});
    Screen::Resize(432, 900);
    settle();
    EXPECT_EQ(made.grid->pagesInUse(), 4);
    EXPECT_EQ(CutButtons(made), List<int>{});
    // A single row's pages, on a narrow phone and on a wide screen.
    for (const auto& [width, height, pages] : {std::tuple{432, 768, 7}, {1280, 720, 3}}) {
        Screen::Resize(width, height);
        settle();
        EXPECT_EQ(made.grid->pagesInUse(), pages) << width << "x" << height;
        EXPECT_EQ(CutButtons(made), List<int>{}) << width << "x" << height;
    }
    // From the last page of a wide screen's row, a live resize to a tall screen, whose rows hold every button, shows
    // them all in the frames that follow it, where the view stood past the content's end over an empty page and sprang
    // back; and to a squarer screen, whose row holds as many pages, its last page whole.
    for (const auto& [width, height, shown] : {std::tuple{720, 1280, 21}, {1024, 768, 5}}) {
        Screen::Resize(1280, 720);
        settle();
        made.view->horizontalPosition(1);
        settle();
        Screen::Resize(width, height);
        world.Step();
        world.Step();
        const Rect view = Seen(made);
        int inView = 0;
        for (const Handle<Node>& cell : made.cells) {
            const Rect rect = Canvas::ScreenRectOf(*cell);
            inView += rect.xMin() >= view.xMin() - 0.5f && rect.xMax() <= view.xMax() + 0.5f;
        }
        EXPECT_EQ(inView, shown) << width << "x" << height;
        EXPECT_EQ(CutButtons(made), List<int>{}) << width << "x" << height;
    }
    DestroyImmediate(made.bar);
    Screen::Resize(1280, 720);
}

/// Pages follow one another as the buttons within a page do: a view that glides from one to the next shows them a
/// gap apart across the pages' meeting, where two pages' margins stood empty between them, and at rest shows one page
/// whole and nothing of its neighbours. On a wide screen, a squarer one and a tall phone's two rows.
TEST_F(UiButtonBar, PagesGlideEdgeToEdge)
{
    for (const auto& [width, height, cells] : {std::tuple{1280, 720, 21}, {1280, 1024, 21}, {432, 960, 21}}) {
        const std::string shape = std::to_string(width) + "x" + std::to_string(height);
        Screen::Resize(width, height);
        const ButtonBar made = MakeBar(cells);
        world.Step();
        const int pages = made.grid->pagesInUse();
        ASSERT_GE(pages, 3) << shape;
        const float range = made.view->content()->size().x - made.view->viewport()->size().x;
        // The gap between two buttons of a page, on the screen.
        const float gap = Canvas::ScreenRectOf(*made.cells[1]).xMin() - Canvas::ScreenRectOf(*made.cells[0]).xMax();
        for (int page = 0; page + 1 < pages; ++page) {
            made.view->horizontalPosition((static_cast<float>(page) + 0.5f) * made.grid->pageWidth() / range);
            std::map<float, std::vector<Rect>> rows;
            for (const Handle<Node>& cell : made.cells) {
                const Rect rect = Canvas::ScreenRectOf(*cell);
                if (rect.Overlaps(Seen(made)))
                    rows[rect.yMin()].push_back(rect);
            }
            for (auto& [top, row] : rows) {
                ASSERT_GE(row.size(), 2u) << shape;
                std::ranges::sort(row, {}, &Rect::xMin);
                for (size_t i = 1; i < row.size(); ++i)
                    EXPECT_NEAR(row[i].xMin() - row[i - 1].xMax(), gap, 0.01f) << shape << " between " << page;
            }
        }
        for (int page = 0; page < pages; ++page) {
            made.view->horizontalPosition(static_cast<float>(page) * made.grid->pageWidth() / range);
            EXPECT_EQ(CutButtons(made), List<int>{}) << shape << " on " << page;
        }
        DestroyImmediate(made.bar);
        world.Step();
    }
    Screen::Resize(1280, 720);
}

TEST_F(UiLayout, ARowThatStacksWhenShortGivesAWrappingTextItsLongestWord)
{
    // A picture beside a column whose text wraps, the row too narrow for both beside the text's longest word.
    const auto outer = Make<ColumnLayout>(screen, {0, 0});
    const auto row = Make<RowLayout>(outer->node());
    row->stacksWhenShort(true);
    row->gap(8);
    Make<Image>(row->node(), {200, 40});
    const auto column = Make<ColumnLayout>(row->node());
    const auto label = MakeLabel(column->node(), "Final reward");
    const float word = label->longestWordWidth();
    ASSERT_GT(word, 20);
    ASSERT_LT(word, label->preferredWidth());
    const auto placesAt = [&](float width) {
        outer->node()->sizeDelta({width, 0});
        return Places(row);
    };
    // Room for the longest word beside the picture: side by side, the text wrapped.
    const std::vector<Box> beside = placesAt(200 + 8 + word + 1);
    ASSERT_EQ(beside.size(), 2u);
    EXPECT_EQ(beside[1][1], 0);
    EXPECT_GE(beside[1][2], word);
    // Less: one under the other, each across the width, where the text was squeezed a letter a line beside it.
    const std::vector<Box> stacked = placesAt(200 + 8 + word - 10);
    ASSERT_EQ(stacked.size(), 2u);
    EXPECT_GE(stacked[1][1], 40);
    EXPECT_GE(stacked[1][2], word);
}

} // namespace
} // namespace orvex
