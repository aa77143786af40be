#include "hud/UIBtnDmgMeter.h"

#include "battle/combat/DamageMeter.h"
#include "foundation/ExtensionMethods.h"
#include "hud/HudContext.h"
#include "hud/meter/UIPanelDmgMeter.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace orvex {

REFLECT(UIBtnDmgMeter, Component)
{
    FIELDS(m_sliderDeal, m_sliderDamage, m_txtDeal, m_txtDamage);
    METHODS(OnClick);
}

std::string UIBtnDmgMeter::ValueToString(float fValue)
{
    if (fValue >= MEGA)
        return Format("{0:0.##}M", fValue / MEGA);
    if (fValue >= KILO)
        return Format("{0:0.#}K", fValue / KILO);
    return std::to_string(Math::CeilToInt(fValue));
}

void UIBtnDmgMeter::OnClick()
{
    if (!HudContext::IsBusy())
        UIPanelDmgMeter::ToggleMeter();
}

void UIBtnDmgMeter::OnUpdate()
{
    const float player = DmgMeterActor::AccumAllPlayerDeal();
    const float enemy = DmgMeterActor::AccumAllEnemyDeal();
    if (player == m_fLastPlayerDeal && enemy == m_fLastEnemyDeal)
        return;
    m_fLastPlayerDeal = player;
    m_fLastEnemyDeal = enemy;
    // The side ahead fills half of its bar.
    const float top = 2 * Math::Max(player, enemy);
    SetValueEx(m_sliderDeal, HudContext::Share(player, top));
    SetValueEx(m_sliderDamage, HudContext::Share(enemy, top));
    SetTextEx(m_txtDeal, ValueToString(player));
    SetTextEx(m_txtDamage, ValueToString(enemy));
}

} // namespace orvex
