#pragma once

#include <functional>

/// Threads for work that would hold up a frame, one for each processor, started as they are needed.
namespace orvex::WorkerPool {

/// Runs `job` on a worker; jobs start in the order given. A job owns what it uses, and an error that leaves it is
/// reported. Jobs that have not started when the program ends are dropped.
void Queue(std::function<void()> job);

int processorCount();

} // namespace orvex::WorkerPool
