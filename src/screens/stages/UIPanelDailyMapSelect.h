#pragma once

#include "tables/records/stages/StageDailyDungeonData.h"
#include "ui/UIFocusWindow.h"
#include "ui/filters/FilterIcons.h"

#include <limits>

namespace orvex {

class Label;
class Toggle;
class UIGridRoot;
class UIRewardPackDataGrid;

/// The day-of-week dungeons: one weekday and one of its five difficulties, with what it pays and how often it may
/// still be entered today.
class UIPanelDailyMapSelect final : public UIFocusWindow {
public:
    using DAILY_NO = StageDailyDungeonData::DAILY_NO;

    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    static void Describe(Type<UIPanelDailyMapSelect>& type);

    /// The difficulty the screen opens on: the one after the highest cleared, unless a valid one was set.
    static int lastDifficulty();
    /// Ignored while 5 is held; a value above 5 is replaced at the next reading.
    static void lastDifficulty(int iDifficulty);

    /// Rebuilds the screen for today and shows that difficulty.
    void ShowMapSelect(int iDifficulty);

    void OnClickDifficulty(int iDifficulty);
    void OnClickDayItem(int iDailyNo);
    void OnClickStart();
    void OnClickUseSweep();
    void OnClickRechargeTitanframeSummon();
    void OnClickTitanframe();
    void OnClickBuyEntryReset();
    void OnClickClose() override;
    void OnEventEscape() override;

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    DAILY_NO dailyNo() const { return m_eDailyNo; }
    int difficulty() const { return m_iDifficulty; }

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    static DAILY_NO ShownWeekdayToday();

    void SetDiffList();
    void RefreshDayToggle();
    void InitDailyDungeon();
    void RefreshDailyDungeonInfo();
    void OnRefreshEntryCount();
    void UpdateTicket();
    void RefreshInGameEventBonus();
    void SetMonster(const List<int>& listMapPacks, int iDifficulty = 1);
    void UpdateRemainTime();
    void OnStaminaChanged();
    void OnUpdateInGameEvent();

    Handle<Label> m_txtDay, m_txtDifficulty, m_txtStageName;
    Handle<UIGridRoot> m_gridMonsterRoot;
    Handle<UIRewardPackDataGrid> m_rewardPackGrid;
    CommonUI::CharacterPropertyIcon m_compPropertyIcons;
    Handle<Node> m_objDifficultyLock;
    Handle<Label> m_txtDifficultyLimit, m_txtEntryCount;
    Handle<Node> m_objRefresh, m_objDisable;
    Handle<Label> m_txtRecommendPower, m_txtSweepTicketCount;
    Handle<Node> m_objLockSweepButton;
    Handle<Label> m_txtRemainTime;
    /// Index i for weekday i + 1.
    List<Handle<Toggle>> m_arToggleDaily;
    List<Handle<Node>> m_arDailyLock;
    /// Index i for difficulty i + 1.
    List<Handle<Toggle>> m_arToggleDiff;

    static inline int s_lastSelectedDifficulty = 0;

    /// An event-bonus mark per difficulty.
    List<Handle<Node>> m_arBonus;
    DAILY_NO m_eDailyNo = DAILY_NO::MONDAY;
    int m_iDifficulty = 0;
    Ref<const StageDailyDungeonData> _MapData;
    /// So that the first refresh after the screen is made recomputes the events at once.
    float inGameEventRefreshTimeElapsedTime = std::numeric_limits<float>::max();
};

} // namespace orvex
