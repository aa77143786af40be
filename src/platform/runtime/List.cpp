#include "platform/runtime/List.h"

#include <numeric>

namespace orvex {

// A bottom-up merge sort. The standard library's sorts may run out of bounds when the comparer contradicts itself.
std::vector<int> StableOrder(int count, bool (*isLess)(const void* context, int a, int b), const void* context)
{
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> merged(count);

    for (int width = 1; width < count; width *= 2) {
        for (int start = 0; start < count; start += 2 * width) {
            const int middle = std::min(start + width, count);
            const int end = std::min(middle + width, count);
            int left = start;
            int right = middle;
            for (int out = start; out < end; ++out) {
                const bool takeRight = left == middle || (right < end && isLess(context, order[right], order[left]));
                merged[out] = order[takeRight ? right++ : left++];
            }
        }
        order.swap(merged);
    }
    return order;
}

} // namespace orvex
