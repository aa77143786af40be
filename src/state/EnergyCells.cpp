/*
 * Turns an energy value into a fixed number of cells of each colour, then deals these out in
 * random order. Chance moves the colours about but never changes how many there are.
 */
#include "state/EnergyCells.h"

#include "platform/runtime/Random.h"

namespace orvex {

namespace EnergyCells {

namespace {

struct Band {
    int leastEnergy;
    Quota quota;
};

// Highest threshold first, as QuotaOf takes the first band reached: 69 misses 70 and lands in the
// band of 50. Each quota has to add up to CellCount, or the gauge would come out short or lose
// colours.
constexpr Band Bands[] = {
    {100, {.green = CellCount}},
    {70, {.red = 1, .yellow = 6, .green = 13}},
    {50, {.red = 4, .yellow = 10, .green = 6}},
    {30, {.red = 13, .yellow = 5, .green = 2}},
    {1, {.red = 17, .yellow = 3}},
};

struct Paint {
    Color color;
    int Quota::*left;
};

constexpr Paint Red{RedCell, &Quota::red};
constexpr Paint Yellow{YellowCell, &Quota::yellow};
constexpr Paint Green{GreenCell, &Quota::green};

/// Each cell draws one of these orders, and takes its first colour that is not used up.
constexpr Paint Preferences[3][3] = {{Red, Green, Yellow}, {Yellow, Green, Red}, {Green, Red, Yellow}};

} // namespace

Quota QuotaOf(int energy)
{
    for (const Band& band : Bands) {
        if (energy >= band.leastEnergy)
            return band.quota;
    }
    return {.red = CellCount};
}

List<Color> GetColorArray(int energy)
{
    Quota quota = QuotaOf(energy);
    List<Color> cells;
    for (int cell = 0; cell < CellCount; ++cell) {
        // Every order names all three colours, so a cell finds one as long as any quota is left.
        for (const auto& [color, left] : Preferences[Random::Range(0, int(std::size(Preferences)))]) {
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
    return List<Color>::Filled(CellCount, GreenCell);
}

} // namespace EnergyCells

} // namespace orvex
