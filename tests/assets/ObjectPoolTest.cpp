/*
 * Runs the object pools and the asset scopes against a small content bundle that a Workshop writes
 * and serves from its output folder through a file URL. SetUp brings up the bundle manager, then
 * the asset manager, and steps the World until the assets are ready. The tests then pop, push,
 * request and grow instances, stepping frames wherever the work is spread over time. ChangeScene
 * plays a change of scene, which shows what a memory scope keeps and what it frees.
 */
#include "assets/AssetManager.h"
#include "assets/BundleManager.h"
#include "assets/ManagedParticle.h"
#include "assets/ObjectPoolManager.h"
#include "platform/io/Http.h"
#include "support/Workshop.h"

namespace orvex {
namespace {

class ObjectPoolTest : public testing::Test {
protected:
    void SetUp() override
    {
        workshop.Write("content/All.xml", R"(<Content>
  <Template name="Crate"><Node position="1 2 3"/></Template>
  <Template name="Barrel"><Node/></Template>
  <Template name="Spark">
    <Node component="ManagedParticle" unbound="m_particleSystem m_objSkillLight">
      <ParticleSystem loop="false"/>
    </Node>
  </Template>
</Content>)");
        ASSERT_EQ(workshop.Errors(), "");
        BundleManager::ChangeDownloadBaseUrl(Url::OfFile(workshop.Output("served/Android")));
        BundleManager::InitManager(true);
        AssetManager::InitManager();
        ASSERT_TRUE(world.RunUntil(AssetManager::isInitialized)) << BundleManager::error();
    }

    void ChangeScene(const std::function<void()>& prepare)
    {
        // The order counts: instances go back to their pools first, prepare() then runs while the
        // old scope is still open, and only after that does the old scope end. What prepare() uses
        // again is therefore kept rather than freed and reloaded.
        ObjectPoolManager::PushAllInstaces();
        MemoryScope::BeginNextScope("next");
        prepare();
        MemoryScope::EndPrevScope();
        world.Step();
    }

    World world;
    Workshop workshop{world};
};

TEST_F(ObjectPoolTest, HandsOutAReturnedInstanceAsTheTemplateHadIt)
{
    const auto crate = ObjectPoolManager::PopInstance("Crate", {9, 9, 9}, {});
    crate->node()->SetParent(nullptr);
    crate->SetLayer(7);
    ObjectPoolManager::PushInstance(crate);
    // The second push of the same instance must not store it twice, or two later pops would hand
    // out one object.
    ObjectPoolManager::PushInstance(crate);
    EXPECT_EQ(ObjectPool::GetPool("Crate")->remainSize(), 1);
    EXPECT_FALSE(crate->activeSelf());

    EXPECT_EQ(ObjectPoolManager::PopInstance("Crate"), crate);
    // Popped without a position, the crate is back at the template's 1 2 3, not at the 9 9 9 of
    // its first use.
    EXPECT_EQ(crate->node()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(crate->node()->layer(), 0);
    EXPECT_FALSE(ObjectPoolManager::PopInstance("Nothing"));
}

TEST_F(ObjectPoolTest, RequestsEndWithOrWithoutAnInstance)
{
    const auto hidden = ObjectRequest::PopInstanceAsync("Crate");
    hidden->setActive(false);
    const auto missing = ObjectRequest::PopInstanceAsync("Nothing");
    const auto orphan = ObjectRequest::PopInstanceAsync("Barrel");
    // Destroys the pool under a pending request, which must still finish, only without an
    // instance.
    ObjectPoolManager::DestroyPool("Barrel");
    ASSERT_TRUE(world.RunUntil([&] { return hidden->isDone() && missing->isDone() && orphan->isDone(); }));

    EXPECT_FALSE(hidden->instance()->activeSelf());
    EXPECT_FALSE(missing->instance());
    EXPECT_FALSE(orphan->instance());
    // Cancelling a finished request gives its instance back to the pool.
    hidden->Cancel();
    EXPECT_EQ(ObjectPool::GetPool("Crate")->remainSize(), 1);
}

TEST_F(ObjectPoolTest, GrowsByOneInstanceAFrame)
{
    ObjectPoolManager::PopInstance("Crate");
    const auto pool = ObjectPoolManager::IncreasePoolAsync("Crate", 4);
    // The size is 2 right after the call and 3 one frame later; the five further frames stop at
    // the requested 4.
    EXPECT_EQ(pool->size(), 2);
    world.Step();
    EXPECT_EQ(pool->size(), 3);
    world.RunFrames(5);
    EXPECT_EQ(pool->size(), 4);
}

TEST_F(ObjectPoolTest, AnEffectReturnsItself)
{
    const auto spark = ObjectPoolManager::PopInstance("Spark");
    world.Step();
    EXPECT_TRUE(spark->isActivated);
    EXPECT_TRUE(world.RunUntil([&] { return !spark->isActivated; }));
}

TEST_F(ObjectPoolTest, LeavingAScopeFreesWhatTheNextSceneDoesNotUse)
{
    // Brings the manager up before the counts are taken, so that what it creates for itself
    // belongs to the baseline.
    ObjectPoolManager::Instance();
    ChangeScene([] {});
    const int assets = Asset::liveCount();
    const int nodes = Node::liveCount();
    const auto crate = ObjectPoolManager::PopInstance("Crate");
    const auto barrel = ObjectPoolManager::PopInstance("Barrel");
    // A weak reference does not keep the template alive, so its survival below is due to the scope
    // alone.
    const WeakRef<Template> spark = AssetManager::LoadAsset<Template>("Spark");

    ChangeScene([] {
        ObjectPoolManager::PopInstance("Crate");
        AssetManager::LoadAsset<Template>("Spark");
    });
    EXPECT_TRUE(crate);
    EXPECT_TRUE(spark);
    EXPECT_FALSE(barrel);

    ChangeScene([] {});
    EXPECT_EQ(Asset::liveCount(), assets);
    EXPECT_EQ(Node::liveCount(), nodes);
    EXPECT_FALSE(ManagedBundle::GetManagedBundle("common")->assetBundle());
}

} // namespace
} // namespace orvex
