/*
 * Checks which calls, written as text, count as calls of a bound event, first through a component
 * that holds the event and then on a single binding. Bell declares its event to reflection beside
 * a plain list of nodes, so the search also meets a field without bindings.
 */
#include "platform/scene/BoundEvent.h"
#include "Probe.h"
#include "platform/runtime/Reflect.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace orvex {

/// A component whose template binds a method to its event, beside a list that holds no bindings.
class Bell : public Component {
public:
    static void Describe(Type<Bell>& type);

    List<Handle<Node>> hangers;
    BoundEvent<> onRing;
};

REFLECT(Bell, Component)
{
    FIELDS(hangers, onRing);
}

namespace {

TEST(BoundCalls, AreFoundByTheMethodWithOrWithoutItsTypeAndItsArgument)
{
    World world;
    const auto probe = Probe::Make("probe");
    const auto bell = probe->node()->AddComponent<Bell>();
    bell->hangers.Add(probe->node());
    // The argument is kept as text: "Ring(2)" matches it, while "Ring(3)" and the empty brackets
    // of "Probe.Ring()" do not.
    bell->onRing.bindings.Add({.target = probe, .method = "Ring", .constant = "2"});

    for (const char* call : {"Ring", "Probe.Ring", "Ring(2)", "Probe.Ring(2)"})
        EXPECT_TRUE(BindsCall(*bell, call)) << call;
    // The type in a call is the target's, Probe, not that of Bell, which holds the event. Case
    // counts too.
    for (const char* call : {"Knock", "Bell.Ring", "Ring(3)", "Probe.Ring()", "Probe.", "ring"})
        EXPECT_FALSE(BindsCall(*bell, call)) << call;
    EXPECT_FALSE(BindsCall(*probe, "Ring")) << "a component without bound events binds nothing";
}

TEST(BoundCalls, ABindingWithoutAnArgumentMatchesEmptyBrackets)
{
    const MethodBinding binding{.method = "Ring"};
    EXPECT_TRUE(IsCallOf(binding, "Ring"));
    EXPECT_TRUE(IsCallOf(binding, "Ring()"));
    EXPECT_FALSE(IsCallOf(binding, ".Ring")) << "a binding without a target has no type to name";
}

} // namespace
} // namespace orvex
