#include "battle/stage/cutscenes/TransformationCutSceneManager.h"
#include "foundation/StringData.h"
#include "lobby/hub/UILobbyScene.h"
#include "platform/device/Screen.h"
#include "screens/robots/UIPanelTitanframe.h"
#include "screens/robots/UIPanelTitanframeHanger.h"
#include "screens/robots/UIPanelTitanframeLobby.h"
#include "screens/robots/UIPanelTitanframePartsUpgrade.h"
#include "screens/robots/UIPopupTitanframePartsUpgrade.h"
#include "screens/robots/UIPopupTitanframeSkillInfo.h"
#include "screens/robots/UITitanframeItem.h"
#include "screens/robots/UITitanframePartsSlot.h"
#include "server/game/Turn.h"
#include "state/UserManager.h"
#include "tests/support/Journey.h"
#include "tests/support/PlayerState.h"
#include "tests/support/RobotCrew.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {
namespace {

constexpr int Hearthguard = 303200000, Breakwater = 302700000;
constexpr int HearthguardWeapon = 303200101, HearthguardPlating = 303200102, HearthguardCore = 303200103,
              HearthguardArms = 303200104;
/// Hearthguard comes back from a mission with this much.
constexpr int SpentEnergy = 40;

using LOBBY_MODE = UILobbyScene::LOBBY_MODE;

const Target HubBack = ByMethod("UILobbyScene.OnClickBackButton");

bool IsShown(const char* name)
{
    const Handle<Node> instance = UIWindowManager::FindInstance(name);
    return instance && instance->activeInHierarchy();
}

template <class Window>
Handle<Window> Shown(const char* name)
{
    const auto window = UIWindowManager::Find<Window>(name);
    return window && window->node()->activeInHierarchy() ? window : nullptr;
}

Handle<UIPanelTitanframeHanger> Hangar()
{
    return Shown<UIPanelTitanframeHanger>(WindowNames::TITANFRAME_HANGER_WINDOW_NAME);
}

int HangarRobot()
{
    const auto hangar = Hangar();
    return hangar && hangar->titanframeInfo() ? hangar->titanframeInfo()->TitanframeId() : 0;
}

Handle<UIPanelTitanframeLobby> RobotLobby()
{
    return Shown<UIPanelTitanframeLobby>(WindowNames::TITANFRAME_LOBBY_WINDOW_NAME);
}

Handle<UIPanelTitanframePartsUpgrade> PartWindow()
{
    return Shown<UIPanelTitanframePartsUpgrade>(WindowNames::TITANFRAME_PARTS_WINDOW_NAME);
}

bool IsResultShown()
{
    return bool(Shown<UIPopupTitanframePartsUpgrade>(WindowNames::TITANFRAME_PARTS_UPGRADE_POPUP_NAME));
}

/// From the hub, through the door, until the hangar shows a robot.
void EnterHangar(Driver& player)
{
    player.ScrollTo(ByText("Hangar"));
    player.Tap(ByText("Hangar"));
    player.WaitUntil(
        "the hangar", [] { return HangarRobot() != 0; }, 10);
}

/// In the part window: the chosen part's upgrade, confirmed.
void StartPartUpgrade(Driver& player)
{
    player.Tap(ByMethod("UIPanelTitanframePartsUpgrade.OnClickEnchantStart"));
    player.Tap(ByText("OK"));
}

LOBBY_MODE LobbyMode()
{
    const auto hub = UILobbyScene::lobbySceneUI();
    return hub ? hub->LobbyMode() : LOBBY_MODE::NONE;
}

Handle<UIPanelTitanframe> Collection()
{
    const auto window = UIWindowManager::Find<UIPanelTitanframe>(WindowNames::TITANFRAME_WINDOW_NAME);
    return window && window->node()->activeInHierarchy() ? window : nullptr;
}

Handle<UITitanframeItem> CollectionEntry(int robotId)
{
    const auto window = Collection();
    if (!window)
        return nullptr;
    for (const auto& item : window->Items())
        if (item->TitanframeId() == robotId)
            return item;
    return nullptr;
}

} // namespace

/// A veteran looks over the robots, obtains and equips a second one, upgrades a part in the robot base and charges
/// a robot's energy; whatever it changed, the server holds too after a fresh login.
TEST_F(Journey, Robots)
{
    PrepareReturningPlayer(EAccount::VETERAN);
    server.Edit(userNumber, [](server::Turn& turn) {
        turn.account.robots[Hearthguard].energy = {SpentEnergy, turn.now};
    });
    Launch();
    WaitForLobby();
    AnswerGreetings();
    const server::Account before = server.AccountOf(userNumber);
    ASSERT_EQ(before.equippedRobot, Hearthguard);

    // The collection shows the equipped robot, and the next one with its crew gathered.
    player.Tap(ByText("Robots"));
    player.WaitUntil("the collection", [] { return Collection() != nullptr; });
    player.Wait(1);
    player.Screenshot("robots/collection");
    EXPECT_EQ(Collection()->SelectedTitanframeId(), Hearthguard);
    player.Tap(ByMethod("UIPanelTitanframe.OnClickNextButton"));
    player.Wait(1);
    EXPECT_EQ(Collection()->SelectedTitanframeId(), Breakwater);
    player.Screenshot("robots/collection-next");
    // Under the hub's bar, its awakening at the foot of what it is, the whole crew is in sight in every shape, where on
    // a narrow phone the view showed the tops of their cards only.
    player.ScreenshotShapes(
        "robots/collection-next", {{1024, 768}, {800, 600}, {2560, 1080}, {720, 1280}, {432, 768}, {1280, 720}},
        [](int, int) { ExpectTheWholeCrewInSight(*Collection()->node()->FindDescendant("About")); });
    // So it is in the languages whose words run longer, on the narrow phone where the room is least.
    for (const auto& [language, name] :
         {std::pair{LANGUAGE::FRENCH, "french"}, std::pair{LANGUAGE::INDONESIAN, "indonesian"}}) {
        StringData::currentLanguage(language);
        // The robot shown again writes its words in the language.
        player.Tap(ByMethod("UIPanelTitanframe.OnClickNextButton"));
        player.Tap(ByMethod("UIPanelTitanframe.OnClickPrevButton"));
        player.Wait(1);
        player.ScreenshotShapes(std::string("robots/collection-next-") + name, {{432, 768}}, [](int, int) {
            ExpectTheWholeCrewInSight(*Collection()->node()->FindDescendant("About"));
        });
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);

    // Its crew is complete, so it is obtained for its gold; its cut scene plays, and it is equipped.
    ASSERT_TRUE(CollectionEntry(Breakwater));
    player.Tap(InWindow(WindowNames::TITANFRAME_WINDOW_NAME, ByText("Awaken")));
    player.Tap(ByText("OK"));
    player.WaitUntil("the robot", [] { return UserManager::CheckUserTitanframeReady(Breakwater); });
    player.WaitUntil("the cut scene", [] {
        return TransformationCutSceneManager::IsInstantiated() && TransformationCutSceneManager::Instance()->IsPlay();
    });
    player.Wait(1);
    // The back key skips the cut scene, step by step, and the collection stays.
    player.WaitUntil(
        "the cut scene's end",
        [&] {
            if (TransformationCutSceneManager::Instance()->IsPlay())
                player.Back();
            return !TransformationCutSceneManager::Instance()->IsPlay();
        },
        5);
    player.Wait(1);
    ASSERT_TRUE(Collection()) << "the back key closed the collection";
    player.Screenshot("robots/obtained");
    EXPECT_EQ(server.AccountOf(userNumber).gold, before.gold - 20'000);
    player.Tap(ByText("Equip"));
    server.Settle();
    player.Wait(0.5f);
    EXPECT_EQ(server.AccountOf(userNumber).equippedRobot, Breakwater);
    EXPECT_EQ(UserManager::GetEquippedTitanframeId(), Breakwater);
    player.Back();

    // Through the door into the hangar, on the robot that now leads; its skills open their popup.
    EnterHangar(player);
    player.Wait(3);
    player.ScreenshotShapes("robots/hangar");
    EXPECT_EQ(HangarRobot(), Breakwater);
    EXPECT_EQ(LobbyMode(), LOBBY_MODE::TITANFRAME_HANGER);
    player.Tap(InWindow(WindowNames::TITANFRAME_HANGER_WINDOW_NAME, ByText("Skills")));
    player.Tap(ByMethod("UITitanframeSkillIcon.OnClickSkillInfo"));
    player.WaitUntil("the skill popup", [] {
        return bool(Shown<UIPopupTitanframeSkillInfo>(WindowNames::POPUP_TITANFRAME_SKILL_INFO_NAME));
    });
    player.Wait(0.5f);
    player.Screenshot("robots/hangar-skill");
    // The back key closes the popup alone: no door leads out of the base, and the hangar stays.
    player.Back();
    player.Wait(3);
    EXPECT_FALSE(Shown<UIPopupTitanframeSkillInfo>(WindowNames::POPUP_TITANFRAME_SKILL_INFO_NAME));
    EXPECT_TRUE(UILobbyScene::lobbySceneUI()->node()->FindDescendant("RobotBase")->activeInHierarchy());
    EXPECT_EQ(HangarRobot(), Breakwater);

    // The robot lobby rides the rail to Hearthguard, and the back key waits for the ride.
    player.Tap(ByMethod("UIPanelTitanframeHanger.OnClickTitanframeIcon"));
    player.WaitUntil("the robot lobby", [] { return RobotLobby() != nullptr; });
    player.Wait(1);
    player.ScreenshotShapes("robots/robot-lobby");
    player.Tap(InWindow(WindowNames::TITANFRAME_LOBBY_WINDOW_NAME, ByText("Hearthguard")));
    EXPECT_TRUE(UIPanelTitanframeLobby::s_bIsMoveAnimation);
    player.Wait(0.8f);
    player.Screenshot("robots/rail");
    player.Back();
    player.WaitUntil(
        "the hangar of Hearthguard", [] { return HangarRobot() == Hearthguard; }, 10);
    EXPECT_EQ(LobbyMode(), LOBBY_MODE::TITANFRAME_HANGER) << "the back key did nothing during the ride";
    player.Wait(1);

    // Its energy is refilled for crystals.
    player.Tap(ByMethod("UIPanelTitanframeHanger.OnClickEnergyCharge"));
    player.Tap(ByText("OK"));
    server.Settle();
    player.Wait(0.5f);
    player.Screenshot("robots/hangar-refilled");
    const server::Account refilled = server.AccountOf(userNumber);
    EXPECT_EQ(refilled.robots[Hearthguard].energy.value, SpentEnergy + 50);
    EXPECT_LT(refilled.crystals, before.crystals);
    EXPECT_EQ(UserManager::GetUserTitanframeInfo(Hearthguard)->TitanframeEnergy(), SpentEnergy + 50);

    // Its weapon is upgraded and finished at once for crystals, into the result popup.
    player.Tap(ByField("UIPanelTitanframeHanger", "m_partsObject", 0));
    player.WaitUntil("the part window", [] { return PartWindow() != nullptr; });
    player.Wait(1);
    player.ScreenshotShapes("robots/parts");
    EXPECT_EQ(LobbyMode(), LOBBY_MODE::TITANFRAME_PARTS);
    StartPartUpgrade(player);
    player.Tap(player.WaitFor(ByMethod("UIPanelTitanframePartsUpgrade.OnClickResearchImmediately")));
    player.Tap(ByText("OK"));
    player.WaitUntil("the result", &IsResultShown);
    player.Wait(0.5f);
    player.ScreenshotShapes("robots/parts-result");
    player.Tap(InWindow(WindowNames::TITANFRAME_PARTS_UPGRADE_POPUP_NAME, ByText("OK")));
    server.Settle();
    const server::Account upgraded = server.AccountOf(userNumber);
    EXPECT_EQ(upgraded.robotParts.Get(HearthguardWeapon), 2);
    EXPECT_LT(upgraded.crystals, refilled.crystals);
    EXPECT_EQ(UserManager::crystalServer(), upgraded.crystals);

    // Its plating's upgrade runs out by the clock and is collected.
    player.Tap(PartWindow()->GetComponentsInChildren<UITitanframePartsSlot>()[1]);
    StartPartUpgrade(player);
    player.Tap(player.WaitFor(ByMethod("UIPanelTitanframePartsUpgrade.OnClickEnchantEnd"), 125));
    player.WaitUntil("the result", &IsResultShown);
    player.Tap(InWindow(WindowNames::TITANFRAME_PARTS_UPGRADE_POPUP_NAME, ByText("OK")));
    server.Settle();
    EXPECT_EQ(server.AccountOf(userNumber).robotParts.Get(HearthguardPlating), 2);
    EXPECT_TRUE(server.AccountOf(userNumber).partUpgrades.IsEmpty());

    // Its core's finish for crystals is asked a little before the clock runs out and confirmed after: the server
    // ends the upgrade free, and the game charges nothing either.
    player.Tap(PartWindow()->GetComponentsInChildren<UITitanframePartsSlot>()[2]);
    ASSERT_EQ(PartWindow()->partsType(), TitanframeInfo::PARTS_TYPE::CORE);
    StartPartUpgrade(player);
    player.WaitFor(ByMethod("UIPanelTitanframePartsUpgrade.OnClickResearchImmediately"));
    player.Wait(114);
    player.Tap(ByMethod("UIPanelTitanframePartsUpgrade.OnClickResearchImmediately"));
    player.WaitFor(ByText("Finish the upgrade of the Hearth Core now for 1 crystals?"));
    player.Wait(6);
    const int crystals = server.AccountOf(userNumber).crystals;
    player.Tap(ByText("OK"));
    player.WaitUntil("the result", &IsResultShown);
    player.Tap(InWindow(WindowNames::TITANFRAME_PARTS_UPGRADE_POPUP_NAME, ByText("OK")));
    server.Settle();
    EXPECT_EQ(server.AccountOf(userNumber).robotParts.Get(HearthguardCore), 2);
    EXPECT_EQ(server.AccountOf(userNumber).crystals, crystals);
    EXPECT_EQ(UserManager::crystalServer(), crystals);
    EXPECT_EQ(UserManager::GetUserTitanframeInfo(Hearthguard)->GetPartsIdByParts(HearthguardCore)->PartsLevel(), 2);
    EXPECT_FALSE(player.Sees(ByMethod("UIPanelTitanframePartsUpgrade.OnClickEnchantEnd")));

    // Its arms' upgrade runs out while the hangar is shown, and the hangar collects it with every finished one.
    player.Tap(PartWindow()->GetComponentsInChildren<UITitanframePartsSlot>()[3]);
    ASSERT_EQ(PartWindow()->partsType(), TitanframeInfo::PARTS_TYPE::ARMS);
    StartPartUpgrade(player);
    player.WaitFor(ByMethod("UIPanelTitanframePartsUpgrade.OnClickResearchImmediately"));
    player.Tap(HubBack);
    player.WaitUntil("the hangar again", [] { return HangarRobot() == Hearthguard; });
    player.Wait(121);
    player.Tap(InWindow(WindowNames::TITANFRAME_HANGER_WINDOW_NAME, ByText("Collect all")));
    player.Tap(ByText("OK"));
    player.WaitUntil("the result", &IsResultShown);
    player.Wait(0.5f);
    player.Screenshot("robots/hangar-collected");
    player.Tap(InWindow(WindowNames::TITANFRAME_PARTS_UPGRADE_POPUP_NAME, ByText("OK")));
    server.Settle();
    EXPECT_EQ(server.AccountOf(userNumber).robotParts.Get(HearthguardArms), 2);
    EXPECT_TRUE(server.AccountOf(userNumber).partUpgrades.IsEmpty());

    // A log-out during a ride leaves the back button alive after the next login.
    player.Tap(ByMethod("UIPanelTitanframeHanger.OnClickTitanframeIcon"));
    player.WaitUntil("the robot lobby", [] { return RobotLobby() != nullptr; });
    player.Tap(InWindow(WindowNames::TITANFRAME_LOBBY_WINDOW_NAME, ByText("Breakwater")));
    ASSERT_TRUE(UIPanelTitanframeLobby::s_bIsMoveAnimation);
    server.Kick(userNumber, EKickReason::KS_GM_USER_KICK);
    player.Wait(0.3f);
    player.Screenshot("robots/kicked-during-ride");
    // Back through the title, where the guest's login goes on by itself.
    player.Tap(player.WaitFor(ByText("OK")));
    WaitForLobby();
    AnswerGreetings();
    EXPECT_FALSE(UIPanelTitanframeLobby::s_bIsMoveAnimation);
    EnterHangar(player);
    player.Wait(3);
    player.Tap(ByMethod("UIPanelTitanframeHanger.OnClickTitanframeIcon"));
    player.WaitUntil("the robot lobby", [] { return RobotLobby() != nullptr; });
    player.Wait(1);
    player.Tap(HubBack);
    player.WaitUntil("the hangar from the back button", [] { return Hangar() != nullptr; });
    EXPECT_EQ(LobbyMode(), LOBBY_MODE::TITANFRAME_HANGER);
    player.Wait(1);
    player.Screenshot("robots/hangar-after-login");

    // A fresh login finds what the server holds.
    server.Settle();
    Launch();
    WaitForLobby();
    AnswerGreetings();
    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
    EXPECT_EQ(UserManager::GetEquippedTitanframeId(), Breakwater);
    EXPECT_EQ(UserManager::GetUserTitanframeInfo(Hearthguard)->GetPartsIdByParts(HearthguardWeapon)->PartsLevel(), 2);
}

} // namespace orvex

namespace orvex {

/// The back key pressed as soon as the hangar shows, while the door that led in still plays, does nothing: once it
/// restarted the door past the clip's switch, so that the door closed without switching back and left the base's
/// empty scene with nothing to tap. Once the door has gone, the back key leaves the base.
TEST_F(Journey, TheBackKeyWhileTheRobotBaseDoorPlaysWaitsForIt)
{
    EnterLobby(EAccount::VETERAN);
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    const LOBBY_MODE hubMode = LobbyMode();
    EnterHangar(player);
    ASSERT_TRUE(IsShown(WindowNames::POPUP_TITANFRAME_LOBBY_DOOR_NAME)) << "The door had played before the hangar";
    player.Back();
    player.WaitUntil(
        "the door to close", [] { return !IsShown(WindowNames::POPUP_TITANFRAME_LOBBY_DOOR_NAME); }, 10);
    player.Wait(1);
    EXPECT_EQ(LobbyMode(), LOBBY_MODE::TITANFRAME_HANGER);
    EXPECT_NE(HangarRobot(), 0);
    player.Back();
    player.WaitUntil(
        "the door out",
        [hubMode] { return !IsShown(WindowNames::POPUP_TITANFRAME_LOBBY_DOOR_NAME) && LobbyMode() == hubMode; }, 10);
    player.Tap(ByText("Hangar"));
}

} // namespace orvex
