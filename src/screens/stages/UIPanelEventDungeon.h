#pragma once

#include "platform/scene/Routine.h"
#include "tables/records/stages/EventDungeonData.h"
#include "tables/records/stages/EventDungeonMapListData.h"
#include "ui/UIFocusWindow.h"
#include "ui/common/CommonUI.h"

#include <limits>

namespace orvex {

class Label;
class SpawnInfo;
class ScrollView;
class Toggle;
class UIGridRoot;
class UIRewardPackDataGrid;
class UITitanframeInfo;

/// The time-limited event dungeons: one of them and one of its difficulties, what it asks of the heroes, what it
/// pays, and the way to the team screen.
class UIPanelEventDungeon final : public UIFocusWindow {
public:
    /// Back to how the program started, at each shutdown.
    static void RestoreDefaults();
    static void Describe(Type<UIPanelEventDungeon>& type);

    static constexpr auto LoadWait = "InitEventDungeon_Internal";

    /// Loads the screen over several frames. Dungeon 0 and difficulty 0 choose from the player's progress.
    void InitEventDungeon(int dungeonID, int difficulty, bool isRefreshDungeonItemList);
    void RefreshDungeonInfo();
    void OnClickEventDungeonItem();
    CommonUI::ENTRY_LIMIT_CONDITION _CheckEventDungeonLimitCount(bool bShowPopup) const;

    /// The dungeon and difficulty chosen last; 0 for none.
    static int LastSelectedEventDungeonID();
    static int LastSelectedEventDungeonDifficulty();

    void OnClickLevel1(bool isOn) { OnClickLevel(1, isOn); }
    void OnClickLevel2(bool isOn) { OnClickLevel(2, isOn); }
    void OnClickLevel3(bool isOn) { OnClickLevel(3, isOn); }
    void OnClickLevel4(bool isOn) { OnClickLevel(4, isOn); }
    void OnClickLevel5(bool isOn) { OnClickLevel(5, isOn); }
    void OnClickLevel6(bool isOn) { OnClickLevel(6, isOn); }
    void OnClickLevel7(bool isOn) { OnClickLevel(7, isOn); }
    void OnClickLevel8(bool isOn) { OnClickLevel(8, isOn); }
    void OnClickLevel9(bool isOn) { OnClickLevel(9, isOn); }
    void OnClickEventDungeonMapListItem(int dungeonID);
    void OnClickStart();
    void OnClickShop();
    void OnClickTitanframe();
    void OnClickRechargeTitanframeSummon();
    void OnClickEntryKestrel(int64_t kestrelID);
    void OnValueChangedStepScroll(Vector2 position);

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    int dungeonID() const { return m_iDungeonID; }
    int difficultyTab() const { return m_iDifficultyTab; }
    int myDifficulty() const { return m_iMyDifficulty; }
    bool isLoading() const { return m_coLoad.isRunning(); }

protected:
    void OnFixedUpdate() override;

private:
    void OnClickLevel(int level, bool isOn);
    Routine InitEventDungeon_Internal(int dungeonID, int difficultyTab, bool isRefreshDungeonItemList);
    void SelectDungeon(int dungeonID);
    void SelectDifficulty(int difficultyTab);
    void RefreshDungeonItemList();
    void RefreshEventDungeonInfo();
    void RefreshDifficultyLock();
    void RefreshEntryCount(int iCount);
    std::string GetUserLevelLimit(int iLevel) const;
    void ShowStartCover(const std::string& textId);
    Routine RefreshEntryKestrels();
    Routine RefreshMonster(std::string sceneName, int iDifficulty);
    /// Every spawn entry of the scene's points, bosses first.
    static List<Ref<const SpawnInfo>> InitMonsters(const std::string& sceneName, int iDifficulty);
    void RefreshInGameEventBonus();
    void RefreshResetCountdown();

    static inline Ref<const EventDungeonData> m_EventDungeonData;
    static inline Ref<const EventDungeonMapListData> m_EventDungeonMapData;

    int m_iDungeonID = 0;
    int m_iDifficultyTab = 0;
    int m_iUsedEntrycount = 0;
    int m_iMyDifficulty = 0;
    /// So that the first load after the screen is made recomputes the events at once.
    float inGameEventRefreshTimeElapsedTime = std::numeric_limits<float>::max();
    bool m_bAutoScroll = true;
    int m_iSelectToggleIndex = 0;
    RoutineHandle m_coLoad, m_coMonster, m_coEntryKestrel;

    Handle<UIGridRoot> m_gridStageRoot;
    Handle<Label> m_txtStageName, m_txtStageDesc;
    Handle<Node> m_objDifficultyLock;
    Handle<Label> m_txtDifficultyLimit;
    List<Handle<Toggle>> m_arToggleDiff;
    List<Handle<Label>> m_arDiffText;
    List<Handle<Node>> m_arDifficultyLock;
    List<Handle<Label>> m_arNeedLevel;
    List<Handle<Node>> m_arBonus;
    Handle<ScrollView> m_stepScrollRect;
    Handle<Node> m_prevArrow, m_nextArrow;
    Handle<UIGridRoot> m_gridMonsterRoot;
    Handle<UIRewardPackDataGrid> m_rewardPackGrid;
    Handle<Label> m_txtEntryCount;
    Handle<Node> m_objDisableStart;
    Handle<Label> m_txtDisableStartText;
    Handle<Node> m_objRefreshStart;
    Handle<Label> m_txtDisableRefreshTimeText;
    Handle<UITitanframeInfo> m_compTitanframeInfo;
    Handle<Node> m_objEntryConditions;
    /// The room of the heroes who may enter, which shows with the conditions.
    Handle<Node> m_objEntryHeroes;
    Handle<UIGridRoot> m_gridEntryKestrel;
    Handle<Label> m_txtEntryMinCount, m_txtEntryGrade, m_txtEntryMinCountMessage;
    Handle<Label> m_txtEntryDesc, m_txtEntryNothing;
};

} // namespace orvex
