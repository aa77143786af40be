#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Layout.h"

#include <optional>
#include <utility>

namespace orvex {

class ScrollView;

/// What `RecyclingList` does, whatever its items are.
class RecyclingListBase : public Component {
public:
    static void Describe(Type<RecyclingListBase>& type);

    /// The one that was set, or the one on this node.
    Handle<ScrollView> scrollView() const;
    /// Brings an item to the start of the viewport, or as near as the list's end allows.
    void ScrollTo(int index);
    void ScrollToEnd();
    /// Where the line that holds an item lies along the list, from the content's start, and how long it is. Empty
    /// before the list has items.
    std::optional<std::pair<float, float>> LineOf(int index) const;
    /// Fills the cells in view again from their items.
    void RefreshCells() { Reload(false); }

protected:
    void OnLateUpdate() override;

    /// With `reset`, the list goes back to its start.
    void Reload(bool reset);
    /// The cell that shows an item; nothing while the item is out of view.
    Handle<Node> CellNodeAt(int index) const;

    virtual int itemCount() const = 0;
    virtual void FillCell(Node& cell, int index) = 0;
    /// The length of an item's cell along the list. By default that of the cell template, or, where that has no size,
    /// what the filled cell asks for.
    virtual float CellLengthAt(int index);

private:
    struct Cell {
        Handle<Node> node;
        int index = -1; ///< Negative while it is spare.
    };

    int axis() const;
    float CellBreadth() const;
    Handle<Node> MakeCell();
    void MeasureLines();
    void ScrollToOffset(float offset);
    void ShowVisibleCells();
    void ShowCell(int index);

    Handle<ScrollView> m_scrollView;
    /// A child of the scroll view's content. It stays hidden.
    Handle<Node> m_cellTemplate;
    /// Cells side by side, across the direction of scrolling.
    int m_lanes = 1;
    float m_gap = 8;
    Padding m_padding;

    List<Cell> m_cells;
    Handle<Node> m_measuringCell;
    /// Where each line of cells starts, and one more for the end.
    std::vector<float> m_lineStarts;
    float m_measuredBreadth = 0;
};

/// The base of a component on a cell of a `RecyclingList<Item>`. Its `REFLECT` block names `Component`.
template <class Item>
class RecyclingCell : public Component {
public:
    /// Shows an item, in place of whichever the cell showed before.
    virtual void UpdateContent(const Item& item) = 0;
    int dataIndex() const { return m_dataIndex; }

private:
    template <class>
    friend class RecyclingList;

    int m_dataIndex = -1;
};

/// A scrolling list of any length that has cells only for the items in view. Derive from it, and name
/// `RecyclingListBase` in the `REFLECT` block.
template <class Item>
class RecyclingList : public RecyclingListBase {
public:
    const List<Item>& cellData() const { return m_cellData; }

    /// Keeps a copy of the items and shows them: from the start with `reset`, otherwise where the list stands.
    void SetCellData(List<Item> items, bool reset = true)
    {
        m_cellData = std::move(items);
        Reload(reset);
    }

    /// Nothing while the item is out of view.
    template <class CellType = RecyclingCell<Item>>
    Handle<CellType> CellAt(int index) const
    {
        const Handle<Node> cell = CellNodeAt(index);
        return cell ? cell->template GetComponent<CellType>() : nullptr;
    }

protected:
    int itemCount() const override { return m_cellData.Count(); }

    void FillCell(Node& node, int index) override
    {
        const Handle<RecyclingCell<Item>> cell = node.template GetComponent<RecyclingCell<Item>>();
        cell->m_dataIndex = index;
        cell->UpdateContent(Item(m_cellData[index]));
    }

private:
    List<Item> m_cellData;
};

} // namespace orvex
