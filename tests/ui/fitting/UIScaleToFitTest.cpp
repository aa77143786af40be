#include "ui/fitting/UIScaleToFit.h"

#include "platform/ui/ScrollView.h"
#include "tests/platform/ui/UiFixture.h"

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

    const struct {
        const char* what;
        Handle<UIScaleToFit> fit;
        float scale;
    } cases[] = {
        {"the card alone in its list", single, 2},
        {"the smaller card of two", small, 1.2f},
        {"the larger card of two, at the smaller's size", large, 1.2f},
    };
    for (const auto& [what, fit, scale] : cases)
        EXPECT_FLOAT_EQ(fit->m_content->localScale().x, scale) << what;
}

} // namespace
} // namespace orvex
