/*
 * Checks the life of a singleton component: how it is made or found, what becomes of a duplicate,
 * and when it may be made again. Manager relies on the base class's own hooks, while SelfStarter
 * replaces the create and destroy hooks, which changes both registration and the state after
 * destruction.
 */
#include "foundation/SingletonComponent.h"

#include "support/World.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

struct Manager final : SingletonComponent<Manager> {
    // Counts only if the instance is already registered when OnAwake runs.
    void OnAwake() override { awakenings += Instance() == this; }
    void OnQuit() override { ++quits; }

    int awakenings = 0;
    // Static, because it is read after the component has been destroyed; each test that reads it
    // must first set it to zero.
    static inline int quits = 0;
};

struct SelfStarter final : SingletonComponent<SelfStarter> {
    void OnCreate() override {}
    void OnDestroy() override {}
    void OnAwake() override { ++awakenings; }

    int awakenings = 0;
};

TEST(SingletonComponent, IsMadeOnceAndOutlastsScenesAndDuplicates)
{
    World world;
    Manager::quits = 0;
    EXPECT_FALSE(Manager::IsInstantiated());
    const auto first = Manager::Instance();

    const auto duplicate = Node::Create("Second");
    EXPECT_EQ(duplicate->AddComponent<Manager>()->awakenings, 0);
    // The duplicate's node goes with the next frame, not within AddComponent, and its going must
    // not count as the singleton's quit.
    world.Step();
    EXPECT_FALSE(duplicate);

    SceneManager::Register("Empty", [] { return List<Ref<Node>>(); });
    SceneManager::Load("Empty");
    SceneManager::Unregister("Empty");
    ASSERT_TRUE(first);
    EXPECT_TRUE(Manager::Instance() == first);
    EXPECT_EQ(first->awakenings, 1);
    EXPECT_EQ(Manager::quits, 0);
}

TEST(SingletonComponent, IsNotMadeAgainUntilTheEngineRestarts)
{
    {
        World world;
        Manager::quits = 0;
        DestroyImmediate(Manager::Instance()->node());
        EXPECT_EQ(Manager::quits, 1);
        EXPECT_FALSE(Manager::Instance());
    }
    // The first World has ended with its block; a new one lifts the refusal to make the instance.
    World world;
    EXPECT_TRUE(Manager::Instance());
}

TEST(SingletonComponent, OneWithItsOwnHooksIsRegisteredByTheFirstReadAndMadeAgain)
{
    World world;
    const auto placed = Node::Create("Placed")->AddComponent<SelfStarter>();
    // With an empty OnCreate the placed component stays unregistered until Instance looks for it.
    EXPECT_FALSE(SelfStarter::IsInstantiated());
    EXPECT_TRUE(SelfStarter::Instance() == placed);
    EXPECT_EQ(placed->awakenings, 1);

    DestroyImmediate(placed->node());
    EXPECT_TRUE(SelfStarter::Instance());
}

} // namespace
} // namespace orvex
