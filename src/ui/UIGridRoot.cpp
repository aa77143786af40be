/*
 * Fills a list with copies of a hidden template and removes them again. InitGrid takes the
 * template's parent as the root when none is set, and CreateItem runs it before copying. Counting
 * and lookup rest on the template being the root's first child, so items start at child 1.
 */
#include "ui/UIGridRoot.h"

#include "foundation/ExtensionMethods.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"

namespace orvex {

REFLECT(UIGridRoot, Component)
{
    FIELDS(m_scrollRect, m_objGridItem, m_transGridRoot);
}

namespace {

// Below the starting node the search goes down through all levels.
bool Carries(const Node& node, const TypeInfo& type, bool includeChildren)
{
    const auto carries = [&](const Handle<Node>& child) { return Carries(*child, type, true); };
    return node.GetComponent(type) || (includeChildren && node.children().Exists(carries));
}

/// Detached first, so that counts and indexes are right before the frame ends.
void Discard(const Handle<Node>& item)
{
    item->SetActive(false);
    item->SetParent(nullptr, false);
    Destroy(item);
}

} // namespace

Handle<Node> UIGridRoot::CreateItem(const TypeInfo* type, bool bIncludeAllChildren)
{
    // Without a type the first list is taken, even one that has no template; the check below then
    // returns null.
    const auto grid = node()->GetComponents<UIGridRoot>().Find([&](const Handle<UIGridRoot>& each) {
        return !type || (each->m_objGridItem && Carries(*each->m_objGridItem, *type, bIncludeAllChildren));
    });
    if (!grid || !grid->m_objGridItem)
        return nullptr;

    grid->InitGrid();
    const Handle<Node> item = Instantiate(grid->m_objGridItem, grid->m_transGridRoot);
    // The template is hidden, so its copy has to be shown.
    item->SetActive(true);
    return item;
}

int UIGridRoot::itemCount() const
{
    // Four children are the template and three items; a root without children gives 0, not -1.
    return m_transGridRoot ? std::max(m_transGridRoot->childCount() - 1, 0) : 0;
}

Handle<Node> UIGridRoot::ItemAt(int iIndex) const
{
    return iIndex >= 0 && iIndex < itemCount() ? m_transGridRoot->GetChild(iIndex + 1) : nullptr;
}

void UIGridRoot::ClearItems()
{
    if (!m_transGridRoot)
        return;
    // Works on a copy, since Discard takes each child out of the root's own list.
    List<Handle<Node>> children = m_transGridRoot->children();
    children.Reverse();
    for (const auto& child : children) {
        if (child != m_objGridItem)
            Discard(child);
    }
    ResetScrollPosition();
}

void UIGridRoot::DeleteItem(int iIndex)
{
    if (const Handle<Node> item = ItemAt(iIndex))
        Discard(item);
}

void UIGridRoot::ResetScrollPosition()
{
    // Mended: a vertical position of 0 stood a list that runs past its view at its foot, its first rows out of sight.
    if (m_scrollRect && m_scrollRect->vertical())
        m_scrollRect->verticalPosition(1);
    if (m_scrollRect && m_scrollRect->horizontal())
        m_scrollRect->horizontalPosition(0);
}

void UIGridRoot::CoScrollPosition(int iIndex, float fDuration)
{
    if (activeInHierarchy() && m_scrollRect)
        StartRoutine(CoInitScrollRect(m_scrollRect, iIndex, fDuration));
}

void UIGridRoot::InitGrid()
{
    // A repeated call leaves a known root alone; the template is hidden here just when its parent
    // becomes the root.
    if (!m_transGridRoot && m_objGridItem) {
        m_transGridRoot = m_objGridItem->parent();
        m_objGridItem->SetActive(false);
    }
    if (!m_transGridRoot)
        return;
    m_rectTransGridRoot = m_transGridRoot;
    if (!m_gridLayout)
        m_gridLayout = m_transGridRoot->GetComponent<GridLayout>();
}

Handle<GridLayout> UIGridRoot::gridLayout()
{
    InitGrid();
    return m_gridLayout;
}

} // namespace orvex
