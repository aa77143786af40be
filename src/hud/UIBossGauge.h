#pragma once

#include "battle/actors/ActorTypes.h"
#include "platform/scene/Component.h"

namespace orvex {

class Image;
class Label;
class Slider;

/// A boss's health as a stack of bars, one for each colour. It follows the last boss that spawned.
class UIBossGauge final : public Component {
public:
    static void Describe(Type<UIBossGauge>& type);

    /// Does nothing in hell mode.
    void ShowBossGauge(Handle<ActorController> bossCtrl);
    void OnChangedCurHP(float fValue);
    void OnChangedMaxHP(float fValue);
    void OnClearActorController();
    void RefreshHP();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { OnClearActorController(); }

    Handle<Node> m_objHP;
    Handle<Slider> m_sliderHP;
    Handle<Image> m_imgSliderBar, m_imgBackBar;
    List<Color> m_arrColors;
    Handle<Label> m_txtCurHp, m_txtMaxHp, m_txtHpRate;
    float m_fCurHP = 0;
    float m_fMaxHP = 0;
    int m_iColorCount = 1;
    Handle<ActorController> m_ctrlBoss;
};

} // namespace orvex
