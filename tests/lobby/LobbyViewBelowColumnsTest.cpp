#include "lobby/hub/UILobbyViewBelowColumns.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

/// The picture moves down only where the columns leave less than half the width between them, as far as puts the
/// names' line 12 pixels below their foot, and never so far that its middle passes the floor's top.
TEST(LobbyViewBelowColumns, DropsThePictureOnlyUnderColumnsThatCrowdTheMiddle)
{
    struct Case {
        const char* shape;
        float width, height;
        UILobbyViewBelowColumns::Columns columns;
        float floorTop;
        float drop;
    };
    // A names' line three tenths down: 230.4 of 768 pixels, 384 of 1280.
    for (const Case& at : {
             Case{"wide", 1280, 720, {212, 1168, 456}, 560, 0},
             Case{"a middle of exactly half", 432, 768, {108, 324, 372}, 622, 0},
             Case{"narrow phone", 432, 768, {212, 320, 372}, 622, (372 + 12 - 230.4f) / 768},
             Case{"tall phone, columns above the names", 720, 1280, {212, 608, 340}, 885, 0},
             Case{"columns down to the floor", 432, 768, {212, 320, 600}, 622, (622 - 384.0f) / 768},
             Case{"a floor above the middle", 432, 768, {212, 320, 372}, 300, 0},
             Case{"no height", 432, 0, {212, 320, 372}, 0, 0},
         }) {
        SCOPED_TRACE(at.shape);
        EXPECT_NEAR(UILobbyViewBelowColumns::Drop({at.width, at.height}, at.columns, at.floorTop, 0.3f, 0.5f, 12),
                    at.drop, 1e-5f);
    }
}

/// A name shows whole on the screen and clear of the hub's pieces and of the nearer names that show; edges may touch.
TEST(LobbyViewBelowColumns, ShowsANameOnlyWholeOnTheScreenAndClearOfTheHubAndOfNearerNames)
{
    struct Case {
        const char* names;
        List<Rect> nearestFirst;
        List<bool> shown;
    };
    // A 400x300 window, a bar along its foot and a column at its left.
    const Rect screen{0, 0, 400, 300};
    const List<Rect> hub{{0, 0, 400, 60}, {0, 60, 80, 240}};
    for (const Case& at : {
             Case{"in the open", {{150, 150, 100, 30}}, {true}},
             Case{"on the bar's and the column's edges, and the window's",
                  {{80, 60, 100, 30}, {300, 270, 100, 30}},
                  {true, true}},
             Case{"a pixel over the column, the bar, and past the window's right and top",
                  {{79, 150, 100, 30}, {150, 59, 100, 30}, {301, 150, 100, 30}, {150, 271, 100, 30}},
                  {false, false, false, false}},
             Case{"behind a nearer name, and sharing an edge with it",
                  {{150, 150, 100, 30}, {200, 170, 100, 30}, {150, 180, 100, 30}},
                  {true, false, true}},
             Case{"behind a nearer name that the column covers",
                  {{60, 150, 100, 30}, {100, 160, 100, 30}},
                  {false, true}},
         }) {
        SCOPED_TRACE(at.names);
        EXPECT_EQ(UILobbyViewBelowColumns::ClearNames(screen, hub, at.nearestFirst), at.shown);
    }
}

} // namespace
} // namespace orvex
