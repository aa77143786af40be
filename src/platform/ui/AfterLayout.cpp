#include "platform/ui/AfterLayout.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"

namespace orvex {
namespace {

void FitToTheLayout()
{
    // Only what listens to it, as the hero page, has anything to lay out before the fitters: a frame without one
    // walked every canvas once more for nothing.
    if (AfterLayout::onLaidOutFirst) {
        AfterLayout::onLaidOutFirst.Raise();
        Canvas::UpdateAll();
    }
    AfterLayout::onLaidOut.Raise();
    // What the listeners moved, as a scroll view's content or the hub's middle, is laid out before it is drawn.
    Canvas::UpdateAll();
}

const FrameStep afterLayoutStep(Phase::Layout, "after layout", &FitToTheLayout, AfterLayout::StepOrder);

} // namespace
} // namespace orvex
