/*
 * Handles the replies of the rift: season data, rewards, the search for opponents, and the start
 * and end of a battle. Refusals run through layers, from the search check to the match check to
 * the rift check, and each adds its own recovery before the common one. A start charges the entry,
 * counts it for the heroes and enters the arena. An end adds the gains, works out the win counters
 * on the client and then finishes the battle. The state shared between these steps lives in
 * DimRiftManager.
 */
#include "features/pvp/DimRiftDeckInfo.h"
#include "features/pvp/DimRiftManager.h"
#include "lobby/hub/HubServices.h"
#include "modes/pvp/ArenaScene.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/rift/Rift.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/versus/DimRiftEnergyQuestData.h"
#include "tables/records/versus/DimRiftStageData.h"
#include "ui/Places.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

using namespace ReplySteps;
using enum EResultCode;

Handle<DimRiftManager> Rift()
{
    return DimRiftManager::Instance();
}

// ---- Refusals. The rift pauses for a daily reset, and one rift gives way to the next. ----

bool HasRiftChanged(EResultCode result)
{
    // Both codes mean that the rift the client holds is out of date. The checks below share this
    // test but recover in different ways.
    return result == RC_DIM_RIFT_NEW_RIFT_START || result == RC_DIM_RIFT_END;
}

void WaitForReset()
{
    UIFocusWindow::CloseAllWindow();
    DimRiftManager::SetDimRiftWaitForInit();
}

bool IsRefusedByRift(EResultCode result)
{
    // The refresh starts at once here, before the refusal is handled. IsSearchRefused instead
    // passes it on as a callback.
    if (HasRiftChanged(result))
        Rift()->RefreshNewRift();
    // An empty callback means that nothing follows the refusal. The reset code is the one that
    // also closes the windows and sets the wait.
    return IsRefused(result, result == RC_DIM_RIFT_INIT_TIME ? &WaitForReset : Callback<>());
}

/// The opponents may have been found for a combat power that the player no longer has.
bool IsMatchRefused(EResultCode result)
{
    if (result != RC_WRONG_MATCH_SECTION)
        return IsRefusedByRift(result);
    // The old opponents go at once, while the request for new ones is left to the callback.
    Rift()->ClearEnemies();
    return IsRefused(result, {Rift(), &DimRiftManager::RequestEnemyInfo});
}

// ---- The season ----

void RECV_P_DIM_RIFT_INFO_ACK(const P_DIM_RIFT_INFO_ACK& ack)
{
    // Checks for the reset but not for a changed rift, so this reply does not call
    // RefreshNewRift().
    if (!IsRefused(ack.Result(), ack.Result() == RC_DIM_RIFT_INIT_TIME ? &WaitForReset : Callback<>()))
        Rift()->ReceiveServerDimRiftInfo(ack);
}

void RECV_P_DIM_RIFT_PREV_RANK_ACK(const P_DIM_RIFT_PREV_RANK_ACK& ack)
{
    if (!IsRefusedByRift(ack.Result()))
        Rift()->SetPrevRankInfo(ack);
}

void RECV_P_DIM_RIFT_PREV_REWARD_ACK(const P_DIM_RIFT_PREV_REWARD_ACK& ack)
{
    if (IsRefusedByRift(ack.Result()))
        return;
    // Granted without the usual display, because the manager presents the same reply itself on the
    // next line.
    Grant(ack.RewardListList());
    Rift()->ShowEndRiftReward(ack);
}

void RECV_P_DIM_RIFT_DENERGY_REWARD_ACK(const P_DIM_RIFT_DENERGY_REWARD_ACK& ack)
{
    if (IsRefusedByRift(ack.Result()))
        return;
    GrantAndShow(ack.RewardListList());
    const auto rift = Rift();
    // The rewards are already granted by now. Without a table row for the current quest, only the
    // claimed mark and the event are left out.
    if (!DimRiftEnergyQuestData::GetTableData(rift->CurrRiftDEnergyQuestId()))
        return;
    // Stored before the event, so that listeners read the new value.
    rift->SetClaimedDEnergyQuest(rift->CurrRiftDEnergyQuestId());
    rift->onUpdateDEnergyQuest.Raise();
}

// ---- The battle ----

void EditRiftDeck()
{
    Places::OpenRiftTeamSet();
}

bool IsSearchRefused(EResultCode result)
{
    // Tested first, because IsMatchRefused() would pass these codes on to IsRefusedByRift(), which
    // refreshes at once instead of through the callback.
    if (HasRiftChanged(result))
        return IsRefused(result, {Rift(), &DimRiftManager::RefreshNewRift});
    return result == RC_CAN_NOT_MATCH ? IsRefused(result, &EditRiftDeck) : IsMatchRefused(result);
}

void RECV_P_DIM_RIFT_REFRESH_ENEMY_ACK(const P_DIM_RIFT_REFRESH_ENEMY_ACK& ack)
{
    // A successful reply with an empty list leaves the present opponents in place.
    if (!IsSearchRefused(ack.Result()) && ack.EnemyDeckInfoListCount() > 0)
        Rift()->SetEnemyUser(ack.EnemyDeckInfoListList(), ack.MyCombatPower(), ack.MatchCombatSectionId());
}

void CountEntry(Character& hero)
{
    // An entry uses either the free one or a paid one. If the free entry is open, its time is
    // stamped and the paid count stays; otherwise a paid count of 2 becomes 3.
    if (hero.IsAvailableFreeRiftEnter())
        hero.SetLastFreeRiftEnterTime(OrvexRPGNetwork::currentServerTime());
    else
        hero.SetPaidRiftEnterCount(hero.PaidRiftEnterCount() + 1);
}

void RECV_P_DIM_RIFT_START_ACK(const P_DIM_RIFT_START_ACK& ack)
{
    if (IsMatchRefused(ack.Result()))
        return;
    AddCrystals(-ack.UseGem());
    Increase(Rift()->UserRiftPEnergy(), -ack.UsePEnergy());
    // The entry is counted for each hero of the deck separately. An id for which no character is
    // found is skipped.
    for (const int id : {ack.KestrelId1(), ack.KestrelId2(), ack.KestrelId3(), ack.KestrelId4(), ack.KestrelId5()}) {
        if (const Ref<Character> hero = UserManager::GetCharacterID(id))
            CountEntry(*hero);
    }

    BeginPlayTime();
    if (ack.HasEnemyDeckInfo()) {
        // The opponent's deck comes from the reply, not from the list of enemies, so that list can
        // be cleared afterwards.
        ArenaScene::EnterDimensionRift(DimRiftDeckInfo::RiftDeckInfoToClient(ack.EnemyDeckInfo()));
        Rift()->ClearEnemies();
    }
    StampHeroes();
    LogManager::RiftStartLog();
}

// A stage's normal wins open a series for promotion, unless it is the last stage.

bool IsInPromotionSeries(DimRiftManager& rift, const DimRiftStageData& stage)
{
    // With 5 normal and 3 promotion wins required, the series is open at 5 normal wins and 0 to 2
    // promotion wins. At 3 promotion wins it is over.
    return stage.m_iNextStageID > 0 && rift.NormalWinCount() == stage.m_iNormalWinCount &&
           rift.PromotionWinCount() < stage.m_iPromotionWinCount;
}

void ClearWins(DimRiftManager& rift)
{
    rift.NormalWinCount().Value(0);
    rift.PromotionWinCount().Value(0);
}

void CountWin(DimRiftManager& rift, const DimRiftStageData& stage, int reportedStage)
{
    // One win raises one counter. With 5 normal wins required, the win that takes 4 to 5 opens the
    // series, and the next one is the first to count for promotion.
    if (rift.NormalWinCount() < stage.m_iNormalWinCount)
        ++rift.NormalWinCount();
    else if (IsInPromotionSeries(rift, stage))
        ++rift.PromotionWinCount();
    if (stage.m_iNextStageID <= 0)
        return;

    // The promotion follows the stage that the server reports, not the counters kept here.
    if (reportedStage == stage.m_iNextStageID) {
        // Must come before the stage number is overwritten, since the popup is reserved with the
        // stage being left.
        rift.SetTierUpPopupReserve(rift.RiftStageNo());
        rift.RiftStageNo().Value(reportedStage);
    }
    // Depends on the reserved popup, not on this reply's stage.
    if (rift.IsReserveOpenTierUpPopup())
        ClearWins(rift);
}

void CountLoss(DimRiftManager& rift, const DimRiftStageData& stage)
{
    ObInt& wins = rift.NormalWinCount();
    // With 5 normal wins required, up to 4 can be lost one by one, because the fifth opens the
    // series. On the last stage there is no series, so the fifth can be lost as well.
    const int mostWinsAtRisk = stage.m_iNextStageID > 0 ? stage.m_iNormalWinCount - 1 : stage.m_iNormalWinCount;
    if (wins > mostWinsAtRisk) {
        // A loss within the series costs both counters. If the promotion wins are already
        // complete, nothing changes.
        if (IsInPromotionSeries(rift, stage))
            ClearWins(rift);
    } else if (wins > 0) {
        --wins;
    } else {
        // So that the result screen shows no change.
        wins.ResetPrevalue();
    }
}

void LeaveArenaUntilReset()
{
    DimRiftManager::SetDimRiftWaitForInit();
    LeaveArena();
}

void LeaveArenaForNewRift()
{
    // Set before leaving, so that the start mode is in place when the arena is left.
    HubServices::startMode(START_MODE::DIM_RIFT);
    LeaveArena();
}

bool IsResultRefused(EResultCode result)
{
    // The same codes as in IsRefusedByRift(), but the player is still in the arena, so the
    // callbacks leave it instead of closing windows.
    if (!HasRiftChanged(result))
        return IsRefused(result, result == RC_DIM_RIFT_INIT_TIME ? &LeaveArenaUntilReset : Callback<>());
    Rift()->RefreshNewRift();
    return IsRefused(result, &LeaveArenaForNewRift);
}

void RECV_P_DIM_RIFT_END_ACK(const P_DIM_RIFT_END_ACK& ack)
{
    if (IsResultRefused(ack.Result()))
        return;
    const auto rift = Rift();
    Increase(rift->CurrRiftDEnergy(), ack.GainDEnergy());
    Increase(UserManager::UserRiftPoint(), ack.GainDimRiftPoint());
    // Looked up with the stage in which the battle was fought, because CountWin() may move the
    // number on.
    if (const auto stage = DimRiftStageData::GetTableData(rift->RiftStageNo())) {
        if (ack.IsWin())
            CountWin(*rift, *stage, ack.Stage());
        else
            CountLoss(*rift, *stage);
    }
    // Comes last, so that the counters and gains are up to date when the battle is finished.
    ArenaScene::FinishDimRift(ack);
}

const ReplyHandlers handlers{
    RECV_P_DIM_RIFT_INFO_ACK,          RECV_P_DIM_RIFT_PREV_RANK_ACK,
    RECV_P_DIM_RIFT_PREV_REWARD_ACK,   RECV_P_DIM_RIFT_DENERGY_REWARD_ACK,
    RECV_P_DIM_RIFT_REFRESH_ENEMY_ACK, RECV_P_DIM_RIFT_START_ACK,
    RECV_P_DIM_RIFT_END_ACK,
};

} // namespace

} // namespace orvex
