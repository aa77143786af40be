#pragma once

#include "app/Application.h"
#include "foundation/GameConstants.h"
#include "platform/device/Device.h"
#include "server/content/ContentServer.h"
#include "tests/support/Driver.h"
#include "tests/support/LocalServer.h"
#include "tests/support/World.h"
#include "ui/UIWindowManager.h"

#include <gmock/gmock.h>

#include <span>

namespace orvex {

class ActorController;
class AdventureDeck;
class Character;

/// Answers what the lobby greets the player with until the hub holds the focus: the day's attendance gifts and the
/// event attendance's day are claimed (left unclaimed, they greet the player again only on the next day or login),
/// rewards and notices are acknowledged, and an offer's advert is closed. `beforeEach` is told of each greeting, by
/// its number, before it is answered.
void AnswerGreetings(Driver& player, const std::function<void(int)>& beforeEach = {});
/// Whether the window opened under that name is shown now.
bool IsWindowShown(const std::string& windowName);
/// The window opened under that name, where it is shown now.
template <class Window>
Handle<Window> ShownWindow(const std::string& windowName)
{
    const auto window = UIWindowManager::Find<Window>(windowName);
    return window && window->node()->activeInHierarchy() ? window : nullptr;
}
/// Whether a battle's result panel is shown now.
bool IsBattleResultShown();
/// Whether a skill's aim is under way.
bool IsAiming();
/// The party, and the foes within `reach` of its leader that still stand; a failure where the party has no leader.
List<Handle<ActorController>> FightersNearTheLeader(float reach);
/// Fails for each foot and head, `height` above the feet, of `fighters` still standing that the battle's camera shows
/// outside the band between the cards and the HUD's top row, outside the window's `width`, or on `cancelMark`.
void ExpectBetweenTheCardsAndTheTopRow(const List<Handle<ActorController>>& fighters, int width, float height,
                                       const std::optional<Rect>& cancelMark = std::nullopt);
/// The room in which the box `party` stands beside a battle's result, walled by the window's edges, by the top of the
/// cards across the whole window, and by `walls`: as wide as the walls beside the box leave it, then as tall as the
/// walls above and below that width leave it.
Rect RoomAround(Rect party, Rect window, const List<Rect>& walls);
/// The least share of a window's height, at a shape of window, that the box round the winners takes in the look at
/// them.
struct PartyShare {
    int width;
    int height;
    float share;
};
/// Fails where a battle's result lies over a piece of the HUD's top row.
void ExpectTheResultBelowTheTopRow(int width, int height);
/// Fails where the box `party` takes less of the window's height than `shares` gives its shape, or where they give it
/// none.
void ExpectThePartyAsTall(std::span<const PartyShare> shares, const Rect& party, int width, int height);

/// The speakers of the speech boxes shown that say nowhere who speaks: whose name plate is hidden and whose line does
/// not begin with the name, apart by spaces; empty where each box names its speaker, or its line has none.
std::string UnnamedSpeakers();

/// `AnswerGreetings` until that window greets the player, which is left open; a failure if it never comes.
void AnswerGreetingsUntil(Driver& player, std::string_view window);

/// In the hero inventory: the first hero that the player owns is tapped, until its information shows.
void OpenFirstOwnedHero(Driver& player);

/// A journey's own `Launch`, `WaitForLobby` and `WaitForScene`, for a player kept outside the fixture that quits the
/// game and starts it again.
struct Relaunch {
    std::function<void()> launch;
    std::function<void()> waitForLobby;
    std::function<void(const std::string&)> waitForScene;
};

/// The whole game, started as `orvex` starts it, against the local servers and played through the driver.
///
///     TEST_F(Journey, BuysGold)
///     {
///         EnterLobby(EAccount::VETERAN);
///         player.Tap(ByText("Shop"));
///         EXPECT_EQ(server.AccountOf(userNumber).gold, ...);
///     }
class Journey : public testing::Test {
protected:
    enum class EAccount { NEWCOMER, VETERAN };

    Journey();
    ~Journey() override;

    /// `PrepareReturningPlayer`, `Launch` and `WaitForLobby`, with the bundles already downloaded.
    void EnterLobby(EAccount account = EAccount::VETERAN);
    /// `EnterLobby` of the veteran, whose account `change` alters first, with the day's attendance claimed and the
    /// other greetings answered.
    void EnterGreetedLobby(const std::function<void(server::Turn&)>& change = {});
    /// The first visit of a new account, whose first battle is behind it and nothing else, not even the lobby's guides;
    /// `change` alters the account first.
    void EnterLobbyAsNewcomer(const std::function<void(server::Turn&)>& change = {});

    /// Leaves on the device and the servers what an earlier session would have: accepted terms, a guest's login, and a
    /// character in the first group. Change the account with `server.Edit(userNumber, ...)` before the launch.
    void PrepareReturningPlayer(EAccount account = EAccount::VETERAN);
    /// `PrepareReturningPlayer`, with the bundles already downloaded.
    void PrepareDownloadedPlayer(EAccount account = EAccount::VETERAN);
    /// Starts the game. One that is running is quit first, and only what it saved is left.
    void Launch();
    /// Ends the running game as a kill or a crash would: only what it had written by then is left, and nothing of its
    /// shutdown reaches the preferences.
    void EndAbruptly();
    /// Until the login has finished and the loading screen is gone.
    void WaitForLobby();
    /// Until that scene is loaded and the loading screen is gone.
    void WaitForScene(const std::string& sceneName);
    /// Until the adventure scene is loaded and its battle set up.
    void WaitForBattle();
    /// This journey's `Launch` and waits, bound for a player kept outside it.
    Relaunch OwnRelaunch();
    /// `WaitForBattle`, where the battle is checked to be of `mode`, and three seconds of its fight, whose picture is
    /// `picture` + "-fight".
    void EnterBattle(const std::string& picture, PLAY_MODE mode);
    /// Until the battle's result, whose picture is `picture` + "-result" once its rewards are revealed, where the
    /// client and the server agree on the player; then back to the lobby, with its greetings answered.
    void FinishBattle(const std::string& picture);

    /// `orvex::AnswerGreetings` by this journey's player.
    void AnswerGreetings(const std::function<void(int)>& beforeEach = {})
    {
        orvex::AnswerGreetings(player, beforeEach);
    }

    /// From the hub: the tile with that text, or that tile, scrolled into view and tapped, once the screen it opens has
    /// its reply and has settled.
    void OpenTile(const std::string& text);
    void OpenTile(const Target& tile);
    /// From the hub: the adventure's hell map, with the first stage of its first area chosen and its start button
    /// shown.
    void ChooseFirstHellStage();
    /// From the hub: the guild raid's first slot readied, the first heroes picked and the fight started, until the
    /// raid's scene is loaded.
    void EnterGuildRaid();
    /// From the guild raid's team screen: starts the fight against the guild's boss, and puts it on Auto once it is on.
    void StartGuildRaidOnAuto();
    /// From the team screen: starts the mission and plays on for `seconds` of the battle, then takes its picture.
    void StartMission(float seconds, const std::string& screenshot);
    /// From the lobby: opens the daily quests, takes their picture, and claims the first finished one's reward.
    void ClaimDailyQuest(const std::string& screenshot);
    /// In a battle against monsters: until its fight has begun.
    void WaitForTheFight();
    /// In a battle whose story speaks: each line tapped on, until the result shows.
    void TapTheStoryToTheResult();
    /// In a fight: Auto is turned off, and the first hero's skill that is ready takes the aim; a failure if none does.
    void AimTheFirstReadySkill();
    /// The league's opponents of the week, asked for with the attack deck as it stands, until the client has them.
    void FetchLeagueOpponents();
    /// The heroes of the player's mission team, in slot order.
    static List<Ref<Character>> TeamHeroes();
    /// A deck that the client keeps for itself gets the heroes of the mission deck.
    static Ref<AdventureDeck> CopyMissionDeck(const Ref<AdventureDeck>& deck);

    World world;
    LocalServer server{world};
    server::ContentServer contentServer;
    Driver player{world};
    /// Of the returning player.
    int64_t userNumber = 0;

private:
    DeviceInfo m_formerDevice = Device::info();
    std::optional<Application> m_game;
};

} // namespace orvex
