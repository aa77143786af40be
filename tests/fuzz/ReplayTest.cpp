#include "fuzz/FuzzTarget.h"
#include "platform/io/File.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvex {
namespace {

/// Every target, which scripts/fuzz runs for minutes. Here each takes its seeds and the inputs that once broke it,
/// once through, so that a fault found comes back as a failing test.
const std::vector<std::string> TargetNames = {"Bundle",   "BundleIndex", "ClientConfig", "Frames",
                                              "Gateway",  "Json",        "Messages",     "Nrbf",
                                              "PageText", "RichText",    "RiftSnapshot", "ServerRequests"};

class Replay : public testing::TestWithParam<std::string> {
protected:
    /// The files of fuzz/corpus/NAME and tests/fuzz/cases/NAME, in order of their names.
    static std::vector<std::filesystem::path> InputsOf(const std::string& name)
    {
        std::vector<std::filesystem::path> inputs;
        for (const auto& folder : {std::filesystem::path(ORVEX_SOURCE_DIR) / "fuzz/corpus" / name,
                                   std::filesystem::path(ORVEX_SOURCE_DIR) / "tests/fuzz/cases" / name}) {
            if (std::filesystem::is_directory(folder)) {
                for (const auto& entry : std::filesystem::directory_iterator(folder))
                    inputs.push_back(entry.path());
            }
        }
        std::ranges::sort(inputs);
        return inputs;
    }
};

TEST(Fuzzing, EveryTargetIsReplayed)
{
    std::vector<std::string> registered;
    for (const auto& [name, entry] : fuzz::Targets())
        registered.emplace_back(name);
    EXPECT_EQ(registered, TargetNames);
}

TEST_P(Replay, SeedsAndFoundFaults)
{
    const fuzz::Entry entry = fuzz::Targets().at(GetParam());
    const auto inputs = InputsOf(GetParam());
    ASSERT_FALSE(inputs.empty()) << "scripts/fuzz --seeds makes them";
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        entry(File::ReadAllBytes(input.string()));
    }
}

INSTANTIATE_TEST_SUITE_P(, Replay, testing::ValuesIn(TargetNames), [](const auto& info) { return info.param; });

} // namespace
} // namespace orvex
