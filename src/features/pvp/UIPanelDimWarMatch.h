#pragma once

#include "features/pvp/DimWarManager.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class GridLayout;
class Label;
class Slider;
class UIAsyncSprite;
class UIGridRoot;
class UIKestrelIcon;
class UIRewardIcon;

/// One opponent of the match screen: its team in a layout for five heroes or for fewer, its leader, name, points and
/// power, and the start button, covered once the opponent is beaten.
class UIPanelDimWarMatchEnemyItem final : public Component {
public:
    static void Describe(Type<UIPanelDimWarMatchEnemyItem>& type);

    static constexpr auto CardBackgroundPath = "010_Bundles/Icon/FaceKestrelBG/mission_kestrelcard_bg";

    void InitEnemyItem(const Ref<DimWarUser>& enemyInfo);
    void ClearEnemyInfo();
    void OnClickStartDimWar();

    int enemyNo() const { return m_iEnemyNo; }

private:
    static void ShowCard(const Handle<UIKestrelIcon>& card, const Ref<Character>& hero);

    Handle<Node> m_obj5Enemy;
    Handle<Node> m_obj4Enemy;
    List<Handle<UIKestrelIcon>> m_arr5EnemyDeckKestrels;
    List<Handle<UIKestrelIcon>> m_arr4EnemyDeckKestrels;
    Handle<GridLayout> m_grid4EnemyKestrelRoot;
    Handle<UIAsyncSprite> m_sprEnemyLeaderKestrelIcon;
    Handle<Label> m_txtEnemyUserName;
    Handle<Label> m_txtDimWarPoint;
    Handle<Label> m_txtCombatPower;
    Handle<Node> m_objBlockStartButton;
    int m_iEnemyNo = 0;
};

/// The league's match screen: the three opponents, the free or paid refresh of them and its clock, the power of the
/// attack team, and the honor rewards of the day's battles.
class UIPanelDimWarMatch final : public UIPanelWithHonorPoint {
public:
    static void Describe(Type<UIPanelDimWarMatch>& type);

    static constexpr int DAILY_REWARD_TOTAL_COUNT = 10;

    void InitDimWarMatch();
    void OnClickRefresh();
    void OnConfirmRefresh();
    /// The step's `EDimWarDayRewardType`, fixed per button.
    void OnClickReceiveReward(int iDailyReward);

    void OnChangedPoint(int iPoint);
    void OnChangedDailyRewardCount(int iCount);
    void OnChangedDailyReward();
    void OnChangedEnemies(const DimWarManager::Enemies& listEnemies);
    void OnUpdateInGameEvent();

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnChangedAtteckDeck();
    void InitRewards();
    void OnChangedSliderValue(float fValue);
    void UpdateRefreshEnemyTime();

    Handle<UIGridRoot> m_gridEnemyRoot;
    Handle<Label> m_txtDimWarPoint;
    Handle<Label> m_txtCombatPower;
    Handle<Label> m_txtRefreshRemainTime;
    Handle<Slider> m_sliderDailyReward;
    List<Handle<Node>> m_arCompleteDailyReward;
    List<Handle<Node>> m_arDisableDailyReward;
    List<Handle<UIRewardIcon>> m_arRewardIcon;
    Handle<Label> m_txtDailyRewardProgress;
    Handle<Label> m_txtDailyRewardResetTime;
    DateTime m_dateRefreshEndTime = DateTime::MinValue;
    int m_iLastRefreshRemainTime = -1;
};

} // namespace orvex
