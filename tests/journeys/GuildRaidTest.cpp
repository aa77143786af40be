#include "state/guild/GuildRaid.h"
#include "battle/actors/ActorManager.h"
#include "battle/stage/cameras/FollowCamera.h"
#include "hud/UIIngameHUD.h"
#include "modes/raid/RaidScene.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "protocol/guild/GuildRaid.h"
#include "server/game/Guilds.h"
#include "startup/EngineManager.h"
#include "startup/SceneObject.h"
#include "state/AdventureDeck.h"
#include "state/guild/GuildManager.h"
#include "tests/support/Journey.h"
#include "tests/support/League.h"
#include "tests/support/Pictures.h"
#include "tests/support/RaidingGuild.h"
#include "tests/support/RawClient.h"
#include "ui/WindowNames.h"
#include "ui/utilities/ResizeFollow.h"

#include <map>
#include <ranges>

namespace orvex {
namespace {

using PLAY_STATUS = RaidScene::PLAY_STATUS;
using enum EGuildMemberGrade;
using W = WindowNames;

constexpr int Boss = 2;
constexpr int64_t BossHealth = 400'000;
constexpr int Slot = 1;
/// What the other member's fight deals.
constexpr int64_t TheirDamage = 23'456;

void WaitForStatus(Driver& player, PLAY_STATUS status, float seconds = 30)
{
    player.WaitUntil(
        ToText(status), [status] { return RaidScene::playStatus() == status; }, seconds);
}

/// The player's guild, founded two days ago, with the other player as a plain member and boss 2 opened in slot 1 with
/// `health` left.
int FoundRaidingGuild(server::Turn& turn, int64_t other, int64_t health = BossHealth, int boss = Boss)
{
    const int guild = FoundGuild(turn, "Ember Wardens", [&](server::Guild& founded) {
        founded.members.Set(other, {int(GUILD_MEMBER), founded.createdTime, turn.now, 0});
        founded.raidStamina = 40;
        OpenRaid(founded.raids[Slot - 1], turn.now, boss, health);
    });
    turn.OtherPlayer(other).guild = guild;
    return guild;
}

/// As the raid board shows a boss's health.
std::string HealthText(int64_t health)
{
    return std::to_string(health) + "/" + std::to_string(BossHealth);
}

/// What the server keeps of the boss of slot 1, read in a turn of `reader`, which changes nothing.
server::GuildRaidSlot RaidOf(LocalServer& server, int64_t reader, int guild)
{
    server::GuildRaidSlot slot;
    server.Edit(reader, [&](server::Turn& turn) { slot = server::Guilds(turn).Get(guild).raids[Slot - 1]; });
    return slot;
}

} // namespace

/// Two members of a guild fight its raid boss: the other member's client is bypassed and sends its fight's start and
/// end itself; the player goes from the hub's raid tile through the guild's raid board, the slot's ready screen and the
/// raid team into the fight, plays it on Auto under the raid's HUD, gives up from the pause panel, reads the result and
/// goes back to the board. Both see the boss's health fall by the sum of their damage.
TEST_F(Journey, GuildRaid)
{
    PrepareDownloadedPlayer();
    RawClient other{server};
    other.LogInAsVeteran("second device");
    int guild = 0;
    server.Edit(userNumber, [&](server::Turn& turn) { guild = FoundRaidingGuild(turn, other.number()); });
    Launch();
    WaitForLobby();
    AnswerGreetings();
    ASSERT_EQ(GuildManager::GuildGuid, guild);

    // The other member's fight, through raw requests.
    const auto start =
        P_GUILD_RAID_START_REQ::CreateBuilder().SetGuildGuid(guild).SetRaidNo(Slot).SetMonsterId(Boss).AddKestrelList(
            other.account().heroes.Keys().First());
    ASSERT_EQ(other.Ask<P_GUILD_RAID_START_ACK>(start).MonsterCurrHp(), BossHealth);
    const auto theirs = other.Ask<P_GUILD_RAID_END_ACK>(P_GUILD_RAID_END_REQ::CreateBuilder()
                                                            .SetGuildGuid(guild)
                                                            .SetRaidNo(Slot)
                                                            .SetMonsterId(Boss)
                                                            .SetDamage(TheirDamage)
                                                            .SetPlayTime(50));
    ASSERT_EQ(theirs.Result(), EResultCode::RC_SUCCESS);
    ASSERT_EQ(theirs.MonsterCurrHp(), BossHealth - TheirDamage);

    // From the hub's raid tile to the guild's raid board, where the other member's damage shows, then to the slot's
    // ready screen and the raid team, which takes the first five heroes of the list.
    OpenTile(ByMethod("UILobbyScene.OnClickGuildRaid"));
    player.WaitFor(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByText(HealthText(BossHealth - TheirDamage))));
    player.TapFirstOnceSettled(ByMethod("UIPanelGuildRaid.OnClickRaidSlot"));
    player.Tap(ByMethod("UIPanelGuildRaidReady.OnClickRaidReady"));
    player.WaitFor(ByMethod("UIPanelTeamSet.OnClickStartGuildRaid"));
    ASSERT_NO_FATAL_FAILURE(PickFirstHeroes(player, AdventureDeck::SIZE));
    player.Screenshot("journeys/guild-raid-team");
    player.Tap(ByMethod("UIPanelTeamSet.OnClickStartGuildRaid"));
    WaitForScene(GameConstants::SCENE_NAME_RAID);
    EXPECT_EQ(RaidScene::characterRaidBoss()->fCurHP.Value(), float(BossHealth - TheirDamage))
        << "The fight starts from the health that the other member left";
    WaitForStatus(player, PLAY_STATUS::APPEAR, 2);
    player.Screenshot("journeys/guild-raid-appear");

    // The back key does nothing while the boss drops in.
    player.Back();
    player.Step();
    EXPECT_FALSE(player.Sees(ByMethod("UIPanelPause.OnClickQuit")));

    WaitForStatus(player, PLAY_STATUS::FIGHTING);
    // The team screen left the heroes to the player's hands; the HUD hands them back to Auto.
    if (!SceneObject::IsAutoPlay())
        player.Tap(ByMethod("UIControlHUD.OnClickAutoPlay"));
    EXPECT_TRUE(SceneObject::IsAutoPlay());
    const auto scene = RaidScene::currentRaidScene();
    player.WaitUntil("some damage", [&] { return scene->dealtDamage() > 0; });
    player.Wait(4);
    // Between the close-ups on the heroes who cast a skill.
    player.WaitUntil("the whole fight in view", [] {
        return !ActorController::focusedActor() && FollowCamera::currentCamera()->cameraDistance() > 20;
    });
    player.ScreenshotShapes("journeys/guild-raid-fight");

    // A tap on Auto while a hero's skill holds time still is acted on once time runs, as on a mission's HUD, where
    // the raid's blocker took it and it was lost.
    const Vector2 autoButton = Canvas::ScreenRectOf(*ByMethod("UIControlHUD.OnClickAutoPlay").Shown().First()).center();
    const auto leader = ActorManager::partyLeader();
    ActorController::FocusActor(leader);
    player.Step();
    ASSERT_TRUE(EngineManager::isTimeStopped());
    player.TapAt(autoButton);
    EXPECT_TRUE(SceneObject::IsAutoPlay()) << "acted on while time stands still";
    ActorController::UnfocusActor(leader);
    // The party's own skills may hold time again at once.
    player.WaitUntil(
        "the held tap", [] { return !SceneObject::IsAutoPlay(); }, 5);
    player.TapAt(autoButton);
    player.WaitUntil(
        "Auto again", [] { return SceneObject::IsAutoPlay(); }, 5);

    // Given up from the pause panel.
    player.Tap(ByMethod("UIIngameHUD.OnClickOption"));
    player.Screenshot("journeys/guild-raid-pause");
    player.Tap(ByMethod("UIPanelPause.OnClickQuit"));
    player.WaitFor(ByText("Attempt over"));
    const auto slot = RaidOf(server, other.number(), guild);
    const int64_t ours = slot.damage.Get(userNumber);
    EXPECT_GT(ours, 0);
    EXPECT_EQ(slot.damage.Get(other.number()), TheirDamage);
    EXPECT_EQ(slot.health, BossHealth - TheirDamage - ours) << "The health falls by the sum of both fights";
    EXPECT_TRUE(player.Sees(ByText(Format("{0:n0}", ours)))) << "The result shows what the server counted";
    EXPECT_EQ(GuildManager::Instance()->GetRaidMonster(Slot)->currentHp(), slot.health) << "As the player sees it";
    player.ScreenshotShapes("journeys/guild-raid-result");

    // The other member sees it too.
    const auto info = other.Ask<P_GUILD_RAID_INFO_ACK>(P_GUILD_RAID_INFO_REQ::CreateBuilder().SetGuildGuid(guild));
    ASSERT_EQ(info.MonsterListCount(), 1);
    EXPECT_EQ(info.GetMonsterList(0).CurrHp(), BossHealth - TheirDamage - ours);

    // Back to the guild's raid board, which shows the health that both left.
    player.Tap(ByMethod("UIRaidPanel.OnClickExit"));
    WaitForLobby();
    player.WaitFor(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByText(HealthText(slot.health))));
    EXPECT_EQ(RaidScene::raidNo(), 0);
    player.Screenshot("journeys/guild-raid-board");
}

} // namespace orvex

namespace orvex {

namespace {

/// A raid fought on Auto at 1280x720 from the hub's tile, against a boss with `health` left.
class Raids : public Journey {
protected:
    void FightTheRaidOnAuto(int64_t health = BossHealth, int boss = Boss)
    {
        PrepareDownloadedPlayer();
        RawClient other{server};
        other.LogInAsVeteran("second device");
        server.Edit(userNumber, [&](server::Turn& turn) { FoundRaidingGuild(turn, other.number(), health, boss); });
        Launch();
        WaitForLobby();
        AnswerGreetings();
        Screen::Resize(1280, 720);
        ASSERT_NO_FATAL_FAILURE(EnterGuildRaid());
        WaitForStatus(player, PLAY_STATUS::FIGHTING);
        if (!SceneObject::IsAutoPlay())
            player.Tap(ByMethod("UIControlHUD.OnClickAutoPlay"));
    }
};

/// The share of the window that its commonest colour may cover where the scenery is drawn, in its many shades.
constexpr float MostOfOneShade = 0.25f;

float CommonestShade()
{
    const List<Color> picture = PixelsWithin(Rect(0, 0, float(Screen::width()), float(Screen::height())));
    std::map<std::array<long, 3>, int> shades;
    for (const Color& pixel : picture)
        ++shades[{std::lround(pixel.r * 255), std::lround(pixel.g * 255), std::lround(pixel.b * 255)}];
    return float(std::ranges::max(shades | std::views::values)) / float(picture.Count());
}

/// Each living hero's figure whole inside the window, clear of the result and of the HUD's pieces.
void ExpectThePartyBesideTheResult(int width, int height)
{
    const auto camera = FollowCamera::currentCamera()->Camera();
    const Rect result = Canvas::ScreenRectOf(*ByName("Result/Body").Shown().First());
    List<Rect> pieces = UIIngameHUD::FloorsOnScreen();
    pieces.AddRange(UIIngameHUD::BarCeilingsOnScreen());
    pieces.Add(result);
    int shown = 0;
    for (const auto& hero : ActorManager::partyMembers()) {
        if (!hero || hero->IsDead())
            continue;
        ++shown;
        const std::optional<Rect> seen = FollowCamera::FigureOnScreen(*camera, *hero);
        ASSERT_TRUE(seen) << "a hero is behind the camera";
        const std::string whose = "the hero at " + hero->position().ToString() + ", from " + seen->min().ToString() +
                                  " to " + seen->max().ToString();
        EXPECT_TRUE(seen->xMin() >= 0 && seen->yMin() >= 0 && seen->xMax() <= float(width) &&
                    seen->yMax() <= float(height))
            << whose << ", leaves the window";
        for (const Rect& piece : pieces)
            EXPECT_FALSE(seen->Overlaps(piece)) << whose << ", lies under the piece at " << piece.min().ToString();
    }
    EXPECT_GT(shown, 0);
}

} // namespace

/// A raid whose boss falls shows its result with the living party beside it, each hero's figure whole inside the
/// window and clear of the result and of the HUD's pieces, at every shape and after each live resize: the result stood
/// over the party, which the raid's camera kept in the window's middle.
TEST_F(Raids, AClearedRaidShowsThePartyBesideTheResult)
{
    // A boss that the party's first blows fell.
    ASSERT_NO_FATAL_FAILURE(FightTheRaidOnAuto(3000));
    player.WaitFor(ByText("Boss defeated!"), 200);
    player.Wait(3);
    player.ScreenshotShapes("journeys/guild-raid-cleared",
                            {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}, {1280, 720}},
                            ExpectThePartyBesideTheResult, 2);
}

/// The heroes' close-ups in a raid, each caught once it has settled and again after a live resize to the next shape:
/// one drawn back to keep the heroes beside its hero, or the boss, clear of the HUD leaves the scenery drawn under the
/// party, and keeps the boss whole too where some such view does. The drawn-back close-up, as far back as the whole
/// fight, and farther after a resize to a wider window, showed the party small in a field of one dark colour, with the
/// boss's head above the window's top edge.
TEST_F(Raids, ACloseUpDrawnBackForThePartyLeavesTheScenery)
{
    constexpr int CloseUps = 8;
    const std::pair<int, int> shapes[] = {{2560, 1080}, {432, 768}, {1920, 1080}, {1280, 720}};
    ASSERT_NO_FATAL_FAILURE(FightTheRaidOnAuto());
    const auto settled = [] {
        const auto focused = ActorController::focusedActor();
        return focused && focused->isUnscaledTime();
    };
    int drawnBack = 0, bossCanBeWhole = 0;
    for (int closeUp = 0; closeUp < CloseUps && !HasFailure(); ++closeUp) {
        player.WaitUntil("a settled close-up", settled, 30);
        // Through a resize the view is framed again in two frames, and the scenery follows in the next.
        for (const bool resized : {false, true}) {
            if (resized) {
                const auto [width, height] = shapes[closeUp % std::size(shapes)];
                Screen::Resize(width, height);
                player.Step(ResizeFollow::Frames + 1);
            }
            if (!settled())
                break;
            SCOPED_TRACE(Format("{0}x{1}{2}", Screen::width(), Screen::height(), resized ? ", resized" : ""));
            const auto camera = FollowCamera::currentCamera();
            if (camera->isCloseUpDrawnBack()) {
                ++drawnBack;
                EXPECT_LT(CommonestShade(), MostOfOneShade)
                    << "the scenery is hidden under a view drawn back to " << camera->cameraDistance() << " m";
                if (camera->canHoldItsBackdropWhole()) {
                    ++bossCanBeWhole;
                    const std::optional<Rect> boss =
                        FollowCamera::FigureOnScreen(*camera->Camera(), *RaidScene::raidBoss());
                    EXPECT_TRUE(boss && boss->xMin() >= 0 && boss->yMin() >= 0 &&
                                boss->xMax() <= float(Screen::width()) && boss->yMax() <= float(Screen::height()))
                        << "the boss is cut under a view drawn back to " << camera->cameraDistance()
                        << " m, where a view could hold it whole";
                }
            }
            if (resized)
                player.Screenshot(Format("journeys/guild-raid-close-up-{0}", closeUp));
        }
        player.WaitUntil(
            "the close-up's end", [] { return !ActorController::focusedActor(); }, 30);
    }
    EXPECT_GT(drawnBack, 0) << "no close-up was drawn back";
    EXPECT_GT(bossCanBeWhole, 0) << "no close-up drawn back for the party could hold the boss whole";
}

/// A boss felled while a hero's close-up holds the camera shows the party beside the result as any cleared raid
/// does, seen from above at every shape: the look at the winners took the close-up's camera, which the close-up then
/// let go, and the picture, shifted toward a party far off its middle, turned edge-on and ran off the arena.
TEST_F(Raids, ABossFelledUnderACloseUpShowsThePartyBesideTheResult)
{
    ASSERT_NO_FATAL_FAILURE(FightTheRaidOnAuto());
    player.WaitUntil(
        "a settled close-up",
        [] {
            const auto focused = ActorController::focusedActor();
            return focused && focused->isUnscaledTime();
        },
        30);
    const auto boss = RaidScene::raidBoss();
    boss->character()->fCurHP.Value(0);
    boss->Die();
    player.WaitFor(ByText("Boss defeated!"), 200);
    player.Wait(3);
    const auto looksAcross = [](int width, int height) {
        const auto camera = FollowCamera::currentCamera()->Camera();
        EXPECT_LT(camera->lensShift().magnitude(), 1) << "the picture is shifted off its camera's view";
        ExpectThePartyBesideTheResult(width, height);
    };
    player.ScreenshotShapes("journeys/guild-raid-cleared-under-close-up",
                            {{1280, 720}, {720, 1280}, {432, 768}, {2560, 1080}}, looksAcross, 2);
}

namespace {

/// At each of `shapes` in turn, resized to live, the boss's figure at each of 40 looks a quarter of a second apart that
/// `counted` takes, while it lives, clear of the HUD's boxes at the top (the damage box, the power box and the gauge).
/// How many looks were taken.
int ExpectTheBossClearOfTheTopBoxes(Driver& player, std::initializer_list<std::pair<int, int>> shapes,
                                    const std::function<bool()>& counted)
{
    constexpr int Looks = 40;
    constexpr float LookSeconds = 0.25f;
    const auto boss = RaidScene::raidBoss();
    int taken = 0;
    for (const auto& [width, height] : shapes) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        for (int look = 0; look < Looks && boss && !boss->IsDead(); ++look) {
            player.Wait(LookSeconds);
            if (!counted())
                continue;
            ++taken;
            const std::optional<Rect> seen =
                FollowCamera::FigurePartOnScreen(*FollowCamera::currentCamera()->Camera(), *boss);
            if (!seen)
                continue;
            for (const Rect& box : UIIngameHUD::BarCeilingsOnScreen()) {
                EXPECT_FALSE(seen->Overlaps(box))
                    << "look " << look << ": the boss, from " << seen->min().ToString() << " to "
                    << seen->max().ToString() << ", stands behind the box at " << box.min().ToString();
            }
        }
    }
    return taken;
}

bool IsACloseUp()
{
    return ActorController::focusedActor() || ActorController::isFocusCameraHeld();
}

} // namespace

/// In the heroes' close-ups the boss stands clear of the HUD's boxes at the top, on a narrow phone and a tall window as
/// at 1280x720, through live resizes between them: on a narrow phone a close-up left its body behind the boxes, and one
/// framed for the boss as it stood when the close-up began let it rise behind them as it moved on.
TEST_F(Raids, TheBossStandsClearOfTheTopBoxesInTheHeroesCloseUps)
{
    constexpr int Pyrelord = 1;
    ASSERT_NO_FATAL_FAILURE(FightTheRaidOnAuto(100'000, Pyrelord));
    const int closeUps =
        ExpectTheBossClearOfTheTopBoxes(player, {{432, 768}, {720, 1280}, {1280, 720}, {432, 768}}, IsACloseUp);
    EXPECT_GT(closeUps, 0) << "no close-up came";
}

/// So too Frostmaw, so large that in a close-up of a hero under its head part of it stands behind the camera: what
/// stands ahead of the camera stays clear of the boxes, as the close-up eases in and while it is held once its hero
/// moves on, where such a close-up stood at its own distance with the boss's head and body behind them, and the boss
/// rose behind them in the held view as it reared.
TEST_F(Raids, FrostmawStandsClearOfTheTopBoxesInTheHeroesCloseUps)
{
    ASSERT_NO_FATAL_FAILURE(FightTheRaidOnAuto());
    const int closeUps =
        ExpectTheBossClearOfTheTopBoxes(player, {{432, 768}, {720, 1280}, {1280, 720}, {432, 768}}, IsACloseUp);
    EXPECT_GT(closeUps, 0) << "no close-up came";
}

/// Between the close-ups the fight's view keeps Frostmaw clear of the HUD's boxes at the top from the fight's first
/// moments, through live resizes between wide windows and as it rears: the boss joined the fight only once a hero
/// struck it, and was kept as the view first saw it, so that its head stood behind the gauge after the first resize
/// and again as it rose over that.
TEST_F(Raids, TheBossStandsClearOfTheTopBoxesInTheFightsView)
{
    ASSERT_NO_FATAL_FAILURE(FightTheRaidOnAuto());
    const int looks = ExpectTheBossClearOfTheTopBoxes(
        player, {{2560, 1080}, {1920, 1080}, {2560, 1080}, {1920, 1080}, {432, 768}, {720, 1280}},
        [] { return !IsACloseUp(); });
    EXPECT_GT(looks, 0);
}

} // namespace orvex
