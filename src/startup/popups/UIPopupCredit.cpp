/*
 * Raises the list's y each frame and wraps it from Reach() to -Reach(); a press ends the routine,
 * and a release starts a new one from the same place.
 */
#include "startup/popups/UIPopupCredit.h"

#include "platform/device/Screen.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIPopupCredit, UIPopupWindowBase)
{
    FIELDS(m_gridItemRoot, m_fScrollSpeed);
    METHODS(OnPress, OnRelease);
}

// The count must come first, since the start position depends on it.
void UIPopupCredit::InitCredit()
{
    CreateItems();
    InitGridPosition();
    OnRelease();
}

void UIPopupCredit::CreateItems()
{
    ITEM_COUNT = m_gridItemRoot->itemCount();
}

void UIPopupCredit::OnPress()
{
    m_bIsPressed = true;
}

// Stops the old routine first: a press and release within one frame would otherwise leave two
// running, at double speed.
void UIPopupCredit::OnRelease()
{
    m_bIsPressed = false;
    m_scrolling.Stop();
    m_scrolling = StartRoutine(CoAutoScroll());
}

// With 100 items and a screen 1080 high this is 720 + 2500 / 2 = 1970.
float UIPopupCredit::Reach() const
{
    return float(2 * Screen::height() / 3 + m_iGridHeight() / 2);
}

void UIPopupCredit::MoveTo(float y)
{
    const Handle<Node> list = m_gridItemRoot->transformRoot();
    list->anchoredPosition({list->anchoredPosition().x, y});
}

Routine UIPopupCredit::CoAutoScroll()
{
    while (!m_bIsPressed) {
        const float y = m_gridItemRoot->transformRoot()->anchoredPosition().y;
        MoveTo((y > Reach() ? -Reach() : y) + m_fScrollSpeed);
        co_await EndOfFrame();
    }
}

} // namespace orvex
