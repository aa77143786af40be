#include "ui/UIFocusWindow.h"

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIPopupWindowBase.h"
#include "ui/widgets/UISettleCover.h"

namespace orvex {
namespace {

/// The tag of the cover that a popup's template stands on.
constexpr std::string_view PopupTag = "Popup";

} // namespace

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
    if (!window->CloseOpenList())
        window->OnEventEscape();
    return false;
}

bool UIFocusWindow::CloseOpenList()
{
    // As a tap beside the list does; the back key closed the whole window under it.
    for (const Handle<Dropdown>& dropdown : GetComponentsInChildren<Dropdown>()) {
        if (dropdown->isOpen()) {
            dropdown->Hide();
            return true;
        }
    }
    return false;
}

bool UIFocusWindow::isPopup() const
{
    return dynamic_cast<const UIPopupWindowBase*>(this) || node()->tag() == PopupTag;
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
    // Mended: the second tap of a double tap on a popup's button that closed it reached the window under it.
    if (isPopup() && !activeSelf())
        UISettleCover::CoverWhereItStood(*node());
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

/// After the pointer's events, so that a tap and a Tab of one frame end on the field that Tab chose.
constexpr int AfterPointerEvents = 200;

const FrameStep restoreDefaults(Phase::Shutdown, "focused windows", &UIFocusWindow::RestoreDefaults);
const FrameStep tabStep(Phase::Input, "the Tab key", &UIFocusWindow::RouteTabKey, AfterPointerEvents);

} // namespace

void UIFocusWindow::RouteTabKey()
{
    if (!Input::KeyPressed(Key::Tab) || GlobalTopUI::isWaiting())
        return;
    const auto window = GetFocusedWindow();
    if (!window)
        return;
    List<Handle<InputField>> fields = window->GetComponentsInChildren<InputField>();
    fields.RemoveAll([](const Handle<InputField>& field) { return !field->isUsable(); });
    if (fields.IsEmpty())
        return;
    const int count = fields.Count();
    const int typedIn = fields.FindIndex([](const Handle<InputField>& field) { return field->isFocused(); });
    const int step = Input::KeyHeld(Key::Shift) ? -1 : 1;
    const int next = typedIn < 0 ? (step > 0 ? 0 : count - 1) : (typedIn + step + count) % count;
    fields[next]->Focus();
}

void UIFocusWindow::RestoreDefaults()
{
    s_lstFocusedUI.Clear();
}

} // namespace orvex
