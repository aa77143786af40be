/*
 * Drives the tower screens through the UI as a player would, with account state written straight
 * into UserManager and server replies raised or set by hand. Tests call Climbed first, since it
 * supplies the cleared floor, the used entries and the last spin that the screen shows, then
 * OpenScreen, then tap and read fields by class and member name. The roulette tests add a fixture
 * that already stands at the opened popup, and they play the server's part by raising
 * TowerManager::OnResponseRoulette. The ranking tests fill the rank list or the friend list and
 * read the rows back. Language, screen size and friend list are shared state, so a test that
 * changes them puts them back at its end.
 */
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "modes/TowerManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "protocol/common/MakeReward.h"
#include "protocol/social/Friend.h"
#include "screens/stages/TowerCells.h"
#include "screens/stages/UIPanelTowerSelect.h"
#include "screens/stages/UIPopupTowerRanking.h"
#include "screens/stages/UIPopupTowerRoulette.h"
#include "screens/team/UIPanelTeamSet.h"
#include "state/character/Character.h"
#include "state/social/GameUser.h"
#include "support/ScreenFaults.h"
#include "support/WeekdayWindowTest.h"
#include "tables/records/rewards/RewardPackData.h"
#include "tables/records/stages/TowerData.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIKestrelIcon.h"
#include "ui/widgets/UIMonsterIcon.h"

namespace orvex {
namespace {

using S_TOWER_RANKER = TowerManager::S_TOWER_RANKER;

/// The test account in front of the tower.
class Tower : public WeekdayWindowTest {
protected:
    // The day is chosen first, so that the time handed to the network is read from the clock after
    // that choice.
    Tower()
    {
        Today(DayOfWeek::Tuesday);
        OrvexRPGNetwork::SetServerTime(ServerClock::CurrentTimeStamp());
    }

    /// As the server reports it, with the last spin a day ago.
    static void Climbed(int cleared, int entries)
    {
        // The spin is placed 2 * 24 * 3600 = 172800 seconds back, so its wait is over and the
        // roulette can be opened at once. A test that needs the wait still running must overwrite
        // the roulette time after this call. `entries` counts entries already used, not those
        // left: 3 shows as "(2/5)".
        UserManager::SetTowerInfo(P_TOWER_INFO_ACK::CreateBuilder()
                                      .SetResult(EResultCode::RC_SUCCESS)
                                      .SetFloor(cleared)
                                      .SetEntryCount(entries)
                                      .SetRouletteTime(ServerClock::CurrentTimeStamp() - 2 * 24 * 3600)
                                      .SetInitTime(ServerClock::CurrentTimeStamp())
                                      .Build());
    }

    // Needs Climbed beforehand, as the window is filled from the tower state at that moment. The
    // three frames let the window build and lay out its cells before a test reads them.
    Handle<UIPanelTowerSelect> OpenScreen()
    {
        const auto screen = Open<UIPanelTowerSelect>("TOWER_SELECT");
        screen->InitWindow();
        world.RunFrames(3);
        return screen;
    }

    static std::string TextOf(const std::string& field)
    {
        // A field that is not shown yields "(hidden)" instead of an index into an empty list, so a
        // failed comparison prints a readable value.
        const auto shown = ByField("UIPanelTowerSelect", field).Shown();
        return shown.IsEmpty() ? "(hidden)" : shown[0]->GetComponent<Label>()->text();
    }

    static bool IsShown(const std::string& field) { return !ByField("UIPanelTowerSelect", field).Shown().IsEmpty(); }

    /// The one friend, who last cleared `floor`.
    static void BefriendAClimber(const std::string& nick, int floor)
    {
        // The friend starts as a copy of the player's own basic info, with another guid and
        // nickname.
        auto basics = GameUser::PlayerBasicInfo().ToBuilder().SetGuid(31).SetNick(nick).SetLastLoginTime(0);
        auto record =
            S_FRIEND::CreateBuilder().SetBasicInfo(basics).SetState(EFriendState::FS_FRIEND).SetDimwarPoint(0);
        record.SetLastFPtSendTime(0).SetLastFPtRecvTime(0).SetLastHelperTime(0).SetTowerFloor(floor);
        record.SetLeaderEquip1Lv(0).SetLeaderEquip2Lv(0).SetLeaderEquip3Lv(0);
        record.SetLeaderEquip4Lv(0).SetLeaderEquip5Lv(0).SetLeaderEquip6Lv(0);
        record.SetLeaderSkill1Lv(1).SetLeaderSkill2Lv(1).SetLeaderSkill3Lv(1);
        // The list handed over holds this one record. It stays in UserManager after the test's
        // window is gone, which is why the callers finish with ClearFriendList.
        UserManager::SetFriendList({record.SetLeaderSkill4Lv(1).SetLeaderSkill5Lv(1).SetLeaderSkill6Lv(1).Build()});
    }
};

TEST_F(Tower, TheFloorsStandHighestOnTopAndTheCurrentFloorIsChosen)
{
    // Five floors cleared make floor 6 the current one, and three of five entries used leave two.
    Climbed(5, 3);
    const auto screen = OpenScreen();
    player.Screenshot("stages/tower");
    const auto grid = ByField("UIPanelTowerSelect", "m_stageGridRoot").Shown()[0];
    const int floors = TowerData::GetEnumerator().Count();
    List<int> shownFloors;
    // Inactive children of the grid are passed over, so the count is of floors the player can see,
    // in their order from the top.
    for (const auto& cell : grid->children()) {
        if (cell->activeSelf())
            shownFloors.Add(cell->GetComponent<UITowerStageItem>()->stageNo());
    }
    // Fatal on a mismatch, because the next checks index the first and the last floor.
    ASSERT_EQ(shownFloors.Count(), floors);
    EXPECT_EQ(shownFloors[0], floors) << "the highest on top";
    EXPECT_EQ(shownFloors[floors - 1], 1);
    EXPECT_EQ(TowerManager::Instance()->SelectedStageNo(), 6);
    EXPECT_EQ(screen->mapId(), 6);
    EXPECT_EQ(TextOf("m_txtEntryLimit"), "(2/5)");
    EXPECT_FALSE(IsShown("m_objDisableStart"));
    EXPECT_TRUE(IsShown("m_objDisableSweep")) << "the current floor is not cleared yet";
    EXPECT_FALSE(IsShown("m_objMissionCompleteMark"));

    // Floor 3 lies below the fifth, the last one cleared, so it carries the completion mark and
    // may be swept, unlike floor 6.
    TowerManager::Instance()->SelectTowerStage(3);
    EXPECT_TRUE(IsShown("m_objMissionCompleteMark"));
    EXPECT_FALSE(IsShown("m_objDisableSweep")) << "entries and tickets are left";

    // Floor 9 is beyond the current floor, so the ready button turns into a way back and names
    // floor 6.
    TowerManager::Instance()->SelectTowerStage(9);
    EXPECT_TRUE(IsShown("m_objGoFloorBtnText"));
    EXPECT_EQ(TextOf("m_txtGoFloorBtnText"), "(Floor 6)");
    player.Tap(ByMethod("UIPanelTowerSelect.OnClickReady"));
    EXPECT_EQ(TowerManager::Instance()->SelectedStageNo(), 6) << "back to the current floor, not to the team";
    EXPECT_FALSE(UIWindowManager::Find<UIFocusWindow>("TEAM_SETTING"));
    // The same button has two meanings here: the first tap only moved the choice from 9 to 6, and
    // after these frames the second opens the team window for floor 6.
    world.RunFrames(2);
    player.Tap(ByMethod("UIPanelTowerSelect.OnClickReady"));
    const auto team = UIWindowManager::Find<UIPanelTeamSet>("TEAM_SETTING");
    ASSERT_TRUE(team && team->activeSelf());
    EXPECT_EQ(team->m_iTowerStageNo, 6);
}

TEST_F(Tower, TheChosenFloorStaysInSightThroughEveryResize)
{
    Climbed(5, 3);
    ASSERT_TRUE(OpenScreen());
    world.RunFrames(60);
    const auto view = ByField("UIPanelTowerSelect", "m_stageScrollRect").Shown()[0]->GetComponent<ScrollView>();
    // The lambda runs once, on the spot, and returns a null handle if no active cell shows floor
    // 6. The cell it finds is kept for every shape, so the check follows one and the same row
    // rather than whichever row happens to be in view.
    const auto chosen = [&] {
        for (const auto& cell : ByField("UIPanelTowerSelect", "m_stageGridRoot").Shown()[0]->children()) {
            if (cell->activeSelf() && cell->GetComponent<UITowerStageItem>()->stageNo() == 6)
                return cell;
        }
        return Handle<Node>();
    }();
    ASSERT_TRUE(chosen);
    // Both edges of the row must lie within the viewport, so a row cut off at the top or bottom
    // fails. The half unit on either side absorbs rounding in the layout.
    const auto inTheList = [&](int, int) {
        const Rect list = Canvas::ScreenRectOf(*view->viewport());
        const Rect floor = Canvas::ScreenRectOf(*chosen);
        EXPECT_TRUE(floor.yMin() >= list.yMin() - 0.5f && floor.yMax() <= list.yMax() + 0.5f)
            << "the floor stands at " << floor.yMin() << "-" << floor.yMax() << " in a list from " << list.yMin()
            << " to " << list.yMax();
    };
    player.ScreenshotShapes("", {{1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}, {1280, 720}}, inTheList, 60);
}

/// On a narrow phone the floor's enemies stand beside its rewards, so that the list shows more floors, where it held
/// four above the floor's panel; in the longer languages the rewards' headings take a second line at their size and
/// the three enemies stay in sight.
TEST_F(Tower, ANarrowPhoneListsFiveFloorsAboveTheFloorsPanelInEveryLanguage)
{
    Climbed(5, 3);
    ASSERT_TRUE(OpenScreen());
    Screen::Resize(432, 768);
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH, LANGUAGE::INDONESIAN, LANGUAGE::THAI}) {
        SCOPED_TRACE(EnumName(language));
        // The language changes while the window is open, so the frames that follow must pass
        // before the sizes are measured.
        StringData::currentLanguage(language);
        world.RunFrames(3);
        const auto view = ByField("UIPanelTowerSelect", "m_stageScrollRect").Shown()[0]->GetComponent<ScrollView>();
        const auto floors = ByField("UIPanelTowerSelect", "m_stageGridRoot").Shown()[0]->children();
        // Each row counts with 6 added to its height. With rows 60 high, the viewport must measure
        // at least 4.5 * 66 = 297, which is four whole rows and half of a fifth.
        EXPECT_GE(view->viewport()->size().y, 4.5f * (floors[0]->size().y + 6));
        // A drawn size equal to the label's set size means that no text in this part was shrunk to
        // fit.
        const Handle<Node> foes = InWindow("TOWER_SELECT", ByName("Foes")).Shown()[0];
        for (const auto& label : foes->GetComponentsInChildren<Label>())
            EXPECT_EQ(label->shownFontSize(), float(label->fontSize())) << label->plainText();
        // The grid's right edge is the limit for each enemy icon. Exactly three icons are demanded
        // first, since a missing one would otherwise pass unnoticed.
        const Handle<Node> enemies = ByField("UIPanelTowerSelect", "m_enemyGridRoot").Shown()[0];
        const Rect room = Canvas::ScreenRectOf(*enemies);
        const auto icons = enemies->GetComponentsInChildren<UIMonsterIcon>();
        ASSERT_EQ(icons.Count(), 3);
        for (const auto& icon : icons)
            EXPECT_LE(Canvas::ScreenRectOf(*icon->node()).xMax(), room.xMax() + 0.5f) << "an enemy lies past its room";
    }
    player.Screenshot("stages/tower-narrow");
    // Both settings outlive the window, and later tests expect English at 1280 by 720.
    StringData::currentLanguage(LANGUAGE::ENGLISH);
    Screen::Resize(1280, 720);
}

/// A friend who stands on a floor shows their leader's level on the floor's row larger than the smallest text and
/// within its card, where a level of two figures filled a card of 40 units from edge to edge at that size.
TEST_F(Tower, AFriendsLeaderOnAFloorShowsItsLevelLargerThanTheSmallestText)
{
    static constexpr float LevelSize = 14;
    BefriendAClimber("Pal", 5);
    Climbed(5, 3);
    ASSERT_TRUE(OpenScreen());
    // Run at each shape. The cards are gathered from the friend grids of all shown floors, and
    // with one friend in the list there must be exactly one. The assertion leaves only this
    // lambda, which returns void as the macro requires.
    const auto readable = [](int, int) {
        List<Handle<UIKestrelIcon>> cards;
        for (const Handle<Node>& floor : ByField("UITowerStageItem", "m_gridFriendsRoot").Shown())
            cards.AddRange(floor->GetComponentsInChildren<UIKestrelIcon>());
        ASSERT_EQ(cards.Count(), 1);
        // A level of two figures is forced on the card, whatever the friend's leader has, and the
        // canvas is updated at once so that the measurements below see the new text.
        cards[0]->SetLevel(24);
        Canvas::UpdateAll();
        const Handle<Label> level = cards[0]->node()->FindDescendant("Level")->GetComponent<Label>();
        EXPECT_GE(DrawnFontSize(*level), LevelSize) << level->plainText();
        // Compares the width of the drawn glyphs with the width of the label's own box, so a text
        // that spills over its sides fails.
        EXPECT_LE(level->InkArea().width, level->node()->rect().width) << level->plainText();
        // Only faults whose path contains this card's path count; those elsewhere on the screen
        // are left to other tests.
        for (const LayoutFault& fault : FindLayoutFaults())
            EXPECT_EQ(fault.path.find(cards[0]->node()->path()), std::string::npos) << fault.path << " " << fault.what;
    };
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH}) {
        StringData::currentLanguage(language);
        player.ScreenshotShapes(Concat("stages/tower-friend-", EnumName(language)),
                                {{432, 768, "narrow"}, {1280, 720}, {2560, 1080, "ultrawide"}}, readable);
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);
    UserManager::ClearFriendList();
}

TEST_F(Tower, UsedUpEntriesCoverTheStartAndCountDownToMidnight)
{
    Climbed(5, 5);
    OpenScreen();
    EXPECT_EQ(TextOf("m_txtEntryLimit"), "(0/5)");
    EXPECT_TRUE(IsShown("m_objDisableStart"));
    // The expected text is worked out from the same clock. With 3725 seconds left, 3725 / 3600 is
    // 1, 3725 / 60 % 60 is 2 and 3725 % 60 is 5, which gives "01:02:05".
    const int remaining = int(ServerClock::currentLocalRemainSecondsToday());
    EXPECT_EQ(TextOf("m_txtInitRemainTime"),
              Format("{0:00}:{1:00}:{2:00}", remaining / 3600, remaining / 60 % 60, remaining % 60));
}

TEST_F(Tower, TheRouletteWaitsForTheSecondFloorAndItsTime)
{
    // With no floor cleared and the last spin two days back, only the missing floor can hold the
    // roulette shut.
    Climbed(0, 0);
    OpenScreen();
    EXPECT_FALSE(IsShown("m_txtRouletteRemainTime"));
    player.Tap(ByMethod("UIPanelTowerSelect.OnClickRoulette"));
    player.WaitFor(ByText("Clear the first floor to spin the roulette."));
    player.Tap(ByMethod("OnClickOkEvent"));

    Climbed(7, 0);
    // Must follow Climbed, which sets the roulette time as well and would put it two days back
    // again. Now the floor condition is met and only the wait remains.
    UserManager::SetTowerRouletteTime(ServerClock::CurrentTimeStamp());
    world.RunFrames(1);
    player.Tap(ByMethod("UIPanelTowerSelect.OnClickRoulette"));
    player.WaitFor(ByText("Not yet. Come back when the time shown has passed."));
}

// Stands at the roulette popup of an account that has cleared floor 7, with a spin available.
class TowerRoulette : public Tower {
protected:
    // A fatal assertion cannot be used in a constructor, so a popup that failed to open leaves a
    // null handle here, and each test begins by asserting `roulette`.
    TowerRoulette()
    {
        Climbed(7, 0);
        OpenScreen();
        player.Tap(ByMethod("UIPanelTowerSelect.OnClickRoulette"));
        roulette = UIWindowManager::Find<UIPopupTowerRoulette>("TOWER_ROULETTE");
        world.RunFrames(2);
    }

    // The reward is added on success only, so a refusal may pass an empty one and its reply
    // carries no reward list.
    static P_TOWER_ROULETTE_ACK Reply(EResultCode result, const S_REWARD& reward)
    {
        auto ack = P_TOWER_ROULETTE_ACK::CreateBuilder().SetResult(result);
        if (result == EResultCode::RC_SUCCESS)
            ack.AddRewardList(reward);
        return ack.Build();
    }

    Handle<UIPopupTowerRoulette> roulette;
};

TEST_F(TowerRoulette, TheStripHoldsEveryEntryGroupByGroupAndStopsOnTheServersPrize)
{
    ASSERT_TRUE(roulette);
    // The seventh floor's pack, to match the floor that the fixture cleared. The strip must hold
    // the items of all its groups, so the expected length is their sum.
    const auto pack = RewardPackData::GetTableData(TowerData::GetTableData(7)->m_iRouletteRewardId);
    int entries = 0;
    for (const auto& group : pack->groups())
        entries += group->items().Count();
    EXPECT_EQ(roulette->createdRewards().Count(), entries);

    // The prize is the entry at index 5; it trades places with the one at 12.
    const auto prize = roulette->createdRewards().Get(5);
    const auto atTwelve = roulette->createdRewards().Get(UIPopupTowerRoulette::ROULETTE_REWARD_INDEX);
    player.Tap(ByMethod("UIPopupTowerRoulette.OnClickStartRoulette"));
    EXPECT_EQ(roulette->state(), UIPopupTowerRoulette::ROULETTE_STATE::ROLLING);
    player.Back();
    EXPECT_TRUE(roulette->activeSelf()) << "no way out while it runs";
    // Raising the event stands in for the server's answer. The reply names the prize only by type,
    // item and amount, and from these the popup has to find the entry on its strip.
    TowerManager::OnResponseRoulette.Raise(
        Reply(EResultCode::RC_SUCCESS, MakeReward(prize->m_eType, prize->m_iItemID, prize->m_iAmount)));
    // These compare the entries themselves: the two have changed places, and nothing was copied
    // over or lost.
    EXPECT_EQ(roulette->createdRewards().Get(UIPopupTowerRoulette::ROULETTE_REWARD_INDEX), prize);
    EXPECT_EQ(roulette->createdRewards().Get(5), atTwelve);

    world.RunSeconds(1.5f);
    // The speed falls by 110 in all; half of that is 55, and 130 - 55 = 75.
    EXPECT_FLOAT_EQ(roulette->fRollSpeed(), 75) << "half way from 130 to 20";
    player.Screenshot("stages/tower-roulette");
    ASSERT_TRUE(world.RunUntil([&] { return roulette->state() == UIPopupTowerRoulette::ROULETTE_STATE::FINISH; }));
    player.WaitFor(InWindow("REWARD_INFO", ByMethod("UIPopupRewardGet.OnClickClose")));
}

/// The strip follows the pointer in its background's middle through a resize, so that the prize stays under it on a
/// narrow phone, where the narrower popup left the pointer over its neighbour.
TEST_F(TowerRoulette, ThePrizeStaysUnderThePointerThroughAResize)
{
    ASSERT_TRUE(roulette);
    const auto prize = roulette->createdRewards().Get(5);
    player.Tap(ByMethod("UIPopupTowerRoulette.OnClickStartRoulette"));
    TowerManager::OnResponseRoulette.Raise(
        Reply(EResultCode::RC_SUCCESS, MakeReward(prize->m_eType, prize->m_iItemID, prize->m_iAmount)));
    ASSERT_TRUE(world.RunUntil([&] { return roulette->state() == UIPopupTowerRoulette::ROULETTE_STATE::FINISH; }));
    player.Tap(InWindow("REWARD_INFO", ByMethod("UIPopupRewardGet.OnClickClose")));
    const auto cells = roulette->node()->GetComponentsInChildren<UITowerRouletteItem>();
    ASSERT_FALSE(cells.IsEmpty());
    // The horizontal distance from a cell's centre to the centre of its grandparent node, which is
    // where the pointer stands.
    const auto offPointer = [&](const Handle<Node>& cell) {
        const float pointer = Canvas::ScreenRectOf(*cell->parent()->parent()).center().x;
        return std::fabs(Canvas::ScreenRectOf(*cell).center().x - pointer);
    };
    // The nearest cell is picked once, with the strip at rest, and the same cell is measured again
    // at every shape. Picking anew each time would let a neighbour that slid under the pointer
    // pass.
    Handle<Node> under = cells[0]->node();
    for (const auto& cell : cells) {
        if (offPointer(cell->node()) < offPointer(under))
            under = cell->node();
    }
    EXPECT_LT(offPointer(under), 2);
    player.ScreenshotShapes("stages/tower-roulette-won", {{432, 768, "narrow"}, {720, 1280, "tall"}},
                            [&](int, int) { EXPECT_LT(offPointer(under), 2); });
    EXPECT_LT(offPointer(under), 2);
}

/// A spin tapped twice at a tall shape and the window widened at once keeps the whole popup clear of any layer's
/// dimming while the strip rolls.
TEST_F(TowerRoulette, ASpinThroughALiveResizeLiesUnderNoDimming)
{
    ASSERT_TRUE(roulette);
    Screen::Resize(720, 1280);
    world.RunFrames(2);
    const auto prize = roulette->createdRewards().Get(5);
    player.Tap(ByMethod("UIPopupTowerRoulette.OnClickStartRoulette"));
    // The second tap is aimed at the button's position on the screen, so it lands on whatever lies
    // there after the first.
    player.TapAt(Canvas::ScreenRectOf(*ByMethod("UIPopupTowerRoulette.OnClickStartRoulette").find().First()).center());
    Screen::Resize(2560, 1080);
    // Joins the faults into one text, so that an empty result means none and a failure prints the
    // window, path and fault of each.
    const auto dimmed = [] {
        std::string found;
        for (const auto& fault : FindLayoutFaults()) {
            if (fault.what.find("dimming") != std::string::npos)
                found += fault.window + " " + fault.path + ": " + fault.what + "\n";
        }
        return found;
    };
    world.RunFrames(3);
    EXPECT_EQ(dimmed(), "") << "before the reply";
    TowerManager::OnResponseRoulette.Raise(
        Reply(EResultCode::RC_SUCCESS, MakeReward(prize->m_eType, prize->m_iItemID, prize->m_iAmount)));
    // One second after the reply the strip is still slowing down; the further four seconds below
    // look at the popup again well after that.
    world.RunSeconds(1);
    EXPECT_EQ(dimmed(), "") << "while the strip rolls";
    player.Screenshot("stages/tower-roulette-resized");
    world.RunSeconds(4);
    EXPECT_EQ(dimmed(), "") << "later";
}

TEST_F(TowerRoulette, ARefusedSpinCanBeTriedAgainOrLeft)
{
    ASSERT_TRUE(roulette);
    player.Tap(ByMethod("UIPopupTowerRoulette.OnClickStartRoulette"));
    TowerManager::OnResponseRoulette.Raise(Reply(EResultCode::RC_ALREADY_RECV_REWARD, {}));
    // A refusal returns the popup to its first state, so the button can be tapped again, and Back,
    // which does nothing during a roll, closes it.
    EXPECT_EQ(roulette->state(), UIPopupTowerRoulette::ROULETTE_STATE::INIT);
    EXPECT_TRUE(player.CanTap(ByMethod("UIPopupTowerRoulette.OnClickStartRoulette")));
    player.Back();
    world.RunFrames(1);
    EXPECT_FALSE(roulette->activeSelf());
}

TEST_F(Tower, TheRankingListsTheServersClimbersWithTheirMarks)
{
    Climbed(5, 0);
    OpenScreen();
    player.Tap(ByMethod("UIPanelTowerSelect.OnClickRanking"));
    const auto ranking = UIWindowManager::Find<UIPopupTowerRanking>("TOWER_RANKING");
    ASSERT_TRUE(ranking && ranking->activeSelf());
    List<S_TOWER_RANKER> rankers;
    // Ranks 1 to 5 get floors 20 down to 16. The nickname holds an unclosed tag, which would
    // vanish from the label if it were read as markup.
    for (int rank = 1; rank <= 5; ++rank) {
        auto ranker = S_TOWER_RANKER::CreateBuilder().SetGuid(rank).SetNick("Climber <b>" + std::to_string(rank));
        ranker.SetRank(rank).SetFloor(21 - rank);
        // The hero is one that the account owns, so its id is known to exist in the game's tables.
        ranker.AddKestrelList(P_TOWER_TOP_RANK_ACK::Types::S_TOWER_RANKER_KESTREL::CreateBuilder()
                                  .SetKestrelId(UserManager::userKestrels().At(0).value->charID())
                                  .SetKestrelExp(0)
                                  .SetKestrelEvolution(1)
                                  .SetKestrelEnchant(0));
        rankers.Add(ranker.Build());
    }
    TowerManager::Instance()->SetRankList(rankers);
    world.RunFrames(3);
    player.Screenshot("stages/tower-ranking");
    const auto grid = ByField("UIPopupTowerRanking", "m_gridRoot").Shown()[0]->GetComponent<UIGridRoot>();
    EXPECT_EQ(grid->itemCount(), 5);
    EXPECT_EQ(ByText("Climber <b>1").Shown().Count(), 1) << "a nickname shows as written";
    EXPECT_EQ(ByText("5").Shown().Count(), 1) << "rank 5 writes its number";

    // A friend's nickname, among the friends' floors, as written too.
    BefriendAClimber("Pal <b>31", 7);
    // The friend list was set while the popup was already open, so the friend rows are built again
    // from it.
    ranking->InitFriendRank();
    world.RunFrames(2);
    const auto names = ByField("UITowerRankingItem", "m_txtFriendLevelName").Shown();
    ASSERT_EQ(names.Count(), 1);
    // Only the end is compared, because the label puts other text and a space in front of the
    // nickname.
    EXPECT_TRUE(names[0]->GetComponent<Label>()->plainText().ends_with(" Pal <b>31"))
        << names[0]->GetComponent<Label>()->plainText();
    UserManager::ClearFriendList();
}

/// A row of the friend ranking as it reads: the friend's name, the mark shown (0 to 3) and the number beside mark 3.
struct FriendRow {
    std::string name;
    // -1 stands for a row on which no mark was found, which matches none of the expected rows.
    int mark;
    std::string number;
    // Lets whole lists of rows be compared in one expectation, and the operator below prints them
    // when they differ.
    bool operator==(const FriendRow&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const FriendRow& row)
    {
        return out << row.name << " mark " << row.mark << " " << row.number;
    }
};

/// Friends ranked by the last floor each cleared: equal floors share a rank and the next floor takes the next number,
/// ranks 1 to 3 have their own marks and every other rank its number.
TEST_F(Tower, TheFriendRankingSharesTheRankOfEqualFloorsAndMarksTheFirstThree)
{
    const auto befriend = [](int number, int floor) {
        auto basics = GameUser::PlayerBasicInfo().ToBuilder().SetGuid(number).SetNick(Concat("Pal", number));
        auto record = S_FRIEND::CreateBuilder().SetBasicInfo(basics.SetLastLoginTime(0));
        record.SetState(EFriendState::FS_FRIEND).SetDimwarPoint(0).SetTowerFloor(floor);
        record.SetLastFPtSendTime(0).SetLastFPtRecvTime(0).SetLastHelperTime(0);
        record.SetLeaderEquip1Lv(0).SetLeaderEquip2Lv(0).SetLeaderEquip3Lv(0);
        record.SetLeaderEquip4Lv(0).SetLeaderEquip5Lv(0).SetLeaderEquip6Lv(0);
        record.SetLeaderSkill1Lv(1).SetLeaderSkill2Lv(1).SetLeaderSkill3Lv(1);
        return record.SetLeaderSkill4Lv(1).SetLeaderSkill5Lv(1).SetLeaderSkill6Lv(1).Build();
    };
    // In the first case the floors 30, 30, 25 and 0 give ranks 1, 1, 2 and 3, hence marks 0, 0, 1
    // and 2: a shared rank leaves no gap, and floor 0 still ranks. In the second, ranks 4 and 5
    // both carry mark 3 and differ by their number. A floor of -1 keeps a friend off the list.
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> friends; // number, floor
        std::vector<FriendRow> rows;
    } cases[] = {
        {"shared floors",
         {{1, 25}, {2, 30}, {3, 0}, {4, 30}},
         {{"Pal2", 0, ""}, {"Pal4", 0, ""}, {"Pal1", 1, ""}, {"Pal3", 2, ""}}},
        {"five floors",
         {{5, 3}, {6, 9}, {7, 1}, {8, 7}, {9, 5}},
         {{"Pal6", 0, ""}, {"Pal8", 1, ""}, {"Pal9", 2, ""}, {"Pal5", 3, "4"}, {"Pal7", 3, "5"}}},
        {"a friend who never climbed is left out", {{10, -1}, {11, 2}}, {{"Pal11", 0, ""}}},
    };
    Climbed(5, 0);
    OpenScreen();
    player.Tap(ByMethod("UIPanelTowerSelect.OnClickRanking"));
    const auto ranking = UIWindowManager::Find<UIPopupTowerRanking>("TOWER_RANKING");
    // The popup stays open through all cases and its rows are rebuilt for each, so the single row
    // of the last case also shows that none of the five before it linger.
    for (const auto& c : cases) {
        List<S_FRIEND> records;
        for (const auto& [number, floor] : c.friends)
            records.Add(befriend(number, floor));
        UserManager::SetFriendList(records);
        ranking->InitFriendRank();
        world.RunFrames(2);

        std::vector<FriendRow> rows;
        const auto names = ByField("UITowerRankingItem", "m_txtFriendLevelName").Shown();
        for (int i = 0; i < names.Count(); ++i) {
            FriendRow row{names[i]->GetComponent<Label>()->plainText(), -1, ""};
            // Keeps what follows the last space, which works because these nicknames contain none.
            // Without a space, rfind gives npos, and npos + 1 wraps to 0, so the whole text stays.
            row.name = row.name.substr(row.name.rfind(' ') + 1);
            for (int mark = 0; mark < 4; ++mark) {
                // The search finds this mark on all rows, so the one wanted is the one that
                // belongs to the same row item as the name.
                if (ByField("UITowerRankingItem", "m_arrObjRankIcon", mark)
                        .Shown()
                        .Exists([&](const Handle<Node>& node) {
                            return node->IsChildOf(names[i]->GetComponentInParent<UITowerRankingItem>()->node());
                        }))
                    row.mark = mark;
            }
            // Taken from find(), not from the shown ones, to keep the index in step with the rows:
            // the fourth row's number is at index 3, but a list of shown numbers alone could begin
            // with it.
            if (row.mark == 3)
                row.number = ByField("UITowerRankingItem", "m_txtOtherRank").find()[i]->GetComponent<Label>()->text();
            rows.push_back(row);
        }
        // The two friends at floor 30 may stand in either order.
        if (rows.size() == 4 && rows[0].name == "Pal4")
            std::swap(rows[0].name, rows[1].name);
        EXPECT_EQ(rows, c.rows) << c.what;
    }
    UserManager::ClearFriendList();
}

} // namespace
} // namespace orvex
