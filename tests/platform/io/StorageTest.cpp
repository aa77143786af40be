/*
 * Checks how files, folders, path names and preferences behave on the real file system, including
 * when writing fails. The tests that touch the disk build a World first and work in folders found
 * through Folders. Some of them change state that belongs to the whole process, namely the
 * environment, the handling of a signal and the file size limit. The limit is put back before the
 * test goes on to read files or write elsewhere.
 */
#include "platform/io/File.h"
#include "platform/io/Folders.h"
#include "platform/io/Preferences.h"
#include "support/Raises.h"
#include "support/World.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace orvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Files, DataLiesUnderTheStandardFoldersAndIsPrivate)
{
    const World world;
    Folders::data("");
    setenv("HOME", world.folder().c_str(), 1);
    // The XDG rules ask for absolute paths, so this value is passed over and the data falls back
    // to .local/share below HOME. The absolute cache path is followed.
    setenv("XDG_DATA_HOME", "not/absolute", 1);
    setenv("XDG_CACHE_HOME", (world.folder() + "/elsewhere").c_str(), 1);

    EXPECT_EQ(Folders::data(), world.folder() + "/.local/share/orvex");
    EXPECT_EQ(Folders::cache(), world.folder() + "/elsewhere/orvex");

    const std::string file = Folders::data() + "/note";
    // The three leading bytes are the UTF-8 byte order mark, which must not show up in the text
    // read back.
    File::WriteAllText(file, "\xEF\xBB\xBFone");
    File::AppendText(file, " two");
    EXPECT_EQ(File::ReadAllText(file), "one two");
    EXPECT_EQ(std::filesystem::status(Folders::data()).permissions(), std::filesystem::perms(0700));
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
    // The added letter names a file that does not exist, and the error has to name it.
    EXPECT_THAT([&] { File::ReadAllBytes(file + "s"); }, Raises(file + "s"));
}

TEST(Files, ADataFolderThatCannotBeWrittenIsRefusedAtOnce)
{
    const World world;
    EXPECT_NO_THROW(Folders::RequireWritableData());

    // A full disk: no file of even a byte can be written.
    std::signal(SIGXFSZ, SIG_IGN);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an ordinary error instead.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops. A lowered hard limit could not be raised again without
    // privileges.
    const rlimit full{0, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_THAT([] { Folders::RequireWritableData(); }, Raises("Cannot keep the game's files in " + Folders::data()));
    setrlimit(RLIMIT_FSIZE, &limit);

    // Nobody can create files in /proc/self, not even root, so this fails under every account.
    Folders::data("/proc/self");
    EXPECT_THAT([] { Folders::RequireWritableData(); }, Raises("Cannot keep the game's files in /proc/self"));
}

TEST(Files, ANameFromOutsideMustStayInside)
{
    EXPECT_TRUE(Path::StaysInside("Datas/ui..bundle"));
    // Two dots inside a name are harmless, but "a/../../b" enters one folder and leaves two, which
    // ends above the start.
    for (const char* path : {"", "/etc/passwd", "..", "a/../../b"})
        EXPECT_FALSE(Path::StaysInside(path)) << path;
}

TEST(Preferences, OnlyWhatWasSavedSurvivesARestart)
{
    const World world;
    Preferences::SetInt("level", -3);
    Preferences::SetFloat("volume", 1);
    Preferences::SetString("name", "별\"");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Preferences::Save();
    // This change comes after the save, so the reload has to bring back -3.
    Preferences::SetInt("level", 4);

    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("level"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetString("name"), "별\"");
    // The key exists but holds text, so the given default is returned.
    EXPECT_EQ(Preferences::GetInt("name", 9), 9);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST(Preferences, ASaveThatBreaksOffLeavesTheOldFile)
{
    const World world;
    Preferences::SetString("name", "old");
    Preferences::Save();

    // The disk is as good as full for anything above 100 bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{100, limit.rlim_max};
    // A thousand letters cannot fit in 100 bytes, so the write breaks off partway.
    Preferences::SetString("name", std::string(1000, 'n'));
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(Preferences::Save(), Error);
    setrlimit(RLIMIT_FSIZE, &limit);

    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("name"), "old");
    // One file means that the failed save left no partial file beside the old one.
    EXPECT_EQ(Directory::Files(Folders::data()).size(), 1u);
}

TEST(Preferences, ADamagedFileIsReportedAndSetAside)
{
    World world;
    const std::string file = Folders::data() + "/preferences.json";
    // The first text breaks off inside a key. The second is valid JSON, but an array where keys
    // and values are needed.
    for (const char* damaged : {R"({"level": 3, "na)", "[1]"}) {
        File::WriteAllText(file, damaged);
        EXPECT_THAT(world.CaptureErrors(Preferences::Reload), ElementsAre(HasSubstr("damaged")));
        EXPECT_FALSE(Preferences::HasKey("level"));
    }
    Preferences::SetInt("level", 1);
    Preferences::Save();

    EXPECT_EQ(File::ReadAllText(file + ".damaged"), R"({"level": 3, "na)");
    // The second damaged file gets a number, so the copy set aside first is not overwritten.
    EXPECT_EQ(File::ReadAllText(file + ".damaged2"), "[1]");
}

} // namespace
} // namespace orvex
