#include "battle/actors/ActorManager.h"
#include "battle/combat/DamageMeter.h"
#include "battle/stage/maps/MapArena.h"
#include "features/pvp/DimRiftDeckInfo.h"
#include "features/pvp/DimRiftManager.h"
#include "features/pvp/DimWarManager.h"
#include "hud/UIIngameHUD.h"
#include "hud/arena/UIArenaHUD.h"
#include "hud/cards/UICharacterControl.h"
#include "hud/meter/UIPanelDmgMeter.h"
#include "modes/pvp/ArenaScene.h"
#include "net/NetworkManager.h"
#include "net/legacy/Records.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/Journey.h"
#include "ui/UIGridRoot.h"

namespace orvex {
namespace {

using PLAY_MODE = ArenaScene::PLAY_MODE;
using PLAY_STATUS = ArenaScene::PLAY_STATUS;

/// The arena's scene, entered with made-up opponents that field the player's own heroes: the same heroes, with the
/// same ids, on both sides.
class ArenaBattle : public Journey {
protected:
    template <class Deck>
    static void FillDeck(Deck& deck, const List<Ref<Character>>& heroes)
    {
        for (int slot = 0; slot < heroes.Count(); ++slot)
            deck.SetCharacter(slot, heroes[slot]->UID());
    }

    /// League opponent 1, who fields the player's own heroes.
    void OfferMirrorOpponent(const List<Ref<Character>>& heroes)
    {
        List<legacy::sCard> cards;
        for (const auto& hero : heroes) {
            legacy::sCard card{
                .Skill1Lv = 1, .Skill2Lv = 1, .Skill3Lv = 1, .Skill4Lv = 1, .Skill5Lv = 1, .Skill6Lv = 1};
            card.nCard_UID = card.iCard_PID = hero->charID();
            card.iExp = hero->m_iExp;
            card.iEvolution = hero->m_iEvolution;
            cards.Add(card);
        }
        DimWarManager::Instance()->SetEnemyUser(1, *NetworkManager::GetDimWarEnemy(1, cards), false);
    }

    void WaitForStatus(PLAY_STATUS status, float seconds = 30)
    {
        player.WaitUntil(
            ToText(status), [status] { return ArenaScene::playStatus() == status; }, seconds);
    }

    /// A league fight against the player's own heroes, started at once, in which nobody moves.
    void StartAStillLeagueFight()
    {
        EnterLobby();
        const auto heroes = TeamHeroes();
        FillDeck(*DimWarManager::Instance()->GetAttackDeck(), heroes);
        OfferMirrorOpponent(heroes);
        ASSERT_TRUE(ArenaScene::EnterDimensionWar(1));
        WaitForScene(GameConstants::SCENE_NAME_ARENA);
        player.Tap(player.WaitFor(ByMethod("UIArenaHUD.OnClickStart")));
        WaitForStatus(PLAY_STATUS::FIGHTING, 5);
        for (const auto& actor : ActorManager::actorsCopyEnumerator())
            actor->Pause(ActorController::EndlessPause);
    }

    static bool StandsOnHalf(const ActorList& actors, bool attackerHalf)
    {
        const auto arena = ArenaScene::currentArenaScene()->currentMapArena();
        return !actors.Exists([&](const auto& actor) {
            const int number = arena->GetPositionNo(actor->position());
            return attackerHalf ? number >= 0 : number <= 0;
        });
    }
};

TEST_F(ArenaBattle, ARiftBattleLoadsItsMapSkipsThePlacingAndSendsOneEndRequest)
{
    EnterLobby();
    const auto heroes = TeamHeroes();
    ASSERT_EQ(heroes.Count(), 5);
    FillDeck(*DimRiftDeck::GetDeck(), heroes);
    DimRiftManager::Instance();
    const auto snapshot = DimRiftDeckInfo::FromBinary(DimRiftDeckInfo::ToBinary(4321, "Rook", heroes));
    bool riftInitialised = false;
    ArenaScene::onInitializedRift.Add(Forever, [&] { riftInitialised = true; });

    ASSERT_TRUE(ArenaScene::EnterDimensionRift(snapshot));
    WaitForScene(GameConstants::SCENE_NAME_ARENA);
    WaitForStatus(PLAY_STATUS::FIGHTING);
    ArenaScene::onInitializedRift.Clear();
    EXPECT_TRUE(riftInitialised);
    EXPECT_EQ(ArenaScene::playMode(), PLAY_MODE::DIM_RIFT);
    EXPECT_EQ(ActorManager::partyMembers().Count(), 5);
    EXPECT_EQ(ActorManager::enemies().Count(), 5);
    EXPECT_TRUE(StandsOnHalf(ActorManager::partyMembers(), true)) << "Each side stands on its own half";
    EXPECT_TRUE(StandsOnHalf(ActorManager::enemies(), false));
    player.Wait(1.5f);
    player.Screenshot("arena/rift-fight");

    // The heroes' health stays as the last blow left it, amplified by the rift and short of full.
    for (const auto& actor : ActorManager::actorsCopyEnumerator())
        actor->Pause(ActorController::EndlessPause);
    heroes[0]->SetCurHP(heroes[0]->fMaxHP / 2);
    List<std::pair<float, float>> health;
    for (const auto& hero : heroes)
        health.Add({float(hero->fMaxHP), float(hero->fCurHP)});
    for (const auto& enemy : ActorManager::enemiesCopyEnumerator())
        enemy->Die();
    WaitForStatus(PLAY_STATUS::WIN, 2);
    EXPECT_TRUE(ArenaScene::isFinishRequested());
    for (int slot = 0; slot < heroes.Count(); ++slot) {
        EXPECT_EQ(float(heroes[slot]->fMaxHP), health[slot].first) << "hero " << slot;
        EXPECT_EQ(float(heroes[slot]->fCurHP), health[slot].second) << "hero " << slot;
    }
    ArenaScene::GiveUpArena();
    EXPECT_EQ(ArenaScene::playStatus(), PLAY_STATUS::WIN) << "A quit after the end is no second request";
}

TEST_F(ArenaBattle, ALeagueBattleStartsItselfAfterItsPlacingAndKeepsThePartysOwnPlaces)
{
    EnterLobby();
    const auto heroes = TeamHeroes();
    FillDeck(*DimWarManager::Instance()->GetAttackDeck(), heroes);
    OfferMirrorOpponent(heroes);

    ASSERT_TRUE(ArenaScene::EnterDimensionWar(1));
    WaitForScene(GameConstants::SCENE_NAME_ARENA);
    WaitForStatus(PLAY_STATUS::POSITIONING);
    player.WaitFor(ByMethod("UIArenaHUD.OnClickStart"));
    EXPECT_TRUE(StandsOnHalf(ActorManager::partyMembers(), true));
    EXPECT_TRUE(StandsOnHalf(ActorManager::enemies(), false));
    player.Screenshot("arena/league-placing");

    // Nobody presses start: the league's 30 seconds run out, and the party's places are kept in the attack deck.
    WaitForStatus(PLAY_STATUS::WAITING, 33);
    const auto deck = DimWarManager::Instance()->GetAttackDeck();
    const auto arena = ArenaScene::currentArenaScene()->currentMapArena();
    for (int slot = 0; slot < heroes.Count(); ++slot) {
        const int place = deck->GetPosition(slot);
        const auto member = ActorManager::GetPartyMember(heroes[slot]->UID());
        EXPECT_LT(place, 0) << "Slot " << slot << " keeps a place on the attacker's half, not its twin's";
        EXPECT_LT(Vector3::Distance(arena->GetPosition(place), member->position()), 0.2f) << "Slot " << slot;
    }
    // The cards stand in the party's order from the left: members 3, 1, 0, 2 and 4.
    const auto cards = ByName("Cards").Shown()[0]->GetComponent<UIGridRoot>();
    List<Handle<ActorController>> shown;
    for (int i = 0; i < cards->itemCount(); ++i)
        shown.Add(cards->GetItem<UICharacterControl>(i)->actorCtrl());
    const ActorList& party = ActorManager::partyMembers();
    EXPECT_EQ(shown, (List<Handle<ActorController>>{party[3], party[1], party[0], party[2], party[4]}));
    const auto clock = ByName("Clock").Shown()[0]->GetComponent<Label>();
    EXPECT_EQ(clock->text(), "2:00");

    WaitForStatus(PLAY_STATUS::FIGHTING, 5);
    player.Wait(1);
    player.Screenshot("arena/league-fight");
    // Nobody fights on, so that the clock alone runs.
    for (const auto& actor : ActorManager::actorsCopyEnumerator())
        actor->Pause(ActorController::EndlessPause);
    player.WaitUntil(
        "59.2 s left", [] { return ArenaScene::remainTime() <= 59.2f; }, 120);
    player.Step();
    EXPECT_EQ(clock->text(), "1:00") << "Rounded up to whole seconds";
}

/// A tap on a league fight's HUD whose press and release fall either side of the moment that its blocker comes up or
/// goes is a tap on what is under the release, as on a mission's HUD: the blocker that came holds the record's button,
/// and the button that it left opens the record, where the blocker swallowed the tap either way.
TEST_F(ArenaBattle, ATapAcrossTheBlockersComingOrGoingIsOneOnWhatIsUnderItsRelease)
{
    ASSERT_NO_FATAL_FAILURE(StartAStillLeagueFight());
    const auto hud = UIIngameHUD::currentHUD();
    ASSERT_TRUE(hud);
    const Vector2 meterButton = Canvas::ScreenRectOf(*ByMethod("UIBtnDmgMeter.OnClick").Shown().First()).center();
    const auto recordShown = [] {
        const auto record = UIPanelDmgMeter::currentMeter();
        return record && record->node()->activeInHierarchy();
    };
    const struct {
        const char* blocker;
        bool before, after, opens;
    } cases[] = {{"comes", false, true, false}, {"goes", true, false, true}};
    for (const auto& [blocker, before, after, opens] : cases) {
        SCOPED_TRACE(std::string("the blocker ") + blocker);
        ASSERT_FALSE(recordShown());
        hud->SetBlockAllButton(before);
        player.Step();
        world.Push(PointerInput{PointerInput::Action::Down, meterButton});
        player.Step();
        hud->SetBlockAllButton(after);
        player.Step();
        world.Push(PointerInput{PointerInput::Action::Up, meterButton});
        player.Step();
        EXPECT_EQ(recordShown(), opens);
        hud->SetBlockAllButton(false);
        if (recordShown())
            UIPanelDmgMeter::CloseMeter();
        player.Step();
    }
}

/// The record, opened from its button, and the word that the time is over stand below the players' bar with their
/// names and the clock, and within the window, in every shape: on a narrow phone, whose bar goes below the corners,
/// they lay over the names and the clock.
TEST_F(ArenaBattle, TheOpenRecordAndTheTimeOverStandBelowThePlayersBarInEveryShape)
{
    ASSERT_NO_FATAL_FAILURE(StartAStillLeagueFight());
    player.Tap(ByMethod("UIBtnDmgMeter.OnClick"));
    const auto record = UIPanelDmgMeter::currentMeter();
    ASSERT_TRUE(record && record->node()->activeInHierarchy());
    SceneManager::FindComponent<UIArenaHUD>()->OnApplyTimePenalty();
    const Handle<Node> timeOver = ByField("UIArenaHUD", "m_objTimeOverGuide").Shown().First();
    const auto below = [&](int width, int height) {
        const Rect bar = Canvas::ScreenRectOf(*ByName("Versus").Shown().First());
        const Rect window(0, 0, float(width), float(height));
        for (const auto& [what, node] :
             {std::pair{"the record", record->node()}, std::pair{"the time over", timeOver}}) {
            const Rect shown = Canvas::ScreenRectOf(*node);
            EXPECT_LE(shown.yMax(), bar.yMin() + 1) << what << " " << shown.y << "+" << shown.height
                                                    << " lies over the players' bar " << bar.y << "+" << bar.height;
            EXPECT_TRUE(window.Contains(shown.min()) && window.Contains(shown.max())) << what << " runs off";
        }
    };
    player.ScreenshotShapes("arena/record",
                            {{1280, 720}, {1024, 768}, {800, 600}, {720, 1280}, {432, 768}, {2560, 1080}}, below, 3);
}

/// An enemy's bars in the record are drawn against the better of both sides' bests, so that its best reaches a full bar
/// and the others their share of it, where they were drawn against the player side's best alone: with the player's
/// heroes held still every enemy's "damage dealt" bar stood full, and in a rift's record every "damage taken" bar.
TEST_F(ArenaBattle, AnEnemysBarsInTheRecordAreItsShareOfBothSidesBest)
{
    ASSERT_NO_FATAL_FAILURE(StartAStillLeagueFight());
    for (const auto& enemy : ActorManager::enemiesCopyEnumerator())
        enemy->Resume();
    const auto dealt = [](const auto& enemy) { return DamageMeter::GetMeterActor(enemy->character())->AccumDeal(); };
    player.WaitUntil(
        "two enemies have dealt damage unlike each other",
        [&] {
            List<float> values;
            for (const auto& enemy : ActorManager::enemies())
                if (dealt(enemy) > 0 && !values.Contains(dealt(enemy)))
                    values.Add(dealt(enemy));
            return values.Count() >= 2;
        },
        60);
    player.Tap(ByMethod("UIBtnDmgMeter.OnClick"));
    player.Step(2);
    const auto record = UIPanelDmgMeter::currentMeter();
    ASSERT_TRUE(record && record->isVisible());
    const auto decks = record->node()->GetComponentsInChildren<UIGridRoot>();
    ASSERT_EQ(decks.Count(), 2);
    const float best = Math::Max(DmgMeterActor::MaxPlayerDeal(), DmgMeterActor::MaxEnemyDeal());
    ASSERT_GT(best, 0);
    int shares = 0;
    for (const auto& row : decks[1]->node()->GetComponentsInChildren<UIPanelDmgMeterActor>()) {
        // A row's first line is what its hero dealt.
        const auto deal = row->node()->GetComponentInChildren<UIPanelDmgMeterItem>();
        const auto bar = deal->node()->GetComponentInChildren<Slider>(true);
        const auto number = deal->node()->GetComponentsInChildren<Label>();
        if (!bar || !bar->node()->activeInHierarchy())
            continue;
        const float value = std::stof(number.Last()->plainText());
        EXPECT_NEAR(bar->value(), value / best, 1 / best) << number.Last()->plainText() << " of " << best;
        shares += value < best - 1;
    }
    EXPECT_GE(shares, 1) << "an enemy short of the best";
}

TEST_F(ArenaBattle, TheAttackDeckIsPlacedOnTheAttackersHalfAndKeptOnlyBySave)
{
    EnterLobby();
    const auto heroes = TeamHeroes();
    const auto deck = DimWarManager::Instance()->GetAttackDeck();
    FillDeck(*deck, heroes);
    const auto place = [&] {
        ASSERT_TRUE(ArenaScene::EnterDWarPositioning(false));
        WaitForScene(GameConstants::SCENE_NAME_ARENA);
        player.WaitFor(ByMethod("UIArenaPositioningHUD.OnClickSave"));
        player.Wait(2);
        EXPECT_TRUE(StandsOnHalf(ActorManager::partyMembers(), true));
        EXPECT_TRUE(ActorManager::enemies().IsEmpty());
        const auto leader = ActorManager::GetPartyMember(heroes[0]->UID());
        const Vector3 screen = Camera::main()->WorldToScreenPoint(leader->position());
        player.DragBetween({screen.x, screen.y}, {screen.x + 100, screen.y + 30}, 0.5f);
    };

    // Leaving asks, and keeps nothing.
    place();
    player.Tap(ByMethod("UIArenaPositioningHUD.OnClickExit"));
    player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
    WaitForLobby();
    EXPECT_EQ(deck->GetPosition(0), 0);

    // Saving keeps every hero's place, in the deck that the device keeps.
    place();
    player.Tap(ByMethod("UIArenaPositioningHUD.OnClickSave"));
    player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
    WaitForLobby();
    for (int slot = 0; slot < heroes.Count(); ++slot)
        EXPECT_LT(deck->GetPosition(slot), 0) << "Slot " << slot << " on the attacker's half";
}

/// A live resize while a finger drags the leader, whom the placing's view is framed on, or after the leader was dropped
/// elsewhere, frames the placing as it is framed when opened at that shape, for the attack team and the defence team
/// alike, where the view followed the dragged leader about a sixth of the window aside, with one wall of the arena in
/// view, and kept that after the leader was put back.
TEST_F(ArenaBattle, AResizeDuringOrAfterTheLeadersDragFramesThePlacingAsAFreshOpenAtThatShape)
{
    struct Case {
        const char* name;
        bool defence;
        bool midDrag;
    };
    const Case cases[] = {
        {"attack, mid-drag", false, true},
        {"attack, after the drop", false, false},
        {"defence, mid-drag", true, true},
        {"defence, after the drop", true, false},
    };
    EnterLobby();
    // The league's teams come from the server; filled before its replies, they would be emptied by them.
    DimWarManager::Instance()->GetAttackDeck();
    server.Settle();
    player.Wait(1);
    FillDeck(*DimWarManager::Instance()->GetAttackDeck(), TeamHeroes());
    DimWarManager::Instance()->GetDefenceDeck();
    server.Settle();
    player.Wait(1);
    FillDeck(*DimWarManager::Instance()->GetDefenceDeck(), TeamHeroes());
    const auto eye = [] { return Camera::main()->node(); };
    // The team's first hero: the party's leader, or the defence team's, which stands on the arena as the enemy.
    const auto placed = [] {
        const auto& enemies = ActorManager::enemies();
        return ActorManager::partyLeader() ? ActorManager::partyLeader()
               : enemies.IsEmpty()         ? Handle<ActorController>()
                                           : Handle<ActorController>(enemies[0]);
    };
    const auto leaderOnScreen = [&] {
        const Vector3 point = Camera::main()->WorldToScreenPoint(placed()->position());
        return Vector2(point.x, point.y);
    };
    const auto resizeBackAndForth = [&] {
        for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1280, 720}}) {
            Screen::Resize(width, height);
            player.Step(6);
        }
    };
    // A dropped hero stands on the arena's grid of places: the attack team's opening place is one that a drop stored,
    // while the defence team's default place, which no drop stored, may lie a tenth of a metre off that grid.
    constexpr float BackToAStoredPlace = 0.01f;
    constexpr float BackToADefaultPlace = 0.15f;
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.name);
        const float backWithin = shown.defence ? BackToADefaultPlace : BackToAStoredPlace;
        const auto open = [&] {
            ASSERT_TRUE(ArenaScene::EnterDWarPositioning(shown.defence));
            WaitForScene(GameConstants::SCENE_NAME_ARENA);
            player.WaitFor(ByMethod("UIArenaPositioningHUD.OnClickSave"));
            player.Wait(3);
        };
        const auto leave = [&] {
            player.Tap(ByMethod("UIArenaPositioningHUD.OnClickExit"));
            player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
            WaitForLobby();
        };
        Screen::Resize(1024, 768);
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_TRUE(placed()) << "nobody to drag";
        const Vector3 opening = placed()->position();
        const Vector2 from = leaderOnScreen();
        if (shown.midDrag) {
            player.DragBetween(from, from + Vector2(90, 0), 0.5f, resizeBackAndForth);
        } else {
            player.DragBetween(from, from + Vector2(90, 0), 0.5f);
            resizeBackAndForth();
        }
        ASSERT_GT(Vector3::Distance(placed()->position(), opening), 0.5f) << "the leader stayed";
        // Put back where it opened, so that only the view can differ from a fresh open.
        const Vector2 moved = leaderOnScreen();
        const Vector3 back = Camera::main()->WorldToScreenPoint(opening);
        player.DragBetween(moved, {back.x, back.y}, 0.5f);
        ASSERT_LT(Vector3::Distance(placed()->position(), opening), backWithin) << "not back";
        player.Wait(1);
        player.Screenshot(std::string("arena/placing-resized-") + (shown.defence ? "defence-" : "attack-") +
                          (shown.midDrag ? "mid-drag" : "after-drop"));
        const Vector3 dragged = eye()->position(), looked = eye()->forward();

        leave();
        ASSERT_NO_FATAL_FAILURE(open());
        const Vector3 fresh = eye()->position();
        EXPECT_LT(Vector3::Distance(fresh, dragged), 0.05f)
            << "at " << dragged.x << "," << dragged.y << "," << dragged.z << ", opened at " << fresh.x << "," << fresh.y
            << "," << fresh.z;
        EXPECT_GT(Vector3::Dot(eye()->forward(), looked), 0.9999f);
        leave();
    }
}

} // namespace
} // namespace orvex
