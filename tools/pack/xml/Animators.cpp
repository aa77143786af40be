/*
 * Tries out an animator's controller at packing time, so that faults surface here and not in the
 * running game. It builds the plan, resolves the target of every track and looks up the method of
 * every event on the animator's node.
 */
#include "tools/pack/xml/Animators.h"

#include "platform/animation/Animator.h"

namespace orvex::pack {

namespace {

bool Takes(const Node& node, const std::string& method)
{
    for (int i = 0; i < node.componentCount(); ++i) {
        if (Value::Of(node.componentAt(i)).type().FindMethod(method))
            return true;
    }
    return false;
}

} // namespace

void CheckAnimator(Pack& pack, const Component& component, const Place& place)
{
    const auto* animator = dynamic_cast<const Animator*>(&component);
    if (!animator || !animator->controller())
        return;

    pack.Try(place, [&] {
        const AnimatorPlan plan(*animator->controller());
        for (const AnimatorPlan::Layer& layer : plan.layers) {
            // The value is dropped; the call is made for the failure it raises when a target can't
            // be resolved.
            for (const ClipTarget& target : layer.targets)
                AnimatedValue(*animator->node(), target);
        }
        for (const AnimatorPlan::State& state : plan.states) {
            for (const ClipEvent& event : state.events) {
                if (!Takes(*animator->node(), event.method))
                    Fail("no component beside the animator declares '" + event.method + "'");
            }
        }
    });
}

} // namespace orvex::pack
