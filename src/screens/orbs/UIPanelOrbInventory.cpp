/*
 * Ties the kind drop-down and the orb listener to the life of the window. The language listener
 * lasts from creation to destruction, so a hidden window gets its options rewritten too, while orb
 * changes are heard only between enabling and disabling. ChooseKind stores the filter but leaves
 * the refill to the caller.
 */
#include "screens/orbs/UIPanelOrbInventory.h"

#include "foundation/StringData.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "screens/orbs/OrbKindFilter.h"
#include "state/UserManager.h"

namespace orvex {

void UIPanelOrbInventory::OnCreate()
{
    UIFocusWindow::OnCreate();
    FillKindOptions();
    StringData::s_onLanguage.Add(this, &UIPanelOrbInventory::FillKindOptions);
}

void UIPanelOrbInventory::OnDestroy()
{
    StringData::s_onLanguage.Remove(this, &UIPanelOrbInventory::FillKindOptions);
    UIFocusWindow::OnDestroy();
}

void UIPanelOrbInventory::OnEnable()
{
    UIFocusWindow::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    UserManager::onUpdateOrbInfo.AddOnce(this, &UIPanelOrbInventory::OnChangedOrbInfo);
}

void UIPanelOrbInventory::OnDisable()
{
    UIFocusWindow::OnDisable();
    UserManager::onUpdateOrbInfo.Remove(this, &UIPanelOrbInventory::OnChangedOrbInfo);
}

void UIPanelOrbInventory::FillKindOptions()
{
    m_dropDownList->options(OrbKindFilter::Options());
}

bool UIPanelOrbInventory::ChooseKind(int iIndex)
{
    if (iIndex < 0 || iIndex >= m_dropDownList->options().Count())
        return false;
    const OrbData::EOrbKind kind = OrbData::GetOrbKindByDropDownIndex(iIndex);
    if (kind == m_eSelectedKindFilter)
        return false;
    m_eSelectedKindFilter = kind;
    return true;
}

void UIPanelOrbInventory::ResetScrollLater(RoutineHandle& running, const Handle<Scrollbar>& scrollBar)
{
    // A second refill within the two frames restarts the wait, so one reset runs per handle.
    running.Stop();
    running = StartRoutine(CoResetScroll(scrollBar));
}

Routine UIPanelOrbInventory::CoResetScroll(Handle<Scrollbar> scrollBar)
{
    co_await EndOfFrame();
    co_await EndOfFrame();
    // The bar may have been destroyed during the wait. A value of 1 is the top.
    if (scrollBar)
        scrollBar->value(1);
}

} // namespace orvex
