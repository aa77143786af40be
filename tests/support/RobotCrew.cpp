#include "support/RobotCrew.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "ui/widgets/UITitanframeKestrelIcon.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

// Every robot's crew is a series of five heroes.
constexpr int CrewOfASeries = 5;

} // namespace

void ExpectTheWholeCrewInSight(const Node& about)
{
    const Handle<ScrollView> view = about.GetComponentInChildren<ScrollView>();
    ASSERT_TRUE(view);
    const Rect seen = Canvas::ScreenRectOf(*view->viewport());
    const Handle<Node> crew = about.FindDescendant("Crew");
    ASSERT_TRUE(crew);
    const auto members = crew->GetComponentsInChildren<UITitanframeKestrelIcon>();
    // Counted, so that a grid which makes only the cards in sight does not pass.
    ASSERT_EQ(members.Count(), CrewOfASeries);
    for (const auto& member : members) {
        const Rect card = Canvas::ScreenRectOf(*member->node());
        EXPECT_TRUE(seen.Contains(card.min()) && seen.Contains(card.max() - Vector2::one))
            << member->node()->siblingIndex() << " of the crew, from " << card.min().ToString() << " to "
            << card.max().ToString() << ", is cut by the view, from " << seen.min().ToString() << " to "
            << seen.max().ToString();
    }
}

} // namespace orvex
