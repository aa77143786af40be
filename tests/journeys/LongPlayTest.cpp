#include "foundation/Observable.h"
#include "hud/results/UIPanelResult.h"
#include "lobby/hub/UILobbyScene.h"
#include "modes/pve/AdventureScene.h"
#include "platform/render/Graphics.h"
#include "platform/runtime/Event.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneManager.h"
#include "server/game/Turn.h"
#include "tests/support/Journey.h"
#include "ui/UIFocusWindow.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace orvex {
namespace {

constexpr float BattleSeconds = 400;
/// The counts are compared with what they were after this many battles, once every screen of the road has been
/// opened, every asset of the first stage loaded and every cache filled.
constexpr int WarmBattles = 5;
/// The battles whose least counts make a level.
constexpr int LevelBattles = 5;
/// Enough for four levels of five battles and two of log-outs, in a minute of the sanitized suite; scripts/long-play
/// asks for 50 and 10.
constexpr int DefaultBattles = 25;
constexpr int DefaultLogOuts = 3;
/// Long enough for the level-up and quest banners to have gone.
constexpr float BannerSeconds = 5;

int64_t FromEnvironment(const char* name, int64_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoll(text, nullptr, 10) : fallback;
}

/// What a leak makes grow, taken in the lobby with nothing in flight.
struct Census {
    int objects = Object::liveCount();
    int nodes = Node::liveCount();
    int assets = Asset::liveCount();
    int listeners = AnyEvent::heldCount() + AnyObservable::heldCount();
};

std::string Describe(const Census& census)
{
    return Format("{0} objects, {1} nodes, {2} assets, {3} listeners", census.objects, census.nodes, census.assets,
                  census.listeners);
}

/// The least of each count over `count` censuses from `first` on.
Census LeastOf(const List<Census>& censuses, int first, int count)
{
    Census least = censuses[first];
    for (int at = first + 1; at < first + count; ++at) {
        least.objects = Math::Min(least.objects, censuses[at].objects);
        least.nodes = Math::Min(least.nodes, censuses[at].nodes);
        least.assets = Math::Min(least.assets, censuses[at].assets);
        least.listeners = Math::Min(least.listeners, censuses[at].listeners);
    }
    return least;
}

/// What a lobby that is warm may hold beyond its first level, and no leak can stay under for long: a few objects for
/// what a level-up adds to the hub (25 at level 41) and the skills that the last battle's meter holds, and a few of
/// the listeners that a list drops only when it next changes. Over 40 battles the levels of the listeners lay
/// between 275 and 283 without growing, so their slack is wider than that spread; a listener left by each battle
/// still exceeds it by the last level of the default play.
constexpr Census Slack{.objects = 40, .nodes = 0, .assets = 0, .listeners = 12};

void ExpectLevel(const Census& now, const Census& warm)
{
    SCOPED_TRACE(Describe(now) + ", and once warm " + Describe(warm));
    EXPECT_LE(now.objects, warm.objects + Slack.objects);
    EXPECT_LE(now.nodes, warm.nodes + Slack.nodes);
    EXPECT_LE(now.assets, warm.assets + Slack.assets);
    EXPECT_LE(now.listeners, warm.listeners + Slack.listeners);
}

/// A kilobyte figure of this process from /proc/self/status, such as "VmHWM".
long StatusKilobytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":"))
            return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    }
    return 0;
}

bool IsResultShown()
{
    const auto panel = SceneManager::FindComponent<UIPanelResult>();
    return panel && panel->node()->activeInHierarchy();
}

/// A player who comes back to the game day after day: mission after mission from the map to its result and back to
/// the lobby, now and then logging out and in again. After each battle and each log-out the lobby holds as many
/// objects, nodes, assets and listeners as it did once it was warm.
///
/// `ORVEX_LONG_PLAY_BATTLES` and `ORVEX_LONG_PLAY_LOGOUTS` ask for a longer run. `ORVEX_LONG_PLAY_FIGURES` names a
/// file that gets a line of memory figures after each battle (scripts/long-play reads it); the game is then drawn
/// once a second, as a window would draw it, so that the figures hold what the renderer keeps.
class LongPlay : public Journey {
protected:
    static constexpr int FramesBetweenDrawings = 60;

    ~LongPlay() override
    {
        if (m_figures)
            world.beforeFrame = m_formerBeforeFrame;
    }

    void DrawNowAndThen()
    {
        m_formerBeforeFrame = world.beforeFrame;
        world.beforeFrame = [this] {
            if (m_formerBeforeFrame)
                m_formerBeforeFrame();
            if (++m_framesSinceDrawing >= FramesBetweenDrawings) {
                m_framesSinceDrawing = 0;
                Graphics::DrawFrame();
            }
        };
    }

    void PlayMission()
    {
        RefillStamina();
        player.Tap(ByText("Adventure"));
        player.Tap(ByMethod("UIStageInfo.OnClickStart"));
        player.Tap(ByMethod("OnClickStartMission"));
        WaitForScene(GameConstants::SCENE_NAME_ADVENTURE);
        player.WaitUntil("the result", &IsResultShown, BattleSeconds);
        player.Wait(3);
        player.Tap(ByMethod("UIPanelResult.OnClickLobby"));
        WaitForLobby();
        AnswerGreetings();
    }

    void LogOutAndIn()
    {
        player.Tap(ByMethod("UILobbyScene.OnClickOption"));
        player.Tap(ByText("Account"));
        player.Tap(ByText("Log out"));
        player.Tap(player.WaitFor(ByText("Play as a guest")));
        WaitForLobby();
        AnswerGreetings();
    }

    /// Answers the lobby's greetings and lets the lobby settle.
    void AnswerGreetings()
    {
        orvex::AnswerGreetings(player);
        player.Wait(BannerSeconds);
        server.Settle();
    }

    void RefillStamina()
    {
        server.Edit(userNumber, [](server::Turn& turn) {
            turn.account.stamina.value = 100;
            turn.account.stamina.time = turn.now;
        });
    }

    void WriteFigures(int battle)
    {
        if (!m_figures)
            return;
        // What the program holds: the chunks in use in the arenas, and the blocks mapped on their own.
        const struct mallinfo2 heap = mallinfo2();
        std::fprintf(m_figures, "%d %zu %ld %ld\n", battle, heap.uordblks + heap.hblkhd, StatusKilobytes("VmRSS"),
                     StatusKilobytes("VmHWM"));
        std::fflush(m_figures);
    }

    std::FILE* m_figures = nullptr;
    std::function<void()> m_formerBeforeFrame;
    int m_framesSinceDrawing = 0;
};

} // namespace

TEST_F(LongPlay, CountsReturnToTheirLevel)
{
    const int battles = static_cast<int>(FromEnvironment("ORVEX_LONG_PLAY_BATTLES", DefaultBattles));
    const int logOuts = static_cast<int>(FromEnvironment("ORVEX_LONG_PLAY_LOGOUTS", DefaultLogOuts));
    const char* figures = std::getenv("ORVEX_LONG_PLAY_FIGURES");
    m_figures = figures && *figures ? std::fopen(figures, "w") : nullptr;
    if (m_figures)
        DrawNowAndThen();

    EnterLobby(EAccount::VETERAN);
    AnswerGreetings();
    List<Census> afterBattles;
    List<Census> afterLogOuts;
    const int battlesBetweenLogOuts = Math::Max(battles / (logOuts + 1), 1);
    for (int battle = 1; battle <= battles && !HasFailure(); ++battle) {
        PlayMission();
        WriteFigures(battle);
        afterBattles.Add(Census());
        std::printf("After battle %d: %s\n", battle, Describe(afterBattles.Last()).c_str());
        if (battle % battlesBetweenLogOuts == 0 && afterLogOuts.Count() < logOuts) {
            LogOutAndIn();
            afterLogOuts.Add(Census());
            std::printf("After log-out %d: %s\n", afterLogOuts.Count(), Describe(afterLogOuts.Last()).c_str());
        }
    }
    ASSERT_GE(afterBattles.Count(), WarmBattles + 2 * LevelBattles) << "too short a play to tell a level";

    // The level of five battles in a row is the least that they left; a popup of one visit does not raise it.
    const Census warm = LeastOf(afterBattles, WarmBattles, LevelBattles);
    for (int first = WarmBattles + LevelBattles; first + LevelBattles <= afterBattles.Count(); first += LevelBattles) {
        SCOPED_TRACE(Format("battles {0} to {1}", first + 1, first + LevelBattles));
        ExpectLevel(LeastOf(afterBattles, first, LevelBattles), warm);
    }
    // A log-out keeps the last battle's damage meter until the next battle, so its level is one of its own, taken at
    // the first log-out after the warm battles.
    const int warmLogOut = WarmBattles / battlesBetweenLogOuts;
    ASSERT_GE(afterLogOuts.Count(), warmLogOut + 2) << "too few log-outs to tell a level";
    for (int logOut = warmLogOut + 1; logOut < afterLogOuts.Count(); ++logOut) {
        SCOPED_TRACE(Format("log-out {0}", logOut + 1));
        ExpectLevel(afterLogOuts[logOut], afterLogOuts[warmLogOut]);
    }
    if (m_figures)
        std::fclose(m_figures);
}

} // namespace orvex
