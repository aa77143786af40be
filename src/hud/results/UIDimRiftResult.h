#pragma once

#include "platform/scene/Component.h"
#include "ui/widgets/DelayValue.h"

namespace orvex {

class DimRiftEnergyQuestData;
class Label;
class P_DIM_RIFT_END_ACK;
class Slider;
class UIDimRiftWinProgress;
class UIItemIcon;
class UIRewardPackDataGrid;

/// The rift's part of a battle's result: the stage, its wins or its promotion series, the D-energy earned rolling along
/// the bar of the current D-energy quest with that quest's reward, and the rift points earned.
class UIDimRiftResult final : public Component {
public:
    static void Describe(Type<UIDimRiftResult>& type);

    void InitDimRiftResult(const P_DIM_RIFT_END_ACK& ack);
    Routine ShowDelayValue(bool isWin);

    /// "+1,234", "+0", "-56".
    static std::string SignedAmount(int iAmount);

private:
    void OnUpdate() override;
    void ShowStageProgress(bool isWin);
    void ShowEnergyQuest(bool isWin);
    std::string EnergyProgress(int iEnergy) const;

    Handle<Label> m_txtStageName;
    Handle<UIDimRiftWinProgress> m_compNormalWinProgress;
    Handle<UIDimRiftWinProgress> m_compPromotionWinProgress;
    List<Handle<Node>> m_arObjPromotionFail;
    Handle<Node> m_objEnergyQuestInfo;
    Handle<Label> m_txtDEnergyQuestName;
    Handle<Label> m_txtEarnedDEnergy;
    Handle<Slider> m_sliderDEnergy;
    Handle<Label> m_txtDEnergyProgress;
    Handle<Label> m_txtNextDEnergyQuestName;
    Handle<UIRewardPackDataGrid> m_compRewardPackGrid;
    Handle<UIItemIcon> m_compRewardRiftPoint;
    float m_fDelayDuration = 1;
    CommonUI::DelayValue m_compDelayValueSlider;
    Ref<const DimRiftEnergyQuestData> currQuestData;
};

} // namespace orvex
