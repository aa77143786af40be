/*
 * Registers the controller's data types with reflection, tests one condition against a parameter's
 * value and builds the plan of resolved names on demand.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/animation/AnimatorPlan.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(StateBehaviour) {}

REFLECT(AnimatorCondition)
{
    FIELDS(parameter, test, value);
}

REFLECT(ClipState)
{
    FIELDS(name, clip, speed, layer);
}

REFLECT(AnimatorTransition)
{
    FIELDS(from, to, when, atEnd, rewinds, fade);
}

REFLECT(AnimatorController, Asset)
{
    FIELDS(states, transitions, takesRequests, behaviours);
}

bool AnimatorCondition::Holds(int actual) const
{
    switch (test) {
    case ParameterTest::IsSet: return actual != 0;
    case ParameterTest::IsClear: return actual == 0;
    case ParameterTest::Equals: return actual == value;
    case ParameterTest::Differs: return actual != value;
    case ParameterTest::Greater: return actual > value;
    case ParameterTest::Less: return actual < value;
    }
    return false;
}

const AnimatorPlan& AnimatorController::plan() const
{
    // Built at the first call and then kept, so later changes to the states or transitions never
    // reach it. If the constructor throws, nothing is stored and the next call builds again.
    if (!m_plan)
        m_plan = std::make_shared<AnimatorPlan>(*this);
    return *m_plan;
}

} // namespace orvex
