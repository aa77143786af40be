#pragma once

#include <string>
#include <vector>

namespace orvex {

/// The project's own frames of a trace, one "function at file:line" a line.
std::string DescribeTrace(const std::vector<void*>& trace);

} // namespace orvex
