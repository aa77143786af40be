/*
 * Fills the difficulty and weekday toggles of a dungeon screen and passes their clicks on. Each
 * toggle stores its own number and a callback when it is initialised, and its click handler hands
 * that number back only when the toggle turns on. A difficulty toggle also draws a reward preview
 * through ShowDailyDungeonRewards, and shows either its clear grade or its lock, not both.
 */
#include "screens/stages/DailyMapCells.h"

#include "foundation/ExtensionMethods.h"
#include "platform/ui/Toggle.h"
#include "screens/stages/UIRewardPackDataGrid.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "tables/records/rewards/RewardPackData.h"
#include "ui/widgets/UIStageClearGrade.h"

namespace orvex {

using enum EInGameEventType;

REFLECT(UIPanelDailyMapDifficultyItem, Component)
{
    FIELDS(m_compRewardPackGrid, m_objLock, m_compClearGrade);
    METHODS(OnClickDifficulty);
}

REFLECT(UIPanelDailyMapSelectItem, Component)
{
    FIELDS(m_Toggle);
    METHODS(OnClick);
}

void ShowDailyDungeonRewards(UIRewardPackDataGrid& grid, const StageDailyDungeonData& mapData)
{
    // A preview can be drawn while the event manager does not exist; the pack is then shown
    // without event data.
    if (InGameEventManager::IsInstantiated()) {
        const auto events = InGameEventManager::Instance();
        if (events->HasInGameEvent(EET_DOW))
            grid.SetIngameEventData(events->GetIngameEventData(EET_DOW, mapData.m_iDifficulty));
    }
    grid.InitRewardPackData(RewardPackData::GetTableData(mapData.m_iCompleteRewardID), false, 0, 0);
}

void UIPanelDailyMapDifficultyItem::InitDiffItem(const Ref<const StageDailyDungeonData>& mapData, EventOnClick onClick)
{
    if (!mapData)
        return;
    m_iDifficulty = mapData->m_iDifficulty;
    if (m_compRewardPackGrid)
        ShowDailyDungeonRewards(*m_compRewardPackGrid, *mapData);
    const bool isUnlocked = UserManager::IsDOWUnlocked(mapData);
    // The grade lookup is given the difficulty less one, so difficulty 1 asks for 0, while
    // m_iDifficulty itself keeps the table's number for the callback.
    m_compClearGrade->InitClearGrade(UserManager::GetDowClearGrade(mapData->m_eDailyNo, m_iDifficulty - 1));
    m_compClearGrade->SetActive(isUnlocked);
    if (onClick)
        onClickDiff = std::move(onClick);
    m_objLock->SetActive(!isUnlocked);
}

void UIPanelDailyMapDifficultyItem::OnClickDifficulty(bool bOn)
{
    // The handler is told of switching off as well as on. Without the bOn test, moving from one
    // toggle to another could report the one being left too.
    if (bOn && onClickDiff)
        onClickDiff(m_iDifficulty);
}

void UIPanelDailyMapSelectItem::InitDayItem(DAILY_NO eDailyNo, OnSelectDailyMapItem onClick)
{
    m_eDailyNo = eDailyNo;
    if (onClick)
        onClickItem = std::move(onClick);
}

void UIPanelDailyMapSelectItem::OnClick(bool bOn)
{
    if (bOn && onClickItem)
        onClickItem(int(m_eDailyNo));
}

} // namespace orvex
