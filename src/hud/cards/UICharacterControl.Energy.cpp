/*
 * Drives the robot's energy gauge. A routine first shows the current energy plus the stage's entry
 * cost, drains the gauge to the current energy, and then subscribes to energy changes, which
 * SetDurability shows from there on. A check made each frame swaps the normal bar for a blinking
 * one once the fill is low. Only one bar is meant to be visible at a time, so writers pick the bar
 * by whether its node is active.
 */
#include "hud/cards/UICharacterControl.h"
#include "foundation/ExtensionMethods.h"
#include "hud/HudContext.h"
#include "modes/pve/AdventureScene.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/TitanframeInfo.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "ui/motion/UITweenColor.h"

namespace orvex {

namespace {

constexpr float FullEnergy = TitanframeData::MAX_TITANFRAME_ENERGY;
/// The gauge runs from what the player had to what the stage left in this many seconds.
constexpr float EntryDrainSeconds = 2;
constexpr float BlinkSeconds = 1;

float Fill(float energy)
{
    // Energy plus the entry cost can exceed the maximum, so the share is held within 0 and 1.
    return Math::Clamp01(energy / FullEnergy);
}

Ref<TitanframeInfo> PlayersRobot()
{
    const auto robot = UserManager::userTitanframe();
    return robot ? UserManager::GetUserTitanframeInfo(robot->charID()) : nullptr;
}

void SetFill(const Handle<Image>& image, float energy)
{
    if (image)
        image->fillAmount(Fill(energy));
}

bool IsShown(const Handle<Image>& image)
{
    return image && image->node()->activeSelf();
}

} // namespace

void UICharacterControl::InitDurability()
{
    if (!m_imgDurability)
        return;
    StopRoutine(initDurabilityCoroutine);
    initDurabilityCoroutine = StartRoutine(coInitDurability());
}

Routine UICharacterControl::coInitDurability()
{
    m_fDurability = 0;
    const auto map = Cast<const MapAdventureData>(AdventureScene::currentMapData());
    const auto stage = map ? map->GetMapDiffInfo(AdventureScene::currentMapDifficulty()) : nullptr;
    const auto robot = PlayersRobot();
    // Without an adventure stage or a robot the routine ends before it subscribes, and the gauge
    // stays as it was.
    if (!stage || !robot)
        co_return;

    const float entry = float(stage->m_iEntryStamina);
    const float energy = float(robot->TitanframeEnergy());
    m_fPreDurability = energy + entry;
    SetFill(m_imgDurability, m_fPreDurability);
    m_fDurability = energy;
    const float start = Time::time();
    SetDurability();
    // SetDurability has just lowered this to the current energy while showing the loss, so it is
    // raised again or the drain loop would not run. With energy 60 and entry cost 10 the label
    // reads -10, and the gauge goes from 70 through 65 after one second to 60.
    m_fPreDurability = energy + entry;
    while (m_fPreDurability > m_fDurability) {
        const float progress = Math::Clamp01((Time::time() - start) / EntryDrainSeconds);
        m_fPreDurability = Math::Lerp(float(robot->TitanframeEnergy()) + entry, m_fDurability, progress);
        ShowEnergy(m_fPreDurability);
        if (progress >= 1)
            break;
        co_await NextFrame();
    }
    ShowEnergy(m_fDurability);
    // Subscribed last, so that a change event does not cut into the drain; ClearControl removes
    // it.
    UserManager::onDurability.Add(this, &UICharacterControl::SetDurability);
}

void UICharacterControl::ShowEnergy(float energy)
{
    // The warning bar can take over in the middle of the drain, so the choice is made on each
    // call.
    SetFill(IsShown(m_imgDurability) ? m_imgDurability : m_imgWaringDurability, energy);
}

void UICharacterControl::SetDurability()
{
    const auto robot = PlayersRobot();
    if (!robot)
        return;
    const float energy = float(robot->TitanframeEnergy());
    // Only a fall below the recorded energy shows the label and animation: from 50 to 42 it reads
    // -8.
    if (m_fPreDurability > energy) {
        SetTextEx(m_txtDurabilityDecrease, std::to_string(Math::RoundToInt(energy - m_fPreDurability)));
        if (m_animatorDurability)
            m_animatorDurability->Play("SHOW");
        m_fPreDurability = energy;
    }
    for (const auto& bar : {m_imgDurability, m_imgWaringDurability}) {
        if (IsShown(bar))
            SetFill(bar, energy);
    }
}

void UICharacterControl::UpdateEnergyWarning()
{
    // A fill of exactly 0.25 already swaps. Once the warning bar is shown this returns early, so
    // the blink starts once.
    if (!m_imgDurability || m_imgDurability->fillAmount() > WARNING_HP_RATE || !m_imgWaringDurability ||
        IsShown(m_imgWaringDurability))
        return;
    ChangeDurability();
    StopRoutine(m_warningBlink);
    m_warningBlink = StartRoutine(coTweenDurability());
    // SetDurability skips a hidden bar, so the warning bar has to take over the fill here.
    m_imgWaringDurability->fillAmount(m_imgDurability->fillAmount());
}

void UICharacterControl::ChangeDurability()
{
    SetActiveEx(m_imgDurability, false);
    SetActiveEx(m_imgWaringDurability, true);
}

Routine UICharacterControl::coTweenDurability()
{
    // Alpha targets alternate 0, 1, 0, one second each, so a full blink takes two seconds. An
    // empty gauge ends the loop.
    for (float alpha = 0; m_imgWaringDurability && m_imgWaringDurability->fillAmount() > 0; alpha = 1 - alpha) {
        UITweenColor::Begin(m_imgWaringDurability->node(), BlinkSeconds,
                            m_imgWaringDurability->color().WithAlpha(alpha));
        co_await Seconds(BlinkSeconds);
    }
}

} // namespace orvex
