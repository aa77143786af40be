#include "tests/support/League.h"
#include "battle/actors/ActorManager.h"
#include "battle/stage/cameras/FollowCamera.h"
#include "features/pvp/DimRiftDeck.h"
#include "features/pvp/DimRiftManager.h"
#include "features/pvp/DimWarManager.h"
#include "features/pvp/UIPanelDimRiftLobby.h"
#include "features/pvp/UIPanelDimWarMatch.h"
#include "foundation/StringData.h"
#include "hud/HudContext.h"
#include "hud/UIIngameHUD.h"
#include "hud/floating/UIActorFloating.h"
#include "hud/floating/UIFloatingCanvas.h"
#include "hud/meter/UIPanelDmgMeter.h"
#include "hud/results/UIAdventurePanel.h"
#include "lobby/hub/UILobbyScene.h"
#include "modes/pvp/ArenaScene.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Math.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "server/game/Turn.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "support/ScreenFaults.h"
#include "tables/records/versus/DimRiftEnergyQuestData.h"
#include "tables/records/versus/DimRiftStageData.h"
#include "tests/support/Journey.h"
#include "ui/WindowNames.h"

#include <algorithm>
#include <tuple>

namespace orvex {
namespace {

/// Of the match screen, one for each opponent in the order of its list.
const Target FightButtons = InWindow(WindowNames::DIM_WAR_MATCH_WINDOW_NAME, ByText("Fight"));

CanvasMode LobbyCanvasMode()
{
    return Canvas::RootOf(*UILobbyScene::lobbySceneUI()->node())->mode();
}

/// Fails for each living hero of both teams whose figure, its bar included, the battle's view shows out of the window
/// or with a corner under the top row: the players' bar, the record's button or the options; and for each whose
/// floating bar or mark is drawn there.
void ExpectBothTeamsInSight(int width, int height)
{
    const auto camera = HudContext::BattleCamera();
    List<Rect> top;
    for (const char* piece : {"Versus", "Options", "Meter"}) {
        for (const auto& shown : ByName(piece).Shown())
            top.Add(Canvas::ScreenRectOf(*shown));
    }
    List<Handle<ActorController>> fighters = ActorManager::partyMembers();
    for (const auto& enemy : ActorManager::enemies())
        fighters.Add(enemy);
    for (const auto& fighter : fighters) {
        if (!fighter || fighter->IsDead())
            continue;
        const Bounds figure = FollowCamera::FigureOf(*fighter);
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 spot = camera->WorldToScreenPoint({corner & 1 ? figure.max().x : figure.min().x,
                                                             corner & 2 ? figure.max().y : figure.min().y,
                                                             corner & 4 ? figure.max().z : figure.min().z});
            const std::string who = fighter->node()->name() + " at " + spot.xy().ToString();
            EXPECT_TRUE(spot.z > 0 && spot.x >= 0 && spot.y >= 0 && spot.x <= float(width) && spot.y <= float(height))
                << who << " is out of the window";
            EXPECT_FALSE(top.Exists([&](const Rect& piece) { return piece.Contains(spot.xy()); }))
                << who << " is under the top row";
        }
        const auto floating = UIFloatingCanvas::currentCanvas()->FloatingOf(*fighter);
        ASSERT_TRUE(floating);
        List<Rect> drawn = floating->MarksOnScreen();
        if (const auto bar = floating->ShownBarOnScreen())
            drawn.Add(*bar);
        for (const Rect& place : drawn) {
            EXPECT_FALSE(top.Exists([&](const Rect& piece) { return piece.Overlaps(place); }))
                << "the bar or a mark of " << fighter->node()->name() << ", from " << place.min().ToString() << " to "
                << place.max().ToString() << ", is under the top row";
        }
    }
}

/// The least share of the window's height that the party's box takes in the look at an arena's winners, at a shape of
/// window: on a narrow phone the record of damage and the result stood one above the other and left the party a strip
/// a few figures high. There the record stands below the players' bar, which goes below the corners, and leaves the
/// party, over a rift's result, under a quarter of the window. At 16:9 the record stands folded and leaves the party
/// the room at the result's left, where, unfolded, it left them the strip above the result, a fifth of the window.
const PartyShare PartyHeights[] = {
    {2560, 1080, 0.25f}, {720, 1280, 0.3f}, {1024, 768, 0.28f}, {432, 768, 0.22f}, {1280, 720, 0.35f},
};

/// The records of damage shown, each where it stands on the screen.
List<Rect> RecordsOnScreen()
{
    List<Rect> records;
    for (const auto& meter : SceneManager::FindComponents<UIPanelDmgMeter>()) {
        if (meter->node()->activeInHierarchy())
            records.Add(Canvas::ScreenRectOf(*meter->node()));
    }
    return records;
}

/// Fails where a record of damage shown stands over the players' bar, which on a narrow phone goes below the corners.
void ExpectTheRecordBelowThePlayersBar()
{
    for (const Rect& record : RecordsOnScreen()) {
        for (const auto& bar : ByName("Versus").Shown()) {
            const Rect versus = Canvas::ScreenRectOf(*bar);
            EXPECT_LE(record.yMax(), versus.yMin())
                << "the record, up to " << record.yMax() << ", lies over the players' bar, from "
                << versus.min().ToString() << " to " << versus.max().ToString();
        }
    }
}

/// Fails where a record of damage shown stands over the result.
void ExpectTheRecordClearOfTheResult()
{
    for (const Rect& record : RecordsOnScreen()) {
        for (const auto& body : ByName("Body").Shown()) {
            const Rect result = Canvas::ScreenRectOf(*body);
            EXPECT_FALSE(record.Overlaps(result))
                << "the record, from " << record.min().ToString() << " to " << record.max().ToString()
                << ", lies over the result, up to " << result.yMax();
        }
    }
}

/// Unfolds the result's record where it stands folded at a shape of window, and fails where its rows are not seen,
/// where it stands over the players' bar or the result, or where the layout check finds a fault in it: unfolded above a
/// rift's result on a narrow phone, and beside a league's on a small 4:3 window, its rows ran over the result's top.
/// The record is folded again as it was.
void ExpectTheUnfoldedRecordToFit(Driver& player, const std::string& screenshot, int width, int height)
{
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    const Target record = InWindow(UIAdventurePanel::ARENA_RESULT_DAMAGE_METER, ByName("Decks"));
    const Target chevron = InWindow(UIAdventurePanel::ARENA_RESULT_DAMAGE_METER, ByName("Unfold"));
    Screen::Resize(width, height);
    player.Wait(1);
    const bool folded = player.Sees(chevron) && !player.Sees(record);
    if (folded) {
        player.Tap(chevron);
        player.Wait(1);
    }
    EXPECT_TRUE(player.Sees(record));
    ExpectTheRecordBelowThePlayersBar();
    ExpectTheRecordClearOfTheResult();
    for (const auto& meter : SceneManager::FindComponents<UIPanelDmgMeter>()) {
        if (!meter->node()->activeInHierarchy())
            continue;
        const std::string path = meter->node()->path();
        for (const LayoutFault& fault : FindLayoutFaults()) {
            if (fault.path.starts_with(path))
                ADD_FAILURE() << fault.path << " " << fault.what;
        }
    }
    player.Screenshot(Format("{0}-unfolded-{1}x{2}", screenshot, width, height));
    if (folded) {
        player.Tap(chevron);
        player.Wait(1);
    }
}

/// The shapes at which the unfolded record is looked at over a result.
const std::vector<WindowShape> UnfoldedRecordShapes{{432, 768},  {800, 600},  {864, 648},  {1280, 720},
                                                    {1024, 768}, {720, 1280}, {2560, 1080}};

/// Fails for each living hero that the look at an arena's winners shows out of the window, under the result, the
/// record of damage or the top row; where the record stands over the players' bar or the result; where the party's box
/// fills less than nine tenths of the room that these leave about it, within the framing's margin, in whichever of
/// width and height it fills the more; and where it takes less of the window's height than the shape's share.
void ExpectTheWinnersBesideTheResult(int width, int height)
{
    const auto camera = HudContext::BattleCamera();
    ASSERT_TRUE(camera);
    ASSERT_EQ(ArenaScene::playStatus(), ArenaScene::PLAY_STATUS::WIN);
    List<std::pair<std::string, Rect>> pieces;
    for (const char* piece : {"Body", "Versus", "Options"}) {
        for (const auto& shown : ByName(piece).Shown())
            pieces.Add({piece, Canvas::ScreenRectOf(*shown)});
    }
    ASSERT_TRUE(pieces.Exists([](const auto& piece) { return piece.first == "Body"; })) << "no result";
    // The result stands beside the cards or over them: their levels and health showed through its skin.
    const std::optional<float> opacity = LeastSkinOpacity(ByName("Body").Shown());
    ASSERT_TRUE(opacity) << "the result has no skin";
    EXPECT_GE(*opacity, 0.99f) << "at " << width << "x" << height << " the cards show through the result";
    for (const Rect& record : RecordsOnScreen())
        pieces.Add({"the record of damage", record});
    ExpectTheRecordBelowThePlayersBar();
    ExpectTheRecordClearOfTheResult();
    std::optional<Rect> party;
    for (const auto& hero : ActorManager::partyMembers()) {
        if (!hero || hero->IsDead())
            continue;
        const std::optional<Rect> seen = FollowCamera::FigureOnScreen(*camera, *hero);
        ASSERT_TRUE(seen) << "a hero is behind the camera";
        party = party ? party->Union(*seen) : *seen;
        const std::string who = "the hero at " + hero->position().ToString() + ", from " + seen->min().ToString() +
                                " to " + seen->max().ToString();
        EXPECT_TRUE(seen->xMin() >= 0 && seen->yMin() >= 0 && seen->xMax() <= float(width) &&
                    seen->yMax() <= float(height))
            << who << ", leaves the window";
        for (const auto& [name, box] : pieces)
            EXPECT_FALSE(seen->Overlaps(box)) << who << ", lies under " << name << " at " << box.min().ToString();
    }
    ASSERT_TRUE(party);
    List<Rect> walls = UIIngameHUD::BarCeilingsOnScreen();
    walls.AddRange(UIIngameHUD::FloorsOnScreen());
    for (const auto& piece : pieces)
        walls.Add(piece.second);
    // The framing keeps its figures this many pixels from the room's walls.
    constexpr float Margin = 8;
    const Rect walled = RoomAround(*party, Rect(0, 0, float(width), float(height)), walls);
    const Rect room = Rect::MinMax(walled.min() + Vector2(Margin, Margin), walled.max() - Vector2(Margin, Margin));
    EXPECT_GE(Math::Max(party->width / room.width, party->height / room.height), 0.9f)
        << "the party, from " << party->min().ToString() << " to " << party->max().ToString() << ", is small for "
        << "the room from " << room.min().ToString() << " to " << room.max().ToString();
    ExpectThePartyAsTall(PartyHeights, *party, width, height);
}

/// The shapes that the look at the winners is judged at, reached by live resizes, back to the one it began at.
const std::vector<WindowShape> ResultShapes{{2560, 1080}, {720, 1280}, {1024, 768}, {432, 768}, {1280, 720}};

} // namespace

/// A veteran sets the league's teams, beats one opponent and loses to another, claims the day's first honor, looks at
/// the rankings and rewards, and is paid for the week once it is over.
TEST_F(Journey, League)
{
    EnterGreetedLobby();

    // The first week begins with the choice of the hero whose pieces it pays.
    OpenTile("League");
    ChooseRewardHero(player, [&] { player.Screenshot("league/journey-reward-hero"); });
    server.Settle();
    player.WaitFor(ByText("Find opponents"));
    player.Wait(1);
    EXPECT_NE(server.AccountOf(userNumber).league.seasonReward, 0);

    // The defence team, and then the attack team from the opponent's start button.
    player.Tap(ByText("Defence team"));
    FillTeam(player, AdventureDeck::SIZE);
    player.Back();
    server.Settle();
    player.Wait(1);
    EXPECT_EQ(server.AccountOf(userNumber).league.defence.CountIf([](const server::LeagueSlot& slot) {
        return slot.hero != 0;
    }),
              5);
    player.ScreenshotShapes("league/journey-lobby");

    player.Tap(ByText("Find opponents"));
    player.TapFirstOnceSettled(FightButtons, [&] { player.ScreenshotShapes("league/journey-match"); });
    FillTeam(player, AdventureDeck::SIZE);
    EXPECT_EQ(LobbyCanvasMode(), CanvasMode::Camera);
    player.ScreenshotShapes("league/journey-attack-team");
    const int pointsBefore = server.AccountOf(userNumber).league.points;
    player.Tap(InWindow(WindowNames::TEAM_SETTING_WINDOW_NAME, ByMethod("OnClickStart")));
    FightLeague(player, false, [&] { player.ScreenshotShapes("league/journey-win"); });
    WaitForLobby();
    const auto afterWin = server.AccountOf(userNumber).league;
    EXPECT_EQ(afterWin.wins, 1);
    EXPECT_GT(afterWin.points, pointsBefore);
    EXPECT_EQ(DimWarManager::Instance()->point(), afterWin.points);

    // The lobby reopens on the match screen; the beaten opponent is covered, and the next one is given up on.
    player.WaitFor(FightButtons);
    player.Wait(1);
    // The points stand beside a picture of their own, where they wore the medal that the top bar shows beside the
    // honour, a count of another kind.
    {
        const auto pictureIn = [](const Handle<Node>& node) {
            if (!node)
                return std::string();
            // The first picture inside it, past its own skin.
            for (const auto& image : node->GetComponentsInChildren<Image>(true)) {
                if (image->node() != node && image->sprite() && image->sprite()->texture()) {
                    const ByteView pixels = image->sprite()->texture()->pixels();
                    return std::string(reinterpret_cast<const char*>(pixels.data()), pixels.size());
                }
            }
            return std::string();
        };
        const auto points =
            InWindow(WindowNames::DIM_WAR_MATCH_WINDOW_NAME, ByField("UIPanelDimWarMatch", "m_txtDimWarPoint")).Shown();
        ASSERT_EQ(points.Count(), 1);
        const std::string league = pictureIn(points[0]->parent());
        const auto honour = ByName("Hub/TopBar").Shown();
        ASSERT_EQ(honour.Count(), 1);
        const std::string medal = pictureIn(honour[0]->FindDescendant("HonorPoint"));
        ASSERT_FALSE(league.empty());
        ASSERT_FALSE(medal.empty());
        EXPECT_TRUE(league != medal) << "The points wear the honour's picture";
    }
    player.Tap(FightButtons.Shown()[1]);
    player.WaitUntil("the team screen", [] { return IsWindowShown(WindowNames::TEAM_SETTING_WINDOW_NAME); });
    player.Wait(1);
    player.Tap(InWindow(WindowNames::TEAM_SETTING_WINDOW_NAME, ByMethod("OnClickStart")));
    FightLeague(player, true, [&] { player.ScreenshotShapes("league/journey-loss"); });
    WaitForLobby();
    const auto afterLoss = server.AccountOf(userNumber).league;
    EXPECT_EQ(afterLoss.losses, 1);
    EXPECT_LT(afterLoss.points, afterWin.points);

    // Two battles today pay the first step's honor.
    player.WaitFor(InWindow(WindowNames::DIM_WAR_MATCH_WINDOW_NAME, ByText("Claim")));
    const int honor = server.AccountOf(userNumber).honor;
    player.Tap(InWindow(WindowNames::DIM_WAR_MATCH_WINDOW_NAME, ByText("Claim")));
    player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));
    server.Settle();
    EXPECT_GT(server.AccountOf(userNumber).honor, honor);
    player.Back();

    // The rankings and what the league pays.
    player.Tap(ByText("Rankings"));
    player.WaitFor(InWindow(WindowNames::DIM_WAR_RANK_WINDOW_NAME, ByText("Overall")));
    player.Wait(1);
    player.ScreenshotShapes("league/journey-ranking");
    player.Tap(InWindow(WindowNames::DIM_WAR_RANK_WINDOW_NAME, ByText("Overall")));
    server.Settle();
    player.Wait(1);
    player.Screenshot("league/journey-ranking-overall");
    player.Back();
    player.Tap(ByText("Rewards"));
    player.Wait(1);
    player.ScreenshotShapes("league/journey-rewards");
    player.Back();
    player.Back();
    WaitForLobby();

    // A week later the last one pays, once.
    const int crystals = server.AccountOf(userNumber).crystals;
    server.clock().Advance(TimeSpan::FromDays(7));
    Launch();
    WaitForLobby();
    if (player.Sees(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")))) {
        player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
        AnswerGreetings();
    }
    OpenTile("League");
    player.WaitFor(ByWindow(WindowNames::DIM_WAR_SEASON_REWARD_NAME));
    player.Wait(1);
    player.ScreenshotShapes("league/journey-season-reward");
    EXPECT_GT(server.AccountOf(userNumber).crystals, crystals);
    player.Tap(InWindow(WindowNames::DIM_WAR_SEASON_REWARD_NAME, ByText("OK")));
    ChooseRewardHero(player);
    server.Settle();
    const int paid = server.AccountOf(userNumber).crystals;
    EXPECT_EQ(server.AccountOf(userNumber).league.weekReward, int(ERewardRecvState::RRS_RECV));
    player.WaitFor(ByText("Find opponents"));
    player.Wait(1);
    player.Back();
    player.Wait(1);
    OpenTile("League");
    server.Settle();
    player.Wait(1);
    EXPECT_FALSE(player.Sees(ByWindow(WindowNames::DIM_WAR_SEASON_REWARD_NAME)));
    EXPECT_EQ(server.AccountOf(userNumber).crystals, paid);
    player.Back();
    player.Wait(1);
}

/// A veteran enters the running rift, where a damaged recorded team is left out of the offer, looks at the lobby and
/// its team in the world, wins against recorded teams until the rift's first energy quest is due, and claims it.
TEST_F(Journey, Rift)
{
    EnterGreetedLobby();

    OpenTile("Rift");
    player.WaitFor(InWindow(WindowNames::DIM_RIFT_SELECT_WINDOW_NAME, ByText("Enter")));
    player.Wait(1);
    player.ScreenshotShapes("rift/journey-select");
    // A recorded team near the player's power that is damaged on the server is left out of the offer.
    const auto rift = DimRiftManager::Instance();
    const int power = Math::FloorToInt(DimRiftDeck::GetDeck()->GetCombatPower());
    const auto stage = DimRiftStageData::GetTableData(rift->RiftStageNo());
    ASSERT_TRUE(stage);
    const int matched = Math::FloorToInt(
        float(power) * stage->GetCurrentCombatPowerWeight(rift->NormalWinCount(), rift->PromotionWinCount()));
    server.Edit(1, [&](server::Turn& turn) {
        turn.account.rift.deck = "not a snapshot";
        turn.account.rift.deckPower = matched;
    });
    player.Tap(InWindow(WindowNames::DIM_RIFT_SELECT_WINDOW_NAME, ByText("Enter")).Shown()[0]);
    server.Settle();
    player.WaitUntil("the rift's opponents", [] { return !DimRiftManager::Instance()->listEnemies().IsEmpty(); });
    player.Wait(1);
    EXPECT_EQ(DimRiftManager::Instance()->listEnemies().Count(), 2) << "The damaged snapshot is left out";
    EXPECT_TRUE(player.Sees(InWindow(WindowNames::DIM_RIFT_LOBBY_WINDOW_NAME, ByText("This team cannot be read"))));
    EXPECT_EQ(LobbyCanvasMode(), CanvasMode::World);
    player.ScreenshotShapes("rift/journey-lobby");
    // The rift's team screen draws the lobby in the world, and so does the rift lobby again once it is closed.
    player.Tap(ByMethod("UIPanelDimRiftLobby.OnClickTeamSet"));
    player.WaitUntil("the team screen", [] { return IsWindowShown(WindowNames::TEAM_SETTING_WINDOW_NAME); });
    player.Wait(1);
    EXPECT_EQ(LobbyCanvasMode(), CanvasMode::World);
    player.ScreenshotShapes("rift/journey-team");
    player.Back();
    player.WaitUntil("the rift lobby", [] { return !IsWindowShown(WindowNames::TEAM_SETTING_WINDOW_NAME); });
    player.Wait(1);
    EXPECT_EQ(LobbyCanvasMode(), CanvasMode::World);

    // Battles against the offer's second team, which come back to the rift lobby.
    const auto fight = [&](const std::string& screenshot) {
        // Both teams stand below the top row from the fight's first frame, before they meet.
        FightRift(player, [] { ExpectBothTeamsInSight(Screen::width(), Screen::height()); });
        player.Wait(3);
        if (!screenshot.empty()) {
            ExpectTheWinnersBesideTheResult(Screen::width(), Screen::height());
            player.ScreenshotShapes(screenshot, ResultShapes, ExpectTheWinnersBesideTheResult, 2);
            const int width = Screen::width();
            const int height = Screen::height();
            for (const WindowShape& shape : UnfoldedRecordShapes)
                ExpectTheUnfoldedRecordToFit(player, screenshot, shape.width, shape.height);
            Screen::Resize(width, height);
            player.Wait(1);
        }
        player.Tap(ByMethod("UIPanelDimRiftResult.OnClickContinue"));
        WaitForLobby();
        player.WaitFor(ByWindow(WindowNames::DIM_RIFT_LOBBY_WINDOW_NAME));
        server.Settle();
        player.Wait(1);
    };
    fight("rift/journey-result");
    const auto afterOne = server.AccountOf(userNumber).rift;
    EXPECT_EQ(afterOne.normalWins, 1);
    EXPECT_GT(afterOne.dEnergy, 0);
    player.Screenshot("rift/journey-back");
    fight("");
    const auto afterTwo = server.AccountOf(userNumber).rift;
    EXPECT_EQ(afterTwo.normalWins, 2);
    EXPECT_EQ(afterTwo.claimedQuest, 0);
    // Opponents stand near the player's power, so the first energy quest takes a few more wins.
    const auto firstQuest = DimRiftEnergyQuestData::GetTableData(1);
    ASSERT_TRUE(firstQuest);
    constexpr int MostWins = 12;
    for (int win = 2; server.AccountOf(userNumber).rift.dEnergy < firstQuest->m_iConditionValue; ++win) {
        ASSERT_LT(win, MostWins) << "The first energy quest is out of reach";
        if (player.Sees(ByWindow(WindowNames::DIM_RIFT_TIER_UP_POPUP_NAME))) {
            player.Screenshot("rift/journey-tier-up");
            player.Tap(InWindow(WindowNames::DIM_RIFT_TIER_UP_POPUP_NAME, ByMethod("UIPopupRiftTierUp.OnClickClose")));
            player.Wait(1);
        }
        fight("");
    }
    const auto afterWins = server.AccountOf(userNumber).rift;

    // The D-energy of the wins has reached the first energy quest, whose reward the rift's information pays.
    player.Tap(ByMethod("UIPanelDimRiftLobby.OnClickShowInfo"));
    player.WaitFor(InWindow(WindowNames::DIM_RIFT_REWARD_INFO_POPUP_NAME, ByText("Claim")));
    player.Wait(1);
    player.ScreenshotShapes("rift/journey-quests");
    player.Tap(InWindow(WindowNames::DIM_RIFT_REWARD_INFO_POPUP_NAME, ByText("Claim")));
    server.Settle();
    player.WaitFor(ByText("OK"));
    player.Wait(1);
    player.Screenshot("rift/journey-quest-reward");
    EXPECT_NE(server.AccountOf(userNumber).rift.claimedQuest, 0);
    EXPECT_EQ(DimRiftManager::Instance()->CurrRiftDEnergy().Value(), afterWins.dEnergy);
    player.Tap(ByText("OK"));
    player.Wait(1);
    EXPECT_FALSE(player.Sees(InWindow(WindowNames::DIM_RIFT_REWARD_INFO_POPUP_NAME, ByText("Claim"))));
}

/// After a rift fight won, the settings' language list still opens and chooses, in a game whose language was never
/// chosen before: a player found it opened nothing there for the rest of the run.
TEST_F(Journey, TheLanguageListOpensAfterARiftFight)
{
    EnterGreetedLobby();
    OpenTile("Rift");
    player.WaitFor(InWindow(WindowNames::DIM_RIFT_SELECT_WINDOW_NAME, ByText("Enter")));
    player.Wait(1);
    player.Tap(InWindow(WindowNames::DIM_RIFT_SELECT_WINDOW_NAME, ByText("Enter")).Shown()[0]);
    server.Settle();
    player.WaitUntil("the rift's opponents", [] { return !DimRiftManager::Instance()->listEnemies().IsEmpty(); });
    player.Wait(1);
    FightRift(player);
    player.Wait(3);
    player.Tap(ByMethod("UIPanelDimRiftResult.OnClickContinue"));
    WaitForLobby();
    player.WaitFor(ByWindow(WindowNames::DIM_RIFT_LOBBY_WINDOW_NAME));
    server.Settle();
    player.Wait(1);
    ASSERT_EQ(server.AccountOf(userNumber).rift.normalWins, 1);
    player.Back();
    player.Wait(1);
    player.Back();
    player.Wait(1);

    player.Tap(ByMethod("UILobbyScene.OnClickOption"));
    player.WaitFor(ByWindow(WindowNames::OPTION_WINDOW_NAME));
    player.Tap(ByText("Language"));
    player.Wait(0.5f);
    const Ref<Texture> closed = Graphics::CaptureScreen();
    player.Tap(ByField("UIOptionWindow", "m_dropLanguage"));
    player.Wait(0.5f);
    player.Screenshot("rift/language-list");
    // The list is in the picture, not only under the pointer: the row of a language differs from the closed list's.
    const Ref<Texture> open = Graphics::CaptureScreen();
    const Rect row = Canvas::ScreenRectOf(*ByText("FRANÇAIS").Shown()[0]);
    int changed = 0;
    for (int x = Math::CeilToInt(row.xMin()); x < Math::FloorToInt(row.xMax()); ++x)
        for (int y = Math::CeilToInt(row.yMin()); y < Math::FloorToInt(row.yMax()); ++y)
            changed += open->GetPixel(x, y) != closed->GetPixel(x, y);
    EXPECT_GT(changed, int(row.width * row.height / 10)) << "of " << row.width << " x " << row.height << " pixels";
    player.Tap(ByText("FRANÇAIS"));
    EXPECT_EQ(StringData::currentLanguage(), LANGUAGE::FRENCH);
    player.Wait(0.5f);
    player.Tap(ByField("UIOptionWindow", "m_dropLanguage"));
    player.Tap(ByText("ENGLISH"));
    EXPECT_EQ(StringData::currentLanguage(), LANGUAGE::ENGLISH) << "and again";
}

/// A league fight keeps both teams whole inside the window and below the top row at every shape, each reached by a live
/// resize from a tall phone: on an ultrawide window the other team's back row stood under the players' bar, as a
/// close-up on a caster kept its own team alone in sight. So do its placing at every shape and its opening, where at
/// 16:9 the other team's back row stood under the players' bar until the teams met.
TEST_F(Journey, ALeagueFightKeepsBothTeamsInSight)
{
    EnterGreetedLobby();
    OpenTile("League");
    ChooseRewardHero(player);
    server.Settle();
    player.WaitFor(ByText("Find opponents"));
    player.Wait(1);
    player.Tap(ByText("Find opponents"));
    player.TapFirstOnceSettled(FightButtons);
    FillTeam(player, AdventureDeck::SIZE);
    player.Tap(InWindow(WindowNames::TEAM_SETTING_WINDOW_NAME, ByMethod("OnClickStart")));
    player.WaitUntil(
        "the arena", [] { return ArenaScene::playStatus() == ArenaScene::PLAY_STATUS::POSITIONING; }, 30);
    player.WaitFor(ByMethod("UIArenaHUD.OnClickStart"));
    player.Wait(1);
    // The teams as they are placed, and as the fight opens before they meet, at the shape the fight started at.
    ExpectBothTeamsInSight(Screen::width(), Screen::height());
    player.ScreenshotShapes("league/placing", {{2560, 1080}, {432, 768}, {1024, 768}, {720, 1280}, {1280, 720}},
                            ExpectBothTeamsInSight, 2);
    player.Tap(ByMethod("UIArenaHUD.OnClickStart"));
    player.WaitUntil(
        "the fight", [] { return ArenaScene::playStatus() == ArenaScene::PLAY_STATUS::FIGHTING; }, 10);
    ExpectBothTeamsInSight(Screen::width(), Screen::height());
    Screen::Resize(720, 1280);
    player.Wait(2);
    player.ScreenshotShapes("league/fight", {{2560, 1080}, {1280, 720}, {432, 768}, {1024, 768}, {720, 1280}},
                            ExpectBothTeamsInSight, 2);
    // The look at the winners frames the whole party beside the result, after the live resizes of the fight.
    WaitForArenaResult(player, "UIPanelArenaResult.OnClickContinue");
    player.Wait(3);
    ExpectTheWinnersBesideTheResult(Screen::width(), Screen::height());
    player.ScreenshotShapes("league/win", ResultShapes, ExpectTheWinnersBesideTheResult, 2);
    const Target record = InWindow(UIAdventurePanel::ARENA_RESULT_DAMAGE_METER, ByName("Decks"));
    const Target chevron = InWindow(UIAdventurePanel::ARENA_RESULT_DAMAGE_METER, ByName("Unfold"));
    // On a small 4:3 window, too narrow for the two side by side and too short for one above the other, the record
    // stands folded to its names clear of the result, where its rows lay over the result's corner; on a 4:3 screen
    // they stand apart. At 16:9 it stands folded too, and on an ultrawide window it stands unfolded.
    for (const auto& [width, height, folded] : {std::tuple{800, 600, true},
                                                {864, 648, true},
                                                {1024, 768, false},
                                                {1280, 720, true},
                                                {1920, 1080, true},
                                                {2560, 1080, false}}) {
        SCOPED_TRACE(width);
        Screen::Resize(width, height);
        player.Wait(1);
        EXPECT_EQ(player.Sees(record), !folded);
        EXPECT_EQ(player.Sees(chevron), folded);
        ExpectTheRecordClearOfTheResult();
    }
    // On a narrow phone the record stands folded to its names, and its chevron unfolds its rows and folds them again;
    // what the player unfolded stays so through a resize.
    Screen::Resize(432, 768);
    player.Wait(1);
    EXPECT_FALSE(player.Sees(record));
    player.Tap(chevron);
    player.Wait(1);
    EXPECT_TRUE(player.Sees(record));
    ExpectTheRecordBelowThePlayersBar();
    Screen::Resize(720, 1280);
    player.Wait(1);
    EXPECT_FALSE(player.Sees(chevron));
    Screen::Resize(432, 768);
    player.Wait(1);
    EXPECT_TRUE(player.Sees(record));
    player.Screenshot("league/win-unfolded-432x768");
    player.Tap(chevron);
    player.Wait(1);
    EXPECT_FALSE(player.Sees(record));
    for (const WindowShape& shape : UnfoldedRecordShapes)
        ExpectTheUnfoldedRecordToFit(player, "league/win", shape.width, shape.height);
}

} // namespace orvex
