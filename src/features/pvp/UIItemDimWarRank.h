#pragma once

#include "features/pvp/DimWarUser.h"
#include "platform/scene/Component.h"

namespace orvex {

class Label;
class UIIconDimWarLeague;
class UIKestrelIcon;

/// One row of the league's rankings: a ranker, or the player's own standing.
class UIItemDimWarRank final : public Component {
public:
    static void Describe(Type<UIItemDimWarRank>& type);

    static constexpr auto LevelColor = "#0078FFFF";
    static constexpr auto CardBackgroundPath = "010_Bundles/Icon/FaceKestrelBG/thumb_kestrel_bg";

    /// Does nothing before the league is open.
    void InitMyDimWarRankInfo(ELeagueId eLeague);
    void SetFriendRankListMyInfo(int iRank);
    void InitDimWarRanker(const Ref<DimWarUser>& userInfo);
    void OnClickFriendInfo();

    /// Rank 3 of 7 is 42.9: one decimal, rounded up, in single precision. Empty for no users or no rank.
    static std::string FormatRankRate(int iRank, int iUserCount);

private:
    std::string RankText(int iRank) const;
    void ShowRankBadges(int iRank);
    void ShowLeader(const Ref<Character>& leader);

    bool m_bShowRankText = false;
    Handle<Node> m_objSelected;
    List<Handle<Node>> m_arrRankObjects;
    Handle<Label> m_txtRank;
    Handle<Label> m_txtPoint;
    Handle<Label> m_txtUserName;
    Handle<Label> m_txtGuildName;
    Handle<Label> m_txtRankRate;
    Handle<UIKestrelIcon> m_compKestrelIcon;
    Handle<UIIconDimWarLeague> m_compLeagueIcon;
    Ref<DimWarUser> m_userInfo;
};

} // namespace orvex
