/*
 * Hides the equipment buttons at start, then shows the one whose index matches the tutorial's
 * target slot.
 */
#include "lobby/scene/UITutorialKestrelEquipSelect.h"

#include "battle/stage/tutorial/TutorialLobby.h"

namespace orvex {

REFLECT(UITutorialKestrelEquipSelect, Component)
{
    FIELDS(equipButtons);
}

void UITutorialKestrelEquipSelect::OnStart()
{
    for (const auto& button : equipButtons)
        if (button)
            button->SetActive(false);
    const EQUIP target = TutorialLobby::TutorialTargetKestrelEquipKind;
    // COUNT is not a slot, so it falls back to the weapon's button.
    const int index = target == EQUIP::COUNT ? static_cast<int>(EQUIP::WEAPON) : static_cast<int>(target);
    if (const auto button = equipButtons.Get(index))
        button->SetActive(true);
}

} // namespace orvex
