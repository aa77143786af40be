/*
 * Steps a test world to watch figures go through their idle motions, and measures what they draw
 * against what masks let through. ShownFigures picks the slots, PlayIdleMotions reports each
 * figure's box every frame, and ExpectWholeAcrossItsPlace can judge that box against SeenOfFigure.
 * Both sides are screen rectangles, so they compare directly.
 */
#include "support/IdleMotions.h"

#include "battle/actors/ActorObject.h"
#include "platform/device/Screen.h"
#include "platform/scene/Node.h"
#include "platform/ui/Mask.h"
#include "support/ScreenFaults.h"
#include "support/World.h"
#include "ui/widgets/ModelFit.h"
#include "ui/widgets/UICharacterModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvex {

namespace {

constexpr float FrameSeconds = 1.0f / 30;

} // namespace

// With no slots this returns true without stepping. A slot whose figure never appears keeps its
// phase at 0, so the run lasts the full time and gives false.
bool PlayIdleMotions(World& world, const List<Handle<UICharacterModel>>& slots, float seconds,
                     const std::function<void(const UICharacterModel& slot, const Rect& drawn)>& frame)
{
    // Each figure is first seen waiting, then moving, then waiting again.
    std::vector<int> phases(size_t(slots.Count()), 0);
    const auto done = [&] { return std::ranges::all_of(phases, [](int phase) { return phase == 3; }); };
    for (float t = 0; t < seconds && !done(); t += FrameSeconds) {
        world.Step(FrameSeconds);
        for (size_t i = 0; i < phases.size(); ++i) {
            const UICharacterModel& slot = *slots[int(i)];
            const Handle<ActorObject>& figure = slot.actorObject();
            if (!figure)
                continue;
            const bool waits = figure->IsPlayAction(ACTOR_ACTION::WAIT);
            int& phase = phases[i];
            // A phase moves by at most one a frame: 0 until the wait is seen, 1 until it stops, 2
            // until it is back, then 3. A figure first met in mid-motion stays at 0, so half a
            // motion never counts.
            if (slot.idleMotion() == UICharacterModel::NoIdleMotion)
                phase = 3;
            else
                phase += int(phase == 0 ? waits : phase == 1 ? !waits : phase == 2 && waits);
            const auto box = ModelFit::Measure(figure->node(), slot.node(), Vector3::zero, 1);
            if (box)
                frame(slot, OnScreen(*slot.node(), Rect{box->min().xy(), box->size().xy()}));
        }
    }
    return done();
}

Rect SeenOfFigure(const UICharacterModel& slot)
{
    Rect seen{0, 0, float(Screen::width()), float(Screen::height())};
    if (const Handle<ActorObject>& figure = slot.actorObject()) {
        // Nested masks each cut further, so their clips are intersected.
        for (const Handle<Mask>& mask : figure->node()->GetComponentsInParent<Mask>())
            seen = seen.Intersection(ClipOnScreen(*mask));
    }
    return seen;
}

List<Handle<UICharacterModel>> ShownFigures(const Node& root)
{
    return root.GetComponentsInChildren<UICharacterModel>(true).FindAll([](const Handle<UICharacterModel>& slot) {
        return slot->node()->activeInHierarchy() && slot->actorObject() != nullptr;
    });
}

// The slot must hold a figure, as those from ShownFigures do. Half a unit of overhang is allowed,
// and the feet are not checked.
void ExpectWholeAcrossItsPlace(const UICharacterModel& slot, const Rect& drawn)
{
    const Rect seen = SeenOfFigure(slot);
    const std::string& name = slot.actorObject()->node()->name();
    EXPECT_TRUE(drawn.xMin() >= seen.xMin() - 0.5f && drawn.xMax() <= seen.xMax() + 0.5f)
        << name << " from " << drawn.xMin() << " to " << drawn.xMax() << " in its place from " << seen.xMin() << " to "
        << seen.xMax();
    const auto head = ModelFit::Measure(slot.actorObject()->node()->FindDescendant("Head"), slot.node(), {}, 1);
    ASSERT_TRUE(head) << name << " has no head";
    EXPECT_LE(OnScreen(*slot.node(), Rect{head->min().xy(), head->size().xy()}).yMax(), seen.yMax() + 0.5f)
        << name << "'s head";
}

} // namespace orvex
