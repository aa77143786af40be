/*
 * Runs animators frame by frame in a test world and compares what they did with an exact record.
 * Clips and controllers are written as XML, packed by a Workshop and loaded as a template, whose
 * instance carries a Puppet beside its Animator. Clip events call the Puppet's methods and
 * PuppetStates reports state changes to it, so both end up in one log in the order in which they
 * happened. Start has to come before Step unless the test sets the puppet itself, because Step
 * reads and empties that log. The last two tests drive a SkeletonGraphic and a CameraRail in the
 * same world.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/CameraRail.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"
#include "support/Workshop.h"

#include <gmock/gmock.h>

namespace orvex {

/// Writes down what an animator does to it.
class Puppet final : public Component {
public:
    static void Describe(Type<Puppet>& type);

    void Count(int number) { log += Concat(" int:", number); }
    void Weigh(float weight) { log += Concat(" float:", weight); }
    void Say(const std::string& text) { log += " " + text; }
    // Destroys the node that also holds the Animator, so an event that calls this removes its
    // caller in the middle of a frame.
    void Vanish() { DestroyImmediate(node()); }
    void OnFieldsChanged() override { ++changes; }

    std::string log;
    Color m_tint = Color::white;
    int changes = 0;
};

REFLECT(Puppet, Component)
{
    // Clips address this field as "Puppet.tint", without the prefix.
    FIELDS(m_tint);
    METHODS(Count, Weigh, Say, Vanish);
}

// Logs "+" and the name for a state entered, "-" and the name for one left. The callbacks get only
// a hash, so Note hashes the name of each state of the controller until one matches, and it needs
// a Puppet on the animator's node.
class PuppetStates final : public StateBehaviour {
public:
    static void Describe(Type<PuppetStates>& type);

    void OnStateEnter(Animator& animator, int state) override { Note(animator, "+", state); }
    void OnStateExit(Animator& animator, int state) override { Note(animator, "-", state); }

private:
    static void Note(Animator& animator, const std::string& sign, int hash)
    {
        for (const ClipState& state : animator.controller()->states) {
            if (AnimationHash(state.name) == hash)
                animator.GetComponent<Puppet>()->Say(sign + state.name);
        }
    }
};

REFLECT(PuppetStates, StateBehaviour) {}

namespace {

struct Animation : testing::Test {
    /// Packs a puppet with a child "Arm", driven by a controller with these attributes and elements.
    Ref<Template> Pack(const std::string& attributes, const std::string& controller)
    {
        // Lives only for this call; the returned reference keeps the template for the caller.
        const Workshop workshop(world);
        workshop.Write("content/Puppet.xml",
                       R"(<Content folder="Test"><Asset class="AnimatorController" name="Puppet.controller" )" +
                           attributes + ">" + controller + R"(</Asset><Template name="Puppet">
            <Node component="Animator Puppet" controller="Puppet.controller" unbound="Count Weigh Say Vanish">
              <Node name="Arm" position="1 0 0"/>
            </Node></Template></Content>)");
        return workshop.Open()->Load<Template>("Test/Puppet.prefab");
    }

    void Start(const std::string& attributes, const std::string& controller)
    {
        // The other two handles are found through the animator, so it has to be set first.
        animator = Instantiate(Pack(attributes, controller))->GetComponent<Animator>();
        puppet = animator->GetComponent<Puppet>();
        arm = animator->node()->Find("Arm");
    }

    /// What happened in one frame.
    std::string Step(float seconds)
    {
        world.Step(seconds);
        // Leaves the log empty, so each step returns just what was logged since the one before.
        return std::exchange(puppet->log, "");
    }

    // Declared first and therefore destroyed last, after the handles to what lives in it.
    World world;
    Handle<Animator> animator;
    Handle<Puppet> puppet;
    Handle<Node> arm;
};

const std::string kWatched = R"(behaviours="PuppetStates" )";
// The transitions without a "from" are taken here from whatever state is playing, while the one
// from Swing has no condition and waits for the clip to end. One step of 0.25 s can thus enter
// Swing, hit at 0.1, end at 0.2 and be back in Idle.
const std::string kFighter = R"(
    <states name="Idle"><clip length="0.1" loop="true"/></states>
    <states name="Swing"><clip length="0.2"><events time="0.1" method="Say" argument="hit"/></clip></states>
    <states name="Dead"/>
    <transitions to="Dead" when="Mood Equals 5"/>
    <transitions to="Swing" when="Swing" rewinds="true"/>
    <transitions from="Swing" to="Idle"/>)";

// At speed 2 the frame of 0.19 s covers 0.38 s of clip time. Once uses 0.1 of it and Loop gets the
// other 0.28, which passes its event at 0.05, 0.15 and 0.25, hence three laps and a normalized
// time of 2.8. The events of Once are listed out of order but happen by time, those at the very
// start and end included, and the method that nobody has stops none of the later ones.
TEST_F(Animation, ALongFrameSkipsNoEventOfAnyStateOrPass)
{
    Start("", R"(
        <states name="Once"><clip length="0.1">
          <events time="0.1" method="Say" argument="end"/>
          <events time="0" method="Count" argument="7"/>
          <events time="0.05" method="Weigh" argument="0.5"/>
          <events time="0.06" method="NobodyHasThis"/>
        </clip></states>
        <states name="Loop"><clip length="0.1" loop="true"><events time="0.05" method="Say" argument="lap"/></clip></states>
        <transitions from="Once" to="Loop"/>)");
    animator->speed(2);
    EXPECT_EQ(Step(0.19f), " int:7 float:0.5 end lap lap lap");
    EXPECT_TRUE(animator->GetCurrentState().IsName("Loop"));
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 2.8f, 0.01f);
    // The length is given as played: 0.1 s at speed 2.
    EXPECT_FLOAT_EQ(animator->GetCurrentState().length, 0.05f);
}

TEST_F(Animation, ParametersDriveTheStatesAndShowingRestartsThem)
{
    Start(kWatched, kFighter);
    // Idle passes its end twice in this step, and a loop neither leaves nor enters its state.
    EXPECT_EQ(Step(0.25f), " +Idle");
    animator->SetTrigger("Swing");
    EXPECT_EQ(Step(0.25f), " -Idle +Swing hit -Swing +Idle");
    animator->SetInteger("Mood", 5);
    EXPECT_EQ(Step(0.25f), " -Idle +Dead");

    // Switching the component off and on keeps the state, so nothing is entered again.
    animator->enabled(false);
    animator->enabled(true);
    EXPECT_EQ(Step(0.25f), "");
    // Switching the node off and on starts afresh in Idle. Neither the Mood of 5 nor the trigger
    // set meanwhile survives, or the step would go on to Dead or Swing.
    animator->SetActive(false);
    animator->SetTrigger("Swing");
    animator->SetActive(true);
    EXPECT_EQ(Step(0.25f), " +Idle");
}

// With takesRequests the order of the calls decides, not the order of the transitions: Dead is
// listed first, yet Swing, asked for last, wins.
TEST_F(Animation, TheLatestRequestWinsAndARepeatedOneRewindsUnheard)
{
    Start(kWatched + R"(takesRequests="true")", kFighter);
    animator->SetInteger("Mood", 5);
    animator->SetTrigger("Swing");
    EXPECT_EQ(Step(0.15f), " +Swing hit");
    // Rewinds Swing from 0.15 to 0, so the hit at 0.1 comes again but no exit or entry is logged.
    // The next step reaches 0.3, past the end at 0.2.
    animator->SetTrigger("Swing");
    EXPECT_EQ(Step(0.15f), " hit");
    EXPECT_EQ(Step(0.15f), " -Swing +Idle");

    animator->SetTrigger("Swing");
    // Setting the same 5 again counts as a new request, although the step before ended in Idle
    // with Mood last set to 5.
    animator->SetInteger("Mood", 5);
    EXPECT_EQ(Step(0.15f), " -Idle +Dead");
    EXPECT_EQ(Step(0.15f), "") << "the trigger that lost is gone";
}

TEST_F(Animation, OnlyTheUnscaledClockRunsInAStoppedWorld)
{
    Start("", kFighter);
    Time::timeScale(0);
    // Play takes effect in the stopped world, but Swing stays at 0 until the clock is changed;
    // 0.15 s of unscaled time then pass the hit at 0.1.
    animator->Play("Swing");
    EXPECT_EQ(Step(0.15f), "");
    animator->clock(AnimatorClock::Unscaled);
    EXPECT_EQ(Step(0.15f), " hit");
}

// Relative keys add to the place that the template gave the arm, (1, 0, 0), so halfway to (0, 4,
// 0) it stands at (1, 2, 0).
TEST_F(Animation, ClipsKeyPosesFlagsAndFieldsAndFadeBackToRest)
{
    Start("", R"(
        <states name="Wave"><clip>
          <tracks path="Arm" property="Position" relative="true" ease="Linear" keys="0 0 0 0, 0.2 0 4 0"/>
          <tracks path="Arm" property="Active" keys="0 1, 0.15 0"/>
          <tracks property="Field" field="Puppet.tint" keys="0 1 1 1 1, 0.2 0 0 1 0"/>
        </clip></states>
        <states name="Rest"/>
        <states name="Grow" layer="1"><clip><tracks path="Arm" property="Scale" keys="0 3 3 3"/></clip></states>
        <transitions to="Rest" when="Tired" fade="0.2"/>)");
    Step(0.1f);
    EXPECT_EQ(arm->localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(puppet->m_tint, Color(0.5f, 0.5f, 1, 0.5f));
    // Goes from 0.1 to 0.3, past the last key at 0.2, and so writes the final values. The step
    // after it must not count as a change.
    Step(0.2f);
    Step(0.2f);
    EXPECT_FALSE(arm->activeSelf());
    EXPECT_EQ(puppet->changes, 2) << "a clip that has ended writes nothing more";

    animator->SetBool("Tired", true);
    // The fade is at 0.15 of 0.2, so a quarter of the lift of 4 is left. The next step completes
    // it, and the arm is active again as in the template.
    Step(0.15f);
    EXPECT_EQ(arm->localPosition(), Vector3(1, 1, 0));
    Step(0.15f);
    EXPECT_EQ(arm->localPosition(), Vector3(1, 0, 0));
    EXPECT_TRUE(arm->activeSelf());
    // Layer 1 runs its own state, so the fade on the first layer leaves the scale alone.
    EXPECT_EQ(arm->localScale(), Vector3(3, 3, 3));
    EXPECT_TRUE(animator->GetCurrentState(1).IsName("Grow"));
}

// PoseAt shows a state without playing it: the pose is built from rest, not on top of the current
// one, and the playing state keeps its time.
TEST_F(Animation, AStateIsPosedAtAShareOfItsLengthWithoutItsEventsAndTheAnimatorCarriesOn)
{
    Start(kWatched, R"(
        <states name="Idle"><clip length="1" loop="true">
          <tracks path="Arm" property="Position" relative="true" ease="Linear" keys="0 0 0 0, 1 0 1 0"/>
        </clip></states>
        <states name="Swing"><clip length="0.4">
          <tracks path="Arm" property="Position" relative="true" ease="Linear" keys="0 0 0 0, 0.4 0 0 8"/>
          <events time="0.2" method="Say" argument="hit"/>
        </clip></states>)");
    EXPECT_EQ(Step(0.25f), " +Idle");
    EXPECT_EQ(arm->localPosition(), Vector3(1, 0.25f, 0));

    // Half of 0.4 s is 0.2, where the z key has reached 4. The event at that very time stays
    // silent.
    animator->PoseAt("Swing", 0.5f);
    EXPECT_EQ(arm->localPosition(), Vector3(1, 0, 4)) << "halfway through the swing, which leaves the idle's lift";
    animator->PoseAt("Swing", 2);
    EXPECT_EQ(arm->localPosition(), Vector3(1, 0, 8)) << "a share past the end is the end";
    // An unknown state leaves the pose as it was.
    animator->PoseAt("Nowhere", 0.5f);
    EXPECT_EQ(arm->localPosition(), Vector3(1, 0, 8));
    // Reads the log directly, since a step would mix in what the next frame does.
    EXPECT_EQ(puppet->log, "") << "no event, and no state entered or left";

    EXPECT_EQ(Step(0.25f), "");
    EXPECT_TRUE(animator->GetCurrentState().IsName("Idle"));
    EXPECT_EQ(arm->localPosition(), Vector3(1, 0.5f, 0)) << "the idle goes on from where it was";
}

TEST_F(Animation, AMissingTargetIsReportedOnceAndAnEventMayDestroyTheAnimator)
{
    Start("", R"(<states name="Last"><clip>
          <tracks path="Tail" keys="0 1 1 1"/>
          <events time="0.1" method="Vanish"/><events time="0.11" method="Say"/>
        </clip></states>)");
    // In frames of 0.04 s the track misses its node several times but gives one error. Both events
    // fall into the third frame, from 0.08 to 0.12, so the second comes due after the first has
    // destroyed the puppet.
    const List<std::string> errors = world.CaptureErrors([&] { world.RunSeconds(0.2f, 0.04f); });
    // Asserted, because the next line reads the first error.
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_THAT(errors[0], testing::HasSubstr("'Tail'"));
    EXPECT_FALSE(animator);
}

TEST_F(Animation, ThePackerRefusesAControllerThatCannotRun)
{
    // Each controller is paired with a part of the error that must name the culprit: an unknown
    // state, node, field or method.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<states name="A"/><transitions to="B"/>)", "unknown state 'B'"},
        {R"(<states name="A"><clip><tracks path="Tail"/></clip></states>)", "missing node 'Tail'"},
        {R"(<states name="A"><clip><tracks property="Field" field="Animator.tint"/></clip></states>)",
         "'Animator.tint'"},
        {R"(<states name="A"><clip><events method="Sing"/></clip></states>)", "declares 'Sing'"},
    };
    const Workshop workshop(world);
    for (const auto& [controller, error] : cases) {
        // Overwrites the file of the case before, so one faulty controller is packed at a time.
        workshop.Write("content/Odd.xml", R"(<Content folder="Test"><Template name="Odd"><Animator><controller>)" +
                                              controller + "</controller></Animator></Template></Content>");
        EXPECT_THAT(workshop.Errors(), testing::HasSubstr(error));
    }
}

TEST_F(Animation, ASkeletonGraphicPlaysTheClipsOfItsData)
{
    const Ref<Template> data = Pack("", R"(<states name="still"/>
        <states name="wave"><clip length="0.1"><events method="Say" argument="wave"/></clip></states>)");
    const Handle<SkeletonGraphic> graphic = Node::Create()->AddComponent<SkeletonGraphic>();
    // Set twice and then copied, the graphic must still have a single child for its data.
    graphic->data(data);
    graphic->data(data);
    EXPECT_EQ(Instantiate(graphic->node())->childCount(), 1);
    EXPECT_FLOAT_EQ(graphic->ClipLength("wave"), 0.1f);
    EXPECT_EQ(graphic->ClipLength("bow"), 0);

    // Start is not used here, so the puppet that Step reads is looked up below the graphic.
    puppet = graphic->GetComponentInChildren<Puppet>();
    graphic->Play("wave", false);
    EXPECT_EQ(Step(0.25f), " wave");
    graphic->SetActive(false);
    // What is asked of an inactive graphic holds once it is active. At half speed 0.25 s are 0.125
    // s of the clip, which pass the event at 0 and again at 0.1.
    graphic->Play("wave", true);
    graphic->timeScale(0.5f);
    graphic->SetActive(true);
    EXPECT_EQ(Step(0.25f), " wave wave");
}

TEST_F(Animation, ARailCarriesItsRiderThroughItsPoints)
{
    const Handle<CameraRail> rail = Node::Create()->AddComponent<CameraRail>();
    rail->node()->position({100, 0, 0});
    rail->points({{0, 0, 0}, {0, 5, 10}, {10, 5, 10}});
    // Points are relative to the rail's node. A fraction counts points, not distance: 0.5 is the
    // middle one, though the stretches are about 11.2 and 10 long.
    EXPECT_EQ(rail->PositionAt(0.5f), Vector3(100, 5, 10));
    EXPECT_NEAR(rail->NearestFraction(rail->PositionAt(0.37f)), 0.37f, 0.001f);
    // Beyond the rail the nearest place is its end.
    EXPECT_EQ(rail->NearestFraction({500, 0, 0}), 1);

    rail->rider(Node::Create());
    rail->lookTarget(Node::Create());
    rail->duration(1);
    // Longer than the ride of 1 s, so the rider has to stop at the last point. The target still
    // stands at the origin, which makes the view direction the negated position.
    world.RunSeconds(1.2f);
    EXPECT_EQ(rail->rider()->position(), Vector3(110, 5, 10));
    EXPECT_LT(Vector3::Angle(rail->rider()->forward(), -rail->rider()->position()), 0.1f);

    // Stood back, and raised, it still looks at its target, and stays so as it plays on.
    rail->lookTarget()->position({110, 5, 0});
    // The rider stands 10 in front of the target along z, so drawing back by 4 gives z 14 and
    // raising by 3 gives y 8.
    rail->drawBack(4, 3);
    world.RunSeconds(0.1f);
    EXPECT_EQ(rail->rider()->position(), Vector3(110, 8, 14));
    EXPECT_LT(Vector3::Angle(rail->rider()->forward(), Vector3(0, -3, -14)), 0.1f);
    // Takes effect without a frame, and drops the raise as well.
    rail->drawBack(0);
    EXPECT_EQ(rail->rider()->position(), Vector3(110, 5, 10));
}

} // namespace
} // namespace orvex
