#pragma once

#include "platform/scene/Routine.h"
#include "protocol/common/Reward.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class DWarRankData;
class DWarTopRankData;
class Image;
class Label;
class Scrollbar;
class Toggle;
class UIGridRoot;
class UIItemIcon;

/// What the league pays, on three tabs: the pieces of the season's hero by overall rank, each league's honor for the
/// day's battles, and each league's season crystals and first-reach rewards.
class UIPopupDimWarRewardInfo final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupDimWarRewardInfo>& type);

    ENUM(REWARD_TYPE, DAILY, LEAGUE, TOTAL_RANK);

    void InitRewardInfo();
    void ClearInfo();
    void InitTotalRankInfo();
    void InitDailyInfo();
    void InitLeagueInfo();
    void OnChangedToggleTotal(bool isOn);
    void OnChangedToggleDaily(bool isOn);
    void OnChangedToggleLeague(bool isOn);
    void OnUpdateInGameEvent();

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    /// Where a scrollbar with a handle of `size` stands when the `n`th of `count` rows is in the middle: 1 is the top.
    static float CentredScrollValue(float size, int count, int n);

private:
    void OnEnable() override;
    void OnDisable() override;
    void FillLeagueList(const Handle<UIGridRoot>& grid, REWARD_TYPE eType);
    Routine _InitScroll(Handle<Scrollbar> scrollBar);

    List<Handle<Toggle>> m_arToggle;
    Handle<Node> m_objDailyInfo;
    Handle<Node> m_objLeagueInfo;
    Handle<Node> m_objTotalRankInfo;
    Handle<UIGridRoot> m_gridDailyRewardRoot;
    Handle<Scrollbar> m_scrollDailyReward;
    Handle<Node> m_objEventBonus;
    Handle<UIGridRoot> m_gridLeagueRewardRoot;
    Handle<Scrollbar> m_scrollLeagueReward;
    Handle<UIGridRoot> m_gridTotalRankRewardRoot;
    Handle<Scrollbar> m_scrollTotalRankReward;
    Handle<class UIPopupDimWarRankTopItem> m_topRankItem1;
    Handle<UIPopupDimWarRankTopItem> m_topRankItem2;
    Handle<UIPopupDimWarRankTopItem> m_topRankItem3;
    List<Ref<const DWarRankData>> _lstSortedRankData;
    bool m_bIsSorted = false;
    int m_iTotalItemCount = 0;
    int m_iMyRankNum = 0;
};

/// One league of the reward information: its badge, threshold, next season's start and up to three rewards.
class UIPopupDimWarRankInfoItem final : public Component {
public:
    static void Describe(Type<UIPopupDimWarRankInfoItem>& type);

    using REWARD_TYPE = UIPopupDimWarRewardInfo::REWARD_TYPE;

    void InitItem(const Ref<const DWarRankData>& rankData, REWARD_TYPE eType, int iTopLeaguePoint, bool bShowMyRank);

private:
    void _ClearItem();
    void ShowReward(int iIcon, ERewardType eType, int iAmount);

    Handle<Image> m_imgLeagueIcon;
    Handle<Label> m_txtLeagueName;
    Handle<Label> m_txtLeaguePoint;
    Handle<Label> m_txtSeasonStartPoint;
    List<Handle<UIItemIcon>> m_arRewardIcon;
    Handle<Node> m_objFirstRewardCheck1;
    Handle<Node> m_objFirstRewardCheck2;
    Handle<Node> m_objMyRank;
    Ref<const DWarRankData> m_rankData;
};

/// One band of the overall ranking and the pieces it pays.
class UIPopupDimWarRankTopItem final : public Component {
public:
    static void Describe(Type<UIPopupDimWarRankTopItem>& type);

    void InitItem(const Ref<const DWarTopRankData>& rankData);

private:
    Handle<Label> m_txtRankTitle;
    /// The layout's own text.
    Handle<Label> m_txtRankRate;
    Handle<UIItemIcon> m_compItemIcon;
    Handle<Node> m_objMyRank;
};

} // namespace orvex
