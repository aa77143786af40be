#include "battle/actors/ActorManager.h"
#include "modes/pve/AdventureScene.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/stages/MissionCells.h"
#include "screens/stages/MissionSweepItem.h"
#include "screens/stages/UIPanelMissionSelect.h"
#include "screens/stages/UIPopupMissionSweep.h"
#include "screens/team/UIKestrelDeck.h"
#include "screens/team/UIPanelTeamSet.h"
#include "screens/team/UIPopupReadyFriend.h"
#include "server/game/Turn.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/social/Friend.h"
#include "tests/support/Journey.h"
#include "tests/support/PlayerState.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"

#include <algorithm>

namespace orvex {
namespace {

constexpr int SweepTicket = 1004;
/// The daily quests of the first visit and of three missions.
constexpr int RollCall = 720010001, OnPatrol = 720020001;

const Target SweepButton = ByMethod("UIStageInfo.OnClickUseSweep");

/// From the lobby to the mission map; the first visit of the day first takes the gift that greets the player.
void OpenMissionMap(Driver& player, bool isFirstToday)
{
    if (isFirstToday) {
        player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
        AnswerGreetings(player);
    }
    player.Tap(ByText("Adventure"));
    player.WaitFor(SweepButton);
}

/// Every point of the player's stamina, spent as of now.
void SpendAllStamina(server::Turn& turn)
{
    turn.account.stamina.value = 0;
    turn.account.stamina.time = turn.now;
}

int ClearsOf(const server::Account& account)
{
    int clears = 0;
    for (const auto& [id, stage] : account.stages)
        clears += stage.results[0].clears;
    return clears;
}

/// The stamina that the chosen stage's start asks.
int ShownStaminaCost()
{
    const auto shown = ByField("UIStageInfo", "m_txtUseStamina").Shown();
    return shown.IsEmpty() ? -1 : std::stoi(shown[0]->GetComponent<Label>()->plainText());
}

int SweepRows()
{
    const auto popup = UIWindowManager::Find<UIPopupMissionSweep>(WindowNames::MISSION_SWEEP_WINDOW_NAME);
    return popup ? popup->GetComponentsInChildren<MissionSweepItem>().Count() : 0;
}

} // namespace

/// A veteran sweeps a mastered stage, looks at its harder difficulties, and comes back without stamina.
TEST_F(Journey, Missions)
{
    EnterLobby(EAccount::VETERAN);
    OpenMissionMap(player, true);
    const server::Account before = server.AccountOf(userNumber);
    player.Wait(1);
    player.Screenshot("missions/map");

    // At every shape a quest notice leaves the map's name and its difficulty tabs in sight.
    // The check takes its pictures itself, while the notice shows.
    const auto clearOfTheNotice = [&](int width, int) {
        const char* name = width == 1280 ? "wide" : width == 1024 ? "4x3" : "tall";
        UIPopupQuestNotice::NoticeQuestComplete(RollCall);
        const auto notice = player.WaitFor(ByWindow(WindowNames::QUEST_NOTICE_WINDOW_NAME), 2);
        player.Wait(0.5f);
        Canvas::UpdateAll();
        const Rect strip = Canvas::ScreenRectOf(*notice);
        const auto covers = [&](const Target& target) -> bool {
            const auto shown = target.Shown();
            EXPECT_EQ(shown.Count(), 1) << target.description;
            return shown.Count() && strip.Overlaps(Canvas::ScreenRectOf(*shown[0]));
        };
        EXPECT_FALSE(covers(ByField("UIPanelMissionSelect", "m_txtStageName"))) << name << ": it covers the name";
        for (int tab = 0; tab < 3; ++tab)
            EXPECT_FALSE(covers(ByField("UIPanelMissionSelect", "m_arDifficulty", tab))) << name << ": it covers a tab";
        player.Screenshot(std::string("missions/notice-") + name);
        player.WaitUntil(
            "the notice goes", [] { return !ByWindow(WindowNames::QUEST_NOTICE_WINDOW_NAME).Shown().Count(); }, 10);
    };
    player.ScreenshotShapes("", {{1280, 720}, {1024, 768}, {720, 1280}}, clearOfTheNotice, 0);
    player.Wait(0.5f);

    // The stamina that the stage shows is what each run takes: the server announces no stamina event, so both are
    // the table's cost.
    const int shownCost = ShownStaminaCost();
    ASSERT_GT(shownCost, 0);

    // Until the first result the empty list offers the two runs, and nothing else offers them.
    player.Tap(SweepButton);
    player.WaitFor(ByText("Sweep ×3"));
    player.Screenshot("missions/sweep-open");
    EXPECT_EQ(ByText("Sweep once").Shown().Count(), 1);
    EXPECT_EQ(ByText("Sweep ×3").Shown().Count(), 1);

    // Three runs are three requests in a row, each sent once the one before is answered.
    player.Tap(ByText("Sweep ×3"));
    player.WaitUntil("three sweeps", [] { return SweepRows() == 3; });
    EXPECT_EQ(ByText("Sweep once").Shown().Count(), 1);
    player.Wait(1);
    player.Screenshot("missions/sweep");
    const server::Account swept = server.AccountOf(userNumber);
    EXPECT_EQ(ClearsOf(swept), ClearsOf(before) + 3);
    EXPECT_EQ(before.stamina.value - swept.stamina.value, 3 * shownCost);
    EXPECT_EQ(CommonUI::GetUserItemAmount(SweepTicket), swept.items.Get(SweepTicket));
    player.Back();

    // A refusal halfway through shows its text, counts no run and ends the series.
    server.Spoil(EPacketID::PID_MISSION_SWEEP_ITEM_REQ, server::EFault::NONE);
    server.Refuse(EPacketID::PID_MISSION_SWEEP_ITEM_REQ, EResultCode::RC_DB_BUSY_RETRY);
    player.Tap(SweepButton);
    player.Tap(ByText("Sweep ×3"));
    player.WaitFor(ByText(OrvexRPGNetwork::GetErrorMsg(EResultCode::RC_DB_BUSY_RETRY)));
    player.Wait(1);
    player.Screenshot("missions/sweep-refused");
    EXPECT_EQ(SweepRows(), 1);
    const server::Account refused = server.AccountOf(userNumber);
    EXPECT_EQ(ClearsOf(refused), ClearsOf(swept) + 1);
    EXPECT_EQ(CommonUI::GetUserItemAmount(SweepTicket), refused.items.Get(SweepTicket));
    player.Tap(ByText("OK"));
    player.WaitWhileSettling();
    EXPECT_TRUE(player.CanTap(ByText("Sweep once")));
    player.Back();

    // Hard and hell show the same stages; hell is entered with the robot, and swept not at all.
    player.Tap(ByText("Hard"));
    player.WaitUntil("hard", [] {
        const auto map = UIWindowManager::Find<UIPanelMissionSelect>(WindowNames::MAP_SELECT_WINDOW_NAME);
        return map && map->difficulty() == DIFFICULTY::HARD;
    });
    player.Wait(1);
    player.Screenshot("missions/hard");
    EXPECT_TRUE(player.CanTap(SweepButton));
    player.Tap(ByText("Hell"));
    player.WaitFor(ByField("UIStageInfo", "m_objBtnHellModeStart"));
    player.Wait(1);
    player.Screenshot("missions/hell");
    EXPECT_FALSE(player.Sees(SweepButton));

    // A robot mission is swept with the robots' stamina.
    player.Back();
    player.Tap(ByText("Robot missions"));
    player.WaitFor(SweepButton);
    const int shownRobotCost = ShownStaminaCost();
    player.Tap(SweepButton);
    player.Tap(ByText("Sweep once"));
    player.WaitUntil("a robot sweep", [] { return SweepRows() == 1; });
    player.Wait(1);
    player.Screenshot("missions/robot-sweep");
    const server::Account flown = server.AccountOf(userNumber);
    EXPECT_EQ(refused.robotStamina.value - flown.robotStamina.value, shownRobotCost);
    EXPECT_EQ(flown.stamina.value, refused.stamina.value);
    player.Back();

    // The sweeps finished the daily quest of three missions, and its reward is claimed.
    player.Back();
    ClaimDailyQuest("missions/quests");
    EXPECT_TRUE(UserManager::IsQuestComplete(RollCall) || UserManager::IsQuestComplete(OnPatrol));
    player.Back();

    // Without stamina for a run the map covers the sweep.
    server.Edit(userNumber, &SpendAllStamina);
    Launch();
    WaitForLobby();
    AnswerGreetings();
    OpenMissionMap(player, false);
    player.Wait(1);
    player.Screenshot("missions/no-stamina");
    EXPECT_FALSE(player.CanTap(SweepButton));
}

namespace {

constexpr float BattleSeconds = 400;

bool HasParty(const Ref<Character>& hero)
{
    for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
        if (member && member->character() == hero)
            return true;
    }
    return false;
}

} // namespace

/// The robot missions' map, where no guide speaks: its stages' cards take its well down to the foot, where they kept a
/// band there for a guide's line at every shape, and on a narrow phone the well stands right under the area's name,
/// where the difficulties' row, which robot missions do not have, stood empty between them.
TEST_F(Journey, TheRobotMissionsMapGivesItsStagesTheWholeWell)
{
    // The grid's padding below its last row, the screen's gap between its parts, and the tallest that the design lets
    // a card stand, a tile's, past which a cleared stage's name over its grade stands in an empty middle, and a line's,
    // lower, in design units.
    constexpr float GridPadding = 12;
    constexpr float ScreenGap = 12;
    constexpr float TallestCard = 248;
    constexpr float TallestLine = 200;
    EnterGreetedLobby();
    const Target robots = ByMethod("UILobbyScene.OnClickTitanframeMission");
    if (!player.CanTap(robots))
        player.ScrollTo(robots);
    player.Tap(robots);
    player.WaitFor(SweepButton);
    player.Wait(0.5f);
    const auto fillsItsWell = [&](int width, int height) {
        const auto views = ByField("UIPanelMissionSelect", "m_scrollRect").Shown();
        ASSERT_EQ(views.Count(), 1);
        const Rect view = Canvas::ScreenRectOf(*views[0]);
        const float scale = view.height / views[0]->rect().height;
        // Screen pixels count from the foot: the lowest card's foot, or the view's where the cards reach past it.
        float foot = view.yMax();
        float shortest = view.height;
        float tallest = 0;
        bool inLines = false;
        for (const Handle<Node>& card : views[0]->GetComponent<ScrollView>()->content()->children()) {
            if (!card->activeSelf())
                continue;
            const Rect seen = Canvas::ScreenRectOf(*card);
            foot = std::min(foot, seen.yMin());
            shortest = std::min(shortest, seen.height);
            tallest = std::max(tallest, seen.height);
            inLines = seen.width > seen.height;
        }
        const float tallestItStands = inLines ? TallestLine : TallestCard;
        EXPECT_LE(tallest, (tallestItStands + 1) * scale)
            << width << "x" << height << ": a card stands " << tallest / scale << " units tall";
        // Cards that stop at the tallest that they stand, as three lines in a 4:3 screen's well, leave the rest of the
        // well about them.
        if (shortest < (tallestItStands - 1) * scale)
            EXPECT_LE(foot - view.yMin(), (GridPadding + 1) * scale)
                << width << "x" << height << ": the cards leave " << (foot - view.yMin()) / scale
                << " units of the well empty below them";
        const auto names = ByField("UIPanelMissionSelect", "m_txtStageName").Shown();
        ASSERT_EQ(names.Count(), 1);
        const Rect header = Canvas::ScreenRectOf(*names[0]->parent());
        const Rect well = Canvas::ScreenRectOf(*views[0]->parent());
        EXPECT_LE(header.yMin() - well.yMax(), (ScreenGap + 1) * scale)
            << width << "x" << height << ": the well stands " << (header.yMin() - well.yMax()) / scale
            << " units below the area's name";
    };
    player.ScreenshotShapes("missions/robot-map",
                            {{1280, 720}, {1024, 768}, {800, 600}, {432, 768, "narrow"}, {2560, 1080, "wide"}},
                            fillsItsWell);
}

/// Every kind of mission, entered from the map through its team screen and fought to its result.
class MissionBattles : public Journey {
protected:
    void OpenTeamScreen(const std::string& window)
    {
        player.Tap(ByMethod("UIStageInfo.OnClickStart"));
        player.WaitUntil(window, [&] { return IsWindowShown(window); });
        player.Wait(1);
    }
};

/// A veteran with one team page buys a second, fills it, borrows a friend's hero, and plays a normal, a hard, a hell
/// and a robot mission; without stamina the team screen offers to buy some.
TEST_F(MissionBattles, EveryMissionIsPlayedFromTheMap)
{
    PrepareReturningPlayer(EAccount::VETERAN);
    server.Edit(userNumber, [](server::Turn& turn) { turn.account.extraDecks = 0; });
    Launch();
    WaitForLobby();
    OpenMissionMap(player, true);
    OpenTeamScreen(WindowNames::TEAM_SETTING_WINDOW_NAME);
    const auto screen = UIWindowManager::Find<UIPanelTeamSet>(WindowNames::TEAM_SETTING_WINDOW_NAME);
    ASSERT_TRUE(screen);

    // The second page is bought with gold, and the new team is filled from the top of the list.
    player.Screenshot("missions/team");
    ASSERT_EQ(UserManager::UserMissionDeckCount(), 1);
    const int goldBefore = server.AccountOf(userNumber).gold;
    player.Tap(ByField("UIKestrelDeck", "m_arrDeckLockMarks", 1));
    player.Wait(1);
    player.Screenshot("missions/buy-deck");
    player.Tap(ByText("OK"));
    server.Settle();
    player.Wait(0.5f);
    EXPECT_EQ(UserManager::UserMissionDeckCount(), 2);
    EXPECT_EQ(server.AccountOf(userNumber).extraDecks, 1);
    EXPECT_LT(server.AccountOf(userNumber).gold, goldBefore);
    player.Tap(ByField("UIKestrelDeck", "m_arrDeckToggles", 1));
    ASSERT_EQ(AdventureDeck::CurrentDeckNo(), 1);
    const auto& list = screen->kestrelDeck()->scrollKestrel();
    for (int slot = 0; slot < AdventureDeck::SIZE; ++slot) {
        const List<int64_t>& team = AdventureDeck::GetDeck()->charUIDs();
        const auto& heroes = list->m_iKestrelList();
        int listed = 0;
        while (listed < heroes.Count() && team.IndexOf(heroes[listed]) >= 0)
            ++listed;
        ASSERT_LT(listed, heroes.Count());
        ASSERT_LT(listed, list->cards().Count());
        const int64_t hero = heroes[listed];
        player.Tap(list->cards()[listed]);
        player.Tap(ByField("UIKestrelDeck", "m_arrDeckSlot", slot));
        EXPECT_EQ(AdventureDeck::GetDeck()->charUIDs()[slot], hero);
    }
    player.Wait(0.5f);
    player.Screenshot("missions/team-edited");

    // A friend lends its leader, who fights beside the team.
    player.Tap(ByMethod("OnClickSelectFriend"));
    player.Wait(0.5f);
    const auto friends = UIWindowManager::Find<UIPopupReadyFriend>(WindowNames::READY_FRIEND_WINDOW_NAME);
    ASSERT_TRUE(friends);
    player.Screenshot("missions/friends");
    // One whose leader is in the team already cannot come.
    const auto rows = friends->GetComponentsInChildren<UIPopupReadyFriendItem>().FindAll(
        [](const auto& row) { return row->template GetComponent<Button>()->interactable(); });
    ASSERT_FALSE(rows.IsEmpty());
    player.Tap(rows[0]);
    const int64_t helper = UIPopupReadyFriendItem::selectedFriend();
    ASSERT_GT(helper, 0);
    const Ref<Character> lent = UserManager::GetFriend(helper)->leaderKestrel();
    player.Wait(0.5f);
    player.Screenshot("missions/friend-chosen");
    player.Tap(ByMethod("OnClickStartMission"));
    EnterBattle("missions/with-friend", PLAY_MODE::MISSION);
    EXPECT_TRUE(HasParty(lent)) << "The friend's hero joins the party";
    EXPECT_TRUE(lent->isPlayerCharacter()) << "The damage meter counts the friend's hero with the party";
    FinishBattle("missions/with-friend");

    // Hard: the same stage, with the new team.
    player.Tap(ByText("Adventure"));
    player.WaitFor(ByMethod("UIStageInfo.OnClickStart"));
    player.Tap(ByText("Hard"));
    OpenTeamScreen(WindowNames::TEAM_SETTING_WINDOW_NAME);
    EXPECT_EQ(AdventureDeck::CurrentDeckNo(), 1);
    player.Screenshot("missions/hard-team");
    player.Tap(ByMethod("OnClickStartMission"));
    EnterBattle("missions/hard", PLAY_MODE::MISSION);
    EXPECT_EQ(AdventureScene::currentMapDifficulty(), ToInt(DIFFICULTY::HARD));
    FinishBattle("missions/hard");

    // Hell: a series' team, and the robot for the hell stage at its end.
    ChooseFirstHellStage();
    player.Screenshot("missions/hell-map");
    OpenTeamScreen(WindowNames::HELLMODE_TEAMSET_WINDOW_NAME);
    player.Screenshot("missions/hell-team");
    player.Tap(ByMethod("UIPanelHellModeTeamSet.OnClickStart"));
    EnterBattle("missions/hell", PLAY_MODE::MISSION);
    player.WaitUntil(
        "the hell stage", [] { return AdventureScene::IsEnterHellMode() || IsBattleResultShown(); }, BattleSeconds);
    player.Screenshot("missions/hell-stage");
    ASSERT_TRUE(AdventureScene::IsEnterHellMode());
    player.WaitUntil("the robot", &AdventureScene::isTitanframeSummoned, BattleSeconds);
    player.Wait(3);
    player.Screenshot("missions/hell-robot");
    FinishBattle("missions/hell");

    // A robot mission, with its series' team.
    player.Tap(ByText("Robot missions"));
    player.WaitFor(ByMethod("UIStageInfo.OnClickStart"));
    OpenTeamScreen(WindowNames::SERIES_TEAM_SETTING_WINDOW_NAME);
    player.Screenshot("missions/robot-team");
    player.Tap(ByMethod("UIPanelTeamSetSeries.OnClickStart"));
    EnterBattle("missions/robot", PLAY_MODE::TITANFRAME_MISSION);
    WaitForTheFight();
    player.Tap(ByMethod("UITitanframeIcon.OnClickIcon"));
    player.WaitUntil("the robot", &AdventureScene::isTitanframeSummoned, 60);
    player.Wait(2);
    player.Screenshot("missions/robot-summoned");
    FinishBattle("missions/robot");

    // Without stamina the start offers to buy some, and nothing is sent.
    server.Edit(userNumber, &SpendAllStamina);
    Launch();
    WaitForLobby();
    AnswerGreetings();
    player.Tap(ByText("Adventure"));
    player.WaitFor(ByMethod("UIStageInfo.OnClickStart"));
    player.Tap(ByText("Normal"));
    player.Wait(0.5f);
    OpenTeamScreen(WindowNames::TEAM_SETTING_WINDOW_NAME);
    player.Tap(ByMethod("OnClickStartMission"));
    player.WaitFor(ByText("You are out of stamina. Go to the shop?"));
    player.Wait(0.5f);
    player.Screenshot("missions/stamina-shortage");
    server.Settle();
    EXPECT_EQ(server.AccountOf(userNumber).stamina.value, 0);
    EXPECT_FALSE(AdventureScene::currentAdventureScene());
}

} // namespace orvex
