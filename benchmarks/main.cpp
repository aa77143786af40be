/*
 * Runs the registered benchmarks through one reporter and turns its count of missed targets into
 * the exit status.
 */
#include "ComparisonReporter.h"

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    orvex::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.missedTargets() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
