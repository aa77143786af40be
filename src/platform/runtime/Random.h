#pragma once

#include "platform/runtime/Vector.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace orvex {

/// A small generator whose sequence depends only on its seed, on every machine. Not for secrets.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : m_state(seed) {}

    uint64_t NextBits();
    /// From min up to but without max; min when they are equal.
    int Range(int min, int max);
    /// With both ends.
    float Range(float min, float max);
    /// In 0..1, with both ends.
    float value();
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();

    template <class Items>
    void Shuffle(Items& items)
    {
        const auto first = std::begin(items);
        for (int count = int(std::end(items) - first); count > 1; --count)
            std::swap(first[count - 1], first[Range(0, count)]);
    }

private:
    uint64_t m_state;
};

/// The calling thread's own source, which starts unpredictably unless it is seeded.
namespace Random {

RandomSource& source();
void Seed(uint64_t seed);

int Range(int min, int max);
float Range(float min, float max);
float value();
Vector2 insideUnitCircle();
Vector3 insideUnitSphere();
Vector3 onUnitSphere();

template <class Items>
void Shuffle(Items& items)
{
    source().Shuffle(items);
}

} // namespace Random

} // namespace orvex
