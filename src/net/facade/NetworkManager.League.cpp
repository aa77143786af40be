/*
 * Sends the requests of the player-versus-player league and, in standalone mode, answers them with
 * made-up data. Opponents are cut from the standalone server's arena cards, standings come from
 * DimWarManager, and rewards come from the league tables. The methods store nothing themselves.
 * Starting a match relies on DimWarManager already knowing the chosen opponent, so the enemy list
 * has to be in place before RequestStartPvP.
 */
#include "net/NetworkManager.h"

#include "features/pvp/DimWarManager.h"
#include "net/StandaloneServer.h"
#include "net/facade/Facade.h"
#include "net/legacy/messages/GuildBattles.h"
#include "protocol/league/League.h"
#include "tables/records/versus/DWarRewardKestrelData.h"
#include "tables/records/versus/DWarTopRankData.h"

namespace orvex {

using namespace facade;

namespace {

// Matches the five hero fields that GetDimWarEnemy fills; a change here must be made there too.
constexpr int TeamSize = 5;
// Used both to choose the reward bracket and as the user count in the same reply, so the two
// agree.
constexpr int OfflineUserCount = 100;

/// The test account's opponents take its cards five at a time.
std::optional<S_DIM_WAR_ENEMY> OfflineEnemy(int enemyNo)
{
    // Enemy numbers start at 1, so enemy 2 takes cards 5 to 9. With 12 cards, enemy 3 gets cards
    // 10 and 11 and GetDimWarEnemy fills the rest with empty heroes; enemy 4 gets none and so no
    // value.
    const List<legacy::sCard>& all = StandaloneServer::Instance()->listArenaEnemy;
    List<legacy::sCard> team;
    for (int i = (enemyNo - 1) * TeamSize; i < enemyNo * TeamSize && all.HasIndex(i); ++i)
        team.Add(all[i]);
    return NetworkManager::GetDimWarEnemy(enemyNo, team);
}

} // namespace

// Offline the player is always a newcomer: bronze league, no points, no matches and a weekly
// reward not yet received.
void NetworkManager::RequestDimWarInfo()
{
    if (IsOnline())
        return Server()->SEND_P_DIM_WAR_INFO_REQ(UserNo());

    auto reply = Success<P_DIM_WAR_INFO_ACK>();
    reply.SetLeague(ELeagueId::BRONZE).SetTopLeague(ELeagueId::BRONZE).SetWeekReward(ERewardRecvState::RRS_NOT_RECV);
    reply.SetWeekId(0).SetPoint(0).SetRank(0).SetLeagueRank(0).SetUserCount(0).SetWin(0).SetLose(0).SetWinning(0);
    reply.SetRefreshCount(0).SetRefreshInitTime(0).SetLastBattleTime(0).SetTodayPlayCount(0);
    Deliver(reply.SetDayRewardState(0).SetSeasonReward(0));
}

void NetworkManager::RequestDimWarEnemies(int iWeekId)
{
    if (IsOnline())
        return Server()->SEND_P_DIM_WAR_ENEMY_DECK_REQ(UserNo(), iWeekId);

    // An opponent for whom no cards are left stays unset in the reply, and the reply goes out all
    // the same.
    auto reply = Success<P_DIM_WAR_ENEMY_DECK_ACK>();
    if (const auto enemy = OfflineEnemy(1))
        reply.SetEnemy1Info(*enemy);
    if (const auto enemy = OfflineEnemy(2))
        reply.SetEnemy2Info(*enemy);
    if (const auto enemy = OfflineEnemy(3))
        reply.SetEnemy3Info(*enemy);
    Deliver(reply);
}

void NetworkManager::RequestStartPvP(const Deck& iDeck, int iEnemyNo)
{
    if (!PassesInputGate())
        return;
    const auto league = DimWarManager::Instance();
    // Looked up before the online test because both paths need the opponent's guid. An unknown
    // number ends the request without a word.
    const auto enemy = league->GetEnemyUser(iEnemyNo);
    if (!enemy)
        return;
    if (IsOnline())
        return Server()->SEND_P_DIM_WAR_START_REQ(UserNo(), iDeck, iEnemyNo, enemy->Guid(), league->weekId());

    Deliver(Success<P_DIM_WAR_START_ACK>().SetEnemyNo(iEnemyNo).SetEnemyGuid(enemy->Guid()));
}

// Reports the end of a match. Offline the win is echoed but earns nothing.
void NetworkManager::RequestFinishPvP(bool bWin, int iEnemyNo, int64_t lEnemyGuid)
{
    const auto league = DimWarManager::Instance();
    if (IsOnline())
        return Server()->SEND_P_DIM_WAR_END_REQ(UserNo(), bWin, iEnemyNo, lEnemyGuid, league->weekId());

    auto reply = Success<P_DIM_WAR_END_ACK>();
    // The standings are repeated as DimWarManager holds them, with a gain of 0, so points and rank
    // do not move. Only the time of the last battle is new.
    reply.SetPoint(league->point()).SetRank(league->rank()).SetUserCount(league->userCount());
    reply.SetLeague(league->leagueId()).SetLeagueRank(league->leagueRank()).SetLastBattleTime(ServerNow());
    Deliver(reply.SetGainPoint(0).SetEnemyNo(iEnemyNo).SetEnemyGuid(lEnemyGuid).SetIsWin(bWin));
}

void NetworkManager::RequestDimWarReward(int iWeekId)
{
    if (IsOnline())
        return Server()->SEND_P_DIM_WAR_WEEK_REWARD_REQ(UserNo(), iWeekId);

    const auto league = DimWarManager::Instance();
    // The reply puts the rank one above the stored one, so a stored 0 becomes rank 1, and the
    // bracket is looked up by that same number.
    const int rank = league->rank() + 1;
    const auto bracket = DWarTopRankData::GetTopRankData(rank, OfflineUserCount, false);
    auto reply = Success<P_DIM_WAR_WEEK_REWARD_ACK>();
    reply.SetSeasonReward(league->SelectedRewardKestrelPieceId());
    // A rank outside the table's brackets gets a count of 0 instead of failing.
    reply.SetSeasonRewardCount(bracket ? bracket->m_iRewardPieceCount : 0);
    Deliver(reply.SetGemReward(1111).SetRank(rank).SetPoint(league->point() + 1).SetUserCount(OfflineUserCount));
}

void NetworkManager::RequestDimWarSeasonRewardSelect(int iRotationNo, int iIndex, int iItemId, int iWeekId)
{
    if (IsOnline())
        return Server()->SEND_P_DIM_WAR_SELECT_WEEK_REWARD_REQ(UserNo(), iRotationNo, iIndex, iItemId, iWeekId);

    // A rotation without reward pieces gets no reply at all, unlike a wrong choice, which is
    // answered with an error.
    const List<int> pieces = DWarRewardKestrelData::GetRewardKestrelIdList(iRotationNo);
    if (pieces.IsEmpty())
        return;
    auto reply = Success<P_DIM_WAR_SELECT_WEEK_REWARD_ACK>();
    // The item must be the one at the given index of the rotation. Zero is refused first, so that
    // an empty choice can never match. A refusal carries the error code and no item id.
    if (iItemId != 0 && pieces.Get(iIndex) == iItemId)
        reply.SetItemId(iItemId);
    else
        reply.SetResult(EResultCode::RC_NOT_EXIST_REWARD_INFO);
    Deliver(reply);
}

void NetworkManager::RequestFinishGuildBattle(bool bWin, int64_t /*lEnemyUID*/)
{
    if (IsOnline())
        return;

    legacy::Rpy_Guild_Battle_Finish unheard;
    unheard.byRet = ToInt(legacy::Rpy_Guild_Battle_Finish::RESULT::eGUILD_SUCCESS);
    unheard.byWin = bWin ? 1 : 0;
}

} // namespace orvex
