/*
 * Holds the process-wide quality settings in static variables, with the level kept as an index
 * into a constant table.
 */
#include "platform/render/Quality.h"

#include "platform/runtime/Math.h"

namespace orvex {
namespace {

constexpr QualityLevel Levels[] = {
    {.name = "Minimal"},
    {.name = "Low"},
    {.name = "Modest", .bloom = true},
    {.name = "Medium", .bloom = true, .blurs = true},
    {.name = "High", .bloom = true, .blurs = true, .antiAliasing = true},
    {.name = "Finest", .bloom = true, .blurs = true, .antiAliasing = true},
};
// Taken from the table's length, so the first level and the upper limit follow when rows are
// added; six rows give 5.
constexpr int FinestLevel = std::ssize(Levels) - 1;

int s_level = FinestLevel;
bool s_vSync = true;
int s_targetFrameRate = 60;

} // namespace

std::span<const QualityLevel> Quality::levels()
{
    return Levels;
}

const QualityLevel& Quality::current()
{
    return Levels[s_level];
}

int Quality::level()
{
    return s_level;
}

void Quality::level(int value)
{
    // `current` indexes the table unchecked and relies on this clamp: 9 is stored as 5 and -1 as
    // 0.
    s_level = Math::Clamp(value, 0, FinestLevel);
}

bool Quality::vSync()
{
    return s_vSync;
}

void Quality::vSync(bool value)
{
    s_vSync = value;
}

int Quality::targetFrameRate()
{
    return s_targetFrameRate;
}

void Quality::targetFrameRate(int value)
{
    s_targetFrameRate = value;
}

} // namespace orvex
