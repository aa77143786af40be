/*
 * Applies the replies to four kinds of sweep: missions, titanframe missions, daily dungeons and
 * the tower. Each handler first lets a refusal end the series, then applies costs and rewards, and
 * only then reports the run to the popup. The two mission kinds share one routine, while the
 * dungeon and tower replies need a table record before anything is applied.
 */
#include "foundation/VornDefines.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/mission/DayOfWeek.h"
#include "protocol/mission/Mission.h"
#include "protocol/robot/RobotMission.h"
#include "protocol/tower/Tower.h"
#include "screens/stages/UIPopupMissionSweep.h"
#include "state/UserManager.h"
#include "tables/records/stages/MapAdventureData.h"
#include "tables/records/stages/TowerData.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

// A series of sweeps is a chain of single requests, which the sweep popup sends. The server has played each run that
// it reports, so a reply is applied whether or not the popup is still there.

using namespace ReplySteps;

using ESweepType = UIPopupMissionSweep::ESweepType;

// Looked up anew at each use, because the player may close the popup between two replies. The
// result is empty then.
Handle<UIPopupMissionSweep> SweepPopup()
{
    return UIWindowManager::Find<UIPopupMissionSweep>(WindowNames::MISSION_SWEEP_WINDOW_NAME);
}

// A template, as the two mission replies are separate types with the same fields.
void ShowStageRun(const auto& ack, ESweepType type)
{
    if (const auto popup = SweepPopup())
        popup->_OnSweepComplete(ack.RewardListList(), ack.RewardUserExp(), ack.RewardGold(), ack.FirstClearRewardList(),
                                type);
}

void ShowDungeonRun(const auto& ack, ESweepType type)
{
    // These runs show no user experience, gold or first-clear rewards, so zeros and an empty list
    // stand in for them.
    if (const auto popup = SweepPopup())
        popup->_OnSweepComplete(ack.RewardListList(), 0, 0, {}, type);
}

/// A refusal counts no run, and ends the series: taken as a run, it added an empty row and asked for the next.
bool EndsSeries(EResultCode result)
{
    // True tells the caller to stop before it applies anything.
    if (!IsRefusedWithNoticesPaused(result))
        return false;
    if (const auto popup = SweepPopup())
        popup->EndChain();
    return true;
}

/// Tells whether it used items. It stamps them only through `stampsRewards`.
bool ApplyStageSweep(const auto& ack, bool stampsRewards)
{
    const bool hasUsedItems = OrvexRPGNetwork::ProcessItemList(ack.UseItemListList(), false);
    ApplyStageEarnings(ack);
    // A copy, so that the first-clear rewards can be processed in the same pass. The popup later
    // receives the two lists separately from the reply.
    List<S_REWARD> rewards = ack.RewardListList();
    rewards.AddRange(ack.FirstClearRewardList());
    OrvexRPGNetwork::ProcessRewardList(rewards, stampsRewards);
    // The clear is counted only if both the map and the difficulty are given, since together they
    // name the counter.
    if (ack.HasMapId() && ack.HasDifficult())
        UserManager::IncMapClearCount(ack.MapId(), ack.Difficult());
    return hasUsedItems;
}

void RECV_P_MISSION_SWEEP_ITEM_ACK(const P_MISSION_SWEEP_ITEM_ACK& ack)
{
    if (EndsSeries(ack.Result()))
        return;
    // Neither the used items nor the rewards are stamped inside this call, so one stamp follows in
    // any case and the returned answer is not needed.
    ApplyStageSweep(ack, false);
    StampItems();
    ShowStageRun(ack, ESweepType::MISSION);
    LogManager::MissionSweepEndLog(MapAdventureData::GetTableData(ack.MapId()), ack.Difficult());
}

void RECV_P_TITANFRAME_MISSION_SWEEP_ITEM_ACK(const P_TITANFRAME_MISSION_SWEEP_ITEM_ACK& ack)
{
    if (EndsSeries(ack.Result()))
        return;
    // Here the rewards are processed with stamping on, so a separate stamp is made only if items
    // were used.
    if (ApplyStageSweep(ack, true))
        StampItems();
    ShowStageRun(ack, ESweepType::TITANFRAME_MISSION);
    LogManager::MissionSweepEndLog(MapAdventureData::GetTableData(ack.MapId()), ack.Difficult());
}

void RECV_P_DOW_SWEEP_ITEM_ACK(const P_DOW_SWEEP_ITEM_ACK& ack)
{
    if (EndsSeries(ack.Result()))
        return;
    const auto dungeon = StageDailyDungeonData::GetTableData(ack.MapId());
    // For an unknown dungeon nothing is applied, and the popup is not told of the run.
    if (!dungeon)
        return;
    // The ticket is taken locally, not from a list of used items in the reply. The stamp below
    // comes after both the ticket and the rewards.
    UseUpItem(VornDefines::ITEM_ID_MISSION_SWEEP_TICKET);
    OrvexRPGNetwork::ProcessRewardList(ack.RewardListList(), false);
    StampItems();
    UserManager::IncreaseDowEntryCount(dungeon->m_eDailyNo);
    ShowDungeonRun(ack, ESweepType::DOW);
    LogManager::MissionSweepEndLog(dungeon, dungeon->m_iDifficulty);
}

void RECV_P_TOWER_SWEEP_ITEM_ACK(const P_TOWER_SWEEP_ITEM_ACK& ack)
{
    if (EndsSeries(ack.Result()))
        return;
    const auto floor = TowerData::GetTableData(ack.Floor());
    if (!floor)
        return;
    // Whether a ticket was really taken is remembered, because the stamp after the grant depends
    // on it.
    const bool hasUsedTicket = UseUpItem(VornDefines::ITEM_ID_MISSION_SWEEP_TICKET);
    ApplyStamina(ack);
    Grant(ack.RewardListList());
    if (hasUsedTicket)
        StampItems();
    ++UserManager::UserTowerEntryCount();
    ShowDungeonRun(ack, ESweepType::TOWER);
    LogManager::MissionSweepEndLog(floor, ack.Floor());
}

const ReplyHandlers handlers{
    RECV_P_MISSION_SWEEP_ITEM_ACK,
    RECV_P_TITANFRAME_MISSION_SWEEP_ITEM_ACK,
    RECV_P_DOW_SWEEP_ITEM_ACK,
    RECV_P_TOWER_SWEEP_ITEM_ACK,
};

} // namespace

} // namespace orvex
