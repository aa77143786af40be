#pragma once

#include <cstdint>
#include <functional>

namespace orvex {

/// Reports a step that the work has finished and made durable.
using Confirm = std::function<void(int step)>;

/// Runs `work` in a child process that is killed in the middle of what it does, and returns the last step that it
/// confirmed. `work` loops until it dies: by `DieOnWritingPast`, or by SIGKILL once the test has heard `steps`
/// confirmations. Whatever it left on disk is then the test's to inspect. Call it before anything starts a thread.
///
///     const int saved = KillDuring(5, [](const Confirm& confirm) {
///         for (int step = 1;; ++step) {
///             Save(step);
///             confirm(step);
///             DieOnWritingPast(1000);
///         }
///     });
int KillDuring(int steps, const std::function<void(const Confirm&)>& work);

/// In the child of `KillDuring`: the first write that takes any file past `bytes` kills the process there and then,
/// as a crash or a lost battery would halfway through that write.
void DieOnWritingPast(int64_t bytes);

} // namespace orvex
