#pragma once

#include "platform/runtime/Dictionary.h"
#include "tools/pack/Pack.h"

// A hero's skill stops the world until its clip calls `Hit`, so a clip without that event would freeze the battle for
// ever. Tables and templates meet in names of the kind "hit": a model's path and the index of an attack.

namespace orvex {
class KestrelData;
class SkillGroupData;
} // namespace orvex

namespace orvex::pack {

using SkillsById = Dictionary<int, Ref<const SkillGroupData>>;

/// If the template is a character's model, declares those of its attacks that call `Hit`.
void ProvideHits(Pack& pack, const std::string& templatePath, const Node& root);

/// Asks that every animation of a hero's active and special skills calls `Hit` on its model.
void NeedHits(Pack& pack, const KestrelData& hero, const SkillsById& skills, const Place& place);

} // namespace orvex::pack
