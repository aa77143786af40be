/*
 * Shows, hides and preselects the icons of the hero filters and entry rules. The colour, class and
 * element groups share the templates below, which need only ClearIcon, SetAllActive and
 * SetActiveIcon from a group; an entry rule clears first and then shows what is allowed. The
 * series group instead creates its entries in a grid, and each click comes back through
 * OnClickSeries to the screen's callback. Which series is selected is not held here but in
 * UISeriesIconItem, shared by its entries.
 */
#include "ui/filters/FilterIcons.h"

#include "foundation/ExtensionMethods.h"
#include "platform/ui/Toggle.h"
#include "tables/records/heroes/SeriesData.h"
#include "ui/UIGridRoot.h"
#include "ui/filters/UISeriesIconItem.h"

namespace orvex {

REFLECT(CommonUI::CharacterColorIcon)
{
    FIELDS(m_objIconAll, m_objIconRed, m_objIconYellow, m_objIconGreen, m_objIconBlue, m_objIconPink, m_objIconBlack);
    FIELDS(m_objIconWhite, m_objIconSilver, m_objIconGold, m_objIconCyan, m_objIconGrey, m_objIconViolet,
           m_objIconOrange);
}

REFLECT(CommonUI::CharacterPositionIcon)
{
    FIELDS(m_objIconAll, m_objTanker, m_objDealer, m_objSupporter);
}

REFLECT(CommonUI::CharacterPropertyIcon)
{
    FIELDS(m_objIconAll, m_objPropUp, m_objPropDown);
    FIELDS(m_objIconRed, m_objIconYellow, m_objIconGreen, m_objIconBlue, m_objIconPink, m_objIconBlack, m_objIconWhite);
    FIELDS(m_objIconDisableRed, m_objIconDisableYellow, m_objIconDisableGreen, m_objIconDisableBlue,
           m_objIconDisablePink, m_objIconDisableBlack, m_objIconDisableWhite);
}

REFLECT(CommonUI::SeriesIcon)
{
    FIELDS(m_gridSeriesIcon, m_bUseAllButton);
}

namespace {

using Elements = CommonUI::CharacterPropertyIcon;

struct ElementIcons {
    CHARACTER_PROPERTY element;
    Handle<Node> Elements::*icon;
    Handle<Node> Elements::*cover;
};

// Ties each element to its icon and its cover through member pointers, so one loop serves any
// group. An element missing here would be passed over by clearing, covering and listing.
constexpr ElementIcons AllElements[] = {
    {CHARACTER_PROPERTY::RED, &Elements::m_objIconRed, &Elements::m_objIconDisableRed},
    {CHARACTER_PROPERTY::YELLOW, &Elements::m_objIconYellow, &Elements::m_objIconDisableYellow},
    {CHARACTER_PROPERTY::GREEN, &Elements::m_objIconGreen, &Elements::m_objIconDisableGreen},
    {CHARACTER_PROPERTY::BLUE, &Elements::m_objIconBlue, &Elements::m_objIconDisableBlue},
    {CHARACTER_PROPERTY::PINK, &Elements::m_objIconPink, &Elements::m_objIconDisablePink},
    {CHARACTER_PROPERTY::BLACK, &Elements::m_objIconBlack, &Elements::m_objIconDisableBlack},
    {CHARACTER_PROPERTY::WHITE, &Elements::m_objIconWhite, &Elements::m_objIconDisableWhite},
};

// Gives null for an element outside the table, NONE included, so the All icon is not reachable
// this way.
Handle<Node> ElementIconOf(const Elements& group, CHARACTER_PROPERTY element)
{
    const auto* found = std::ranges::find(AllElements, element, &ElementIcons::element);
    return found != std::end(AllElements) ? group.*found->icon : nullptr;
}

void SwitchOn(const Handle<Node>& icon)
{
    if (const auto toggle = icon ? icon->GetComponent<Toggle>() : nullptr)
        toggle->isOn(true);
}

// An absent list and an empty one differ: absent shows everything, empty leaves everything
// cleared. Clearing comes first because the loop only switches icons on, and icons from an earlier
// rule would otherwise stay.
template <class Group, class Member>
void ShowAllowed(const Group& group, const std::optional<List<Member>>& allowed)
{
    group.ClearIcon();
    if (!allowed)
        return group.SetAllActive();
    for (const Member member : *allowed)
        group.SetActiveIcon(member, true);
}

template <class Member, class Group>
void ShowEvery(const Group& group, bool show)
{
    for (const Member member : EnumValues<Member>())
        group.SetActiveIcon(member, show);
}

} // namespace

// ---- Colours ----

Handle<Node> CommonUI::CharacterColorIcon::IconOf(int colorNum) const
{
    // The position in this list is the colour number, so the order must hold: pink is 4 and blue
    // is 5, unlike the order of the fields.
    return List<Handle<Node>>{m_objIconAll,  m_objIconRed,   m_objIconYellow, m_objIconGreen,  m_objIconPink,
                              m_objIconBlue, m_objIconBlack, m_objIconWhite,  m_objIconSilver, m_objIconGold,
                              m_objIconCyan, m_objIconGrey,  m_objIconViolet, m_objIconOrange}
        .Get(colorNum);
}

void CommonUI::CharacterColorIcon::ClearIcon() const
{
    ShowEvery<KESTREL_COLOR>(*this, false);
    SetAllIconActive(false);
}

void CommonUI::CharacterColorIcon::SetAllIconActive(bool active) const
{
    SetActiveEx(m_objIconAll, active);
}

void CommonUI::CharacterColorIcon::SetActiveIcon(KESTREL_COLOR eColor, bool bActive) const
{
    if (IsEnumMember(eColor))
        SetActiveEx(IconOf(ToInt(eColor)), bActive);
}

void CommonUI::CharacterColorIcon::SetAllActive() const
{
    ShowEvery<KESTREL_COLOR>(*this, true);
}

void CommonUI::CharacterColorIcon::SetEntryColorIcons(const std::optional<List<KESTREL_COLOR>>& colorList,
                                                      bool allIconActive) const
{
    ShowAllowed(*this, colorList);
    // Has to come after ShowAllowed, whose ClearIcon hides the All icon as well.
    SetAllIconActive(allIconActive);
}

// Takes a plain number and goes straight to IconOf, so that 0 can reach the All icon without
// passing the enum check of SetActiveIcon.
void CommonUI::CharacterColorIcon::SetColorIconSelected(int colorNum) const
{
    SwitchOn(IconOf(colorNum));
}

// ---- Classes ----

Handle<Node> CommonUI::CharacterPositionIcon::IconOf(KESTREL_POSITION ePosition) const
{
    return List<Handle<Node>>{m_objIconAll, m_objTanker, m_objDealer, m_objSupporter}.Get(ToInt(ePosition));
}

void CommonUI::CharacterPositionIcon::ClearIcon() const
{
    ShowEvery<KESTREL_POSITION>(*this, false);
}

void CommonUI::CharacterPositionIcon::SetAllIconActive(bool active) const
{
    SetActiveEx(m_objIconAll, active);
}

void CommonUI::CharacterPositionIcon::SetActiveIcon(KESTREL_POSITION ePosition, bool bActive) const
{
    SetActiveEx(IconOf(ePosition), bActive);
}

void CommonUI::CharacterPositionIcon::SetAllActive() const
{
    ShowEvery<KESTREL_POSITION>(*this, true);
}

void CommonUI::CharacterPositionIcon::SetEntryPositionIcons(const std::optional<List<KESTREL_POSITION>>& positionList,
                                                            bool allIconActive) const
{
    ShowAllowed(*this, positionList);
    SetAllIconActive(allIconActive);
}

void CommonUI::CharacterPositionIcon::SetPositionIconSelected(KESTREL_POSITION ePosition) const
{
    SwitchOn(IconOf(ePosition));
}

// ---- Elements ----

void CommonUI::CharacterPropertyIcon::ClearIcon() const
{
    for (const ElementIcons& icons : AllElements) {
        SetActiveEx(this->*icons.icon, false);
        SetActiveEx(this->*icons.cover, false);
    }
    // A multiplier of exactly 1 is neither above nor below 1, which hides both arrows.
    SetRelationIcon(1);
}

// Leaves the element's cover alone; only ClearIcon and ShowDisabledPropertyIcon change covers.
void CommonUI::CharacterPropertyIcon::SetActiveIcon(CHARACTER_PROPERTY eProperty, bool bActive) const
{
    SetActiveEx(ElementIconOf(*this, eProperty), bActive);
}

void CommonUI::CharacterPropertyIcon::SetAllActive() const
{
    ShowEvery<CHARACTER_PROPERTY>(*this, true);
    SetActiveEx(m_objPropUp, true);
    SetActiveEx(m_objPropDown, true);
}

// Visibility is read before SetAllActive overwrites it. With red shown and blue hidden, blue gets
// a cover, red loses its own, and then both icons show. The icons' parents must be active, or each
// icon counts as hidden. A second call in a row finds all icons visible and removes the covers.
void CommonUI::CharacterPropertyIcon::ShowDisabledPropertyIcon() const
{
    for (const ElementIcons& icons : AllElements) {
        if (const Handle<Node>& icon = this->*icons.icon)
            SetActiveEx(this->*icons.cover, !icon->activeInHierarchy());
    }
    SetAllActive();
}

// The result follows the table's order, not the order in which icons were shown, and is empty
// while a parent of the icons is inactive.
List<CHARACTER_PROPERTY> CommonUI::CharacterPropertyIcon::GetActivePropertyList() const
{
    List<CHARACTER_PROPERTY> shown;
    for (const ElementIcons& icons : AllElements) {
        if (const Handle<Node>& icon = this->*icons.icon; icon && icon->activeInHierarchy())
            shown.Add(icons.element);
    }
    return shown;
}

void CommonUI::CharacterPropertyIcon::SetEntryPropertyIcons(
    const std::optional<List<CHARACTER_PROPERTY>>& lstProperty) const
{
    ShowAllowed(*this, lstProperty);
}

void CommonUI::CharacterPropertyIcon::SetRelationIcon(float fValue) const
{
    SetActiveEx(m_objPropUp, fValue > 1);
    SetActiveEx(m_objPropDown, fValue < 1);
}

void CommonUI::CharacterPropertyIcon::SetPropertyIconSelected(CHARACTER_PROPERTY eProperty) const
{
    SwitchOn(eProperty == CHARACTER_PROPERTY::NONE ? m_objIconAll : ElementIconOf(*this, eProperty));
}

// ---- Series ----

void CommonUI::SeriesIcon::Restart(const EventOnClickSeries& onClick)
{
    m_gridSeriesIcon->ClearItems();
    if (onClick)
        m_OnClickSeriesIcon = onClick;
}

Handle<UISeriesIconItem> CommonUI::SeriesIcon::AddEntry(int iSeriesNo) const
{
    // The entry's callback holds a copy of this group, so it does not depend on the group staying
    // where it is, but a callback assigned later does not reach entries already made.
    const auto entry = m_gridSeriesIcon->CreateItem<UISeriesIconItem>(true);
    if (entry)
        entry->InitSeriesIconItem(iSeriesNo, {entry, [group = *this](int number) { group.OnClickSeries(number); }});
    return entry;
}

void CommonUI::SeriesIcon::InitSeriesIcon(int iSeriesNo, EventOnClickSeries onClick)
{
    if (!m_gridSeriesIcon)
        return;

    Restart(onClick);
    const int last = SeriesData::MAX_SERIES_APPEAR_NO();
    // Numbers may have gaps: with a last number of 4, no series 3 and the All button on, the
    // entries are 0, 1, 2 and 4.
    for (int number = m_bUseAllButton ? 0 : 1; number <= last; ++number) {
        if (number != 0 && !SeriesData::GetSeries(number))
            continue;
        // Clicking the entry both reports the series and, if it is selectable, selects it. A
        // number without an entry reports nothing.
        if (const auto entry = AddEntry(number); entry && number == iSeriesNo)
            entry->OnClick();
    }
}

List<Handle<UISeriesIconItem>> CommonUI::SeriesIcon::InitSeriesIcon(const List<int>& seriesIdList, bool useAllButton,
                                                                    EventOnClickSeries onClick, int onClcikNo)
{
    m_bUseAllButton = useAllButton;
    if (!m_gridSeriesIcon)
        return {};

    Restart(onClick);
    // The All entry is not part of the returned list, which holds only entries for listed series.
    if (useAllButton && AddEntry(0) && onClcikNo == 0)
        OnClickSeries(0);

    List<Handle<UISeriesIconItem>> entries;
    for (const int seriesId : seriesIdList) {
        const auto series = SeriesData::GetTableData(seriesId);
        const auto entry = series ? AddEntry(series->m_iNo) : nullptr;
        if (!entry)
            continue;
        // Only reports; the selection itself waits until the row is complete.
        if (series->m_iNo == onClcikNo)
            OnClickSeries(onClcikNo);
        entries.Add(entry);
    }
    // Runs even if no entry matched, so the shared selection can hold a number that this row does
    // not show.
    UISeriesIconItem::selectedItem(onClcikNo);
    return entries;
}

void CommonUI::SeriesIcon::OnClickSeries(int iSeriesNo) const
{
    if (iSeriesNo >= 0)
        m_OnClickSeriesIcon(iSeriesNo);
}

} // namespace orvex
