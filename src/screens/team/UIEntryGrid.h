/*
 * Declares four small components that each show one value, and the grid that creates them. Callers
 * use a typed setter, or SetEntryType with plain numbers; either replaces the group shown before.
 */
#pragma once

#include "platform/scene/Component.h"
#include "tables/records/Vocabulary.h"

#include <variant>

namespace orvex {

class Image;
class Label;
class SeriesData;
class UIAsyncSprite;
class UIGridRoot;

class UIEntryGridItemSeries final : public Component {
public:
    static void Describe(Type<UIEntryGridItemSeries>& type);
    // False only for a null series, and the icon then stays as it was.
    bool SetSeries(const Ref<const SeriesData>& seriesData);

    Handle<UIAsyncSprite> asyncSprite;
    Handle<Image> image;
};

class UIEntryGridItemColor final : public Component {
public:
    static void Describe(Type<UIEntryGridItemColor>& type);
    void SetColor(KESTREL_COLOR eColor);

    Handle<Image> colorIcon;
};

class UIEntryGridItemPosition final : public Component {
public:
    static void Describe(Type<UIEntryGridItemPosition>& type);
    bool SetPosition(KESTREL_POSITION ePosition);

    Handle<UIAsyncSprite> asyncSprite;
};

class UIEntryGridItemProperty final : public Component {
public:
    static void Describe(Type<UIEntryGridItemProperty>& type);
    void SetProperty(CHARACTER_PROPERTY eProperty);
    /// Shows the element of the colour's name; other colours leave the icon as it is.
    void SetProperty(KESTREL_COLOR eColor);

    Handle<UIAsyncSprite> asyncSprite;
};

/// A stage's entry rule as icons: the series, colours, classes or elements that may enter, and a line of text.
class UIEntryGrid final : public Component {
public:
    // The numbers run one ahead of EContentsType: KESTREL_SERIES is 1 while SERIES is 0. The two
    // must not be cast into each other.
    ENUM(EEntryType, NONE = -1, KESTREL_ALL, KESTREL_SERIES, KESTREL_COLOR, KESTREL_POSITION, KESTREL_PROPERTY);
    // The numbers are indexes into contentsList, so a new group needs the same place in both. MAX
    // is no group.
    ENUM(EContentsType, SERIES, COLOR, POSITION, PROPERTY, MAX);

    static void Describe(Type<UIEntryGrid>& type);

    void SetEntryType(EEntryType eType, const List<int>& values);
    void SetEntrySeries(const List<int>& seriesNumbers);
    void SetEntryColor(const List<KESTREL_COLOR>& colors);
    void SetEntryPosition(const List<KESTREL_POSITION>& positions);
    void SetEntryProperty(const List<CHARACTER_PROPERTY>& properties);
    // Also empties the grid of the chosen group, so it has to be called before items are created.
    void SetContentsType(EContentsType eType);
    void SetAllContentsActive(bool bActive);
    void SetEntryConditionText(std::string_view text);

private:
    void OnCreate() override;
    void OnDestroy() override { contentsList.Clear(); }
    Handle<UIGridRoot> GridOf(EContentsType eType) const;

    Handle<Node> contentsSeries, contentsColor, contentsPosition, contentsProperty;
    Handle<UIGridRoot> gridRootSeries, gridRootColor, gridRootPosition, gridRootProperty;
    Handle<Label> textGridEntry;
    // Filled by OnCreate. While it is empty, SetContentsType and SetAllContentsActive change
    // nothing.
    List<Handle<Node>> contentsList;
};

} // namespace orvex
