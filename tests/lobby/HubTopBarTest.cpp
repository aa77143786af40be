#include "lobby/hub/UIHubTopBar.h"
#include "platform/ui/Layout.h"
#include "tests/platform/ui/UiFixture.h"

namespace orvex {
namespace {

class HubTopBar : public UiFixture {};

/// A bar built in code: a line whose balances row holds the spacer named Room among three balances of 100 units, and
/// a second line below.
TEST_F(HubTopBar, MovesEveryBalanceThatTheLineCannotHoldWhereverItsRoomStands)
{
    for (const int roomAt : {0, 1, 3}) {
        SCOPED_TRACE(roomAt);
        const auto column = Make<ColumnLayout>(screen, {250, 0});
        const auto line = Make<RowLayout>(column->node(), {0, 56});
        const auto balances = Make<RowLayout>(line->node());
        balances->node()->AddComponent<LayoutItem>()->grow(1);
        const auto second = Make<RowLayout>(column->node(), {0, 40});
        for (int i = 0; i < 3; ++i)
            Make<Image>(balances->node(), {100, 40})->node()->name("Balance" + std::to_string(i));
        const Handle<Node> room = Node::Create("Room", balances->node());
        room->AddComponent<LayoutItem>()->grow(0.01f);
        room->SetSiblingIndex(roomAt);
        const auto bar = column->node()->AddComponent<UIHubTopBar>();
        bar->m_line = line->node();
        bar->m_balances = balances->node();
        bar->m_secondLine = second->node();
        world.Step();
        world.Step();

        // 250 units hold two balances, and the second line takes as many of the last as it holds: two, in their
        // order. The room stays on the first line beside the first balance.
        EXPECT_EQ(room->parent(), balances->node());
        EXPECT_TRUE(balances->node()->Find("Balance0"));
        ASSERT_EQ(second->node()->childCount(), 2);
        EXPECT_EQ(second->node()->childAt(0).name(), "Balance1");
        EXPECT_EQ(second->node()->childAt(1).name(), "Balance2");

        // A wider bar takes the balance back onto its line.
        column->node()->sizeDelta({600, 0});
        world.Step();
        world.Step();
        EXPECT_EQ(second->node()->childCount(), 0);
        EXPECT_FALSE(second->node()->activeSelf());
        DestroyImmediate(column->node());
        world.Step();
    }
}

/// Where something on the line, as a long title, leaves it no room for any balance, the second line takes as many as
/// it holds in their order and a third line the rest, and the bar moves what stands below it down by both; where the
/// second line took all of them and ran past the bar's edge.
TEST_F(HubTopBar, TakesTheBalancesThatTheSecondLineCannotHoldOnAThird)
{
    const auto column = Make<ColumnLayout>(screen, {250, 0});
    column->gap(6);
    const auto line = Make<RowLayout>(column->node(), {0, 56});
    const auto balances = Make<RowLayout>(line->node());
    balances->node()->AddComponent<LayoutItem>()->grow(1);
    Make<Image>(line->node(), {240, 40})->node()->name("Title");
    const auto second = Make<RowLayout>(column->node(), {0, 40});
    const auto third = Make<RowLayout>(column->node(), {0, 40});
    for (int i = 0; i < 3; ++i)
        Make<Image>(balances->node(), {100, 40})->node()->name("Balance" + std::to_string(i));
    Node::Create("Room", balances->node())->AddComponent<LayoutItem>()->grow(0.01f);
    const auto below = Make<Image>(screen, {10, 10});
    below->node()->anchoredPosition({0, -100});
    const auto bar = column->node()->AddComponent<UIHubTopBar>();
    bar->m_line = line->node();
    bar->m_balances = balances->node();
    bar->m_secondLine = second->node();
    bar->m_thirdLine = third->node();
    bar->m_below.Add(below->node());
    world.Step();
    world.Step();

    ASSERT_EQ(second->node()->childCount(), 2);
    EXPECT_EQ(second->node()->childAt(0).name(), "Balance0");
    EXPECT_EQ(second->node()->childAt(1).name(), "Balance1");
    ASSERT_EQ(third->node()->childCount(), 1);
    EXPECT_EQ(third->node()->childAt(0).name(), "Balance2");
    EXPECT_TRUE(third->node()->activeSelf());
    EXPECT_FLOAT_EQ(below->node()->anchoredPosition().y, -100 - 2 * (40 + 6));

    // A bar whose second line holds them all gives the third line up, and its room below.
    column->node()->sizeDelta({320, 0});
    world.Step();
    world.Step();
    EXPECT_EQ(second->node()->childCount(), 3);
    EXPECT_EQ(third->node()->childCount(), 0);
    EXPECT_FALSE(third->node()->activeSelf());
    EXPECT_FLOAT_EQ(below->node()->anchoredPosition().y, -100 - (40 + 6));
}

} // namespace
} // namespace orvex
