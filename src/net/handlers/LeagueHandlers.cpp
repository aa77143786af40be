/*
 * Keeps the local DimWarManager in step with the server's replies about the league: standing,
 * rewards, decks, opponents and battles. An info reply replaces the whole standing and then leads
 * to last week's reward or to the choice of a new one. A battle's end writes only the fields that
 * its reply carries, and the win, loss and play counts are advanced here. Several handlers share a
 * result check that also notices the start of a new week.
 */
#include "battle/stage/tutorial/TutorialLobby.h"
#include "features/pvp/DimWarManager.h"
#include "features/pvp/UIPanelDimWarLobby.h"
#include "features/pvp/UIPopupDimWarReward.h"
#include "foundation/VornDefines.h"
#include "modes/pvp/ArenaScene.h"
#include "net/NetworkManager.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/common/MakeReward.h"
#include "protocol/league/League.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "ui/Places.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"

namespace orvex {

namespace {

using namespace ReplySteps;

Handle<DimWarManager> League()
{
    return DimWarManager::Instance();
}

/// Any request may be the one that learns of the week's end.
void NoticeNewWeek(EResultCode result)
{
    if (result == EResultCode::RC_DIM_WAR_NEW_WEEK_START)
        League()->RefreshNewWeek();
}

// The week is looked at before the refusal test, so RefreshNewWeek is called before IsRefused
// deals with the code. The callback is optional and is simply handed on.
bool IsRefusedByLeague(EResultCode result, Callback<> onOk = {})
{
    NoticeNewWeek(result);
    return IsRefused(result, std::move(onOk));
}

// ---- The week ----

void ApplyStanding(DimWarManager& league, const P_DIM_WAR_INFO_ACK& ack)
{
    league.ReceivedBasicInfo();
    league.rewardRecvState(ack.WeekReward());
    league.point().Value(ack.Point());
    league.win().Value(ack.Win());
    league.lose().Value(ack.Lose());
    league.winning().Value(ack.Winning());
    league.refreshCount().Value(ack.RefreshCount());
    league.SetRefreshTime(VornDefines::GetDateTime(ack.RefreshInitTime()));
    // An absent league is written as NONE instead of being skipped, so the league of an earlier
    // reply cannot linger. ApplyNewStanding does the opposite and keeps the old one.
    league.leagueId(ack.HasLeague() ? ack.League() : ELeagueId::NONE);
    league.leagueRank().Value(ack.LeagueRank());
    league.userCount().Value(ack.UserCount());
    league.rank().Value(ack.Rank());
    league.topLeague().Value(ToInt(ack.HasTopLeague() ? ack.TopLeague() : ELeagueId::NONE));
    league.SetLastBattleTime(VornDefines::GetDateTime(ack.LastBattleTime()));
    league.weekId(ack.WeekId());
    league.DailyPlayCount().Value(ack.TodayPlayCount());
    league.SetDailyRewardReceiveState(ack.DayRewardState());
}

void RECV_P_DIM_WAR_INFO_ACK(const P_DIM_WAR_INFO_ACK& ack)
{
    // This is the plain check, so a new-week code in an info reply does not call RefreshNewWeek.
    if (IsRefused(ack.Result()))
        return;
    const auto league = League();
    ApplyStanding(*league, ack);
    // Anything but 0 is the piece already chosen for the season. There is nothing left to ask
    // then, and the handler ends before the reward request and the choice popup.
    if (ack.SeasonReward() != 0) {
        league->SelectedRewardKestrelPieceId(ack.SeasonReward());
        league->GetDefenceDeck();
        return;
    }

    // A week begins with the last one's reward, and then the choice of its own.
    if (!TutorialLobby::s_bLobbyTutorialFinished)
        return;
    // The week reward handler sets the state to RRS_RECV, so the next info reply without a chosen
    // piece takes the other branch and opens the choice.
    if (league->rewardRecvState() == ERewardRecvState::RRS_NOT_RECV)
        NetworkManager::RequestDimWarReward(league->weekId());
    else
        league->ShowSeasonRewardSelectPopup();
}

void RECV_P_DIM_WAR_TOP_RANK_ACK(const P_DIM_WAR_TOP_RANK_ACK& ack)
{
    League()->SetTopRankers(ack.RankListList());
}

void RECV_P_DIM_WAR_LEAGUE_TOP_RANK_ACK(const P_DIM_WAR_LEAGUE_TOP_RANK_ACK& ack)
{
    League()->SetLeagueRankers(ack.LeagueId(), ack.RankListList());
}

// ---- Rewards ----

void RECV_P_DIM_WAR_WEEK_REWARD_ACK(const P_DIM_WAR_WEEK_REWARD_ACK& ack)
{
    if (IsRefusedByLeague(ack.Result()))
        return;
    AddCrystals(ack.GemReward());
    // The season item is optional and is granted as a list of one reward; the crystals above are
    // added in any case.
    if (ack.HasSeasonReward())
        Grant({MakeReward(ERewardType::RW_ITEM, ack.SeasonReward(), ack.SeasonRewardCount())});
    // Set before the popup is opened, so the reward counts as taken even when Open returns
    // nothing.
    League()->rewardRecvState(ERewardRecvState::RRS_RECV);
    if (const auto popup = UIWindowManager::Open<UIPopupDimWarReward>(WindowNames::DIM_WAR_SEASON_REWARD_NAME))
        popup->InitDimWarSeasonReward(ack);
}

void RECV_P_DIM_WAR_DAY_REWARD_ACK(const P_DIM_WAR_DAY_REWARD_ACK& ack)
{
    if (IsRefusedByLeague(ack.Result()))
        return;
    // The reward is marked as received even when it brings no honor; the grant and its display
    // need an amount above 0.
    League()->SetDailyRewardReceived(ack.RewardType());
    if (ack.HonorReward() > 0) {
        GrantAndShow(MakeReward(ERewardType::RW_HONOR, 0, ack.HonorReward()),
                     InGameEventManager::Instance()->HasInGameEvent(EInGameEventType::EET_DIM_WAR_HONOR));
    }
}

void RECV_P_DIM_WAR_SELECT_WEEK_REWARD_ACK(const P_DIM_WAR_SELECT_WEEK_REWARD_ACK& ack)
{
    if (IsRefusedByLeague(ack.Result()))
        return;
    if (ack.HasItemId())
        League()->SelectedRewardKestrelPieceId(ack.ItemId());
    ClickClose(WindowNames::DIM_WAR_REWARD_SELECT_POPUP_NAME);
    // The lobby may be missing, or present but inactive. Both cases open it, while a lobby already
    // on show is left alone.
    const auto shown = UIWindowManager::Find<UIPanelDimWarLobby>(WindowNames::DIM_WAR_LOBBY_WINDOW_NAME);
    if (!shown || !shown->node()->activeSelf())
        Places::OpenLeagueLobby();
    League()->GetDefenceDeck();
}

// ---- Decks and opponents ----

void RECV_P_DIM_WAR_DECK_CHANGE_ACK(const P_DIM_WAR_DECK_CHANGE_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        League()->GetDefenceDeck()->SetDeck(ack);
}

// Offers the first five heroes of the attack deck, slots 0 to 4, as the defence. Nothing is stored
// here: the local defence deck changes when the reply to this request reaches
// RECV_P_DIM_WAR_DECK_CHANGE_ACK.
void DefendWithAttackDeck()
{
    // The deck is fetched once and kept in the capture for the five reads.
    const auto hero = [deck = League()->GetAttackDeck()](int slot) { return int(deck->GetCharacterID(slot)); };
    Connection()->SEND_P_DIM_WAR_DECK_CHANGE_REQ(UserManager::UserNo(), hero(0), 0, hero(1), 0, hero(2), 0, hero(3), 0,
                                                 hero(4), 0);
}

void RECV_P_DIM_WAR_DEFENCE_DECK_ACK(const P_DIM_WAR_DEFENCE_DECK_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    if (ack.DefenceDeckListCount() > 0)
        League()->GetDefenceDeck()->SetDeck(ack.DefenceDeckListList());
    else
        DefendWithAttackDeck();
}

// Shared by the enemy deck and refresh replies. The old opponents are cleared first, so with only
// the first and third in the reply, nobody from the previous set remains as the second. Listeners
// are told once, after the last slot is set.
void SetOpponents(const auto& ack)
{
    const auto league = League();
    league->ClearEnemies();
    if (ack.HasEnemy1Info())
        league->SetEnemyUser(1, ack.Enemy1Info(), false);
    if (ack.HasEnemy2Info())
        league->SetEnemyUser(2, ack.Enemy2Info(), false);
    if (ack.HasEnemy3Info())
        league->SetEnemyUser(3, ack.Enemy3Info(), false);
    league->onEnemies.Raise(league->listEnemies());
}

void RECV_P_DIM_WAR_ENEMY_DECK_ACK(const P_DIM_WAR_ENEMY_DECK_ACK& ack)
{
    if (!IsRefusedByLeague(ack.Result()))
        SetOpponents(ack);
}

void RECV_P_DIM_WAR_REFRESH_ENEMY_ACK(const P_DIM_WAR_REFRESH_ENEMY_ACK& ack)
{
    if (IsRefusedByLeague(ack.Result()))
        return;
    Pay(ack.Price());
    ObInt& paidRefreshes = League()->refreshCount();
    // A paid refresh counts up and a free one starts the count again: from 2, a paid one gives 3
    // and a free one gives 0.
    paidRefreshes.Value(ack.Price().PriceCount() > 0 ? paidRefreshes + 1 : 0);
    if (ack.HasRefreshInitTime())
        League()->SetRefreshTime(VornDefines::GetDateTime(ack.RefreshInitTime()));
    SetOpponents(ack);
}

// ---- The battle ----

void RECV_P_DIM_WAR_START_ACK(const P_DIM_WAR_START_ACK& ack)
{
    // Called directly, because the refusal test below is another one and does not go through
    // IsRefusedByLeague.
    NoticeNewWeek(ack.Result());
    const bool lacksDefence = ack.Result() == EResultCode::RC_NOT_EXIST_DEFENCE_DECK;
    // Only a missing defence deck gets a callback, which opens the deck popup; other results pass
    // an empty one.
    if (IsRefusedWithNoticesPaused(ack.Result(), lacksDefence ? &CommonUI::OpenDimWarDefenceDeck : Callback<>()))
        return;
    BeginPlayTime();
    ArenaScene::EnterDimensionWar(ack.EnemyNo());
    LogManager::ArenaStartLog();
}

// Absent fields keep their values here, whereas ApplyStanding overwrites the standing as a whole.
void ApplyNewStanding(DimWarManager& league, const P_DIM_WAR_END_ACK& ack)
{
    if (ack.HasPoint())
        league.point().Value(ack.Point());
    if (ack.HasRank()) {
        // The result screen shows the step from the previous value, which must not be that of an earlier battle.
        league.rank().ResetPrevalue();
        league.rank().Value(ack.Rank());
    }
    if (ack.HasUserCount())
        league.userCount().Value(ack.UserCount());
    if (ack.HasLeague())
        league.leagueId(ack.League());
    if (ack.HasLeagueRank())
        league.leagueRank().Value(ack.LeagueRank());
    if (ack.HasLastBattleTime())
        league.SetLastBattleTime(VornDefines::GetDateTime(ack.LastBattleTime()));
}

// Advances the counts locally, until the next info reply overwrites them. After 3 wins in a row,
// another win makes the streak 4 and a loss makes it 0.
void CountBattle(DimWarManager& league, int enemyNo, bool isWin)
{
    // The opponent may no longer be in the list. Only the mark is skipped then; the counts below
    // still change.
    if (const Ref<DimWarUser> enemy = league.GetEnemyUser(enemyNo))
        enemy->enemyState(isWin ? EDimWarEnemyState::DES_BATTLE_WIN : EDimWarEnemyState::DES_BATTLE_LOSE);
    league.winning().Value(isWin ? league.winning() + 1 : 0);
    ++(isWin ? league.win() : league.lose());
    ++league.DailyPlayCount();
}

void RECV_P_DIM_WAR_END_ACK(const P_DIM_WAR_END_ACK& ack)
{
    // After a refusal nothing is counted, and LeaveArena is passed as the callback, since the
    // player is still in the arena.
    if (IsRefusedByLeague(ack.Result(), &LeaveArena))
        return;
    // The standing and the counts come before FinishDimWar, so that whatever it shows can read the
    // new values.
    ApplyNewStanding(*League(), ack);
    CountBattle(*League(), ack.EnemyNo(), ack.IsWin());
    ArenaScene::FinishDimWar(ack);
    LogManager::ArenaFinishLog(ack.IsWin());
}

const ReplyHandlers handlers{
    RECV_P_DIM_WAR_INFO_ACK,          RECV_P_DIM_WAR_TOP_RANK_ACK,     RECV_P_DIM_WAR_LEAGUE_TOP_RANK_ACK,
    RECV_P_DIM_WAR_WEEK_REWARD_ACK,   RECV_P_DIM_WAR_DAY_REWARD_ACK,   RECV_P_DIM_WAR_SELECT_WEEK_REWARD_ACK,
    RECV_P_DIM_WAR_DECK_CHANGE_ACK,   RECV_P_DIM_WAR_DEFENCE_DECK_ACK, RECV_P_DIM_WAR_ENEMY_DECK_ACK,
    RECV_P_DIM_WAR_REFRESH_ENEMY_ACK, RECV_P_DIM_WAR_START_ACK,        RECV_P_DIM_WAR_END_ACK,
};

} // namespace

} // namespace orvex
