/*
 * Gathers the runs that the library reports and prints them only in Finalize, because a subject
 * and its baseline arrive in separate reports. PrintRun pairs the two by name, and judges their
 * ratio and the subject's counters. Judgements go through Verdict, which also keeps the count of
 * misses.
 */
#include "ComparisonReporter.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace orvex {

namespace {

double Microseconds(const benchmark::BenchmarkReporter::Run& run)
{
    // The accumulated time is in seconds over all iterations: 0.5 s over 1,000 iterations gives
    // 500 us.
    return run.real_accumulated_time * 1e6 / static_cast<double>(run.iterations);
}

} // namespace

// Registrations run while static objects are still being initialized, so the map is built on first
// use and not at a fixed place in that order.
std::map<std::string, double>& ComparisonReporter::Limits()
{
    static std::map<std::string, double> limits;
    return limits;
}

void ComparisonReporter::ReportRuns(const std::vector<Run>& runs)
{
    // Repeated, a benchmark is judged by its median: the other statistics are no times, and single repetitions are
    // what the median steadies.
    std::ranges::copy_if(runs, std::back_inserter(m_runs), [](const Run& run) {
        return run.repetitions > 1 ? run.run_type == Run::RT_Aggregate && run.aggregate_name == "median"
                                   : run.run_type == Run::RT_Iteration;
    });
}

void ComparisonReporter::Finalize()
{
    for (const Run& run : m_runs) {
        if (!run.run_name.function_name.ends_with(BaselineName("")))
            PrintRun(run);
    }
}

const ComparisonReporter::Run* ComparisonReporter::FindRun(const std::string& name) const
{
    const auto found = std::ranges::find(m_runs, name, [](const Run& run) { return run.run_name.function_name; });
    // A failed baseline is treated like an absent one, and PrintRun then prints no ratio. The
    // pointer leads into m_runs, so it holds only until another run is added.
    return found == m_runs.end() || found->error_occurred ? nullptr : &*found;
}

void ComparisonReporter::PrintRun(const Run& run)
{
    const std::string& title = run.run_name.function_name;
    std::printf("%s\n", title.c_str());
    if (run.error_occurred) {
        std::printf("    %s: %s\n", Verdict(false), run.error_message.c_str());
        return;
    }

    if (const Run* baseline = FindRun(BaselineName(title))) {
        const double ratio = Microseconds(run) / Microseconds(*baseline);
        std::printf("    %.2f us against %.2f us: ratio %.3g, at most %.3g: %s\n", Microseconds(run),
                    Microseconds(*baseline), ratio, Limits()[title], Verdict(ratio <= Limits()[title]));
    }
    for (const auto& [name, counter] : run.counters) {
        if (name.ends_with(" limit"))
            continue;
        std::printf("    %s: %g", name.c_str(), counter.value);
        if (const auto limit = run.counters.find(name + " limit"); limit != run.counters.end())
            std::printf(", at most %g: %s", limit->second.value, Verdict(counter.value <= limit->second.value));
        std::printf("\n");
    }
}

// Has a side effect: call it exactly once for each target, or the count of misses is wrong.
const char* ComparisonReporter::Verdict(bool isMet)
{
    m_missedTargets += isMet ? 0 : 1;
    return isMet ? "met" : "MISSED";
}

} // namespace orvex
