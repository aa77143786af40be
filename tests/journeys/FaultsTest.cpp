#include "assets/BundleManager.h"
#include "assets/UtilFile.h"
#include "assets/WebDownloader.h"
#include "hud/results/UIPanelResult.h"
#include "modes/pve/AdventureScene.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/io/BackgroundWork.h"
#include "platform/io/Digest.h"
#include "platform/io/File.h"
#include "platform/io/Folders.h"
#include "platform/io/Preferences.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "screens/stages/MissionSweepItem.h"
#include "screens/stages/UIPopupMissionSweep.h"
#include "server/core/Database.h"
#include "server/game/Turn.h"
#include "startup/EngineManager.h"
#include "startup/LoadingScene.h"
#include "startup/LobbyLoginManager.h"
#include "tests/support/Crash.h"
#include "tests/support/GameContent.h"
#include "tests/support/Journey.h"
#include "tests/support/PlayerState.h"
#include "tests/support/World.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace orvex {
namespace {

constexpr float BattleSeconds = 400;
const Target SweepButton = ByMethod("UIStageInfo.OnClickUseSweep");
/// The popup that a reconnection which took too long opens; its OK Tries again.
const Target RetryButton = InWindow("NetworkError", ByText("OK"));
const Target Ok = ByText("OK");
const Target Retry = ByText("Retry");

bool IsResultShown()
{
    const auto panel = SceneManager::FindComponent<UIPanelResult>();
    return panel && panel->node()->activeInHierarchy();
}

int SweepRows()
{
    const auto popup = UIWindowManager::Find<UIPopupMissionSweep>(WindowNames::MISSION_SWEEP_WINDOW_NAME);
    return popup ? popup->GetComponentsInChildren<MissionSweepItem>().Count() : 0;
}

bool IsWindowShown(const char* name)
{
    const auto window = UIWindowManager::FindInstance(name);
    return window && window->activeInHierarchy();
}

/// What the server keeps of the road, in counts that each step moves by at most one. Rewards are drawn at random, so
/// a step carried out twice shows in these counts, and a reward lost or granted twice in the client and the server
/// disagreeing.
struct Ledger {
    explicit Ledger(const server::Account& account) : attendance(account.dailyAttendance.days)
    {
        for (const auto& [id, stage] : account.stages)
            clears += stage.results[0].clears;
        for (const auto& [id, chain] : account.quests)
            quests.Add(id, Concat(chain.id, chain.isDone ? "+" : ""));
    }

    int clears = 0;
    int attendance = 0;
    /// Where each quest chain stands.
    Dictionary<int, std::string> quests;
};

/// What a step of the road does to the ledger, when it is carried out once.
struct Effect {
    int clears = 0;
    int attendance = 0;
    int questsClaimed = 0;
};

std::string Describe(const Effect& effect)
{
    return Concat("clears ", effect.clears, ", attendance ", effect.attendance, ", quests claimed ",
                  effect.questsClaimed);
}

Effect Difference(const Ledger& before, const Ledger& after)
{
    Effect effect{.clears = after.clears - before.clears, .attendance = after.attendance - before.attendance};
    // A login adds the chains that the account lacked.
    for (const auto& [id, chain] : after.quests) {
        const std::string* former = before.quests.Find(id);
        effect.questsClaimed += former && *former != chain ? 1 : 0;
    }
    return effect;
}

/// How one request of the road goes wrong.
struct RoadFault {
    const char* name;
    server::EFault fault;
    /// When set, the game servers go down as the fault strikes, and come back this much later.
    float downSeconds = 0;

    void Strike(LocalServer& server, EPacketID request) const
    {
        if (downSeconds > 0)
            server.CrashAt(request, fault, TimeSpan::FromSeconds(downSeconds));
        else
            server.Spoil(request, fault);
    }
};

using enum server::EFault;

const RoadFault ConnectionFaults[] = {
    {"the connection is cut before the request reaches its rule", HANG_UP},
    {"the connection is cut halfway through the reply", CUT},
    {"the request is never answered", STALL},
    {"the request is carried out and its reply lost", DROP},
};

const RoadFault ServerCrashes[] = {
    {"the server restarts before the rule", STALL, 3},
    {"the server restarts after the rule", DROP, 3},
    {"the server is down for longer than the client waits", DROP, 25},
};

/// A mission's road from the lobby, played by taps, where each request can be spoilt.
class MissionRoad {
public:
    MissionRoad(Driver& player, LocalServer& server, int64_t userNumber, std::function<void()> launch,
                std::function<void()> waitForLobby, std::function<void(const std::string&)> waitForScene)
        : player(player), server(server), userNumber(userNumber), launch(std::move(launch)),
          waitForLobby(std::move(waitForLobby)), waitForScene(std::move(waitForScene))
    {}

    /// Walks the road once, with `fault` at each request. Each walk is a day of its own.
    void Walk(const RoadFault* fault);

    /// Walks the road once as it should go and once for each fault, and logs in once more.
    void WalkUnder(std::span<const RoadFault> faults)
    {
        Walk(nullptr);
        for (const RoadFault& fault : faults) {
            SCOPED_TRACE(fault.name);
            Walk(&fault);
        }
        launch();
        waitForLobby();
        EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
    }

    /// A login fails before the connection is worth keeping, so a fault there ends in a popup whose answer logs in
    /// again.
    void LogIn()
    {
        launch();
        Await("the lobby", [] {
            return LobbyLoginManager::loginProgress() == LOBBY_LOGIN_PROGRESS::FINISHED &&
                   OrvexRPGNetwork::m_bIsPreventDisconnect && !EngineManager::isSceneLoading() &&
                   !SceneManager::FindComponent<LoadingScene>();
        });
        waitForLobby();
    }

    void ClaimAttendance()
    {
        player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
        Await("the attendance reward", [] { return IsWindowShown(WindowNames::REWARD_INFO_WINDOW_NAME); });
        player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));
        AnswerGreetings(player);
    }

    void Sweep()
    {
        // A tap while the lobby is still taking the focus back goes unheard, and the player taps again.
        for (int taps = 0; taps < 3 && !player.CanTap(SweepButton); ++taps) {
            player.Tap(ByText("Adventure"));
            player.Wait(1);
        }
        player.Tap(SweepButton);
        player.Tap(ByText("Sweep once"));
        Await("a sweep", [] { return SweepRows() == 1; });
        player.Back();
    }

    void StartBattle()
    {
        player.Tap(ByMethod("UIStageInfo.OnClickStart"));
        player.WaitUntil("the team", [] { return IsWindowShown(WindowNames::TEAM_SETTING_WINDOW_NAME); });
        player.Tap(ByMethod("OnClickStartMission"));
        Await("the battle", [] { return static_cast<bool>(AdventureScene::currentAdventureScene()); });
        waitForScene(GameConstants::SCENE_NAME_ADVENTURE);
    }

    void FinishBattle()
    {
        Await("the result", &IsResultShown, BattleSeconds);
        // The rewards are revealed one by one.
        player.Wait(3);
        player.Tap(ByMethod("UIPanelResult.OnClickLobby"));
        waitForScene(GameConstants::SCENE_NAME_LOBBY);
        // The battles of the road raise the player's level now and then.
        player.Wait(1);
        if (player.Sees(ByName("UserLevelUp")))
            player.Back();
        AnswerGreetings(player);
    }

    void ClaimQuest()
    {
        player.Tap(ByText("Quests"));
        player.Tap(ByText("Daily"));
        player.Tap(InWindow(WindowNames::QUEST_RE_WINDOW_NAME, ByText("Claim")));
        Await("the quest reward", [] { return IsWindowShown(WindowNames::REWARD_INFO_WINDOW_NAME); });
        player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));
        player.Back();
    }

private:
    /// Until `condition` holds, answering the popups that a fault leaves on the way: each must lead on.
    void Await(const std::string& what, const std::function<bool()>& condition, float limitSeconds = 90)
    {
        // While the server is down, each answer meets the same popup again.
        constexpr int MostPopups = 10;
        const auto popup = [this] {
            for (const Target& answer : {RetryButton, Ok, Retry}) {
                if (player.CanTap(answer))
                    return std::optional(answer);
            }
            return std::optional<Target>();
        };
        for (int popups = 0;; ++popups) {
            player.WaitUntil(
                what, [&] { return condition() || popup(); }, limitSeconds);
            if (condition())
                return;
            ASSERT_LT(popups, MostPopups) << "the popups lead nowhere";
            // As long as a player takes to read it; some go by themselves meanwhile.
            player.Wait(4);
            if (const auto answer = popup()) {
                if (!picture.empty())
                    player.Screenshot(std::exchange(picture, {}));
                player.Tap(*answer);
            }
        }
    }

    Driver& player;
    LocalServer& server;
    int64_t userNumber;
    std::function<void()> launch;
    std::function<void()> waitForLobby;
    std::function<void(const std::string&)> waitForScene;
    int walks = 0;
    /// For the first popup of a step.
    std::string picture;
};

struct MissionRoadStep {
    const char* name;
    EPacketID request;
    void (MissionRoad::*play)();
    Effect effect;
};

const MissionRoadStep RoadSteps[] = {
    {"the login", EPacketID::PID_LOGIN_REQ, &MissionRoad::LogIn},
    {"a list of the login", EPacketID::PID_MISSION_LIST_REQ, &MissionRoad::LogIn},
    {"the lobby's events", EPacketID::PID_INGAME_EVENT_REQ, &MissionRoad::LogIn},
    {"the day's attendance", EPacketID::PID_ATTENDANCE_REWARD_REQ, &MissionRoad::ClaimAttendance, {.attendance = 1}},
    {"a sweep", EPacketID::PID_MISSION_SWEEP_ITEM_REQ, &MissionRoad::Sweep, {.clears = 1}},
    {"the battle's start", EPacketID::PID_MISSION_START_REQ, &MissionRoad::StartBattle},
    {"the battle's end", EPacketID::PID_MISSION_END_REQ, &MissionRoad::FinishBattle, {.clears = 1}},
    {"the quest reward", EPacketID::PID_QUEST_REWARD_REQ, &MissionRoad::ClaimQuest, {.questsClaimed = 1}},
};

void MissionRoad::Walk(const RoadFault* fault)
{
    if (walks++ > 0) {
        WallClock::Advance(TimeSpan::FromDays(1));
        // The day's quests start over before the walk, not inside its login.
        server.Edit(userNumber, [](server::Turn&) {});
    }
    for (int number = 0; const MissionRoadStep& step : RoadSteps) {
        SCOPED_TRACE(step.name);
        picture = Concat("faults/", walks - 1, "-", ++number);
        const Ledger before(server.AccountOf(userNumber));
        if (fault)
            fault->Strike(server, step.request);
        (this->*step.play)();
        server.Settle();
        EXPECT_EQ(server.FaultsWaitingFor(step.request), 0) << "the fault was met";
        player.WaitUntil(
            "the wait layer to go", [] { return !GlobalTopUI::isWaiting(); }, 5);

        const server::Account account = server.AccountOf(userNumber);
        EXPECT_EQ(Describe(Difference(before, Ledger(account))), Describe(step.effect));
        EXPECT_EQ(StateChanges(ServerState(account), ClientState()), "") << "the client holds what the server does";
    }
}

} // namespace

/// The road is walked once as it should go, and then once for each kind of fault: after every spoilt request the
/// player goes on, by a reconnection or through popups, and the server has carried the request out once. The next
/// login finds what the server confirmed.
TEST_F(Journey, Faults)
{
    PrepareReturningPlayer(EAccount::VETERAN);
    GameContent::FillBundleCache();
    MissionRoad(
        player, server, userNumber, [this] { Launch(); }, [this] { WaitForLobby(); },
        [this](const std::string& scene) { WaitForScene(scene); })
        .WalkUnder(ConnectionFaults);
}

/// The same, with the game servers going down as a request arrives.
TEST_F(Journey, FaultsOfTheServer)
{
    PrepareReturningPlayer(EAccount::VETERAN);
    GameContent::FillBundleCache();
    MissionRoad(
        player, server, userNumber, [this] { Launch(); }, [this] { WaitForLobby(); },
        [this](const std::string& scene) { WaitForScene(scene); })
        .WalkUnder(ServerCrashes);
}

namespace {

/// The kills land at as many points along each write.
constexpr int KillRounds = 12;
/// Large enough that a save takes many writes.
constexpr int64_t Padding = 256 * 1024;

std::string PaddingOf(int step)
{
    return std::string(Padding, static_cast<char>('a' + step % 26));
}

/// Of the bytes that a step writes, where the kill of this round lands.
int64_t KillPoint(int round, int64_t stepSize)
{
    return stepSize * round / (KillRounds + 1);
}

TEST(Crashes, AKilledSaveOfThePreferencesLeavesTheLastOneWhole)
{
    World world;
    for (int round = 1; round <= KillRounds; ++round) {
        SCOPED_TRACE(round);
        const int saved = KillDuring(KillRounds, [round](const Confirm& confirm) {
            for (int step = Preferences::GetInt("step") + 1;; ++step) {
                Preferences::SetInt("step", step);
                Preferences::SetString("padding", PaddingOf(step));
                Preferences::Save();
                confirm(step);
                DieOnWritingPast(KillPoint(round, Padding));
            }
        });
        EXPECT_THAT(world.CaptureErrors(Preferences::Reload), testing::ElementsAre()) << "nothing was set aside";
        EXPECT_EQ(Preferences::GetInt("step"), saved);
        EXPECT_TRUE(Preferences::GetString("padding") == PaddingOf(saved))
            << "the step and its padding were saved as one";
    }
}

int StepOf(server::Database& database, const std::string& kind)
{
    const auto record = database.Read(kind, 1);
    return record ? (*record)["step"].AsInt() : 0;
}

TEST(Crashes, AKilledServerKeepsEveryTurnThatItCommitted)
{
    World world;
    const std::string file = world.folder() + "/server.sqlite";
    for (int round = 1; round <= KillRounds; ++round) {
        SCOPED_TRACE(round);
        const int committed = KillDuring(KillRounds, [&](const Confirm& confirm) {
            server::Database database(file);
            for (int step = StepOf(database, "account") + 1;; ++step) {
                // As a rule's turn saves the account and the answer to its request.
                database.Transact([&] {
                    database.Write("account", 1, Json::Object({{"step", step}, {"padding", PaddingOf(step)}}));
                    database.Write("session", 1, Json::Object({{"step", step}}));
                });
                confirm(step);
                DieOnWritingPast(File::Size(file + "-wal") + KillPoint(round, Padding));
            }
        });
        server::Database database(file);
        const int step = StepOf(database, "account");
        EXPECT_EQ(step, committed);
        EXPECT_EQ(StepOf(database, "session"), step) << "a turn is saved whole or not at all";
        EXPECT_TRUE((*database.Read("account", 1))["padding"].AsText() == PaddingOf(step));
    }
}

/// Where the downloader puts a bundle, and the meta file that vouches for it.
struct CachedBundle {
    static constexpr auto Name = "hall";

    std::string file = BundleManager::LOCAL_BUNDLE_PATH() + "/" + Name;
    std::string meta = file + "." + BundleManager::BUNDLE_META_EXT;

    /// The CRC that the meta file vouches for; nothing when there is no readable meta file.
    std::optional<uint32_t> vouchedCrc() const
    {
        const std::optional<Json> json = Json::TryParse(UtilFile::ReadOrEmpty(meta));
        const Json* crc = json ? json->Find("crc") : nullptr;
        return crc ? Text::TryParse<uint32_t>(crc->AsText()) : std::nullopt;
    }
};

constexpr int64_t BundleSize = 2 * 1024 * 1024;

/// Two editions of a bundle, each in a folder of its own.
List<std::string> PublishEditions(const std::string& folder)
{
    List<std::string> paths;
    for (const uint32_t edition : {1u, 2u}) {
        Bytes bytes(BundleSize);
        uint32_t noise = edition;
        for (uint8_t& byte : bytes) {
            noise = noise * 1664525u + 1013904223u;
            byte = static_cast<uint8_t>(noise >> 24);
        }
        const std::string path = Path::Combine(Path::Combine(folder, std::to_string(edition)), CachedBundle::Name);
        Directory::Create(Path::Parent(path));
        File::WriteAllBytes(path, bytes);
        paths.Add(path);
    }
    return paths;
}

/// As a managed bundle does when its cached file is not current.
void Download(const std::string& url, const CachedBundle& cached)
{
    File::Delete(cached.meta);
    const auto download =
        MakeRef<WebDownloader>(url, BundleManager::LOCAL_BUNDLE_PATH(), 0, &BundleManager::CreateBundleMetaFile, "");
    while (!download->isDone()) {
        BackgroundWork::WaitUntilIdle();
        BackgroundWork::BeginFrame();
    }
    if (!download->error().empty())
        Fail(download->error());
}

TEST(Crashes, AKilledDownloadIsNeverTakenForAWholeBundle)
{
    World world;
    const List<std::string> editions = PublishEditions(world.folder() + "/served");
    const List<uint32_t> crcs = editions.Map([](const std::string& path) { return Crc32(File::ReadAllBytes(path)); });
    Directory::Create(BundleManager::LOCAL_BUNDLE_PATH());
    const CachedBundle cached;

    for (int round = 1; round <= KillRounds; ++round) {
        SCOPED_TRACE(round);
        const int downloaded = KillDuring(KillRounds, [&](const Confirm& confirm) {
            for (int step = 1;; ++step) {
                Download(Url::OfFile(editions[step % 2]), cached);
                confirm(step);
                DieOnWritingPast(KillPoint(round, BundleSize));
            }
        });
        EXPECT_EQ(downloaded, 1);
        EXPECT_LT(File::Size(cached.file), BundleSize) << "the kill came halfway through the next download";
        EXPECT_EQ(cached.vouchedCrc(), std::nullopt) << "nothing vouches for a half-written file";
    }

    // Once it is whole, it is vouched for.
    KillDuring(1, [&](const Confirm& confirm) {
        Download(Url::OfFile(editions[0]), cached);
        confirm(1);
        for (;;)
            pause();
    });
    EXPECT_EQ(cached.vouchedCrc(), crcs[0]);
    EXPECT_EQ(Crc32(File::ReadAllBytes(cached.file)), crcs[0]);
}

} // namespace
} // namespace orvex
