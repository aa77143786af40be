/*
 * Each frame reads what both sides have dealt and, when either total has changed, redraws the two
 * bars and their figures; a press toggles the damage meter panel unless the HUD is busy.
 */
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
    // The unit is chosen before rounding, so 999.5 reads "1000" while 1234 reads "1.2K".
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
    // Both last totals start at -1, so the first update draws even at 0 against 0.
    if (player == m_fLastPlayerDeal && enemy == m_fLastEnemyDeal)
        return;
    m_fLastPlayerDeal = player;
    m_fLastEnemyDeal = enemy;
    // The side ahead fills half of its bar.
    const float top = 2 * Math::Max(player, enemy);
    // With 300 against 100, top is 600 and the shares are 300/600 and 100/600.
    m_sliderDeal->value(HudContext::Share(player, top));
    m_sliderDamage->value(HudContext::Share(enemy, top));
    m_txtDeal->text(ValueToString(player));
    m_txtDamage->text(ValueToString(enemy));
}

} // namespace orvex
