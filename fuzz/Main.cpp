#include "fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

// The program of one target, which the build names in ORVEX_FUZZ_TARGET. libFuzzer brings main().

namespace {

orvex::fuzz::Entry TheEntry()
{
    static const orvex::fuzz::Entry entry = [] {
        const auto found = orvex::fuzz::Targets().find(ORVEX_FUZZ_TARGET);
        if (found == orvex::fuzz::Targets().end()) {
            std::fprintf(stderr, "No fuzz target is named %s\n", ORVEX_FUZZ_TARGET);
            std::abort();
        }
        return found->second;
    }();
    return entry;
}

} // namespace

/// An empty input sets the target up, world, content and login included, before the time limit of each input counts.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    TheEntry()({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TheEntry()(orvex::ByteView(data, size));
    return 0;
}
