#include "support/AnsweredRequests.h"

#include <gmock/gmock.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

/// The names of the tests that the command line selects.
std::vector<std::string> SelectedTests()
{
    std::vector<std::string> names;
    const auto& unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const auto& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            if (suite.GetTestInfo(t)->should_run())
                names.push_back(std::string(suite.name()) + "." + suite.GetTestInfo(t)->name());
        }
    }
    return names;
}

bool PassesAlone(const std::string& name)
{
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + name;
    char* arguments[] = {program.data(), filter.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

/// The player's state, the tables and the managers are static, so every test needs a process of its own. CTest sees
/// to that; this does the same when the program is started by hand with several tests selected.
class OneProcessPerTest final : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& unit) override
    {
        if (unit.test_to_run_count() <= 1)
            return;

        std::vector<std::string> failed;
        for (const auto& name : SelectedTests()) {
            if (!PassesAlone(name))
                failed.push_back(name);
        }
        for (const auto& name : failed)
            std::printf("FAILED %s\n", name.c_str());
        std::printf("%zu passed, %zu failed\n", unit.test_to_run_count() - failed.size(), failed.size());
        std::exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessPerTest);
    testing::UnitTest::GetInstance()->listeners().Append(new orvex::AnsweredRequests);
    return RUN_ALL_TESTS();
}
