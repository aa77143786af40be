/*
 * Shows a finished week's result from one server acknowledgement: points, league, rank and share
 * at the top, and two reward grids filled by a shared helper. Points and rank that the message
 * lacks fall back to zero. Closing runs the base close first and then may open the choice of a
 * season reward.
 */
#include "features/pvp/UIPopupDimWarReward.h"

#include "features/pvp/DimWarManager.h"
#include "features/pvp/UIIconDimWarLeague.h"
#include "features/pvp/UIItemDimWarRank.h"
#include "foundation/StringData.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "protocol/common/MakeReward.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIPopupDimWarReward, UIPopupWindowBase)
{
    FIELDS(m_compLeagueReward, m_compRankReward, m_compDimWarLeagueInfo, m_txtPoint, m_txtRank, m_txtRankTopRate);
}

void UIPopupDimWarReward::InitRewards(const Handle<UIGridRoot>& grid, const List<S_REWARD>& lstRewards)
{
    // Clearing first keeps a refill from adding to the icons of the previous one.
    grid->ClearItems();
    for (const S_REWARD& reward : lstRewards) {
        if (reward.RewardCount() < 1)
            continue;
        if (const auto icon = grid->CreateItem<UIItemIcon>())
            icon->InitReward(reward);
    }
}

void UIPopupDimWarReward::InitDimWarSeasonReward(const P_DIM_WAR_WEEK_REWARD_ACK& ack)
{
    const int point = ack.HasPoint() ? ack.Point() : 0;
    const int rank = ack.HasRank() ? ack.Rank() : 0;
    // Stays empty when the message carries no gems, and the league grid is then just cleared.
    List<S_REWARD> leagueRewards;
    if (ack.HasGemReward())
        leagueRewards.Add(MakeReward(ERewardType::RW_GEM, 0, ack.GemReward()));

    m_txtPoint->text(std::to_string(point));
    m_compDimWarLeagueInfo->InitDimWarLeague(point);
    m_txtRank->text(rank < 0 ? "" : StringData::FormatLocalizedString("STRING_CODE_ARENA_RANK_FORMAT", rank));
    m_txtRankTopRate->text(UIItemDimWarRank::FormatRankRate(rank, ack.UserCount()));
    InitRewards(m_compLeagueReward, leagueRewards);
    if (ack.HasSeasonReward() && ack.SeasonReward() != 0) {
        InitRewards(m_compRankReward, {MakeReward(ERewardType::RW_ITEM, ack.SeasonReward(), ack.SeasonRewardCount())});
    }
}

void UIPopupDimWarReward::OnClickClose()
{
    UIPopupWindowBase::OnClickClose();
    // A selected piece id of zero means that nothing is chosen yet; with another id the popup
    // simply closes.
    if (DimWarManager::IsInstantiated() && DimWarManager::Instance()->SelectedRewardKestrelPieceId() == 0)
        DimWarManager::Instance()->ShowSeasonRewardSelectPopup();
}

} // namespace orvex
