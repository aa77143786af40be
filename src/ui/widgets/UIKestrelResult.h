#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Character;
class Label;
class Slider;
class UIKestrelIcon;

/// A hero on a result screen, whose bar fills with the experience it gained. It shares its node with a hero card.
class UIKestrelResult final : public Component {
public:
    /// The whole way takes this long, however many levels it passes.
    static constexpr float DURATION_EXP_GAUGE = 2;

    static void Describe(Type<UIKestrelResult>& type);

    /// The hero already has the added experience.
    void SetResult(const Ref<Character>& charKestrel, int iAddedExp, bool bExpBonus);
    void UpdateSlider();

private:
    void OnCreate() override;
    void OnUpdate() override { UpdateSlider(); }

    Handle<Node> m_objLevelUp;
    Handle<Slider> m_sliderExp;
    Handle<Label> m_txtExp;
    Handle<Label> m_txtLevel;
    Handle<Node> m_objExpBonus;
    Handle<UIKestrelIcon> m_compIcon;

    int m_iShowLevel = 0;
    /// The way still to go, in levels.
    float m_fTotalValue = 0;
    float m_fValuePerSec = 0;
    /// Where the way ends, since a sum of steps misses it by a rounding error.
    int m_iEndLevel = 0;
    float m_fEndValue = 0;
};

} // namespace orvex
