#include "assets/BundleManager.h"
#include "assets/ClientConfig.h"
#include "assets/WebDownloader.h"
#include "foundation/Debug.h"
#include "foundation/Settings.h"
#include "foundation/StringData.h"
#include "lobby/hub/UILobbyScene.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/device/Screen.h"
#include "platform/io/File.h"
#include "platform/io/Preferences.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "startup/EngineManager.h"
#include "startup/LobbyLoginManager.h"
#include "startup/LoginScene.h"
#include "startup/PlinthManager.h"
#include "startup/UILoadingCanvas.h"
#include "startup/UILoginScene.h"
#include "startup/popups/UIPopupServerSelect.h"
#include "startup/popups/UIPopupTerms.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/account/ServerNameData.h"
#include "tests/support/GameContent.h"
#include "tests/support/Journey.h"
#include "tests/support/ScreenFaults.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

#include <sys/resource.h>

#include <csignal>
#include <string>
#include <tuple>

namespace orvex {
namespace {

using Init = GAME_INIT_PROGRESS;
using EFault = server::ContentServer::EFault;

const Target Retry = ByText("Retry");
const Target Ok = ByText("OK");

void WaitForState(Driver& player, Init state)
{
    player.WaitUntil(EnumName(state), [=] { return LoginScene::initProgress() == state; });
}

} // namespace

TEST_F(Journey, ReturningPlayer)
{
    PrepareReturningPlayer();
    Launch();
    player.Wait(0.5f);
    player.Screenshot("startup/logo");

    // A stalled reply holds the title screen; the player gives up and starts again.
    server.Spoil(EPacketID::PID_QUEST_LIST_REQ, server::EFault::STALL);
    player.WaitUntil("the login chain", [] { return LoginScene::loginProgress() >= LOGIN_PROGRESS::RPY_STAGE; });
    player.Wait(4);
    player.Screenshot("startup/title");
    EXPECT_THAT(contentServer.TakeRequests(), testing::Contains("tables"));

    Launch();
    // A sign-in asked for while the start's own one with the last provider waits is dropped, as a second tap on a
    // provider is: its newer token made the first one's stale.
    WaitForState(player, Init::REQ_PLATFORM_LOGIN);
    int secondAnswers = 0;
    PlinthManager::Instance()->PlatformLogin("guest", {Forever, [&] { ++secondAnswers; }});
    player.WaitFor(ByField("UILoadingCanvas", "m_txtTipDescription"));
    player.Screenshot("startup/loading");
    // The tip and the gauge keep inside a narrow phone and a tall window, the tip's arrows in reach. The lobby being
    // built under the loading picture is not seen, and not looked at.
    for (const auto& [width, height, name] : {std::tuple{432, 768, "narrow"}, std::tuple{720, 1280, "tall"}}) {
        Screen::Resize(width, height);
        player.Step(2);
        player.SavePicture(std::string("startup/loading-") + name);
        for (const std::string& fault : FindScreenFaults())
            if (fault.starts_with("LoadingScene/"))
                ADD_FAILURE() << "At " << width << "x" << height << ", " << fault;
    }
    // On a tall window the picture keeps its shape, and still covers the screen.
    const Rect picture = Canvas::ScreenRectOf(*ByField("UILoadingCanvas", "m_sprLoadingBG").find()[0]);
    EXPECT_NEAR(picture.width / picture.height, 16.0f / 9, 0.01f);
    EXPECT_GE(picture.height, 1279);
    Screen::Resize(1280, 720);
    WaitForLobby();

    EXPECT_THAT(contentServer.TakeRequests(), testing::Not(testing::Contains("tables")));
    EXPECT_EQ(UserManager::UserNo().Value(), userNumber);
    EXPECT_EQ(LoginScene::loginProgress(), LOGIN_PROGRESS::FINISHED);
    EXPECT_EQ(Vorn5DataManager::selectedServerId(), "1");
    EXPECT_EQ(PlinthManager::Instance()->LoginType(), PlinthManager::PlinthLoginType::PlinthLoginTypeGuest);
    EXPECT_EQ(secondAnswers, 0);
}

/// One start meets every failure in turn. Each shows its popup, whose answer gets further once the cause is gone.
TEST_F(Journey, StartupFailures)
{
    PrepareReturningPlayer();
    Preferences::SetInt(UIPopupTerms::SERVICE_TERMS, 0);
    const std::string gateway = Settings::current().liveGatewayUrl;
    const auto expect = [&](const std::string& picture, const Target& answer) {
        player.WaitFor(answer);
        player.Wait(2.5f);
        player.Screenshot("startup/failure-" + picture);
    };

    Device::info().reachability = Reachability::None;
    Launch();
    expect("network", Retry);
    EXPECT_TRUE(contentServer.TakeRequests().IsEmpty());

    Device::info().reachability = Reachability::Local;
    contentServer.Configure("latest_version", "9.0.0");
    player.Tap(Retry);
    player.Step();
    EXPECT_FALSE(player.Sees(Retry)) << "The last run's error is shown again";
    WaitForState(player, Init::CHECK_BUILD_ERROR);
    expect("version", Ok);
    player.Tap(ByText("Quit"));
    EXPECT_TRUE(Engine::isQuitRequested());
    Launch();
    WaitForState(player, Init::CHECK_BUILD_ERROR);
    player.WaitFor(Ok);

    // A server that streams without end is cut off at the bundle's declared size, and nothing of it stays.
    contentServer.Configure("latest_version", "1.0.5");
    contentServer.SetFault("tables", EFault::ENDLESS);
    player.Tap(Ok);
    WaitForState(player, Init::UPDATE_BUNDLE_ERROR);
    player.WaitFor(Retry);
    EXPECT_FALSE(File::Exists(BundleManager::GetBundlePathFilenameFromURL(BundleManager::GetDownloadUrl("tables"))));

    contentServer.SetFault("tables", EFault::CORRUPTED);
    player.Tap(Retry);
    player.Step();
    EXPECT_FALSE(player.Sees(Retry));
    WaitForState(player, Init::UPDATE_BUNDLE_ERROR);
    expect("bundle", Retry);
    player.Tap(ByText("Quit"));
    EXPECT_TRUE(Engine::isQuitRequested());
    Launch();
    WaitForState(player, Init::UPDATE_BUNDLE_ERROR);
    player.WaitFor(Retry);

    contentServer.SetFault("tables", EFault::NONE);
    const std::string password = std::exchange(Settings::current().tableDocumentPassword, "a-wrong-password");
    player.Tap(Retry);
    world.CaptureErrors([&] { WaitForState(player, Init::LOAD_TABLE_ERROR); });
    expect("table", Retry);

    Settings::current().tableDocumentPassword = password;
    server.Switch([](server::Switches& switches) { switches.isUnderMaintenance = true; });
    player.Tap(Retry);
    WaitForState(player, Init::PLINTH_INITIALZED_ERROR);
    expect("maintenance", Ok);

    server.Switch([](server::Switches& switches) { switches.isUnderMaintenance = false; });
    Device::info().region = "kr";
    player.Tap(Ok);
    expect("terms", ByText("Accept all"));
    EXPECT_FALSE(player.CanTap(ByMethod("UIPopupTerms.OnClickOK")));
    player.Back();
    WaitForState(player, Init::TERMS_OF_USE_NO);
    expect("terms-refused", Ok);

    Settings::current().liveGatewayUrl = "https://127.0.0.1:1/gateway";
    player.Tap(Ok);
    player.Tap(player.WaitFor(ByField("UIPopupTerms", "m_toggleRequired1")));
    player.Tap(ByField("UIPopupTerms", "m_toggleRequired2"));
    player.Tap(ByMethod("UIPopupTerms.OnClickOK"));
    expect("gateway", Ok);
    EXPECT_EQ(LoginScene::loginProgress(), LOGIN_PROGRESS::ERROR);

    Settings::current().liveGatewayUrl = gateway;
    server.Ban(userNumber, TimeSpan::FromHours(1), 3);
    player.Tap(Ok);
    expect("ban", Ok);
    EXPECT_EQ(LoginScene::loginProgress(), LOGIN_PROGRESS::ERROR);

    server.clock().Advance(TimeSpan::FromHours(2));
    player.Tap(Ok);
    WaitForLobby();
}

TEST_F(Journey, AFirstStartAsksForTheTerms)
{
    GameContent::FillBundleCache();
    Launch();
    player.WaitFor(ByText("Close"));
    player.Wait(1);
    player.Screenshot("startup/terms");
    EXPECT_FALSE(player.Sees(ByText("Accept all")));
    // The title behind the terms fits each shape: its wordmark and loading bar narrow to a narrow phone's window, and
    // its five heroes stand whole inside it and clear of the version in its corner, where the outer two reached past a
    // tall window's edges and out of a narrow phone's.
    const auto fits = [](int, int) {
        const Rect screen({}, Screen::size());
        for (const auto& part : {"Wordmark", "Progress"}) {
            const Rect area = Canvas::ScreenRectOf(*ByName(part).Shown().First());
            EXPECT_TRUE(screen.Contains(area.min()) && screen.Contains(area.max())) << part << " runs off the window";
        }
        const auto version = ByName("Version").Shown().First()->GetComponent<Label>();
        const Rect words = OnScreen(*version->node(), version->InkArea());
        const auto heroes = ByName("Heroes").Shown().First()->GetComponentsInChildren<Image>();
        EXPECT_EQ(heroes.Count(), 5);
        for (const auto& hero : heroes) {
            const Rect drawn = OnScreen(*hero->node(), hero->DrawnArea());
            EXPECT_TRUE(screen.Contains(drawn.min()) && screen.Contains(drawn.max()))
                << hero->node()->name() << " runs off the window";
            EXPECT_FALSE(drawn.Overlaps(words)) << hero->node()->name() << " lies under the version";
        }
        for (const LayoutFault& fault : FindLayoutFaults())
            ADD_FAILURE() << fault.path << " " << fault.what;
    };
    player.ScreenshotShapes("startup/terms", {{432, 768}, {720, 1280}, {2560, 1080}, {1280, 720}}, fits, 4);
    // The back key is no agreement: the terms stay until they are closed.
    player.Back();
    player.Wait(1);
    EXPECT_EQ(LoginScene::initProgress(), Init::WAIT_TERMS);
    player.Tap(ByText("Close"));
    WaitForState(player, Init::FINISHED);

    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt(UIPopupTerms::SERVICE_TERMS), 1);
    EXPECT_FALSE(LobbyLoginManager::isAlreadyPlatformLogin);
}

namespace {

/// Files may grow to `bytes` at most while it lives, as on a disk that has that much room left.
class RoomOnTheDisk {
public:
    explicit RoomOnTheDisk(rlim_t bytes) : m_formerHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_former);
        const rlimit limited{bytes, m_former.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~RoomOnTheDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_former);
        std::signal(SIGXFSZ, m_formerHandler);
    }
    RoomOnTheDisk(const RoomOnTheDisk&) = delete;
    RoomOnTheDisk& operator=(const RoomOnTheDisk&) = delete;

private:
    rlimit m_former{};
    void (*m_formerHandler)(int);
};

/// The dimmings shown across the middle of the screen, one under each open popup.
List<std::string> Dimmings()
{
    List<std::string> dims;
    for (const auto& image : SceneManager::FindComponents<Image>()) {
        if (image->node()->activeInHierarchy() && image->raycastTarget() && image->alpha() < 1 &&
            Canvas::ScreenRectOf(*image->node()).Contains(Rect({}, Screen::size()).center()))
            dims.Add(image->node()->path());
    }
    return dims;
}

} // namespace

/// A first start on a disk too full for the bundles: the progress line no longer reads as a download under way once
/// one has failed, and Retry, once there is room, goes on to the terms.
TEST_F(Journey, AFirstStartOnAFullDiskStopsItsProgressLineAndRetryGoesOnToTheTerms)
{
    constexpr rlim_t Room = 2 << 20;
    const auto line = [] { return ByField("UILoginScene", "m_textLoadingMsg").Shown()[0]->GetComponent<Label>(); };
    {
        const RoomOnTheDisk full(Room);
        Launch();
        WaitForState(player, Init::UPDATE_BUNDLE_ERROR);
        player.WaitFor(Retry);
    }
    EXPECT_TRUE(WebDownloader::IsDiskFull(BundleManager::error())) << BundleManager::error();
    EXPECT_FALSE(Text::Contains(line()->text(), "Downloading")) << line()->text();
    player.Screenshot("startup/failure-full-disk");

    player.Tap(Retry);
    player.WaitFor(ByText("Close"));
    EXPECT_EQ(Dimmings().Count(), 1) << Text::Join("\n", Dimmings());
}

/// A bundle of the background download that fails on a first start is answered, by its name, before the terms come,
/// which came over its popup and its dimming; Retry starts over, and the terms come alone.
TEST_F(Journey, ABackgroundBundleThatFailsIsAnsweredBeforeTheTerms)
{
    contentServer.SetFault("maps", EFault::CORRUPTED);
    Launch();
    player.WaitFor(Retry);
    EXPECT_TRUE(player.Sees(ByText("maps could not be downloaded. Try again?")));
    player.Wait(3);
    EXPECT_EQ(LoginScene::initProgress(), Init::WAIT_TERMS);
    EXPECT_FALSE(player.Sees(ByText("Close"))) << "the terms stand over the error";
    EXPECT_EQ(Dimmings().Count(), 1) << Text::Join("\n", Dimmings());
    player.Screenshot("startup/failure-background");

    contentServer.SetFault("maps", EFault::NONE);
    player.Tap(Retry);
    player.WaitFor(ByText("Close"));
    player.Wait(1);
    EXPECT_EQ(Dimmings().Count(), 1) << Text::Join("\n", Dimmings());
    player.Screenshot("startup/terms-after-retry");
}

/// On a desktop without a browser the terms, the privacy policy and the community page are read in the game, as the
/// content server serves them.
TEST_F(Journey, WithoutABrowserTheGamesPagesAreReadInTheGame)
{
    const std::string formerBrowser = std::exchange(Device::info().browser, "");
    const Target page = ByField("UIPopupWebPage", "m_txtPage");
    const auto pageSays = [&](const std::string& words) {
        player.WaitUntil("the page", [&] {
            const auto shown = page.Shown();
            return !shown.IsEmpty() && shown[0]->GetComponent<Label>()->text().find(words) != std::string::npos;
        });
    };
    GameContent::FillBundleCache();
    Launch();
    player.Tap(player.WaitFor(ByText("Terms of service")));
    pageSays("Your account lives on this computer.");
    EXPECT_TRUE(player.Sees(ByText(contentServer.pageUrl("terms.html"))));
    player.Screenshot("startup/terms-page");
    player.Back();
    player.Tap(ByText("Privacy policy"));
    pageSays("sends nothing anywhere else");
    player.Back();
    player.Back();

    Settings::current().socialPageUrl = contentServer.pageUrl("community.html");
    PrepareReturningPlayer();
    Launch();
    WaitForLobby();
    for (int popup = 0; popup < 12 && UIFocusWindow::GetFocusedWindow() != UILobbyScene::lobbySceneUI(); ++popup) {
        player.Back();
        player.Wait(1);
    }
    player.Tap(ByMethod("UILobbyScene.OnClickFacebook"));
    pageSays("notice board");
    Device::info().browser = formerBrowser;
}

/// As the veteran play starts: the servers have made the account ready and name its provider in the settings, so the
/// first start asks for nothing and lands in the lobby, and so does the next.
TEST_F(Journey, APreparedAccountStartsInItsLobby)
{
    server.Switch([](server::Switches& switches) { switches.makesVeterans = true; });
    Settings::current().preparedLogin = "guest";
    GameContent::FillBundleCache();
    for (int start = 0; start < 2; ++start) {
        Launch();
        WaitForLobby();
        EXPECT_FALSE(player.Sees(ByText("Close")));
        EXPECT_THAT(UserManager::UserName(), testing::StartsWith("Veteran"));
        EXPECT_FALSE(UserManager::IsNeedInitNick());
    }
}

TEST_F(Journey, MobileDataNeedsConsent)
{
    PrepareReturningPlayer();
    Device::info().reachability = Reachability::Mobile;
    Launch();
    player.Tap(player.WaitFor(ByText("Cancel")));
    player.Tap(player.WaitFor(ByText("Quit")));
    EXPECT_TRUE(Engine::isQuitRequested());

    Launch();
    player.Tap(player.WaitFor(ByText("Cancel")));
    player.Tap(Ok);
    EXPECT_EQ(LoginScene::initProgress(), Init::ASK_DOWNLOAD);
    EXPECT_THAT(contentServer.TakeRequests(), testing::Not(testing::Contains("tables")));
    player.Tap(Ok);
    WaitForLobby();
}

TEST_F(Journey, LogOutAndChangeServer)
{
    PrepareReturningPlayer();
    server.Edit(
        userNumber, [](server::Turn&) {}, 2);
    Vorn5DataManager::selectedServerId("1");
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();

    // After a log-out the platform asks who is playing, and the back key does not dismiss the question.
    PlinthManager::Instance()->Logout();
    player.WaitFor(ByText("Play as a guest"));
    player.Back();
    player.Wait(1);
    player.Screenshot("startup/providers");
    // A double tap on the provider signs in once: a second sign-in made the first one's token stale, and the game's
    // login with that one was refused. A sign-in asked for while the first waits is dropped too.
    const int errors = Debug::errorCount();
    const Vector2 guest = Canvas::ScreenRectOf(*player.WaitFor(ByText("Play as a guest"))).center();
    int secondAnswers = 0;
    player.TapAt(guest);
    PlinthManager::Instance()->PlatformLogin("guest", {Forever, [&] { ++secondAnswers; }});
    player.TapAt(guest);
    WaitForLobby();
    EXPECT_EQ(secondAnswers, 0);
    EXPECT_EQ(UserManager::UserNo().Value(), userNumber);
    EXPECT_FALSE(player.Sees(ByText(StringData::GetLocalizedString("STRING_CODE_PLINTH_LOGIN_FAILED"))));
    EXPECT_EQ(Debug::errorCount(), errors) << Debug::lastError();

    UIWindowManager::Open<UIPopupServerSelect>(WindowNames::SERVER_LIST)->InitServerSelect();
    player.Tap(ByText("Change server"));
    player.WaitFor(ByText("You are already on this server."));
    player.Tap(Ok);
    player.Tap(ByText(ServerNameData::GetServerName(2)));
    player.Screenshot("startup/servers");
    player.Tap(ByText("Change server"));
    player.Tap(Ok);

    // The change survives a restart, although it skips the platform's login.
    Launch();
    WaitForLobby();
    EXPECT_EQ(OrvexRPGNetwork::GetCurrentServerID(), 2);
    EXPECT_EQ(Vorn5DataManager::ReservedServerGroupId(), -1);

    // A reservation of a group that is gone is spent too.
    Vorn5DataManager::ReservedServerGroupId(7);
    EngineManager::LogOut();
    WaitForScene(GameConstants::SCENE_NAME_LOGIN);
    WaitForLobby();
    EXPECT_EQ(OrvexRPGNetwork::GetCurrentServerID(), 2);
    EXPECT_EQ(Vorn5DataManager::ReservedServerGroupId(), -1);
}

} // namespace orvex
