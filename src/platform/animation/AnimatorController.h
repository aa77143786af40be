#pragma once

#include "platform/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>

namespace orvex {

class Animator;
struct AnimatorPlan;

/// The number that stands for a state's or a parameter's name. Never 0.
constexpr int AnimationHash(std::string_view name)
{
    uint32_t hash = 2166136261u;
    for (const char character : name)
        hash = (hash ^ uint8_t(character)) * 16777619u;
    return hash == 0 ? 1 : int(hash);
}

/// Hears of every state that an animator enters and leaves. A controller names these by their reflected class.
class StateBehaviour : public Object {
public:
    static void Describe(Type<StateBehaviour>& type);

    virtual void OnStateEnter(Animator& /*animator*/, int /*nameHash*/) {}
    virtual void OnStateExit(Animator& /*animator*/, int /*nameHash*/) {}
};

ENUM(ParameterTest, IsSet, IsClear, Equals, Differs, Greater, Less);

/// Written as "Open", "MoveLeft IsClear" or "ACTION Equals 2". Parameters need no declaration, and start at 0.
struct AnimatorCondition {
    static void Describe(Type<AnimatorCondition>& type);

    bool Holds(int actual) const;

    std::string parameter;
    ParameterTest test = ParameterTest::IsSet;
    int value = 0;
};

struct ClipState {
    static void Describe(Type<ClipState>& type);

    std::string name;
    /// May be empty.
    Ref<AnimationClip> clip;
    float speed = 1;
    /// 0, or 1 for the layer that plays over it. The first state of a layer is its default.
    int layer = 0;
};

struct AnimatorTransition {
    static void Describe(Type<AnimatorTransition>& type);

    /// Empty for any state of the layer.
    std::string from = {};
    std::string to;
    /// All must hold. Taking the transition uses up the triggers among them.
    List<AnimatorCondition> when = {};
    /// Waits for the end of the clip, or of a pass of a loop. So does a transition without conditions.
    bool atEnd = false;
    /// Met in the state that it leads to, it plays the clip again. No behaviour hears of that.
    bool rewinds = false;
    /// Seconds over which the pose blends. The state changes at once.
    float fade = 0;
};

/// The state machine of an animator. It must not change once it is in use.
class AnimatorController final : public Asset {
public:
    static constexpr int LayerCount = 2;

    static void Describe(Type<AnimatorController>& type);

    /// Raises an error when a transition names an unknown state.
    const AnimatorPlan& plan() const;

    List<ClipState> states;
    /// Of those that could be taken, the first one is.
    List<AnimatorTransition> transitions;
    /// Makes each write of a parameter a request: it counts for the next update only, and the latest one wins. A state
    /// can so end with its clip although the parameter that led to it keeps its value.
    bool takesRequests = false;
    /// Names of `StateBehaviour` classes.
    List<std::string> behaviours;

private:
    mutable std::shared_ptr<const AnimatorPlan> m_plan;
};

} // namespace orvex
