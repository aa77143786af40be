/*
 * Runs a popup that lists the countries and hands the chosen one to a callback. InitCountrySelect
 * rebuilds the entries and switches on the one to start with; entries report through
 * OnChangedCountry, which keeps the choice until OnClickConfirm passes it on and closes the
 * window. Closing without confirming calls no callback. Scrolling to the starting entry is left to
 * a routine that first waits for frames to end.
 */
#include "features/guild/members/UIPopupGuildCountrySelect.h"

#include "foundation/StringData.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/UIGridRoot.h"

#include <algorithm>

namespace orvex {

REFLECT(UIPopupGuildCountryItem, Component)
{
    FIELDS(m_txtCountryName, m_Toggle, m_objCheckImage);
    METHODS(OnToggleCountry);
}

REFLECT(UIPopupGuildCountrySelect, UIPopupWindowBase)
{
    FIELDS(m_gridCountryItem, m_scrollView);
    METHODS(OnClickConfirm, OnClickClose);
}

namespace {

// ETC is the last code, 250, so this makes 251 entries.
constexpr int CountryCount = static_cast<int>(Country::ETC) + 1;

} // namespace

void UIPopupGuildCountryItem::InitCountry(Country eCounytry, EventOnClickCountry onClick)
{
    m_eCounytry = eCounytry;
    if (m_txtCountryName)
        m_txtCountryName->text(StringData::LocalizedCountryNameString(eCounytry));
    if (m_Toggle)
        m_Toggle->isOn(false);
    if (onClick)
        onClickCountry = onClick;
}

void UIPopupGuildCountryItem::OnToggleCountry(bool bIsOn)
{
    // Only switching on reports a choice; the check image follows both ways.
    if (bIsOn && onClickCountry)
        onClickCountry(m_eCounytry);
    if (m_objCheckImage)
        m_objCheckImage->SetActive(bIsOn);
}

void UIPopupGuildCountryItem::SetToggle(bool bOn)
{
    if (m_Toggle)
        m_Toggle->isOn(bOn);
}

void UIPopupGuildCountrySelect::InitCountrySelect(EventOnClickConfirm onConfirm, Country eCountry)
{
    if (onConfirm)
        onClickConfirm = onConfirm;
    if (!m_gridCountryItem)
        return;
    m_gridCountryItem->ClearItems();
    Handle<UIPopupGuildCountryItem> chosen;
    // The entries stand in the order of the codes, as the scroll below counts them.
    for (int code = 0; code < CountryCount; ++code) {
        const auto item = m_gridCountryItem->CreateItem<UIPopupGuildCountryItem>();
        if (!item)
            continue;
        item->InitCountry(Country(code), {this, &UIPopupGuildCountrySelect::OnChangedCountry});
        if (Country(code) == eCountry)
            chosen = item;
    }
    if (!chosen) {
        m_gridCountryItem->CoScrollPosition(0, 0);
        return;
    }
    // Switching the entry on is also what makes it the selection, through OnToggleCountry and
    // OnChangedCountry: m_eSelectedCountry is not assigned here, and _InitScroll reads it.
    chosen->SetToggle(true);
    StartRoutine(_InitScroll(m_scrollView ? m_scrollView->verticalScrollbar() : nullptr));
}

int UIPopupGuildCountrySelect::GetSelectedItemIndex(Country eCountry) const
{
    // Codes start at 0 and places at 1, so Global gives 1.
    return m_gridCountryItem ? static_cast<int>(eCountry) + 1 : 0;
}

float UIPopupGuildCountrySelect::ScrollValueFor(int position, int count, float handleSize)
{
    const float room = 1 - handleSize;
    // A handle that fills the track has no room to move, and the division below would be by zero.
    if (room <= 0)
        return 1;
    const float rows = static_cast<float>(count) / ItemsPerRow;
    const float row = static_cast<float>(position) / ItemsPerRow - 0.5f;
    // The bar's value is 1 at the top. For entry 126 of 251 and a handle of 0.1, rows is 83.67 and
    // row 41.5, so (1 - 0.496 - 0.05) / 0.9 gives about 0.504. Entries near either end can fall
    // outside the range, hence the clamp.
    return std::clamp((1 - row / rows - handleSize / 2) / room, 0.0f, 1.0f);
}

Routine UIPopupGuildCountrySelect::_InitScroll(Handle<Scrollbar> scrollBar)
{
    co_await EndOfFrame();
    co_await EndOfFrame();
    // Checked after the waits, since the bar or the grid may be gone by then.
    if (!scrollBar || !m_gridCountryItem)
        co_return;
    const int count = m_gridCountryItem->itemCount();
    if (count == 0) {
        co_await EndOfFrame();
        scrollBar->value(1);
        co_return;
    }
    scrollBar->value(ScrollValueFor(GetSelectedItemIndex(m_eSelectedCountry), count, scrollBar->size()));
}

void UIPopupGuildCountrySelect::OnChangedCountry(Country eCountry)
{
    if (m_eSelectedCountry != eCountry)
        m_eSelectedCountry = eCountry;
}

void UIPopupGuildCountrySelect::OnClickConfirm()
{
    if (onClickConfirm)
        onClickConfirm(m_eSelectedCountry);
    UIPopupWindowBase::OnClickClose();
}

void UIPopupGuildCountrySelect::OnClickClose()
{
    UIPopupWindowBase::OnClickClose();
}

Country UIPopupGuildCountrySelect::GetCountry(std::string_view szCountryName)
{
    for (int code = 0; code < CountryCount; ++code) {
        if (EnumName(Country(code)) == szCountryName)
            return Country(code);
    }
    return Country::Global;
}

} // namespace orvex
