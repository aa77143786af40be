#pragma once

#include "platform/runtime/Enum.h"
#include "platform/scene/Component.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace orvex {

class Image;
class Label;
class Material;
class ScrollView;
class Slider;
class Sprite;

/// Helpers that screens use everywhere. Name the namespace only where a member of the same name hides one.
inline namespace ExtensionMethods {

// These setters skip a missing or destroyed target, and then return false.

bool SetTextEx(const Handle<Label>& txt, std::string_view szString);
/// A text made around another player's name, on one line cut to the label (`Label::nameText`).
bool SetNameTextEx(const Handle<Label>& txt, std::string_view szString);
bool SetActiveEx(const Handle<Node>& obj, bool bActive);
/// Shows or hides the component's node.
bool SetActiveEx(const Handle<Component>& component, bool bActive);
bool ResetValueEx(const Handle<Slider>& sld, float fValue, float fMinValue, float fMaxValue, bool bWholeNumbers);
bool SetValueEx(const Handle<Slider>& sld, float fValue);
/// An empty path clears the image; one that loads nothing leaves it as it is. True when a sprite was set.
bool SetSprite(const Handle<Image>& img, std::string_view szSprite);
bool SetSprite(const Handle<Image>& img, const Ref<Sprite>& spr);

/// The sprite at an asset path, or nothing.
Ref<Sprite> LoadSprite(std::string_view path);

/// With `movePosition` the node takes exactly this size around its pivot. Without it only the lower and left edges
/// move, each by the pivot's share of the change: all of it at a pivot of 1, and none at 0.
void SetSize(const Handle<Node>& self, Vector2 size, bool movePosition);
// Both without `movePosition`.
void SetWidth(const Handle<Node>& self, float size);
void SetHeight(const Handle<Node>& self, float size);

/// A shown copy of an effect's template, put just after the template among its siblings: what the template stands
/// behind, such as the card that it glows around, stays in front of the copy.
Handle<Node> ShowCopyInPlace(const Handle<Node>& effect);

/// For the node and all below it, active or not.
void SetLayer(const Handle<Node>& trans, int layer);
/// Binds each material of the active tree to the built-in shader that has its shader's name.
void ReapplyShader(const Handle<Node>& trans);
/// Gives each renderer slot in use and each image of the active tree a copy of its own, and returns the copies.
List<Ref<Material>> ChangeMaterials(const Handle<Node>& trans, const Ref<Material>& changeMaterial);

/// The share of the scrolling range, from the content's start, at which an item is in the middle of the view. A grid
/// on the content overrides the cell size and spacing, and steps by its cells along its start axis.
float GetNormalizedPositionByIndex(const Handle<ScrollView>& scrollRect, int pos, float cellSize, float cellSpacing);
/// Waits for this frame's layout, then scrolls to an item of a grid over so many real seconds.
Routine CoInitScrollRect(Handle<ScrollView> scrollRect, int index, float scrollTime);

inline bool IsNull(std::string_view szString)
{
    return szString.empty();
}

/// Every member of an enumeration, ascending as unsigned numbers.
template <class T>
List<T> GetAllItems(T = {})
{
    auto items = List<T>::From(EnumValues<T>());
    items.SortBy([](T item) { return uint64_t(item); });
    return items;
}

} // namespace ExtensionMethods

/// Parks an actor far above the stage, and brings it back.
namespace Vector3Ex {

inline constexpr float FLY_AWAY_HEIGHT = 1000;

constexpr Vector3 GetFlyAway(Vector3 vector)
{
    return vector.WithY(vector.y + FLY_AWAY_HEIGHT);
}

constexpr Vector3 RestoreFlyAway(Vector3 vector)
{
    return vector.WithY(vector.y - FLY_AWAY_HEIGHT);
}

} // namespace Vector3Ex

namespace DecimalExtension {

/// A store price as a country with that currency symbol writes it; "KRW 1200.00" for any other code.
std::string FormatCurrency(double amount, std::string_view currencyCode);

} // namespace DecimalExtension

namespace Utility {

/// Whether both are equally long and each has every element of the other, however often.
template <class T>
bool ContainsEquals(const List<T>& list1, const List<T>& list2)
{
    const auto covers = [](const List<T>& all, const List<T>& some) {
        return !some.Exists([&](const T& item) { return !all.Contains(item); });
    };
    return list1.Count() == list2.Count() && covers(list1, list2) && covers(list2, list1);
}

} // namespace Utility

} // namespace orvex
