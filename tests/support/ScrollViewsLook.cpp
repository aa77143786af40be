/*
 * Turns the scroll views below a node into plain text, one line for each view that is active and
 * has content, so that a test can compare two frames as strings. BarLook and MarkLook put a word
 * in place of an absent bar or mark.
 */
#include "support/ScrollViewsLook.h"

#include "platform/runtime/Format.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

namespace orvex {
namespace {

std::string BarLook(const Handle<Scrollbar>& bar)
{
    if (!bar || !bar->activeInHierarchy())
        return "none";
    return Format("{0} long at {1}", bar->size(), bar->value());
}

std::string MarkLook(const Handle<Node>& mark)
{
    // Reads the mark's own switch only; ScrollViewsLook has already left out views that are
    // inactive in the tree.
    return !mark ? "none" : mark->activeSelf() ? "shown" : "hidden";
}

} // namespace

std::string ScrollViewsLook(const Node& root)
{
    std::string look;
    for (const Handle<ScrollView>& view : root.GetComponentsInChildren<ScrollView>()) {
        if (!view->activeInHierarchy() || !view->content())
            continue;
        const Vector2 at = view->content()->anchoredPosition();
        look += Format("{0}: content at {1} {2}, bars {3} and {4}, marks {5} and {6}\n", view->node()->name(), at.x,
                       at.y, BarLook(view->horizontalScrollbar()), BarLook(view->verticalScrollbar()),
                       MarkLook(view->startMark()), MarkLook(view->endMark()));
    }
    return look;
}

} // namespace orvex
