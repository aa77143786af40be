#pragma once

#include <atomic>

namespace orvex {

/// Counts the asynchronous table loads that have ended, well or badly. Safe from any thread.
class TableLoaderAsync {
public:
    static void IncreaseTableCount() { ++totalTableLoadCount; }
    static void ClearTableCount() { totalTableLoadCount = 0; }
    static int GetTableLoadCount() { return totalTableLoadCount; }

private:
    static inline std::atomic<int> totalTableLoadCount = 0;
};

} // namespace orvex
