/*
 * Registers each benchmark with its baseline and limit, and counts heap allocations per thread by
 * replacing the global operator new.
 */
#include "Compare.h"

#include "ComparisonReporter.h"

#include <cstdlib>
#include <new>

namespace orvex {

namespace {

thread_local uint64_t t_allocations = 0;

} // namespace

bool RegisterComparison(const char* title, BenchmarkFunction subject, BenchmarkFunction baseline, double limit)
{
    // Wall time, since drawing and sockets do much of their work on other threads.
    benchmark::RegisterBenchmark(title, subject)->UseRealTime();
    if (baseline) {
        // The limit is stored under the plain title, the same key by which PrintRun looks it up.
        benchmark::RegisterBenchmark(ComparisonReporter::BaselineName(title).c_str(), baseline)->UseRealTime();
        ComparisonReporter::Limits()[title] = limit;
    }
    return true;
}

uint64_t AllocationCount()
{
    return t_allocations;
}

} // namespace orvex

void* operator new(size_t size)
{
    ++orvex::t_allocations;
    // malloc(0) may return null, which would pass for exhausted memory, so a request for no bytes
    // takes one.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}
