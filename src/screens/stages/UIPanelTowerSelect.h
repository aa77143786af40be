#pragma once

#include "foundation/Observable.h"
#include "foundation/StringData.h"
#include "platform/scene/Routine.h"
#include "tables/records/monsters/SpawnInfo.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class Label;
class ScrollView;
class UIGridRoot;

/// The tower: every floor, the highest on top, and for the chosen floor its enemies, condition and rewards, with the
/// day's entries, the sweep, the roulette and the ranking.
class UIPanelTowerSelect final : public UIFocusWindow {
public:
    static void Describe(Type<UIPanelTowerSelect>& type);

    /// Called right after the window opens.
    void InitWindow();
    void RefreshTowerInfo();
    void RefreshStageList();
    void UpdateTicket();

    void OnClickReady();
    void OnClickUseSweep();
    void OnClickRoulette();
    void OnClickRanking();
    void OnClickTitanframe();
    void OnClickRechargeTitanframeSummon();

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    int mapId() const { return m_iMapId; }
    bool isScrolling() const { return m_coScroll.isRunning(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void OnLanguage(StringData::LANGUAGE) { InitWindow(); }
    void OnEntryCountChanged(ObInt&) { RefreshClearStatus(); }
    void OnStaminaChanged(ObInt&) { UpdateTicket(); }
    void OnSelectTowerStage(int iStageNo);
    void RefreshClearStatus();
    void RefreshStageInfo(int iStageNo);
    Routine CoScrollToFloor();
    void StartScrollToFloor();

    Handle<UIGridRoot> m_stageGridRoot;
    Handle<ScrollView> m_stageScrollRect;
    Handle<Node> m_stageGridCenter;
    Handle<Label> m_txtStageName;
    Handle<Node> m_objStageClear;
    Handle<Label> m_txtRouletteRemainTime;
    Handle<UIGridRoot> m_enemyGridRoot;
    Handle<Node> m_objMissionCompleteMark;
    Handle<Label> m_txtMissionDesc, m_txtMissionCondition;
    Handle<UIGridRoot> m_firstRewardGridRoot, m_repeatRewardGridRoot;
    Handle<Node> m_objReadyBtnText, m_objGoFloorBtnText;
    Handle<Label> m_txtGoFloorBtnText;
    Handle<Label> m_txtEntryLimit;
    Handle<Node> m_objDisableStart;
    Handle<Label> m_txtInitRemainTime, m_txtSweepTicketCount;
    Handle<Node> m_objDisableSweep;
    int m_iMapId = 0;
    /// Floor cells by their key in the tower table.
    Dictionary<int, Handle<Node>> _dictStageItems;
    List<Ref<const SpawnInfo>> _lstSpawnInfos;
    RoutineHandle m_coScroll;
    /// The list's height when the chosen floor was last brought to its middle.
    float m_fListHeight = 0;
};

} // namespace orvex
