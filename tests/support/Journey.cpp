/*
 * Drives the whole game from a test: prepares an account on the local server, launches the
 * application, and moves through lobby, battles and result by the driver's taps and waits.
 * Preparation has to come before Launch, since it sets the user number, the preferences and the
 * account that the game then starts with. Most steps end in a wait for a scene, window or reply,
 * so that the next tap finds its target. The free functions at the end look only at what is on the
 * screen or in the actor lists, and report through gtest expectations.
 */
#include "tests/support/Journey.h"

#include "assets/BundleManager.h"
#include "battle/actors/ActorManager.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "features/pvp/DimWarManager.h"
#include "foundation/GameConstants.h"
#include "hud/HudContext.h"
#include "hud/UIAdventureHUD.h"
#include "hud/UIIngameHUD.h"
#include "hud/results/UIPanelResult.h"
#include "lobby/hub/UILobbyScene.h"
#include "modes/pve/AdventureScene.h"
#include "modes/raid/RaidScene.h"
#include "net/NetworkManager.h"
#include "platform/io/BackgroundWork.h"
#include "platform/io/File.h"
#include "platform/io/Folders.h"
#include "platform/io/Preferences.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/PlatformSdk.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "screens/heroes/UIPanelCharacterInven.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/stages/MissionCells.h"
#include "screens/stages/UIPanelMissionSelect.h"
#include "server/game/StartingAccounts.h"
#include "startup/EngineManager.h"
#include "startup/LoadingScene.h"
#include "startup/LobbyLoginManager.h"
#include "startup/SceneObject.h"
#include "startup/popups/UIPopupTerms.h"
#include "state/AdventureDeck.h"
#include "state/TutorialKind.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "tests/support/Content.h"
#include "tests/support/GameContent.h"
#include "tests/support/League.h"
#include "tests/support/PlayerState.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {
namespace {

/// Longer than any battle of the adventure lasts before it ends by itself.
constexpr float BattleSeconds = 400;

} // namespace

// The config address is set here, before any Launch, so the game finds the local content server
// from its first request. The device's former state is already stored by then, because member
// initialisers run before this body.
Journey::Journey() : contentServer(PackedContentFolder() + "/served")
{
    Settings::current().clientConfigUrl = contentServer.configUrl();
    Device::ApplyLocale("en_US.UTF-8");
    // As the real servers, which ask a new account for its nickname.
    server.Switch([](server::Switches& switches) { switches.asksForNickname = true; });
}

Journey::~Journey()
{
    // Background work is waited out before the tables are cleared, so that no job runs while they
    // go. A test that never launched may have no table manager, hence the check. The device is
    // restored last, after the game that ran on it has gone.
    if (Vorn5DataManager::IsInstantiated()) {
        BackgroundWork::WaitUntilIdle();
        Vorn5DataManager::Instance()->ClearLoadedTable();
    }
    m_game.reset();
    BundleManager::ChangeDownloadBaseUrl("");
    Device::info() = m_formerDevice;
}

void Journey::EnterLobby(EAccount account)
{
    PrepareDownloadedPlayer(account);
    Launch();
    WaitForLobby();
}

void Journey::EnterGreetedLobby(const std::function<void(server::Turn&)>& change)
{
    // The change can only be applied between these steps: the preparation finds out the user
    // number, and the launch logs in to the account as it stands then.
    PrepareDownloadedPlayer(EAccount::VETERAN);
    if (change)
        server.Edit(userNumber, change);
    Launch();
    WaitForLobby();
    // The day's attendance is claimed by name, so a greeted lobby that does not offer it fails
    // here instead of passing through the general answers below.
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
}

void Journey::EnterLobbyAsNewcomer(const std::function<void(server::Turn&)>& change)
{
    PrepareDownloadedPlayer(EAccount::NEWCOMER);
    // This assigns the lessons instead of adding to them, which drops the guide bits that the
    // preparation has just set for a newcomer. The caller's change runs afterwards and so has the
    // last word.
    server.Edit(userNumber, [](server::Turn& turn) { turn.account.tutorials = server::NewcomerLessons; });
    if (change)
        server.Edit(userNumber, change);
    Launch();
    WaitForLobby();
}

void Journey::PrepareReturningPlayer(EAccount account)
{
    PlatformSdk::configuration().serviceUrl = server.platformUrl();
    PlatformSdk::Login("guest", nullptr);
    // The login's answer arrives while the world runs, and the number below can be read only once
    // the id is there.
    player.WaitUntil("the platform's login", [] { return !PlatformSdk::userId().empty(); });
    const std::string userId = PlatformSdk::userId();
    // Takes the digits at the end of the id: in "abc42" the last other character is at 2, so the
    // text from 3 on, "42", is parsed. An id of digits alone finds no such character, and npos + 1
    // wraps to 0, which keeps the whole id.
    userNumber = Text::Parse<int64_t>(userId.substr(userId.find_last_not_of("0123456789") + 1));

    // Set on each call, for newcomers too, so that preparing a newcomer after a veteran turns it
    // off again.
    server.Switch([&](server::Switches& switches) { switches.makesVeterans = account == EAccount::VETERAN; });
    // A returning newcomer saw the guides of the first visit then.
    server.Edit(userNumber, [&](server::Turn& turn) {
        // Each kind is a bit of the account's tutorials, so they are added with "or" and lessons
        // already marked stay marked. A veteran's are left as the server made them.
        if (account == EAccount::NEWCOMER)
            for (const auto kind :
                 {TUTORIAL_KIND::GUIDE_QUEST, TUTORIAL_KIND::FIRST_MISSION, TUTORIAL_KIND::TEAM_SET,
                  TUTORIAL_KIND::CLEAR_GRADE, TUTORIAL_KIND::KESTREL_LEVELUP, TUTORIAL_KIND::KESTREL_EQUIP_UPGRADE,
                  TUTORIAL_KIND::KESTREL_UPGRADE, TUTORIAL_KIND::KESTREL_SUMMON, TUTORIAL_KIND::QUEST})
                turn.account.tutorials |= int64_t(kind);
    });

    Preferences::SetInt(UIPopupTerms::SERVICE_TERMS, 1);
    Vorn5DataManager::savedUserID(ToText(userNumber));
}

void Journey::PrepareDownloadedPlayer(EAccount account)
{
    PrepareReturningPlayer(account);
    GameContent::FillBundleCache();
}

void Journey::Launch()
{
    // The old game has to be gone before the preferences are read again, so that what its shutdown
    // saves is included; emplace alone would leave no room between the two. On a first launch
    // nothing is reloaded, and the prepared preferences stand as they are.
    if (m_game) {
        m_game.reset();
        Preferences::Reload();
    }
    m_game.emplace();
}

// The preferences file is read before the game is destroyed and put back after, which undoes
// whatever the shutdown writes. If there was no file, the one that the shutdown may have left is
// deleted. The reload then brings the preferences in memory in line with the file.
void Journey::EndAbruptly()
{
    const std::string file = Path::Combine(Folders::data(), "preferences.json");
    const std::optional<std::string> written =
        File::Exists(file) ? std::optional(File::ReadAllText(file)) : std::nullopt;
    m_game.reset();
    if (written)
        File::WriteAllText(file, *written);
    else
        File::Delete(file);
    Preferences::Reload();
}

// The scene can be up before the login is through, so both are waited for.
void Journey::WaitForLobby()
{
    WaitForScene(GameConstants::SCENE_NAME_LOBBY);
    player.WaitUntil("the login", [] { return LobbyLoginManager::loginProgress() == LOBBY_LOGIN_PROGRESS::FINISHED; });
}

void Journey::WaitForScene(const std::string& sceneName)
{
    // A scene that loads a map in its own place is known by the object that it leaves behind.
    bool hasLoaded = false;
    player.WaitUntil("the scene " + sceneName, [&] {
        hasLoaded = hasLoaded || SceneManager::FindScene(sceneName);
        const auto survivor = SceneObject::currentScene();
        // Having seen the scene is not enough: the engine must also have stopped loading and the
        // loading screen's component must be gone, all in the same poll.
        return (hasLoaded || (survivor && survivor->node()->name() == sceneName)) && !EngineManager::isSceneLoading() &&
               !SceneManager::FindComponent<LoadingScene>();
    });
}

void Journey::WaitForBattle()
{
    WaitForScene(GameConstants::SCENE_NAME_ADVENTURE);
    // The scene's object exists before its battle is set up, so the scene's own flag is asked as
    // well.
    player.WaitUntil("the battle's set-up", [] {
        const auto scene = AdventureScene::currentAdventureScene();
        return scene && scene->IsSceneStarted();
    });
}

Relaunch Journey::OwnRelaunch()
{
    // The functions hold a pointer to this fixture and must not be called after it is destroyed.
    // They give a helper outside the class access to protected methods.
    return {[this] { Launch(); }, [this] { WaitForLobby(); },
            [this](const std::string& sceneName) { WaitForScene(sceneName); }};
}

// A wrong mode is recorded but does not stop the test, so the picture is still taken.
void Journey::EnterBattle(const std::string& picture, PLAY_MODE mode)
{
    WaitForBattle();
    EXPECT_EQ(AdventureScene::playMode(), mode);
    player.Wait(3);
    player.Screenshot(picture + "-fight");
}

void Journey::FinishBattle(const std::string& picture)
{
    player.WaitUntil("the result", &IsBattleResultShown, BattleSeconds);
    player.Wait(3);
    player.Screenshot(picture + "-result");
    SCOPED_TRACE(picture);
    // Requests still under way would make the two sides differ, so the server is settled before
    // they are compared. The comparison comes before the way back to the lobby, where greetings
    // change the account again. An empty text means no difference, and the trace names the battle
    // in a failure.
    server.Settle();
    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
    player.Tap(ByMethod("UIPanelResult.OnClickLobby"));
    WaitForLobby();
    player.WaitUntil("no wait", [] { return !GlobalTopUI::isWaiting(); });
    AnswerGreetings();
}

namespace {

/// Answers the greetings until the hub holds the focus, or until `stop` holds.
void AnswerGreetingsUnless(Driver& player, const std::function<void(int)>& beforeEach,
                           const std::function<bool()>& stop)
{
    using W = WindowNames;
    // Compares the focused window with the hub itself; with nothing focused the answer is no, even
    // if the hub is on the screen.
    const auto hubHasFocus = [] {
        const auto focused = UIFocusWindow::GetFocusedWindow();
        return focused && focused == UILobbyScene::lobbySceneUI();
    };
    const Target eventDay = InWindow(W::EVENT_PACKAGE_WINDOW_NAME, ByMethod("UIEventAttendItem.OnClickReceive"));
    int answered = 0;
    // Sixteen rounds bound the loop, so a popup that keeps coming back ends in the failure below
    // instead of hanging the test. A round in which the hub held the focus only briefly counts
    // too.
    for (int greeting = 0; greeting < 16; ++greeting) {
        player.Wait(0.5f);
        // Asked before anything is tapped, so the window that the caller waits for is left open
        // and unanswered.
        if (stop && stop())
            return;
        if (hubHasFocus()) {
            // The next greeting opens as the hub takes the focus back; one that has not come within a second is none.
            player.Wait(1);
            if (hubHasFocus())
                return;
            continue;
        }
        // Numbers start at 0 and count only greetings about to be answered: after one greeting, a
        // round spent on the hub and a second greeting, the calls get 0 and 1.
        if (beforeEach)
            beforeEach(answered++);
        const auto closeOf = [](const char* window) { return InWindow(window, ByMethod("OnClickClose")); };
        // The order matters: the event's day is claimed before that same window's close button is
        // considered, otherwise the gift would be left behind. Claim goes before OK, and Back is
        // for windows that offer none of these.
        if (player.CanTap(eventDay))
            player.Tap(eventDay);
        else if (player.CanTap(closeOf(W::PACKAGE_POPUP)))
            player.Tap(closeOf(W::PACKAGE_POPUP));
        else if (player.CanTap(closeOf(W::EVENT_PACKAGE_WINDOW_NAME)))
            player.Tap(closeOf(W::EVENT_PACKAGE_WINDOW_NAME));
        else if (player.CanTap(ByText("Claim")))
            player.Tap(ByText("Claim"));
        else if (player.CanTap(ByText("OK")))
            player.Tap(ByText("OK"));
        else
            player.Back();
    }
    ADD_FAILURE() << "the lobby keeps a popup in front";
}

} // namespace

void AnswerGreetings(Driver& player, const std::function<void(int)>& beforeEach)
{
    AnswerGreetingsUnless(player, beforeEach, {});
}

void AnswerGreetingsUntil(Driver& player, std::string_view window)
{
    // Keeps its own copy of the name, as a string_view need not outlive or end like the string
    // that the lookup takes.
    const auto greets = [name = std::string(window)] {
        const Handle<Node> instance = UIWindowManager::FindInstance(name);
        return instance && instance->activeInHierarchy();
    };
    AnswerGreetingsUnless(player, {}, greets);
    // Asked again because the loop also ends when the hub keeps the focus or the rounds run out.
    EXPECT_TRUE(greets()) << "the lobby does not greet the player with " << window;
}

void Journey::OpenTile(const std::string& text)
{
    OpenTile(ByText(text));
}

void Journey::OpenTile(const Target& tile)
{
    player.ScrollTo(tile);
    player.Tap(tile);
    // The reply is waited for first; the further second lets the opened screen settle.
    player.WaitUntil("no wait", [] { return !GlobalTopUI::isWaiting(); });
    player.Wait(1);
}

void Journey::ChooseFirstHellStage()
{
    player.Tap(ByText("Adventure"));
    player.WaitFor(ByMethod("UIStageInfo.OnClickStart"));
    player.Tap(ByText("Hell"));
    // The hell start button shows that the map has switched over; before that, the first area
    // found could belong to the map shown earlier.
    player.WaitFor(ByField("UIStageInfo", "m_objBtnHellModeStart"));
    const auto map = UIWindowManager::Find<UIPanelMissionSelect>(WindowNames::MAP_SELECT_WINDOW_NAME);
    player.Tap(map->GetComponentsInChildren<UIPanelMissionAreaItem>()[0]);
    player.Wait(0.5f);
    // The stages are looked up only after the area is tapped and has had its half second, so that
    // they are those of the chosen area.
    player.Tap(map->GetComponentsInChildren<UIPanelMissionStageItem>()[0]);
    player.Wait(0.5f);
}

void Journey::EnterGuildRaid()
{
    OpenTile(ByMethod("UILobbyScene.OnClickGuildRaid"));
    player.TapFirstOnceSettled(ByMethod("UIPanelGuildRaid.OnClickRaidSlot"));
    player.Tap(ByMethod("UIPanelGuildRaidReady.OnClickRaidReady"));
    player.WaitFor(ByMethod("UIPanelTeamSet.OnClickStartGuildRaid"));
    // If picking the heroes fails fatally, this returns before the start is tapped. A fatal
    // failure leaves only this method, so a caller that must not go on has to check for it.
    ASSERT_NO_FATAL_FAILURE(PickFirstHeroes(player, AdventureDeck::SIZE));
    player.Tap(ByMethod("UIPanelTeamSet.OnClickStartGuildRaid"));
    WaitForScene(GameConstants::SCENE_NAME_RAID);
}

void Journey::StartGuildRaidOnAuto()
{
    player.Tap(ByMethod("UIPanelTeamSet.OnClickStartGuildRaid"));
    WaitForScene(GameConstants::SCENE_NAME_RAID);
    player.WaitUntil(
        "the raid's fight", [] { return RaidScene::playStatus() == RaidScene::PLAY_STATUS::FIGHTING; }, 30);
    // The button is a switch, so it is tapped only while Auto is off; a tap with Auto already on
    // would turn it off.
    if (!SceneObject::IsAutoPlay())
        player.Tap(ByMethod("UIControlHUD.OnClickAutoPlay"));
}

void Journey::StartMission(float seconds, const std::string& screenshot)
{
    player.Tap(ByMethod("OnClickStartMission"));
    WaitForScene(GameConstants::SCENE_NAME_ADVENTURE);
    player.Wait(seconds);
    player.Screenshot(screenshot);
}

bool IsWindowShown(const std::string& windowName)
{
    // A window can exist while hidden, so its instance alone does not count as shown.
    const auto window = UIWindowManager::FindInstance(windowName);
    return window && window->activeInHierarchy();
}

bool IsBattleResultShown()
{
    const auto panel = SceneManager::FindComponent<UIPanelResult>();
    return panel && panel->node()->activeInHierarchy();
}

void Journey::ClaimDailyQuest(const std::string& screenshot)
{
    player.Tap(ByText("Quests"));
    player.Tap(ByText("Daily"));
    player.Wait(1);
    player.Screenshot(screenshot);
    // Limited to the quest window, so a Claim button in another window is not taken.
    player.Tap(InWindow(WindowNames::QUEST_RE_WINDOW_NAME, ByText("Claim")));
    player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));
}

void Journey::WaitForTheFight()
{
    player.WaitUntil(
        "the fight", [] { return AdventureScene::playStatus() == PLAY_STATUS::FIGHTING; }, 60);
}

void Journey::TapTheStoryToTheResult()
{
    const Target nextLine = ByMethod("UIDialogScreen.OnTapNext");
    player.WaitUntil(
        "the result",
        [&] {
            // The condition also does the tapping: each poll moves the story on by at most one
            // line. The result is asked first, so no line is tapped once it shows, and again after
            // the tap, which may have brought it up.
            if (!IsBattleResultShown() && player.CanTap(nextLine))
                player.Tap(nextLine);
            return IsBattleResultShown();
        },
        400);
}

bool IsAiming()
{
    // Without a manager there is no aim, and the first test keeps Instance from being called then.
    return SkillCastManager::IsInstantiated() && SkillCastManager::Instance()->IsStartCast();
}

List<Handle<ActorController>> FightersNearTheLeader(float reach)
{
    // The party goes in whole, fallen members included; only foes are filtered by life and
    // distance. A foe at exactly the reach is left out.
    List<Handle<ActorController>> fighters = ActorManager::partyMembers();
    const auto leader = ActorManager::partyLeader();
    if (!leader) {
        ADD_FAILURE() << "the party has no leader";
        return fighters;
    }
    for (const auto& enemy : ActorManager::enemies()) {
        if (enemy && !enemy->IsDead() && Vector3::Distance(enemy->position(), leader->position()) < reach)
            fighters.Add(enemy);
    }
    return fighters;
}

void ExpectBetweenTheCardsAndTheTopRow(const List<Handle<ActorController>>& fighters, int width, float height,
                                       const std::optional<Rect>& cancelMark)
{
    const Rect top = Canvas::ScreenRectOf(*ByName("Options").Shown().First());
    const Rect cards = Canvas::ScreenRectOf(*ByName("Strip").Shown().First());
    for (const auto& fighter : fighters) {
        if (!fighter || fighter->IsDead())
            continue;
        // The feet and a point above them are both projected, so a fighter whose feet are clear
        // but whose head is under the top row fails. Screen heights grow upwards: with cards up to
        // 200 and the top row from 900, a spot at 201 passes and one at 200 does not.
        for (const Vector3 point : {fighter->position(), fighter->position() + Vector3{0, height, 0}}) {
            const Vector3 onScreen = HudContext::BattleCamera()->WorldToScreenPoint(point);
            const Vector2 spot{onScreen.x, onScreen.y};
            EXPECT_TRUE(spot.y > cards.yMax() && spot.y < top.yMin() && spot.x > 0 && spot.x < float(width))
                << fighter->node()->name() << " stands at " << spot.x << ", " << spot.y << ", outside the "
                << "room between the cards, up to " << cards.yMax() << ", and the top row, from " << top.yMin();
            if (cancelMark)
                EXPECT_FALSE(cancelMark->Contains(spot)) << fighter->node()->name() << " stands on the cancel mark";
        }
    }
}

void Journey::AimTheFirstReadySkill()
{
    if (SceneObject::IsAutoPlay())
        player.Tap(ByMethod("OnClickAutoPlay"));
    // Forty tries with a quarter of a second between them give skills about ten seconds to become
    // ready. Every hero's first skill is tried before any second one.
    for (int attempt = 0; attempt < 40 && !IsAiming(); ++attempt) {
        for (const char* button : {"Skills/Skill1", "Skills/Skill2"}) {
            for (const auto& skill : ByName(button).Shown()) {
                // The aim is asked again before each tap, as a tap on another skill could disturb
                // an aim that has just begun. A tap that starts no aim simply lets the search go
                // on.
                if (!IsAiming() && player.CanTap(skill))
                    player.Tap(skill);
            }
        }
        if (!IsAiming())
            player.Wait(0.25f);
    }
    ASSERT_TRUE(IsAiming()) << "No hero has a skill to aim";
}

void OpenFirstOwnedHero(Driver& player)
{
    player.WaitUntil("the inventory", [] { return IsWindowShown(WindowNames::CHARACTER_INVEN_WINDOW_NAME); });
    const auto inven = UIWindowManager::Find<UIPanelCharacterInven>(WindowNames::CHARACTER_INVEN_WINDOW_NAME);
    const auto shelf = inven->node()->GetComponentInChildren<UIScrollKestrelList>();
    // The index found in the list of ids is used below for the cards, which relies on both being
    // in the same order. With no owned hero it is negative, and the assertion returns before it is
    // used.
    const int owned =
        shelf->m_iKestrelList().FindIndex([](int64_t id) { return bool(UserManager::GetCharacterID(int(id))); });
    ASSERT_GE(owned, 0) << "The player owns no hero";
    player.Tap(shelf->cards()[owned]);
    player.WaitUntil("the hero info", [] { return IsWindowShown(WindowNames::CHARACTER_WINDOW_NAME); });
}

void Journey::FetchLeagueOpponents()
{
    const auto league = DimWarManager::Instance();
    NetworkManager::RequestDimWarEnemies(league->weekId());
    server.Settle();
    // Settling the server does not show that the client has taken the reply in, so the client's
    // own entry is waited for, up to ten seconds.
    player.WaitUntil(
        "the opponents", [&] { return static_cast<bool>(league->GetEnemyUser(1)); }, 10);
    player.Wait(1.5f);
}

List<Ref<Character>> Journey::TeamHeroes()
{
    List<Ref<Character>> heroes;
    const auto deck = AdventureDeck::GetDeck();
    for (int slot = 0; slot < AdventureDeck::SIZE; ++slot) {
        // Empty slots are skipped, so a position in the result is not a slot number: with only
        // slots 0 and 2 filled, the hero of slot 2 is at 1.
        if (const auto hero = deck->GetCharacter(slot))
            heroes.Add(hero);
    }
    return heroes;
}

Ref<AdventureDeck> Journey::CopyMissionDeck(const Ref<AdventureDeck>& deck)
{
    const auto mission = AdventureDeck::GetDeck();
    // Writes every slot, so an empty mission slot also replaces what the deck held there. The deck
    // is changed in place and returned for convenience.
    for (int slot = 0; slot < AdventureDeck::SIZE; ++slot)
        deck->SetCharacter(slot, mission->GetCharacterId(slot));
    return deck;
}

/// The room in which the box `party` stands beside the result, walled by the window's edges, by the top of the cards
/// across the whole window, and by `walls`: as wide as the walls beside the box leave it, then as tall as the walls
/// above and below that width leave it.
Rect RoomAround(Rect party, Rect window, const List<Rect>& walls)
{
    // First the sides: only walls that share some height with the box count, and each narrows the
    // side of the box's centre on which it lies. With a box from 400 to 600 in a window 1000 wide,
    // a wall from 700 to 1000 at its height sets the right side to 700. A wall across the centre
    // narrows neither side.
    const Vector2 centre = party.center();
    float left = window.xMin(), right = window.xMax();
    for (const Rect& wall : walls) {
        if (wall.yMax() <= party.yMin() || wall.yMin() >= party.yMax())
            continue;
        if (wall.xMax() <= centre.x)
            left = Math::Max(left, wall.xMax());
        else if (wall.xMin() >= centre.x)
            right = Math::Min(right, wall.xMin());
    }
    // The cards bound the room across the whole window, so the higher of the two HUDs' card tops
    // is the floor before any wall is looked at.
    float floor = Math::Max(window.yMin(), Math::Max(UIAdventureHUD::CardsTop(), UIIngameHUD::StripTop()));
    float ceiling = window.yMax();
    // Then floor and ceiling, from the walls that reach into the width just found; this is why the
    // sides come first. With a right side of 700, a wall above the box that starts at 750 does not
    // lower the ceiling, while one from 300 to 650 does.
    for (const Rect& wall : walls) {
        if (wall.xMax() <= left || wall.xMin() >= right)
            continue;
        if (wall.yMax() <= centre.y)
            floor = Math::Max(floor, wall.yMax());
        else if (wall.yMin() >= centre.y)
            ceiling = Math::Min(ceiling, wall.yMin());
    }
    return Rect::MinMax({left, floor}, {right, ceiling});
}

std::string UnnamedSpeakers()
{
    std::string unnamed;
    List<Handle<Node>> boxes = ByName("Boxleft").Shown();
    boxes.AddRange(ByName("Boxright").Shown());
    for (const auto& box : boxes) {
        const Handle<Node> plate = box->FindDescendant("NamePlate");
        const Handle<Label> name = plate ? plate->GetComponentInChildren<Label>(true) : nullptr;
        const std::string speaker = name ? std::string(Text::Trim(name->plainText())) : std::string();
        // A shown plate names its speaker, and a box without a name has none to miss. A name that
        // is not empty implies a plate, so the plate can be used here.
        if (speaker.empty() || plate->activeInHierarchy())
            continue;
        // The plate's own label is passed over, since it would always begin with the name and hide
        // the lack.
        const auto line = box->GetComponentsInChildren<Label>().Find(
            [&](const Handle<Label>& label) { return !label->node()->IsChildOf(plate); });
        // A box with no line label counts as unnamed too. Names are joined with a space before
        // each, so one such box of Pip's gives " Pip".
        if (!line || !Text::Trim(line->plainText()).starts_with(speaker))
            unnamed += " " + speaker;
    }
    return unnamed;
}

void ExpectTheResultBelowTheTopRow(int width, int height)
{
    const auto result = SceneManager::FindComponent<UIPanelResult>();
    const std::optional<Rect> body = result ? result->BoxOnScreen() : std::nullopt;
    // Stops here without a result, as the loop below reads the box. The size given only labels the
    // failure.
    ASSERT_TRUE(body) << "no result";
    for (const Rect& piece : UIIngameHUD::TopRowsOnScreen())
        EXPECT_FALSE(body->Overlaps(piece))
            << "at " << width << "x" << height << " the result, from " << body->min().ToString() << " to "
            << body->max().ToString() << ", lies over the top row's piece at " << piece.min().ToString();
}

void ExpectThePartyAsTall(std::span<const PartyShare> shares, const Rect& party, int width, int height)
{
    // Shapes are matched by exact width and height, not by ratio, so each window size tested needs
    // its own entry.
    const auto shape = std::ranges::find_if(
        shares, [&](const PartyShare& each) { return each.width == width && each.height == height; });
    ASSERT_NE(shape, shares.end()) << width << "x" << height << " has no share";
    // With a share of 0.4 at a height of 1000, a box 380 tall gives 0.38 and fails, while one of
    // 400 passes.
    EXPECT_GE(party.height / float(height), shape->share)
        << "the party, from " << party.min().ToString() << " to " << party.max().ToString() << ", is small for the "
        << "window at " << width << "x" << height;
}

} // namespace orvex
