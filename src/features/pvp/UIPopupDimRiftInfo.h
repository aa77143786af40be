#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class DimRiftData;
class DimRiftEnergyQuestData;
class DimRiftRankInfoData;
class Label;
class Scrollbar;
class Slider;
class Toggle;
class UIGridRoot;
class UIRewardPackDataGrid;

/// A D-energy quest of the rift: the way to its goal, its reward, and its claim once it is due.
class UIPopupDimRiftQuestItem final : public Component {
public:
    static void Describe(Type<UIPopupDimRiftQuestItem>& type);

    void InitDEnergyQuestItem(const Ref<const DimRiftData>& riftData,
                              const Ref<const DimRiftEnergyQuestData>& questData);
    void OnClickReward();

private:
    Handle<Label> m_txtQuestTitle;
    Handle<Label> m_txtQuestProgress;
    Handle<Slider> m_sliderQuestProgress;
    Handle<UIRewardPackDataGrid> m_rewardPackGrid;
    Handle<Node> m_objSliderFull;
    Handle<Node> m_objReceive;
    Handle<Node> m_objComplete;
    int m_iDEnergyQuestID = 0;
};

/// A band of the rift's final ranks, and what it pays.
class UIPopupDimRiftRankInfoItem final : public Component {
public:
    static void Describe(Type<UIPopupDimRiftRankInfoItem>& type);

    void InitRankInfo(const Ref<const DimRiftData>& riftData, const Ref<const DimRiftRankInfoData>& rankData,
                      int iIndex);

private:
    Handle<Label> m_txtRankTitle;
    Handle<UIRewardPackDataGrid> m_rewardPackGrid;
};

/// The current rift's time left, and two tabs: its D-energy quests and the rewards of its rank bands.
class UIPopupDimRiftInfo final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupDimRiftInfo>& type);

    void InitRiftInfo();
    void ClearInfo();
    void InitDEnergyQuestInfo();
    void InitRankInfo();
    void OnChangedToggleDEnergyQuest(bool isOn);
    void OnChangedToggleRankInfo(bool isOn);
    void OnUpdatedQuestInfo();
    void UpdateRemainTime();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;

    List<Handle<Toggle>> m_arToggle;
    Handle<Node> m_objDEnergyQuestInfo;
    Handle<Node> m_objRankRewardInfo;
    Handle<UIGridRoot> m_gridDEnergyQuestItemRoot;
    Handle<Scrollbar> m_scrollDEnergyQuest;
    Handle<UIGridRoot> m_gridRankRewardRoot;
    Handle<Scrollbar> m_scrollRankReward;
    Handle<Label> m_txtRiftEndRemainTime;
    Handle<Label> m_txtRiftDEnergy;
    Handle<Label> m_txtRiftDEnergyQuestProgress;
    Ref<const DimRiftData> m_riftData;
    List<Ref<const DimRiftRankInfoData>> _lstSortedRankData;
    bool m_bIsSorted = false;
};

} // namespace orvex
