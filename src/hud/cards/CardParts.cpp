/*
 * Works out which cooldown a skill shows, and makes, fills and places the tooltip of a pressed
 * skill. Create leaves the tooltip hidden; Show takes it, moves it under the HUD current at that
 * moment and makes it visible.
 */
#include "hud/cards/CardParts.h"

#include "assets/AssetManager.h"
#include "battle/combat/SkillObject.h"
#include "foundation/ExtensionMethods.h"
#include "hud/HudContext.h"
#include "hud/UIIngameHUD.h"
#include "hud/tooltips/UISkillTooltipEx.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/widgets/PartHolders.h"

namespace orvex {

namespace {

/// The box stands a little left of and above the finger, so that the finger does not cover it.
constexpr Vector2 PressOffset{-10, 10};

} // namespace

// The longer wait wins, and a tie goes to the skill's own. With 0.5 left of 12 and a global 1 of
// 2, it gives 1, Share(1, 2) and true; with 3 left of 12 it gives 3, Share(3, 12) and false.
ShownCooldown ShownCooldown::Of(const SkillObject& skill)
{
    const float remaining = Math::Max(skill.RemainCoolTime(), 0.0f);
    const float global = skill.remainGlobalCooltime();
    if (global > remaining)
        return {global, HudContext::Share(global, skill.globalCooltime()), true};
    return {remaining, HudContext::Share(remaining, skill.CoolTime()), false};
}

namespace HudTooltip {

Handle<UIInGameHUDToolTip> Create()
{
    const auto hud = UIIngameHUD::currentHUD();
    const auto instance = AssetManager::CreateInstance(PATH_INGAMEHUD_TOOLTIP_RES, hud ? hud->node() : nullptr);
    const auto tooltip = instance ? instance->GetComponent<UIInGameHUDToolTip>() : nullptr;
    if (instance && !tooltip)
        Fail("The tooltip template has no UIInGameHUDToolTip");
    SetActiveEx(instance, false);
    return tooltip;
}

void Show(Handle<UIInGameHUDToolTip> tooltip, const Ref<const SkillData>& skillData, const Ref<Character>& character,
          Vector2 pressPosition)
{
    if (!tooltip || !skillData)
        return;
    const auto hud = UIIngameHUD::currentHUD();
    Vector2 local = Vector2::zero;
    if (hud) {
        tooltip->node()->SetParent(hud->node(), false);
        // The offset is added in screen points before the conversion: a press at (200, 300) is
        // converted as (190, 310). A point that cannot be converted puts the box at the local
        // origin.
        local = Canvas::ScreenToLocal(*hud->node(), pressPosition + PressOffset).value_or(Vector2::zero);
    }
    tooltip->node()->localPosition({local.x, local.y, 0});
    tooltip->node()->SetActive(true);
    tooltip->node()->SetAsLastSibling();
    SetTextEx(tooltip->text, UISkillTooltipEx::GetLocalizedSkillDesc(skillData, character, false));
}

} // namespace HudTooltip

} // namespace orvex
