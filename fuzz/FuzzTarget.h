#pragma once

#include "platform/runtime/Bytes.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

namespace orvex::fuzz {

/// Feeds one input to the real code. It returns for any input; a crash, a hang, a sanitizer's report or an
/// allocation out of proportion is the fault that the fuzzer looks for.
using Entry = void (*)(ByteView input);

/// Every target by name. The file in fuzz/targets that defines one is named after it, and so is its program.
inline std::map<std::string_view, Entry>& Targets()
{
    static std::map<std::string_view, Entry> targets;
    return targets;
}

/// Makes a target's seeds from real content and real replies; `orvex-fuzz-seeds` writes them to fuzz/corpus.
using SeedMaker = std::vector<Bytes> (*)();

inline std::map<std::string_view, SeedMaker>& SeedMakers()
{
    static std::map<std::string_view, SeedMaker> makers;
    return makers;
}

struct Registration {
    Registration(std::string_view name, Entry entry) { Targets()[name] = entry; }
    Registration(std::string_view name, SeedMaker maker) { SeedMakers()[name] = maker; }
};

/// Stops at a broken promise of the code under test, so that the fuzzer keeps the input.
inline void Expect(bool holds, const char* promise)
{
    if (!holds) {
        std::fprintf(stderr, "Broken promise: %s\n", promise);
        std::abort();
    }
}

} // namespace orvex::fuzz

/// Defines the target of that name: `FUZZ_TARGET(RichText) { RichText::Parse(AsText(input)); }`.
#define FUZZ_TARGET(name)                                                                                              \
    static void Fuzz##name(::orvex::ByteView input);                                                                   \
    static const ::orvex::fuzz::Registration registration##name(#name, Fuzz##name);                                    \
    static void Fuzz##name([[maybe_unused]] ::orvex::ByteView input)

/// Defines how the seeds of the target of that name are made.
#define FUZZ_SEEDS(name)                                                                                               \
    static std::vector<::orvex::Bytes> Seeds##name();                                                                  \
    static const ::orvex::fuzz::Registration seeds##name(#name, Seeds##name);                                          \
    static std::vector<::orvex::Bytes> Seeds##name()
