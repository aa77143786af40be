#include "screens/team/UIPanelKestrelSelectEvent.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "lobby/hub/UILobbyScene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "startup/LobbyLoginManager.h"
#include "state/UserManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/robots/TitanframeData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/UIPopupWindowBase.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

// ---- An offered series ----

REFLECT(UIPanelKestrelSelectItem, Component)
{
    FIELDS(m_imgSeriesIcon, m_txtSeriesName, m_objDisable, m_objSelect);
    METHODS(OnClickItem);
}

void UIPanelKestrelSelectItem::Init(const Handle<UIPanelKestrelSelectEvent>& owner,
                                    const Ref<const SeriesData>& seriesData)
{
    m_panelKestrelSelect = owner;
    m_seriesData = seriesData;
    if (!seriesData)
        return;
    m_imgSeriesIcon->SetSpriteAsync(seriesData->m_szIconPath);
    TextEx::SetLocalizedText(m_txtSeriesName, seriesData->m_szName);
}

void UIPanelKestrelSelectItem::SetEnabled(bool bEnabled)
{
    SetActiveEx(m_objDisable, !bEnabled);
}

void UIPanelKestrelSelectItem::OnClickItem()
{
    if (!m_panelKestrelSelect)
        return;
    m_panelKestrelSelect->RefreshSeriesData(m_seriesData);
    const auto& offered = m_panelKestrelSelect->SeriesDataList();
    const int index = offered.IndexOf(m_seriesData);
    m_panelKestrelSelect->ScrollSeriesSelect(index < 0 ? offered.Count() : index);
}

void UIPanelKestrelSelectItem::SelecteItem(const Ref<const SeriesData>& seriesData)
{
    m_objSelect->SetActive(seriesData == m_seriesData);
}

// ---- The screen ----

REFLECT(UIPanelKestrelSelectEvent, UIFocusWindow)
{
    FIELDS(m_arrKestrelSlot, m_titanframeSlot, m_objTitanframePlace, m_crewLines, m_objTeamModelRoot, m_rectMask,
           m_gridRootSeries, m_scrollRect);
    METHODS(OnClickPrevSeries, OnClickNextSeries, OnClickSeriesSelect);
}

void UIPanelKestrelSelectEvent::Init()
{
    seriesDataList =
        SeriesData::FindAll([](const SeriesData& row) { return row.m_iNo >= 0 && row.m_iIncludeKestrelSelect >= 1; });
    if (seriesDataList.IsEmpty())
        return;
    currentSeriesData = nullptr;
    SetWidth(m_rectMask, MaskWidth);
    m_gridRootSeries->ClearItems();
    onEventRefreshSeriesItem.Clear();
    for (const auto& series : seriesDataList) {
        const auto item = m_gridRootSeries->CreateItem<UIPanelKestrelSelectItem>();
        if (!item)
            break;
        item->Init(this, series);
        item->SetEnabled(true);
        onEventRefreshSeriesItem.Add(item, &UIPanelKestrelSelectItem::SelecteItem);
    }
    RefreshSeriesData(seriesDataList[0]);
}

void UIPanelKestrelSelectEvent::RefreshSeriesData(const Ref<const SeriesData>& seriesData)
{
    if (seriesData == currentSeriesData)
        return;
    // The refresh fills only as many slots as the series has heroes, so a smaller series would leave the last one's
    // heroes standing beside its own.
    if (m_bRefreshStarted) {
        coRefresh.Stop();
        for (auto& slot : m_arrKestrelSlot)
            slot.Clear();
        m_titanframeSlot.Clear();
    }
    m_bRefreshStarted = true;
    coRefresh = StartRoutine(CoRefreshSlots(seriesData));
}

Routine UIPanelKestrelSelectEvent::CoRefreshSlots(Ref<const SeriesData> seriesData)
{
    if (!seriesData || seriesData == currentSeriesData)
        co_return;
    currentSeriesData = seriesData;
    onEventRefreshSeriesItem.Raise(seriesData);
    const List<int>& heroes = seriesData->listKestrels();
    for (int i = 0; i < heroes.Count() && i < m_arrKestrelSlot.Count(); ++i) {
        const auto row = KestrelData::GetTableData(heroes[i]);
        if (!row) {
            m_arrKestrelSlot[i].Clear();
            continue;
        }
        m_arrKestrelSlot[i].InitKestrel(row, true, false);
        co_await NextFrame();
    }
    const int robotId = TitanframeData::GetSeriesTitanframeId(seriesData->TID);
    titanframeData = robotId != 0 ? TitanframeData::GetTableData(robotId) : nullptr;
    if (titanframeData)
        m_titanframeSlot.InitTitanframe(titanframeData, true, false);
    else
        m_titanframeSlot.Clear();
    // A series without a robot left its place standing empty under the promise of one.
    m_objTitanframePlace->SetActive(static_cast<bool>(titanframeData));
    // A crew without a robot kept one line's height on a tall screen and left half the window empty below it.
    m_crewLines->stacksWhenTall(!titanframeData);
}

void UIPanelKestrelSelectEvent::ScrollSeriesSelect(int index)
{
    coScroll.Stop();
    coScroll = StartRoutine(CoInitScrollRect(m_scrollRect, index, ScrollSeconds));
}

void UIPanelKestrelSelectEvent::Step(int iDelta)
{
    if (!currentSeriesData || seriesDataList.Count() <= 1)
        return;
    const int count = seriesDataList.Count();
    const int at = seriesDataList.IndexOf(currentSeriesData);
    const int next = at < 0 ? 0 : (at + iDelta + count) % count;
    RefreshSeriesData(seriesDataList[next]);
    ScrollSeriesSelect(next);
}

void UIPanelKestrelSelectEvent::OnClickPrevSeries()
{
    Step(-1);
}

void UIPanelKestrelSelectEvent::OnClickNextSeries()
{
    Step(1);
}

void UIPanelKestrelSelectEvent::OnClickSeriesSelect()
{
    if (!currentSeriesData || !SeriesData::GetTableData(currentSeriesData->TID))
        return;
    GlobalTopUI::OpenYesNoPopUp(PopupText::Finished(StringData::FormatLocalizedString(
                                    "SEREIS_SELECT_OK", StringData::GetLocalizedString(currentSeriesData->m_szName))),
                                {this, &UIPanelKestrelSelectEvent::Confirm}, {}, true);
}

void UIPanelKestrelSelectEvent::Confirm()
{
    if (!currentSeriesData)
        return;
    UserManager::UserSeriesNo().Value(currentSeriesData->TID);
    OnClickClose();
    LobbyLoginManager::selectProgress = KESTREL_SELECT_PROGRESS::FINISHED;
    // The hub's focus at the close above still saw the choice, so the bar comes back here, where it waited for the
    // hub's next focus.
    if (const auto hub = UILobbyScene::lobbySceneUI())
        hub->ShowTopBarUnlessChoosingFirstSeries();
}

void UIPanelKestrelSelectEvent::SetKestrelModelActive(bool bActive)
{
    m_objTeamModelRoot->SetActive(bActive);
    for (const auto& slot : m_arrKestrelSlot)
        slot.RefreshAvailableState();
    m_titanframeSlot.RefreshAvailableState();
}

void UIPanelKestrelSelectEvent::OnFocused()
{
    UIFocusWindow::OnFocused();
    SetKestrelModelActive(true);
}

void UIPanelKestrelSelectEvent::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(gotFocusWindow);
    // The models are drawn in their place among the controls, so a popup's cover dims them like the rest of the
    // screen. Hidden, they would leave the confirmation asking about heroes that are no longer shown.
    if (!Cast<UIPopupWindowBase>(gotFocusWindow))
        SetKestrelModelActive(false);
}

} // namespace orvex
