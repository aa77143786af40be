/*
 * Draws event dungeon rows that share one chosen dungeon and keep their own countdown. The chosen
 * id is static, and a change to it is raised to the selectable rows, each of which compares it
 * with its own dungeon to switch its mark. InitEventDungeonItem has to fill a row first, as a row
 * without dungeon data ignores clicks. From then on a repeating call rewrites the remaining time
 * every second from the server clock.
 */
#include "screens/stages/EventDungeonCells.h"

#include "assets/AssetManager.h"
#include "features/quests/UIRemainTimeToday.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameConstants.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/stages/UIRewardPackDataGrid.h"
#include "tables/records/rewards/RewardPackData.h"

namespace orvex {

REFLECT(UIPanelEventDungeonItem, Component)
{
    FIELDS(m_bSelectable, m_objActive, m_txtName, m_compRemainTime, m_rewardPackGrid, m_objLock, m_imgStageImg);
    METHODS(OnClickItem);
}

namespace {

constexpr float RemainTimeInterval = 1;

int WholeSecondsUntil(DateTime time)
{
    return int((time - ServerClock::currentServerTime).totalSeconds());
}

} // namespace

void UIPanelEventDungeonItem::SelectedDungeonID(int value)
{
    if (value == s_iDungeonID)
        return;
    // Stored before the event goes out, so a listener that reads SelectedDungeonID gets the new
    // id.
    s_iDungeonID = value;
    s_OnSelecEventDungeonItem.Raise(value);
}

void UIPanelEventDungeonItem::OnCreate()
{
    if (m_bSelectable)
        s_OnSelecEventDungeonItem.Add(this, &UIPanelEventDungeonItem::OnSelectItem);
}

void UIPanelEventDungeonItem::OnDestroy()
{
    // The event is static and outlives the row, so a destroyed row must not stay among its
    // listeners.
    s_OnSelecEventDungeonItem.Remove(this, &UIPanelEventDungeonItem::OnSelectItem);
}

void UIPanelEventDungeonItem::OnSelectItem(int dungeonID)
{
    SetActiveEx(m_objActive, m_DungeonData && dungeonID == m_DungeonData->TID);
}

void UIPanelEventDungeonItem::InitEventDungeonItem(const Ref<const EventDungeonData>& dungeonData,
                                                   const Ref<const EventDungeonMapListData>& dungeonMapData,
                                                   OnSelectEventDungeonItem onClick)
{
    if (!dungeonData)
        return;
    m_DungeonData = dungeonData;
    m_DungeonMapData = dungeonMapData;
    m_txtName->text(StringData::GetLocalizedString(dungeonData->m_szName));
    m_objLock->SetActive(false);
    m_imgStageImg->sprite(AssetManager::LoadAsset<Sprite>(dungeonData->m_szStageImg));
    RefreshRemainTime();
    m_rewardPackGrid->InitRewardPackData(
        dungeonMapData ? RewardPackData::GetTableData(dungeonMapData->m_iCompleteRewardID) : nullptr, true, 0, 0);
    if (onClick)
        onClickItem = std::move(onClick);
    m_compRemainTime->SetType(UIRemainTimeToday::TYPE::NONE);
    // A row can be filled again while its timer runs. The check keeps a second timer from starting
    // beside it, and the running one picks up the new dungeon from m_DungeonData.
    if (!IsInvoking(&UIPanelEventDungeonItem::RefreshRemainTime))
        InvokeRepeating(&UIPanelEventDungeonItem::RefreshRemainTime, 0, RemainTimeInterval);
}

void UIPanelEventDungeonItem::RefreshRemainTime()
{
    if (!m_compRemainTime || !m_DungeonData)
        return;
    const Handle<Label>& label = m_compRemainTime->remainTimeLabel();
    const DateTime now = ServerClock::currentServerTime;
    // The start time itself counts as open and the end time as over: for a dungeon from 10:00 to
    // 12:00, 10:00 shows the time left and 12:00 shows the end text.
    if (now < m_DungeonData->m_ConStartTime) {
        label->text(StringData::GetLocalizedString("STRING_CODE_UI_D_RIFT_START_REMAIN_TIME") + " : " +
                    StringData::FormatTimeRemain(WholeSecondsUntil(m_DungeonData->m_ConStartTime), true));
        label->color(Color::white);
    } else if (now >= m_DungeonData->m_ConEndTime) {
        label->text(StringData::GetLocalizedString("STRING_CODE_UI_D_RIFT_END"));
        // The added day lets an end time up to one day short of the unlimited value count as
        // endless too. This test has to come before the countdown, which would otherwise take such
        // a date.
        label->color(Color::red);
    } else if (m_DungeonData->m_ConEndTime + TimeSpan::FromDays(1) >= GameConstants::UNLIMITED_BUY_TIME_VALUE) {
        // The tables' date for a dungeon without end once counted down as thousands of days left.
        label->text(StringData::GetLocalizedString("STRING_EVENT_DUNGEON_NO_END"));
        label->color(Color::green);
    } else {
        label->text(StringData::GetLocalizedString("STRING_CODE_UI_D_RIFT_END_REMAIN_TIME") + " : " +
                    StringData::FormatTimeRemain(WholeSecondsUntil(m_DungeonData->m_ConEndTime), false));
        label->color(Color::green);
    }
}

void UIPanelEventDungeonItem::OnClickItem()
{
    if (!m_DungeonData)
        return;
    // The choice is made before the callback, so the handler already finds this dungeon in
    // SelectedDungeonID. A row that is not selectable leaves the choice alone but still calls
    // back.
    if (m_bSelectable)
        SelectedDungeonID(m_DungeonData->TID);
    if (onClickItem)
        onClickItem(m_DungeonData->TID);
}

namespace {

// The chosen id is static and belongs to no row, so destroying the rows does not reset it; this
// shutdown step does.
const FrameStep restoreDefaults(Phase::Shutdown, "event dungeon rows", &UIPanelEventDungeonItem::RestoreDefaults);

} // namespace

void UIPanelEventDungeonItem::RestoreDefaults()
{
    s_iDungeonID = 0;
}

} // namespace orvex
