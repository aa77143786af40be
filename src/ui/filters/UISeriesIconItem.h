#pragma once

#include "platform/runtime/Event.h"
#include "platform/scene/Component.h"

namespace orvex {

class Image;
class Label;
class SeriesData;
class UIAsyncSprite;

/// One entry of a row of series filters. Number 0 is the All entry.
class UISeriesIconItem final : public Component {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    using EventOnSeriesIconItem = Callback<void(int iSeriesNo)>;

    static constexpr int NoSeries = -1;

    static void Describe(Type<UISeriesIconItem>& type);

    void InitSeriesIconItem(int iSeriesNo, EventOnSeriesIconItem onClick);
    void ClearData();
    /// Marks a series whose collection quest waits for its reward.
    void RefreshNewMark();
    /// Until the entry is hidden.
    void SetDisable(bool bSet);
    void OnClick();

    static int selectedItem() { return s_iSelectedItemID; }
    static void selectedItem(int iSeriesNo);
    void OnSelectedItem(int iSelectedId);

    Ref<const SeriesData> m_seriesData;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { ClearData(); }

    static inline int s_iSelectedItemID = NoSeries;
    static inline Event<int> s_onSelectItem;

    Handle<Image> m_imgIcon;
    Handle<UIAsyncSprite> m_compSeriesIconSprite;
    bool m_bSelectable = false;
    Handle<Node> m_objSelected;
    Handle<Node> m_objNewIcon;
    Handle<Label> m_txtAll;
    Handle<Node> m_objDisable;

    int m_iSeriesNo = NoSeries;
    EventOnSeriesIconItem m_OnClickSeriesIcon;
};

} // namespace orvex
