/*
 * Draws random numbers and points from a small generator whose whole state is one 64-bit number.
 * All draws go through NextBits, so the same seed and order of calls repeat the same results. The
 * free functions use one source per thread.
 */
#include "platform/runtime/Random.h"

#include <random>

namespace orvex {

uint64_t RandomSource::NextBits()
{
    // SplitMix64: eight bytes of state, and every seed is a good one.
    uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    // Each mixing step can be undone, so different states never give the same bits.
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomSource::Range(int min, int max)
{
    // Also keeps the modulo below from dividing by zero.
    if (min == max)
        return min;
    const int64_t span = int64_t(max) - min;
    const auto steps = int64_t(NextBits() % uint64_t(Math::Abs(span)));
    // `max` itself is never returned, and a smaller `max` counts down: Range(5, 2) gives 5, 4 or
    // 3.
    return int(span > 0 ? min + steps : min - steps);
}

float RandomSource::Range(float min, float max)
{
    return std::lerp(min, max, value());
}

float RandomSource::value()
{
    constexpr int Precision = std::numeric_limits<float>::digits;
    // The top 24 bits over 2^24 - 1 fit a float exactly, so both 0 and 1 can come out.
    return float(NextBits() >> (64 - Precision)) / float((1 << Precision) - 1);
}

Vector2 RandomSource::insideUnitCircle()
{
    const float angle = Range(0.0f, 2 * Math::Pi);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(value());
}

Vector3 RandomSource::insideUnitSphere()
{
    const Vector3 direction = onUnitSphere();
    return direction * std::cbrt(value());
}

Vector3 RandomSource::onUnitSphere()
{
    const float angle = Range(0.0f, 2 * Math::Pi);
    // Bands of equal height on a sphere have equal area, so an even height spreads points evenly.
    const float height = Range(-1.0f, 1.0f);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

namespace Random {

RandomSource& source()
{
    thread_local RandomSource source{std::random_device()()};
    return source;
}

void Seed(uint64_t seed)
{
    // Reseeds the calling thread only.
    source() = RandomSource(seed);
}

int Range(int min, int max)
{
    return source().Range(min, max);
}

float Range(float min, float max)
{
    return source().Range(min, max);
}

float value()
{
    return source().value();
}

Vector2 insideUnitCircle()
{
    return source().insideUnitCircle();
}

Vector3 insideUnitSphere()
{
    return source().insideUnitSphere();
}

Vector3 onUnitSphere()
{
    return source().onUnitSphere();
}

} // namespace Random

} // namespace orvex
