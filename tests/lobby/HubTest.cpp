#include "foundation/VornDefines.h"
#include "lobby/hub/UILobbyScene.h"
#include "platform/device/Screen.h"
#include "platform/ui/Label.h"
#include "support/WindowTest.h"
#include "ui/GlobalTopUI.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using START_MODE = UILobbyScene::START_MODE;

/// The hub over every window of the game, as in the lobby.
class Hub : public GameContentTest {
protected:
    Hub()
    {
        UILobbyScene::RestoreDefaults();
        VornDefines::DOW_ENTRY_LIMIT_USER_LEVEL = 7;
        VornDefines::TOWER_ENTRY_LIMIT_USER_LEVEL = 12;
        VornDefines::FRIEND_OPEN_USER_LEVEL = 5;
        UserManager::UserLevel().Value(level);
    }

    void Start()
    {
        hubNode = Spawn("010_Bundles/UI/Lobby/Hub");
        windows = Spawn("010_Bundles/UI/Common/AllWindows");
        hub = hubNode->GetComponentInChildren<UILobbyScene>();
        world.RunFrames(3);
    }

    int level = 6;
    Handle<Node> topLayer = Spawn("Resource/GlobalTopUI");
    Handle<Node> windows;
    Handle<Node> hubNode;
    Handle<UILobbyScene> hub;
    Driver player{world};
};

TEST_F(Hub, IsTheLiveHubUntilItGoes)
{
    Start();
    EXPECT_EQ(UILobbyScene::lobbySceneUI(), hub);
    EXPECT_TRUE(hub->isStarted());
    EXPECT_TRUE(hub->isFocused());
    EXPECT_EQ(hub->LobbyMode(), UILobbyScene::LOBBY_MODE::LOBBY_2D);
    Destroy(hubNode);
    world.Step();
    EXPECT_FALSE(UILobbyScene::lobbySceneUI());
}

TEST_F(Hub, ShowsAContentLockedFromThreeLevelsBelowItsLevel)
{
    struct Case {
        int level;
        bool dowShown, dowLocked, towerShown;
    };
    // Daily dungeons open at 7, the tower at 12.
    for (const auto& c : {Case{2, false, false, false}, Case{3, false, false, false}, Case{4, true, true, false},
                          Case{6, true, true, false}, Case{7, true, false, false}, Case{9, true, false, true},
                          Case{12, true, false, true}}) {
        SCOPED_TRACE(c.level);
        UserManager::UserLevel().Value(c.level);
        if (!hub)
            Start();
        hub->RefreshLevelLimitContents();
        const auto tile = hubNode->FindDescendant("TileDow");
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->activeSelf(), c.dowShown);
        EXPECT_EQ(tile->Find("Lock")->activeSelf(), c.dowLocked);
        if (c.dowLocked)
            EXPECT_EQ(tile->Find("Lock")->GetComponentInChildren<Label>()->text(), "Opens at Lv.7");
        EXPECT_EQ(hubNode->FindDescendant("TileTower")->activeSelf(), c.towerShown);
    }
}

TEST_F(Hub, LevellingUpOpensWhatTheNewLevelUnlocks)
{
    level = 5;
    UserManager::UserLevel().Value(5);
    Start();
    EXPECT_TRUE(player.Sees(ByText("Opens at Lv.7")));
    UserManager::UserLevel().Value(7);
    world.Step();
    EXPECT_EQ(UILobbyScene::lastUserLevel(), 7);
    EXPECT_FALSE(player.Sees(ByText("Opens at Lv.7")));
    EXPECT_TRUE(player.Sees(ByText("Daily dungeons")));
}

TEST_F(Hub, TheBackKeyAsksToLeaveOnlyWhenTheHubIsInFront)
{
    Start();
    player.Back();
    player.WaitFor(ByText("Leave the game?"));
    player.Tap(ByMethod("UIPopup.OnClickNoEvent"));
    player.Step(2);
    EXPECT_TRUE(hub->isFocused());

    // Another window in front takes the key itself.
    const auto quests = UIWindowManager::Open<UIFocusWindow>("QUEST_RE");
    ASSERT_TRUE(quests);
    world.Step();
    player.Back();
    player.Step(2);
    EXPECT_FALSE(quests->activeSelf());
    EXPECT_FALSE(player.Sees(ByText("Leave the game?")));
    EXPECT_TRUE(hub->isFocused());
}

TEST_F(Hub, TheCurrencyBarFollowsTheWindowInFront)
{
    Start();
    const auto stamina = ByMethod("UILobbyScene.OnClickBuyStamina");
    const auto friends = ByMethod("UILobbyScene.OnClickFriendPoint");
    EXPECT_TRUE(player.Sees(stamina));
    hub->SetActiveContentPoint(UIFocusWindow::CONTENTS_POINT_TYPE::POWER_TOKEN);
    player.Step();
    EXPECT_FALSE(player.Sees(stamina));
    EXPECT_FALSE(player.Sees(friends));
    // A popup leaves the bar as it is; switching a slot off gives the hub's own bar back.
    hub->SetActiveContentPoint(UIFocusWindow::CONTENTS_POINT_TYPE::DONT_CARE);
    player.Step();
    EXPECT_FALSE(player.Sees(stamina));
    UILobbyScene::ShowDimRiftPoint(false);
    player.Step();
    EXPECT_TRUE(player.Sees(stamina));
    EXPECT_TRUE(player.Sees(friends));
}

TEST_F(Hub, ScreenshotsAtThreeShapes)
{
    level = 9;
    UserManager::UserLevel().Value(9);
    Start();
    player.Screenshot("lobby/hub-16x9");
    Screen::Resize(1024, 768);
    player.Step(2);
    player.Screenshot("lobby/hub-4x3");
    Screen::Resize(1600, 720);
    player.Step(2);
    player.Screenshot("lobby/hub-20x9");
}

} // namespace
} // namespace orvex
