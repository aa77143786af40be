#pragma once

#include "battle/actors/ActorTypes.h"
#include "platform/scene/Component.h"

namespace orvex {

class SkillData;
class UIInGameHUDToolTip;

/// What a skill's button shows: the skill's own cool-down, or the shared one while that lasts longer.
struct ShownCooldown {
    static ShownCooldown Of(const SkillObject& skill);

    float seconds = 0;
    float share = 0;
    bool isGlobal = false;
};

/// The description that shows while a skill's button is held.
namespace HudTooltip {

inline constexpr auto PATH_INGAMEHUD_TOOLTIP_RES = "010_Bundles/UI/Lobby/ToolTip_InGameHud.prefab";

/// A hidden one below the current HUD, or nothing.
Handle<UIInGameHUDToolTip> Create();
/// Beside the screen point at which the press began.
void Show(Handle<UIInGameHUDToolTip> tooltip, const Ref<const SkillData>& skillData, const Ref<Character>& character,
          Vector2 pressPosition);

} // namespace HudTooltip

} // namespace orvex
