#pragma once

#include "features/pvp/DimWarManager.h"
#include "platform/scene/Routine.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class Label;
class Scrollbar;
class Toggle;
class UIGridRoot;
class UIItemDimWarRank;
class UIItemIcon;

/// The summary above one tab of the ranking: the player's standing and its reward, the next goal and its reward, and
/// the time left in the week.
class UIPanelDimWarRankingInfoItem final : public Component {
public:
    static void Describe(Type<UIPanelDimWarRankingInfoItem>& type);

    ENUM(RANKING_TYPE, LEAGUE, TOTAL, FRIEND);

    /// Showing refills it.
    void SetActive(bool bOn);
    void InitRankInfo();
    void SetFriendRankInfo(const Ref<DimWarUser>& myInfo, const Ref<DimWarUser>& friendInfo);
    void UpdateLeagueRemainTime();

private:
    void OnUpdate() override;
    void InitLeagueRankInfo(DimWarManager& league);
    void InitTotalRankInfo(DimWarManager& league);
    void ShowNextGoal(bool bShow);

    RANKING_TYPE m_eRankType = RANKING_TYPE::LEAGUE;
    Handle<Label> m_txtSeasonRemainTime;
    List<Handle<UIItemIcon>> m_arCurrRewardItemIcon;
    Handle<UIItemDimWarRank> m_compCurrRankInfo;
    Handle<Label> m_txtNextGoal;
    List<Handle<UIItemIcon>> m_arNextRewardItemIcon;
    Handle<UIItemDimWarRank> m_compNextRankInfo;
};

/// The league's rankings on three tabs: the player's league, the friends, and everybody.
class UIPanelDimWarRanking final : public UIPanelWithHonorPoint {
public:
    static void Describe(Type<UIPanelDimWarRanking>& type);

    void ClearInfo();
    void InitLeagueInfo();
    void InitFriendInfo();
    void InitTotalRankInfo();
    void InitRankingInfo();

    void OnChangedToggleLeague(bool isOn);
    void OnChangedToggleFriend(bool isOn);
    void OnChangedToggleTotal(bool isOn);
    void OnReceivedLeagueRankers(const Ref<DimWarManager::LeagueRankers>& rankerInfo);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    Routine _InitScroll(Handle<Scrollbar> scrollBar);

    List<Handle<Toggle>> m_arToggle;
    Handle<UIPanelDimWarRankingInfoItem> m_objLeagueInfo;
    Handle<UIPanelDimWarRankingInfoItem> m_objFriendInfo;
    Handle<UIPanelDimWarRankingInfoItem> m_objTotalRankInfo;
    Handle<UIGridRoot> m_gridRankRoot;
    Handle<Scrollbar> m_scrollRank;
    Handle<UIItemDimWarRank> m_compMyRankInfo;
};

} // namespace orvex
