#pragma once

#include "assets/AsyncRequest.h"
#include "assets/ObjectPool.h"
#include "foundation/SingletonComponent.h"

namespace orvex {

/// Hands out and takes back instances of templates, by the template's path. Main thread only.
class ObjectPoolManager final : public SingletonComponent<ObjectPoolManager> {
public:
    using ObjectPool = orvex::ObjectPool;

    static void Describe(Type<ObjectPoolManager>& type);

    /// The template of every actor's controller. A pool is known by its path as it is spelt.
    static constexpr const char* ActorControllerPath = "010_Bundles/KESTREL/ActorController";

    /// An active instance below its pool's node, or nothing when the template cannot be loaded at once.
    static Handle<ManagedObject> PopInstance(std::string_view path);
    /// The same, placed in the world before it becomes active.
    static Handle<ManagedObject> PopInstance(std::string_view path, Vector3 position, Quaternion rotation);
    /// Nothing is ignored. An instance whose pool is gone is destroyed.
    static void PushInstance(Handle<ManagedObject> instance);
    /// The same after `delay` seconds of game time.
    static void PushInstance(Handle<ManagedObject> instance, float delay);
    static void PushAllInstaces();

    /// Grows a pool towards `size`, one instance a frame. A pool never shrinks.
    static Routine CoAdjustPoolSize(std::string path, int size);
    static Handle<ObjectPool> IncreasePoolAsync(std::string_view path, int count);
    static void DestroyPool(std::string_view path);
    /// Shows or hides the actors that still stand below their pool, as those of the lobby do.
    static void EnabledLobbySceneObject(bool visible);

    /// The parent of every pool; empty while there is no manager.
    static inline Handle<Node> s_transform;

private:
    void OnAwake() override { s_transform = node(); }
    void OnQuit() override;
    void OnUpdate() override;

    Routine CoPushInstance(Handle<ManagedObject> instance, float delay);
};

/// Delivers an instance as soon as its pool has a spare one, loading the template and growing the pool if need be.
class ObjectRequest final : public AsyncRequest {
public:
    /// Nothing for an empty path, and during the shutdown.
    static Ref<ObjectRequest> PopInstanceAsync(std::string_view path);
    explicit ObjectRequest(Handle<ObjectPool> pool) : m_objPool(pool) {}

    /// Nothing until it is done, and when the pool cannot make one.
    Handle<ManagedObject> instance() const { return m_objInstance; }
    /// Whether the instance is shown, before or after it is delivered.
    bool setActive() const { return m_bSetActive; }
    void setActive(bool value);
    float progress() const override { return m_objPool ? m_objPool->cachingProgress() : 1; }
    using AsyncRequest::progress;
    /// Returns a delivered instance to its pool, or stops waiting for one.
    void Cancel();

    static void UpdateRequests();
    static void ClearRequests() { s_listObjectRequests.Clear(); }

private:
    void Update();

    static inline List<Ref<ObjectRequest>> s_listObjectRequests;

    Handle<ManagedObject> m_objInstance;
    Handle<ObjectPool> m_objPool;
    bool m_bSetActive = true;
};

} // namespace orvex
