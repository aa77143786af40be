#pragma once

#include "protocol/common/Reward.h"
#include "tables/records/stages/MapAdventureData.h"
#include "ui/UIPopupWindowBase.h"
#include "ui/common/CommonUI.h"

namespace orvex {

class Label;
class StageDailyDungeonData;
class TowerData;
class UIGridRoot;

/// Collects a mastered stage's rewards without the fight, for a ticket and the stage's stamina. Several runs are a
/// chain of single requests: each reply sends the next.
class UIPopupMissionSweep final : public UIPopupWindowBase {
public:
    /// The kind of stage, and of the reply that ends one of its runs.
    ENUM(ESweepType, MISSION, DOW, TOWER, TITANFRAME_MISSION, COUNT);

    static void Describe(Type<UIPopupMissionSweep>& type);

    /// For a mission, a day-of-week dungeon or a tower floor. Only a mission has a difficulty.
    void InitSweepPopup(const Ref<const IMapData>& mapData, int iDifficulty);
    void ClearPopup();

    void _OnSweepComplete(const List<S_REWARD>& lstRewards, int iUserExp, int iGold,
                          const List<S_REWARD>& lstFirstClear, ESweepType eType);
    /// For a run that the server refused too: the rest of the chain is not sent.
    void EndChain();
    void ShowSweepResult(const List<S_REWARD>& lstRewards, int iUserExp, int iGold,
                         const List<S_REWARD>& lstFirstClear);

    /// 0 stands for as many runs as the second button offers.
    void OnClickMissionSweep(int iCount);
    void OnClickBuyMissionEntryReset();
    void OnClickBuyDowEntryReset();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTicketUse();
    void OnChangeStamina();

    bool isForRobots() const { return m_ePlayMode == ESweepType::TITANFRAME_MISSION; }
    int stamina() const;
    void InitMission(const Ref<const MapAdventureData>& mapData, int iDifficulty);
    void CountRuns();
    void ShowLocks(bool isOnceLocked, bool isMultiLocked);
    /// The empty list's pair until the first result, the pair below the list from then on.
    void ShowFirstOpenButtons(bool isShown);

    void CheckMissionEntry();
    void CheckOrbInventory();
    /// The runs of the chain asked for that today's entries leave to the entry tickets.
    int RunsOnTickets() const;
    void GoToHeroes();
    CommonUI::ENTRY_LIMIT_CONDITION _CheckDOWLimitCount(bool bShowPopup) const;
    void StartChain();
    void CloseForStamina();
    void RequestRun(ESweepType eType) const;

    Handle<Label> m_txtStageName, m_txtEntryTicketCount, m_txtSweepTicketCount, m_txtStaminaName, m_txtStamina;
    Handle<UIGridRoot> m_gridSweepItemRoot;
    Handle<Node> m_objEntryTicket, m_objStamina, m_objTitanframeStamina;
    Handle<Node> m_objOnceSweepLock, m_objSweepMultiLock;
    Handle<Label> m_txtMultiSweep;
    /// A second pair of buttons, shown until the first result.
    Handle<Node> m_objFirstOpenButtons, m_objFirstOpenLock, m_objFirstOpenMultiLock;
    Handle<Label> m_txtFirstOpenMultiSweep;
    /// The pair below the list, for the runs after the first result.
    Handle<Node> m_objSweepButtons;

    ESweepType m_ePlayMode = ESweepType::MISSION;
    // Only the stage of the kind shown is set.
    Ref<const MapAdventureData> m_MapData;
    Ref<const MapAdventureData::MapDiffInfo> m_MapDiffInfo;
    Ref<const StageDailyDungeonData> m_DowMapData;
    Ref<const TowerData> m_TowerMapData;
    int m_iDifficulty = 0;
    int m_iEntryStamina = 0;

    /// The runs of the chain under way, and how many of them are done.
    int m_iSweepCount = 0, m_iCompleteCount = 0;
    bool m_isChainRunning = false;
    int m_iStaminaAvailableCount = 0, m_iMultiSweepAvailableCount = 0;
};

} // namespace orvex
