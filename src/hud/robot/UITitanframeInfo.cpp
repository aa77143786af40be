/*
 * Fills a panel with the equipped robot and counts down to its next summon. InitTitanframeInfo
 * redraws the panel from UserManager, and it runs again whenever the robot data or the items are
 * updated. The frame update polls the recharge clock only while no summon is left, and a finished
 * recharge leads back to the same full redraw. The recharge button goes through SummonRecharge,
 * which asks before it uses an item.
 */
#include "hud/robot/UITitanframeInfo.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/ui/Label.h"
#include "state/TitanframeInfo.h"
#include "state/UserManager.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/robots/TitanframeData.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UITitanframeInfo, Component)
{
    FIELDS(m_sprTitanframeIcon, m_sprSeriesMark, m_txtTitanframeName, m_txtTitanframeLevel, m_txtTitanframeCount,
           m_objLock, m_objTitanframeRefresh, m_txtTitanframeSummonItemCount, m_txtTitanframeSummonRechargeRemainTime);
    METHODS(OnClickTitanframe, OnClickRechargeTitanframeSummon);
}

void UITitanframeInfo::OnStart()
{
    UserManager::OnTitanframeUpdate.Add(this, &UITitanframeInfo::InitTitanframeInfo);
    UserManager::onItemUpdated.Add(this, &UITitanframeInfo::InitTitanframeInfo);
}

void UITitanframeInfo::InitTitanframeInfo()
{
    const int robotId = UserManager::GetEquippedTitanframeId();
    // Ids below 1 mean that no robot is equipped; the panel then shows its lock and none of the
    // steps below run.
    if (robotId < 1) {
        ClearTitanframeInfo();
        return;
    }
    ShowRobot(robotId);
    // The clock must be armed before UpdateTitanframe can report seconds, since an unarmed one
    // reports no change.
    m_recharge.Arm();
    SetActiveEx(m_objTitanframeRefresh, UserManager::UserTitanframeSummon().Value() < 1);
    SetTextEx(m_txtTitanframeSummonItemCount, std::to_string(UserManager::GetItemCount(SummonRecharge::ItemId)));
    // Hidden until the first new second arrives, so the label never appears with a time from an
    // earlier countdown.
    SetActiveEx(m_txtTitanframeSummonRechargeRemainTime, false);
}

void UITitanframeInfo::ShowRobot(int iTitanframeId)
{
    // An id without a record leaves the robot's part of the panel as it was, the lock included.
    const auto robot = TitanframeData::GetTableData(iTitanframeId);
    if (!robot)
        return;
    SetActiveEx(m_objLock, false);
    if (m_sprTitanframeIcon)
        m_sprTitanframeIcon->SetSpriteAsync(robot->m_szIconPath);
    SetTextEx(m_txtTitanframeName, StringData::GetLocalizedString(robot->m_szName));
    // The level comes from the player's own copy of the robot, as the sum over its equipped parts,
    // and not from the table record.
    if (const auto owned = UserManager::GetUserTitanframeInfo(iTitanframeId))
        SetTextEx(m_txtTitanframeLevel, StringData::FormatLevelString(owned->EquipPartsTotalLevel()));
    SetTextEx(m_txtTitanframeCount,
              StringData::GetTextTitanframeSummonCount(UserManager::UserTitanframeSummon().Value()));
    if (SeriesData::GetTableData(robot->m_iSeriesID) && m_sprSeriesMark) {
        SetActiveEx(m_sprSeriesMark, true);
        m_sprSeriesMark->SetSpriteAsync(SeriesData::GetIconPath(robot->m_iSeriesID));
    }
}

void UITitanframeInfo::ClearTitanframeInfo()
{
    if (m_sprTitanframeIcon)
        m_sprTitanframeIcon->RestoreDefaultSprite();
    SetTextEx(m_txtTitanframeName, "");
    SetTextEx(m_txtTitanframeLevel, "");
    SetTextEx(m_txtTitanframeCount, StringData::GetTextTitanframeSummonCount(0));
    SetActiveEx(m_sprSeriesMark, false);
    SetActiveEx(m_objLock, true);
}

void UITitanframeInfo::UpdateTitanframe()
{
    // With a summon in hand there is nothing to count down, so the clock is not polled. After a
    // recharge lifts the counter from 0 to 1, this test ends the polling on the next frame.
    if (!UserManager::userTitanframe() || UserManager::UserTitanframeSummon().Value() >= 1)
        return;
    switch (m_recharge.Update()) {
    // The label is written once per whole second and not on each frame. It is switched on here
    // because the redraw hid it.
    case SummonRecharge::EChange::NEW_SECOND:
        SetActiveEx(m_txtTitanframeSummonRechargeRemainTime, true);
        SetTextEx(m_txtTitanframeSummonRechargeRemainTime,
                  StringData::FormatTimeCount(m_recharge.seconds(), StringData::TIME_FORMAT::HH_MM_SS));
        break;
    case SummonRecharge::EChange::RECHARGED:
    case SummonRecharge::EChange::FULL: InitTitanframeInfo(); break;
    case SummonRecharge::EChange::NONE: break;
    }
}

void UITitanframeInfo::OnClickTitanframe()
{
    UIWindowManager::Open<UIFocusWindow>(WindowNames::TITANFRAME_WINDOW_NAME);
}

void UITitanframeInfo::OnClickRechargeTitanframeSummon()
{
    SummonRecharge::AskToUseItem();
}

} // namespace orvex
