#pragma once

#include "protocol/league/League.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class UIGridRoot;
class UIIconDimWarLeague;

/// How the week that ended went: the points and league, the rank and its share, the league's crystals and the pieces
/// of the rank. Closing it leads on to the choice of the next week's hero, when none is chosen.
class UIPopupDimWarReward final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupDimWarReward>& type);

    void InitDimWarSeasonReward(const P_DIM_WAR_WEEK_REWARD_ACK& ack);
    void OnClickClose() override;

private:
    /// Those of at least one.
    static void InitRewards(const Handle<UIGridRoot>& grid, const List<S_REWARD>& lstRewards);

    Handle<UIGridRoot> m_compLeagueReward;
    Handle<UIGridRoot> m_compRankReward;
    Handle<UIIconDimWarLeague> m_compDimWarLeagueInfo;
    Handle<Label> m_txtPoint;
    Handle<Label> m_txtRank;
    Handle<Label> m_txtRankTopRate;
};

} // namespace orvex
