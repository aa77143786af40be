#include "hud/UIBossGauge.h"

#include "battle/actors/ActorController.h"
#include "foundation/ExtensionMethods.h"
#include "modes/pve/AdventureScene.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/character/Character.h"

#include <algorithm>

namespace orvex {

REFLECT(UIBossGauge, Component)
{
    FIELDS(m_objHP, m_sliderHP, m_imgSliderBar, m_imgBackBar, m_arrColors, m_txtCurHp, m_txtMaxHp, m_txtHpRate);
}

namespace {

/// How full the front bar stands: the share of its bar's HP that is left. A maximum of 0 is an empty gauge.
/// Mended: the bars lost are one division, not per-bar HP taken off in single precision, whose rounding took one bar
/// too many and stood a slain boss's last bar full at 0 HP for about a third of maxima.
float FrontBarFill(float current, float maximum, int bars, int front)
{
    if (maximum <= 0)
        return 0;
    const double barsLost = (double(maximum) - double(current)) * bars / double(maximum);
    return float(std::clamp(double(front + 1) - barsLost, 0.0, 1.0));
}

} // namespace

void UIBossGauge::OnCreate()
{
    m_iColorCount = Math::Max(m_arrColors.Count(), 1);
}

void UIBossGauge::OnStart()
{
    AdventureScene::onBossSpawn.Add(this, &UIBossGauge::ShowBossGauge);
}

void UIBossGauge::ShowBossGauge(Handle<ActorController> bossCtrl)
{
    if (!bossCtrl || AdventureScene::IsEnterHellMode())
        return;
    OnClearActorController();
    m_ctrlBoss = bossCtrl;
    bossCtrl->onClear.Add(this, &UIBossGauge::OnClearActorController);
    if (const auto character = bossCtrl->character()) {
        character->fMaxHP.AddObserver({this, &UIBossGauge::OnChangedMaxHP}, true);
        character->fCurHP.AddObserver({this, &UIBossGauge::OnChangedCurHP}, true);
    }
    m_objHP->SetActive(true);
}

void UIBossGauge::OnChangedMaxHP(float fValue)
{
    m_fMaxHP = fValue;
    RefreshHP();
}

void UIBossGauge::OnChangedCurHP(float fValue)
{
    m_fCurHP = Math::Max(fValue, 0.0f);
    RefreshHP();
    m_txtCurHp->text(std::to_string(Math::CeilToInt(m_fCurHP)));
}

void UIBossGauge::RefreshHP()
{
    const int bars = m_iColorCount;
    const float rate = m_fMaxHP > 0 ? m_fCurHP / m_fMaxHP : 0;
    m_txtMaxHp->text(Format("{0} ({1:0.##%})", Math::CeilToInt(m_fMaxHP), rate));
    const int front = Math::Clamp(Math::FloorToInt((1 - rate) / (1.0f / float(bars))), 0, bars - 1);

    if (!m_arrColors.IsEmpty()) {
        m_imgSliderBar->color(m_arrColors[front]);
        m_imgBackBar->color(front + 1 < bars ? m_arrColors[front + 1] : Color::black);
    }

    m_sliderHP->value(FrontBarFill(m_fCurHP, m_fMaxHP, bars, front));
    const int left = bars - front;
    m_txtHpRate->text(left < 1 ? std::string() : Format("x{0}", left));
}

void UIBossGauge::OnClearActorController()
{
    m_objHP->SetActive(false);
    if (!m_ctrlBoss)
        return;
    if (const auto character = m_ctrlBoss->character()) {
        character->fMaxHP.DelObserver({this, &UIBossGauge::OnChangedMaxHP});
        character->fCurHP.DelObserver({this, &UIBossGauge::OnChangedCurHP});
    }
    m_ctrlBoss->onClear.Remove(this, &UIBossGauge::OnClearActorController);
    m_ctrlBoss = nullptr;
}

} // namespace orvex
