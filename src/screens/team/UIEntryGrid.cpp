/*
 * Shows an entry rule as icons of one sort. Each typed setter first calls SetContentsType, which
 * hides all groups, shows its own and empties that group's grid, and then creates one item for
 * each value. SetEntryType only casts plain numbers and passes them to the right setter, or shows
 * the range of elements when everyone may enter. The item components turn a single value into a
 * sprite or a tint. OnCreate has to run first, since it fills the list by which groups are
 * switched.
 */
#include "screens/team/UIEntryGrid.h"

#include "assets/AssetManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/VornDefines.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tables/records/heroes/SeriesData.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

namespace {

constexpr auto ElementIconBase = "010_Bundles/Icon/ColorIcon/icon_color";

// Pairs the two enumerations by name, so their numbers need not agree. A colour without a namesake
// becomes NONE.
CHARACTER_PROPERTY ElementOfColour(KESTREL_COLOR eColor)
{
    switch (eColor) {
    case KESTREL_COLOR::RED: return CHARACTER_PROPERTY::RED;
    case KESTREL_COLOR::YELLOW: return CHARACTER_PROPERTY::YELLOW;
    case KESTREL_COLOR::GREEN: return CHARACTER_PROPERTY::GREEN;
    case KESTREL_COLOR::PINK: return CHARACTER_PROPERTY::PINK;
    case KESTREL_COLOR::BLUE: return CHARACTER_PROPERTY::BLUE;
    case KESTREL_COLOR::BLACK: return CHARACTER_PROPERTY::BLACK;
    case KESTREL_COLOR::WHITE: return CHARACTER_PROPERTY::WHITE;
    default: return CHARACTER_PROPERTY::NONE;
    }
}

// The cast checks no range, so the numbers must already be valid values of T.
template <class T>
List<T> As(const List<int>& values)
{
    return values.Map([](int value) { return T(value); });
}

} // namespace

REFLECT(UIEntryGridItemSeries, Component)
{
    FIELDS(asyncSprite, image);
}

// The result says only whether a series was given; it is true even if the item has neither
// component to show it with.
bool UIEntryGridItemSeries::SetSeries(const Ref<const SeriesData>& seriesData)
{
    if (!seriesData)
        return false;
    // The asynchronous sprite is preferred, and the plain image is used only where there is none.
    if (asyncSprite)
        asyncSprite->SetSpriteAsync(seriesData->m_szIconPath);
    else if (image)
        SetSprite(image, AssetManager::LoadAsset<Sprite>(seriesData->m_szIconPath));
    return true;
}

REFLECT(UIEntryGridItemColor, Component)
{
    FIELDS(colorIcon);
}

void UIEntryGridItemColor::SetColor(KESTREL_COLOR eColor)
{
    if (colorIcon)
        colorIcon->color(VornDefines::GetColor(eColor));
}

REFLECT(UIEntryGridItemPosition, Component)
{
    FIELDS(asyncSprite);
}

// NONE is refused and leaves the icon as it was. For other positions the result is true even
// without a sprite to set.
bool UIEntryGridItemPosition::SetPosition(KESTREL_POSITION ePosition)
{
    if (ePosition == KESTREL_POSITION::NONE)
        return false;
    if (asyncSprite)
        asyncSprite->SetSpriteAsync(VornDefines::GetSpritePathByKestrelClass(ePosition));
    return true;
}

REFLECT(UIEntryGridItemProperty, Component)
{
    FIELDS(asyncSprite);
}

void UIEntryGridItemProperty::SetProperty(CHARACTER_PROPERTY eProperty)
{
    const std::string path = VornDefines::GetBGPathByKestrelProperty(ElementIconBase, int(eProperty));
    // An empty path keeps the sprite that is already there.
    if (asyncSprite && !path.empty())
        asyncSprite->SetSpriteAsync(path);
}

void UIEntryGridItemProperty::SetProperty(KESTREL_COLOR eColor)
{
    SetProperty(ElementOfColour(eColor));
}

REFLECT(UIEntryGrid, Component)
{
    FIELDS(contentsSeries, contentsColor, contentsPosition, contentsProperty, gridRootSeries, gridRootColor,
           gridRootPosition, gridRootProperty, textGridEntry);
}

void UIEntryGrid::OnCreate()
{
    // The order must match EContentsType, whose numbers SetContentsType uses as indexes: SERIES is
    // 0 and PROPERTY is 3.
    contentsList = {contentsSeries, contentsColor, contentsPosition, contentsProperty};
    for (const auto& grid : {gridRootSeries, gridRootColor, gridRootPosition, gridRootProperty}) {
        if (grid)
            grid->InitGrid();
    }
    // Nothing is shown until an entry type or a contents type is chosen.
    SetAllContentsActive(false);
}

Handle<UIGridRoot> UIEntryGrid::GridOf(EContentsType eType) const
{
    switch (eType) {
    case EContentsType::SERIES: return gridRootSeries;
    case EContentsType::COLOR: return gridRootColor;
    case EContentsType::POSITION: return gridRootPosition;
    case EContentsType::PROPERTY: return gridRootProperty;
    default: return nullptr;
    }
}

void UIEntryGrid::SetAllContentsActive(bool bActive)
{
    for (const auto& group : contentsList)
        SetActiveEx(group, bActive);
}

void UIEntryGrid::SetContentsType(EContentsType eType)
{
    SetAllContentsActive(false);
    // Tested after the hiding, so MAX, which is 4 in a list of four, hides every group and shows
    // none.
    if (!contentsList.HasIndex(int(eType)))
        return;
    SetActiveEx(contentsList[int(eType)], true);
    // Emptied here so that a setter called twice replaces its icons and does not add to them.
    if (const auto grid = GridOf(eType))
        grid->ClearItems();
}

void UIEntryGrid::SetEntryType(EEntryType eType, const List<int>& values)
{
    switch (eType) {
    case EEntryType::KESTREL_ALL:
        SetContentsType(EContentsType::PROPERTY);
        // The values are ignored here. The loop counts through the elements by number, both ends
        // included, so an element added to the enumeration appears only if its number lies between
        // RED and BLACK.
        for (int element = int(CHARACTER_PROPERTY::RED); element <= int(CHARACTER_PROPERTY::BLACK); ++element) {
            if (const auto item = gridRootProperty->CreateItem<UIEntryGridItemProperty>())
                item->SetProperty(CHARACTER_PROPERTY(element));
        }
        break;
    case EEntryType::KESTREL_SERIES: SetEntrySeries(values); break;
    case EEntryType::KESTREL_COLOR: SetEntryColor(As<KESTREL_COLOR>(values)); break;
    case EEntryType::KESTREL_POSITION: SetEntryPosition(As<KESTREL_POSITION>(values)); break;
    case EEntryType::KESTREL_PROPERTY: SetEntryProperty(As<CHARACTER_PROPERTY>(values)); break;
    case EEntryType::NONE: SetAllContentsActive(false); break;
    }
}

// Numbers without a series are skipped before an item is created, so they leave no blank icon. An
// empty list shows the group with no icons.
void UIEntryGrid::SetEntrySeries(const List<int>& seriesNumbers)
{
    SetContentsType(EContentsType::SERIES);
    for (const int number : seriesNumbers) {
        const auto series = SeriesData::GetSeries(number);
        if (!series)
            continue;
        if (const auto item = gridRootSeries->CreateItem<UIEntryGridItemSeries>())
            item->SetSeries(series);
    }
}

void UIEntryGrid::SetEntryColor(const List<KESTREL_COLOR>& colors)
{
    SetContentsType(EContentsType::COLOR);
    for (const KESTREL_COLOR color : colors) {
        if (const auto item = gridRootColor->CreateItem<UIEntryGridItemColor>())
            item->SetColor(color);
    }
}

void UIEntryGrid::SetEntryPosition(const List<KESTREL_POSITION>& positions)
{
    SetContentsType(EContentsType::POSITION);
    for (const KESTREL_POSITION position : positions) {
        if (const auto item = gridRootPosition->CreateItem<UIEntryGridItemPosition>())
            item->SetPosition(position);
    }
}

// Keeps the given order and repeats, so an element listed twice gets two icons.
void UIEntryGrid::SetEntryProperty(const List<CHARACTER_PROPERTY>& properties)
{
    SetContentsType(EContentsType::PROPERTY);
    for (const CHARACTER_PROPERTY property : properties) {
        if (const auto item = gridRootProperty->CreateItem<UIEntryGridItemProperty>())
            item->SetProperty(property);
    }
}

// The text is independent of the icons: a change of entry type leaves it standing.
void UIEntryGrid::SetEntryConditionText(std::string_view text)
{
    textGridEntry->text(std::string(text));
}

} // namespace orvex
