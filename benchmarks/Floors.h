#pragma once

#include <benchmark/benchmark.h>

namespace orvex {

/// The least that any renderer pays for a frame at the screen's size: one call, from a buffer that never changes,
/// without light or blending. Drawing benchmarks are measured against it.
void DrawBareTriangles(benchmark::State& state);

} // namespace orvex
