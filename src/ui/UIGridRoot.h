#pragma once

#include "platform/runtime/TypeInfo.h"
#include "platform/scene/Component.h"

namespace orvex {

class GridLayout;
class ScrollView;

/// Builds a list from copies of an item template, which stays hidden as the first child of the list's root. A node may
/// carry several, one for each kind of item.
class UIGridRoot final : public Component {
public:
    static void Describe(Type<UIGridRoot>& type);

    /// A new last item, from the first list on this node whose template has a `T`; nothing when none has.
    template <class T>
    Handle<T> CreateItem(bool bIncludeAllChildren = false)
    {
        const Handle<Node> item = CreateItem(&TypeOf<T>(), bIncludeAllChildren);
        if (!item)
            return nullptr;
        return bIncludeAllChildren ? item->GetComponentInChildren<T>(true) : item->GetComponent<T>();
    }

    /// Without a type, from the first list.
    Handle<Node> CreateItem(const TypeInfo* type = nullptr, bool bIncludeAllChildren = false);

    template <class T>
    Handle<T> GetItem(int iIndex) const
    {
        const Handle<Node> item = ItemAt(iIndex);
        return item ? item->GetComponent<T>() : nullptr;
    }

    int itemCount() const;
    void ClearItems();
    void DeleteItem(int iIndex);

    void ResetScrollPosition();
    /// After this frame, glides until the item stands in the middle of the view.
    void CoScrollPosition(int iIndex, float fDuration);

    void InitGrid();
    Handle<Node> transformRoot() const { return m_transGridRoot; }
    Handle<Node> rectTransformRoot() const { return m_rectTransGridRoot; }
    Handle<GridLayout> gridLayout();

private:
    void OnCreate() override { InitGrid(); }
    Handle<Node> ItemAt(int iIndex) const;

    Handle<ScrollView> m_scrollRect;
    Handle<Node> m_objGridItem;
    Handle<Node> m_transGridRoot;
    Handle<Node> m_rectTransGridRoot;
    Handle<GridLayout> m_gridLayout;
};

} // namespace orvex
