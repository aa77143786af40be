/*
 * Drives the guild war result panel through its public calls and a tapped button, and reads back
 * what a player would see and hear. The fixture spawns the sound manager, a canvas and the panel
 * below it, then hides the panel so that a test has to show it through InitGuildWarResult. One
 * test feeds it a win, a loss and no record; the other leaves by the exit and reads the static
 * modes that this sets.
 */
#include "features/guild/screens/UIPanelGuildWarResult.h"

#include "assets/AssetManager.h"
#include "foundation/SoundManager.h"
#include "lobby/hub/UILobbyScene.h"
#include "modes/pvp/ArenaScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "support/Content.h"
#include "support/Driver.h"
#include "support/GameContent.h"

namespace orvex {
namespace {

/// The guild war's result over a canvas, with the game's sound.
class GuildWarResult : public GameContentTest {
protected:
    GuildWarResult()
    {
        canvas->AddComponent<Canvas>();
        panel->SetActive(false);
        world.Step();
    }

    // The name must belong to a node with a Label below the panel, as neither lookup is checked.
    std::string TextOf(const std::string& name) const
    {
        return panel->node()->FindDescendant(name)->GetComponent<Label>()->text();
    }

    // False also while the panel itself is inactive, whatever the named node's own state.
    bool Shows(const std::string& name) const { return panel->node()->FindDescendant(name)->activeInHierarchy(); }

    /// The source that plays that music, if one does.
    Handle<AudioSource> Playing(const char* path) const
    {
        const auto clip = AssetManager::LoadAsset<AudioClip>(path);
        return sound->GetComponentsInChildren<AudioSource>().Find(
            [&](const auto& source) { return source->isPlaying(clip); });
    }

    static legacy::Rpy_Guild_Battle_Finish Record(bool isWin, int coins, int guildPoints, int winPoints)
    {
        legacy::Rpy_Guild_Battle_Finish record;
        record.byWin = isWin ? 1 : 0;
        record.iGuildEmblem = coins;
        record.iGuildPoint = guildPoints;
        // The count is narrowed to one byte, so 255 is the most that it holds and 256 would arrive
        // as 0.
        record.byWinPoint = uint8_t(winPoints);
        return record;
    }

    Handle<SoundManager> sound = Spawn<SoundManager>("Resource/SoundManager");
    Handle<Node> canvas = Node::Create("Canvas");
    // Members are built in the order of their declaration, so the canvas has to stand above the
    // panel that is spawned under it.
    Handle<UIPanelGuildWarResult> panel =
        Spawn<UIPanelGuildWarResult>("010_Bundles/UI/Ingame/GuildWarResultPanel", canvas);
    Driver player{world};
};

TEST_F(GuildWarResult, ShowsTheRecordsOutcomeAndNumbersWithItsMusicFadedInAndPlayedOnce)
{
    struct {
        const char* name;
        std::optional<legacy::Rpy_Guild_Battle_Finish> record;
        bool win;
        const char *coins, *guildPoints, *winPoints;
        const char* music;
    } cases[] = {
        {"a win", Record(true, 1250, 340, 3), true, "1250", "340", "3", UIPanelGuildWarResult::BgmWin},
        {"a loss", Record(false, 80, 0, 0), false, "80", "0", "0", UIPanelGuildWarResult::BgmLose},
        {"no record", std::nullopt, true, "0", "0", "0", UIPanelGuildWarResult::BgmWin},
    };
    for (const auto& c : cases) {
        // The cases share one panel, so it is hidden again to make each call show it anew.
        panel->SetActive(false);
        panel->InitGuildWarResult(c.record);
        EXPECT_TRUE(panel->node()->activeInHierarchy()) << c.name;
        EXPECT_EQ(Shows("Win"), c.win) << c.name;
        EXPECT_EQ(Shows("Lose"), !c.win) << c.name;
        EXPECT_EQ(TextOf("Coins"), c.coins) << c.name;
        EXPECT_EQ(TextOf("GuildPoints"), c.guildPoints) << c.name;
        EXPECT_EQ(TextOf("WinPoints"), c.winPoints) << c.name;

        // Ten steps of 0.05 s reach the middle of a one-second fade; the tolerance of 0.06 allows
        // for one step more or less.
        world.RunSeconds(0.5f, 0.05f);
        const auto music = Playing(c.music);
        ASSERT_TRUE(music) << c.name;
        EXPECT_FALSE(music->loop()) << c.name;
        EXPECT_NEAR(music->volume(), 0.5f, 0.06f) << c.name << ": half way through its fade";
        // At 1.1 s in all the fade is over, so the volume is compared exactly.
        world.RunSeconds(0.6f, 0.05f);
        EXPECT_EQ(music->volume(), 1) << c.name;
        player.Screenshot(std::string("guild/war-result-") + (c.win ? "win" : "lose"));
    }
}

TEST_F(GuildWarResult, ItsExitLeavesTheArenaForTheLobbyThatOffersTheGuildWarAgain)
{
    // The start mode is static and outlives a panel, so it is cleared first to show that the tap
    // sets it.
    UILobbyScene::startMode(UILobbyScene::START_MODE::NONE);
    panel->InitGuildWarResult(std::nullopt);
    player.Tap(ByMethod("UIPanelGuildWarResult.OnClickExit"));
    EXPECT_EQ(UILobbyScene::startMode(), UILobbyScene::START_MODE::RETRY_GUILD_WAR);
    EXPECT_EQ(ArenaScene::playMode(), ArenaScene::PLAY_MODE::NONE);
}

} // namespace
} // namespace orvex
