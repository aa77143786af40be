/*
 * Declares a panel on which InitStageInfo has to come first, because it sets the stage, difficulty
 * and limits that the refreshes, clicks and countdown work from. Later changes are passed in
 * through OnMapInfo and OnStaminaChanged, while OnUpdate keeps the countdown going.
 */
#pragma once

#include "platform/scene/Component.h"
#include "tables/records/stages/MapAdventureData.h"

namespace orvex {

class Animator;
class Label;
class MapInfo;
class UIGridRoot;
class UIRewardPackDataGrid;

/// The mission map's panel about the chosen stage: its cost, entries, monsters and rewards, and the ways into it.
class UIStageInfo final : public Component {
public:
    static void Describe(Type<UIStageInfo>& type);

    void InitStageInfo(const Ref<const MapAdventureData>& mapData, int iDifficulty);
    void RefreshEntryInfo();
    void RefreshRewardInfo();
    void OnMapInfo(const Ref<MapInfo>& mapInfo);
    void OnStaminaChanged() { UpdateSweepAvailable(); }

    /// Stamina and the team are checked later, by the team screen.
    void OnClickStart();
    void OnClickUseSweep();
    void OnClickBuyEntryReset();
    void OnClickBuyEntryResetCancel() {}

private:
    void OnUpdate() override { UpdateRefreshRemainTime(); }

    bool isHell() const { return m_eDifficulty == DIFFICULTY::HELL; }
    void Play(std::string_view state);
    void ClearInfo();
    Routine InitStageInfo();
    Routine CoRefreshMonsterInfo();
    void RefreshStaminaCost();
    void RefreshEntryCount(int iClearCountToday, int iEntryLimitCount);
    void UpdateTicket();
    void UpdateSweepAvailable();
    void UpdateRefreshRemainTime();

    Handle<UIGridRoot> m_gridMonsterRoot;
    Handle<UIRewardPackDataGrid> m_rewardPackGrid;
    Handle<Label> m_txtSweepTicketCount, m_txtEntryEnergy, m_txtEntryTicketCount, m_txtUseStamina;
    Handle<Label> m_txtEntryCount, m_txtEntryRechargeRemainTime;
    Handle<Node> m_objDisableSweep, m_objStart, m_objDisableStart, m_objEntryLimit;
    Handle<Node> m_objBtnHellModeStart, m_objBtnSweep, m_objBtnStart;
    Handle<Animator> m_Animator;

    Ref<const MapAdventureData> m_mapData;
    // Null until a stage is chosen, and also when the stage has no record for the difficulty; the
    // refreshes then do nothing.
    Ref<const MapAdventureData::MapDiffInfo> m_mapDiffInfo;
    DIFFICULTY m_eDifficulty = DIFFICULTY::NORMAL;
    // Once a fill has started, an empty coMonsterInfo means that all monsters are listed.
    RoutineHandle coInitStageInfo, coMonsterInfo;
    // Starts at a value that no remaining time takes, so the first countdown update writes the
    // text.
    int m_shownRemainSeconds = -1;
};

} // namespace orvex
