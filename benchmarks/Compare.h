#pragma once

#include <benchmark/benchmark.h>

/// Registers a benchmark with the baseline that it is measured against. `scripts/bench` prints both times and their
/// ratio, and says whether that is within `limit`:
///
///     COMPARE("Update 10,000 components", UpdateComponents, PlainVirtualCalls, 3.0);
///
/// Both are ordinary `void(benchmark::State&)` functions. Counters that the first one sets are printed with it.
#define COMPARE(title, subject, baseline, limit)                                                                       \
    [[maybe_unused]] static const bool isCompared##subject =                                                           \
        ::orvex::RegisterComparison(title, subject, baseline, limit)

/// Registers a benchmark that only reports counters. A counter "x" is held to the counter "x limit", if there is one.
#define MEASURE(title, subject) COMPARE(title, subject, nullptr, 0)

namespace orvex {

using BenchmarkFunction = void (*)(benchmark::State&);

bool RegisterComparison(const char* title, BenchmarkFunction subject, BenchmarkFunction baseline, double limit);

/// The number of heap allocations that this thread has made.
uint64_t AllocationCount();

} // namespace orvex
