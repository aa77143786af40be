#include "ui/fitting/UIScaleToFit.h"

#include "platform/device/Screen.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "tests/platform/ui/UiFixture.h"

#include <tuple>

namespace orvex {
namespace {

class ScaleToFit : public UiFixture {
protected:
    /// A card in `list` whose block of 50 units is drawn evenly as large as a room of that size holds.
    Handle<UIScaleToFit> MakeCard(Handle<Node> list, float room)
    {
        const Handle<Node> card = Node::Create("Card", list);
        const Handle<UIScaleToFit> fit = Make<UIScaleToFit>(card, {room, room});
        fit->m_content = Node::Create("Block", fit->node());
        fit->m_content->sizeDelta({50, 50});
        fit->m_even = true;
        return fit;
    }

    /// A fit and the scale that its block is drawn at.
    struct Drawn {
        const char* what;
        Handle<UIScaleToFit> fit;
        float scale;
    };
    static void ExpectDrawnAt(std::initializer_list<Drawn> cases)
    {
        for (const auto& [what, fit, scale] : cases)
            EXPECT_FLOAT_EQ(fit->m_content->localScale().x, scale) << what;
    }
};

/// The cards of a list draw their blocks at the least of their fits, and a card alone in its list at its own, where
/// its search for a row went past its list and took the size of another list's cards on the same screen.
TEST_F(ScaleToFit, TheCardsOfAListDrawAtOneSizeAndACardAloneInItsListAtItsOwn)
{
    const Handle<Node> alone = Make<ScrollView>(screen, {400, 400})->node();
    const Handle<UIScaleToFit> single = MakeCard(alone, 100);
    const Handle<Node> list = Make<ScrollView>(screen, {400, 400})->node();
    const Handle<UIScaleToFit> small = MakeCard(list, 60);
    const Handle<UIScaleToFit> large = MakeCard(list, 90);
    world.Step();

    ExpectDrawnAt({
        {"the card alone in its list", single, 2},
        {"the smaller card of two", small, 1.2f},
        {"the larger card of two, at the smaller's size", large, 1.2f},
    });
}

/// Where cards of a list show their blocks at their fullest, as a league's full teams of five, the list draws those at
/// the least of their fits, and a card that shows less at that scale or at its own, the smaller; a list where none
/// shows its fullest draws every card at the least of all: a team of four whose two lines drew it smaller held every
/// team of its list to its scale on an ultrawide screen.
TEST_F(ScaleToFit, TheCardsThatShowTheirFullestSetTheScaleOfTheirList)
{
    const auto makeCard = [&](const Handle<Node>& list, float room, bool fullest) {
        const Handle<UIScaleToFit> fit = MakeCard(list, room);
        fit->m_fullest = Node::Create("Fullest", fit->m_content);
        fit->m_fullest->SetActive(fullest);
        return fit;
    };
    const Handle<Node> teams = Make<ScrollView>(screen, {400, 400})->node();
    const Handle<UIScaleToFit> full = makeCard(teams, 100, true);
    const Handle<UIScaleToFit> fullInLess = makeCard(teams, 90, true);
    const Handle<UIScaleToFit> fewer = makeCard(teams, 60, false);
    const Handle<UIScaleToFit> fewerInMore = makeCard(teams, 120, false);
    const Handle<Node> noneFull = Make<ScrollView>(screen, {400, 400})->node();
    const Handle<UIScaleToFit> smallOfNone = makeCard(noneFull, 70, false);
    const Handle<UIScaleToFit> largeOfNone = makeCard(noneFull, 110, false);
    world.Step();

    ExpectDrawnAt({
        {"a full card, at the least of the full", full, 1.8f},
        {"the full card whose room holds it the least", fullInLess, 1.8f},
        {"a card that shows less, at its own smaller scale", fewer, 1.2f},
        {"a card that shows less in a larger room, at the full cards' scale", fewerInMore, 1.8f},
        {"the smaller of a list that shows no card full", smallOfNone, 1.4f},
        {"the larger of a list that shows no card full, at the least of all", largeOfNone, 1.4f},
    });
}

/// A block that spreads is laid out as tall as its room at the scale that the room's width holds it at, up to its most,
/// so that its parts stand over the room's whole height; one drawn smaller than it is keeps the height of what it
/// holds, and one that does not spread its own least height, which the fit once set to nothing.
TEST_F(ScaleToFit, ABlockThatSpreadsTakesTheHeightOfItsRoomAtTheScaleOfItsWidth)
{
    const struct {
        const char* what;
        Vector2 room;
        float most;
        bool spread;
        float ownLeastHeight;
        float leastHeight;
    } cases[] = {
        {"held by the width at twice its size", {100, 300}, 0, true, 0, 150},
        {"held at its most", {200, 300}, 2, true, 0, 150},
        {"held by the width at its size", {50, 300}, 0, true, 0, 300},
        {"drawn smaller than it is", {25, 300}, 0, true, 0, 0},
        {"held by the width at twice its size over a least height of its own", {100, 300}, 0, true, 40, 150},
        {"that does not spread", {100, 300}, 0, false, 0, 0},
        {"that does not spread, with a least height of its own", {100, 300}, 0, false, 40, 40},
    };
    for (const auto& [what, room, most, spread, ownLeastHeight, leastHeight] : cases) {
        const Handle<UIScaleToFit> fit = Make<UIScaleToFit>(screen, room);
        fit->m_content = Node::Create("Block", fit->node());
        fit->m_content->sizeDelta({50, 50});
        const Handle<LayoutItem> item = fit->m_content->AddComponent<LayoutItem>();
        item->minSize({0, ownLeastHeight});
        fit->m_most = most;
        fit->m_spread = spread;
        world.Step();
        EXPECT_FLOAT_EQ(item->minSize().y, leastHeight) << what;
        fit->m_spread = false;
        world.Step();
        EXPECT_FLOAT_EQ(item->minSize().y, ownLeastHeight) << what << ", once it stops spreading";
    }
}

/// A block that widens is drawn at the scale that its room's height gives it, up to its most, and laid out as wide as
/// the room at that scale, so that a row that scrolls sideways shows as much as the room's width holds at the larger
/// size; a block that does not widen keeps its width and the scale that both sides hold.
TEST_F(ScaleToFit, ABlockThatWidensTakesTheWidthOfItsRoomAtTheScaleOfItsHeight)
{
    const struct {
        const char* what;
        Vector2 room;
        float most;
        bool widen;
        bool widensNoMore;
        float scale;
        float width;
    } cases[] = {
        {"held by the height at twice its size", {400, 100}, 0, true, false, 2, 200},
        {"held at its most", {400, 100}, 1.5f, true, false, 1.5f, 400 / 1.5f},
        {"in a room narrower than it", {30, 100}, 0, true, false, 2, 15},
        {"drawn smaller than it is", {400, 25}, 0, true, false, 0.5f, 800},
        {"that does not widen", {400, 100}, 0, false, false, 2, 50},
        {"that widened and widens no more", {400, 100}, 0, true, true, 2, 50},
    };
    for (const auto& [what, room, most, widen, widensNoMore, scale, width] : cases) {
        const Handle<UIScaleToFit> fit = Make<UIScaleToFit>(screen, room);
        fit->m_content = Node::Create("Block", fit->node());
        fit->m_content->sizeDelta({50, 50});
        fit->m_most = most;
        fit->m_widen = widen;
        world.Step();
        if (widensNoMore) {
            fit->m_widen = false;
            world.Step();
        }
        EXPECT_FLOAT_EQ(fit->m_content->localScale().x, scale) << what;
        EXPECT_FLOAT_EQ(fit->m_content->sizeDelta().x, width) << what;
    }
}

/// A block whose room follows the window draws at the room's new size in the frame of a live resize, where it fitted
/// before the layout and stood a frame at the size that the former shape's room had given it.
TEST_F(ScaleToFit, ARoomThatFollowsTheWindowDrawsTheBlockAtItsNewSizeInTheFrameOfAResize)
{
    // The canvas is 720 units tall whatever the window's height, so a wider window widens the room, whose width holds
    // the wide block.
    Screen::Resize(400, 200);
    const Handle<UIScaleToFit> fit = Make<UIScaleToFit>(screen);
    fit->node()->anchorMin({0, 0});
    fit->node()->anchorMax({1, 1});
    fit->m_content = Node::Create("Block", fit->node());
    fit->m_content->sizeDelta({500, 10});
    world.Step();
    EXPECT_FLOAT_EQ(fit->m_content->localScale().x, 1440.0f / 500);

    Screen::Resize(800, 200);
    world.Step();
    EXPECT_FLOAT_EQ(fit->m_content->localScale().x, 2880.0f / 500);
}

/// A block held to its own size on a wide canvas is drawn as large as its room holds on a tall one, and again at its
/// own size once a live resize makes the canvas wide, as the hero's equipment beside its figure.
TEST_F(ScaleToFit, ABlockHeldOnAWideCanvasFillsItsRoomOnATallOne)
{
    const Handle<UIScaleToFit> fit = MakeCard(screen, 100);
    fit->m_even = false;
    fit->m_mostWhenWide = 1;
    for (const auto& [width, height, scale] : {std::tuple{1280, 720, 1.0f}, std::tuple{720, 1280, 2.0f},
                                               std::tuple{432, 768, 2.0f}, std::tuple{2560, 1080, 1.0f}}) {
        Screen::Resize(width, height);
        world.Step();
        EXPECT_FLOAT_EQ(fit->m_content->localScale().x, scale) << width << "x" << height;
    }
}

} // namespace
} // namespace orvex
