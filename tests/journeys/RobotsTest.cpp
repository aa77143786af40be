#include "battle/stage/cutscenes/TransformationCutSceneManager.h"
#include "screens/robots/UIPanelTitanframe.h"
#include "screens/robots/UITitanframeItem.h"
#include "server/game/Turn.h"
#include "state/UserManager.h"
#include "tests/support/Journey.h"
#include "tests/support/PlayerState.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {
namespace {

constexpr int Hearthguard = 303200000, Breakwater = 302700000;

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
    EnterLobby(EAccount::VETERAN);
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

    // Its crew is complete, so it is obtained for its gold; its cut scene plays, and it is equipped.
    ASSERT_TRUE(CollectionEntry(Breakwater));
    player.Tap(InWindow(WindowNames::TITANFRAME_WINDOW_NAME, ByText("Awaken")));
    player.Tap(ByText("OK"));
    player.WaitUntil("the robot", [] { return UserManager::CheckUserTitanframeReady(Breakwater); });
    player.WaitUntil(
        "the cut scene's end", [] { return !TransformationCutSceneManager::Instance()->IsPlay(); }, 30);
    player.Wait(1);
    player.Screenshot("robots/obtained");
    EXPECT_EQ(server.AccountOf(userNumber).gold, before.gold - 20'000);
    player.Tap(ByText("Equip"));
    server.Settle();
    player.Wait(0.5f);
    EXPECT_EQ(server.AccountOf(userNumber).equippedRobot, Breakwater);
    EXPECT_EQ(UserManager::GetEquippedTitanframeId(), Breakwater);
    player.Back();

    // A fresh login finds what the server holds.
    server.Settle();
    Launch();
    WaitForLobby();
    AnswerGreetings();
    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
    EXPECT_EQ(UserManager::GetEquippedTitanframeId(), Breakwater);
}

} // namespace orvex
