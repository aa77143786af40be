#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Label;
class Slider;

/// Compares what the two sides have dealt, and opens the damage meter.
class UIBtnDmgMeter final : public Component {
public:
    static constexpr float KILO = 1000;
    static constexpr float MEGA = 1000000;

    static void Describe(Type<UIBtnDmgMeter>& type);
    /// "999", "1.2K" or "1.23M".
    static std::string ValueToString(float fValue);

    void OnClick();

private:
    void OnUpdate() override;

    Handle<Slider> m_sliderDeal, m_sliderDamage;
    Handle<Label> m_txtDeal, m_txtDamage;
    float m_fLastPlayerDeal = -1;
    float m_fLastEnemyDeal = -1;
};

} // namespace orvex
