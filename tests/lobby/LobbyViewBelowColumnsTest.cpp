#include "lobby/hub/UILobbyViewBelowColumns.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

/// The picture moves down only where the columns leave less than half the width between them, as far as puts the
/// names' line 12 pixels below their foot, and never so far that its middle passes the floor's top; where the names
/// would then reach within 12 pixels of the floor, it is drawn smaller, no smaller than its least scale.
TEST(LobbyViewBelowColumns, PlacesThePictureOnlyUnderColumnsThatCrowdTheMiddle)
{
    struct Case {
        const char* shape;
        float width, height;
        UILobbyViewBelowColumns::Columns columns;
        float floorTop;
        UILobbyViewBelowColumns::Placing placing;
    };
    constexpr float Least = UILobbyViewBelowColumns::LeastScale;
    // Names from three tenths down to a half: 230.4 to 384 of 768 pixels, a band of 153.6; 384 to 640 of 1280.
    for (const Case& at : {
             Case{"wide", 1280, 720, {212, 1168, 456}, 560, {0, 1}},
             Case{"a middle of exactly half", 432, 768, {108, 324, 372}, 622, {0, 1}},
             Case{"narrow phone", 432, 768, {212, 320, 372}, 622, {(372 + 12 - 230.4f) / 768, 1}},
             Case{"tall phone, columns above the names", 720, 1280, {212, 608, 340}, 885, {0, 1}},
             Case{"names that would reach the floor",
                  432,
                  768,
                  {212, 320, 420},
                  580,
                  {(432 - (0.5f - 0.2f * 136 / 153.6f) * 768) / 768, 136 / 153.6f}},
             Case{"columns down to the floor", 432, 768, {212, 320, 600}, 622, {(622 - 384.0f) / 768, Least}},
             Case{"a floor above the middle", 432, 768, {212, 320, 372}, 300, {0, Least}},
             Case{"no height", 432, 0, {212, 320, 372}, 0, {0, 1}},
         }) {
        SCOPED_TRACE(at.shape);
        const auto placing =
            UILobbyViewBelowColumns::Place({at.width, at.height}, at.columns, at.floorTop, 0.3f, 0.5f, 0.5f, 12);
        EXPECT_NEAR(placing.drop, at.placing.drop, 1e-5f);
        EXPECT_NEAR(placing.scale, at.placing.scale, 1e-5f);
    }
}

/// The halls' names of a case, nearest first, and what is expected of each.
template <class Each>
struct Names {
    const char* names;
    List<UILobbyViewBelowColumns::Plates> nearestFirst;
    List<Each> expected;
};

/// A 400x300 window.
const Rect NamesScreen{0, 0, 400, 300};

/// Each case's names, judged together.
template <class Each, class Judge>
void ExpectEach(std::initializer_list<Names<Each>> cases, const Judge& judge)
{
    for (const Names<Each>& at : cases) {
        SCOPED_TRACE(at.names);
        EXPECT_EQ(judge(at.nearestFirst), at.expected);
    }
}

/// A name shows whole on the screen and clear of the hub's pieces and of the nearer names that show; edges may touch.
TEST(LobbyViewBelowColumns, ShowsANameOnlyWholeOnTheScreenAndClearOfTheHubAndOfNearerNames)
{
    using Case = Names<bool>;
    // A bar along the window's foot and a column at its left.
    const List<Rect> hub{{0, 0, 400, 60}, {0, 60, 80, 240}};
    ExpectEach<bool>(
        {
            Case{"in the open", {{{150, 150, 100, 30}}}, {true}},
            Case{"on the bar's and the column's edges, and the window's",
                 {{{80, 60, 100, 30}}, {{300, 270, 100, 30}}},
                 {true, true}},
            Case{"a pixel over the column, the bar, and past the window's right and top",
                 {{{79, 150, 100, 30}}, {{150, 59, 100, 30}}, {{301, 150, 100, 30}}, {{150, 271, 100, 30}}},
                 {false, false, false, false}},
            Case{"behind a nearer name, and sharing an edge with it",
                 {{{150, 150, 100, 30}}, {{200, 170, 100, 30}}, {{150, 180, 100, 30}}},
                 {true, false, true}},
            Case{"beside a nearer name's narrow plate, within its bounds",
                 {{{150, 180, 60, 30}, {130, 150, 100, 30}}, {{215, 185, 80, 20}}},
                 {true, true}},
            Case{"behind a nearer name that the column covers",
                 {{{60, 150, 100, 30}}, {{100, 160, 100, 30}}},
                 {false, true}},
        },
        [&](const List<UILobbyViewBelowColumns::Plates>& nearestFirst) {
            return UILobbyViewBelowColumns::ClearNames(NamesScreen, hub, nearestFirst);
        });
}

/// A name that the window's side cuts comes in, and one that nearer names cut rises above them, slides aside from them
/// or both, by the shortest way, each by no more than its own height and never past the window's side; a name it would
/// take further keeps its place.
TEST(LobbyViewBelowColumns, MovesANameClearByNoMoreThanItsHeight)
{
    using Case = Names<Vector2>;
    ExpectEach<Vector2>(
        {
            Case{"in the open", {{{150, 150, 100, 30}}}, {{0, 0}}},
            Case{"a pixel past the right edge, and its height past the left",
                 {{{301, 150, 100, 30}}, {{-30, 50, 100, 30}}},
                 {{-1, 0}, {30, 0}}},
            Case{"further past the left than its height, and wider than the window",
                 {{{-31, 150, 100, 30}}, {{-10, 50, 420, 30}}},
                 {{0, 0}, {0, 0}}},
            Case{"behind a nearer name", {{{150, 150, 100, 30}}, {{200, 170, 100, 30}}}, {{0, 0}, {0, 10}}},
            Case{"above a nearer name, onto a second that it then rises above",
                 {{{150, 150, 100, 30}}, {{260, 180, 100, 20}}, {{200, 170, 100, 30}}},
                 {{0, 0}, {0, 0}, {0, 30}}},
            Case{"a pixel into a nearer name's side, and five into another's, less than it would rise over it",
                 {{{200, 150, 100, 30}}, {{101, 160, 100, 30}}, {{60, 250, 100, 30}}, {{155, 265, 100, 30}}},
                 {{0, 0}, {-1, 0}, {0, 0}, {5, 0}}},
            Case{"into a nearer name's lock and by two pixels into its name, which a rise and a slide clear",
                 {{{200, 180, 60, 30}, {160, 150, 140, 20}}, {{130, 165, 72, 24}}},
                 {{0, 0}, {-2, 5}}},
            Case{"by the window's side, which a slide would cross",
                 {{{99, 150, 100, 30}}, {{3, 165, 100, 30}}},
                 {{0, 0}, {0, 15}}},
            Case{"behind a name that it would rise above by more than its height",
                 {{{150, 150, 100, 60}}, {{200, 160, 100, 30}}},
                 {{0, 0}, {0, 0}}},
            Case{"beside a nearer name's narrow plate, within its bounds",
                 {{{150, 180, 60, 30}, {130, 150, 100, 30}}, {{215, 185, 80, 20}}},
                 {{0, 0}, {0, 0}}},
        },
        [](const List<UILobbyViewBelowColumns::Plates>& nearestFirst) {
            return UILobbyViewBelowColumns::Moves(NamesScreen, nearestFirst, 0);
        });
}

/// Names moved clear of nearer ones keep a gap from them, where they stood edge to edge and two halls' names read as
/// one; a name already that far off stays.
TEST(LobbyViewBelowColumns, MovesANameClearOfNearerNamesByAGap)
{
    using Case = Names<Vector2>;
    ExpectEach<Vector2>(
        {
            Case{"on a nearer name's top edge", {{{150, 150, 100, 30}}, {{150, 180, 100, 30}}}, {{0, 0}, {0, 4}}},
            Case{"behind a nearer name", {{{150, 150, 100, 30}}, {{200, 170, 100, 30}}}, {{0, 0}, {0, 14}}},
            Case{
                "a pixel into a nearer name's side", {{{200, 150, 100, 30}}, {{101, 160, 100, 30}}}, {{0, 0}, {-5, 0}}},
            Case{"the gap off a nearer name", {{{150, 150, 100, 30}}, {{150, 184, 100, 30}}}, {{0, 0}, {0, 0}}},
        },
        [](const List<UILobbyViewBelowColumns::Plates>& nearestFirst) {
            return UILobbyViewBelowColumns::Moves(NamesScreen, nearestFirst, 4);
        });
}

} // namespace
} // namespace orvex
