/*
 * Compares the root canvas's size with four limits whenever the node is enabled and at each late
 * update, and shows or hides a toggle and a list of nodes by the answer.
 */
#include "platform/ui/NarrowFold.h"

#include "platform/runtime/Reflect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"

namespace orvex {

REFLECT(NarrowFold, Component)
{
    FIELDS(m_below, m_wideBelow, m_shortBelow, m_tallBelow, m_toggle, m_folded);
}

bool NarrowFold::IsNarrow() const
{
    const Handle<Canvas> canvas = Canvas::RootOf(*node());
    if (!canvas)
        return false;
    // From the screen rather than the canvas's own size, which follows a resize only at the frame's layout.
    const Vector2 size = canvas->pixelRect().size() / canvas->scaleFactor();
    const bool isShort = size.x > size.y && CanvasScaler::IsAtDesignHeight(size);
    const bool isShortTall = size.y > size.x && size.y < m_tallBelow;
    // By default only the first test can hold, as no size is below 0: a width of 959 folds and one
    // of 960 does not.
    return size.x < m_below || (size.x > size.y && size.x < m_wideBelow) || (isShort && size.x < m_shortBelow) ||
           isShortTall;
}

bool NarrowFold::isFolded() const
{
    // Without a toggle, narrow alone folds.
    return IsNarrow() && !(m_toggle && m_toggle->isOn());
}

void NarrowFold::Apply()
{
    const bool narrow = IsNarrow();
    // Nodes already in the wanted state get no `SetActive` call, though this runs at each late
    // update.
    if (m_toggle && m_toggle->node()->activeSelf() != narrow)
        m_toggle->node()->SetActive(narrow);
    const bool shown = !isFolded();
    for (const auto& folded : m_folded) {
        if (folded && folded->activeSelf() != shown)
            folded->SetActive(shown);
    }
}

} // namespace orvex
