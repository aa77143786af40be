#include "assets/ClientConfig.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "features/pvp/DimRiftManager.h"
#include "features/shop/BlackShopManager.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "lobby/hub/UILobbyScene.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "protocol/hero/HeroRecords.h"
#include "protocol/item/ItemRecords.h"
#include "protocol/robot/RobotRecords.h"
#include "screens/stages/MissionCells.h"
#include "screens/stages/UIPanelMissionSelect.h"
#include "startup/LobbyLoginManager.h"
#include "state/GuideQuestManager.h"
#include "state/character/Character.h"
#include "support/ScreenFaults.h"
#include "support/ScrollViewsLook.h"
#include "support/WindowTest.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/stages/AreaInfoData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UINewIcon.h"
#include "ui/UIPopup.h"
#include "ui/fitting/UIStandClearOfColumns.h"

#include <gmock/gmock.h>
#include <map>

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
        StandTheScreensUnderTheTopBar(*windows, *hubNode);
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

/// Screens call the hub's services without asking for a hub first, so outside the lobby each does nothing; the start
/// mode waits for the next hub.
TEST_F(Hub, ItsServicesDoNothingOutsideTheLobby)
{
    ASSERT_FALSE(HubServices::IsLive());
    HubServices::SetPanelTitle("QUEST");
    HubServices::ShowDimRiftPoint(true);
    HubServices::SwitchCanvasMode(CanvasMode::World);
    HubServices::SetTutorialLobby(TUTORIAL_KIND::QUEST);
    HubServices::SetTutorialLobbyForce(TUTORIAL_KIND::QUEST);
    HubServices::GoHome();
    HubServices::ScrollLobbyIcon(0);
    HubServices::SetNoShowPopupPackage();
    HubServices::RefreshLevelLimitContents();
    HubServices::SetPassIcon();
    HubServices::InitLobbyAdReward();
    HubServices::ClearChatInfo();
    HubServices::SetDirectionalLightVisible(false);
    EXPECT_FALSE(HubServices::IsInFront());
    HubServices::startMode(START_MODE::KESTRELS);
    EXPECT_EQ(UILobbyScene::startMode(), START_MODE::KESTRELS);
    UILobbyScene::startMode(START_MODE::NONE);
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

/// The friends open at 5 here, and the hub leads to them from two places: the tile of the bar and the side column's
/// button. Each shows the one look of the locked content below the level, and a tap on it says the level; the side
/// column's button stood open while the tile beside it showed the lock.
TEST_F(Hub, EachPlaceOfALockedContentShowsItsLockAndLevel)
{
    struct Case {
        std::string_view place;
        int level;
        bool locked;
    };
    Start();
    // Downwards from the hub's level: only the first change, which the hub takes for a level gained, brings the
    // level-up popup.
    for (const auto& c : {Case{"TileFriend", 5, false}, Case{"Friends", 5, false}, Case{"TileFriend", 4, true},
                          Case{"Friends", 4, true}, Case{"TileFriend", 3, true}, Case{"Friends", 3, true}}) {
        SCOPED_TRACE(Format("{0} at level {1}", c.place, c.level));
        UserManager::UserLevel().Value(c.level);
        if (const auto levelUp = UIWindowManager::Find<UIFocusWindow>("USER_LEVEL_UP");
            levelUp && levelUp->activeSelf())
            levelUp->OnClickClose();
        hub->RefreshLevelLimitContents();
        world.Step();
        const auto place = hubNode->FindDescendant(c.place);
        ASSERT_TRUE(place && place->activeInHierarchy());
        const auto lock = place->Find("Lock");
        ASSERT_TRUE(lock) << "no lock";
        EXPECT_EQ(lock->activeInHierarchy(), c.locked);
        if (c.locked) {
            EXPECT_EQ(lock->GetComponentInChildren<Label>()->text(), "Opens at Lv.5");
            player.Tap(ByName(std::string(c.place)));
            EXPECT_TRUE(player.Sees(ByText("Unlocks at level 5.")));
            player.Tap(ByText("OK"));
        }
    }
    player.ScreenshotShapes("lobby/hub-friends-locked", {{1280, 720, "16x9"}, {432, 768, "phone"}});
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

TEST_F(Hub, TheOrbFactoryOpensAfterEitherOrbTutorial)
{
    Start();
    const auto tile = hubNode->FindDescendant("TileOrbFactory");
    for (const auto kinds :
         {int64_t(0), int64_t(TUTORIAL_KIND::ORB_MANAGE_LOBBY), int64_t(TUTORIAL_KIND::ORB_MANAGE)}) {
        UserManager::NewTutorialProgress = kinds;
        hub->RefreshLevelLimitContents();
        EXPECT_EQ(tile->activeSelf(), kinds != 0) << kinds;
    }
    UserManager::NewTutorialProgress = 0;
}

TEST_F(Hub, ReachingTheGuildLevelStopsTheIdleHints)
{
    VornDefines::GUILD_CREATE_LIMIT_USER_LEVEL = 8;
    Vorn5DataManager::isIdleSuggestionOn(true);
    Start();
    UserManager::UserLevel().Value(7);
    EXPECT_TRUE(Vorn5DataManager::isIdleSuggestionOn());
    UserManager::UserLevel().Value(8);
    EXPECT_FALSE(Vorn5DataManager::isIdleSuggestionOn());
}

TEST_F(Hub, TheBackKeyAsksToLeaveOnlyWhenTheHubIsInFront)
{
    Start();
    player.Back();
    player.WaitFor(ByText("Leave the game?"));
    player.Tap(ByMethod("UIPopup.OnClickNoEvent"));
    player.Step(2);
    EXPECT_TRUE(hub->isFocused());

    // Another window in front takes the key itself; the quests' guide, which would wait for its own tap, was seen.
    UserManager::NewTutorialProgress |= int64_t(TUTORIAL_KIND::QUEST);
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
    const auto stamina = ByMethod("UIHubCurrencyBar.OnClickBuyStamina");
    const auto friends = ByMethod("UIHubCurrencyBar.OnClickFriendPoint");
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

/// On a narrow window each window's balances stand whole on the screen, and read in the bar's order across its lines,
/// however many the window in front shows; a wide window takes them back onto one line.
TEST_F(Hub, OnANarrowWindowTheBalancesReadInTheirOrderAcrossTheBarsLines)
{
    using TYPE = UIFocusWindow::CONTENTS_POINT_TYPE;
    Start();
    Screen::Resize(432, 768);
    const Handle<Node> topBar = ByName("Hub/TopBar").Shown()[0];
    const Rect screen{Vector2::zero, Screen::size()};
    for (const TYPE type : {TYPE::DIM_RIFT, TYPE::POWER_TOKEN, TYPE::TITANFRAME_STAMINA, TYPE::GUILD_COIN}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(type));
        hub->SetActiveContentPoint(type);
        player.Step(2);
        std::optional<Rect> before;
        for (const std::string_view name :
             {"Stamina", "TitanframeStamina", "FriendPoint", "HonorPoint", "GuildCoin", "RaidStamina", "PiecePoint",
              "DimRiftPoint", "DimRiftEnergy", "PowerToken", "Gold", "Crystal"}) {
            Handle<Node> balance = topBar->Find("Line/Row/Balances/" + std::string(name));
            if (!balance)
                balance = topBar->Find("SecondLine/" + std::string(name));
            ASSERT_TRUE(balance) << name;
            if (!balance->activeInHierarchy())
                continue;
            const Rect rect = Canvas::ScreenRectOf(*balance);
            EXPECT_TRUE(screen.Contains(rect.min()) && screen.Contains(rect.max())) << name << " runs off";
            if (before)
                EXPECT_TRUE(rect.yMax() < before->yMin() ||
                            (std::abs(rect.y - before->y) < 1 && rect.xMin() >= before->xMax()))
                    << name << " out of its order";
            before = rect;
        }
    }
    Screen::Resize(1280, 720);
    player.Step(2);
    EXPECT_FALSE(player.Sees(ByName("TopBar/SecondLine")));
}

/// A screen's title stands whole on one line at its size beside the balances of its screen, which take the second line
/// where they leave it no room, in every shape; where the rift's five balances broke its title into two small lines.
TEST_F(Hub, AScreensTitleStandsWholeOnOneLineBesideItsBalances)
{
    using TYPE = UIFocusWindow::CONTENTS_POINT_TYPE;
    Start();
    HubServices::SetPanelTitle("차원균열");
    hub->SetActiveContentPoint(TYPE::DIM_RIFT);
    for (const auto& [width, height] : {std::pair{720, 1280}, {432, 768}, {1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        player.Step(2);
        const auto title = ByField("UILobbyScene", "m_txtWindowTitle").Shown()[0]->GetComponent<Label>();
        EXPECT_EQ(title->plainText(), "DIMENSION RIFT");
        EXPECT_EQ(title->shownFontSize(), float(title->fontSize()));
        EXPECT_FALSE(title->overflows());
    }
}

/// The longest of the screens' titles stand whole at their size between the back and home buttons in every language,
/// down to a phone narrower than 432 pixels, and leave the home button's count in sight, where French "FAILLE
/// DIMENSIONNELLE" and "AMÉLIORATION DES PIÈCES" pushed the home button to the screen's edge and its count past it.
TEST_F(Hub, TheLongestTitlesLeaveTheHomeButtonInItsLine)
{
    Start();
    for (const char* title : {"차원균열", "TITANFRAME_PARTS_UPGRADE", "파워보드", "STRING_CODE_EVENT_DUNGEON_TITLE"}) {
        for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH, LANGUAGE::INDONESIAN}) {
            StringData::currentLanguage(language);
            HubServices::SetPanelTitle(title);
            hub->SetHomeOptionButton(false);
            for (const auto& [width, height] : {std::pair{390, 844}, {414, 736}, {432, 540}}) {
                SCOPED_TRACE(Format("{0} in {1} at {2}x{3}", title, EnumName(language), width, height));
                Screen::Resize(width, height);
                player.Step(2);
                const auto shown = ByField("UILobbyScene", "m_txtWindowTitle").Shown();
                ASSERT_EQ(shown.Count(), 1);
                const auto label = shown[0]->GetComponent<Label>();
                EXPECT_EQ(label->shownFontSize(), float(label->fontSize())) << label->plainText();
                const Rect line = Canvas::ScreenRectOf(*ByName("TopBar/Line").Shown()[0]);
                const auto home = ByField("UILobbyScene", "m_objHomeButton").Shown();
                ASSERT_EQ(home.Count(), 1);
                EXPECT_LE(Canvas::ScreenRectOf(*home[0]).xMax(), line.xMax() + 0.5f)
                    << label->plainText() << " pushes the home button past its line";
            }
        }
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);
    Screen::Resize(1280, 720);
}

/// Tiles that the contents' bar holds whole stand in its middle on a wide screen and a tall one, where they stood at
/// its start and left the bar's far end empty.
TEST_F(Hub, TilesThatTheBarHoldsStandInItsMiddle)
{
    Start();
    const auto view = hubNode->FindDescendant("Contents")->GetComponentInChildren<ScrollView>();
    // A new player's few tiles.
    int kept = 0;
    for (const Handle<Node>& tile : view->content()->children())
        tile->SetActive(tile->activeSelf() && ++kept <= 5);
    for (const auto& [width, height] : {std::pair{2560, 1080}, std::pair{720, 1280}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::Resize(width, height);
        player.Step(2);
        const auto shown =
            view->content()->children().FindAll([](const Handle<Node>& tile) { return tile->activeSelf(); });
        ASSERT_GT(shown.Count(), 1);
        const Rect viewport = Canvas::ScreenRectOf(*view->viewport());
        float left = viewport.xMax(), right = viewport.xMin();
        for (const Handle<Node>& tile : shown) {
            const Rect area = Canvas::ScreenRectOf(*tile);
            ASSERT_TRUE(viewport.Contains(area.min()) && viewport.Contains(area.max())) << tile->name();
            left = Math::Min(left, area.xMin());
            right = Math::Max(right, area.xMax());
        }
        EXPECT_NEAR(left - viewport.xMin(), viewport.xMax() - right, 2.0f);
    }
}

/// The middle of a window widened from a narrow phone stands as that of a window opened at the wide shape: its banner
/// back above the tagline, where the banner stayed between the columns' tops, over the tagline.
TEST_F(Hub, TheMiddleTakesItsBannerBackWhenTheWindowWidensFromANarrowPhone)
{
    Start();
    // A newcomer's offers, with the day's event among them, make a column long enough to leave the banner no room on
    // a narrow phone.
    for (const Handle<Node>& offer : hubNode->FindDescendant("Offers")->children())
        offer->SetActive(true);
    const Handle<Node> middle = hubNode->FindDescendant("Play");
    const auto standing = middle->GetComponent<UIStandClearOfColumns>();
    const auto places = [&] {
        List<Rect> rects;
        for (const Handle<Node>& part : middle->children())
            if (part->activeInHierarchy())
                rects.Add(Canvas::ScreenRectOf(*part));
        return rects;
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, {2560, 1080}, {1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        player.Step(2);
        const List<Rect> opened = places();
        Screen::Resize(432, 768);
        player.Step(2);
        ASSERT_TRUE(standing->isAsideOut());
        Screen::Resize(width, height);
        player.Step(2);
        EXPECT_FALSE(standing->isAsideOut());
        const List<Rect> widened = places();
        ASSERT_EQ(widened.Count(), opened.Count());
        for (int i = 0; i < opened.Count(); ++i) {
            EXPECT_NEAR(widened[i].xMin(), opened[i].xMin(), 0.5f) << i;
            EXPECT_NEAR(widened[i].yMin(), opened[i].yMin(), 0.5f) << i;
            EXPECT_NEAR(widened[i].width, opened[i].width, 0.5f) << i;
            if (i > 0)
                EXPECT_LE(widened[i].yMax(), widened[i - 1].yMin() + 0.5f) << i << " runs into the part above it";
        }
    }
}

/// On a screen whose room between the top bar and the contents is taller than a 16:9 one's, as a 4:3 screen's, the
/// middle is drawn larger in that room's middle, where it stood at its size with a band of 190 units empty between the
/// chat line and the contents at 1024x768; a 16:9 screen keeps it at its size and its place.
TEST_F(Hub, ATallerRoomDrawsTheMiddleLargerInItsMiddle)
{
    Start();
    const Handle<Node> middle = hubNode->FindDescendant("Play");
    const auto standing = middle->GetComponent<UIStandClearOfColumns>();
    const Handle<Node> topBar = ByName("Hub/TopBar").Shown()[0];
    const Handle<Node> contents = hubNode->FindDescendant("Contents");
    struct Case {
        int width, height;
        /// The most that the room leaves above and below the middle, in the canvas's units; 0 where it is not grown.
        float mostBand;
    };
    for (const Case& shape : {Case{1024, 768, 100}, Case{1280, 1024, 120}, Case{1280, 720, 0}}) {
        SCOPED_TRACE(Format("{0}x{1}", shape.width, shape.height));
        Screen::Resize(shape.width, shape.height);
        player.Step(2);
        const float unitsPerPixel = Canvas::RootOf(*middle)->node()->sizeDelta().y / float(shape.height);
        const Rect block = Canvas::ScreenRectOf(*middle);
        // The screen's y grows upward.
        const float above = (Canvas::ScreenRectOf(*topBar).yMin() - block.yMax()) * unitsPerPixel;
        const float below = (block.yMin() - Canvas::ScreenRectOf(*contents).yMax()) * unitsPerPixel;
        if (shape.mostBand == 0) {
            EXPECT_EQ(standing->grown(), 1);
            EXPECT_EQ(middle->anchoredPosition(), Vector2(0, 82));
            continue;
        }
        EXPECT_GT(standing->grown(), 1.3f);
        EXPECT_LE(above, shape.mostBand);
        EXPECT_LE(below, shape.mostBand);
        EXPECT_NEAR(above, below, 2) << "it stands in the room's middle";
        // The idle hint, just above the contents, stays clear of the chat line.
        EXPECT_GE(below, 56);
    }
}

/// The first frame after a live resize draws the hub as it settles, also where the top bar takes another line or gives
/// one back and moves the columns: the middle stood clear of the columns where they stood in the frame before.
TEST_F(Hub, TheFirstFrameAfterALiveResizeDrawsTheHubSettled)
{
    Start();
    const Handle<Node> middle = hubNode->FindDescendant("Play");
    const auto standing = middle->GetComponent<UIStandClearOfColumns>();
    const auto look = [&] {
        std::string parts;
        for (const char* name : {"TopBar", "Offers", "Shortcuts", "Buffs", "Play", "Contents"}) {
            const Rect rect = Canvas::ScreenRectOf(*hubNode->FindDescendant(name));
            parts += Format("{0} at {1} {2}, {3} by {4}\n", name, rect.x, rect.y, rect.width, rect.height);
        }
        return parts + Format("middle drawn at {0}, banner {1}", standing->grown(),
                              standing->isAsideOut() ? "between the columns" : "in the middle");
    };
    const auto settled = [&](int width, int height) {
        const std::string first = look();
        player.SavePicture(Format("lobby/hub-first-frame-{0}x{1}", width, height));
        player.Step(3);
        EXPECT_EQ(first, look());
    };
    player.ScreenshotShapes({}, {{432, 768}, {1280, 720}, {720, 1280}, {1024, 768}, {432, 768}, {2560, 1080}}, settled,
                            1);
}

/// The first frame after a live resize draws a screen's lists under the top bar as they settle, their bars' handles and
/// their edges' marks, also where the bar takes another line or gives one back and moves the screens: at 432x768 the
/// inventory's handle and the robot collection's stood for a frame where the view's former length put them.
TEST_F(Hub, TheFirstFrameAfterALiveResizeDrawsTheScreensListsSettled)
{
    Start();
    for (const char* screen : {"CHARACTER_INVEN", "TITANFRAME"}) {
        SCOPED_TRACE(screen);
        const Handle<UIFocusWindow> window = UIWindowManager::Open<UIFocusWindow>(screen);
        ASSERT_TRUE(window);
        world.RunSeconds(0.5f, 0.05f);
        ASSERT_THAT(ScrollViewsLook(*window->node()), testing::Not(testing::IsEmpty()));
        const auto settled = [&](int, int) {
            const std::string first = ScrollViewsLook(*window->node());
            player.Step(3);
            EXPECT_EQ(first, ScrollViewsLook(*window->node()));
        };
        player.ScreenshotShapes({}, {{432, 768}, {1280, 720}, {2560, 1080}, {432, 768}}, settled, 1);
        player.Back();
        world.RunSeconds(0.3f, 0.05f);
    }
}

/// Each balance of the bar is told by its picture: the power tokens once wore the crystals' diamond.
TEST_F(Hub, EachBalanceOfTheBarShowsAPictureOfItsOwn)
{
    Start();
    const Handle<Node> balances = ByName("Hub/TopBar").Shown()[0]->FindDescendant("Balances");
    ASSERT_TRUE(balances);
    std::map<std::string, std::string> owners;
    for (const auto& image : balances->GetComponentsInChildren<Image>(true)) {
        const Handle<Node> balance = image->node()->parent();
        if (!balance || balance->parent() != balances || !image->sprite() || !image->sprite()->texture())
            continue;
        const ByteView pixels = image->sprite()->texture()->pixels();
        const std::string picture(reinterpret_cast<const char*>(pixels.data()), pixels.size());
        const auto [owner, isNew] = owners.emplace(picture, balance->name());
        EXPECT_TRUE(isNew) << balance->name() << " shows the picture of " << owner->second;
    }
    EXPECT_GE(owners.size(), 12u);
}

TEST_F(Hub, ScreenshotsAtThreeShapes)
{
    level = 9;
    UserManager::UserLevel().Value(9);
    Start();
    player.ScreenshotShapes("lobby/hub", {{1280, 720, "16x9"}, {1024, 768, "4x3"}, {1600, 720, "20x9"}});
}

/// The offline test account in the lobby's hub.
class HubPlayer : public Hub {
protected:
    HubPlayer()
    {
        SpawnTestAccount();
        level = UserManager::UserLevel();
        // As after any login: the lobby's own login is done.
        LobbyLoginManager::SetLoginProgress(LOBBY_LOGIN_PROGRESS::FINISHED);
        LobbyLoginManager::selectProgress = KESTREL_SELECT_PROGRESS::FINISHED;
        // The account has seen the lobby's guides, which would hold the hub's own notices back.
        UserManager::NewTutorialProgress = INT64_MAX;
    }

    /// The day's boards have all been seen: the hub's focus goes straight to its later checks.
    static void TakeTheDaysBoards()
    {
        const int now = int((ServerClock::currentServerTime - ServerClock::SERVER_START_TIME).totalSeconds());
        UserManager::UserAttendTime().Value(now);
        UserManager::NewUserAttendTime().Value(now);
        UserManager::ReturnUserAttendTime().Value(now);
    }

    void StartPastTheBoards()
    {
        TakeTheDaysBoards();
        Start();
        ASSERT_TRUE(hub->isFocused()) << UIFocusWindow::GetFocusedWindow()->node()->name();
    }

    /// Starts with the lobby hints on and the stamina full, whose hint scrolls the row of contents to the missions'
    /// tile, on the first of the row's three pages.
    void StartWithTheFullStaminasHint()
    {
        Vorn5DataManager::isIdleSuggestionOn(true);
        Vorn5DataManager::isCompleteGuideQuest(true);
        UserManager::UserStamina().Value(UserManager::UserMaxStamina());
        StartPastTheBoards();
        row = hubNode->FindDescendant("Contents")->GetComponentInChildren<ScrollView>();
        hint = hubNode->FindDescendant("IdleHint");
        ASSERT_EQ(RowsGrid()->pagesInUse(), 3);
    }

    Handle<GridLayout> RowsGrid() const { return row->content()->GetComponent<GridLayout>(); }

    /// How far the row of contents stands from its first page, in pages.
    float RowsPage() const
    {
        const float hidden = row->normalizedPosition().x * (row->content()->size().x - row->viewport()->size().x);
        return hidden / RowsGrid()->pageWidth();
    }

    void WaitForTheHint()
    {
        player.WaitUntil(
            "the hint", [&] { return hint->activeSelf(); }, 5);
    }

    Handle<ScrollView> row;
    Handle<Node> hint;

    /// The stage whose cell the mission map frames, as "area-stage".
    static std::string ChosenStage()
    {
        for (const auto& cell : SceneManager::FindComponents<UIPanelMissionStageItem>()) {
            const auto frame = cell->node()->FindDescendant("Selected");
            if (frame && frame->activeInHierarchy())
                return cell->GetComponentInChildren<Label>()->text().substr(0, 3);
        }
        return "";
    }
};

/// While the row of contents is dragged from one page to the next, and as it glides on, its tiles stand a gap apart as
/// they do at rest, where an empty band wider than a tile showed between the pages at 1280x720 and 1280x1024; at rest
/// the next page shows its tiles whole and nothing of its neighbours.
TEST_F(HubPlayer, TheRowOfContentsGlidesBetweenPagesEdgeToEdge)
{
    StartPastTheBoards();
    const auto view = hubNode->FindDescendant("Contents")->GetComponentInChildren<ScrollView>();
    const auto grid = view->content()->GetComponent<GridLayout>();
    const auto seenTiles = [&] {
        const Rect seen = ShownOnScreen(*view);
        List<Rect> tiles;
        for (const Handle<Node>& tile : view->content()->children()) {
            if (tile->activeSelf() && Canvas::ScreenRectOf(*tile).Overlaps(seen))
                tiles.Add(Canvas::ScreenRectOf(*tile));
        }
        tiles.SortBy([](const Rect& tile) { return tile.xMin(); });
        return std::pair(seen, tiles);
    };
    const auto expectEdgeToEdge = [&](const char* when) {
        const auto [seen, tiles] = seenTiles();
        ASSERT_GE(tiles.Count(), 2) << when;
        for (int i = 1; i < tiles.Count(); ++i)
            EXPECT_NEAR(tiles[i].xMin() - tiles[i - 1].xMax(), grid->gap().x, 0.5f) << when << " at tile " << i;
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::Resize(width, height);
        player.Step(2);
        ASSERT_GE(grid->pagesInUse(), 2);
        const Rect row = Canvas::ScreenRectOf(*view->viewport());
        const Vector2 from{row.xMin() + row.width * 0.75f, row.center().y};
        player.DragBetween(from, from - Vector2(grid->pageWidth() / 2, 0), 0.25f,
                           [&] { expectEdgeToEdge("held halfway"); });
        player.Step(2);
        expectEdgeToEdge("gliding on");
        player.Step(60);
        EXPECT_NEAR(view->normalizedPosition().x * (view->content()->size().x - view->viewport()->size().x),
                    grid->pageWidth(), 0.5f)
            << "at rest on the second page";
        const auto [seen, tiles] = seenTiles();
        for (const Rect& tile : tiles)
            EXPECT_TRUE(tile.xMin() >= seen.xMin() - 0.5f && tile.xMax() <= seen.xMax() + 0.5f) << tile.xMin();
        view->horizontalPosition(0);
        player.Step(2);
    }
}

/// On a tall screen the middle stands in the room between the columns' foot and the contents, as large as that room
/// and the screen's width hold it, where it stood at its size at the screen's middle and left a band of 140 units
/// empty under the columns at 720x1280: a newcomer's short columns, and a veteran's, whose guide is done, with every
/// offer but the 3D view's way back and the boards of a new or returning player. A narrow phone's middle, which
/// stands between the columns' lowest buttons, keeps to them. A room that holds the middle at its size but not the
/// bands that a grown one leaves keeps it there, clear of the contents, and beside the columns a middle whose room
/// below them is too short for it rises off the contents, where at 720x1120 its chat line stood under them.
TEST_F(HubPlayer, OnATallScreenTheMiddleFillsTheRoomUnderTheColumns)
{
    // Less than a tile of the contents: the grown middle leaves the idle hint its room above and below it.
    constexpr float MostEmptyBand = 100;
    StartPastTheBoards();
    const Handle<Node> middle = hubNode->FindDescendant("Play");
    const Handle<Node> contents = hubNode->FindDescendant("Contents");
    const List<Handle<Node>> columns{hubNode->FindDescendant("Offers"), hubNode->FindDescendant("Shortcuts")};
    struct Case {
        bool everyOffer, guide;
        std::string_view name;
    };
    for (const Case& standing : {Case{false, true, "newcomer"}, Case{true, false, "veteran"}}) {
        if (standing.everyOffer)
            for (const Handle<Node>& offer : columns[0]->children())
                offer->SetActive(offer->name() != "View2D" && offer->name() != "Attend");
        columns[1]->FindDescendant("Guide")->SetActive(standing.guide);
        for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{960, 1280}, std::pair{432, 768},
                                            std::pair{720, 1000}, std::pair{720, 1060}, std::pair{720, 1120}}) {
            SCOPED_TRACE(Format("{0}x{1}, {2}", width, height, standing.name));
            Screen::Resize(width, height);
            player.Step(3);
            player.Screenshot(Format("lobby/hub-tall-{0}x{1}-{2}", width, height, standing.name));
            const float unitsPerPixel = Canvas::RootOf(*middle)->node()->sizeDelta().y / float(height);
            // The screen's y grows upward.
            float columnsFoot = std::numeric_limits<float>::infinity(), top = -columnsFoot, foot = -top;
            for (const Handle<Node>& column : columns)
                for (const Handle<Node>& button : column->children())
                    if (button->activeInHierarchy()) {
                        // Down to what hangs below the button, as its caption.
                        columnsFoot = std::min(columnsFoot, Canvas::ScreenRectOf(*button).yMin());
                        for (const Handle<Node>& part : button->children())
                            if (part->activeInHierarchy())
                                columnsFoot = std::min(columnsFoot, Canvas::ScreenRectOf(*part).yMin());
                    }
            for (const Handle<Node>& part : middle->children())
                if (part->activeInHierarchy()) {
                    top = std::max(top, Canvas::ScreenRectOf(*part).yMax());
                    foot = std::min(foot, Canvas::ScreenRectOf(*part).yMin());
                }
            const float above = (columnsFoot - top) * unitsPerPixel;
            const float below = (foot - Canvas::ScreenRectOf(*contents).yMax()) * unitsPerPixel;
            EXPECT_LE(above, MostEmptyBand) << "empty between the columns and the middle";
            EXPECT_LE(below, MostEmptyBand) << "empty between the middle and the contents";
            EXPECT_GE(below, 0) << "the middle runs into the contents";
        }
    }
}

TEST_F(HubPlayer, ARetryOfAMapThatIsGoneStartsFromTheFirstStage)
{
    Vorn5DataManager::lastTriedMapID(999999);
    Vorn5DataManager::lastTriedMapDifficulty(2);
    UILobbyScene::startMode(START_MODE::RETRY_STAGE);
    Start();
    const auto map = UIWindowManager::Find<UIPanelMissionSelect>("MAP_SELECT");
    ASSERT_TRUE(map && map->activeSelf());
    world.RunSeconds(1, 0.05f);
    EXPECT_EQ(ChosenStage(), "1-1");
    EXPECT_EQ(map->difficulty(), DIFFICULTY::NORMAL);
    // The start is over: the next one opens nothing.
    EXPECT_EQ(UILobbyScene::startMode(), START_MODE::NONE);
}

TEST_F(HubPlayer, TheNextStageFollowsTheLastTriedOne)
{
    const auto first = AreaInfoData::GetTableData(1)->listMapData().Get(1);
    UserManager::IncMapClearCount(first->TID, 0);
    UserManager::SetMissionClearGrade(first->TID, 0, 3);
    Vorn5DataManager::lastTriedMapID(first->TID);
    Vorn5DataManager::lastTriedMapDifficulty(0);
    UILobbyScene::startMode(START_MODE::NEXT_STAGE);
    Start();
    world.RunSeconds(1, 0.05f);
    EXPECT_EQ(ChosenStage(), "1-2");
}

/// A guide step done at a win, told as the next stage's map opens: the question's OK opens the guide and closes the map
/// behind it, and the bar over the hub behind the guide is the hub's, where it kept the map's title and back button.
TEST_F(HubPlayer, TheGuideOpenedOverTheNextStageLeavesTheHubsBarBehindIt)
{
    const auto first = AreaInfoData::GetTableData(1)->listMapData().Get(1);
    UserManager::IncMapClearCount(first->TID, 0);
    Vorn5DataManager::lastTriedMapID(first->TID);
    Vorn5DataManager::lastTriedMapDifficulty(0);
    const auto guide = GuideQuestManager::Instance();
    guide->SetGuideQuest(2, 0, false);
    guide->SetGuideQuest(2, guide->CurrentGuideQuestData()->m_iGoalValue, false);
    ASSERT_TRUE(guide->IsCurrentGuideQuestComplete());
    UILobbyScene::startMode(START_MODE::NEXT_STAGE);
    Start();
    ASSERT_TRUE(UIPopup::IsPopupOpened(GlobalTopUI::DEFAULT_YES_NO_POPUP_NAME));
    player.Tap(ByText("OK"));
    player.WaitFor(ByWindow(WindowNames::GUIDE_QUEST_WINDOW_NAME));
    ASSERT_FALSE(UIWindowManager::FindInstance(WindowNames::MAP_SELECT_WINDOW_NAME)->activeSelf());
    EXPECT_FALSE(player.Sees(ByField("UILobbyScene", "m_objBackButton"))) << "the map's title and back button";
    EXPECT_TRUE(player.Sees(ByField("UILobbyScene", "m_objLevelName")));
    // The hub behind the guide has not the focus: its bar shows the way home, as over any window in front of it.
    EXPECT_TRUE(player.Sees(ByField("UILobbyScene", "m_objHomeButton")));
    EXPECT_FALSE(player.Sees(ByField("UILobbyScene", "m_objOptionButton")));
}

/// The guide's final reward stands its words above its button in the narrow column beside the steps, whether it shows
/// rewards or none, where a final reward without rewards stood its button beside its words and left "Final reward" a
/// letter a line; the words keep whole in French and Indonesian too.
TEST_F(HubPlayer, TheGuidesFinalRewardKeepsItsWordsWhole)
{
    StartPastTheBoards();
    player.Tap(ByMethod("UILobbyScene.OnClickGuideQuest"));
    player.WaitFor(ByWindow(WindowNames::GUIDE_QUEST_WINDOW_NAME));
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH, LANGUAGE::INDONESIAN}) {
        StringData::currentLanguage(language);
        for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2560, 1080}}) {
            SCOPED_TRACE(Format("{0}x{1} in {2}", width, height, int(language)));
            Screen::Resize(width, height);
            player.Step(3);
            for (const LayoutFault& fault : FindTextFaults())
                EXPECT_EQ(fault.path.find("/Guide/"), std::string::npos) << fault.path << " " << fault.what;
        }
    }
    player.Screenshot("lobby/guide-final-reward");
}

TEST_F(HubPlayer, ModesWithoutAScreenStartLikeNone)
{
    for (const auto mode : {START_MODE::AUTO_MODE, START_MODE::RETRY_GUILD_WAR, START_MODE::TITANFRAME_LOBBY}) {
        UILobbyScene::startMode(mode);
        Start();
        EXPECT_TRUE(hub->isStarted());
        EXPECT_TRUE(hub->isFocused()) << ToText(mode);
        EXPECT_EQ(UILobbyScene::startMode(), START_MODE::NONE);
        Destroy(hubNode);
        world.Step();
    }
}

TEST_F(HubPlayer, LevelsGainedAwayShowTheLevelUpBeforeAnythingElse)
{
    TakeTheDaysBoards();
    Start();
    UIWindowManager::Open<UIFocusWindow>("QUEST_RE");
    world.Step();
    UserManager::UserLevel().Value(level + 3);
    UserManager::receivedFriendPoint = 12;
    // Behind another window the observer opens the popup too; closing both brings the chain to the friend points.
    const auto levelUp = UIWindowManager::Find<UIFocusWindow>("USER_LEVEL_UP");
    ASSERT_TRUE(levelUp && levelUp->activeSelf());
    EXPECT_EQ(UILobbyScene::lastUserLevel(), level + 3);
    levelUp->OnClickClose();
    UIWindowManager::Close("QUEST_RE");
    world.Step();
    player.WaitFor(ByText("Your friends sent you 3 gifts while you were away: 12 friend points."));
    EXPECT_EQ(UserManager::receivedFriendPoint, 0);
}

TEST_F(HubPlayer, SummonableHeroesAreToldOnceInQueueOrder)
{
    StartPastTheBoards();
    auto& queue = UserManager::newSummonableKestrels();
    const int owned = UserManager::userKestrels().begin()->value->charID();
    List<int> strangers;
    for (const auto& hero : KestrelData::FindAll(
             [](const KestrelData& data) { return !UserManager::GetCharacterID(data.TID) && !data.m_szName.empty(); }))
        strangers.Add(hero->TID);
    ASSERT_GE(strangers.Count(), 2);
    queue.assign({owned});
    UILobbyScene::NoticeSummonableKestrel();
    EXPECT_TRUE(queue.empty());
    EXPECT_FALSE(player.Sees(ByMethod("UIPopup.OnClickYesEvent")));

    queue.assign({strangers[0], owned, strangers[1]});
    UILobbyScene::NoticeSummonableKestrel();
    EXPECT_TRUE(queue.empty());
    const auto name = [](int id) { return StringData::GetLocalizedString(KestrelData::GetTableData(id)->m_szName); };
    player.WaitFor(
        ByText(Format("[{0}][{1}] can now be summoned. Go to your heroes?", name(strangers[0]), name(strangers[1]))));
    player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
    player.Step();
    EXPECT_FALSE(player.Sees(ByMethod("UIPopup.OnClickYesEvent")));
}

TEST_F(HubPlayer, TheAttendanceButtonFollowsTheNewAndReturningBoards)
{
    UserManager::NewUserAttendId().Value(0);
    UserManager::ReturnUserAttendId().Value(0);
    StartPastTheBoards();
    const auto button = ByMethod("UILobbyScene.OnClickNewReturnAttend");
    EXPECT_FALSE(player.Sees(button));
    UserManager::ReturnUserAttendId().Value(1);
    UserManager::NewUserAttendTime().Value(UserManager::NewUserAttendTime() + 1);
    player.Step();
    EXPECT_TRUE(player.Sees(button));
}

TEST_F(HubPlayer, AnIdleHintComesAfterThreeQuietSecondsAndGoesAtATouch)
{
    Vorn5DataManager::isIdleSuggestionOn(true);
    StartPastTheBoards();
    const auto box = hubNode->FindDescendant("IdleHint");
    world.RunSeconds(2.5f);
    EXPECT_FALSE(box->activeSelf());
    world.RunSeconds(1);
    ASSERT_TRUE(box->activeSelf());
    EXPECT_NE(hub->CurrentIdleCase(), UILobbyScene::IDLE_CASE::NONE);
    player.Screenshot("lobby/hub-idle");
    player.TapAt(Vector2(640, 300));
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(hub->CurrentIdleCase(), UILobbyScene::IDLE_CASE::NONE);
}

/// A turn of the wheel is input to the idle hint, as a touch or a key is: turned every two seconds it keeps the hint
/// away, and turned as the hint scrolls the row it takes the hint away and turns the row on from where the hint's
/// scroll found it, where a player who scrolled the row with the wheel got the hint, whose scroll took the row back to
/// its page.
TEST_F(HubPlayer, TheWheelIsInputToTheIdleHintAsATouchIs)
{
    StartWithTheFullStaminasHint();
    Input::Push(PointerInput{PointerInput::Action::Move, Canvas::ScreenRectOf(*row->viewport()).center()});
    constexpr float QuietSeconds = 2;
    // Away from the player, towards the row's end, to its end and back.
    for (const float notches : {-1.0f, -1.0f, 1.0f}) {
        world.RunSeconds(QuietSeconds);
        Input::Push(WheelInput{{0, notches}});
        player.Step();
        EXPECT_FALSE(hint->activeSelf()) << "the hint came to the wheel at page " << RowsPage();
    }
    world.RunSeconds(QuietSeconds);
    ASSERT_NEAR(RowsPage(), 1, 0.01f);

    WaitForTheHint();
    Input::Push(WheelInput{{0, -1}});
    player.Step();
    EXPECT_FALSE(hint->activeSelf()) << "the hint outlived the wheel";
    world.RunSeconds(1);
    EXPECT_NEAR(RowsPage(), 2, 0.01f) << "turned on from where the wheel found it";
}

TEST_F(HubPlayer, TheBackKeyThatAsksToLeaveTakesTheHintAway)
{
    Vorn5DataManager::isIdleSuggestionOn(true);
    StartPastTheBoards();
    const auto box = hubNode->FindDescendant("IdleHint");
    world.RunSeconds(3.5f);
    ASSERT_TRUE(box->activeSelf());
    player.Back();
    player.WaitFor(ByText("Leave the game?"));
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(hub->CurrentIdleCase(), UILobbyScene::IDLE_CASE::NONE);
}

TEST_F(HubPlayer, AHintBringsTheContentThatItPointsAtIntoView)
{
    StartPastTheBoards();
    const auto view = hubNode->FindDescendant("Contents")->GetComponentInChildren<ScrollView>();
    const auto shown = view->content()->children().FindAll([](const Handle<Node>& tile) { return tile->activeSelf(); });
    const Rect viewport = Canvas::ScreenRectOf(*view->viewport());
    ASSERT_FALSE(viewport.Contains(Canvas::ScreenRectOf(*shown.Last()).max())) << "the contents fit the view";

    for (const int index : {shown.Count() - 1, 0}) {
        hub->ScrollLobbyIcon(index);
        world.RunSeconds(0.5f);
        const Rect tile = Canvas::ScreenRectOf(*shown[index]);
        EXPECT_TRUE(viewport.Contains(tile.min()) && viewport.Contains(tile.max())) << shown[index]->name();
    }
}

/// A hint scrolls the row to its entry, and then the row is the player's: a tap on its chevron or a drag as the hint
/// comes up turns it, where the hint's scroll went on to its entry and undid the turn, so that with the hints on the
/// row at 1280x720 stayed on the page that the hint brought it to.
TEST_F(HubPlayer, TheRowTurnsAtATapOrADragAsAHintScrollsIt)
{
    StartWithTheFullStaminasHint();
    const Handle<Node> after = hubNode->FindDescendant("After");
    player.TapAt(Canvas::ScreenRectOf(*after).center());
    world.RunSeconds(1);
    ASSERT_NEAR(RowsPage(), 1, 0.01f);
    WaitForTheHint();
    player.TapAt(Canvas::ScreenRectOf(*after).center());
    world.RunSeconds(1);
    EXPECT_NEAR(RowsPage(), 2, 0.01f) << "turned on from where the tap found it";

    WaitForTheHint();
    const Rect shown = Canvas::ScreenRectOf(*row->viewport());
    const Vector2 from{shown.xMin() + shown.width * 0.25f, shown.center().y};
    player.DragBetween(from, from + Vector2(RowsGrid()->pageWidth() / 2, 0), 0.1f);
    world.RunSeconds(1);
    EXPECT_NEAR(RowsPage(), 1, 0.01f) << "dragged back by a page";
}

/// Each tap on a chevron of the row turns it by one page, back from the last page as on towards it: the middle page
/// comes between the last and the first, and only the idle hint, once the hub has been left alone, takes the row to
/// its entry's page.
TEST_F(HubPlayer, EachTapOnTheRowsChevronsTurnsItByOnePage)
{
    StartWithTheFullStaminasHint();
    const Handle<Node> before = hubNode->FindDescendant("Before");
    const Handle<Node> after = hubNode->FindDescendant("After");
    for (const auto& [chevron, page] :
         {std::pair{after, 1}, std::pair{after, 2}, std::pair{before, 1}, std::pair{before, 0}}) {
        player.TapAt(Canvas::ScreenRectOf(*chevron).center());
        world.RunSeconds(1);
        EXPECT_NEAR(RowsPage(), page, 0.01f) << chevron->name();
    }
    player.TapAt(Canvas::ScreenRectOf(*after).center());
    world.RunSeconds(1);
    player.TapAt(Canvas::ScreenRectOf(*after).center());
    world.RunSeconds(1);
    player.TapAt(Canvas::ScreenRectOf(*before).center());
    WaitForTheHint();
    world.RunSeconds(1);
    EXPECT_NEAR(RowsPage(), 0, 0.01f) << "the hint's scroll to the missions' tile";
}

/// A scroll of the row asked for while the hub is not idle, as a quest's move to the advert before the lobby's guide is
/// over, reaches its entry, where every frame that the hub was not idle ended it; only a touch or a key ends it.
TEST_F(HubPlayer, TheRowScrollsToItsEntryWhileTheHubIsNotIdle)
{
    StartPastTheBoards();
    const auto view = hubNode->FindDescendant("Contents")->GetComponentInChildren<ScrollView>();
    player.TapAt(Canvas::ScreenRectOf(*hubNode->FindDescendant("After")).center());
    world.RunSeconds(1);
    ASSERT_GT(view->normalizedPosition().x, 0.01f);
    TutorialLobby::s_bLobbyTutorialFinished = false;
    hub->ScrollLobbyIcon(0);
    world.RunSeconds(1);
    TutorialLobby::s_bLobbyTutorialFinished = true;
    EXPECT_NEAR(view->normalizedPosition().x, 0, 0.001f);
}

/// A scroll of the row asked for by a tap, as a quest's move to the advert, reaches its entry with the finger still
/// down, where any touch ended any scroll of the row and the row stood where the tap found it.
TEST_F(HubPlayer, TheRowScrollsToItsEntryUnderAFingerWhereNoHintShows)
{
    StartPastTheBoards();
    const auto view = hubNode->FindDescendant("Contents")->GetComponentInChildren<ScrollView>();
    player.TapAt(Canvas::ScreenRectOf(*hubNode->FindDescendant("After")).center());
    world.RunSeconds(1);
    ASSERT_GT(view->normalizedPosition().x, 0.01f);
    hub->ScrollLobbyIcon(0);
    float held = -1;
    player.Hold(ByName("Contents"), 1, [&] { held = view->normalizedPosition().x; });
    EXPECT_NEAR(held, 0, 0.001f);
}

TEST_F(HubPlayer, TheAdvertCoolsDownToMidnightAndComesBack)
{
    world.beforeFrame = [] { OrvexRPGNetwork::UpdateServerTime(); };
    UserManager::IsLobbyADWatchAvailable();
    UserManager::LobbyAdWatchCount().Value(ClientConfig::DailyLobbyAdWatchLimitCount);
    StartPastTheBoards();
    const auto coolTime = hubNode->FindDescendant("CoolTime");
    EXPECT_TRUE(coolTime->activeSelf());
    const int seconds = int(OrvexRPGNetwork::currentLocalRemainSecondsToday());
    EXPECT_EQ(coolTime->GetComponentInChildren<Label>()->text(),
              StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::HH_MM_SS));
    world.RunSeconds(float(seconds) + 2, 5);
    world.Step();
    EXPECT_FALSE(coolTime->activeSelf());
}

/// The guide's tag stands beside its button, clear of the frame that the lobby's guide draws around the button.
TEST_F(HubPlayer, TheGuidesTagStandsClearOfItsButton)
{
    StartPastTheBoards();
    const auto button = ByName("Guide").Shown();
    const auto tag = ByField("UIHubMarks", "m_objGuideQuestText").Shown();
    ASSERT_EQ(button.Count(), 1);
    ASSERT_EQ(tag.Count(), 1);
    EXPECT_LE(Canvas::ScreenRectOf(*tag[0]).xMax(), Canvas::ScreenRectOf(*button[0]).xMin());
}

/// No advert plays here: the shown button says so instead of doing nothing.
TEST_F(HubPlayer, TheAdvertButtonSaysThatNoAdvertCanBeShown)
{
    StartPastTheBoards();
    player.Tap(ByMethod("OnClickLobbyAD"));
    EXPECT_TRUE(player.Sees(ByText("The advert could not be shown.")));
}

TEST_F(HubPlayer, AVisitShowsWhoseLobbyItIsWithoutMarksOrBalances)
{
    UserManager::SetVisitOtherUserInfo(30, "Mira");
    UserManager::SetVisitOtherUser({}, {}, {});
    Start();
    EXPECT_FALSE(hub->isStarted());
    EXPECT_EQ(hub->LobbyMode(), UILobbyScene::LOBBY_MODE::LOBBY_3D);
    player.WaitFor(ByText("Visiting Lv.30 Mira"));
    EXPECT_FALSE(player.Sees(ByMethod("UILobbyScene.OnClickAdventure")));
    EXPECT_FALSE(player.Sees(ByMethod("UILobbyScene.OnClickUserInfo")));
    EXPECT_FALSE(player.Sees(ByMethod("UIHubCurrencyBar.OnClickBuyGold")));
    // A visited player without robots shows none.
    EXPECT_FALSE(hubNode->FindDescendant("Visit")->FindDescendant("Robot")->activeSelf());
    for (const auto& mark : SceneManager::FindComponents<UINewIcon>())
        EXPECT_FALSE(mark->activeSelf()) << mark->node()->name();
    player.Screenshot("lobby/hub-visit");
    UserManager::ClearVisitOtherUser();
}

TEST_F(HubPlayer, TheBlackMarketCountsDownToItsCloseAndGoes)
{
    VornDefines::BLACK_SHOP_LIMIT_USER_LEVEL = 1;
    StartPastTheBoards();
    const auto market = BlackShopManager::Instance();
    const int now = int((ServerClock::currentServerTime - ServerClock::SERVER_START_TIME).totalSeconds());
    market->OpenBlackShop(now + 90);
    market->IsShopItemListInitialized = true;
    BlackShopManager::OnChangedBlackShopInfo.Raise();
    world.beforeFrame = [] { OrvexRPGNetwork::UpdateServerTime(); };
    player.Step(2);
    const auto tile = ByMethod("UILobbyScene.OnClickBlackShop");
    ASSERT_TRUE(player.Sees(tile));
    EXPECT_TRUE(player.Sees(ByText("00:01:29")) || player.Sees(ByText("00:01:30")));
    world.RunSeconds(91, 0.5f);
    player.Step();
    EXPECT_FALSE(player.Sees(tile));
}

/// During the rift's daily reset its tile shows its lock with the wait in place of the level, until the wait is over.
TEST_F(HubPlayer, TheRiftsTileCountsDownItsDailyReset)
{
    VornDefines::DIM_RIFT_LIMIT_USER_LEVEL = 1;
    StartPastTheBoards();
    ASSERT_TRUE(DimRiftManager::IsDimRiftAvailable());
    // The reset runs from the server's midnight for five minutes.
    constexpr int Midnight = 1'767'571'200 + 2 * 86'400;
    OrvexRPGNetwork::SetServerTime(Midnight + 60);
    ASSERT_TRUE(DimRiftManager::SetDimRiftWaitForInit());
    world.beforeFrame = [] { OrvexRPGNetwork::UpdateServerTime(); };
    player.Step();
    const auto tile = hubNode->FindDescendant("TileDimRift");
    ASSERT_TRUE(tile && tile->activeSelf());
    EXPECT_TRUE(tile->Find("Lock")->activeSelf());
    EXPECT_FALSE(tile->Find("Lock/Level")->activeSelf());
    const auto wait = ByField("UIHubCountdowns", "m_txtDImRiftWaitForInitRemainTime");
    ASSERT_TRUE(player.Sees(wait));
    const std::string left = wait.Shown()[0]->GetComponent<Label>()->text();
    EXPECT_TRUE(left == "00:04:00" || left == "00:03:59") << left;
    world.RunSeconds(241, 1);
    player.Step();
    EXPECT_FALSE(DimRiftManager::IsDimRiftWaitForInit());
    EXPECT_FALSE(tile->Find("Lock")->activeSelf());
    EXPECT_FALSE(player.Sees(wait));
}

/// A tile's name keeps clear of the tile's edges at its size, taking a second line where one would run from edge to
/// edge, as French's robot missions did.
TEST_F(HubPlayer, ATilesNameKeepsClearOfTheTilesEdges)
{
    constexpr float Margin = 6;
    for (const LANGUAGE language : {LANGUAGE::FRENCH, LANGUAGE::INDONESIAN, LANGUAGE::ENGLISH}) {
        SCOPED_TRACE(static_cast<int>(language));
        StringData::currentLanguage(language);
        StartPastTheBoards();
        int names = 0;
        for (const auto& label : hubNode->GetComponentsInChildren<Label>()) {
            const Handle<Node> tile = label->node()->parent();
            if (!tile || !tile->name().starts_with("Tile") || !label->activeInHierarchy() ||
                Text::Trim(label->plainText()).empty())
                continue;
            ++names;
            EXPECT_GE(tile->rect().width - label->InkArea().width, 2 * Margin) << label->plainText();
            EXPECT_FALSE(label->overflows()) << label->plainText();
        }
        EXPECT_GT(names, 3);
        Destroy(hubNode);
        Destroy(windows);
        world.Step();
    }
}

/// A shortcut's caption stands at its size in each language and shape, reaching over its button's sides into the room
/// beside it rather than shrinking, where French "Communauté" was drawn a size smaller than its neighbours on a narrow
/// phone; the captions keep clear of one another and within the screen.
TEST_F(HubPlayer, AShortcutsCaptionKeepsItsSizeBesideItsNeighbours)
{
    for (const LANGUAGE language : {LANGUAGE::FRENCH, LANGUAGE::INDONESIAN, LANGUAGE::ENGLISH}) {
        SCOPED_TRACE(ToText(language));
        StringData::currentLanguage(language);
        StartPastTheBoards();
        for (const auto& [width, height] : {std::pair{432, 768}, {1280, 720}}) {
            SCOPED_TRACE(Format("{0}x{1}", width, height));
            Screen::Resize(width, height);
            player.Step(2);
            const Rect screen{Vector2::zero, Screen::size()};
            List<std::pair<std::string, Rect>> captions;
            for (const std::string_view side : {"Offers", "Shortcuts"})
                for (const Handle<Node>& button : hubNode->FindDescendant(side)->children()) {
                    const Handle<Label> caption = button->GetComponentInChildren<Label>();
                    if (!button->activeInHierarchy() || !caption || caption->node()->parent() != button)
                        continue;
                    const std::string text = caption->plainText();
                    EXPECT_EQ(caption->shownFontSize(), float(caption->fontSize())) << '"' << text << "\" shrinks";
                    const Rect ink = OnScreen(*caption->node(), caption->InkArea());
                    EXPECT_TRUE(screen.Contains(ink.min()) && screen.Contains(ink.max())) << text << " runs off";
                    for (const auto& [other, area] : captions)
                        EXPECT_FALSE(ink.Overlaps(area)) << text << " runs into " << other;
                    captions.Add({text, ink});
                }
            EXPECT_GT(captions.Count(), 4);
            if (language == LANGUAGE::FRENCH)
                EXPECT_TRUE(captions.Exists([](const auto& each) { return each.first == "Communauté"; }));
        }
        Screen::Resize(1280, 720);
        Destroy(hubNode);
        Destroy(windows);
        world.Step();
    }
}

TEST_F(HubPlayer, TheBackKeyWaitsForTheNetwork)
{
    StartPastTheBoards();
    GlobalTopUI::IncWaiting(1, "test");
    player.Back();
    player.Step(2);
    EXPECT_FALSE(player.Sees(ByText("Leave the game?")));
    GlobalTopUI::DecWaiting(1, "test");
    player.Back();
    player.WaitFor(ByText("Leave the game?"));
}

/// The hub's bar keeps the robot's stamina once a screen in front of it has gone, the shop whose tabs switch the bar
/// included.
TEST_F(HubPlayer, TheRobotsStaminaComesBackWithTheHubFromEachScreen)
{
    StartPastTheBoards();
    const auto robotStamina = ByName("TopBar/Line/Row/Balances/TitanframeStamina");
    ASSERT_TRUE(player.Sees(robotStamina));
    for (const auto* screen : {"SHOP_GAME", "MAP_SELECT"}) {
        SCOPED_TRACE(screen);
        ASSERT_TRUE(UIWindowManager::Open<UIFocusWindow>(screen));
        player.Step(3);
        player.Back();
        player.Step(3);
        EXPECT_TRUE(hub->isFocused());
        EXPECT_TRUE(player.Sees(robotStamina)) << "the hub came back without the robot's stamina";
    }
}

} // namespace
} // namespace orvex
