#include "platform/io/File.h"
#include "platform/runtime/Text.h"
#include "tests/support/World.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace orvex {
namespace {

using namespace std::chrono_literals;

/// Bounds, not expectations: the game quits within a frame of the signal, but a loaded machine may start it slowly.
constexpr auto StartLimit = 120s;
constexpr auto ExitLimit = 20s;

/// The game's settings with every server at a closed loopback port, so that it starts and waits without one.
std::string SettingsWithoutServers(const std::string& folder)
{
    std::string settings = File::ReadAllText(ORVEX_SOURCE_DIR "/config/local.json");
    for (const char* port : {":8443/", ":8480/"})
        settings = Text::Replace(settings, port, ":1/");
    const std::string path = folder + "/settings.json";
    File::WriteAllText(path, settings);
    return path;
}

struct Game {
    pid_t pid = 0;
    int log = -1;
};

/// `orvex` in a window of the offscreen driver, its log on a pipe.
Game StartGame(const std::string& folder)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        ADD_FAILURE() << "no pipe";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string program = ORVEX_BUILD_DIR "/bin/orvex";
    const std::string settings = SettingsWithoutServers(folder);
    const std::string data = folder + "/data";
    const char* argv[] = {program.c_str(), "--settings", settings.c_str(), "--data-dir",
                          data.c_str(),    "--log",      nullptr};
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Game game;
    if (posix_spawn(&game.pid, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ) != 0)
        ADD_FAILURE() << "cannot start " << program;
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    game.log = pipe[0];
    return game;
}

/// Until the game has written its first line, which it does once it runs its frames; false at the limit or its end.
bool WaitUntilRunning(const Game& game)
{
    const auto limit = std::chrono::steady_clock::now() + StartLimit;
    fd_set read;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(limit - std::chrono::steady_clock::now());
        if (left <= 0us)
            return false;
        FD_ZERO(&read);
        FD_SET(game.log, &read);
        timeval wait{.tv_sec = left.count() / 1'000'000, .tv_usec = left.count() % 1'000'000};
        if (select(game.log + 1, &read, nullptr, nullptr, &wait) <= 0)
            return false;
        char c = 0;
        if (::read(game.log, &c, 1) != 1)
            return false;
        if (c == '\n')
            return true;
    }
}

/// The status of the ended game, or nothing when it is still running at the limit.
std::optional<int> WaitForExit(const Game& game)
{
    const auto limit = std::chrono::steady_clock::now() + ExitLimit;
    for (;;) {
        int status = 0;
        if (waitpid(game.pid, &status, WNOHANG) == game.pid)
            return status;
        if (std::chrono::steady_clock::now() > limit)
            return std::nullopt;
        std::this_thread::sleep_for(10ms);
    }
}

/// The steps of the quit that the game's log traced, in their order, without their times. A shutdown step that ran
/// long is named in the trace too; how long a step takes depends on the machine's load, so those lines are left out.
List<std::string> QuitSteps(const Game& game)
{
    std::string log;
    char chunk[4096];
    for (ssize_t count = 0; (count = ::read(game.log, chunk, sizeof chunk)) > 0;)
        log.append(chunk, static_cast<size_t>(count));
    List<std::string> steps;
    constexpr std::string_view Mark = "[quit] ";
    for (const std::string& line : Text::Split(log, '\n')) {
        const size_t at = line.find(Mark);
        if (at == std::string::npos)
            continue;
        std::string step = line.substr(line.find(": ", at) + 2);
        if (!step.starts_with("the shutdown step \""))
            steps.Add(std::move(step));
    }
    return steps;
}

/// SIGTERM and SIGINT end the running game as a closed window does: it saves the preferences and exits with 0, and
/// its log traces each step of the quit up to the end of the process.
TEST(QuitOnSignal, TheGameSavesAndExitsWithZero)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        const World world;
        const Game game = StartGame(world.folder());
        ASSERT_TRUE(WaitUntilRunning(game)) << "the game did not start";
        kill(game.pid, signal);
        const std::optional<int> status = WaitForExit(game);
        const List<std::string> steps = status ? QuitSteps(game) : List<std::string>();
        close(game.log);
        if (!status) {
            kill(game.pid, SIGKILL);
            waitpid(game.pid, nullptr, 0);
            FAIL() << strsignal(signal) << ": the game did not end";
        }
        ASSERT_TRUE(WIFEXITED(*status)) << strsignal(signal) << ": ended by signal " << WTERMSIG(*status);
        EXPECT_EQ(WEXITSTATUS(*status), 0) << strsignal(signal);
        EXPECT_TRUE(File::Exists(world.folder() + "/data/preferences.json")) << strsignal(signal) << ": nothing saved";
        const std::string name = signal == SIGTERM ? "SIGTERM" : "SIGINT";
        EXPECT_EQ(steps, (List<std::string>{"the frames stopped, as " + name + " asked", "every component was told",
                                            "the scenes were closed, and with them the managers, downloads and "
                                            "connections",
                                            "the shutdown steps ran", "what was left was destroyed",
                                            "the preferences were saved", "the sound device was closed",
                                            "the window was closed", "the process ends"}))
            << name;
    }
}

} // namespace
} // namespace orvex
