#pragma once

#include "protocol/common/PacketId.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvex {

/// The requests that the local servers answered by a rule while a test ran. Each test, in its process, leaves them in a
/// file of `Folder()` named after it, which the suite's last test reads.
class AnsweredRequests final : public testing::EmptyTestEventListener {
public:
    /// Where the files go: below the build folder, emptied before each run of the suite.
    static std::string Folder();
    /// The file of a test: "Journey.Missions.txt"; a '/' of a parameterized name becomes '_'.
    static std::string FileOf(const std::string& testName);

    static void Note(EPacketID request);

private:
    void OnTestEnd(const testing::TestInfo& test) override;

    static std::set<EPacketID>& Answered();
};

} // namespace orvex
