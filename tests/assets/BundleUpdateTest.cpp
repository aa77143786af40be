/*
 * Runs the client's bundle download against a content server of the test's own and checks what was
 * asked for, what the cache keeps and which error is told. A test publishes content, may set a
 * fault on a served file, and calls `Start`, which shuts the engine down and goes through the
 * configuration, the bundle information and the preloads again. The cache stays on disk between
 * two starts of one test, so the second is a restart over what the first left. A fault holds until
 * the test sets it to `NONE`.
 */
#include "assets/AssetManager.h"
#include "assets/BundleManager.h"
#include "assets/ClientConfig.h"
#include "assets/WebDownloader.h"
#include "foundation/Settings.h"
#include "platform/content/BundleFile.h"
#include "platform/content/BundleManifest.h"
#include "platform/content/TextAsset.h"
#include "platform/io/BackgroundWork.h"
#include "platform/io/Compression.h"
#include "platform/io/Digest.h"
#include "platform/io/File.h"
#include "platform/scene/Engine.h"
#include "server/content/ContentServer.h"
#include "support/Workshop.h"
#include "tools/pack/run/PackedAsset.h"

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

namespace orvex {
namespace {

using testing::HasSubstr;
using EFault = server::ContentServer::EFault;
using Names = List<std::string>;

/// Sets a variable until the end of the block.
template <class T>
class Override {
public:
    // Both arguments deduce `T`, so they must have the very same type; a limit in minutes has to
    // be converted to milliseconds first. The variable is held by reference and must outlive this
    // object.
    Override(T& variable, T value) : m_variable(variable), m_former(std::exchange(variable, value)) {}
    ~Override() { m_variable = m_former; }

private:
    T& m_variable;
    T m_former;
};

/// "hall" is preloaded and needs "props", which is not; "later" comes in the background.
class BundleUpdateTest : public testing::Test {
protected:
    BundleUpdateTest()
    {
        workshop.Write("content/bundles.yaml", R"(
hall: {delivery: preload, paths: ["Hall*"]}
props: {delivery: background, paths: ["Props*"]}
later: {delivery: background, paths: ["Later*"]}
)");
        Publish("first");
    }

    // Writes the whole content again, with only the text in "hall" changed, so that a new motto
    // makes "hall" alone out of date. The template's material lies in "props", which is what makes
    // "hall" need it.
    void Publish(const std::string& motto)
    {
        workshop.Write("content/All.xml", R"(<Content>
  <Asset class="Material" name="Props.mat"/>
  <Template name="Hall"><MeshRenderer material="Props.mat"/></Template>
  <Text name="Later.txt">later</Text>
  <Text name="HallMotto.txt">)" + motto + "</Text></Content>");
        ASSERT_EQ(workshop.Errors(), "");
    }

    /// Starts the client anew, as far as the bundles. True when they are ready.
    bool Start()
    {
        BeginStart();
        // Set only after `BeginStart`, so that a shortened limit strikes the preloads and not the
        // configuration or the bundle information fetched before them.
        const Override patience(WebDownloader::stallTimeout, downloadStallTimeout);
        BundleManager::Instance()->StartPredownload();
        EXPECT_TRUE(world.RunUntil(HasEnded));
        return BundleManager::isInitialized();
    }

    /// Starts the client anew, as far as the question before the preloads.
    void BeginStart()
    {
        // The former client ends before its requests are thrown away, so that `FetchedBundles`
        // later sees those of the new start alone.
        Engine::Shutdown();
        server.TakeRequests();
        // The configuration goes first because it carries what `server.Configure` has set, such as
        // `not_use_crc`. The wait is for the end of the routine, whether or not it succeeded.
        const RoutineHandle configuring = Node::Create()->AddComponent<ClientConfig>()->BeginDownloadConfig();
        EXPECT_TRUE(world.RunUntil([&] { return !configuring.isRunning(); }));

        BundleManager::InitManager(false);
        // A fault in the bundle information ends the start before the question is reached, so
        // either outcome stops the wait.
        EXPECT_TRUE(world.RunUntil([] { return BundleManager::isReadyPredownload() || HasEnded(); }));
    }

    static bool HasEnded() { return BundleManager::isInitialized() || BundleManager::isError(); }

    void StartAssets()
    {
        AssetManager::InitManager();
        ASSERT_TRUE(world.RunUntil(AssetManager::isInitialized));
    }

    // Needs a `Start` that succeeded, since it loads the text from the bundles that start made
    // ready.
    std::string Motto()
    {
        StartAssets();
        return AssetManager::LoadAsset<TextAsset>("HallMotto.txt")->text();
    }

    // Sorted, because the order of the requests is not part of what the tests check. Repeats are
    // kept: a bundle fetched twice is listed twice.
    Names FetchedBundles()
    {
        const Names bundles{"hall", "later", "props", "tesmo_assetinfo"};
        Names fetched = server.TakeRequests().FindAll([&](const std::string& file) { return bundles.Contains(file); });
        fetched.Sort();
        return fetched;
    }

    // Takes a bare file name or a download URL; the URL is needed where two folders hold bundles
    // of one name.
    static std::string Cached(const std::string& file) { return BundleManager::GetBundlePathFilenameFromURL(file); }

    // The order of these members matters: the workshop needs the world, the server the workshop's
    // output, and the address the server's URL. They go in reverse, so the settings are restored
    // while the server still stands.
    World world;
    Workshop workshop{world};
    server::ContentServer server{workshop.Output("served")};
    Override<std::string> address{Settings::current().clientConfigUrl, server.configUrl()};
    Override<std::chrono::milliseconds> busyMachine{WebDownloader::responseTimeout, std::chrono::minutes(1)};
    // Changes nothing by itself: `Start` puts it in force for the preloads. A test shortens it
    // through an `Override` of this member.
    std::chrono::milliseconds downloadStallTimeout = WebDownloader::stallTimeout;
};

TEST_F(BundleUpdateTest, FetchesOnlyWhatTheCacheLacks)
{
    ASSERT_TRUE(Start()) << BundleManager::error();
    EXPECT_EQ(FetchedBundles(), (Names{"hall", "props", "tesmo_assetinfo"}));
    EXPECT_EQ(BundleManager::Instance()->totalDownloadCount(), 4);
    // Fetched, but not open: a dependency is opened when an asset that needs it is loaded.
    EXPECT_FALSE(ManagedBundle::GetManagedBundle("props")->assetBundle());
    EXPECT_THAT(File::ReadAllText(Cached("hall.meta")),
                testing::MatchesRegex(R"(\{"hash":"[0-9a-f]{32}", "crc":"[0-9]+"\})"));
    EXPECT_EQ(Motto(), "first");

    ASSERT_TRUE(Start());
    EXPECT_EQ(FetchedBundles(), Names());

    Publish("second");
    ASSERT_TRUE(Start());
    EXPECT_EQ(FetchedBundles(), Names{"hall"});
    EXPECT_EQ(Motto(), "second");
}

TEST_F(BundleUpdateTest, AFaultEndsInErrorAndTheNextStartRepairsIt)
{
    // `error` is only a part of the expected message. `checksCrc` tells whether the client
    // compares check sums in this round.
    struct Case {
        const char* file;
        EFault fault;
        const char* error;
        bool checksCrc = true;
    };
    // The same damage is found at different points. A corrupted "hall" fails its check sum, or
    // without one fails as it is opened; a cut one fails in the transfer either way.
    const Case cases[] = {
        {"hall", EFault::MISSING, "404"},
        {"hall", EFault::EMPTY, "CRC not match"},
        {"hall", EFault::CORRUPTED, "CRC not match"},
        {"hall", EFault::CUT, "partial"},
        {"hall", EFault::STALLED, "Timeout"},
        {"hall", EFault::CUT, "partial", false},
        {"hall", EFault::CORRUPTED, "Unknown error", false},
        {"BundleListInfo.txt", EFault::MISSING, "404"},
        {"BundleListInfo.txt", EFault::CORRUPTED, "Response code: 200"},
        {"Android", EFault::CUT, "partial"},
        {"Android", EFault::CORRUPTED, "failed download manifest"},
    };
    // Fills the cache first, so that each round below is an update of a working client and not a
    // first download.
    ASSERT_TRUE(Start());
    int edition = 0;
    for (const Case& bad : cases) {
        // A motto of its own for each round makes "hall" out of date each time; otherwise the
        // cached file would do and a fault on "hall" would never be met.
        const std::string motto = "edition " + std::to_string(++edition);
        SCOPED_TRACE(motto);
        Publish(motto);
        // The array lists the versions that go without the check sum: "1.0.5" turns the check off
        // here, "0" leaves it on.
        server.Configure("not_use_crc", Json::Array({bad.checksCrc ? "0" : "1.0.5"}));
        server.SetFault(bad.file, bad.fault);
        {
            // Only the stalled case gets the 50 ms limit, so that a slow machine does not fail the
            // others with a timeout. The block ends before the repairing start, which needs the
            // usual limit again.
            const bool stalls = bad.fault == EFault::STALLED;
            const Override patience(downloadStallTimeout,
                                    stalls ? std::chrono::milliseconds(50) : downloadStallTimeout);
            EXPECT_FALSE(Start());
        }
        EXPECT_THAT(BundleManager::error(), HasSubstr(bad.error));
        EXPECT_THAT(BundleManager::errorBundleName(), testing::EndsWith(bad.file));
        // Works as an exclusive or: the meta file must be gone when "hall" was the bad file, and
        // must still be there when the start failed over another one.
        EXPECT_NE(File::Exists(Cached("hall.meta")), bad.file == std::string_view("hall"));

        server.SetFault(bad.file, EFault::NONE);
        ASSERT_TRUE(Start());
        EXPECT_EQ(Motto(), motto);
    }
}

/// Until the condition holds; a bound, not an expectation, for transfers that a loaded machine runs slowly.
bool WaitFor(const std::function<bool()>& condition)
{
    // Measured on the real clock, and no frame of the world runs meanwhile, so the condition must
    // be one that other threads bring about. It is asked once more at the end, so that a success
    // at the last moment counts.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition() && std::chrono::steady_clock::now() < limit)
        std::this_thread::yield();
    return condition();
}

TEST_F(BundleUpdateTest, AQuitEndsTheDownloadsUnderWayAndTheNextStartFetchesThemAgain)
{
    const Names preloads{"hall", "props", "tesmo_assetinfo"};
    for (const std::string& file : preloads)
        server.SetFault(file, EFault::STALLED);
    // `Start` would wait for the downloads to end, which stalled ones do not do, so the test takes
    // the two halves of a start by itself.
    BeginStart();
    {
        // Left to themselves, these transfers would hold their threads for ten minutes.
        const Override patience(WebDownloader::stallTimeout, std::chrono::milliseconds(std::chrono::minutes(10)));
        BundleManager::Instance()->StartPredownload();
        for (int frame = 0; frame < 10 && ManagedBundle::downloadingCount() == 0; ++frame)
            world.Step();
        // Progress above 0 shows that bytes have arrived, so the quit below strikes a transfer
        // under way and not one still waiting.
        ASSERT_TRUE(WaitFor([&] {
            return preloads.Exists(
                [](const std::string& file) { return ManagedBundle::GetManagedBundle(file)->downloadProgress() > 0; });
        })) << "no file was begun";
        // Inside the block, so that the ten minutes are still in force: the transfers must end
        // because of the quit and not by their own timeout.
        Engine::Shutdown();
    }
    EXPECT_EQ(BackgroundWork::outstanding(), 0) << "a transfer outlived the quit";
    // A meta file would vouch for the bundle at the next start, so none may stand beside an
    // unfinished one.
    for (const std::string& file : preloads)
        EXPECT_FALSE(File::Exists(Cached(file + ".meta"))) << file << " is half written";
    for (const std::string& file : Directory::Files(BundleManager::LOCAL_BUNDLE_PATH()))
        EXPECT_FALSE(file.ends_with(".tmp")) << file << " was left behind";

    for (const std::string& file : preloads)
        server.SetFault(file, EFault::NONE);
    ASSERT_TRUE(Start()) << BundleManager::error();
    for (const std::string& file : preloads)
        EXPECT_TRUE(File::Exists(Cached(file + ".meta"))) << file;
    EXPECT_EQ(Motto(), "first");
}

TEST_F(BundleUpdateTest, AFileThatAnotherClientFetchesMeanwhileOpensWhole)
{
    const std::string folder = world.folder() + "/shared";
    Directory::Create(folder);
    const std::string place = folder + "/hall";
    const Bytes served = File::ReadAllBytes(workshop.Output("served/Android/hall"));
    ASSERT_GT(served.size(), 100) << "the drip must outlast the other client's write";

    server.SetFault("hall", EFault::DRIPPING);
    // Atomic because `WaitFor` runs no frames: the callback that sets it comes from another
    // thread.
    std::atomic<bool> isWhole{false};
    const auto download = MakeRef<WebDownloader>(
        server.bundleUrl() + "/hall", folder, Crc32(served), [&](auto&, auto&, uint32_t) { isWhole = true; }, "");
    ASSERT_TRUE(WaitFor([&] { return download->progress() > 0; }));
    // Another client on the same data folder begins the same file where this one is writing, and stops half-way.
    File::Delete(place);
    // Were the served file 1000 bytes long, 500 would now stand at the final place. The bundle can
    // open below only if the finished download has replaced them.
    File::WriteAllBytes(place, ByteView(served).first(served.size() / 2));
    ASSERT_TRUE(WaitFor([&] { return isWhole.load(); })) << download->error();

    std::string failure;
    EXPECT_TRUE(Bundle::Open(place, &failure)) << failure;
    // The bundle is the only file left, so the download has also cleared away whatever it wrote on
    // the side.
    EXPECT_EQ(Directory::Files(folder), std::vector<std::string>{place});
}

TEST_F(BundleUpdateTest, ADownloadPastItsDeclaredSizeStopsAndLeavesNoFile)
{
    server.SetFault("hall", EFault::ENDLESS);
    EXPECT_FALSE(Start());
    EXPECT_THAT(BundleManager::error(), HasSubstr("larger than the"));
    EXPECT_EQ(BundleManager::errorBundleName(), "hall");
    EXPECT_FALSE(File::Exists(Cached("hall")));

    server.SetFault("hall", EFault::NONE);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Motto(), "first");
}

TEST_F(BundleUpdateTest, AFileThatComesWholeButDoesNotOpenIsFetchedOnceMoreAndSaysWhy)
{
    // Without the check sum, a damaged file passes its download and fails only as it is opened.
    server.Configure("not_use_crc", Json::Array({"1.0.5"}));
    // Only the first answer is damaged, so the second fetch succeeds and "hall" is listed twice.
    server.SetFault("hall", EFault::CORRUPTED_ONCE);
    ASSERT_TRUE(Start()) << BundleManager::error();
    EXPECT_EQ(FetchedBundles(), (Names{"hall", "hall", "props", "tesmo_assetinfo"}));
    EXPECT_EQ(Motto(), "first");

    // Makes the cached "hall" out of date, so that it is fetched again and meets the lasting
    // fault.
    Publish("second");
    server.SetFault("hall", EFault::CORRUPTED);
    EXPECT_FALSE(Start());
    // Two requests and then the error: a file that does not open gets one more try and no third.
    EXPECT_EQ(FetchedBundles(), (Names{"hall", "hall"}));
    EXPECT_THAT(BundleManager::error(), HasSubstr("Unknown error : url = '" + BundleManager::GetDownloadUrl("hall")));
    EXPECT_THAT(BundleManager::error(), HasSubstr("The bundle is damaged"));
}

TEST_F(BundleUpdateTest, AFileThatTricklesFailsBelowItsFloorOrPastItsDeadline)
{
    // Two limits are at work: the bundle fails for bringing fewer than 1024 bytes in 50 ms, the
    // smaller information files for not being complete within 100 ms.
    const Override floor(WebDownloader::throughputFloor, HttpFloor{1024, std::chrono::milliseconds(50)});
    const Override deadline(WebDownloader::fetchDeadline, std::chrono::milliseconds(100));
    // Both forms of the bundle information are slowed, because the client turns to the plain one
    // when the packed one fails. The error then names the last file tried, hence `files.back()`.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"hall"}, "less than 1024 bytes"},
        {{"BundleInfo.dat", "BundleInfo.txt"}, "Timeout"},
        {{"Android"}, "Timeout"},
    };
    for (const auto& [files, error] : cases) {
        for (const char* file : files)
            server.SetFault(file, EFault::DRIPPING);
        EXPECT_FALSE(Start()) << files.back();
        EXPECT_THAT(BundleManager::error(), HasSubstr(error));
        EXPECT_THAT(BundleManager::errorBundleName(), testing::EndsWith(files.back()));
        for (const char* file : files)
            server.SetFault(file, EFault::NONE);
    }

    const std::string former = ClientConfig::LatestVersion;
    // A version that differs from the one in force, so that a configuration applied in spite of
    // the failure would show.
    server.Configure("latest_version", "0.9.9");
    server.SetFault(server::ContentServer::ConfigFile, EFault::DRIPPING);
    bool hasCompleted = false;
    Node::Create()->AddComponent<ClientConfig>()->BeginDownloadConfig({Forever, [&] { hasCompleted = true; }});
    EXPECT_TRUE(world.RunUntil([&] { return hasCompleted; }));
    EXPECT_EQ(ClientConfig::LatestVersion, former) << "the configuration failed, and changed nothing";
}

TEST_F(BundleUpdateTest, AnIndexPastItsBoundIsRefused)
{
    // A valid index, padded: what a small file that unpacks to a flood of values would cost is never taken on.
    const std::string index = File::ReadAllText(workshop.Output("served/Android/BundleInfo.txt"));
    // Longer than the bound by the length of the index itself, so the text is too long however
    // short the index is.
    const std::string padded = index + std::string(BundleInfo::MostIndexBytes, ' ');
    // The spaces pack into very little, so this file is over the bound only once it is unpacked.
    File::WriteAllBytes(workshop.Output("served/Android/BundleInfo.dat"), BZip2::Compress(ToBytes(padded)));
    EXPECT_TRUE(Start()) << "the plain file is taken instead";
    // With the plain file padded too, there is nothing left to fall back on.
    File::WriteAllText(workshop.Output("served/Android/BundleInfo.txt"), padded);
    EXPECT_FALSE(Start());
    EXPECT_THAT(BundleManager::error(), HasSubstr("longer than the 1048576 bytes"));

    // Builds a list of exactly `MostIndexValues` zeros; with a bound of 3 it would read [0,0,0].
    std::string zeros = "[0";
    for (size_t item = 1; item < BundleInfo::MostIndexValues; ++item)
        zeros += ",0";
    EXPECT_FALSE(BundleInfo::ReadIndexText(zeros + "]"));
    EXPECT_FALSE(BundleInfo::ReadIndex(BZip2::Compress(ToBytes(padded))));
    // The counterpart: the same index without its padding is read, so it was the length that had
    // it refused.
    EXPECT_TRUE(BundleInfo::ReadIndex(BZip2::Compress(ToBytes(index))));
}

TEST_F(BundleUpdateTest, BundlesOfTheSameNameInTwoFoldersKeepFilesOfTheirOwn)
{
    workshop.Write("content/bundles.yaml", R"(
one/hall: {delivery: preload, paths: ["Hall*"]}
two/hall: {delivery: preload, paths: ["Props*"]}
later: {delivery: background, paths: ["Later*"]}
)");
    Publish("first");
    ASSERT_TRUE(Start()) << BundleManager::error();
    // The second start is the one that counts. Had the two bundles shared one cached file, the
    // later would have overwritten the earlier, which would now be fetched again.
    ASSERT_TRUE(Start()) << BundleManager::error();
    EXPECT_EQ(FetchedBundles(), Names()) << "each vouches for its own file";
    EXPECT_NE(File::ReadAllBytes(Cached(BundleManager::GetDownloadUrl("one/hall"))),
              File::ReadAllBytes(Cached(BundleManager::GetDownloadUrl("two/hall"))));
    EXPECT_EQ(Motto(), "first");
}

TEST_F(BundleUpdateTest, AFullDiskLeavesNothingAsCurrent)
{
    rlimit former{};
    getrlimit(RLIMIT_FSIZE, &former);
    // Only the soft limit is lowered. The hard one stays as it was, since an ordinary process
    // could not raise it again afterwards.
    const rlimit full{16, former.rlim_max};
    // By default this signal ends the process at the first write past the limit; ignored, it lets
    // the write fail with an error that the client can report.
    const auto formerHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // The limit binds the whole process, so the result is kept and checked only after the limit
    // and then the handler are restored.
    const bool hasStarted = Start();
    setrlimit(RLIMIT_FSIZE, &former);
    std::signal(SIGXFSZ, formerHandler);

    EXPECT_FALSE(hasStarted);
    EXPECT_TRUE(WebDownloader::IsDiskFull(BundleManager::error())) << BundleManager::error();
    EXPECT_FALSE(File::Exists(Cached("hall.meta")));
    ASSERT_TRUE(Start());
    EXPECT_EQ(Motto(), "first");
}

TEST_F(BundleUpdateTest, FallsBackToThePlainInformationFile)
{
    server.SetFault("BundleInfo.dat", EFault::CORRUPTED);
    EXPECT_TRUE(Start());
    // The fault on the packed file still holds, so now both forms are damaged and the start must
    // fail.
    server.SetFault("BundleInfo.txt", EFault::CORRUPTED);
    EXPECT_FALSE(Start());
    EXPECT_THAT(BundleManager::error(), HasSubstr("failed download bundleInfo"));
}

TEST_F(BundleUpdateTest, RefusesANameThatLeavesTheCache)
{
    // Besides plain parents and absolute paths, these hide the step in escapes or before a query:
    // "a/%2e%2E/b" reads "a/../b" once decoded, and "a%2f.." reads "a/..".
    for (const char* name : {"../hall", "a/%2e%2E/b", "a%2f..", "/etc/hall", "a/", ".", "..?a"}) {
        BundleManifest manifest;
        manifest.Add(name, {}, {});
        // Put straight in place of the served manifest, since the names come from the test and not
        // from published content. Each turn overwrites the one before.
        File::WriteAllBytes(
            workshop.Output("served/Android/Android"),
            BundleFile::Write("Android", {{BundleManifest::Path, pack::PackedAsset::Of(manifest).compressed}}));
        EXPECT_FALSE(Start()) << name;
        EXPECT_THAT(BundleManager::error(), HasSubstr("failed init manifest")) << name;
    }
}

TEST_F(BundleUpdateTest, AConfigurationThatIsNotJsonLeavesTheDefaults)
{
    server.SetFault(server::ContentServer::ConfigFile, EFault::CORRUPTED);
    bool hasCompleted = false;
    Node::Create()->AddComponent<ClientConfig>()->BeginDownloadConfig({Forever, [&] { hasCompleted = true; }});
    // The completion is called after a failure as well; a caller that waits for it is not left
    // hanging.
    EXPECT_TRUE(world.RunUntil([&] { return hasCompleted; }));
    EXPECT_EQ(ClientConfig::LatestVersion, "0.0.0");
}

TEST_F(BundleUpdateTest, AFailedBundleIsFetchedAgainByTheNextLoadOrBatch)
{
    ASSERT_TRUE(Start());
    StartAssets();
    server.SetFault("later", EFault::MISSING);
    // The direct load just returns nothing; the request of the asynchronous one also carries the
    // reason.
    EXPECT_FALSE(AssetManager::LoadAsset<TextAsset>("Later.txt"));
    const auto failed = AssetManager::LoadAssetAsync<TextAsset>("Later.txt");
    ASSERT_TRUE(world.RunUntil([&] { return failed->isDone(); }));
    EXPECT_THAT(failed->error(), HasSubstr("404"));

    const auto runBatch = [&] {
        BundleManager::Instance()->DownloadAllBundles();
        // The count reaches 4 even when "later" fails, so a failed bundle does not hold up the end
        // of a batch.
        ASSERT_TRUE(world.RunUntil([] { return ManagedBundle::currentDownloadAllCount == 4; }));
    };
    runBatch();
    EXPECT_EQ(BundleManager::errorBundleName(), "later");

    server.SetFault("later", EFault::NONE);
    runBatch();
    // The batch only brings the file to the disk; the load on the next line opens it.
    EXPECT_FALSE(ManagedBundle::GetManagedBundle("later")->assetBundle());
    EXPECT_EQ(AssetManager::LoadAsset<TextAsset>("Later.txt")->text(), "later");
}

TEST_F(BundleUpdateTest, ADamagedCachedFileIsFetchedAgain)
{
    ASSERT_TRUE(Start());
    // Damaged after the start has accepted the cache, so it falls to the load of "Hall", which
    // needs "props", to notice and fetch the file anew.
    File::WriteAllText(Cached("props"), "damaged");
    StartAssets();
    const auto request = AssetManager::LoadAssetAsync<Template>("Hall");
    ASSERT_TRUE(world.RunUntil([&] { return request->isDone(); }));
    EXPECT_TRUE(request->asset());

    // The dependency is open for as long as the asset is loaded.
    EXPECT_TRUE(ManagedBundle::GetManagedBundle("props")->assetBundle());
    AssetManager::Unload("Hall");
    EXPECT_FALSE(ManagedBundle::GetManagedBundle("props")->assetBundle());
}

} // namespace
} // namespace orvex
