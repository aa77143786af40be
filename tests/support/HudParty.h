#pragma once

#include "state/AdventureDeck.h"
#include "support/Arena.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <array>

namespace orvex {

class Camera;
class Character;
class UIAdventureHUD;
class UICharacterControl;

/// Each hero card shown in the battle's strip has its face and skills within the strip's background, clear of its
/// edges.
void ExpectCardsWithinTheirStrip();

/// Five heroes on the meadow, with a special skill that some of them share, and a camera on them, set up as the PvE
/// scene sets them up. A fixture adds what else its battle needs, then starts it under the battle's HUD.
class HudParty : public testing::Test {
protected:
    static constexpr std::array Heroes{Arena::Tavi, Arena::Maren, Arena::Pip, Arena::Sorrel, Arena::Lumi};
    static constexpr int HeroLevel = 20;

    HudParty();

    /// A canvas for the HUD and whatever draws beside it.
    static Handle<Node> MakeOverlay();
    /// Spawns the battle's HUD on `overlay`, starts everybody and tells the HUD of the battle and its special skill.
    void StartUnderHud(const Handle<Node>& overlay);
    /// The hero's card in the HUD; a failure when none shows it.
    Handle<UICharacterControl> CardOf(Handle<ActorController> hero) const;
    /// A special skill that some of the five heroes share, or 0.
    static int SharedSpecialSkill(const Ref<Character>& hero);

    Arena arena;
    Driver player{arena.world};
    Handle<Camera> camera;
    Ref<AdventureDeck> deck = MakeRef<AdventureDeck>(1);
    Handle<UIAdventureHUD> hud;
};

} // namespace orvex
