#pragma once

#include "platform/animation/AnimatorController.h"
#include "tools/pack/Pack.h"
#include "tools/pack/Yaml.h"

#include <map>
#include <string>

namespace orvex::pack {

/// The node that holds a figure's joints, and carries its size.
inline constexpr const char* kRigName = "Rig";

/// The clips that figures share, in named sets, and the state machines made of them.
class Moves {
public:
    /// Reads a map of sets, each a map of clips.
    void ReadSets(Pack& pack, const Source& source, const YAML::Node& sets);
    /// Reads a map from each state to the name of its clip.
    void ReadStates(const Source& source, const YAML::Node& states);

    /// Takes each clip from the gait's set, else from the fighting style's, else from the set "common".
    Ref<AnimatorController> ControllerFor(Pack& pack, const std::string& gait, const std::string& fighting);

private:
    struct State {
        std::string name;
        std::string clip;
        Place place;
    };

    Ref<AnimationClip> FindClip(const State& state, const std::string& gait, const std::string& fighting) const;

    /// By "set/clip".
    std::map<std::string, Ref<AnimationClip>> m_clips;
    std::vector<State> m_states;
};

} // namespace orvex::pack
