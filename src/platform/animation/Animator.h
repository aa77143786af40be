#pragma once

#include "platform/animation/AnimatedValue.h"
#include "platform/animation/AnimatorPlan.h"
#include "platform/scene/Component.h"

#include <array>
#include <optional>
#include <vector>

namespace orvex {

ENUM(AnimatorClock, Scaled, Unscaled);

/// A state or a parameter, given by its name or by the `AnimationHash` of it.
struct AnimationName {
    constexpr AnimationName(int hash) : hash(hash) {}
    constexpr AnimationName(const char* name) : hash(AnimationHash(name)) {}
    constexpr AnimationName(std::string_view name) : hash(AnimationHash(name)) {}
    AnimationName(const std::string& name) : hash(AnimationHash(name)) {}

    int hash;
};

struct AnimatorStateInfo {
    bool IsName(AnimationName name) const { return name.hash == nameHash; }

    /// 0 when there is no state.
    int nameHash = 0;
    /// In seconds, at the animator's speed unless that is 0.
    float length = 0;
    /// 1 at the end of the clip; a loop counts on.
    float normalizedTime = 0;
};

/// Runs a controller on its node and those below it, between the updates and the late updates of each frame.
///
/// Every clip event that the frame's time passes is called, in order, however long the frame. Hiding the node forgets
/// the parameters and the state, and while it is hidden the animator takes no orders; disabling only pauses it.
class Animator final : public Component {
public:
    static void Describe(Type<Animator>& type);

    const Ref<AnimatorController>& controller() const { return m_controller; }
    /// Another controller starts in its default state.
    void controller(Ref<AnimatorController> value);
    float speed() const { return m_speed; }
    void speed(float value) { m_speed = value; }
    AnimatorClock clock() const { return m_clock; }
    void clock(AnimatorClock value) { m_clock = value; }

    /// Whether it has a controller and takes orders.
    bool isInitialized() const { return m_controller && activeInHierarchy(); }

    int GetInteger(AnimationName parameter) const;
    bool GetBool(AnimationName parameter) const { return GetInteger(parameter) != 0; }
    void SetInteger(AnimationName parameter, int value) { SetParameter(parameter, value, false); }
    void SetBool(AnimationName parameter, bool value) { SetParameter(parameter, value, false); }
    /// Stays set until a transition uses it.
    void SetTrigger(AnimationName parameter) { SetParameter(parameter, 1, true); }
    void ResetTrigger(AnimationName parameter) { SetParameter(parameter, 0, true); }

    bool HasState(AnimationName state) const;
    /// The seconds that a state lasts at speed 1; 0 for an unknown one.
    float LengthOf(AnimationName state) const;
    AnimatorStateInfo GetCurrentState(int layer = 0) const;

    /// Starts a state from its beginning, on whichever layer it is. An unknown one is ignored. `loop` overrules the
    /// clip.
    void Play(AnimationName state, std::optional<bool> loop = {});
    /// Forgets the parameters and the state, and takes the nodes as they now are for their rest pose.
    void Rebind();

    /// Runs the animator for a time. The engine does so once a frame.
    void Advance(float seconds);
    /// Poses the nodes as a state stands at that share of its length (0 its start, 1 its end), without its events or
    /// behaviours and without moving the animator on: the next advance poses them where the animator is. An unknown
    /// state is ignored.
    void PoseAt(AnimationName state, float share);
    /// The shares of a state's length, as `PoseAt` takes them, at which its clip has a key; none for an unknown state.
    List<float> KeySharesOf(AnimationName state) const;

private:
    struct Parameter {
        int nameHash = 0;
        int value = 0;
        bool isTrigger = false;
        /// Counts the writes since the last update; 0 when there was none.
        int writeOrder = 0;
    };

    /// Where a layer is in its state.
    struct Playback {
        int state = AnimatorPlan::NoState;
        /// The behaviours have heard of the state.
        bool isEntered = false;
        bool loops = false;
        float time = 0;
        int passes = 0;
        size_t nextEvent = 0;
        float fadeSeconds = 0;
        float fadeTime = 0;
    };

    struct Layer : Playback {
        /// One for each target of the plan's layer, once bound.
        std::vector<AnimatedValue> values;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// The same as `SetTrigger` and `Play`, for buttons and clips.
    void Trigger(const std::string& parameter) { SetTrigger(parameter); }
    void PlayState(const std::string& state) { Play(state); }

    const AnimatorPlan::State& StateOf(const Layer& layer) const { return m_controller->plan().states[layer.state]; }
    void SetParameter(AnimationName name, int value, bool isTrigger);
    const Parameter* FindParameter(int nameHash) const;
    void Restart();
    void StartDefaultStates();

    const AnimatorPlan::Transition* ChooseTransition(const Layer& layer, bool atEnd) const;
    void UseUpTriggers(const AnimatorPlan::Transition& transition);
    void TakeTransitions();
    void Take(Layer& layer, const AnimatorPlan::Transition& transition);
    void Switch(Layer& layer, int state, float fade);
    void Start(Layer& layer, int state, float fade);
    void Notify(void (StateBehaviour::*hook)(Animator&, int), int nameHash);

    void Run(Layer& layer, float seconds);
    /// False when a method that it called has changed the state.
    bool CallEvents(Layer& layer);
    void Pose(int layerIndex);

    Ref<AnimatorController> m_controller;
    float m_speed = 1;
    AnimatorClock m_clock = AnimatorClock::Scaled;

    std::vector<Parameter> m_parameters;
    int m_writes = 0;
    std::array<Layer, AnimatorController::LayerCount> m_layers;
    /// Changes with any state, so that a step can tell that foreign code has interfered.
    uint32_t m_changes = 0;
};

} // namespace orvex
