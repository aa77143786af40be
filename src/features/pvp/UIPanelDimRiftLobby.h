#pragma once

#include "features/pvp/DimRiftManager.h"
#include "features/pvp/UIPanelWithDimRiftEnergy.h"
#include "platform/scene/Routine.h"
#include "protocol/rift/Rift.h"

namespace orvex {

class DimRiftStageData;
class Label;
class Slider;
class Toggle;
class UICharacterModel;
class UIDimRiftResult;
class UIDimRiftWinProgress;
class UINewIcon;

/// Where a rift battle is prepared: the stage and its weight, the win progress, the energy quest, the chosen preset
/// of three against one of the three opponents on offer, and the P-energy that the battle costs.
class UIPanelDimRiftLobby final : public UIPanelWithDimRiftEnergy {
public:
    static void Describe(Type<UIPanelDimRiftLobby>& type);

    void InitDimRiftLobby();
    void RefreshRiftLobby(DimRiftManager& manager);
    void RefreshDEnergyQuest();
    void RefreshWinProgress();
    void RefreshRewardInfoNewIcon();
    void OnSelectedRiftDeck(int iDeckNo);
    void OnClickTeamPreset(int iDeckNo);
    void ForceRefreshDeck();
    void RefreshMyDeck(const Ref<DimRiftDeck>& deck);
    void RefreshStartButton();
    void OnChangedEnemyList();
    void OnChangedSelectedEnemyNo(int iEnemyNo);
    void RefreshEnemyDeck(const Ref<DimRiftDeckInfo>& snapshot);
    void OnClickPrevEnemy();
    void OnClickNextEnemy();
    void OnClickTeamSet();
    void OnClickShowInfo();
    void OnClickStartBattle();
    void ConfirmStartBattle();
    void ShowKestrelModel(bool bShow);
    void ShowWorldSpaceObject(bool bActive);
    void UpdateDeckKestrelRiftInit();

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    int shortfall() const { return m_iReplaceNeedUseCrystalAmount; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPayAndStart();
    void ShowUnavailableEnemy();
    Routine CoSwitchCanvasRenderMode(bool bActive);

    Ref<const DimRiftStageData> m_stageData;
    Handle<Label> m_txtStageName;
    Handle<Label> m_txtRiftEnergyMultiplier;
    Handle<Label> m_txtRiftDEnergyQuestName;
    Handle<Slider> m_sliderRiftEnergyQuest;
    Handle<Label> m_txtRiftEnergyQuestProgress;
    Handle<UIDimRiftWinProgress> m_objNormalWinProgress;
    Handle<UIDimRiftWinProgress> m_objPromotionWinProgress;
    List<Handle<Toggle>> m_arTeamToggle;
    List<Handle<UICharacterModel>> m_arCompUserDeck;
    List<Handle<UICharacterModel>> m_arCompEnemyDeck;
    Handle<Label> m_txtUserName;
    Handle<Label> m_txtUserCombatPower;
    Handle<Label> m_txtEnemyName;
    Handle<Label> m_txtEnemyCombatPower;
    /// The D-energy that a win earns, with its word.
    Handle<Node> m_objEarnRiftEnergy;
    Handle<Label> m_txtEarnRiftEnergy;
    Handle<Node> m_objRiftPEnergy;
    Handle<Label> m_txtUseRiftPEnergy;
    int m_iReplaceNeedUseCrystalAmount = 0;
    List<Handle<Node>> m_arWorldSpaceObjects;
    Handle<UINewIcon> m_newRewardInfo;
    float m_fElpasedRiftDeckRefreshTime = 0;
};

/// The end of a rift battle, with a body for a win and one for a loss.
class UIPanelDimRiftResult final : public Component {
public:
    static void Describe(Type<UIPanelDimRiftResult>& type);

    void InitDimRiftResult(const P_DIM_RIFT_END_ACK& ack);
    void OnClickContinue();

private:
    Handle<UIDimRiftResult> m_compWinResult;
    Handle<UIDimRiftResult> m_compLoseResult;
};

} // namespace orvex
