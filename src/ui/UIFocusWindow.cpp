#include "ui/UIFocusWindow.h"

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

REFLECT(UIFocusWindow, CachedComponent)
{
    FIELDS(m_bCloseAll);
    METHODS(OnClickClose);
}

REFLECT(UIPopupWindowBase, UIFocusWindow) {}
REFLECT(UIPanelWithHonorPoint, UIFocusWindow) {}
REFLECT(UIPanelWithPowerToken, UIFocusWindow) {}
REFLECT(UIPanelWithRaidStamina, UIFocusWindow) {}

Handle<UIFocusWindow> UIFocusWindow::GetFocusedWindow()
{
    // A window whose `OnDisable` failed, or skipped the base, may have died while it was listed.
    return s_lstFocusedUI.Find([](const Handle<UIFocusWindow>& window) { return bool(window); });
}

void UIFocusWindow::CloseAllWindow()
{
    for (const auto& window : List(s_lstFocusedUI)) {
        if (window && window->m_bCloseAll)
            window->OnClickClose();
    }
}

bool UIFocusWindow::RouteBackKey()
{
    if (!Input::KeyPressed(Key::Escape) || GlobalTopUI::isWaiting())
        return false;
    const auto window = GetFocusedWindow();
    if (!window)
        return true;
    window->OnEventEscape();
    return false;
}

void UIFocusWindow::SetFocusedWindow()
{
    if (IsClosing())
        return;
    if (activeSelf())
        OnEnable();
    else
        SetActive(true);
}

bool UIFocusWindow::CheckWaitUpdate()
{
    if (!isActiveAndEnabled())
        return false;
    if (!isFocused())
        m_bWaitUpdateUntilFocus = true;
    return m_bWaitUpdateUntilFocus;
}

void UIFocusWindow::OnFocused()
{
    onWindowFocused.Raise(this);
}

void UIFocusWindow::OnUnfocused(Handle<UIFocusWindow>)
{
    onWindowUnfocused.Raise();
}

void UIFocusWindow::OnEnable()
{
    // In front first, so that a popup which `OnFocused` opens stays above this window.
    node()->SetAsLastSibling();
    TakeFocus();
}

void UIFocusWindow::OnDisable()
{
    IsClosing(true);
    LeaveFocusList();
    IsClosing(false);
}

void UIFocusWindow::TakeFocus()
{
    if (isFocused())
        return;
    if (const auto former = GetFocusedWindow())
        former->OnUnfocused(this);
    s_lstFocusedUI.RemoveAll([this](const auto& window) { return !window || window.get() == this; });
    s_lstFocusedUI.Insert(0, this);
    OnFocused();
}

void UIFocusWindow::LeaveFocusList()
{
    const bool wasFocused = isFocused();
    if (wasFocused)
        OnUnfocused(nullptr);
    s_lstFocusedUI.Remove(Handle<UIFocusWindow>(this));
    if (const auto next = GetFocusedWindow(); next && wasFocused)
        next->OnFocused();
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "focused windows", &UIFocusWindow::RestoreDefaults);

} // namespace

void UIFocusWindow::RestoreDefaults()
{
    s_lstFocusedUI.Clear();
}

} // namespace orvex
