#pragma once

#include "platform/runtime/Event.h"
#include "screens/team/UIPanelTeamSetSeries.h"

namespace orvex {

class RowLayout;
class ScrollView;
class UIPanelKestrelSelectEvent;

/// One series that a new player may start with.
class UIPanelKestrelSelectItem final : public Component {
public:
    static void Describe(Type<UIPanelKestrelSelectItem>& type);

    void Init(const Handle<UIPanelKestrelSelectEvent>& owner, const Ref<const SeriesData>& seriesData);
    void SetEnabled(bool bEnabled);
    void OnClickItem();
    void SelecteItem(const Ref<const SeriesData>& seriesData);
    const Ref<const SeriesData>& ItemData() const { return m_seriesData; }

private:
    Handle<UIAsyncSprite> m_imgSeriesIcon;
    Handle<Label> m_txtSeriesName;
    Handle<Node> m_objDisable, m_objSelect;
    Ref<const SeriesData> m_seriesData;
    Handle<UIPanelKestrelSelectEvent> m_panelKestrelSelect;
};

/// A new player's first choice on a server: the series to start with, with its heroes and robot as models. The login
/// waits until it is confirmed, and then carries the choice.
class UIPanelKestrelSelectEvent final : public UIFocusWindow {
public:
    using OnEventRefreshSeriesItem = Event<const Ref<const SeriesData>&>;

    static constexpr float ScrollSeconds = 0.3f;
    static constexpr float MaskWidth = 1140;

    static void Describe(Type<UIPanelKestrelSelectEvent>& type);

    void Init();
    void RefreshSeriesData(const Ref<const SeriesData>& seriesData);
    void ScrollSeriesSelect(int index);
    void OnClickPrevSeries();
    void OnClickNextSeries();
    void OnClickSeriesSelect();
    void SetKestrelModelActive(bool bActive);

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    const List<Ref<const SeriesData>>& SeriesDataList() const { return seriesDataList; }
    const Ref<const SeriesData>& selectedSeries() const { return currentSeriesData; }
    OnEventRefreshSeriesItem onEventRefreshSeriesItem;

private:
    Routine CoRefreshSlots(Ref<const SeriesData> seriesData);
    void Step(int iDelta);
    void Confirm();

    List<Ref<const SeriesData>> seriesDataList;
    Ref<const SeriesData> currentSeriesData;
    Array<UIPanelTeamSetSeries::KestrelSlot> m_arrKestrelSlot;
    UIPanelTeamSetSeries::KestrelSlot m_titanframeSlot;
    Ref<const TitanframeData> titanframeData;
    /// The robot's place, shown only for a series that has a robot.
    Handle<Node> m_objTitanframePlace;
    /// The crew's two lines of places, which stack on a tall screen for a series without a robot.
    Handle<RowLayout> m_crewLines;
    Handle<Node> m_objTeamModelRoot;
    Handle<Node> m_rectMask;
    Handle<UIGridRoot> m_gridRootSeries;
    Handle<ScrollView> m_scrollRect;
    RoutineHandle coScroll, coRefresh;
    bool m_bRefreshStarted = false;
};

} // namespace orvex
