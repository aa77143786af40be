#include "state/EnergyCells.h"

#include "platform/runtime/Random.h"

namespace orvex {

namespace EnergyCells {

namespace {

struct Band {
    int leastEnergy;
    Quota quota;
};

constexpr Band BANDS[] = {
    {100, {.green = COUNT}},
    {70, {.red = 1, .yellow = 6, .green = 13}},
    {50, {.red = 4, .yellow = 10, .green = 6}},
    {30, {.red = 13, .yellow = 5, .green = 2}},
    {1, {.red = 17, .yellow = 3}},
};

struct Paint {
    Color color;
    int Quota::*left;
};

constexpr Paint Red{RED, &Quota::red};
constexpr Paint Yellow{YELLOW, &Quota::yellow};
constexpr Paint Green{GREEN, &Quota::green};

/// Each cell draws one of these orders, and takes its first colour that is not used up.
constexpr Paint PREFERENCES[3][3] = {{Red, Green, Yellow}, {Yellow, Green, Red}, {Green, Red, Yellow}};

} // namespace

Quota QuotaOf(int energy)
{
    for (const Band& band : BANDS) {
        if (energy >= band.leastEnergy)
            return band.quota;
    }
    return {.red = COUNT};
}

List<Color> GetColorArray(int energy)
{
    Quota quota = QuotaOf(energy);
    List<Color> cells;
    for (int cell = 0; cell < COUNT; ++cell) {
        for (const auto& [color, left] : PREFERENCES[Random::Range(0, int(std::size(PREFERENCES)))]) {
            if (quota.*left > 0) {
                --(quota.*left);
                cells.Add(color);
                break;
            }
        }
    }
    return cells;
}

List<Color> GetDefault()
{
    return List<Color>::Filled(COUNT, GREEN);
}

} // namespace EnergyCells

} // namespace orvex
