#include "battle/actors/ActorManager.h"
#include "features/pvp/DimRiftDeckInfo.h"
#include "features/pvp/DimRiftManager.h"
#include "features/pvp/DimWarManager.h"
#include "hud/arena/UIArenaHUD.h"
#include "hud/arena/UIArenaPositioningHUD.h"
#include "hud/floating/UIActorFloating.h"
#include "modes/pvp/ArenaScene.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tests/support/HudParty.h"
#include "tests/support/Journey.h"

namespace orvex {
namespace {

using PLAY_STATUS = ArenaScene::PLAY_STATUS;

/// Where an actor stands on the screen.
Vector2 OnScreen(const Handle<ActorController>& actor)
{
    const Vector3 point = Camera::main()->WorldToScreenPoint(actor->position());
    return {point.x, point.y};
}

void WaitForStatus(Driver& player, PLAY_STATUS status, float seconds)
{
    player.WaitUntil(
        ToText(status), [status] { return ArenaScene::playStatus() == status; }, seconds);
}

/// Drags the hero of the slot a little towards the centre line and the screen's left.
void DragHero(Driver& player, const Handle<ActorController>& hero, Vector2 offset)
{
    const Vector2 from = OnScreen(hero);
    player.DragBetween(from, from + offset, 0.5f);
}

TEST_F(Journey, Arena)
{
    EnterLobby();
    const auto heroes = TeamHeroes();
    ASSERT_EQ(heroes.Count(), 5);
    const auto league = DimWarManager::Instance();
    NetworkManager::RequestDimWarInfo();
    server.Settle();
    player.Wait(0.5f);

    // The defence deck, placed on the arena without a fight and saved on the server.
    const auto defence = league->GetDefenceDeck();
    player.Wait(0.5f);
    for (int slot = 0; slot < heroes.Count(); ++slot)
        defence->SetCharacter(slot, heroes[slot]->UID());
    ASSERT_TRUE(ArenaScene::EnterDWarPositioning(true));
    WaitForScene(GameConstants::SCENE_NAME_ARENA);
    player.WaitFor(ByMethod("UIArenaPositioningHUD.OnClickSave"));
    player.Wait(2);
    EXPECT_EQ(ArenaScene::playStatus(), PLAY_STATUS::POSITIONING) << "Placing a deck starts no fight";
    const auto leader = ActorManager::GetEnemy(heroes[0]->UID());
    ASSERT_TRUE(leader);
    const Vector3 before = leader->position();
    DragHero(player, leader, {-120, 40});
    EXPECT_GT(Vector3::Distance(before, leader->position()), 0.5f) << "The hero snapped to another cell";
    player.ScreenshotShapes("arena/defence-placing");
    // The way out and the save stand clear of the heroes' cards at each shape, where on a narrow phone they lay over
    // three of them.
    const auto clearOfTheCards = [](int, int) {
        const auto cards = ByField("UIArenaPositioningHUD", "m_gridParty").Shown();
        ASSERT_EQ(cards.Count(), 1);
        const Rect strip = Canvas::ScreenRectOf(*cards[0]);
        for (const char* button : {"UIArenaPositioningHUD.OnClickExit", "UIArenaPositioningHUD.OnClickSave"}) {
            const auto shown = ByMethod(button).Shown();
            ASSERT_EQ(shown.Count(), 1) << button;
            EXPECT_FALSE(Canvas::ScreenRectOf(*shown[0]).Overlaps(strip)) << button;
        }
    };
    player.ScreenshotShapes("arena/defence-placing", {{1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}},
                            clearOfTheCards);
    player.ExpectFitsEveryShape("arena/defence-placing");
    player.Tap(ByMethod("UIArenaPositioningHUD.OnClickSave"));
    player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
    WaitForLobby();
    server.Settle();
    player.Wait(1);
    EXPECT_NE(league->GetDefenceDeck()->GetPosition(0), 0) << "The server kept the place";

    // A league battle: placed, started by hand, fought to its end and its result.
    for (int slot = 0; slot < heroes.Count(); ++slot)
        league->GetAttackDeck()->SetCharacter(slot, heroes[slot]->UID());
    FetchLeagueOpponents();
    NetworkManager::RequestStartPvP(league->GetAttackDeck(), 1);
    WaitForScene(GameConstants::SCENE_NAME_ARENA);
    WaitForStatus(player, PLAY_STATUS::POSITIONING, 10);
    player.WaitFor(ByMethod("UIArenaHUD.OnClickStart"));
    player.Wait(2);
    DragHero(player, ActorManager::partyLeader(), {80, -40});
    // The two teams stand over as large a share of a tall window's height as of a wide one's, where on a narrow phone
    // they stood in a band of its middle, each figure a finger's width tall; shapes come one after another, as a live
    // resize brings them.
    const auto tallAsOnAWideWindow = [](int width, int height) {
        float top = float(height), bottom = 0;
        for (const auto& actor : ActorManager::actors()) {
            const float y = OnScreen(actor).y;
            top = Math::Min(top, y);
            bottom = Math::Max(bottom, y);
        }
        EXPECT_GT((bottom - top) / float(height), 0.3f) << width << "x" << height;
    };
    player.ScreenshotShapes("", {{1280, 720}, {432, 768}, {2560, 1080}, {720, 1280}, {1024, 768}}, tallAsOnAWideWindow);
    player.ScreenshotShapes("arena/league-placing");
    player.ExpectFitsEveryShape("arena/league-placing");
    player.Tap(ByMethod("UIArenaHUD.OnClickStart"));
    WaitForStatus(player, PLAY_STATUS::FIGHTING, 5);
    EXPECT_NE(league->GetAttackDeck()->GetPosition(0), 0) << "The places went into the attack deck";
    player.Wait(4);
    // The steering buttons stand clear of the party's strip at each shape; on a tall one, above it. The cards stand
    // within the strip's background.
    const auto clearOfTheStrip = [](int, int) {
        const auto strip = ByName("Strip").Shown(), controls = ByName("Controls").Shown();
        ASSERT_EQ(strip.Count(), 1);
        ASSERT_EQ(controls.Count(), 1);
        EXPECT_FALSE(Canvas::ScreenRectOf(*controls[0]).Overlaps(Canvas::ScreenRectOf(*strip[0])));
        ExpectCardsWithinTheirStrip();
    };
    player.ScreenshotShapes("", {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}}, clearOfTheStrip);
    player.ScreenshotShapes("arena/league-fight");
    player.ExpectFitsEveryShape("arena/league-fight");
    player.WaitUntil(
        "the end", [] { return ArenaScene::isFinishRequested(); }, 400);
    player.WaitFor(ByMethod("UIPanelArenaResult.OnClickContinue"), 20);
    player.Wait(3);
    ASSERT_EQ(ArenaScene::playStatus(), PLAY_STATUS::WIN);
    // The camera has come close to the winners' faces, and no bar, skill name or number lies over them.
    EXPECT_TRUE(SceneManager::FindComponents<UIActorFloating>().IsEmpty());
    player.ScreenshotShapes("arena/league-result");
    player.ExpectFitsEveryShape("arena/league-result");
    // The back key continues, as the button does.
    player.Back();
    WaitForLobby();

    // A rift battle against a recorded team that the server offers.
    const auto rift = DimRiftManager::Instance();
    rift->RequestBasicInfo();
    server.Settle();
    player.Wait(1);
    for (int slot = 0; slot < heroes.Count(); ++slot)
        DimRiftDeck::GetDeck()->SetCharacter(slot, heroes[slot]->UID());
    const int power = Math::TruncateToInt(DimRiftDeck::GetDeck()->GetCombatPower());
    rift->RequestEnemies(power);
    server.Settle();
    player.WaitUntil(
        "a rift opponent", [&] { return !rift->listEnemies().IsEmpty(); }, 10);
    const auto enemy = rift->listEnemies().Values().First();
    const auto myDeck = DimRiftDeckInfo::RiftMyDeckInfoToServer(DimRiftDeck::GetDeck());
    const auto enemyDeck = DimRiftDeckInfo::RiftDeckInfoToServer(enemy);
    ASSERT_TRUE(myDeck && enemyDeck);
    OrvexRPGNetwork::Instance()->SEND_P_DIM_RIFT_START_REQ(UserManager::UserNo(), rift->CurrRiftNo(),
                                                           DimRiftDeck::GetDeck(), *myDeck, *enemyDeck);
    WaitForScene(GameConstants::SCENE_NAME_ARENA);
    WaitForStatus(player, PLAY_STATUS::FIGHTING, 10);
    player.Wait(3);
    player.Screenshot("arena/rift-fight");
    player.WaitUntil(
        "the end", [] { return ArenaScene::isFinishRequested(); }, 400);
    player.Wait(3);
    player.Screenshot("arena/rift-end");
    player.ExpectFitsEveryShape("arena/rift-end");
}

} // namespace
} // namespace orvex
