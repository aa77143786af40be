/*
 * Turns a controller's names into hashes, indices and pointers, so that an animator need not
 * compare strings. The constructor adds all states first, since each transition looks up its ends
 * among them, and creates the behaviours last. A state's tracks run parallel to its layer's
 * targets and point into the clip's own list, which must therefore stay as it is while the plan
 * lives.
 */
#include "platform/animation/AnimatorPlan.h"

#include "platform/runtime/TypeInfo.h"

#include <algorithm>

namespace orvex {

AnimatorPlan::AnimatorPlan(const AnimatorController& controller)
{
    for (const ClipState& state : controller.states)
        AddState(state);
    // A later state may have added targets to the layer. If the first state keys two and the
    // second adds a third, the first one's tracks grow here from 2 to 3, with null at the end.
    for (State& state : states)
        state.tracks.resize(layers[state.layer].targets.size());
    for (const AnimatorTransition& transition : controller.transitions)
        AddTransition(transition);

    for (const std::string& name : controller.behaviours) {
        const TypeInfo* type = FindType(name);
        if (!type || !type->create || !type->IsA(TypeOf<StateBehaviour>()))
            Fail("'" + name + "' is no state behaviour");
        behaviours.push_back(Cast<StateBehaviour>(type->create()));
    }
}

int AnimatorPlan::FindState(int nameHash) const
{
    const auto found = std::ranges::find(states, nameHash, &State::nameHash);
    return found == states.end() ? NoState : int(found - states.begin());
}

void AnimatorPlan::AddState(const ClipState& source)
{
    if (source.layer < 0 || source.layer >= AnimatorController::LayerCount)
        Fail("the state '" + source.name + "' is on a layer that does not exist");
    Layer& layer = layers[source.layer];
    if (layer.defaultState == NoState)
        layer.defaultState = int(states.size());

    State& state = states.emplace_back();
    state.nameHash = AnimationHash(source.name);
    state.layer = source.layer;
    state.speed = source.speed;
    state.clip = source.clip;
    // The state was value-initialised, so without a clip its duration is 0 and it has no events.
    if (!source.clip)
        return;

    state.duration = source.clip->Duration();
    state.events.assign(source.clip->events.begin(), source.clip->events.end());
    // Stable, so events at the same time keep the order they have in the clip.
    std::ranges::stable_sort(state.events, {}, &ClipEvent::time);
    for (const ClipTrack& track : source.clip->tracks) {
        // When the target is new, the index equals the size, which is just where push_back puts
        // it.
        const size_t index = std::find(layer.targets.begin(), layer.targets.end(), track) - layer.targets.begin();
        if (index == layer.targets.size())
            layer.targets.push_back(track);
        state.tracks.resize(layer.targets.size());
        state.tracks[index] = &track;
    }
}

void AnimatorPlan::AddTransition(const AnimatorTransition& source)
{
    Transition transition{
        StateNamed(source.to), {}, source.atEnd || source.when.IsEmpty(), source.rewinds, source.fade};
    for (const AnimatorCondition& condition : source.when)
        transition.conditions.push_back({AnimationHash(condition.parameter), condition});

    const int layer = states[transition.to].layer;
    // The pointer stays valid because no state is added any more.
    const State* from = source.from.empty() ? nullptr : &states[StateNamed(source.from)];
    if (from && from->layer != layer)
        Fail("the states '" + source.from + "' and '" + source.to + "' are on different layers");
    // Copies are appended in the controller's order, so a transition from any state keeps its rank
    // among the others. It is also added to the state that it leads to.
    for (State& state : states) {
        if (from ? &state == from : state.layer == layer)
            state.transitions.push_back(transition);
    }
}

int AnimatorPlan::StateNamed(const std::string& name) const
{
    const int index = FindState(AnimationHash(name));
    if (index == NoState)
        Fail("a transition names the unknown state '" + name + "'");
    return index;
}

} // namespace orvex
