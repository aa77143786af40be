/*
 * Follows nodes and components through their lives, mostly by the log that all probes share, in
 * which the order of entries is what counts. Each test makes its World before any node and then
 * moves time on by steps of the world. TakeLog empties the log, so a call whose result is dropped
 * only clears away what the setup wrote. Actions attached to a probe run inside its hooks, which
 * is how the tests destroy, hide or move things in the middle of a frame.
 */
#include "Probe.h"
#include "platform/runtime/Event.h"
#include "platform/scene/ComponentCast.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "support/World.h"

#include <gmock/gmock.h>

#include <functional>

namespace orvex {
namespace {

using testing::ElementsAre;

TEST(Hooks, RunInTheirOrderOverAComponentsLife)
{
    World world;
    const auto probe = Probe::Make("a");
    probe->logsUpdates = true;
    EXPECT_EQ(Probe::TakeLog(), "a.create a.enable");

    // A frame of 0.05 s holds two fixed steps here, and the start hook comes before the first of
    // them.
    world.Step(0.05f);
    EXPECT_EQ(Probe::TakeLog(), "a.start a.fixed a.fixed a.update a.late");

    // With game time standing still no fixed step falls due, so the last frame logs only the
    // update and the late update.
    Time::timeScale(0);
    // Destroy takes effect later than the call: the handle still holds the probe, which gets one
    // more update before its disable and destroy hooks, and only then reads as empty.
    Destroy(probe->node());
    EXPECT_TRUE(probe);
    world.Step(0.05f);
    EXPECT_EQ(Probe::TakeLog(), "a.update a.late a.disable a.destroy");
    EXPECT_FALSE(probe);
}

TEST(Hooks, ANodeThatWasNeverActiveGetsNoneYetTakesCalls)
{
    World world;
    const auto parent = Node::Create("hidden");
    parent->SetActive(false);
    const auto probe = Probe::Make("a", parent);

    // The call by name reaches the probe although it has had no create hook. Having never been
    // created, it gets no destroy hook either, so "a.ring" is the whole log.
    EXPECT_TRUE(probe->node()->CallMethod("Ring"));
    EXPECT_EQ(parent->GetComponentInChildren<Component>(), probe);
    // The search through the scenes passes over hidden nodes, unlike the search from the parent
    // above.
    EXPECT_FALSE(SceneManager::FindComponent<Probe>());
    DestroyImmediate(parent);
    EXPECT_EQ(Probe::TakeLog(), "a.ring");
}

TEST(Hooks, EnablesAndDisablesAlternateWhenAHookHidesTheTree)
{
    World world;
    const auto parent = Probe::Make("parent");
    Probe::Make("child", parent->node());
    parent->SetActive(false);
    Probe::TakeLog();

    // The hook hides the tree while it is still being shown. The parent's disable follows its
    // enable at once, and the child, whose turn had not come, gets neither.
    parent->actions.Set("enable", [&] { parent->SetActive(false); });
    parent->SetActive(true);
    world.Step();
    EXPECT_EQ(Probe::TakeLog(), "parent.enable parent.disable");
}

TEST(Hooks, AnUpdateMayDestroyItselfAndTheNextAndAnErrorCostsOneStep)
{
    World world;
    const auto first = Probe::Make("first");
    const auto second = Probe::Make("second");
    const auto third = Probe::Make("third");
    world.Step();
    Probe::TakeLog();

    // The second probe goes while its update in this frame is still due, then the first destroys
    // the node whose own hook is running. The last call goes through a handle emptied just before
    // and throws; the frame reports that and goes on to the third probe.
    first->actions.Set("update", [&] {
        DestroyImmediate(second->node());
        DestroyImmediate(first->node());
        second->Ring();
    });
    second->logsUpdates = true;
    // An empty action is enough to have the update logged, as NoteUpdate only looks for an entry
    // under the hook's name.
    third->actions.Set("update", [] {});

    EXPECT_THAT(world.CaptureErrors([&] { world.Step(0); }),
                ElementsAre("Probe, OnUpdate: Use of an empty Handle, whose object was destroyed"));
    EXPECT_EQ(Probe::TakeLog(), "first.update second.disable second.destroy first.disable first.destroy third.update");
}

TEST(Hooks, AListenerMayDestroyTheNextListener)
{
    World world;
    const List<Handle<Probe>> probes{Probe::Make("a"), Probe::Make("b"), Probe::Make("c")};
    Event<> event;
    for (const auto& probe : probes)
        event.Add(probe, &Probe::Ring);
    // Destroys b during a's turn, when the event has yet to reach it: b gets no ring, and c still
    // gets its own.
    probes[0]->actions.Set("ring", [&] { DestroyImmediate(probes[1]); });
    Probe::TakeLog();

    event.Raise();
    EXPECT_EQ(Probe::TakeLog(), "a.ring b.disable b.destroy c.ring");
}

TEST(Hooks, ADestroyHookMayRescueAChild)
{
    World world;
    const auto pool = Node::Create("pool");
    const auto owner = Probe::Make("owner");
    const auto effect = Probe::Make("effect", owner->node());
    // The owner's destroy hook runs before its children are destroyed, so a child moved out in it
    // outlives the tree and stays enabled.
    owner->actions.Set("destroy", [&] { effect->node()->SetParent(pool); });

    DestroyImmediate(owner->node());
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->isActiveAndEnabled());
}

TEST(Nodes, ReparentingKeepsEitherTheWorldOrTheLocalPose)
{
    World world;
    const auto parent = Node::Create("parent");
    parent->position({10, 0, 0});
    // The quarter turn carries the parent's forward axis, z, onto the world's x, and its x onto
    // the world's negative z.
    parent->eulerAngles({0, 90, 0});
    parent->localScale({2, 2, 2});

    const auto stays = Node::Create("stays");
    const auto follows = Node::Create("follows");
    stays->position({10, 0, 4});
    follows->position({0, 0, 1});
    stays->SetParent(parent);
    follows->SetParent(parent, false);

    // The world pose is kept: the node stands 4 along the world's z from its parent, which is 4
    // along the parent's negative x, halved by the scale of 2.
    EXPECT_EQ(stays->localPosition(), Vector3(-2, 0, 0));
    EXPECT_EQ(stays->worldScale(), Vector3::one);
    EXPECT_EQ(stays->forward(), Vector3::forward);
    // The local position (0, 0, 1) is kept: doubled by the scale and turned onto x, it lands at 10
    // + 2 = 12.
    EXPECT_EQ(follows->position(), Vector3(12, 0, 0));

    parent->position({});
    EXPECT_EQ(follows->position(), Vector3(2, 0, 0));
    follows->SetAsFirstSibling();
    EXPECT_THAT(parent->children(), ElementsAre(follows, stays));
    // A node may not go below its own child, which would close the tree into a ring.
    EXPECT_THROW(parent->SetParent(stays), Error);
}

TEST(Nodes, RectanglesFollowTheirParents)
{
    World world;
    const auto screen = Node::Create("screen");
    screen->size({1280, 720});
    const auto bar = Node::Create("bar", screen);
    bar->SetAnchors({0, 1}, {1, 1});
    bar->pivot({0.5f, 1});
    bar->sizeDelta({-20, 60});
    const auto badge = Node::Create("badge", bar);
    badge->SetAnchors({1, 0}, {1, 0});

    screen->size({1000, 500});
    // The anchors lie a whole screen's width apart, so the width is 1000 - 20 = 980; they meet in
    // height, where the 60 counts as it stands.
    EXPECT_EQ(bar->size(), Vector2(980, 60));
    // The bar hangs from the screen's top at 250, so its lower right corner, where the badge is
    // anchored, is at 980 / 2 = 490 and 250 - 60 = 190.
    EXPECT_EQ(badge->position(), Vector3(490, 190, 0));

    badge->position({480, 200, 0});
    // The offset is counted from that corner: 480 - 490 and 200 - 190.
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-10, 10));
}

TEST(Nodes, GoByTheirOwnNameOrTheirComponentsClassNames)
{
    World world;
    const Handle<Node> bell = Probe::Make("bell")->node();
    EXPECT_TRUE(bell->GoesBy("bell"));
    EXPECT_TRUE(bell->GoesBy("Probe"));
    EXPECT_FALSE(bell->GoesBy("Component")) << "a base class's name is not the component's";
    EXPECT_FALSE(bell->GoesBy("bel"));
    EXPECT_FALSE(Node::Create("rope")->GoesBy("Probe"));
}

/// A probe of a class of its own.
class Echo final : public Probe {};

/// Each class of component is known for what it is after it is first asked of: the answers stay those of a cast, for
/// the class and its bases, whichever is asked first.
TEST(Nodes, AComponentIsOfItsClassAndOfItsBasesOnly)
{
    World world;
    const auto probe = Probe::Make("probe");
    const auto echo = probe->node()->AddComponent<Echo>();
    for (int asked = 0; asked < 2; ++asked) {
        EXPECT_FALSE(CastComponent<Echo>(*probe));
        EXPECT_EQ(CastComponent<Echo>(*echo), echo.get());
        EXPECT_EQ(CastComponent<Probe>(*echo), echo.get());
        EXPECT_EQ(CastComponent<const Probe>(std::as_const(*probe)), probe.get());
        EXPECT_TRUE(IsOfClass<Component>(*echo));
    }
}

/// What looks through the scenes for components may keep what it found while the hierarchy's version stays: a node
/// that moves or resizes leaves it, and each change that adds, removes, shows or hides something changes it.
TEST(Nodes, TheHierarchysVersionChangesWithWhatIsFoundNotWithPoses)
{
    World world;
    const auto parent = Node::Create("parent");
    const auto child = Node::Create("child", parent);
    const auto probe = Probe::Make("a", child);
    const auto changes = [&](const std::function<void()>& step) {
        const uint32_t before = Node::hierarchyVersion();
        step();
        return Node::hierarchyVersion() != before;
    };
    // The last two setters give values that already hold, which must count as no change.
    EXPECT_FALSE(changes([&] {
        child->localPosition({1, 2, 3});
        child->sizeDelta({40, 20});
        parent->localScale({2, 2, 2});
        probe->enabled(true);
        child->SetActive(true);
        world.Step();
    }));
    // The steps build on one another, so their order matters: the node is hidden before it is
    // shown, and the probe is destroyed before the node that carries it.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"a node made", [&] { Node::Create("other", parent); }},
        {"a node hidden", [&] { child->SetActive(false); }},
        {"a node shown", [&] { child->SetActive(true); }},
        {"a component disabled", [&] { probe->enabled(false); }},
        {"a component added", [&] { child->AddComponent<Probe>(); }},
        {"a node moved to another parent", [&] { child->SetParent(nullptr); }},
        {"a component destroyed", [&] { DestroyImmediate(Handle<Component>(probe)); }},
        {"a node destroyed", [&] { DestroyImmediate(child); }},
    };
    for (const auto& [what, step] : steps)
        EXPECT_TRUE(changes(step)) << what;
}

TEST(Cloning, CopiesDeclaredFieldsAndRedirectsOnlyInnerReferences)
{
    World world;
    const auto outside = Node::Create("outside");
    const Ref<Node> source = Node::CreateDormant("root");
    // Nothing in a dormant tree gets hooks, so the probe can be added and filled in without an
    // entry in the log.
    const auto original = source->AddComponent<Probe>();
    original->number = 7;
    original->logsUpdates = true;
    original->links = {Node::Create("inner", source), outside};
    EXPECT_EQ(Probe::TakeLog(), "");

    const auto copy = Instantiate(original, outside);
    EXPECT_EQ(Probe::TakeLog(), "root.create root.enable");
    EXPECT_EQ(copy->number, 7);
    // Probe declares only number and links to reflection, so this field starts from its default in
    // the copy, whatever the original holds.
    EXPECT_FALSE(copy->logsUpdates);
    // The first link points into the copied tree and is turned to the copy's own inner node; the
    // second points outside it and stays.
    EXPECT_THAT(copy->links, ElementsAre(outside->Find("root/inner"), outside));
}

TEST(Timers, RunInGameTimeEvenWhenHiddenAndEndWithTheComponent)
{
    World world;
    const auto probe = Probe::Make("a");
    probe->SetActive(false);
    Probe::TakeLog();

    probe->InvokeRepeating(&Probe::Ring, 0, 1);
    probe->Invoke(&Probe::Knock, 0.5f);
    probe->Invoke(&Probe::Knock, 0.5f);
    // Even a delay of zero runs nothing inside the call.
    EXPECT_EQ(Probe::TakeLog(), "");
    world.RunSeconds(1, 0.25f);
    // Four frames of 0.25 s: the ring falls due at 0 and again at 1, and both knocks at 0.5, since
    // a second Invoke of the same method does not replace the first.
    EXPECT_EQ(Probe::TakeLog(), "a.ring a.knock a.knock a.ring");
    EXPECT_FALSE(probe->IsInvoking(&Probe::Knock));

    probe->Invoke(&Probe::Knock, 0.5f);
    probe->CancelInvoke(&Probe::Ring);
    Time::timeScale(0);
    world.RunSeconds(2, 0.25f);
    // Cancelling the ring leaves the knock alone, and with game time stopped two seconds of frames
    // do not bring it nearer.
    EXPECT_TRUE(probe->IsInvoking());

    DestroyImmediate(probe);
    Time::timeScale(1);
    world.RunSeconds(2, 0.25f);
    // The pending knock went with the probe. No disable is logged, because the node was hidden
    // long before.
    EXPECT_EQ(Probe::TakeLog(), "a.destroy");
}

TEST(Timers, OneWithoutDelayRunsLaterInTheSameFrame)
{
    World world;
    const auto probe = Probe::Make("a");
    probe->actions.Set("late", [&] { probe->Invoke(&Probe::Ring, 0); });
    Probe::TakeLog();
    world.Step();
    EXPECT_EQ(Probe::TakeLog(), "a.start a.late a.ring");
}

TEST(Scenes, AnAsynchronousLoadWaitsTwoFramesAndWakesTheNewSceneAsAWhole)
{
    World world;
    int foundInCreate = 0;
    SceneManager::Register("next", [&] {
        const List<Ref<Node>> trees{Node::CreateDormant("x"), Node::CreateDormant("y")};
        const auto count = [&] { foundInCreate = SceneManager::FindComponents<Probe>().Count(); };
        // The action runs inside the create hook of x, before y has had its own.
        trees[0]->AddComponent<Probe>()->actions.Set("create", count);
        trees[1]->AddComponent<Probe>();
        return trees;
    });
    const auto old = Probe::Make("old");
    const auto kept = Probe::Make("kept");
    kept->node()->KeepAcrossScenes();
    SceneManager::sceneLoaded.Add(kept, &Probe::Ring);
    world.Step();
    Probe::TakeLog();

    EXPECT_FALSE(SceneManager::LoadAsync("nowhere"));
    const auto load = SceneManager::LoadAsync("next");
    world.RunFrames(3);
    // The old scene still stands after three frames, so nothing is torn down while the load waits.
    EXPECT_TRUE(old);
    ASSERT_TRUE(world.RunUntil([&] { return load->isDone(); }));
    EXPECT_EQ(Probe::TakeLog(), "old.disable old.destroy x.create x.enable y.create y.enable kept.ring");
    // x, y and the kept probe: y is already found before its create hook, and the old probe is
    // gone.
    EXPECT_EQ(foundInCreate, 3);
    EXPECT_EQ(SceneManager::activeScene()->name(), "next");
}

TEST(Scenes, AnAdditiveSceneComesAndGoesAloneAndLeavesNoNodes)
{
    World world;
    SceneManager::Register("map", [] { return List<Ref<Node>>{Node::CreateDormant("ground")}; });
    const auto hero = Node::Create("hero");
    const int nodesBefore = Node::liveCount();

    SceneManager::Load("map", LoadMode::Additive);
    // The rock was not built by the scene's function, yet it has to go with the scene because it
    // hangs below one of its nodes.
    Node::Create("rock", SceneManager::FindNode("ground"));
    EXPECT_TRUE(SceneManager::FindNode("/ground/rock"));

    SceneManager::Unload("map");
    world.Step();
    EXPECT_TRUE(hero);
    EXPECT_FALSE(SceneManager::FindScene("map"));
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

} // namespace
} // namespace orvex
