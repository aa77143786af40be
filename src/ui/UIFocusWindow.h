#pragma once

#include "foundation/CachedComponent.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Event.h"

namespace orvex {

/// The base of every screen and popup. Of the shown windows, the one shown last has the focus: it gets the back key,
/// and decides which currency the lobby's bar shows. An override of a hook or a focus handler calls the base.
class UIFocusWindow : public CachedComponent {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    ENUM(CONTENTS_POINT_TYPE, DONT_CARE, FRIEND_POINT, GUILD_COIN, HONOR_POINT, RAID_STAMINA, PIECE_POINT,
         TITANFRAME_STAMINA, DIM_RIFT, POWER_TOKEN);
    using DlgtFocusedWindow = Event<Handle<UIFocusWindow>>;
    using DlgtUnfocusWindow = Event<>;

    static inline DlgtFocusedWindow onWindowFocused;
    static inline DlgtUnfocusWindow onWindowUnfocused;

    static void Describe(Type<UIFocusWindow>& type);

    static Handle<UIFocusWindow> GetFocusedWindow();
    /// Forgets all windows without telling any.
    static void ClearFocusedUI() { s_lstFocusedUI.Clear(); }
    /// Closes those that take part, the focused one first.
    static void CloseAllWindow();
    /// For the scene that owns the input, once a frame: gives a press of the back key to the focused window, or to
    /// the list that one of its dropdowns holds open, which closes alone. True when no window has the focus, so that
    /// the scene is to act. During a network wait the key does nothing.
    static bool RouteBackKey();
    /// Once a frame: Tab moves the typing to the focused window's next text field, round its end, and into its first
    /// one when none is typed in; Shift+Tab goes the other way. During a network wait the key does nothing.
    static void RouteTabKey();

    bool isFocused() const { return GetFocusedWindow().get() == this; }
    /// A popup on the popups' base, or a window on the plain base built as a popup, over the popup's cover, as another
    /// player's profile and the robots' skill and parts popups are. A full window with a clear root is no popup.
    bool isPopup() const;
    /// True while the window is being hidden.
    bool IsClosing() const { return m_bIsClosing; }
    void IsClosing(bool value) { m_bIsClosing = value; }
    /// Closes the list that one of the window's dropdowns holds open, if one does; the back key takes it first.
    bool CloseOpenList();
    /// Shows the window, or runs `OnEnable` again if it is shown.
    void SetFocusedWindow();
    /// True when a refresh should wait, since the window is covered. `m_bWaitUpdateUntilFocus` is then set, for the
    /// window's `OnFocused` to clear and act on.
    bool CheckWaitUpdate();

    virtual void OnFocused();
    /// `gotFocusWindow` is empty when this window is being hidden.
    virtual void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow);
    virtual void OnEventEscape() { SetActive(false); }
    virtual void OnClickClose() { SetActive(false); }
    virtual CONTENTS_POINT_TYPE GetContentPointType() const { return CONTENTS_POINT_TYPE::FRIEND_POINT; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool m_bWaitUpdateUntilFocus = false;
    bool m_bCloseAll = true;

private:
    void TakeFocus();
    void LeaveFocusList();

    /// The shown windows, the most recent first.
    static inline List<Handle<UIFocusWindow>> s_lstFocusedUI;

    bool m_bIsClosing = false;
};

class UIPanelWithHonorPoint : public UIFocusWindow {
public:
    static void Describe(Type<UIPanelWithHonorPoint>& type);
    CONTENTS_POINT_TYPE GetContentPointType() const override { return CONTENTS_POINT_TYPE::HONOR_POINT; }
};

class UIPanelWithPowerToken : public UIFocusWindow {
public:
    static void Describe(Type<UIPanelWithPowerToken>& type);
    CONTENTS_POINT_TYPE GetContentPointType() const override { return CONTENTS_POINT_TYPE::POWER_TOKEN; }
};

class UIPanelWithRaidStamina : public UIFocusWindow {
public:
    static void Describe(Type<UIPanelWithRaidStamina>& type);
    CONTENTS_POINT_TYPE GetContentPointType() const override { return CONTENTS_POINT_TYPE::RAID_STAMINA; }
};

} // namespace orvex
