#include "hud/results/UIPanelResult.h"
#include "modes/pve/AdventureScene.h"
#include "net/NetworkManager.h"
#include "platform/scene/SceneManager.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "support/Journey.h"
#include "support/PlayerState.h"

namespace orvex {
namespace {

constexpr int FirstStage = 601010000;
constexpr float BattleSeconds = 240;

class Battles : public Journey {
protected:
    Handle<UIPanelResult> ResultPanel() const { return SceneManager::FindComponent<UIPanelResult>(); }

    /// Until the result panel has shown all it has to show.
    void WaitForResult(const std::string& picture)
    {
        WaitForScene(GameConstants::SCENE_NAME_ADVENTURE);
        player.WaitUntil(
            "the result", [&] { return ResultPanel() && ResultPanel()->node()->activeInHierarchy(); }, BattleSeconds);
        player.Wait(3);
        player.Screenshot("battle/" + picture);
    }

    void ExpectSameState(const char* step)
    {
        SCOPED_TRACE(step);
        server.Settle();
        EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
    }
};

TEST_F(Battles, AMissionIsWonAndTheLobbyFollows)
{
    EnterLobby();
    NetworkManager::RequestGameStart(FirstStage, uint8_t(AdventureDeck::CurrentDeckNo()), 0, 0);
    WaitForResult("mission-won");
    EXPECT_TRUE(ResultPanel()->isClear());
    ExpectSameState("a won mission");

    player.Tap(ByMethod("UIPanelResult.OnClickContinue"));
    WaitForLobby();
    EXPECT_EQ(AdventureScene::playMode(), PLAY_MODE::NONE);
}

} // namespace
} // namespace orvex
