/*
 * Keeps one table of layer names and searches it both ways, by number and by name; an empty entry
 * marks a free layer.
 */
#include "platform/scene/Layers.h"

#include "platform/runtime/Error.h"

#include <algorithm>
#include <array>
#include <string>

namespace orvex::Layers {

namespace {

using Names = std::array<std::string, Count>;

Names& TheNames()
{
    // Built on first use, so that Define works from static initialisers in whatever order they
    // run.
    static Names names = [] {
        Names builtIn;
        builtIn[Default] = "Default";
        builtIn[UI] = "UI";
        builtIn[Outline] = "Outline";
        return builtIn;
    }();
    return names;
}

} // namespace

void Define(int layer, std::string_view name)
{
    // Layer 32 is refused because its mask is 0, layer 5 because it already has a name.
    if (Mask(layer) == 0 || !Name(layer).empty())
        Fail("Layer " + std::to_string(layer) + " is not free for " + std::string(name));
    TheNames()[layer] = name;
}

int Find(std::string_view name)
{
    const Names& names = TheNames();
    const auto found = std::ranges::find(names, name);
    // An empty name would match the first unnamed layer, so it is ruled out.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string_view Name(int layer)
{
    return Mask(layer) ? std::string_view(TheNames()[layer]) : std::string_view();
}

uint32_t Mask(std::initializer_list<std::string_view> names)
{
    uint32_t mask = 0;
    for (const std::string_view name : names)
        mask |= Mask(Find(name));
    return mask;
}

} // namespace orvex::Layers
