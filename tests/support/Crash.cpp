/*
 * Forks a child that reports its finished steps through a pipe, kills it at work and tells the
 * test the last step it heard of. A child that ends in any other way than by a signal fails the
 * test.
 */
#include "support/Crash.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <exception>

namespace orvex {

namespace {

/// False once the child's end of the pipe is closed.
bool ReadStep(int pipe, int& step)
{
    // A pipe may hand over fewer bytes than asked for, so the number is put together until it is
    // whole.
    size_t read = 0;
    auto* bytes = reinterpret_cast<char*>(&step);
    while (read < sizeof step) {
        const ssize_t count = ::read(pipe, bytes + read, sizeof step - read);
        if (count <= 0)
            return false;
        read += static_cast<size_t>(count);
    }
    return true;
}

// Leaves by `_exit` in each case, so the copy of the test program runs no exit handlers and does
// not flush output buffers inherited from the parent.
[[noreturn]] void RunChild(int pipe, const std::function<void(const Confirm&)>& work)
{
    // A child that dies of its own fault leaves no core behind.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    try {
        work([pipe](int step) {
            if (write(pipe, &step, sizeof step) != sizeof step)
                _exit(2);
        });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The child failed: %s\n", error.what());
        _exit(1);
    }
    _exit(0);
}

} // namespace

int KillDuring(int steps, const std::function<void(const Confirm&)>& work)
{
    int ends[2] = {-1, -1};
    if (pipe(ends) != 0) {
        ADD_FAILURE() << "No pipe for the child";
        return 0;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        RunChild(ends[1], work);
    }
    // While the parent held its own writing end open, the pipe would never report its end and
    // `ReadStep` would block for good.
    close(ends[1]);

    int last = 0;
    // Ends after `steps` confirmations, or earlier if the child has died by itself and the pipe is
    // closed.
    for (int heard = 0, step = 0; heard < steps && ReadStep(ends[0], step); ++heard)
        last = step;
    kill(child, SIGKILL);
    // What the child confirmed before the kill landed is still in the pipe.
    for (int step = 0; ReadStep(ends[0], step);)
        last = step;
    close(ends[0]);

    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "The child ended by itself, with " << WEXITSTATUS(status);
    return last;
}

void DieOnWritingPast(int64_t bytes)
{
    // If the signal were handled or ignored, the write would merely fail and the child would go
    // on.
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace orvex
