#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// A node is on one of 32 layers. Cameras and rays choose layers by a mask with one bit for each.
namespace orvex::Layers {

constexpr int Count = 32;
constexpr int Default = 0;
constexpr int UI = 5;
/// Reserved for drawing outlines.
constexpr int Outline = 7;
constexpr uint32_t All = ~0u;

/// Names a layer. The game does so for its own before `main` starts.
void Define(int layer, std::string_view name);

/// The layer of this name, or -1.
int Find(std::string_view name);
/// Empty for a layer without a name.
std::string_view Name(int layer);

/// The bit of one layer; no bit for a number that is not a layer.
constexpr uint32_t Mask(int layer)
{
    return layer >= 0 && layer < Count ? 1u << layer : 0;
}

/// The bits of the named layers. An unknown name adds none.
uint32_t Mask(std::initializer_list<std::string_view> names);

} // namespace orvex::Layers
