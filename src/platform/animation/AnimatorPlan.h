#pragma once

#include "platform/animation/AnimatorController.h"

#include <array>
#include <vector>

namespace orvex {

/// A controller with its names resolved, shared by all animators that use it.
struct AnimatorPlan {
    static constexpr int NoState = -1;

    struct Condition {
        int parameterHash;
        AnimatorCondition test;
    };

    struct Transition {
        int to;
        std::vector<Condition> conditions;
        bool atEnd;
        bool rewinds;
        float fade;
    };

    struct State {
        int nameHash;
        int layer;
        float speed;
        Ref<AnimationClip> clip;
        float duration;
        std::vector<ClipEvent> events;
        /// For each target of the layer, the track that keys it, or null.
        std::vector<const ClipTrack*> tracks;
        std::vector<Transition> transitions;
    };

    struct Layer {
        int defaultState = NoState;
        /// What any clip of the layer changes.
        std::vector<ClipTarget> targets;
    };

    explicit AnimatorPlan(const AnimatorController& controller);

    int FindState(int nameHash) const;

    std::vector<State> states;
    std::array<Layer, AnimatorController::LayerCount> layers;
    std::vector<Ref<StateBehaviour>> behaviours;

private:
    void AddState(const ClipState& source);
    void AddTransition(const AnimatorTransition& source);
    int StateNamed(const std::string& name) const;
};

} // namespace orvex
