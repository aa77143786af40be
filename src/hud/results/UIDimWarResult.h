#pragma once

#include "platform/scene/Component.h"
#include "ui/widgets/DelayValue.h"

namespace orvex {

class DWarRankData;
class Label;
class P_DIM_WAR_END_ACK;
class Slider;
class UIAsyncSprite;

/// The league's part of a battle's result: the points won or lost, the place in the ranking before and after, and a
/// second later the points rolling along a bar between the present rank and the next, with a flash when they cross.
class UIDimWarResult final : public Component {
public:
    static void Describe(Type<UIDimWarResult>& type);

    void InitDimWarResult(const P_DIM_WAR_END_ACK& pvpInfo);
    Routine ShowResult();
    void ShowRankUp() { ShowRankChange(); }
    void ShowRankDown() { ShowRankChange(); }

    /// The share of players ranked above, as shown: hundredths of the ranking raised to the next tenth, in single
    /// precision. Nothing when nobody is ranked.
    static std::optional<float> RankShare(int iRank, int iUserCount);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void ShowRankChange();
    /// Takes the rank records around the one of these points, and spans the bar and the icons over them.
    bool SpanRank(int iPoint);

    Handle<Label> m_txtCurrPoint;
    Handle<Label> m_txtNextPoint;
    Handle<UIAsyncSprite> m_sprCurrRankIcon, m_sprNextRankIcon;
    Handle<Label> m_txtPrevRank;
    Handle<Label> m_txtIncreasedRank, m_txtIncreasedRankRate;
    Handle<Label> m_txtDecreasedRank, m_txtDecreasedRankRate;
    Handle<Node> m_objChangedRank;
    Handle<Slider> m_sliderRankPoint;
    Handle<Label> m_txtSliderProgress;
    Handle<Label> m_txtIncresedPoint, m_txtDecresedPoint;
    Handle<Node> m_objFxRankUp;
    float m_fDelayDuration = 1;
    CommonUI::DelayValue m_compDelayValuePoint;
    CommonUI::DelayValue m_compDelayValueSlider;
    Ref<const DWarRankData> prevRankData, nextRankData;
    bool m_bCounting = false;
};

} // namespace orvex
