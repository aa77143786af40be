#include "platform/animation/Animator.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "support/ScreenFaults.h"
#include "support/Workshop.h"
#include "tests/platform/ui/UiFixture.h"

#include <map>

namespace orvex {

class NoteCell final : public RecyclingCell<std::string> {
public:
    static void Describe(Type<NoteCell>& type);
    void UpdateContent(const std::string& item) override { GetComponentInChildren<Label>()->text(item); }
};

REFLECT(NoteCell, Component) {}

class NoteList final : public RecyclingList<std::string> {
public:
    static void Describe(Type<NoteList>& type);
};

REFLECT(NoteList, RecyclingListBase) {}

class Notebook final : public Component {
public:
    static void Describe(Type<Notebook>& type);
    void OnNumber(int number) { calls.push_back(std::to_string(number)); }
    void OnFlag(bool flag) { calls.push_back(flag ? "on" : "off"); }
    void OnText(const std::string& text) { calls.push_back(text); }
    void OnLabel(Handle<Label> label) { calls.push_back(label->text()); }

    List<Handle<Button>> buttons;
    std::vector<std::string> calls;
};

REFLECT(Notebook, Component)
{
    FIELDS(buttons);
    METHODS(OnNumber, OnFlag, OnText, OnLabel);
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using enum ScrollView::Towards;

class UiControls : public UiFixture {
protected:
    /// A copy of a template that is written in the theme.
    Handle<Node> Build(const std::string& xml)
    {
        const Workshop workshop(world);
        for (const char* path : {"theme/Text.xml", "theme/Containers.xml", "theme/Controls.xml", "pictures/Theme.yaml",
                                 "sounds/Theme.yaml"})
            workshop.Borrow(std::string("content/") + path);
        workshop.Write("content/Test.xml", "<Content><Template name='Test'>" + xml + "</Template></Content>");
        return Instantiate(workshop.Open()->Load<Template>("Test.prefab"), screen);
    }

    /// The hub's row of 21 contents, each `entry`.
    static std::string HubContents(const std::string& entry = "<Node/>")
    {
        std::string cells;
        for (int cell = 0; cell < 21; ++cell)
            cells += entry;
        return cells;
    }

    /// The hub's row of 21 contents, in pages, each entry `entry`, in a node of `size` or else filling the screen, as
    /// it stands after a frame; the view has the `marks` attributes, and `beside` stands beside it.
    Handle<ScrollView> BuildRowInPages(const std::string& entry, const std::string& size = "",
                                       const std::string& marks = "", const std::string& beside = "")
    {
        const std::string cells = HubContents(entry);
        const Handle<Node> root = Build((size.empty() ? "<Node anchor='fill'>" : "<Node size='" + size + "'>") + R"(
              <ScrollView flow='Grid' rows='1' rowInPages='true' cellSize='132 156' startAxis='Horizontal'
                          horizontal='true' gap='10' padding='36 12 36 28' anchor='fill' )" +
                                        marks + ">" + cells + "</ScrollView>" + beside + "</Node>");
        world.Step();
        return root->GetComponentInChildren<ScrollView>();
    }

    /// A line of tabs, one of each name, in a column `width` wide, as it stands after a frame.
    struct TabLine {
        Handle<Node> root;
        Handle<ScrollView> view;
        List<Handle<Toggle>> tabs;
    };
    TabLine BuildTabLine(int width, const List<std::string>& names)
    {
        std::string tabs;
        for (const std::string& name : names)
            tabs += "<Tab text='" + name + "'/>";
        const Handle<Node> root = Build("<Column size='" + std::to_string(width) + " 120'><TabBar><Tabs>" + tabs +
                                        "</Tabs></TabBar></Column>");
        world.Step();
        return {root, root->GetComponentInChildren<ScrollView>(), root->GetComponentsInChildren<Toggle>()};
    }

    /// What the layout check finds, each fault with the path of its control below the template's root.
    static List<std::string> FoundLayoutFaults()
    {
        List<std::string> faults;
        for (const LayoutFault& fault : FindLayoutFaults())
            faults.Add(fault.path.substr(fault.path.find("Test/") + 5) + " " + fault.what);
        return faults;
    }

    /// Which of a sideways view's marks, and its bar where it has one, show with its root `width` wide, the view
    /// scrolled to its start and then to its end.
    struct EndsShown {
        bool beforeAtStart, afterAtStart, barAtStart, beforeAtEnd, afterAtEnd;
    };
    EndsShown ScrollToEitherEnd(Node& root, ScrollView& view, float width)
    {
        root.sizeDelta({width, root.sizeDelta().y});
        world.Step();
        EndsShown shown{};
        view.horizontalPosition(0);
        world.Step();
        shown.beforeAtStart = view.startMark()->activeSelf();
        shown.afterAtStart = view.endMark()->activeSelf();
        shown.barAtStart = view.horizontalScrollbar() && view.horizontalScrollbar()->activeSelf();
        view.horizontalPosition(1);
        world.Step();
        shown.beforeAtEnd = view.startMark()->activeSelf();
        shown.afterAtEnd = view.endMark()->activeSelf();
        return shown;
    }

    static List<std::string> Numbered(int count)
    {
        List<std::string> items;
        for (int i = 0; i < count; ++i)
            items.Add(std::to_string(i));
        return items;
    }
};

TEST_F(UiControls, GroupSwitchesTheOldToggleOffFirst)
{
    const auto group = Make<ToggleGroup>(screen);
    const auto a = MakeSolid<Toggle>(group->node(), {100, 100}, {-100, 0});
    const auto b = MakeSolid<Toggle>(group->node(), {100, 100}, {100, 0});
    a->onValueChanged.Add(Note<bool>("a"));
    b->onValueChanged.Add(Note<bool>("b"));

    a->isOn(true);
    a->isOn(true);
    b->isOn(true);
    EXPECT_THAT(TakeHeard(), ElementsAre("a true", "a false", "b true"));
    player.Tap(b);
    EXPECT_THAT(TakeHeard(), ElementsAre("b true")) << "pressed again";
    group->allowSwitchOff(true);
    player.Tap(b);
    EXPECT_THAT(TakeHeard(), ElementsAre("b false"));
}

TEST_F(UiControls, SliderClampsAlsoWhenItsRangeChanges)
{
    const auto slider = Make<Slider>(screen);
    slider->onValueChanged.Add(Note<float>("value"));
    slider->maxValue(10);
    slider->value(99);
    slider->value(11);
    slider->maxValue(4.25f);
    slider->wholeNumbers(true);
    slider->value(std::nanf(""));
    EXPECT_THAT(heard, ElementsAre("value 10", "value 4.25", "value 4", "value 0"));
}

TEST_F(UiControls, InputFieldSetFromCodeKeepsToItsRules)
{
    const auto field = Make<InputField>(screen);
    field->onValueChanged.Add(Note<std::string>("text"));
    field->contentType(InputContent::Integer);
    field->characterLimit(3);
    field->text("-1a-234");
    field->text("-12");
    EXPECT_THAT(heard, ElementsAre("text \"-12\""));
}

/// Enter in a field of several lines puts a new line in place of what is selected, as typing does, and at the caret
/// where nothing is: over a selection it left the selection and broke the line after it.
TEST_F(UiControls, EnterInAFieldOfLinesTakesTheSelection)
{
    const Handle<InputField> field =
        Build(R"(<InputField multiline="true" width="300" height="120"/>)")->GetComponent<InputField>();
    for (const bool selected : {false, true}) {
        player.Type(field, "ab");
        if (selected) {
            world.Push(KeyInput{Key::Control, true});
            player.Press(Key{'A'});
            world.Push(KeyInput{Key::Control, false});
        }
        player.Press(Key::Enter);
        world.Push(TextInput{"c"});
        player.Step();
        EXPECT_EQ(field->text(), selected ? "\nc" : "ab\nc") << (selected ? "all selected" : "nothing selected");
    }
}

TEST_F(UiControls, TemplatesBindMethodsWithTheValueOrAConstant)
{
    const Handle<Node> window = Build(R"x(
        <Column component="Notebook" width="300">
          <Button bind="buttons" click="OnNumber(7)"/>
          <Button bind="buttons" click="OnText(hello); OnFlag(false)"/>
          <Button text="Pass" click="OnLabel(@note)"/>
          <Toggle text="Sound" valueChanged="OnFlag"/>
          <Label id="note" text="a note"/>
        </Column>)x");
    player.Tap(ByMethod("Notebook.OnNumber(7)"));
    player.Tap(ByField("Notebook", "buttons", 1));
    player.Tap(ByText("Pass"));
    player.Tap(ByText("Sound"));
    EXPECT_THAT(window->GetComponent<Notebook>()->calls, ElementsAre("7", "hello", "off", "a note", "on"));
}

TEST_F(UiControls, RecyclingListKeepsFewCellsAndItsPlace)
{
    const Handle<Node> root = Build(R"(
        <List component="NoteList" size="400 300" lanes="2">
          <Row component="NoteCell" bind="m_cellTemplate" skin="card" height="52"><Label/></Row>
        </List>)");
    const auto list = root->GetComponent<NoteList>();
    list->SetCellData(Numbered(10000));
    EXPECT_EQ(list->scrollView()->content()->size().y, 5000 * 60 - 8);

    list->ScrollTo(5001);
    EXPECT_NEAR(Canvas::ScreenRectOf(*list->CellAt(5001)->node()).yMax(), 360 + 150, 0.1f);
    EXPECT_EQ(Canvas::ScreenRectOf(*list->CellAt(5001)->node()).xMax(), 640 + 200);
    list->SetCellData(Numbered(6000), false);
    EXPECT_TRUE(player.Sees(ByText("5001")));
    list->scrollView()->verticalPosition(0);
    world.Step();
    EXPECT_TRUE(player.Sees(ByText("5999")));
    EXPECT_LT(list->scrollView()->content()->childCount(), 24);

    list->SetCellData(Numbered(1), false);
    EXPECT_EQ(root->GetComponentsInChildren<NoteCell>().Count(), 1);
    list->SetCellData({});
    EXPECT_FALSE(root->GetComponentInChildren<NoteCell>());
}

/// A list that fills the screen lays its cells out at the new width and shows the rows that the new height holds in the
/// frame of a live resize, as it stands in the frames after.
TEST_F(UiControls, RecyclingListFollowsALiveResizeInItsFrame)
{
    const Handle<Node> root = Build(R"(
        <List component="NoteList" anchor="fill" lanes="2">
          <Row component="NoteCell" bind="m_cellTemplate" skin="card" height="52"><Label/></Row>
        </List>)");
    const auto list = root->GetComponent<NoteList>();
    list->SetCellData(Numbered(200));
    world.Step();
    // Where each shown cell stands, by its number.
    const auto cells = [&] {
        std::map<std::string, Rect> shown;
        for (const auto& cell : root->GetComponentsInChildren<NoteCell>()) {
            if (cell->activeInHierarchy())
                shown[cell->GetComponentInChildren<Label>()->text()] = Canvas::ScreenRectOf(*cell->node());
        }
        return shown;
    };
    for (const auto& [width, height] :
         {std::pair{432, 768}, std::pair{2560, 1080}, std::pair{720, 1280}, std::pair{1280, 720}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        world.Step();
        const auto first = cells();
        for (int frame = 0; frame < 3; ++frame)
            world.Step();
        EXPECT_EQ(first, cells());
    }
}

TEST_F(UiControls, RecyclingListMeasuresCellsWithoutAHeightAlsoWhenFilledHidden)
{
    const Handle<Node> window = Build(R"(
        <Column size="200 300" active="false">
          <List component="NoteList">
            <Column component="NoteCell" bind="m_cellTemplate" padding="5"><Label/></Column>
          </List>
        </Column>)");
    const auto list = window->GetComponentInChildren<NoteList>(true);
    list->SetCellData({"Short", "A line that has to wrap once", "Short"});
    window->SetActive(true);
    world.Step();
    ASSERT_TRUE(list->CellAt(2));
    EXPECT_EQ(list->CellAt(1)->node()->size(), Vector2(200, 60));
    EXPECT_EQ(list->scrollView()->content()->size().y, 35 + 8 + 60 + 8 + 35);
}

/// A notch of the wheel brings the next row, or the one before, to the view's start, and never carries the content past
/// its ends; a row that a drag left half hidden is the first to come.
TEST_F(UiControls, TheWheelScrollsListsByRows)
{
    // Ten rows 100 apart after a padding of 8; the view shows three, so its start can go from 0 to 708.
    std::string rows;
    for (int row = 0; row < 10; ++row)
        rows += "<Node height='92'/>";
    const Handle<Node> root = Build("<Row size='1200 700'><ScrollView name='Long' size='400 300' padding='8' gap='8'>" +
                                    rows + "</ScrollView><ScrollView name='Short' size='400 300'>" +
                                    "<Node height='92'/><Node height='92'/></ScrollView></Row>");
    const auto view = root->FindDescendant("Long")->GetComponent<ScrollView>();
    const auto hiddenBefore = [&] { return view->content()->anchoredPosition().y; };

    struct Case {
        float from;
        std::vector<float> notches;
        float to;
    };
    const Case cases[] = {
        {0, {-1}, 108},  // down a row, leaving the padding above the first
        {108, {1}, 0},   // up again, with the padding
        {0, {1}, 0},     // nothing before the start
        {0, {-3}, 308},  // three notches in one frame
        {50, {-1}, 108}, // halfway through the first row
        {50, {1}, 0},
        {608, {-1}, 708}, // the last full step
        {650, {-1}, 708}, // a step cut short by the end
        {708, {-1}, 708}, // nothing after the end
        {708, {1}, 608},
        {0, {-0.5f}, 0}, // half a notch waits for its other half
        {0, {-0.5f, -0.5f}, 108},
        {0, {-0.5f, 0.5f, -0.5f}, 0}, // a turn back drops what was turned before it
        {0, {-1e9f}, 708},
        {0, {std::nanf("")}, 0},
    };
    for (const Case& each : cases) {
        view->content()->anchoredPosition({0, each.from});
        for (const float notches : each.notches)
            view->OnWheel({0, notches});
        EXPECT_EQ(hiddenBefore(), each.to) << "from " << each.from << " by " << testing::PrintToString(each.notches);
        view->OnWheel({0, 1e-3f}); // forgets a half notch
    }

    // The mouse turns the view under it; a view that holds all of its rows stays.
    view->content()->anchoredPosition({});
    Input::Push(PointerInput{PointerInput::Action::Move, Canvas::ScreenRectOf(*view->node()).center()});
    Input::Push(WheelInput{{0, -2}});
    world.Step();
    EXPECT_EQ(hiddenBefore(), 208);
    const auto shortView = root->FindDescendant("Short")->GetComponent<ScrollView>();
    shortView->OnWheel({0, -1});
    EXPECT_EQ(shortView->content()->anchoredPosition().y, 0);
}

/// A recycling list has cells only around the view, and a row sideways is a column: the wheel still moves by one.
TEST_F(UiControls, TheWheelScrollsRecycledAndSidewaysListsByRows)
{
    const Handle<Node> root = Build(R"(
        <Row size='1200 700'>
          <List component="NoteList" size="400 300">
            <Row component="NoteCell" bind="m_cellTemplate" height="96"><Label/></Row>
          </List>
          <ScrollView name='Sideways' size='300 100' flow='Row' horizontal='true'>
            <Node width='120'/><Node width='120'/><Node width='120'/><Node width='120'/>
          </ScrollView>
        </Row>)");
    const auto list = root->GetComponentInChildren<NoteList>();
    list->SetCellData(Numbered(1505));
    world.Step();
    const auto view = list->scrollView();
    view->OnWheel({0, -1});
    EXPECT_EQ(view->content()->anchoredPosition().y, 104);
    list->ScrollTo(1000);
    world.Step();
    view->OnWheel({0, 1});
    world.Step();
    view->OnWheel({0, 1});
    EXPECT_EQ(view->content()->anchoredPosition().y, 998 * 104);

    const auto sideways = root->FindDescendant("Sideways")->GetComponent<ScrollView>();
    sideways->OnWheel({0, -1});
    EXPECT_EQ(sideways->content()->anchoredPosition().x, -128);
    sideways->OnWheel({-1, 0});
    EXPECT_EQ(sideways->content()->anchoredPosition().x, 0);
}

/// A notch of the wheel rests the next row of a view with marks beside its start's mark, as the hub's row of contents
/// is built, where the row stopped under the mark; the first row still rests at the content's start.
TEST_F(UiControls, TheWheelRestsARowBesideTheStartsMark)
{
    const Handle<Node> root = Build(R"(
        <Node size='400 160'>
          <ScrollView flow='Row' horizontal='true' gap='10' padding='20 0 20 0' anchor='fill' startMark='@before'
                      endMark='@after'>
            <Node width='132'/><Node width='132'/><Node width='132'/><Node width='132'/><Node width='132'/>
          </ScrollView>
          <Row id='before' anchor='fill-left' width='28' active='false'/>
          <Row id='after' anchor='fill-right' width='28' active='false'/>
        </Node>)");
    world.Step();
    const auto view = root->GetComponentInChildren<ScrollView>();
    const float restsAt[] = {-(20 + 142 - 28), -(20 + 2 * 142 - 28), -(20 + 142 - 28), 0};
    for (int notch = 0; notch < 4; ++notch) {
        view->OnWheel({0, notch < 2 ? -1.0f : 1.0f});
        EXPECT_EQ(view->content()->anchoredPosition().x, restsAt[notch]) << "notch " << notch;
    }
}

/// An edge's mark shows while an entry goes on past that edge, and not while only the padding around the entries does,
/// where the mark lay over a last entry wholly in sight; the bar shows as the marks do, where the padding alone showed
/// it: three entries of 132 with gaps of 10 end 436 into a padding of 20 on each side.
TEST_F(UiControls, AnEdgesMarkAndTheBarShowOnlyWhileAnEntryGoesOnPastAnEdge)
{
    const struct {
        float width;
        bool afterAtStart, beforeAtEnd, bar;
    } cases[] = {
        {440, false, false, false},
        {430, true, true, true},
        {456, false, false, false},
    };
    const Handle<Node> root = Build(R"(
        <Node size='100 160'>
          <ScrollView flow='Row' horizontal='true' gap='10' padding='20 0 20 0' anchor='fill' startMark='@before'
                      endMark='@after' horizontalScrollbar='@bar'>
            <Node width='132'/><Node width='132'/><Node width='132'/>
          </ScrollView>
          <Row id='before' anchor='fill-left' width='28' active='false'/>
          <Row id='after' anchor='fill-right' width='28' active='false'/>
          <Scrollbar id='bar' anchor='fill-bottom' height='6' active='false'/>
        </Node>)");
    const auto view = root->GetComponentInChildren<ScrollView>();
    for (const auto& [width, afterAtStart, beforeAtEnd, bar] : cases) {
        SCOPED_TRACE(width);
        const EndsShown shown = ScrollToEitherEnd(*root, *view, width);
        EXPECT_FALSE(shown.beforeAtStart);
        EXPECT_EQ(shown.afterAtStart, afterAtStart);
        EXPECT_EQ(shown.barAtStart, bar);
        EXPECT_EQ(shown.beforeAtEnd, beforeAtEnd);
        EXPECT_FALSE(shown.afterAtEnd);
    }
}

/// A viewport that reaches past its view, over what the entries draw around them, tells of an entry past the view's
/// own edge, where a row a little wider than the view scrolled with no mark and its last entry ran on under what stood
/// beside the view: three entries of 132 with gaps of 10 need 416, in views of 420 and 400 that reach 40 past each
/// side.
TEST_F(UiControls, AMarkShowsForAnEntryPastTheViewWhoseViewportReachesBeyondIt)
{
    const struct {
        float width;
        bool marks;
    } cases[] = {{420, false}, {400, true}};
    const Handle<Node> root = Build(R"(
        <Node size='400 160'>
          <ScrollView flow='Row' horizontal='true' gap='10' padding='40 0 40 0' anchor='fill' startMark='@before'
                      endMark='@after'>
            <Edit node='Viewport' margin='-40 0 -40 0'/>
            <Node width='132'/><Node width='132'/><Node width='132'/>
          </ScrollView>
          <Row id='before' anchor='fill-left' width='28' active='false'/>
          <Row id='after' anchor='fill-right' width='28' active='false'/>
        </Node>)");
    const auto view = root->GetComponentInChildren<ScrollView>();
    for (const auto& [width, marks] : cases) {
        SCOPED_TRACE(width);
        const EndsShown shown = ScrollToEitherEnd(*root, *view, width);
        EXPECT_FALSE(shown.beforeAtStart);
        EXPECT_EQ(shown.afterAtStart, marks);
        EXPECT_EQ(shown.beforeAtEnd, marks);
        EXPECT_FALSE(shown.afterAtEnd);
    }
}

/// A row in pages, which comes to rest on a whole page, stays where a finger holds its bar, between two pages, and
/// comes to rest on a page once the finger lets go, where it slid away from under the held handle to the nearest page.
TEST_F(UiControls, ARowInPagesStaysWhereItsBarIsHeld)
{
    const Vector2 before = Screen::size();
    Screen::Resize(720, 1024);
    const std::string cells = HubContents();
    const Handle<Node> root = Build(R"(
        <Node anchor='fill'>
          <ScrollView flow='Grid' rows='1' rowsWhenTall='4' leaveWhenTall='760' cellSize='132 156'
                      startAxis='Horizontal' horizontal='true' gap='10' padding='36 12 36 28' anchor='fill'
                      horizontalScrollbar='@bar'>)" +
                                    cells + R"(</ScrollView>
          <Scrollbar id='bar' anchor='fill-bottom' height='24' m_direction='LeftToRight'/>
        </Node>)");
    world.Step();
    const auto view = root->GetComponentInChildren<ScrollView>();
    ASSERT_EQ(view->content()->GetComponent<GridLayout>()->pagesInUse(), 2);
    const Handle<Scrollbar> bar = view->horizontalScrollbar();
    ASSERT_TRUE(bar->activeInHierarchy());
    const Rect track = Canvas::ScreenRectOf(*bar->node());
    const Vector2 handle = Canvas::ScreenRectOf(*bar->node()->FindDescendant("Handle")).center();
    player.DragBetween(handle, {track.center().x, handle.y}, 0.25f, [&] {
        const float held = view->normalizedPosition().x;
        EXPECT_GT(held, 0.2f);
        EXPECT_LT(held, 0.8f);
        for (int frame = 0; frame < 30; ++frame)
            world.Step();
        EXPECT_NEAR(view->normalizedPosition().x, held, 0.001f) << "the row slid from under the held bar";
    });
    for (int frame = 0; frame < 60; ++frame)
        world.Step();
    const float rest = view->normalizedPosition().x;
    EXPECT_TRUE(rest == 0 || rest == 1) << "let go at " << rest;
    Screen::Resize(int(before.x), int(before.y));
}

/// A finger that lands on a row in pages while the row still eases onto a page, after a drag that turned it, that it
/// springs back from or that pulled it past its start, holds it where it is, so that the tap clicks the entry that it
/// landed on; the row eases on once the finger lets go.
TEST_F(UiControls, ATapOnARowInPagesThatStillEasesOntoAPageClicksTheEntryItLandedOn)
{
    using Action = PointerInput::Action;
    const auto view = BuildRowInPages("<Node component='Image Button'/>");
    const Handle<Node> content = view->content();
    for (int i = 0; i < content->childCount(); ++i) {
        const Handle<Node> cell = &content->childAt(i);
        cell->name("cell" + std::to_string(i));
        cell->GetComponent<Button>()->onClick.Add(Note(cell->name()));
    }
    const float page = content->GetComponent<GridLayout>()->pageWidth();
    ASSERT_GT(content->GetComponent<GridLayout>()->pagesInUse(), 2);
    const Vector2 at = Canvas::ScreenRectOf(content->childAt(4)).center();

    const struct {
        const char* drag;
        float pages;
    } cases[] = {{"turns the page", -0.3f}, {"springs back", -0.1f}, {"pulls past the start", 0.15f}};
    for (const auto& [drag, pages] : cases) {
        SCOPED_TRACE(drag);
        view->horizontalPosition(0);
        world.Step();
        const float start = content->anchoredPosition().x;
        player.DragBetween(at, at + Vector2(pages * page, 0), 1.5f);
        Input::Push(PointerInput{Action::Down, at});
        world.Step();
        const std::string under = PointerInputModule::HitTest(at)->node()->name();
        const float pressedAt = content->anchoredPosition().x;
        for (int frame = 0; frame < 6; ++frame)
            world.Step();
        EXPECT_EQ(content->anchoredPosition().x, pressedAt) << "the row eased on under the finger";
        Input::Push(PointerInput{Action::Up, at});
        world.Step();
        EXPECT_THAT(TakeHeard(), ElementsAre(under));
        for (int frame = 0; frame < 60; ++frame)
            world.Step();
        const float rest = (start - content->anchoredPosition().x) / page;
        EXPECT_NEAR(rest, std::round(rest), 0.01f) << "the row let go between pages";
    }
}

/// A drag of a row in pages ends on the next page in its direction, or on its own: a throw, whatever its speed and
/// however short, turns one page at most, where a quick one carried from the first page past the middle one to the
/// last and a shorter one sprang back; a slow drag turns past a fifth of a page. No throw leaves the row's ends.
TEST_F(UiControls, AThrowOfARowInPagesTurnsOnePageAtMost)
{
    const auto view = BuildRowInPages("<Node/>", "1280 1024");
    const Handle<Node> content = view->content();
    const auto grid = content->GetComponent<GridLayout>();
    ASSERT_EQ(grid->pagesInUse(), 3);
    constexpr int perPage = 8;
    ASSERT_EQ(grid->PageOf(perPage - 1), 0);
    ASSERT_EQ(grid->PageOf(perPage), 1);
    const float page = grid->pageWidth();
    const Vector2 at = Canvas::ScreenRectOf(*view->viewport()).center();

    const struct {
        const char* drag;
        int from;
        float pixels, seconds;
        int to;
    } cases[] = {
        {"a quick flick forward", 0, -640, 0.4f, 1},          {"a flick forward", 0, -400, 0.4f, 1},
        {"a short quick flick", 0, -100, 0.05f, 1},           {"a very quick flick", 0, -640, 0.15f, 1},
        {"a quick flick from the middle", 1, -640, 0.4f, 2},  {"a quick flick back", 2, 640, 0.4f, 1},
        {"a quick flick back to the start", 1, 640, 0.4f, 0}, {"a flick past the start", 0, 640, 0.4f, 0},
        {"a flick past the end", 2, -640, 0.4f, 2},           {"a slow drag past a fifth", 0, -300, 1.5f, 1},
        {"a slow drag short of a fifth", 1, 100, 1.5f, 1},
    };
    for (const auto& [drag, from, pixels, seconds, to] : cases) {
        SCOPED_TRACE(drag);
        view->Reveal(content->childAt(from * perPage));
        world.Step();
        const float first = content->anchoredPosition().x + static_cast<float>(from) * page;
        player.DragBetween(at, at + Vector2(pixels, 0), seconds);
        for (int frame = 0; frame < 90; ++frame)
            world.Step();
        EXPECT_NEAR((first - content->anchoredPosition().x) / page, static_cast<float>(to), 0.01f);
    }
}

/// A row in pages in a view narrower than the canvas comes to rest on its last page when set at its end, whether it
/// eases there or its view is resized there, where the end rounded to a page past the last, towards which the row
/// eased while its end pulled it back; and the ease from that far off a page stops on it, not running on as a throw.
/// Pages step 1136 on a canvas of 1280, so a view of 600 scrolled to its end hides 2952, two and a half pages; a resize
/// settles the row at once.
TEST_F(UiControls, ARowInPagesNarrowerThanTheCanvasRestsOnItsLastPage)
{
    const auto view = BuildRowInPages("<Node/>", "600 300");
    const Handle<Node> content = view->content();
    const auto grid = content->GetComponent<GridLayout>();
    ASSERT_EQ(grid->pagesInUse(), 3);
    const float page = grid->pageWidth();
    const float start = content->anchoredPosition().x;

    const struct {
        const char* how;
        float width;
        int frames;
    } cases[] = {{"coasting", 600, 90}, {"resized", 620, 1}};
    for (const auto& [how, width, frames] : cases) {
        SCOPED_TRACE(how);
        view->horizontalPosition(0);
        view->node()->parent()->sizeDelta({600, 300});
        world.Step();
        view->horizontalPosition(1);
        ASSERT_GT(std::round((start - content->anchoredPosition().x) / page), 2) << "the end is past half a page";
        view->node()->parent()->sizeDelta({width, 300});
        for (int frame = 0; frame < frames; ++frame)
            world.Step();
        EXPECT_NEAR((start - content->anchoredPosition().x) / page, 2, 0.01f);
    }
}

/// A row in pages keeps the first entry that it showed in view through live resizes, on whichever page the new shape
/// puts it, and comes back to the page that it was turned to, where it came to rest on the page nearest the place where
/// it had stood: turned to its second page at 1280x720, the hub's row showed the seasons' tower and what follows it on
/// an ultrawide screen, past the guild's raid that began the page. Each case is the shape resized to in turn, from the
/// second page at 1280x720, and the page that the row then rests on.
TEST_F(UiControls, ARowInPagesKeepsItsFirstEntryInViewThroughAResize)
{
    const Vector2 before = Screen::size();
    Screen::Resize(1280, 720);
    const auto view = BuildRowInPages("<Node/>");
    const Handle<Node> content = view->content();
    const auto grid = content->GetComponent<GridLayout>();
    const float start = content->anchoredPosition().x;
    view->TurnPage(End);
    world.RunFrames(60);
    ASSERT_EQ(grid->pagesInUse(), 3);
    const int first = 8;
    ASSERT_EQ(grid->PageOf(first), 1);
    ASSERT_NE(grid->PageOf(first - 1), 1);

    const struct {
        int width, height, page;
    } cases[] = {{2560, 1080, 0}, {1280, 720, 1}, {432, 768, 2}, {1024, 768, 1}, {432, 768, 2}, {1280, 720, 1}};
    for (const auto& [width, height, page] : cases) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::Resize(width, height);
        world.Step();
        const Rect shown = Canvas::ScreenRectOf(*view->viewport());
        const Rect entry = Canvas::ScreenRectOf(content->childAt(first));
        EXPECT_TRUE(entry.xMin() >= shown.xMin() - 0.5f && entry.xMax() <= shown.xMax() + 0.5f)
            << "the first entry stands from " << entry.xMin() << " to " << entry.xMax();
        EXPECT_NEAR((start - content->anchoredPosition().x) / grid->pageWidth(), page, 0.001f);
    }
    Screen::Resize(int(before.x), int(before.y));
}

/// While an edge's mark shows, the content is cut where the mark begins, so that the entry that goes on past the edge
/// is neither drawn nor hit under the mark, where a tab's name ran on under the chevron; up to the mark it is both. The
/// marks stand over a row's left and right and over a column's top and foot.
TEST_F(UiControls, AShownMarkCutsTheContentAtItsInnerEdge)
{
    constexpr float Probe = 4;
    const Handle<Node> root = Build(R"(
        <Node size='1280 720'>
          <Node name='Row' size='320 300' at='-200 0'>
            <ScrollView flow='Row' horizontal='true' gap='10' anchor='fill' startMark='@left' endMark='@right'>
              <Node component='Image' width='132'/><Node component='Image' width='132'/>
              <Node component='Image' width='132'/>
            </ScrollView>
            <Row id='left' anchor='fill-left' width='28' active='false'/>
            <Row id='right' anchor='fill-right' width='28' active='false'/>
          </Node>
          <Node name='Column' size='300 320' at='200 0'>
            <ScrollView flow='Column' gap='10' anchor='fill' startMark='@top' endMark='@foot'>
              <Node component='Image' height='132'/><Node component='Image' height='132'/>
              <Node component='Image' height='132'/>
            </ScrollView>
            <Row id='top' anchor='fill-top' height='28' active='false'/>
            <Row id='foot' anchor='fill-bottom' height='28' active='false'/>
          </Node>
        </Node>)");
    for (const char* name : {"Row", "Column"}) {
        SCOPED_TRACE(name);
        const auto view = root->FindDescendant(name)->GetComponentInChildren<ScrollView>();
        const int axis = view->horizontal() ? 0 : 1;
        for (const float at : {0.0f, 1.0f}) {
            SCOPED_TRACE(at);
            // The start of a column is its top, at position 1.
            view->normalizedPosition(axis == 0 ? Vector2(at, 1) : Vector2(0, 1 - at));
            world.Step();
            const Handle<Node>& mark = at == 0 ? view->endMark() : view->startMark();
            ASSERT_TRUE(mark->activeSelf());
            // Rects run y up: the inner edge of the left and the foot's marks is their maximum.
            const Rect area = Canvas::ScreenRectOf(*mark);
            const bool innerAtMax = (at == 1) == (axis == 0);
            const float inner = innerAtMax ? area.max()[axis] : area.min()[axis];
            const Ref<Texture> picture = Graphics::CaptureScreen();
            for (const bool underTheMark : {true, false}) {
                SCOPED_TRACE(underTheMark ? "under the mark" : "beside it");
                Vector2 point = area.center();
                point[axis] = inner + ((underTheMark == innerAtMax) ? -Probe : Probe);
                const Handle<Graphic> hit = PointerInputModule::HitTest(point);
                EXPECT_EQ(hit && hit->node()->IsChildOf(view->content()), !underTheMark);
                EXPECT_EQ(picture->GetPixel(Math::FloorToInt(point.x), Math::FloorToInt(point.y)).r > 0.5f,
                          !underTheMark);
            }
        }
    }
}

/// A turn of a page moves a row or a column by what shows between its marks, a row in pages onto the next page, and no
/// view past its ends; a row that its view holds whole does not move. A sideways row of eight entries of 132 with gaps
/// of 10 and a padding of 20 hides 766 in a view of 400 whose marks leave 344; a column of five hides 400 in a view of
/// 300 whose marks leave 244. Each list is what the view hides before its start after each turn, one page a turn.
TEST_F(UiControls, ATurnOfAPageStopsAtEitherEnd)
{
    const std::string cells = HubContents();
    const Handle<Node> root = Build(R"(
        <Node anchor='fill'>
          <Node name='Pages' anchor='fill'>
            <ScrollView flow='Grid' rows='1' rowInPages='true' cellSize='132 156' startAxis='Horizontal'
                        horizontal='true' gap='10' padding='36 12 36 28' anchor='fill' startMark='@pagesBefore'
                        endMark='@pagesAfter'>)" +
                                    cells + R"(</ScrollView>
            <Row id='pagesBefore' anchor='fill-left' width='28' active='false'/>
            <Row id='pagesAfter' anchor='fill-right' width='28' active='false'/>
          </Node>
          <Node name='Sideways' size='400 160' at='0 200'>
            <ScrollView flow='Row' horizontal='true' gap='10' padding='20 0 20 0' anchor='fill'
                        startMark='@rowBefore' endMark='@rowAfter'>
              <Node width='132'/><Node width='132'/><Node width='132'/><Node width='132'/>
              <Node width='132'/><Node width='132'/><Node width='132'/><Node width='132'/>
            </ScrollView>
            <Row id='rowBefore' anchor='fill-left' width='28' active='false'/>
            <Row id='rowAfter' anchor='fill-right' width='28' active='false'/>
          </Node>
          <Node name='Down' size='300 300' at='300 0'>
            <ScrollView flow='Column' gap='10' anchor='fill' startMark='@top' endMark='@foot'>
              <Node height='132'/><Node height='132'/><Node height='132'/><Node height='132'/><Node height='132'/>
            </ScrollView>
            <Row id='top' anchor='fill-top' height='28' active='false'/>
            <Row id='foot' anchor='fill-bottom' height='28' active='false'/>
          </Node>
          <Node name='Short' size='400 160' at='0 -200'>
            <ScrollView flow='Row' horizontal='true' gap='10' anchor='fill' startMark='@shortBefore'
                        endMark='@shortAfter'>
              <Node width='132'/><Node width='132'/>
            </ScrollView>
            <Row id='shortBefore' anchor='fill-left' width='28' active='false'/>
            <Row id='shortAfter' anchor='fill-right' width='28' active='false'/>
          </Node>
        </Node>)");
    world.Step();
    const auto grid = root->FindDescendant("Pages")->GetComponentInChildren<GridLayout>();
    ASSERT_EQ(grid->pagesInUse(), 3);
    const float page = grid->pageWidth();

    const struct {
        const char* view;
        std::vector<ScrollView::Towards> turns;
        std::vector<float> hidden;
    } cases[] = {
        {"Pages", {End, End, End, Start, Start, Start}, {page, 2 * page, 2 * page, page, 0, 0}},
        {"Sideways", {End, End, End, Start, Start, Start, Start}, {344, 688, 766, 422, 78, 0, 0}},
        {"Down", {Start, End, End, End, Start, Start}, {0, 244, 400, 400, 156, 0}},
        {"Short", {End, Start}, {0, 0}},
    };
    for (const auto& [name, turns, hidden] : cases) {
        SCOPED_TRACE(name);
        const auto view = root->FindDescendant(name)->GetComponentInChildren<ScrollView>();
        const int axis = view->horizontal() ? 0 : 1;
        const Rect start = Canvas::ScreenRectOf(*view->content());
        for (size_t turn = 0; turn < turns.size(); ++turn) {
            view->TurnPage(turns[turn]);
            for (int frame = 0; frame < 60; ++frame)
                world.Step();
            // Rects run y up: a column's content rises as it shows what lies below.
            const Rect now = Canvas::ScreenRectOf(*view->content());
            const float moved = axis == 0 ? start.xMin() - now.xMin() : now.yMax() - start.yMax();
            EXPECT_NEAR(moved, hidden[turn], 0.01f) << "after turn " << turn;
        }
    }
}

/// A turn of a line of tabs rests with a tab begun at the start's mark, where it moved by what showed between the marks
/// and left "rystals" of a tab under the mark: towards the end the first tab that the end cuts begins the page, towards
/// the start the page ends with the last that the start cut. At its end the line stands against the edge, where no
/// position cuts nothing; a tab wider than what shows between the marks goes on by that much. A chosen tab brought in
/// sight rests so too, where a tab before it showed "ade" of "Trade" under the start's mark. A view of 400 whose
/// marks are 28 wide, or of the width given; each list is what the view hides before its start after each turn, then
/// after each choice.
TEST_F(UiControls, ATurnOfALineOfTabsRestsWithATabBegunAtTheStartsMark)
{
    const struct {
        const char* line;
        std::vector<int> widths;
        std::vector<ScrollView::Towards> turns;
        std::vector<int> chosen;
        std::vector<float> hidden;
        int view = 400;
    } cases[] = {
        // Tabs from 0, 120, 270, 360, 560, 670 to 800: the first page ends at 360, the last stands at 400 with the tab
        // from 360 under the start's mark, and back the page before ends at 560.
        {"uneven", {120, 150, 90, 200, 110, 130}, {End, End, End, Start, Start, Start}, {}, {332, 400, 400, 242, 0, 0}},
        {"a tab wider than the view", {100, 900}, {End, End, End, Start, Start, Start}, {}, {72, 416, 600, 256, 72, 0}},
        {"a tab wider than the page beside others",
         {100, 500, 100, 100},
         {End, End, Start, Start},
         {},
         {72, 400, 72, 0}},
        {"shorter than its view", {132, 132}, {End, Start}, {}, {0, 0}},
        // Tabs from 0, 78, 156 ... 546 to 624 in a view of 432: the tab from 390 shows whole from 64 on, where the tab
        // from 78 was cut to its last 50 under the start's mark, as "ade" of "Trade"; from 128 the tab from 156 begins
        // at the mark. Back to the first, then on to the tab from 468, which the line's end shows the nearest.
        {"the guild's tabs", {78, 78, 78, 78, 78, 78, 78, 78}, {}, {5, 0, 6}, {128, 0, 192}, 432},
    };
    std::string lines;
    for (size_t line = 0; line < std::size(cases); ++line) {
        std::string tabs;
        for (const int width : cases[line].widths)
            tabs += "<Node width='" + std::to_string(width) + "' component='Toggle'/>";
        const std::string name = std::to_string(line);
        lines += "<Node name='Line" + name + "' size='" + std::to_string(cases[line].view) + " 60' at='0 " +
                 std::to_string(line * 80) + R"('>
              <ScrollView flow='Row' gap='0' horizontal='true' anchor='fill' keepChosenInSight='true' startMark='@before)" +
                 name + "' endMark='@after" + name + "'>" + tabs + "</ScrollView><Row id='before" + name +
                 "' anchor='fill-left' width='28' active='false'/><Row id='after" + name +
                 "' anchor='fill-right' width='28' active='false'/></Node>";
    }
    const Handle<Node> root = Build("<Node anchor='fill'>" + lines + "</Node>");
    world.Step();
    for (size_t line = 0; line < std::size(cases); ++line) {
        const auto& [name, widths, turns, chosen, hidden, width] = cases[line];
        SCOPED_TRACE(name);
        const auto view = root->FindDescendant("Line" + std::to_string(line))->GetComponentInChildren<ScrollView>();
        const List<Handle<Toggle>> tabs = view->content()->GetComponentsInChildren<Toggle>();
        const float start = Canvas::ScreenRectOf(*view->content()).xMin();
        for (size_t step = 0; step < turns.size() + chosen.size(); ++step) {
            if (step < turns.size()) {
                view->TurnPage(turns[step]);
            } else {
                for (int tab = 0; tab < tabs.Count(); ++tab)
                    tabs[tab]->isOn(tab == chosen[step - turns.size()]);
            }
            world.RunFrames(2);
            EXPECT_NEAR(start - Canvas::ScreenRectOf(*view->content()).xMin(), hidden[step], 0.01f)
                << "after step " << step;
        }
    }
}

/// A tap on an edge's mark that is a button turns the row by a page that way, and taps in quick succession turn a
/// page each, where the hub's chevrons, drawn as buttons, took no tap; the end's mark hides on the last page.
TEST_F(UiControls, ATapOnAMarkThatIsAButtonTurnsTheRowByAPage)
{
    const auto view = BuildRowInPages("<Node/>", "", "startMark='@before' endMark='@after'", R"(
        <Row id='before' skin='shade' anchor='fill-left' width='28' component='Button' active='false'/>
        <Row id='after' skin='shade' anchor='fill-right' width='28' component='Button' active='false'/>)");
    const auto grid = view->content()->GetComponent<GridLayout>();
    ASSERT_EQ(grid->pagesInUse(), 3);
    const float page = grid->pageWidth();
    const float start = view->content()->anchoredPosition().x;
    const auto pageShown = [&] { return (start - view->content()->anchoredPosition().x) / page; };
    const auto settle = [&] {
        for (int frame = 0; frame < 60; ++frame)
            world.Step();
    };

    player.Tap(view->endMark());
    settle();
    EXPECT_NEAR(pageShown(), 1, 0.01f);
    player.Tap(view->startMark());
    settle();
    EXPECT_NEAR(pageShown(), 0, 0.01f);
    EXPECT_FALSE(view->startMark()->activeSelf()) << "the start's mark on the first page";
    player.Tap(view->endMark());
    player.Tap(view->endMark());
    settle();
    EXPECT_NEAR(pageShown(), 2, 0.01f) << "two taps in quick succession";
    EXPECT_FALSE(view->endMark()->activeSelf()) << "the end's mark on the last page";
}

/// A tap on a line of tabs' end mark that brings the line to its end leaves the mark for a moment, dimmed, taking the
/// taps that follow in quick succession to no effect, where the next of quick taps fell on the tab uncovered beneath it
/// and chose that tab; half a second on, the mark has gone and a tap there chooses the tab. A line moved to its end
/// otherwise hides the mark at once, after a tap that fell short of the end too, and a mark that other code turned off
/// stays off. Each case is where the taps land and whether the last tab is then chosen.
TEST_F(UiControls, AMarkThatATapBroughtToItsEndTakesTheTapsThatFollowForAMoment)
{
    const auto [root, view, tabs] = BuildTabLine(360, {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"});
    const Handle<Node> mark = view->endMark();
    const auto button = mark->GetComponent<Button>();
    ASSERT_TRUE(button);
    for (int tap = 0; tap < 8 && mark->activeSelf() && button->interactable(); ++tap)
        player.Tap(mark);
    const Vector2 at = Canvas::ScreenRectOf(*mark).center();
    const Handle<Toggle> last = tabs[tabs.Count() - 1];
    ASSERT_TRUE(Canvas::ScreenRectOf(*last->node()).Contains(at));
    ASSERT_FALSE(last->isOn());

    const struct {
        const char* when;
        float after;
        bool markShown, chosen;
    } cases[] = {
        {"at once", 0, true, false}, {"a moment on", 0.2f, true, false}, {"half a second on", 0.5f, false, true}};
    for (const auto& [when, after, markShown, chosen] : cases) {
        SCOPED_TRACE(when);
        player.Wait(after);
        EXPECT_EQ(mark->activeSelf(), markShown);
        EXPECT_EQ(button->interactable(), !markShown) << "a spent mark is dimmed";
        player.TapAt(at);
        EXPECT_EQ(last->isOn(), chosen);
    }

    view->horizontalPosition(0);
    world.RunFrames(2);
    ASSERT_TRUE(mark->activeSelf());
    view->horizontalPosition(1);
    world.RunFrames(2);
    EXPECT_FALSE(mark->activeSelf()) << "moved to its end without a tap";

    view->horizontalPosition(0);
    world.RunFrames(2);
    player.Tap(mark);
    world.RunFrames(60);
    ASSERT_TRUE(mark->activeSelf()) << "one tap is short of the end";
    view->horizontalPosition(1);
    world.RunFrames(2);
    EXPECT_FALSE(mark->activeSelf()) << "moved to its end by code after a tap that fell short of it";

    view->horizontalPosition(0);
    world.RunFrames(2);
    button->interactable(false);
    world.RunFrames(2);
    EXPECT_FALSE(button->interactable()) << "a mark turned off by other code stays off";
}

/// Within a column that scrolls, a row that holds all of its icons leaves the wheel to the column, and so does a row
/// with icons hidden past its edge for a plain turn, which moves the page the way the wheel turns; the sideways wheel
/// moves that row, and so does the plain one where the column holds all of its own content.
TEST_F(UiControls, TheWheelOverARowTurnsTheColumnAroundItUnlessTurnedSideways)
{
    const Handle<Node> root = Build(R"(
        <Row>
          <ScrollView name='Column' size='400 300' gap='0'>
            <ScrollView name='Fits' height='100' flow='Row' horizontal='true'><Node width='120'/></ScrollView>
            <ScrollView name='Overflows' height='100' flow='Row' horizontal='true'>
              <Node width='300'/><Node width='300'/><Node width='300'/>
            </ScrollView>
            <Node height='300'/>
          </ScrollView>
          <ScrollView name='Short' size='400 300' gap='0'>
            <ScrollView name='Alone' height='100' flow='Row' horizontal='true'>
              <Node width='300'/><Node width='300'/><Node width='300'/>
            </ScrollView>
          </ScrollView>
        </Row>)");
    world.Step();
    const auto viewOf = [&](const char* name) { return root->FindDescendant(name)->GetComponent<ScrollView>(); };
    const auto turnOver = [&](const char* name, Vector2 notches) {
        for (const char* each : {"Column", "Overflows", "Short", "Alone"})
            viewOf(each)->content()->anchoredPosition({});
        Input::Push(
            PointerInput{PointerInput::Action::Move, Canvas::ScreenRectOf(*root->FindDescendant(name)).center()});
        Input::Push(WheelInput{notches});
        world.Step();
        return std::tuple(viewOf("Column")->content()->anchoredPosition().y,
                          viewOf("Overflows")->content()->anchoredPosition().x,
                          viewOf("Alone")->content()->anchoredPosition().x);
    };
    const struct {
        const char* over;
        Vector2 notches;
        std::tuple<float, float, float> moved;
    } cases[] = {
        {"Fits", {0, -1}, {100.0f, 0.0f, 0.0f}},
        {"Overflows", {0, -1}, {100.0f, 0.0f, 0.0f}},
        {"Overflows", {1, 0}, {0.0f, -308.0f, 0.0f}},
        {"Alone", {0, -1}, {0.0f, 0.0f, -308.0f}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(turnOver(each.over, each.notches), each.moved)
            << "over " << each.over << " turned " << each.notches.x << ", " << each.notches.y;
}

/// A line of tabs brings a tab chosen from code in sight, clear of the marks at its edges, and again as the line
/// narrows; once shown, it stays where the player scrolls the line away from it.
TEST_F(UiControls, ALineOfTabsKeepsTheChosenTabInSight)
{
    const auto [root, view, tabs] = BuildTabLine(360, {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"});
    ASSERT_EQ(tabs.Count(), 8);
    const auto inSight = [&](int index) {
        world.RunFrames(2);
        const Rect tab = Canvas::ScreenRectOf(*tabs[index]->node());
        const Rect shown = Canvas::ScreenRectOf(*view->viewport());
        bool clear = tab.xMin() >= shown.xMin() - 0.5f && tab.xMax() <= shown.xMax() + 0.5f;
        for (const Handle<Node>& mark : {view->startMark(), view->endMark()})
            clear = clear && !(mark->activeInHierarchy() && Canvas::ScreenRectOf(*mark).Overlaps(tab));
        return clear;
    };
    ASSERT_FALSE(inSight(6)) << "the line holds all its tabs";
    for (const int chosen : {6, 3, 0, 7, 4}) {
        tabs[chosen]->isOn(true);
        EXPECT_TRUE(inSight(chosen)) << "chosen from code: " << chosen;
    }
    view->horizontalPosition(0);
    EXPECT_FALSE(inSight(4)) << "the line went back to the chosen tab";
    root->sizeDelta({300, 120});
    EXPECT_TRUE(inSight(4)) << "after a resize";
}

/// A line of tabs of uneven names, at rest after a tab is chosen, by a tap or from code, or after a live resize, shows
/// the name of each tab that an edge or its mark cuts by half at least, or not at all, where it showed only "nd" of a
/// name beside the start's mark; at its start, its first tab whole, the line may end in any part of a tab, and at its
/// end begin in any, though never with a sliver of a tab's frame beside the start's mark, as a narrow phone showed of
/// the tab before "Mission Fund". Each tab stays in reach, scrolled into sight by the wheel where it is hidden.
TEST_F(UiControls, ALineOfTabsAtRestShowsNoPieceOfATabsName)
{
    const auto [root, view, tabs] =
        BuildTabLine(432, {"Token Calendar", "Crystal Calendar", "Gold Calendar", "Level Fund", "Mission Fund",
                           "Event Attendance", "Grand Week", "Second Grand Week"});
    // What shows of each cut name between the edges of the view and the marks that show there.
    const auto pieces = [&] {
        world.RunFrames(2);
        const Rect seen = Canvas::ScreenRectOf(*view->viewport());
        const bool atStart = !view->startMark()->activeInHierarchy(), atEnd = !view->endMark()->activeInHierarchy();
        const float low = atStart ? seen.xMin() : Canvas::ScreenRectOf(*view->startMark()).xMax();
        const float high = atEnd ? seen.xMax() : Canvas::ScreenRectOf(*view->endMark()).xMin();
        List<std::string> found;
        for (int i = 0; i < tabs.Count(); ++i) {
            const Rect name = Canvas::ScreenRectOf(*tabs[i]->GetComponentInChildren<Label>()->node());
            const float shown = Math::Min(name.xMax(), high) - Math::Max(name.xMin(), low);
            const bool cut = (!atEnd && name.xMin() < low - 0.5f) || (!atStart && name.xMax() > high + 0.5f);
            if (cut && shown > 0.5f && shown < name.width / 2 - 0.5f)
                found.Add(Format("the name of tab {0} shows {1} of {2}", i, shown, name.width));
            // Nor does the line begin with a sliver of a tab's frame, as of the one before "Mission Fund".
            const Rect frame = Canvas::ScreenRectOf(*tabs[i]->node());
            if (!atStart && frame.xMin() < low - 0.5f && frame.xMax() > low + 0.5f && name.xMax() <= low)
                found.Add(Format("tab {0} shows a sliver of its frame beside the start's mark", i));
        }
        return found;
    };
    for (const float width : {432.0f, 380.0f, 496.0f, 520.0f, 640.0f}) {
        root->sizeDelta({width, 120});
        SCOPED_TRACE(width);
        for (const int chosen : {1, 3, 5, 7, 6, 4, 2, 0}) {
            tabs[chosen]->isOn(true);
            EXPECT_THAT(pieces(), ElementsAre()) << "chosen from code: " << chosen;
        }
        for (const int tapped : {7, 0, 4}) {
            if (!player.CanTap(tabs[tapped]))
                player.ScrollTo(tabs[tapped]);
            player.Tap(tabs[tapped]);
            EXPECT_TRUE(tabs[tapped]->isOn()) << "tapped: " << tapped;
            EXPECT_THAT(pieces(), ElementsAre()) << "tapped: " << tapped;
        }
    }
}

TEST_F(UiControls, TheDriverReportsWhatAPlayerWouldTripOver)
{
    Build(R"(
        <Layer>
          <Label text="A text that can never fit" size="40 20"/>
          <Icon/>
          <Button text="Away" anchor="right" at="100 0"/>
          <Row size="50 50"><Node size="80 20"/></Row>
          <Button text="Under"/>
          <Cover name="Wait"/>
        </Layer>)");
    MakeLabel(screen, "STRING_CODE_OK");
    EXPECT_THAT(FindScreenFaults(),
                ElementsAre(HasSubstr("too small for its text"), HasSubstr("raw text id"), HasSubstr("no picture"),
                            HasSubstr("outside the screen"), HasSubstr("too small for its child")));
    EXPECT_THAT([&] { player.Tap(ByText("Under")); }, testing::ThrowsMessage<Error>(HasSubstr("Wait")));
}

/// A list field's entries are found each by its place, or all together; past the end of every owner's list the driver
/// fails and says how many each holds, where it found a missing control that a loop asking for the next one until it
/// found none never saw the end of. An owner whose list is shorter, beside one that holds the entry, is passed over.
TEST_F(UiControls, TheDriverFindsAListsEntriesAndFailsPastItsEnd)
{
    Build(R"(
        <Row>
          <Column component="Notebook" unbound="OnNumber OnFlag OnText OnLabel">
            <Button text="First" bind="buttons"/>
            <Button text="Second" bind="buttons" active="false"/>
          </Column>
          <Column component="Notebook" unbound="OnNumber OnFlag OnText OnLabel">
            <Button text="Alone" bind="buttons"/>
          </Column>
        </Row>)");
    const auto found = ByField("Notebook", "buttons", 1).find();
    ASSERT_EQ(found.Count(), 1);
    EXPECT_EQ(found[0]->GetComponentInChildren<Label>(true)->text(), "Second");
    EXPECT_EQ(ByEntries("Notebook", "buttons").find().Count(), 3);
    EXPECT_THAT([] { ByField("Notebook", "buttons", 2).find(); },
                testing::ThrowsMessage<Error>(HasSubstr("Notebook.buttons holds 2, 1 entries: there is none at 2")));
}

TEST_F(UiControls, TheLayoutCheckSeesWhatTheScreensShapeCutsOffOrCrowds)
{
    const Handle<Node> built = Build(R"(
        <Layer>
          <Label text="Past the edge" anchor="right" at="150 0" size="120 24" wrap="false"/>
          <Mask anchor="top-left" at="100 -100" size="60 30">
            <Label text="Behind the mask" anchor="top-left" size="200 24" wrap="false"/>
          </Mask>
          <ScrollView anchor="top-left" at="100 -200" size="60 30" horizontal="true" flow="Row">
            <Label text="Scrolls into sight" size="200 24" wrap="false"/>
          </ScrollView>
          <ScrollView name="Strip" anchor="top-left" at="-100 -260" size="200 30" horizontal="true" flow="Row">
            <Label text="Scrolls along past the edge" size="300 24" wrap="false"/>
          </ScrollView>
          <ScrollView name="Across" anchor="top-left" at="700 -200" size="60 30" flow="Column">
            <Label text="Past a list's side" size="200 24" wrap="false"/>
          </ScrollView>
          <Label text="Shrinks into a small box" minFontSize="6" anchor="top-left" at="400 -100" size="80 24"
                 wrap="false"/>
          <Node name="Card" anchor="top-left" at="600 -100" size="96" scale="0.5">
            <Label name="Level" text="Lv.5" fontSize="20" anchor="top-right" size="60 26" wrap="false"/>
          </Node>
          <Button text="One" anchor="bottom-left" at="100 100" size="120 48"/>
          <Button text="Two" anchor="bottom-left" at="160 110" size="120 48"/>
          <Button text="Beside" anchor="bottom-left" at="282 100" size="120 48"/>
          <Button text="Under" anchor="bottom-left" at="100 300" size="120 48"/>
          <Button name="Hidden" text="In" anchor="bottom-left" at="500 96" size="80 36"/>
          <Button name="Lid" text="Lid" anchor="bottom-left" at="490 90" size="120 48"/>
          <Icon name="Mark" sign="check" anchor="bottom-left" at="110 300" size="40"/>
          <Icon name="Picture" sign="check" anchor="bottom-left" at="200 300" size="48"/>
          <Canvas name="DimFirst" overrideSorting="true" sortingOrder="1" active="false"><Cover/></Canvas>
          <Popup name="Over" title="Over" size="300 200" active="false"/>
          <Canvas name="Dim" overrideSorting="true" sortingOrder="1" active="false"><Cover/></Canvas>
        </Layer>)");
    EXPECT_THAT(FoundLayoutFaults(),
                testing::UnorderedElementsAre(
                    "Label lies outside the screen: \"Past the edge\"",
                    HasSubstr("Label is cut off by Screen/Test/Node"), HasSubstr("Label is drawn at 7 units"),
                    "Card/Level is drawn at 10 units: \"Lv.5\"", HasSubstr("Row lies over Screen/Test/Row"),
                    "Picture cuts into Screen/Test/Row", "Hidden lies under Screen/Test/Lid",
                    "Strip lies outside the screen with what it scrolls",
                    "Across/Viewport/Content is too small for its child Label",
                    HasSubstr("Label is cut off by Screen/Test/Across")));

    // A layer drawn over the popup dims it, as it dims the rest.
    built->Find("Over")->SetActive(true);
    EXPECT_THAT(FoundLayoutFaults(), testing::Not(testing::Contains(HasSubstr("dimming"))));
    built->Find("Dim")->SetActive(true);
    EXPECT_THAT(FoundLayoutFaults(),
                testing::Contains(HasSubstr("Window lies under the dimming of Screen/Test/Dim/Cover")));
    // A layer of its own sorting is drawn over the popup wherever its tree puts it.
    built->Find("Dim")->SetActive(false);
    built->Find("DimFirst")->SetActive(true);
    EXPECT_THAT(FoundLayoutFaults(),
                testing::Contains(HasSubstr("Window lies under the dimming of Screen/Test/DimFirst/Cover")));
}

/// A text that a clip scales is judged at the scale that the clip leaves it at: a number popping into sight is a
/// moment, while one that the clip shrinks stays small.
TEST_F(UiControls, TheLayoutCheckJudgesAScaledTextAtTheSizeItsClipLeavesIt)
{
    // A number whose clip scales it, key by key: at 0 s, then at 0.5 s.
    const auto number = [](const char* name, int x, const char* keys, const char* text) {
        return Format(R"(
          <Node name="{0}" component="Animator" anchor="top-left" at="{1} -100" size="0">
            <controller><states name="{0}"><clip length="1">
              <tracks property="Scale" keys="{2}"/>
            </clip></states></controller>
            <Label text="{3}" fontSize="20" size="80 26" wrap="false"/>
          </Node>)",
                      name, x, keys, text);
    };
    const Handle<Node> built = Build("<Layer>" + number("Pops", 100, "0 0.4 0.4 1, 0.5 1 1 1", "120") +
                                     number("Shrinks", 300, "0 1 1 1, 0.5 0.4 0.4 1", "121") + "</Layer>");
    for (const char* name : {"Pops", "Shrinks"})
        built->Find(name)->GetComponent<Animator>()->Advance(0.1f);
    ASSERT_LT(built->Find("Pops")->localScale().x, 0.6f) << "the number is still popping";
    ASSERT_GT(built->Find("Shrinks")->localScale().x, 0.6f) << "the number is still shrinking";
    EXPECT_THAT(FoundLayoutFaults(), ElementsAre("Shrinks/Label is drawn at 8 units: \"121\""));
}

/// A node whose pointer entries take a tap, as a skill's button in battle, takes taps as a control does; a ground over
/// the whole screen takes what nothing else takes.
TEST_F(UiControls, TheLayoutCheckSeesPointerEntriesThatTakeTapsOverOthers)
{
    Build(R"x(
        <Layer component="Notebook" unbound="buttons OnFlag OnLabel OnText">
          <Node name="Ground" component="Image PointerEntries" Image.color="$clear" anchor="fill" click="OnNumber(0)"/>
          <Node name="Skill" component="Image PointerEntries" Image.color="$clear" anchor="bottom-left" at="100 100"
                size="80" click="OnNumber(1)"/>
          <Node name="Next" component="Image PointerEntries" Image.color="$clear" anchor="bottom-left" at="140 120"
                size="80" click="OnNumber(2)"/>
          <Node name="Apart" component="Image PointerEntries" Image.color="$clear" anchor="bottom-left" at="100 300"
                size="80" click="OnNumber(3)"/>
          <Button name="Robot" text="Robot" anchor="bottom-left" at="300 100" size="120 48"/>
          <Node name="Near" component="Image PointerEntries" Image.color="$clear" anchor="bottom-left" at="380 110"
                size="80" click="OnNumber(4)"/>
        </Layer>)x");
    EXPECT_THAT(FoundLayoutFaults(),
                testing::UnorderedElementsAre("Robot lies over Screen/Test/Near", "Skill lies over Screen/Test/Next"));
}

/// A screen drawn in the world, as the team's screen among its heroes' models, is looked at as any screen; a hall's
/// name that stands in the world comes into sight as the player turns the camera.
TEST_F(UiControls, TheLayoutCheckSeesAScreenDrawnInTheWorldAndLeavesANameStandingInIt)
{
    const Handle<Node> built = Build(R"(
        <Layer>
          <Label text="Past the edge" anchor="right" at="150 0" size="120 24" wrap="false"/>
          <Button name="One" text="One" anchor="bottom-left" at="100 100" size="120 48"/>
          <Button name="Two" text="Two" anchor="bottom-left" at="160 110" size="120 48"/>
          <Canvas name="Hall" mode="World" size="360 120" scale="0.026">
            <Label text="A hall's name" size="340 60"/>
          </Canvas>
        </Layer>)");
    const Handle<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
    const Handle<Canvas> canvas = screen->GetComponent<Canvas>();
    canvas->camera(camera);
    canvas->mode(CanvasMode::Camera);
    canvas->mode(CanvasMode::World);

    const Handle<Node> hall = built->Find("Hall");
    hall->SetParent(nullptr);
    hall->GetComponent<Canvas>()->camera(camera);
    const Node& eye = *camera->node();
    hall->position(eye.position() + eye.forward() * 10 + eye.right() * 10);
    const Handle<Label> name = hall->GetComponentInChildren<Label>();
    Canvas::UpdateAll();
    const Rect shown = Canvas::ScreenRectOf(*name->node());
    ASSERT_TRUE(shown.Overlaps(Rect({}, Screen::size())) && shown.xMax() > float(Screen::width())) << "at the edge";

    EXPECT_THAT(FoundLayoutFaults(), testing::UnorderedElementsAre("Label lies outside the screen: \"Past the edge\"",
                                                                   "One lies over Screen/Test/Two"));
}

TEST_F(UiControls, TheLayoutCheckSeesAPictureOrATextLaidOverATextOfItsCellAndAPopupPastTheScreen)
{
    const Handle<Node> built = Build(R"(
        <Layer>
          <Column anchor="top-left" at="40 -40" width="600">
            <Button name="Ticked" text="Fight">
              <Row anchor="fill" justify="Center" align="Center"><Icon sign="check" size="24"/></Row>
            </Button>
            <Button name="Beside" text="Fight"><Icon sign="check" size="24" anchor="right" at="4 0"/></Button>
            <Button name="Stamped" text="Fight">
              <Node anchor="fill" tag="Cover"><Icon sign="check" size="24" anchor="center"/></Node>
            </Button>
            <Button name="Badged" text="New"><Badge size="40" at="0 0" anchor="center"/></Button>
            <Node name="Counted" size="80">
              <Icon sign="check" size="80" anchor="center"/>
              <Label text="x3" anchor="bottom-right" size="40 24" wrap="false"/>
            </Node>
            <Row name="Flowing"><Icon sign="check" size="24"/><Label text="In a row" wrap="false"/></Row>
            <Node name="Strip" size="200 40">
              <ScrollView flow="Row" horizontal="true" anchor="fill" endMark="@stripEnd">
                <Label text="Runs on past the edge of its strip" wrap="false"/>
              </ScrollView>
              <Row name="More" id="stripEnd" anchor="fill-right" width="28"><Icon sign="chevron-right" size="22"/></Row>
            </Node>
            <Column name="Covered" skin="card" size="160 80" padding="8">
              <Label text="Experience Gem" height="64"/>
              <Skin skin="plain" color="#0a1126c0"><Label text="Sold out" style="bold center" anchor="center"/></Skin>
            </Column>
            <Row>
              <Column name="Tagged" skin="card" size="160 80" padding="8">
                <Label text="Experience Gem" height="64"/>
                <Node anchor="fill" tag="Cover"><Label text="Sold out" style="bold center" anchor="center"/></Node>
              </Column>
              <Column name="Plated" skin="card" size="160 80" padding="8">
                <Label text="Experience Gem" height="64"/>
                <Skin skin="plain" color="#0a1126c0">
                  <Column anchor="fill" justify="Center" align="Stretch">
                    <Column skin="panel" padding="4" gap="2" align="Center">
                      <Icon sign="lock" size="24"/><Label text="Clear 2-5" style="small" wrap="false"/>
                    </Column>
                  </Column>
                </Skin>
              </Column>
            </Row>
            <Row name="Tile" skin="card" size="120 60">
              <Node anchor="bottom" size="84 16" at="0 -14"><Label text="1h 20m" anchor="fill" wrap="false"/></Node>
            </Row>
          </Column>
          <Popup name="Low" title="Low" size="300 400" active="false"/>
        </Layer>)");
    const auto faults = [](std::string strip) {
        std::vector<testing::Matcher<std::string>> found{
            HasSubstr("Column/Ticked/Row/Icon lies over the text Screen/Test/Column/Ticked/"),
            testing::AllOf(
                testing::StartsWith("Column/Covered/"),
                testing::EndsWith("/Label lies over the text Screen/Test/Column/Covered/Label: \"Experience Gem\"")),
            "Column/Tile/Node/Label hangs out of the frame of Screen/Test/Column/Tile: \"1h 20m\""};
        if (!strip.empty())
            found.emplace_back(std::move(strip));
        return testing::UnorderedElementsAreArray(found);
    };
    // A strip's mark of more lies over its text until the strip's view has cut the text where the mark begins.
    EXPECT_THAT(FoundLayoutFaults(), faults("Column/Strip/More/Icon lies over the text "
                                            "Screen/Test/Column/Strip/ScrollView/Viewport/Content/Label: "
                                            "\"Runs on past the edge of its strip\""));
    world.Step();
    EXPECT_THAT(FoundLayoutFaults(), faults(""));

    // A popup's window is kept within the screen's size; one moved past its foot is still cut off there.
    built->Find("Low")->SetActive(true);
    built->Find("Low/Window")->anchoredPosition({0, -400});
    EXPECT_THAT(FoundLayoutFaults(), testing::Contains("Low/Window lies outside the screen with its frame"));
}

TEST_F(UiControls, TheEmptyBandCheckCountsTheRoomAboveAndBelowWhatATallWindowShows)
{
    Screen::Resize(720, 1280);
    struct Case {
        const char* what;
        float height;
        std::string_view where;
    };
    // The canvas is 960 by 1707 units there, and each screen's column leaves 912 by 1667 within its padding; a button
    // is 56 high and the gaps are 16. The picture has 1667 less the title, the button and two gaps, and is drawn 912
    // square in the middle of that.
    const Handle<Node> built = Build(R"(
        <Layer>
          <Screen name="Middle" justify="Center">
            <Label text="One" height="200"/><Label text="Two" height="200"/>
          </Screen>
          <Screen name="Foot"><Label text="One" height="200"/><Spacer/><Button text="Go"/></Screen>
          <Screen name="Panel"><Column skin="panel" grow="1"><Label text="One" height="200"/></Column></Screen>
          <Screen name="Well">
            <Column skin="well" grow="1" padding="12">
              <ScrollView flow="Column"><Label text="Row" height="40"/></ScrollView>
            </Column>
            <Button text="Go"/>
          </Screen>
          <Screen name="Bare">
            <ScrollView flow="Column"><Label text="Row" height="40"/></ScrollView>
            <Button text="Go"/>
          </Screen>
          <Screen name="Picture">
            <Label text="Title" height="40"/>
            <Node grow="1"><Icon sign="lock" anchor="fill" size="0"/></Node>
            <Button text="Go"/>
          </Screen>
        </Layer>)");
    const std::pair<const char*, Case> cases[] = {
        {"Middle", {"two texts in the middle", (1667 - 416) / 2.0f, "above the first thing it shows"}},
        {"Foot", {"a text at the top and its button at the foot", 1667 - 200 - 56, "between two things it shows"}},
        {"Panel", {"a panel drawn to the foot, a text at its top", 1667 - 200, "below the last thing it shows"}},
        {"Well",
         {"a list in a well that takes the height, one row long, over its button", 12 + 16,
          "between two things it shows"}},
        {"Bare", {"the same list without its well", 1667 - 40 - 56, "between two things it shows"}},
        {"Picture",
         {"a picture that keeps its shape, stretched over the room", (1539 - 912) / 2.0f + 16,
          "between two things it shows"}},
    };
    for (const auto& [name, each] : cases) {
        SCOPED_TRACE(each.what);
        for (const auto& [other, unused] : cases)
            built->Find(other)->SetActive(other == name);
        const EmptyBand band = LargestEmptyBand(*built->Find(name));
        EXPECT_NEAR(band.height, each.height, 2);
        EXPECT_EQ(band.where, each.where);
    }
    Screen::Resize(1280, 720);
}

/// A card of a list is looked at as a window of its own: what it shows reaches from the top of its room to its foot
/// with no large band between its parts, its controls counting as large as they are; a card that its list scrolls
/// partly out of sight and a card that stands alone are not measured.
TEST_F(UiControls, TheEmptyBandCheckLooksInsideTheCardsOfAList)
{
    // Each card is 240 units tall, 212 within its padding, and its title 40; a button without a word shows its frame.
    const Handle<Node> built = Build(R"(
        <Layer>
          <Screen name="Short">
            <Grid columns="2" cellSize="200 240" gap="16">
              <Column skin="card" padding="14"><Label text="Title" height="40"/></Column>
              <Column skin="card" padding="14"><Label text="Title" height="40"/><Spacer/><Button text="Go"/></Column>
            </Grid>
          </Screen>
          <Screen name="Apart">
            <Grid columns="2" cellSize="200 240" gap="16">
              <Column skin="card" padding="14" justify="Between">
                <Label text="Title" height="40"/><Label text="Stars" height="40"/>
              </Column>
              <Column skin="card" padding="14" justify="Between">
                <Label text="Title" height="40"/><Label text="Stars" height="40"/>
              </Column>
            </Grid>
          </Screen>
          <Screen name="Framed">
            <Grid columns="2" cellSize="200 240" gap="16">
              <Column skin="card" padding="14" justify="Between">
                <Label text="Title" height="140"/>
                <Node size="0 56"><Button anchor="fill" size="0"/></Node>
              </Column>
              <Column skin="card" padding="14" justify="Between">
                <Label text="Title" height="140"/>
                <Node size="0 56"><Button anchor="fill" size="0"/></Node>
              </Column>
            </Grid>
          </Screen>
          <Screen name="Scrolled">
            <Node height="300">
              <ScrollView flow="Column" gap="16" anchor="fill">
                <Column skin="card" padding="14" height="240"><Label text="Title" height="212"/></Column>
                <Column skin="card" padding="14" height="240"><Label text="Title" height="40"/></Column>
              </ScrollView>
            </Node>
          </Screen>
          <Screen name="Alone">
            <Column skin="card" padding="14" height="240"><Label text="Title" height="40"/></Column>
          </Screen>
        </Layer>)");
    struct Case {
        const char* name;
        float height;
        std::string_view where = {};
    };
    const Case cases[] = {
        {"Short", 212 - 40, "below the last thing it shows"},
        {"Apart", 212 - 40 - 40, "between two things it shows"},
        {"Framed", 212 - 140 - 56, "between two things it shows"},
        {"Scrolled", 0},
        {"Alone", 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        for (const Case& other : cases)
            built->Find(other.name)->SetActive(std::string_view(other.name) == each.name);
        const CardBand band = LargestEmptyBandInCards(*built->Find(each.name));
        EXPECT_NEAR(band.band.height, each.height, 2);
        if (each.height > 0) {
            EXPECT_NEAR(band.band.room, 212, 2);
            EXPECT_EQ(band.band.where, each.where);
        }
    }
}

/// A list in a well that holds all its rows leaves the room below its last row empty, unless its tag says that its
/// rows are records, which may be few; a list that scrolls, and one outside a well, leave none.
TEST_F(UiControls, TheEmptyBandCheckSeesAFixedListShortOfItsWell)
{
    const Handle<Node> built = Build(R"(
        <Layer>
          <Screen name="Fixed">
            <Column skin="well" grow="1" padding="12">
              <ScrollView flow="Column"><Label text="Row" height="40"/><Label text="Row" height="40"/></ScrollView>
            </Column>
          </Screen>
          <Screen name="Records">
            <Column skin="well" grow="1" padding="12">
              <ScrollView flow="Column" tag="DataList"><Label text="Row" height="40"/></ScrollView>
            </Column>
          </Screen>
          <Screen name="Scrolling">
            <Column skin="well" height="200" padding="12">
              <ScrollView flow="Column"><Label text="Row" height="400"/></ScrollView>
            </Column>
          </Screen>
          <Screen name="Bare">
            <ScrollView flow="Column"><Label text="Row" height="40"/></ScrollView>
          </Screen>
        </Layer>)");
    for (const char* name : {"Fixed", "Records", "Scrolling", "Bare"}) {
        SCOPED_TRACE(name);
        for (const char* other : {"Fixed", "Records", "Scrolling", "Bare"})
            built->Find(other)->SetActive(std::string_view(other) == name);
        const ListFoot foot = LargestEmptyBelowAFixedList(*built->Find(name));
        if (std::string_view(name) == "Fixed") {
            // Two rows of 40 and the gap between them.
            EXPECT_GT(foot.band.room, 200);
            EXPECT_NEAR(foot.band.height, foot.band.room - 88, 2);
            EXPECT_EQ(foot.band.where, "below the last row of its list");
        } else
            EXPECT_EQ(foot.band.height, 0);
    }
}

/// A list that scrolls what its window has an empty band to show is found; a list longer than the band, and one that
/// holds all its rows, scroll by need or not at all.
TEST_F(UiControls, TheHiddenRoomCheckSeesAViewThatScrollsWhatItsWindowHasRoomFor)
{
    const Handle<Node> built = Build(R"(
        <Layer>
          <Screen name="Short">
            <Column height="100"><ScrollView flow="Column"><Label text="Row" height="140"/></ScrollView></Column>
          </Screen>
          <Screen name="Long">
            <Column height="100"><ScrollView flow="Column"><Label text="Row" height="4000"/></ScrollView></Column>
          </Screen>
          <Screen name="Whole">
            <Column height="100"><ScrollView flow="Column"><Label text="Row" height="40"/></ScrollView></Column>
          </Screen>
        </Layer>)");
    const struct {
        const char* name;
        bool found;
    } cases[] = {{"Short", true}, {"Long", false}, {"Whole", false}};
    for (const auto& [name, found] : cases) {
        SCOPED_TRACE(name);
        for (const auto& each : cases)
            built->Find(each.name)->SetActive(std::string_view(each.name) == name);
        world.Step();
        const HiddenBesideRoom cut = LargestHiddenBesideRoom(*built->Find(name));
        EXPECT_EQ(cut.hidden > 2, found) << cut.hidden << " hidden of " << cut.view << " beside a band of "
                                         << cut.band.height;
    }
}

/// A button's text keeps within the button's padding at its sides, where the skin's rim and rounded ends are drawn:
/// words laid over the whole button run into them, while a button's own word, and words as wide as the room between
/// the paddings, do not.
TEST_F(UiControls, TheLayoutCheckSeesAButtonsTextInItsSidePadding)
{
    Build(R"(
        <Layer>
          <Button name="Own" text="Go" anchor="bottom-left" at="100 100" size="200 56"/>
          <Button name="Over" anchor="bottom-left" at="100 200" size="200 56">
            <Label text="MMMMMMMMM" anchor="fill" size="0" ignoreLayout="true" style="center" fontSize="20" wrap="false"/>
          </Button>
        </Layer>)");
    const List<std::string> faults = FoundLayoutFaults();
    EXPECT_THAT(faults, testing::Contains(HasSubstr("Over/Label reaches into the side padding of")));
    EXPECT_THAT(faults, testing::Not(testing::Contains(HasSubstr("Own/"))));
}

} // namespace
} // namespace orvex
