/*
 * Gathers the requests noted during a test and, at its end, writes their names to the test's own
 * file and empties the set for the next one. `Answered` takes no lock itself, so its callers must
 * hold the one from `Guard`.
 */
#include "support/AnsweredRequests.h"

#include "protocol/Catalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace orvex {

namespace {

std::mutex& Guard()
{
    static std::mutex guard;
    return guard;
}

} // namespace

std::string AnsweredRequests::Folder()
{
    return std::string(ORVEX_BUILD_DIR) + "/answered-requests";
}

std::string AnsweredRequests::FileOf(const std::string& testName)
{
    std::string file = testName;
    // A '/' would be taken for a folder: "Shapes/Fit.Wide/0" becomes "Shapes_Fit.Wide_0.txt".
    std::ranges::replace(file, '/', '_');
    return Folder() + "/" + file + ".txt";
}

void AnsweredRequests::Note(EPacketID request)
{
    const std::lock_guard lock(Guard());
    Answered().insert(request);
}

void AnsweredRequests::OnTestEnd(const testing::TestInfo& test)
{
    const std::lock_guard lock(Guard());
    std::filesystem::create_directories(Folder());
    // A test without answered requests still leaves a file, an empty one.
    std::ofstream file(FileOf(std::string(test.test_suite_name()) + "." + test.name()), std::ios::trunc);
    for (const EPacketID request : Answered())
        file << PacketName(static_cast<int16_t>(request)) << '\n';
    Answered().clear();
}

std::set<EPacketID>& AnsweredRequests::Answered()
{
    static std::set<EPacketID> answered;
    return answered;
}

} // namespace orvex
