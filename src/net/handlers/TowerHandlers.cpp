/*
 * Handles the replies for the tower, season towers and event dungeons. A start reply begins the
 * play time and enters the scene; an end reply records progress, grants rewards and hands the
 * outcome to AdventureScene. Progress lives in the managers and UserManager, and is updated before
 * the result is shown. A refused end reply passes AdventureScene's way out to the refusal check,
 * so that the player is not stuck in a finished stage.
 */
#include "modes/EventDungeonManager.h"
#include "modes/SeasonTowerManager.h"
#include "modes/TowerManager.h"
#include "modes/pve/AdventureScene.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/tower/SeasonTower.h"
#include "protocol/tower/Tower.h"
#include "state/UserManager.h"

namespace orvex {

namespace {

using namespace ReplySteps;

// ---- The tower ----

void RECV_P_TOWER_INFO_ACK(const P_TOWER_INFO_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        UserManager::SetTowerInfo(ack);
}

void RECV_P_TOWER_START_ACK(const P_TOWER_START_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    ApplyStamina(ack);
    // The clock starts before the scene is entered; the end reply logs the play time.
    BeginPlayTime();
    if (ack.HasFloor())
        AdventureScene::EnterTower(ack.Floor());
}

void RECV_P_TOWER_END_ACK(const P_TOWER_END_ACK& ack)
{
    if (IsRefused(ack.Result(), &AdventureScene::LeaveIfStranded))
        return;
    if (ack.IsWin()) {
        const auto tower = TowerManager::Instance();
        // Replaying a lower floor must not lower the record: with floor 12 cleared, a win on floor
        // 5 changes nothing, while 12 or 13 is stored.
        if (ack.HasFloor() && ack.Floor() >= tower->LastClearedStageNo())
            tower->SetClearedFloor(ack.Floor());
        // Only a win counts as an entry here.
        ++UserManager::UserTowerEntryCount();
    }
    // The grant does not depend on a win; whatever the reply lists is given.
    Grant(ack.RewardListList());
    AdventureScene::ResultTower(ack);
    // The log needs an explicit outcome, so a reply without that field is not logged.
    if (ack.HasIsWin())
        LogManager::TowerFinishLog(ack.IsWin(), AdventureScene::playTime(), AdventureScene::titanframeSummonCount);
}

void RECV_P_TOWER_ROULETTE_ACK(const P_TOWER_ROULETTE_ACK& ack)
{
    // The roulette hears a refusal too, so that it can be spun again or closed.
    if (IsRefused(ack.Result())) {
        TowerManager::OnResponseRoulette.Raise(ack);
        return;
    }
    if (ack.HasRouletteTime())
        UserManager::SetTowerRouletteTime(ack.RouletteTime());
    Grant(ack.RewardListList());
    // Raised after the time and the rewards are stored, so listeners see the updated state.
    TowerManager::OnResponseRoulette.Raise(ack);
    LogManager::LogCustom("타워룰렛", TowerManager::Instance()->LastClearedStageNo());
}

void RECV_P_TOWER_TOP_RANK_ACK(const P_TOWER_TOP_RANK_ACK& ack)
{
    // An empty list leaves the earlier ranking in place.
    if (ack.RankListCount() > 0)
        TowerManager::Instance()->SetRankList(ack.RankListList());
}

// ---- Season towers ----

void RECV_P_INGAME_SEASON_TOWER_ACK(const P_INGAME_SEASON_TOWER_ACK& ack)
{
    // Passed on without a refusal check, unlike the info reply below.
    SeasonTowerManager::Instance()->RecvIngameSeasonTower(ack);
}

void RECV_P_SEASON_TOWER_INFO_ACK(const P_SEASON_TOWER_INFO_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        SeasonTowerManager::Instance()->RecvSeasonTowerInfo(ack);
}

void RECV_P_SEASON_TOWER_START_ACK(const P_SEASON_TOWER_START_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    ApplyStamina(ack);
    BeginPlayTime();
    AdventureScene::EnterSeasonTower(ack.SeasonId(), ack.Floor());
}

void RecordSeasonFloor(int seasonId, int floor)
{
    const auto towers = SeasonTowerManager::Instance();
    // The run is looked up by season id but stored under its own sequence number. If no run is
    // going on for that season, the floor is not recorded.
    if (const Ref<SeasonTowerInfo> run = towers->GetOnGoingSeasonTowerInfo(seasonId)) {
        run->SetFloor(floor);
        towers->SetOnGoingSeasonTowerInfo(run->Seq(), run);
    }
}

void RECV_P_SEASON_TOWER_END_ACK(const P_SEASON_TOWER_END_ACK& ack)
{
    if (IsRefused(ack.Result(), &AdventureScene::LeaveIfStranded))
        return;
    // A floor is recorded only for a win that names both season and floor. Rewards are granted
    // either way.
    if (ack.IsWin() && ack.HasSeasonId() && ack.HasFloor())
        RecordSeasonFloor(ack.SeasonId(), ack.Floor());
    Grant(ack.RewardListList());
    AdventureScene::ResultSeasonTower(ack);
}

// ---- Event dungeons ----

void RECV_P_EVENT_DUNGEON_INFO_ACK(const P_EVENT_DUNGEON_INFO_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // Lowers the flag that the end of a dungeon raises, as this reply brings the fresh list.
    EventDungeonManager::Instance()->IsNeedRefresh(false);
    UserManager::SetEventDungeonList(ack.EventDungeonListList());
}

void RECV_P_EVENT_DUNGEON_START_ACK(const P_EVENT_DUNGEON_START_ACK& ack)
{
    if (IsRefusedWithNoticesPaused(ack.Result()))
        return;
    BeginPlayTime();
    AdventureScene::EnterEventDungeon(ack.DungeonId(), ack.Diff());
}

void RECV_P_EVENT_DUNGEON_END_ACK(const P_EVENT_DUNGEON_END_ACK& ack)
{
    if (IsRefused(ack.Result(), &AdventureScene::LeaveIfStranded))
        return;
    // The reply does not carry the new progress.
    EventDungeonManager::Instance()->IsNeedRefresh(true);
    // Unlike in the towers, rewards are granted here only after a win.
    if (ack.IsWin()) {
        Grant(ack.RewardListList());
        StampItems();
    }
    // A player who gave up leaves at once, without a result screen. The finish is logged in both
    // cases.
    if (AdventureScene::requestedFinishType() == FINISH_TYPE::GIVEUP)
        AdventureScene::ExitAdventure();
    else
        AdventureScene::ResultEventDungeon(ack);
    LogManager::EventDungeonFinishLog(ack.IsWin(), AdventureScene::playTime(), AdventureScene::titanframeSummonCount);
}

// Binds the handlers above; a new one has to be listed here to be reached.
const ReplyHandlers handlers{
    RECV_P_TOWER_INFO_ACK,         RECV_P_TOWER_START_ACK,         RECV_P_TOWER_END_ACK,
    RECV_P_TOWER_ROULETTE_ACK,     RECV_P_TOWER_TOP_RANK_ACK,      RECV_P_INGAME_SEASON_TOWER_ACK,
    RECV_P_SEASON_TOWER_INFO_ACK,  RECV_P_SEASON_TOWER_START_ACK,  RECV_P_SEASON_TOWER_END_ACK,
    RECV_P_EVENT_DUNGEON_INFO_ACK, RECV_P_EVENT_DUNGEON_START_ACK, RECV_P_EVENT_DUNGEON_END_ACK,
};

} // namespace

} // namespace orvex
