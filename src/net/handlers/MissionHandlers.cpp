#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/mission/DayOfWeek.h"
#include "protocol/mission/HellMission.h"
#include "protocol/mission/Mission.h"
#include "protocol/robot/RobotMission.h"
#include "state/UserManager.h"

namespace orvex {

namespace {

// Missions, hell missions, robot missions and day-of-week dungeons. A start reply enters the battle. An end reply
// settles a won battle in the player's state, and hands any battle to its result screen.

using namespace ReplySteps;

// ---- Starting ----

void BorrowFriendsHero(const auto& ack)
{
    if (!ack.HasFGuid() || !ack.HasHelperTime())
        return;
    // TODO(modes): AdventureScene::ReadyFriendKestrel(ack.FGuid(), VornDefines::GetDateTime(ack.HelperTime())).
}

void RECV_P_MISSION_START_ACK(const P_MISSION_START_ACK& ack)
{
    if (IsRefusedWithNoticesPaused(ack.Result()))
        return;
    BorrowFriendsHero(ack);
    BeginPlayTime();
    // TODO(modes): AdventureScene::EnterMission(ack.MapId(), ack.Difficult(), 0).
}

void RECV_P_HELL_MISSION_START_ACK(const P_HELL_MISSION_START_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    BeginPlayTime(OrvexRPGNetwork::HELL_MISSION_STOPWATCH);
    // TODO(modes): AdventureScene::EnterMission(ack.MapId(), DIFFICULTY::HELL, ack.TitanframeId()).
}

void RECV_P_TITANFRAME_MISSION_START_ACK(const P_TITANFRAME_MISSION_START_ACK& ack)
{
    if (IsRefusedWithNoticesPaused(ack.Result()))
        return;
    BeginPlayTime();
    // TODO(modes): AdventureScene::EnterTitanframeMission(MapId, Difficult, TitanframeId, KestrelId1 to KestrelId5).
}

void RECV_P_DOW_START_ACK(const P_DOW_START_ACK& ack)
{
    if (IsRefusedWithNoticesPaused(ack.Result()))
        return;
    BorrowFriendsHero(ack);
    BeginPlayTime();
    const auto dungeon = StageDailyDungeonData::GetTableData(ack.MapId());
    if (dungeon && OrvexRPGNetwork::currentLocalTime().dayOfWeek() != DayOfWeek::Sunday) {
        // TODO(screens/stages): UIPanelDailyMapSelect::lastDifficulty = dungeon->m_iDifficulty.
    }
    // TODO(modes): when the reply has a MapId, AdventureScene::EnterDayOfWeek(ack.MapId()).
}

// ---- Ending ----

void SettleVictory(const auto& ack, int difficulty)
{
    // TODO(modes): AdventureScene::SaveLastClearedSceneName().
    UserManager::IncMapClearCount(ack.MapId(), difficulty);
    UserManager::SetMissionClearGrade(ack.MapId(), difficulty, ack.ClearGrade());
    ApplyStageEarnings(ack);

    bool hasUsedItems = false;
    if constexpr (requires { ack.UseItemListList(); })
        hasUsedItems = OrvexRPGNetwork::ProcessItemList(ack.UseItemListList(), false);
    // A stamp is announced once a frame, so it has to follow the last change.
    List<S_REWARD> rewards = ack.FirstClearRewardList();
    rewards.AddRange(ack.RewardListList());
    Grant(rewards);
    if (hasUsedItems)
        StampItems();
}

void RECV_P_MISSION_END_ACK(const P_MISSION_END_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    if (ack.IsWin())
        SettleVictory(ack, ack.Difficult());
    // TODO(modes): AdventureScene::ExitAdventure() if requestedFinishType is GIVEUP, else ResultMission(ack).
    // TODO(modes): LogManager::MissionFinishLog(ack.IsWin(), AdventureScene's playTime and titanframeSummonCount).
}

void RECV_P_HELL_MISSION_END_ACK(const P_HELL_MISSION_END_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    ApplyRobotEnergy(ack);
    if (ack.IsWin())
        SettleVictory(ack, ToInt(DIFFICULTY::HELL));
    // TODO(modes): AdventureScene::ExitAdventure() if requestedFinishType is GIVEUP, else ResultHellMission(ack).
    // TODO(modes): LogManager::MissionFinishLog, as above.
}

void RECV_P_TITANFRAME_MISSION_END_ACK(const P_TITANFRAME_MISSION_END_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    if (ack.IsWin())
        SettleVictory(ack, ack.Difficult());
    // TODO(modes): AdventureScene::ExitAdventure() if requestedFinishType is GIVEUP, else ResultTitanframeMission(ack).
    // TODO(modes): LogManager::TitanframeMissionFinishLog, as above.
}

void RecordClear(const StageDailyDungeonData& dungeon, int grade)
{
    const auto day = dungeon.m_eDailyNo;
    if (UserManager::GetDOWMapClearDiff(day, false) < dungeon.m_iDifficulty)
        UserManager::SetDOWMapClearDiff(day, dungeon.m_iDifficulty);
    UserManager::SetDowClearGrade(day, dungeon.diffcultyIndex(), grade);
    UserManager::IncreaseDowEntryCount(day);
}

void RECV_P_DOW_END_ACK(const P_DOW_END_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    if (ack.IsWin()) {
        if (const auto dungeon = StageDailyDungeonData::GetTableData(ack.MapId()))
            RecordClear(*dungeon, ack.ClearGrade());
        Grant(ack.RewardListList());
    }
    // TODO(modes): AdventureScene::ExitAdventure() if requestedFinishType is GIVEUP, else ResultDayOfWeek(ack).
    // TODO(modes): LogManager::DowFinishLog, as above.
}

// ---- Between battles ----

void ResetEntries(const auto& ack)
{
    if (IsRefused(ack.Result()))
        return;
    Pay(ack.Price());
    UserManager::SetMapInfo(ack.MapId(), ack.Difficult(), ack.EntryCount(), ack.ResetCount());
}

void RECV_P_MISSION_ENTRY_INIT_ACK(const P_MISSION_ENTRY_INIT_ACK& ack)
{
    ResetEntries(ack);
}

void RECV_P_TITANFRAME_MISSION_ENTRY_INIT_ACK(const P_TITANFRAME_MISSION_ENTRY_INIT_ACK& ack)
{
    ResetEntries(ack);
}

void RECV_P_DOW_ENTRY_INIT_ACK(const P_DOW_ENTRY_INIT_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    Pay(ack.Price());
    UserManager::SetServerDowEntryCount(0);
}

void RECV_P_MISSION_FIRST_CLEAR_REWARD_ACK(const P_MISSION_FIRST_CLEAR_REWARD_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    if (ack.HasMapId() && ack.HasDifficult()) {
        UserManager::SetMissionFirstClearRewardState(ack.MapId(), ack.Difficult(),
                                                     EMissionFirstClearRewardState::MCRS_RECV_REWARD);
    }
    GrantAndShow(ack.RewardList());
}

void RECV_P_MISSION_DECK_BUY_ACK(const P_MISSION_DECK_BUY_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    UserManager::UserMissionDeckCount().Value(uint8_t(ack.DeckNum()));
    Pay(ack.Price());
}

const ReplyHandlers handlers{
    RECV_P_MISSION_START_ACK,
    RECV_P_HELL_MISSION_START_ACK,
    RECV_P_TITANFRAME_MISSION_START_ACK,
    RECV_P_DOW_START_ACK,
    RECV_P_MISSION_END_ACK,
    RECV_P_HELL_MISSION_END_ACK,
    RECV_P_TITANFRAME_MISSION_END_ACK,
    RECV_P_DOW_END_ACK,
    RECV_P_MISSION_ENTRY_INIT_ACK,
    RECV_P_TITANFRAME_MISSION_ENTRY_INIT_ACK,
    RECV_P_DOW_ENTRY_INIT_ACK,
    RECV_P_MISSION_FIRST_CLEAR_REWARD_ACK,
    RECV_P_MISSION_DECK_BUY_ACK,
};

} // namespace

} // namespace orvex
