/*
 * Runs tutorial rows against a test account and checks what they leave behind: requests waiting in
 * the offline queue, windows opened, and the tutorial's target hero and slot. Those targets are
 * static members of TutorialLobby, so the fixtures restore them when a test ends. Later fixtures
 * build small node trees by hand and step the world, to check a list that scrolls to a chosen
 * entry and a grid of lit pointer buttons. The last tests need no account: they pass plain
 * rectangles to PlaceGuideHand and ShadeHole and compare the resulting geometry.
 */
#include "assets/DeckSaveData.h"
#include "battle/stage/scenario/ScenarioAction.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "battle/stage/tutorial/TutorialPointers.h"
#include "features/shop/UIShopSpecial.h"
#include "foundation/ExtensionMethods.h"
#include "net/StandaloneServer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "protocol/account/Account.h"
#include "protocol/hero/HeroGrowth.h"
#include "protocol/hero/HeroList.h"
#include "protocol/robot/RobotParts.h"
#include "screens/equipment/UIPopupEquipInfo.h"
#include "screens/stages/UIPanelDailyMapSelect.h"
#include "screens/team/UIPanelTeamSet.h"
#include "state/AdventureDeck.h"
#include "state/TitanframeInfo.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/QueuedRequests.h"
#include "support/WeekdayWindowTest.h"
#include "support/WindowTest.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {
namespace {

using TYPE = ScenarioAction::TYPE;

// Corvin is a hero's id, the other two are robots' ids. The 12345 that many rows below carry is
// the opposite case, a hero the account does not own, so a row that wrongly used it would ask for
// nothing or show the wrong hero.
constexpr int Corvin = 102710000;
constexpr int Hearthguard = 303200000;
constexpr int Breakwater = 302700000;
/// A robot's weapon part: the first of its six.
constexpr int WeaponPartOf(int robot)
{
    // For Hearthguard this gives 303200000 + 101 = 303200101, the part id that the upgrade request
    // is expected to carry.
    return robot + 101;
}

// Both values travel as floats, whatever they mean to the row: a hero's id, a place in the team,
// an index into a list. What is left out stays 0.
ScenarioAction Row(TYPE type, float value1 = 0, float value2 = 0)
{
    ScenarioAction action;
    action.m_eType = type;
    action.m_fValue1 = value1;
    action.m_fValue2 = value2;
    return action;
}

/// The offline test account, whose requests wait in the queue of a connection that is down.
class LobbyGuide : public WindowTest {
protected:
    // The order matters: spawning the account may queue requests of its own, so the queue is
    // emptied last. Each test can then count on finding only the requests that its own rows made.
    LobbyGuide()
    {
        SpawnTestAccount();
        StandaloneServer::Instance()->LogOut();
        QueuedRequests::Take();
    }

    // The target hero and equipment slot are static and would otherwise carry over from one test
    // into the next.
    ~LobbyGuide() override { TutorialLobby::RestoreDefaults(); }

    // Takes the row by value, so whatever DoAction changes in the row itself is lost with the
    // copy. A test that reads the row afterwards has to call DoAction on its own variable, as the
    // one for the split does.
    static void Run(ScenarioAction action) { action.DoAction(); }
};

// Goes through three states in order: a target set, no target but an owned hero in the first
// value, and no target with a hero that is not owned. The second state depends on the first
// upgrade having cleared the target.
TEST_F(LobbyGuide, TheHeroIsTheTutorialsTargetElseTheFirstValueAndMostRowsClearTheTarget)
{
    // The upgrade below is only asked for an owned hero, so without Corvin the two expected
    // requests could not come.
    ASSERT_TRUE(UserManager::GetCharacterID(Corvin));

    TutorialLobby::s_lTutorialTargetKestrelUid = Corvin;
    Run(Row(TYPE::LOBBY_MISSION_READY_KESTREL_SELECT_BUTTON, 12345));
    EXPECT_EQ(UIKestrelIcon::selectedKestrel(), Corvin) << "the first value is passed over while a target is set";
    EXPECT_EQ(TutorialLobby::s_lTutorialTargetKestrelUid, Corvin) << "the card's selection keeps the target";

    // The target is still Corvin from the selection above, so this request names him and not
    // 12345. The row then sets the target to 0, which is what lets the next row fall back on its
    // first value.
    Run(Row(TYPE::LOBBY_KESTREL_UPGRADE_BUTTON, 12345));
    EXPECT_EQ(TutorialLobby::s_lTutorialTargetKestrelUid, 0);
    // The id survives the trip through a float: between 2^26 and 2^27 floats lie 8 apart, and
    // 102710000 is a multiple of 8. An id that is not would come back as a neighbouring number and
    // match no hero.
    Run(Row(TYPE::LOBBY_KESTREL_UPGRADE_BUTTON, float(Corvin)));
    const auto upgrades = QueuedRequests::TakeOf<P_KESTREL_ENCHANT_REQ>();
    ASSERT_EQ(upgrades.size(), 2u);
    EXPECT_EQ(upgrades[0].KestrelId(), Corvin);
    EXPECT_EQ(upgrades[1].KestrelId(), Corvin) << "without a target the first value names the hero";

    Run(Row(TYPE::LOBBY_KESTREL_UPGRADE_BUTTON, 12345));
    EXPECT_TRUE(QueuedRequests::Take().empty()) << "a hero the player does not own is not asked for";
}

// Each of the three rows gets a fresh target, since two of them clear it. All carry 12345, so the
// single summon request naming Corvin also shows that the target goes before the first value.
TEST_F(LobbyGuide, TheRefinerysStartAndTheEvolutionClearTheTargetOnceDoneAndTheSummonKeepsIt)
{
    for (const TYPE type : {TYPE::LOBBY_KESTREL_SUMMON_BUTTON, TYPE::LOBBY_KESTREL_REFINERY_START_BUTTON,
                            TYPE::LOBBY_KESTREL_EQUIP_EVO_BUTTON}) {
        SCOPED_TRACE(ToText(type));
        TutorialLobby::s_lTutorialTargetKestrelUid = Corvin;
        // COUNT stands for no chosen slot. It is set again on each pass so that no row starts from
        // a slot that an earlier one left.
        TutorialLobby::TutorialTargetKestrelEquipKind = KESTREL_EQUIP::COUNT;
        Run(Row(type, 12345));
        // The summoned hero is the one that the team's place takes next.
        EXPECT_EQ(TutorialLobby::s_lTutorialTargetKestrelUid, type == TYPE::LOBBY_KESTREL_SUMMON_BUTTON ? Corvin : 0);
    }
    const auto summons = QueuedRequests::TakeOf<P_KESTREL_GET_REQ>();
    ASSERT_EQ(summons.size(), 1u);
    EXPECT_EQ(summons[0].KestrelId(), Corvin);
    const auto evolution = UIWindowManager::FindInstance(WindowNames::EQUIP_EVOLUTION_WINDOW_NAME);
    EXPECT_TRUE(evolution && evolution->activeInHierarchy()) << "the evolution opens its popup";
}

// A 0 in the team is a free place. With place -1, {a, b, 0, c, 0} takes Corvin at index 2, the
// first 0, and leaves the later one free; a team of five stays as it was. With place 3 he goes to
// index 3 even though d stands there and index 4 is free.
TEST_F(LobbyGuide, TheTeamsPlaceBelowZeroIsItsFirstFreeOneAndAFullTeamLosesNoHero)
{
    List<int64_t> others = UserManager::userKestrels().Keys();
    // Corvin must not be among the others, or a team could hold him before the row puts him in.
    others.Remove(Corvin);
    // Five heroes besides Corvin are needed to fill a team, and the indexing up to others[4] below
    // relies on it.
    ASSERT_GE(others.Count(), 5);
    const auto deck = AdventureDeck::GetDeck();
    ASSERT_TRUE(deck);
    const int64_t a = others[0], b = others[1], c = others[2], d = others[3], e = others[4];
    struct Case {
        float place;
        List<int64_t> before;
        List<int64_t> after;
    };
    const Case cases[] = {
        {-1, {a, b, 0, c, 0}, {a, b, Corvin, c, 0}},
        {-1, {a, b, c, d, e}, {a, b, c, d, e}},
        {3, {a, b, c, d, 0}, {a, b, c, Corvin, 0}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.place);
        // The deck keeps what the previous case did to it, so each case first writes its own team
        // through a save copy. The target is set again too, because the row clears it even when
        // the team is full.
        const auto team = DeckSaveData::CreateSaveData(deck);
        team->m_lstCharUIDs = row.before;
        deck->RequestEditDeck(team);
        TutorialLobby::s_lTutorialTargetKestrelUid = Corvin;
        Run(Row(TYPE::LOBBY_MISSION_READY_KESTREL_DECK_BUTTON, 12345, row.place));
        EXPECT_EQ(deck->charUIDs(), row.after);
        EXPECT_EQ(TutorialLobby::s_lTutorialTargetKestrelUid, 0);
    }
}

// The slot row comes first, while no lab has been opened, and must leave the queue empty. The
// chest row then has to do two things: open the result window and press the chest in it.
TEST_F(LobbyGuide, TheChestRowOpensTheChestAndTheResearchSlotNeedsTheLab)
{
    Run(Row(TYPE::LOBBY_RESEARCH_SLOT_BUTTON));
    EXPECT_TRUE(QueuedRequests::Take().empty()) << "outside the lab nothing happens";

    Run(Row(TYPE::LOBBY_SHOP_CHEST_SINGLE_OPEN_BUTTON));
    const auto chest = UIWindowManager::FindInstance(WindowNames::SHOP_CHEST_RESULT_WINDOW_NAME);
    ASSERT_TRUE(chest && chest->activeInHierarchy());
    // The press is read from its effect: the button in the popup's m_btnChest field no longer
    // takes input once the chest has been pressed.
    const auto button = ByField("UIPopupChest", "m_btnChest").find();
    ASSERT_FALSE(button.IsEmpty());
    EXPECT_FALSE(button[0]->GetComponent<Button>()->interactable()) << "the chest was pressed";
}

// The two rows treat a missing slot differently: the upgrade gives up without a request, while
// opening the equipment falls back to the weapon. The upgrade must also leave the target alone,
// because the second row still reads Corvin from it.
TEST_F(LobbyGuide, WithoutASlotTheEquipmentOpensOnTheWeaponAndItsUpgradeDoesNothing)
{
    TutorialLobby::s_lTutorialTargetKestrelUid = Corvin;
    TutorialLobby::TutorialTargetKestrelEquipKind = KESTREL_EQUIP::COUNT;
    Run(Row(TYPE::LOBBY_KESTREL_EQUIP_UPGRADE_BUTTON));
    EXPECT_TRUE(QueuedRequests::Take().empty());
    EXPECT_EQ(TutorialLobby::s_lTutorialTargetKestrelUid, Corvin);

    Run(Row(TYPE::LOBBY_KESTREL_EQUIP_BUTTON));
    const auto popup = UIWindowManager::Find<UIPopupEquipInfo>(WindowNames::EQUIP_INFO_WINDOW_NAME);
    ASSERT_TRUE(popup && popup->node()->activeInHierarchy());
    EXPECT_EQ(popup->kestrelUID(), Corvin);
    EXPECT_EQ(popup->equipType(), KESTREL_EQUIP::WEAPON);
    EXPECT_EQ(TutorialLobby::s_lTutorialTargetKestrelUid, Corvin) << "opening the piece keeps the target";
}

TEST_F(LobbyGuide, TheRobotPartUpgradeTakesTheLeaderElseTheFirstOwnedRobot)
{
    using STATE = TitanframeInfo::STATE;
    // The robots are Breakwater in the state first and Hearthguard in the state second. PROGRESS
    // and FINISH_COLLECT do not count as owned, READY and EQUIPPED do. So PROGRESS with READY
    // gives Hearthguard, EQUIPPED with READY gives Breakwater, and PROGRESS with FINISH_COLLECT
    // gives no request. A leader is taken without regard to its state: Breakwater is upgraded even
    // in PROGRESS.
    struct Case {
        int leader;
        STATE first;
        STATE second;
        int enchanted; // 0 for no request
    };
    for (const Case& test :
         {Case{0, STATE::PROGRESS, STATE::READY, Hearthguard}, Case{0, STATE::EQUIPPED, STATE::READY, Breakwater},
          Case{Breakwater, STATE::PROGRESS, STATE::READY, Breakwater},
          Case{0, STATE::PROGRESS, STATE::FINISH_COLLECT, 0}}) {
        SCOPED_TRACE(Concat(test.leader, " ", ToText(test.first), " ", ToText(test.second)));
        auto& robots = UserManager::UserTitanframeInfo();
        // Only the two robots of the case may be there, since any other owned robot could be found
        // first.
        robots.Clear();
        // Breakwater is added first and also has the lower id, so it is the first robot whether
        // the collection goes by insertion or by id.
        for (const auto& [id, state] : {std::pair{Breakwater, test.first}, std::pair{Hearthguard, test.second}}) {
            const auto robot = TitanframeInfo::CreateTitanframeInfo(id);
            ASSERT_TRUE(robot);
            robot->SetTitanframeEquipId(0, 0, 0, 0, 0, 0);
            robot->SetTitanframeState(state);
            robots.Set(id, robot);
        }
        UserManager::SetLeaderTitanframeId(test.leader);

        Run(Row(TYPE::LOBBY_TITANFRAME_PARTS_UPGRADE));
        const auto requests = QueuedRequests::TakeOf<P_TITANFRAME_PARTS_ENCHANT_START_REQ>();
        // A wrong count ends the test here, before requests[0] is read from what could be an empty
        // list.
        ASSERT_EQ(requests.size(), test.enchanted ? 1u : 0u);
        if (requests.empty())
            continue;
        EXPECT_EQ(requests[0].Guid(), UserManager::UserNo().Value());
        EXPECT_EQ(requests[0].TitanframeId(), test.enchanted);
        EXPECT_EQ(requests[0].PartsId(), WeaponPartOf(test.enchanted));
        EXPECT_EQ(int(requests[0].PartsTpye()), ToInt(TitanframeInfo::PARTS_TYPE::WEAPON));
        EXPECT_TRUE(requests[0].IsTutorial());
    }
}

// Every row in the table runs without values and has to bring up its window. Two of them are also
// checked for their set-up: the special shop opens on its summon category, and the team setting in
// mission mode.
TEST_F(LobbyGuide, EachButtonRowOpensTheWindowOfItsButtonSetUpAsTheButtonWould)
{
    const struct {
        TYPE row;
        std::string_view window;
    } rows[] = {
        {TYPE::LOBBY_HOME_SHOP_BUTTON, WindowNames::SHOP_GAME_WINDOW_NAME},
        {TYPE::LOBBY_SHOP_CHEST_BUTTON, WindowNames::SHOP_SPECIAL_WINDOW_NAME},
        {TYPE::LOBBY_SPECIAL_SHOP_BUTTON, WindowNames::SHOP_SPECIAL_WINDOW_NAME},
        {TYPE::LOBBY_HOME_KESTREL_BUTTON, WindowNames::CHARACTER_INVEN_WINDOW_NAME},
        {TYPE::LOBBY_HOME_QUEST_BUTTON, WindowNames::QUEST_RE_WINDOW_NAME},
        {TYPE::LOBBY_QUEST_ACHIEVEMENT_BUTTON, WindowNames::QUEST_RE_WINDOW_NAME},
        {TYPE::LOBBY_VS_DWAR_BUTTON, WindowNames::DIM_WAR_LOBBY_WINDOW_NAME},
        {TYPE::LOBBY_VS_DOW_BUTTON, WindowNames::DOW_SELECT_WINDOW_NAME},
        {TYPE::LOBBY_MISSION_TEAM_SETTING_OPEN, WindowNames::TEAM_SETTING_WINDOW_NAME},
        {TYPE::LOBBY_VS_TOWER_BUTTON, WindowNames::TOWER_SELECT_WINDOW_NAME},
        {TYPE::LOBBY_TITANFRAME_BUTTON, WindowNames::TITANFRAME_WINDOW_NAME},
        {TYPE::LOBBY_GUIDEQUEST_BUTTON, WindowNames::GUIDE_QUEST_WINDOW_NAME},
        {TYPE::LOBBY_GUILD_BUTTON, WindowNames::GUILD_JOIN_WINDOW_NAME},
        {TYPE::LOBBY_TITANMISSION_TEAM_SETTING_BUTTON, WindowNames::SERIES_TEAM_SETTING_WINDOW_NAME},
        {TYPE::LOBBY_DRIFT_BUTTON, WindowNames::DIM_RIFT_SELECT_WINDOW_NAME},
        {TYPE::LOBBY_SEASONTOWER_BUTTON, WindowNames::SEASON_TOWER_LIST_WINDOW_NAME},
    };
    for (const auto& [row, window] : rows) {
        SCOPED_TRACE(EnumName(row));
        Run(Row(row));
        const auto opened = UIWindowManager::FindInstance(window);
        // Stops at the first window that is missing, because the checks below call into the window
        // without testing it again.
        ASSERT_TRUE(opened && opened->activeInHierarchy()) << window;
        if (row == TYPE::LOBBY_SPECIAL_SHOP_BUTTON) {
            EXPECT_EQ(UIWindowManager::Find<UIShopSpecial>(window)->category(), UIShopSpecial::CATEGORY::SUMMON);
        } else if (row == TYPE::LOBBY_MISSION_TEAM_SETTING_OPEN) {
            EXPECT_EQ(UIWindowManager::Find<UIPanelTeamSet>(window)->playMode(), PLAY_MODE::MISSION);
        }
        // Some neighbouring rows share a window, such as the two shop rows and the two quest rows.
        // Without closing it, the second of a pair would pass on the window that the first one
        // opened.
        UIWindowManager::Close(window);
    }
}

// User number 11 leaves the row as it is, with no link request. User number 10 turns the row into
// LOBBY_SHOW_ATTEND_REWARD_INFO, queues one link request and finishes the tutorial.
TEST_F(LobbyGuide, TheSplitEndsTheTutorialForEvenUserNumbersOnly)
{
    struct Case {
        int64_t userNumber;
        TYPE typeAfter;
        size_t linkRequests;
    };
    // The odd number has to come first: the even one leaves the progress at FINISHED_TUTORIAL, and
    // nothing in the loop sets it back.
    for (const Case& test :
         {Case{11, TYPE::LOBBY_TUTORIAL_END_DIVIDE_POINT, 0}, Case{10, TYPE::LOBBY_SHOW_ATTEND_REWARD_INFO, 1}}) {
        SCOPED_TRACE(test.userNumber);
        UserManager::UserNo().Value(test.userNumber);
        // Kept in a variable and run directly, because the row rewrites its own type and that is
        // what is checked.
        ScenarioAction split = Row(TYPE::LOBBY_TUTORIAL_END_DIVIDE_POINT);
        split.DoAction();
        EXPECT_EQ(split.m_eType, test.typeAfter);
        const auto links = QueuedRequests::TakeOf<P_ACCOUNT_LINK_REQ>();
        EXPECT_EQ(links.size(), test.linkRequests);
        if (!links.empty())
            EXPECT_EQ(links[0].Guid(), test.userNumber);
        EXPECT_EQ(TutorialManager::curProgressStep() == TUTORIAL_STEP::FINISHED_TUTORIAL, test.linkRequests == 1);
    }
}

/// The offline test account on a chosen weekday.
class WeekdayGuide : public WeekdayWindowTest {
protected:
    // This fixture does not derive from LobbyGuide, so it has to restore the shared tutorial state
    // itself.
    ~WeekdayGuide() override { TutorialLobby::RestoreDefaults(); }
};

TEST_F(WeekdayGuide, TodaysDungeonIsMondaysOnASunday)
{
    // The sample content has a dungeon from Monday to Saturday and none on Sunday.
    for (const DayOfWeek weekday : {DayOfWeek::Sunday, DayOfWeek::Tuesday}) {
        SCOPED_TRACE(ToInt(weekday));
        // Closed before the day changes, so that the window found below was opened by this pass's
        // row and for this weekday.
        UIWindowManager::Close(WindowNames::DOW_SELECT_WINDOW_NAME);
        Today(weekday);
        ScenarioAction row;
        row.m_eType = TYPE::LOBBY_VS_DOW_SELECT_BUTTON;
        row.DoAction();
        const auto dungeons = UIWindowManager::Find<UIPanelDailyMapSelect>(WindowNames::DOW_SELECT_WINDOW_NAME);
        ASSERT_TRUE(dungeons && dungeons->node()->activeInHierarchy());
        EXPECT_EQ(dungeons->difficulty(), 1);
    }
}

/// A vertical list of 500 units in a view of 100, with entries at three heights.
class ListPointer : public LobbyGuide {
protected:
    // The list starts out Elastic, so that a test can tell the movement the selector sets while it
    // holds an entry from the one it gives back on release.
    ListPointer()
    {
        const auto list = Node::Create("List");
        list->AddRect();
        list->size({100, 100});
        scroll = list->AddComponent<ScrollView>();
        const auto content = Node::Create("Content", list);
        content->AddRect();
        content->size({100, 500});
        scroll->content(content);
        scroll->horizontal(false);
        scroll->vertical(true);
        scroll->movement(ScrollMovement::Elastic);
        selector = Node::Create("Pointer")->AddComponent<UITutorialScrollObjectSelector>();
        selector->scrollRect = scroll;
        // The scroll range is 500 - 100 = 400 units. An entry at height y, measured from the
        // middle of the content, is centred at (y + 250 - 50) / 400: 100 gives 0.75, -100 gives
        // 0.25 and -300 gives -0.25. The last one lies below the content's lower edge at -250,
        // hence the position below zero.
        for (const float y : {100.0f, -100.0f, -300.0f}) {
            const auto entry = Node::Create("Entry", content);
            entry->localPosition({0, y, 0});
            selector->scrollObjects.Add(entry);
        }
    }

    // Steps one frame before reading, so a scroll that is only carried out during the frame is
    // counted.
    float Position()
    {
        world.Step();
        return scroll->verticalPosition();
    }

    Handle<ScrollView> scroll;
    Handle<UITutorialScrollObjectSelector> selector;
};

TEST_F(ListPointer, CentresTheChosenEntryOnceAndHoldsItUntilReleased)
{
    // The value is an index that is rounded up: 0 is the first entry, 0.4 the second and 1.2 the
    // third.
    struct Case {
        float value;
        float position;
    };
    // Up the list, on its middle, and below its end, which an unrestricted list keeps.
    for (const Case& test : {Case{0, 0.75f}, Case{0.4f, 0.25f}, Case{1.2f, -0.25f}}) {
        SCOPED_TRACE(test.value);
        Run(Row(TYPE::LOBBY_SCROLL_SELECT, test.value));
        EXPECT_FLOAT_EQ(Position(), test.position);
        EXPECT_EQ(scroll->movement(), ScrollMovement::Unrestricted);
    }

    // Moved away by hand, so that a repeated scroll would show. Index 2 is the entry that 1.2
    // already chose, and the list must stay at 0.5.
    scroll->verticalPosition(0.5f);
    Run(Row(TYPE::LOBBY_SCROLL_SELECT, 2));
    EXPECT_FLOAT_EQ(Position(), 0.5f) << "the same entry again scrolls no more";
    Run(Row(TYPE::LOBBY_SCROLL_SELECT, 3));
    EXPECT_FLOAT_EQ(Position(), 0.5f) << "an index past the entries changes nothing";

    Run(Row(TYPE::LOBBY_SCROLL_RELEASE));
    EXPECT_EQ(scroll->movement(), ScrollMovement::Elastic);
    EXPECT_FALSE(selector->selectedObject);
    world.Step();
    Run(Row(TYPE::LOBBY_SCROLL_SELECT, 2));
    EXPECT_FLOAT_EQ(Position(), -0.25f) << "after a release the same entry scrolls again";
}

// All three entries share the name Entry, so the path has to settle on one of them: 0.75 is the
// position of the one at height 100. A name that matches nothing, given after a release, must
// neither select an entry nor take hold of the list.
TEST_F(ListPointer, FindsAnEntryByItsPathBelowTheListOrByName)
{
    selector->SetScrollObjectByName("Content/Entry");
    EXPECT_FLOAT_EQ(Position(), 0.75f) << "the path finds the first entry below the list";
    selector->ReleaseScrollRect();
    selector->SetScrollObjectByName("Nothing");
    EXPECT_FALSE(selector->selectedObject);
    EXPECT_EQ(scroll->movement(), ScrollMovement::Elastic);
}

TEST_F(ListPointer, TheMissionListScrollsToItsStageOnceAsItStartsAndStopsWhenDisabled)
{
    // Twenty cells of 50 along the list, whose grid the scroll steps by.
    scroll->content()->size({100, 1000});
    const auto grid = scroll->content()->AddComponent<GridLayout>();
    grid->cellSize({100, 50});
    grid->columns(1);
    grid->startAxis(GridAxis::Vertical);
    const float stageFive = 1 - ExtensionMethods::GetNormalizedPositionByIndex(scroll, 5, 0, 0);
    // The stage has to lie clearly away from the top at 1, or there would be no room between the
    // two for the halfway check.
    ASSERT_LT(stageFive, 0.99f);

    scroll->verticalPosition(1);
    const auto autoScroll = scroll->node()->AddComponent<UIMissionTutorialAutoScroll>();
    // Four stages are counted, so the list goes to index 5, the position worked out above.
    autoScroll->iTargetStageCount = 4;
    world.RunSeconds(0.1f);
    const float halfway = scroll->verticalPosition();
    EXPECT_LT(halfway, 1) << "it glides";
    EXPECT_GT(halfway, stageFive);
    world.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(scroll->verticalPosition(), stageFive) << "the stage after the target count";
    // Put back at the top to show that the glide belongs to the start of the component and does
    // not run again by itself.
    scroll->verticalPosition(1);
    world.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(scroll->verticalPosition(), 1) << "once a start";

    // Starts the glide again by hand. Two frames get it under way, so that disabling has a running
    // scroll to stop; the position must then hold for longer than the first glide took.
    autoScroll->ScrollMapSelect();
    world.Step();
    world.Step();
    autoScroll->enabled(false);
    const float stopped = scroll->verticalPosition();
    world.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(scroll->verticalPosition(), stopped) << "a disabled one scrolls no more";
}

/// A grid of pointer buttons, each with a light.
class RiftPointers : public LobbyGuide {
protected:
    // Builds one pointer item with its light and gives it to the grid as the item to use. The item
    // is written into the grid's field by name, and that has to happen before InitGrid.
    RiftPointers()
    {
        const auto root = Node::Create("Pointers");
        root->AddRect();
        const auto item = Node::Create("Pointer", root);
        item->AddRect();
        item->AddComponent<UITutorialDRiftSelectItem>()->m_objButtonEffect = Node::Create("Light", item);
        grid = root->AddComponent<UIGridRoot>();
        Value::Of(*grid).Field("m_objGridItem").As<Handle<Node>>() = item;
        grid->InitGrid();
        selector = Node::Create("RiftPointer")->AddComponent<UITutorialDRiftSelector>();
        selector->m_gridButtonRoot = grid;
    }

    /// Which buttons are lit.
    std::vector<bool> Lights() const
    {
        std::vector<bool> lit;
        for (int index = 0; index < grid->itemCount(); ++index) {
            const auto item = grid->GetItem<UITutorialDRiftSelectItem>(index);
            lit.push_back(item->m_objButtonEffect->activeSelf());
        }
        return lit;
    }

    Handle<UIGridRoot> grid;
    Handle<UITutorialDRiftSelector> selector;
};

// The counts go 3, 2, 0, so each call has to replace the buttons of the one before instead of
// adding to them. The grid is empty when its handle is taken away, so any button that still
// appeared would show.
TEST_F(RiftPointers, OneButtonForEachRiftOfWhichOnlyTheFirstIsLit)
{
    selector->SetButtonGrid(3);
    EXPECT_EQ(Lights(), (std::vector<bool>{true, false, false}));
    selector->SetButtonGrid(2);
    EXPECT_EQ(Lights(), (std::vector<bool>{true, false})) << "the earlier buttons are gone";
    selector->SetButtonGrid(0);
    EXPECT_EQ(grid->itemCount(), 0);

    selector->m_gridButtonRoot = nullptr;
    selector->SetButtonGrid(3);
    EXPECT_EQ(grid->itemCount(), 0) << "without a grid nothing changes";
}

} // namespace
/// Where the guide's hand stands beside its control, on a 432x768 screen at one pixel a unit, with a hand of 56: its
/// finger rests on the control 8 in from its edge, and its middle 0.42 of the hand farther out.
TEST(GuideHand, PointsFromTheFirstFreeSideSlidingAlongItsEdgeAndKeepsOffTheControlsWords)
{
    const Rect screen{0, 0, 432, 768};
    const Rect high{100, 600, 160, 40};
    const Rect low{100, 100, 160, 40};
    // The hand's middle lies this far from its finger, 56 * 0.42 = 23.52. Below the high control
    // the finger is at 600 + 8 = 608 and the middle at 584.48; above the low one they are at 132
    // and 155.52.
    constexpr float Reach = 56 * GuideHandTipReach;
    // Heights grow upwards, and a turn of 0 is a hand below its control, pointing up. The cases go
    // from a free side to ever tighter ones: slid along the lower edge from 180 to 156, moved to
    // the left side, and last with the finger pushed in to 632, which is 8 short of the control's
    // upper edge.
    const struct {
        const char* what;
        Rect control;
        List<Rect> avoid;
        Vector2 centre;
        float turn;
    } cases[] = {
        {"from below a control in the upper half", high, {}, {180, 608 - Reach}, 0},
        {"from above one in the lower half", low, {}, {180, 132 + Reach}, 180},
        {"from above where a button stands below", high, {{100, 540, 160, 40}}, {180, 632 + Reach}, 180},
        // Off the middle, clear of a button under the right half, before the other side is tried.
        {"sliding along the edge", high, {{180, 540, 80, 40}, {100, 650, 160, 40}}, {156, 608 - Reach}, 0},
        {"from the left where both edges are taken",
         high,
         {{100, 540, 160, 40}, {100, 650, 160, 40}},
         {108 - Reach, 620},
         -90},
        // Reaching further in, clear of a button close below, before another side is tried.
        {"further in where a button stands close below",
         high,
         {{100, 540, 160, 40}, {100, 650, 160, 40}, {20, 590, 80, 60}, {262, 590, 80, 60}},
         {180, 632 - Reach},
         0},
    };
    for (const auto& [what, control, avoid, centre, turn] : cases) {
        const GuideHandPlace place = PlaceGuideHand(control, 56, 1, avoid, {}, screen);
        EXPECT_NEAR(place.place.center().x, centre.x, 0.01f) << what;
        EXPECT_NEAR(place.place.center().y, centre.y, 0.01f) << what;
        EXPECT_EQ(place.turn, turn) << what;
    }

    // In a grid of buttons, where every side is taken, the least covered place lay on the button's own words; it
    // keeps off them at the cost of a neighbour's edge.
    const Rect button{100, 600, 56, 30};
    // The neighbours stand 8 units off on all four sides, too close for a hand of 56 to fit
    // between them and the button.
    const List<Rect> grid{{100, 638, 56, 30}, {100, 562, 56, 30}, {36, 600, 56, 30}, {164, 600, 56, 30}};
    const Rect words{116, 607, 24, 16};
    // Only a shared area counts as covering; edges that merely touch do not.
    const auto overWords = [&](const GuideHandPlace& place) {
        const Rect shared = place.drawn.Intersection(words);
        return shared.width > 0 && shared.height > 0;
    };
    // The call without the words shows that the hand really would land on them here. Without it,
    // the second check could pass for a layout in which the words were never in the way.
    EXPECT_TRUE(overWords(PlaceGuideHand(button, 56, 1, grid, {}, screen)));
    EXPECT_FALSE(overWords(PlaceGuideHand(button, 56, 1, grid, {words}, screen)));
}

/// A narrow phone's first tab, against the screen's left edge, with the balances close above it, the next tab beside
/// it, its own word within it and a row's name a little too close below for the whole hand: the hand is drawn smaller
/// below it, its finger on the tab, over none of them; where a side holds the whole hand, it keeps its size.
TEST(GuideHand, IsDrawnSmallerWhereOnlyASmallerHandFindsAFreeSide)
{
    const Rect screen{0, 0, 432, 768};
    const Rect tab{16, 640, 140, 40};
    const List<Rect> word{{40, 650, 90, 20}};
    const List<Rect> around{{16, 690, 200, 30}, {160, 640, 70, 40}};
    // Ends at 606, which leaves 34 units below the tab's lower edge at 640. Lowered by 10 further
    // down, it leaves 44, and the full 56 fits because the finger reaches into the tab.
    const Rect name{30, 590, 100, 16};
    List<Rect> avoid = around;
    avoid.Add(name);
    const GuideHandPlace place = PlaceGuideHand(tab, 56, 1, avoid, word, screen);
    EXPECT_LT(place.place.width, 56) << "the hand keeps its size";
    EXPECT_EQ(place.turn, 0) << "the hand points from another side than below";
    // The word went into the call as its own argument, so it joins the list only now, for the
    // check that the hand covers none of them.
    avoid.AddRange(word);
    for (const Rect& part : avoid) {
        const Rect shared = place.drawn.Intersection(part);
        EXPECT_FALSE(shared.width > 0 && shared.height > 0) << "the hand covers " << part.x << "," << part.y;
    }
    EXPECT_TRUE(tab.Contains(place.tip)) << "the finger is off the tab";

    // With the name a little lower, the whole hand fits below.
    avoid = around;
    avoid.Add({30, 580, 100, 16});
    EXPECT_EQ(PlaceGuideHand(tab, 56, 1, avoid, word, screen).place.width, 56);
}

/// The guide's Go in its step's row, at each shape's screen and scale: the hand's finger rests on the button's face,
/// off its corners, and the drawn hand leaves the button's word, the progress strip above the row, the rewards beside
/// the button, the next row's words below and the list's scroll bar in sight. At 1280x720 it pointed at the button's
/// corner from above it, over the strip.
TEST(GuideHand, PointsAtTheGuidesGoOnItsFaceAtEveryShape)
{
    // In design units from the button's lower left corner.
    const Rect go{0, 0, 124, 52};
    const Rect word{47, 17, 30, 18};
    const List<Rect> around{
        {-498, 86, 880, 12},  // the progress strip
        {-138, -10, 126, 62}, // the rewards
        {145, -80, 6, 152},   // the scroll bar
    };
    const Rect nextWords{24, -88, 75, 18};
    // The scale multiplies the button, its surroundings and the hand alike, so the same layout is
    // tried at five sizes and both orientations.
    const struct {
        float width, height, scale;
    } shapes[] = {{432, 768, 0.6f}, {720, 1280, 1}, {1024, 768, 0.8f}, {1280, 720, 1}, {2560, 1080, 1.5f}};
    for (const auto& [width, height, scale] : shapes) {
        const std::string shape = std::to_string(int(width)) + "x" + std::to_string(int(height));
        // The button's lower left corner on the screen, in its upper half. At 1280x720 it is at
        // 704, 482.4, and every design rectangle is scaled and then moved by it.
        const Vector2 at{width * 0.55f, height * 0.67f};
        const auto onScreen = [&](const Rect& rect) {
            return Rect{at.x + rect.x * scale, at.y + rect.y * scale, rect.width * scale, rect.height * scale};
        };
        const Rect control = onScreen(go);
        List<Rect> avoid;
        for (const Rect& part : around)
            avoid.Add(onScreen(part));
        avoid.Add(onScreen(nextWords));
        const GuideHandPlace place =
            PlaceGuideHand(control, 56 * scale, scale, avoid, {onScreen(word)}, {0, 0, width, height});

        // The inset grows with the scale like everything else; the 0.01 only allows for rounding.
        const float inset = GuideHandTipInset * scale - 0.01f;
        EXPECT_TRUE(place.tip.x >= control.xMin() + inset && place.tip.x <= control.xMax() - inset &&
                    place.tip.y >= control.yMin() + inset && place.tip.y <= control.yMax() - inset)
            << shape << ": the finger is off the button's face";
        // Without a sideways part in its direction the hand stands above or below, and its finger
        // slides along the button's width; otherwise it slides along the height. The finger has to
        // stay in the middle half of that side: for a width of 124 at scale 1, between 31 and 93.
        const bool upright = place.away.x == 0;
        const float from = upright ? place.tip.x - control.x : place.tip.y - control.y;
        const float length = upright ? control.width : control.height;
        EXPECT_TRUE(from >= length / 4 && from <= length * 3 / 4) << shape << ": the finger is at a corner";
        avoid.Add(onScreen(word));
        for (const Rect& part : avoid) {
            const Rect shared = place.drawn.Intersection(part);
            EXPECT_FALSE(shared.width > 0 && shared.height > 0)
                << shape << ": the hand covers " << part.x << "," << part.y;
        }
    }
}

/// The guide's shade leaves lit the part of its control that lies on the shade, and where the control lies wholly off
/// it, a hole of nothing on the shade's edge: the hole's sides crossed, and the shade's parts beside it were drawn with
/// negative widths, out past the screen.
TEST(GuideShade, LitHoleStaysWithinTheShadeAndIsEmptyForAControlWhollyOffIt)
{
    // Centred on the origin, so the edges are at -640 and 640 across and at -360 and 360 in
    // height.
    const Rect whole{-640, -360, 1280, 720};
    // Both ends of the lit rectangle are held within the shade. From 600 to 700 becomes 600 to
    // 640, a width of 40; from 700 to 800 becomes 640 to 640, a width of 0 on the edge.
    const struct {
        Rect lit, hole;
    } cases[] = {
        {{-100, -50, 200, 100}, {-100, -50, 200, 100}}, // within
        {{600, 300, 100, 100}, {600, 300, 40, 60}},     // over the upper right corner
        {{700, -50, 100, 100}, {640, -50, 0, 100}},     // wholly to the right
        {{-900, -50, 100, 100}, {-640, -50, 0, 100}},   // wholly to the left
        {{-100, 400, 200, 50}, {-100, 360, 200, 0}},    // wholly above
        {{-900, -600, 50, 50}, {-640, -360, 0, 0}},     // wholly off beyond a corner
    };
    for (const auto& [lit, hole] : cases) {
        const Rect got = UITutorialGuidePointer::ShadeHole(whole, lit);
        // Compares corners, so an empty hole must also lie on the right edge: the parts of the
        // shade around it are drawn up to its sides even when it has no area.
        EXPECT_EQ(got.min(), hole.min()) << lit.x << "," << lit.y;
        EXPECT_EQ(got.max(), hole.max()) << lit.x << "," << lit.y;
        EXPECT_TRUE(got.width >= 0 && got.height >= 0) << lit.x << "," << lit.y;
    }
}

} // namespace orvex
