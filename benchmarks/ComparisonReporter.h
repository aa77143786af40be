#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace orvex {

/// Prints each benchmark beside its baseline, and each counter beside its limit, once all have run. With
/// `--benchmark_repetitions`, the medians.
class ComparisonReporter final : public benchmark::BenchmarkReporter {
public:
    static std::string BaselineName(const std::string& title) { return title + " (baseline)"; }
    /// The greatest ratio allowed, by title.
    static std::map<std::string, double>& Limits();

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    int missedTargets() const { return m_missedTargets; }

private:
    const Run* FindRun(const std::string& name) const;
    void PrintRun(const Run& run);
    const char* Verdict(bool isMet);

    std::vector<Run> m_runs;
    int m_missedTargets = 0;
};

} // namespace orvex
