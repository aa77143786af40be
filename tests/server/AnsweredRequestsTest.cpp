#include "support/AnsweredRequests.h"
#include "protocol/Catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace orvex {
namespace {

/// "PID_X_REQ" for each request that the protocol defines.
std::set<std::string> DefinedRequests()
{
    std::set<std::string> requests;
    for (const PacketType& packet : AllPacketTypes()) {
        const std::string name = PacketName(static_cast<int16_t>(packet.id));
        if (name.ends_with("_REQ"))
            requests.insert(name);
    }
    return requests;
}

/// "PID_X_REQ" for each `P_X_REQ` that the client's senders build.
std::set<std::string> RequestsTheClientBuilds()
{
    static const std::regex Built(R"(\bP_([A-Z0-9_]+_REQ)::CreateBuilder\b)");
    std::set<std::string> built;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(ORVEX_SOURCE_DIR) + "/src/net")) {
        if (entry.path().extension() != ".cpp")
            continue;
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        for (std::sregex_iterator match(text.begin(), text.end(), Built), end; match != end; ++match)
            built.insert("PID_" + (*match)[1].str());
    }
    return built;
}

/// The tests of this program, other than the one that runs.
std::set<std::string> OtherTests()
{
    std::set<std::string> names;
    const auto& unit = *testing::UnitTest::GetInstance();
    const auto* running = unit.current_test_info();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const auto& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const auto& test = *suite.GetTestInfo(t);
            if (&test != running)
                names.insert(std::string(suite.name()) + "." + test.name());
        }
    }
    return names;
}

std::set<std::string> LinesOf(const std::string& path)
{
    std::set<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        if (!line.empty())
            lines.insert(line);
    return lines;
}

} // namespace

/// Every request that the client can send is sent by some journey or test to the local servers and answered there by
/// its rule. It runs after all the others and reads what each left in `AnsweredRequests::Folder()`, so it judges only
/// a run of the whole suite.
TEST(Requests, EachThatTheClientSendsIsAnsweredByItsRule)
{
    const std::set<std::string> defined = DefinedRequests();
    const std::set<std::string> built = RequestsTheClientBuilds();
    ASSERT_TRUE(built.contains("PID_LOGIN_REQ")) << "the senders were not found";
    for (const std::string& request : built)
        EXPECT_TRUE(defined.contains(request)) << request << " is built by the client but not defined";

    std::set<std::string> answered;
    int testsThatDidNotRun = 0;
    for (const std::string& test : OtherTests()) {
        const std::string file = AnsweredRequests::FileOf(test);
        if (!std::filesystem::exists(file))
            ++testsThatDidNotRun;
        answered.merge(LinesOf(file));
    }
    if (testsThatDidNotRun > 0)
        GTEST_SKIP() << testsThatDidNotRun << " other tests did not run, so what they send is not known";

    std::ostringstream unanswered;
    int count = 0;
    for (const std::string& request : built) {
        if (!answered.contains(request)) {
            unanswered << "\n  " << request;
            ++count;
        }
    }
    EXPECT_EQ(count, 0) << "No journey or test has the local server answer these requests by a rule:"
                        << unanswered.str();
}

} // namespace orvex
