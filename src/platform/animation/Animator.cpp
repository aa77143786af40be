/*
 * Plays a controller's states on its layers and poses the node by them. Once a frame
 * AdvanceAnimators moves the enabled animators on: default states start, transitions are taken,
 * and then each layer runs through its time, calling events and hooks, before its values are
 * applied. Parameters set in between wait for the next choice of a transition. Events and hooks
 * can call back into the animator, so Start and Restart count up m_changes, and Run, CallEvents
 * and Pose compare it to learn that the state they work on is out of date.
 */
#include "platform/animation/Animator.h"

#include "platform/runtime/Reflect.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

#include <charconv>
#include <utility>

namespace orvex {

namespace {

constexpr int NoState = AnimatorPlan::NoState;
/// Ends a frame's run through states that take no time.
constexpr int MaxInstantStates = 8;
/// A shorter clip does not loop.
constexpr float ShortestLoop = 0.001f;

List<Handle<Animator>> enabledAnimators;

void AdvanceAnimators()
{
    // Works on a copy, since events and hooks may enable or disable animators, which edits the
    // list. The check below leaves out those that have gone or stopped meanwhile.
    for (const Handle<Animator>& animator : List(enabledAnimators)) {
        if (!animator || !animator->isActiveAndEnabled())
            continue;
        const bool isScaled = animator->clock() == AnimatorClock::Scaled;
        Guard(animator.get(), [&] { animator->Advance(isScaled ? Time::deltaTime() : Time::unscaledDeltaTime()); });
    }
}

const FrameStep step(Phase::Animation, "animation", &AdvanceAnimators);

void Call(Component& receiver, const MethodInfo& method, const std::string& argument)
{
    if (!method.parameter || method.parameter->kind == Kind::String)
        return CallMethod(receiver, method, Value::Of(argument));
    double number = 0;
    // Text that is no number leaves the 0 in place, and 2.7 for an int method becomes 2.
    std::from_chars(argument.data(), argument.data() + argument.size(), number);
    int64_t whole = Math::TruncateToLong(number);
    CallMethod(receiver, method, method.parameter->isInteger() ? Value::Of(whole) : Value::Of(number));
}

void Raise(const Handle<Node>& node, const ClipEvent& event)
{
    // The node and the count are looked at again in each round, because a called method may
    // destroy the node or change its components.
    for (int i = 0; node && i < node->componentCount(); ++i) {
        Component& receiver = node->componentAt(i);
        const TypeInfo* type = FindType(receiver);
        if (const MethodInfo* method = type ? type->FindMethod(event.method) : nullptr)
            Guard({&receiver, event.method}, [&] { Call(receiver, *method, event.argument); });
    }
}

} // namespace

REFLECT(Animator, Component)
{
    FIELDS(m_controller, m_speed, m_clock);
    METHODS(Trigger, PlayState);
}

void Animator::controller(Ref<AnimatorController> value)
{
    if (value == m_controller)
        return;
    Rebind();
    m_controller = std::move(value);
}

int Animator::GetInteger(AnimationName parameter) const
{
    const Parameter* found = FindParameter(parameter.hash);
    return found ? found->value : 0;
}

bool Animator::HasState(AnimationName state) const
{
    return m_controller && m_controller->plan().FindState(state.hash) != NoState;
}

float Animator::LengthOf(AnimationName state) const
{
    if (!HasState(state))
        return 0;
    const AnimatorPlan& plan = m_controller->plan();
    const AnimatorPlan::State& found = plan.states[plan.FindState(state.hash)];
    return found.speed > 0 ? found.duration / found.speed : found.duration;
}

AnimatorStateInfo Animator::GetCurrentState(int layerIndex) const
{
    if (!m_controller || layerIndex < 0 || layerIndex >= AnimatorController::LayerCount)
        return {};
    const AnimatorPlan& plan = m_controller->plan();
    const Layer& layer = m_layers[layerIndex];
    const int index = layer.state == NoState ? plan.layers[layerIndex].defaultState : layer.state;
    if (index == NoState)
        return {};

    const AnimatorPlan::State& state = plan.states[index];
    const float progress = state.duration > 0 ? layer.time / state.duration : 1;
    // The whole part counts finished passes: 0.5 seconds into a 2-second clip on the third pass
    // gives 2.25.
    return {state.nameHash, LengthOf(state.nameHash) / (m_speed > 0 ? m_speed : 1), float(layer.passes) + progress};
}

void Animator::Play(AnimationName state, std::optional<bool> loop)
{
    if (!isInitialized() || !HasState(state))
        return;
    const int index = m_controller->plan().FindState(state.hash);
    Layer& layer = m_layers[m_controller->plan().states[index].layer];
    Switch(layer, index, 0);
    // A hook called by Switch may already have moved the layer on, and the wish is not meant for
    // that other state.
    if (loop && layer.state == index)
        layer.loops = *loop && StateOf(layer).duration >= ShortestLoop;
}

void Animator::Rebind()
{
    Restart();
    for (Layer& layer : m_layers)
        layer.values.clear();
}

void Animator::Advance(float seconds)
{
    if (!isInitialized())
        return;
    // A clip event may swap the controller whose event it is.
    const Ref<AnimatorController> running = m_controller;
    StartDefaultStates();
    TakeTransitions();
    for (int i = 0; i < AnimatorController::LayerCount; ++i) {
        Run(m_layers[i], Math::Max(seconds * m_speed, 0));
        Pose(i);
    }
}

// Shows one moment of a state without clip events or state hooks, then restores the layer's own
// playback. With both fade numbers at 0, Pose uses full weight.
void Animator::PoseAt(AnimationName state, float share)
{
    if (!isInitialized() || !HasState(state))
        return;
    const int index = m_controller->plan().FindState(state.hash);
    const int layerIndex = m_controller->plan().states[index].layer;
    Layer& layer = m_layers[layerIndex];
    const Playback kept = layer;
    layer.state = index;
    layer.time = m_controller->plan().states[index].duration * Math::Clamp(share, 0.0f, 1.0f);
    layer.fadeTime = layer.fadeSeconds = 0;
    Pose(layerIndex);
    static_cast<Playback&>(layer) = kept;
}

List<float> Animator::KeySharesOf(AnimationName state) const
{
    List<float> shares;
    if (!HasState(state))
        return shares;
    const AnimatorPlan& plan = m_controller->plan();
    const AnimatorPlan::State& found = plan.states[plan.FindState(state.hash)];
    if (!found.clip || found.duration <= 0)
        return shares;
    for (const ClipTrack& track : found.clip->tracks) {
        for (const ClipKey& key : track.keys)
            shares.Add(key.time / found.duration);
    }
    return shares;
}

void Animator::OnEnable()
{
    enabledAnimators.Add(this);
}

void Animator::OnDisable()
{
    enabledAnimators.Remove(this);
    // With only the component switched off, playback stays and goes on later; a hidden node starts
    // anew.
    if (!activeInHierarchy())
        Restart();
}

void Animator::SetParameter(AnimationName name, int value, bool isTrigger)
{
    if (!isInitialized())
        return;
    auto found = std::ranges::find(m_parameters, name.hash, &Parameter::nameHash);
    if (found == m_parameters.end())
        found = m_parameters.emplace(found);
    *found = {name.hash, value, isTrigger, ++m_writes};
}

const Animator::Parameter* Animator::FindParameter(int nameHash) const
{
    const auto found = std::ranges::find(m_parameters, nameHash, &Parameter::nameHash);
    return found == m_parameters.end() ? nullptr : &*found;
}

void Animator::Restart()
{
    ++m_changes;
    m_parameters.clear();
    for (Playback& playback : m_layers)
        playback = {};
}

void Animator::StartDefaultStates()
{
    for (int i = 0; i < AnimatorController::LayerCount; ++i) {
        const int state = m_controller->plan().layers[i].defaultState;
        if (m_layers[i].state == NoState && state != NoState)
            Start(m_layers[i], state, 0);
    }
}

// Outside request mode, the first transition that holds wins. In request mode the one with the
// latest written condition wins: if Walk is written first and Jump second and both transitions
// hold, the Jump one is taken, and one whose conditions were not written since the last
// TakeTransitions stays out. The end of a state goes by the first rule in both modes.
const AnimatorPlan::Transition* Animator::ChooseTransition(const Layer& layer, bool atEnd) const
{
    const bool takesRequests = m_controller->takesRequests && !atEnd;
    if (layer.state == NoState || (takesRequests && m_writes == 0))
        return nullptr;

    const AnimatorPlan::Transition* requested = nullptr;
    int latestWrite = 0;
    for (const AnimatorPlan::Transition& transition : StateOf(layer).transitions) {
        bool holds = transition.atEnd == atEnd;
        bool hasTrigger = false;
        int write = 0;
        for (auto condition = transition.conditions.begin(); holds && condition != transition.conditions.end();
             ++condition) {
            const Parameter* found = FindParameter(condition->parameterHash);
            const Parameter parameter = found ? *found : Parameter();
            holds = condition->test.Holds(parameter.value);
            hasTrigger |= parameter.isTrigger;
            write = Math::Max(write, parameter.writeOrder);
        }
        // A condition that simply goes on holding must not keep the state from its other transitions.
        if (holds && !takesRequests && (transition.to != layer.state || hasTrigger || atEnd))
            return &transition;
        if (holds && takesRequests && write > latestWrite) {
            requested = &transition;
            latestWrite = write;
        }
    }
    return requested;
}

void Animator::UseUpTriggers(const AnimatorPlan::Transition& transition)
{
    for (const AnimatorPlan::Condition& condition : transition.conditions) {
        std::erase_if(m_parameters, [&](const Parameter& parameter) {
            return parameter.isTrigger && parameter.nameHash == condition.parameterHash;
        });
    }
}

void Animator::TakeTransitions()
{
    std::array<const AnimatorPlan::Transition*, AnimatorController::LayerCount> chosen;
    // All layers choose before any transition is taken, so one trigger can move several layers;
    // taken one by one, the first would use it up.
    for (size_t i = 0; i < chosen.size(); ++i)
        chosen[i] = ChooseTransition(m_layers[i], false);

    // Cleared before Take, so that what its hooks write counts as a new request next frame.
    m_writes = 0;
    for (Parameter& parameter : m_parameters) {
        parameter.writeOrder = 0;
        // In request mode a trigger that no transition took ends here; otherwise it waits until
        // one does.
        if (parameter.isTrigger && m_controller->takesRequests)
            parameter.value = 0;
    }

    for (size_t i = 0; i < chosen.size(); ++i) {
        if (chosen[i] && m_layers[i].state != NoState)
            Take(m_layers[i], *chosen[i]);
    }
}

void Animator::Take(Layer& layer, const AnimatorPlan::Transition& transition)
{
    UseUpTriggers(transition);
    // A transition back to the same state before its end rewinds quietly: the entered flag is
    // kept, so hooks hear of no exit and no second entry. At the end it counts as a real change.
    if (transition.to != layer.state || transition.atEnd) {
        Switch(layer, transition.to, transition.fade);
    } else if (transition.rewinds) {
        const bool isEntered = layer.isEntered;
        Start(layer, transition.to, transition.fade);
        layer.isEntered = isEntered;
    }
}

void Animator::Switch(Layer& layer, int state, float fade)
{
    // Start overwrites the layer, so the name is taken first. A state left before its entry was
    // announced gets no exit call, and that call comes last because a hook may switch again.
    const int left = layer.isEntered ? StateOf(layer).nameHash : 0;
    Start(layer, state, fade);
    if (left != 0)
        Notify(&StateBehaviour::OnStateExit, left);
}

void Animator::Start(Layer& layer, int index, float fade)
{
    ++m_changes;
    const AnimatorPlan::State& state = m_controller->plan().states[index];
    // What is not named here returns to its default, while the layer's bound values stay and fade
    // from what they show now.
    static_cast<Playback&>(layer) = {
        .state = index,
        .loops = state.clip && state.clip->loop && state.duration >= ShortestLoop,
        .fadeSeconds = fade,
    };
    for (AnimatedValue& value : layer.values)
        value.BeginFade();
}

void Animator::Notify(void (StateBehaviour::*hook)(Animator&, int), int nameHash)
{
    // Keeps the behaviours alive if a hook swaps the controller.
    const Ref<AnimatorController> controller = m_controller;
    for (const Ref<StateBehaviour>& behaviour : controller->plan().behaviours)
        Guard(behaviour.get(), [&] { (*behaviour.*hook)(*this, nameHash); });
}

void Animator::Run(Layer& layer, float seconds)
{
    for (int instantStates = 0; layer.state != NoState && instantStates < MaxInstantStates;) {
        const AnimatorPlan::State& state = StateOf(layer);
        const uint32_t changes = m_changes;
        if (!std::exchange(layer.isEntered, true))
            Notify(&StateBehaviour::OnStateEnter, state.nameHash);
        // A speed of 0 holds the state: no time passes, no events are called and its end is not
        // reached.
        if (changes != m_changes || state.speed <= 0)
            return;

        // At 0.9 of a 1-second state with speed 2, the end is 0.05 seconds away, so a step of 0.2
        // leaves 0.15 for what follows. A finished state that stays is 0 seconds from its end, so
        // each later Run looks again for a way out.
        const float secondsToEnd = (state.duration - layer.time) / state.speed;
        const bool reachesEnd = seconds >= secondsToEnd;
        layer.time = reachesEnd ? state.duration : layer.time + seconds * state.speed;
        layer.fadeTime += seconds;
        if (!CallEvents(layer) || !reachesEnd)
            return;

        // What is left of the frame belongs to whatever comes next.
        seconds -= secondsToEnd;
        // Without this count, zero-length states that lead to each other would never use up the
        // frame.
        instantStates += state.duration < ShortestLoop;
        if (const AnimatorPlan::Transition* transition = ChooseTransition(layer, true)) {
            Take(layer, *transition);
        } else if (layer.loops) {
            layer.time = 0;
            layer.nextEvent = 0;
            ++layer.passes;
        } else {
            return;
        }
    }
}

bool Animator::CallEvents(Layer& layer)
{
    const uint32_t changes = m_changes;
    const std::vector<ClipEvent>& events = StateOf(layer).events;
    // Run stops the time at the duration before it comes here, so an event at the very end is
    // still called before the next pass starts.
    while (changes == m_changes && layer.nextEvent < events.size() && events[layer.nextEvent].time <= layer.time)
        Raise(node(), events[layer.nextEvent++]);
    return changes == m_changes;
}

void Animator::Pose(int layerIndex)
{
    Layer& layer = m_layers[layerIndex];
    if (layer.state == NoState)
        return;
    const std::vector<ClipTarget>& targets = m_controller->plan().layers[layerIndex].targets;
    // Binds targets on first use in the plan's order, so that values[i], targets[i] and tracks[i]
    // belong together. The empty value goes in first, so a target that fails to bind keeps its
    // place and animates nothing.
    while (layer.values.size() < targets.size()) {
        const ClipTarget& target = targets[layer.values.size()];
        AnimatedValue& value = layer.values.emplace_back();
        Guard(this, [&] { value = AnimatedValue(*node(), target); });
    }

    const std::vector<const ClipTrack*>& tracks = StateOf(layer).tracks;
    // At 0.05 seconds into a 0.2-second fade, the new state weighs 0.25.
    const float weight = layer.fadeTime < layer.fadeSeconds ? layer.fadeTime / layer.fadeSeconds : 1;
    // Showing or hiding a node runs foreign code.
    const uint32_t changes = m_changes;
    for (size_t i = 0; changes == m_changes && i < layer.values.size(); ++i)
        layer.values[i].Apply(tracks[i], layer.time, weight);
}

} // namespace orvex
