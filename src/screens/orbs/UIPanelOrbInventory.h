#pragma once

#include "tables/records/items/OrbData.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class Dropdown;
class Label;
class Scrollbar;
class UIGridRoot;

/// What the orb windows that list the player's free orbs share: the kind drop-down, written again in each language and
/// read by one rule, the count of orbs held, the list with its scroll bar, which goes back to the top two frames after
/// a refill, and a refresh whenever the orbs change.
class UIPanelOrbInventory : public UIFocusWindow {
public:
    OrbData::EOrbKind kindFilter() const { return m_eSelectedKindFilter; }

    /// The player's orbs changed.
    virtual void OnChangedOrbInfo() = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Takes the kind at `iIndex` of the drop-down; true when it is another kind than the one listed.
    bool ChooseKind(int iIndex);
    /// Once the list has been laid out, shows its top.
    void ResetScrollLater(RoutineHandle& running, const Handle<Scrollbar>& scrollBar);

    Handle<Dropdown> m_dropDownList;
    Handle<Label> m_txtUserOrbCount;
    Handle<UIGridRoot> m_gridOrbItems;
    Handle<Scrollbar> m_scrollBar;
    OrbData::EOrbKind m_eSelectedKindFilter = OrbData::EOrbKind::All;

private:
    void FillKindOptions();
    static Routine CoResetScroll(Handle<Scrollbar> scrollBar);
};

} // namespace orvex
