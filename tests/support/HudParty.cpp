/*
 * Sets up a party of heroes in a running arena beneath the adventure HUD, and checks how the HUD
 * lays out their cards. The constructor registers the heroes, fills the deck and creates the
 * actors from it; `StartUnderHud` then spawns the HUD, starts the arena and raises the events that
 * the HUD's parts wait for. `CardOf` searches that HUD, so it can be used only after
 * `StartUnderHud`.
 */
#include "support/HudParty.h"

#include "hud/UIAdventureHUD.h"
#include "hud/cards/UICharacterControl.h"
#include "modes/pve/AdventureScene.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "startup/SceneObject.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/Content.h"
#include "tables/records/skills/SkillData.h"

namespace orvex {

// Expects exactly one shown strip. The assertion leaves only this function, so a caller carries on
// after it fails.
void ExpectCardsWithinTheirStrip()
{
    const auto strips = ByName("Strip").Shown();
    ASSERT_EQ(strips.Count(), 1);
    const Rect back = Canvas::ScreenRectOf(*strips[0]->Find("Back"));
    int cards = 0;
    for (const auto& card : SceneManager::FindComponents<UICharacterControl>()) {
        // The search covers the whole scene, so hidden cards and cards outside the strip are
        // passed over.
        if (!card->node()->activeInHierarchy() || !card->node()->IsChildOf(strips[0]))
            continue;
        ++cards;
        for (const char* part : {"Face", "Skill1", "Skill2"}) {
            const Rect drawn = Canvas::ScreenRectOf(*card->node()->FindDescendant(part));
            // The comparisons are strict: a part that just touches the edge of the strip's back
            // fails too.
            EXPECT_GT(drawn.xMin(), back.xMin()) << card->node()->name() << "/" << part;
            EXPECT_LT(drawn.xMax(), back.xMax()) << card->node()->name() << "/" << part;
            EXPECT_GT(drawn.yMin(), back.yMin()) << card->node()->name() << "/" << part << " on the edge below";
            EXPECT_LT(drawn.yMax(), back.yMax()) << card->node()->name() << "/" << part << " on the edge above";
        }
    }
    // Without this, a strip whose cards were all passed over would succeed with nothing checked.
    EXPECT_GT(cards, 0) << "the strip shows no card";
}

HudParty::HudParty() : camera(Node::Create("Camera")->AddComponent<Camera>())
{
    camera->node()->tag("MainCamera");
    camera->node()->position({0, 12, -15});
    camera->node()->LookAt({0, 0, 0.5f});
    for (int slot = 0; slot < int(Heroes.size()); ++slot) {
        const auto hero = Character::CreateKestrelLevel(1000 + slot, Heroes[slot], HeroLevel, 4, slot % 3);
        // The deck is given only the hero's UID, so the hero is registered under it first.
        UserManager::AddKestrelCharacter(hero, false);
        deck->SetCharacter(slot, hero->UID());
        // The first hero with a usable skill decides. A result of 0 leaves the deck without one,
        // and the next hero is tried.
        if (!deck->specialSkillID())
            deck->SetSpecialSkill(SharedSpecialSkill(hero));
    }
    ActorManager::CreateParty(deck);
    for (int slot = 0; slot < ActorManager::partyMembers().Count(); ++slot) {
        const auto& hero = ActorManager::partyMembers()[slot];
        // Slots stand 1.3 apart: slot 0 at x = -2.6, slot 2 at 0 and slot 4 at 2.6, which centres
        // a party of five.
        hero->SetSpawnLocation({float(slot) * 1.3f - 2.6f, 0, -3.5f});
        // The target is the place where the hero already stands, so the spawn location must be set
        // before it is read here.
        hero->SetTargetLocation(hero->position(), Quaternion::identity);
    }
}

Handle<Node> HudParty::MakeOverlay()
{
    const auto overlay = Node::Create("Overlay");
    overlay->AddComponent<Canvas>();
    return overlay;
}

void HudParty::StartUnderHud(const Handle<Node>& overlay)
{
    hud = Spawn<UIAdventureHUD>("010_Bundles/UI/Ingame/AdventureHUD", overlay);
    arena.world.Step();
    arena.Start();
    SceneObject::ResetFlags(/*isAutoPlay=*/false);
    AdventureScene::onInitializedAdventure.Raise();
    AdventureScene::onInitializedSpecialSkill.Raise(deck->specialSkillID());
    // The HUD's parts listen from their first frame in the shown HUD.
    arena.world.Step();
}

Handle<UICharacterControl> HudParty::CardOf(Handle<ActorController> hero) const
{
    for (const auto& card : hud->node()->GetComponentsInChildren<UICharacterControl>())
        if (card->actorCtrl() == hero)
            return card;
    Fail("No card shows " + hero->ToString());
}

// Finds a special skill of this hero whose needed heroes are all in `Heroes`, or 0. If a skill
// needs two heroes and one is absent, `Exists` finds that one and the skill is passed over. A
// skill that names no needed heroes does not count either.
int HudParty::SharedSpecialSkill(const Ref<Character>& hero)
{
    for (const int id : hero->m_kestrelData()->m_lstSpecialSkillID) {
        const auto skill = SkillData::GetTableData(id, 1);
        const auto isAbsent = [](int needed) { return std::ranges::count(Heroes, needed) == 0; };
        if (skill && !skill->m_lstSpecialSkillNeedKestrelID.IsEmpty() &&
            !skill->m_lstSpecialSkillNeedKestrelID.Exists(isAbsent))
            return id;
    }
    return 0;
}

} // namespace orvex
