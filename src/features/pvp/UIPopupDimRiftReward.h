#pragma once

#include "features/pvp/DimRiftManager.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class UIRewardPackDataGrid;

/// How the player finished the previous rift: its name, the rank and its band and share, the D-energy and quests, and
/// the band's reward.
class UIPopupDimRiftReward final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupDimRiftReward>& type);

    void InitPrevRiftRewardInfo(const Ref<DimRiftManager::RiftInfo>& riftInfo, bool bBlockBGClick);
    /// The background and the close button: ignored while `isBlockBGClick`.
    void OnClickClose() override;
    void OnClickConfirm();

    /// "0.##%": 0.1234 is "12.34%".
    static std::string FormatRankRate(float fRankRate);

private:
    Handle<Label> m_txtRiftName;
    Handle<Label> m_txtRank;
    Handle<Label> m_txtRankPercent;
    /// The D-energy's word with its figure.
    Handle<Node> m_objDEnergy;
    Handle<Label> m_txtDEnergy;
    Handle<Label> m_txtDEnergyQuestProgress;
    Handle<Label> m_txtRankInfo;
    Handle<UIRewardPackDataGrid> m_rewardPackDataGrid;
    bool isBlockBGClick = false;
};

} // namespace orvex
