/*
 * Takes the server's replies about missions and dungeons into the player's state and the battle
 * scene. Each handler tests the result first and returns on a refusal before it changes anything.
 * Start replies begin the play-time stopwatch and then enter the battle. End replies settle a win
 * through SettleVictory or RecordClear, pass the reply to HandOverResult and then write a log
 * entry. The replies between battles pay a price or credit a reward and update the matching
 * counts.
 */
#include "foundation/VornDefines.h"
#include "modes/pve/AdventureScene.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/mission/DayOfWeek.h"
#include "protocol/mission/HellMission.h"
#include "protocol/mission/Mission.h"
#include "protocol/robot/RobotMission.h"
#include "screens/stages/UIPanelDailyMapSelect.h"
#include "state/UserManager.h"

namespace orvex {

namespace {

// Missions, hell missions, robot missions and day-of-week dungeons. A start reply enters the battle. An end reply
// settles a won battle in the player's state, and hands any battle to its result screen.

using namespace ReplySteps;

// ---- Starting ----

void BorrowFriendsHero(const auto& ack)
{
    // The call below needs both fields. A reply that lacks either one readies no friend's hero,
    // and the start goes on without one.
    if (!ack.HasFGuid() || !ack.HasHelperTime())
        return;
    AdventureScene::ReadyFriendKestrel(ack.FGuid(), VornDefines::GetDateTime(ack.HelperTime()));
}

void RECV_P_MISSION_START_ACK(const P_MISSION_START_ACK& ack)
{
    if (IsRefusedWithNoticesPaused(ack.Result(), &AdventureScene::LeaveIfStranded))
        return;
    // The friend's hero and the stopwatch are set up first, so both are in place when the battle
    // is entered.
    BorrowFriendsHero(ack);
    BeginPlayTime();
    // The last argument is where a hell mission passes its titanframe id. A plain mission passes 0
    // there.
    AdventureScene::EnterMission(ack.MapId(), DIFFICULTY(ack.Difficult()), 0);
}

void RECV_P_HELL_MISSION_START_ACK(const P_HELL_MISSION_START_ACK& ack)
{
    if (IsRefused(ack.Result(), &AdventureScene::LeaveIfStranded))
        return;
    // Timed under a name of its own, while the other starts use the default of BeginPlayTime.
    BeginPlayTime(OrvexRPGNetwork::HellMissionStopwatch);
    // The difficulty is fixed here rather than read from the reply. The end handler settles with
    // the same constant, so both speak of the same map entry.
    AdventureScene::EnterMission(ack.MapId(), DIFFICULTY::HELL, ack.TitanframeId());
}

void RECV_P_TITANFRAME_MISSION_START_ACK(const P_TITANFRAME_MISSION_START_ACK& ack)
{
    if (IsRefusedWithNoticesPaused(ack.Result(), &AdventureScene::LeaveIfStranded))
        return;
    BeginPlayTime();
    AdventureScene::EnterTitanframeMission(ack.MapId(), DIFFICULTY(ack.Difficult()), ack.TitanframeId());
}

void RECV_P_DOW_START_ACK(const P_DOW_START_ACK& ack)
{
    if (IsRefusedWithNoticesPaused(ack.Result()))
        return;
    BorrowFriendsHero(ack);
    BeginPlayTime();
    const auto dungeon = StageDailyDungeonData::GetTableData(ack.MapId());
    // Remembers the difficulty for the map selection. A run on a Sunday, by local time, or a map
    // id that the table lacks leaves the remembered one as it was.
    if (dungeon && OrvexRPGNetwork::currentLocalTime().dayOfWeek() != DayOfWeek::Sunday)
        UIPanelDailyMapSelect::lastDifficulty(dungeon->m_iDifficulty);
    // The presence test guards only the change of scene. The steps above run either way.
    if (ack.HasMapId())
        AdventureScene::EnterDayOfWeek(ack.MapId());
}

// ---- Ending ----

/// A battle that was given up goes straight back to the lobby.
template <class Ack>
void HandOverResult(const Ack& ack, void (*showResult)(const Ack&))
{
    // The choice rests on the finish type requested in the client, not on the reply. The handlers
    // settle a win before they come here, so skipping the result screen skips no reward.
    if (AdventureScene::requestedFinishType() == FINISH_TYPE::GIVEUP)
        AdventureScene::ExitAdventure();
    else
        showResult(ack);
}

/// The battle has ended, so the OK of a refused end request leads back to the lobby.
bool IsEndRefused(EResultCode result)
{
    return IsRefused(result, &AdventureScene::LeaveIfStranded);
}

// Shared by the replies whose clears are kept by map and difficulty. The difficulty is a parameter
// because a hell mission passes a constant, while the others read it from the reply.
void SettleVictory(const auto& ack, int difficulty)
{
    AdventureScene::SaveLastClearedSceneName();
    UserManager::IncMapClearCount(ack.MapId(), difficulty);
    UserManager::SetMissionClearGrade(ack.MapId(), difficulty, ack.ClearGrade());
    ApplyStageEarnings(ack);

    // The branch below is compiled only for replies that have a list of used items. For the others
    // this stays false, and no separate item stamp is made at the end.
    bool hasUsedItems = false;
    if constexpr (requires { ack.UseItemListList(); })
        hasUsedItems = OrvexRPGNetwork::ProcessItemList(ack.UseItemListList(), false);
    // A stamp is announced once a frame, so it has to follow the last change.
    List<S_REWARD> rewards = ack.FirstClearRewardList();
    // Joined into one list so that Grant, which stamps, runs once: two first-clear rewards and
    // three others make a single call with five.
    rewards.AddRange(ack.RewardListList());
    Grant(rewards);
    if (hasUsedItems)
        StampItems();
}

void RECV_P_MISSION_END_ACK(const P_MISSION_END_ACK& ack)
{
    if (IsEndRefused(ack.Result()))
        return;
    if (ack.IsWin())
        SettleVictory(ack, ack.Difficult());
    // Comes after the settling, so the result screen opens on a state that already holds the
    // rewards. HandOverResult returns in both of its cases, so a loss and a battle given up are
    // logged too.
    HandOverResult(ack, &AdventureScene::ResultMission);
    LogManager::MissionFinishLog(ack.IsWin(), AdventureScene::playTime(), AdventureScene::titanframeSummonCount);
}

void RECV_P_HELL_MISSION_END_ACK(const P_HELL_MISSION_END_ACK& ack)
{
    if (IsEndRefused(ack.Result()))
        return;
    // Applied whether the battle was won or lost, so it stays outside the test for a win.
    ApplyRobotEnergy(ack);
    if (ack.IsWin())
        SettleVictory(ack, ToInt(DIFFICULTY::HELL));
    HandOverResult(ack, &AdventureScene::ResultHellMission);
    LogManager::MissionFinishLog(ack.IsWin(), AdventureScene::playTime(), AdventureScene::titanframeSummonCount);
}

void RECV_P_TITANFRAME_MISSION_END_ACK(const P_TITANFRAME_MISSION_END_ACK& ack)
{
    if (IsEndRefused(ack.Result()))
        return;
    if (ack.IsWin())
        SettleVictory(ack, ack.Difficult());
    HandOverResult(ack, &AdventureScene::ResultTitanframeMission);
    LogManager::TitanframeMissionFinishLog(ack.IsWin(), AdventureScene::playTime(),
                                           AdventureScene::titanframeSummonCount);
}

// Notes a won day-of-week dungeon under its day, not under its map id. Only a win leads here, so a
// lost run leaves the day's entry count as it was.
void RecordClear(const StageDailyDungeonData& dungeon, int grade)
{
    const auto day = dungeon.m_eDailyNo;
    // The stored difficulty only rises: with 3 stored, a clear of 2 keeps 3 and a clear of 4
    // stores 4.
    if (UserManager::GetDOWMapClearDiff(day, false) < dungeon.m_iDifficulty)
        UserManager::SetDOWMapClearDiff(day, dungeon.m_iDifficulty);
    // The grade is passed on for each win, not only for a new highest difficulty, and is filed by
    // the difficulty's index instead of its value.
    UserManager::SetDowClearGrade(day, dungeon.diffcultyIndex(), grade);
    UserManager::IncreaseDowEntryCount(day);
}

void RECV_P_DOW_END_ACK(const P_DOW_END_ACK& ack)
{
    if (IsEndRefused(ack.Result()))
        return;
    if (ack.IsWin()) {
        // A map id that the table lacks skips the record, but the rewards below are still granted.
        if (const auto dungeon = StageDailyDungeonData::GetTableData(ack.MapId()))
            RecordClear(*dungeon, ack.ClearGrade());
        Grant(ack.RewardListList());
    }
    HandOverResult(ack, &AdventureScene::ResultDayOfWeek);
    LogManager::DowFinishLog(ack.IsWin(), AdventureScene::playTime(), AdventureScene::titanframeSummonCount);
}

// ---- Between battles ----

void ResetEntries(const auto& ack)
{
    if (IsRefused(ack.Result()))
        return;
    Pay(ack.Price());
    // Both counts are taken from the reply and not worked out here, so they replace whatever the
    // client had.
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
    // Unlike the mission resets, this takes no counts from the reply and names neither a map nor a
    // day: the one count goes to zero.
    UserManager::SetServerDowEntryCount(0);
}

void RECV_P_MISSION_FIRST_CLEAR_REWARD_ACK(const P_MISSION_FIRST_CLEAR_REWARD_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // Both fields are needed to know which clear to mark as collected. The rewards are credited
    // and shown even without them.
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
    // The reply gives the new total, so it replaces the old count instead of adding to it. It is
    // narrowed to eight bits and has to lie between 0 and 255.
    UserManager::UserMissionDeckCount().Value(uint8_t(ack.DeckNum()));
    Pay(ack.Price());
}

// Each function has to take a different message type, because a second handler for the same packet
// id ends in Fail.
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
