#pragma once

#include "assets/ManagedObject.h"
#include "assets/MemoryScope.h"

namespace orvex {

/// The spare instances of one template, which lie hidden below the pool's node. A pool that is neither popped from nor
/// grown while the next scene is prepared is destroyed.
class ObjectPool final : public Component, public IScopeObject {
public:
    static void Describe(Type<ObjectPool>& type);

    static constexpr std::string_view PREFIX_POOL_NAME = "POOL_";

    /// Nothing for an empty path, and for a missing pool unless `create` is set and the manager exists.
    static Handle<ObjectPool> GetPool(std::string_view path, bool create = true);
    static const Dictionary<std::string, Handle<ObjectPool>>& objectPools() { return s_dicObjectPools; }
    static void DestroyPool(std::string_view path);
    /// Clears and forgets every pool.
    static void ClearPool();

    int size() const { return m_lstActives.Count() + m_stackDisables.Count(); }
    int remainSize() const { return m_stackDisables.Count(); }
    bool isFailedLoad() const { return m_bFailedLoad; }
    RoutineHandle cachingRoutine() const { return m_coCaching; }
    bool isCaching() const { return m_coCaching.isRunning(); }
    int cachingSize() const { return m_iCachingSize; }
    float cachingProgress() const { return m_fCachingProgress; }

    /// Nothing when the template cannot be loaded at once.
    Handle<ManagedObject> PopInstance();
    Handle<ManagedObject> PopInstance(Vector3 position, Quaternion rotation);
    /// A second return is ignored.
    void PushInstance(Handle<ManagedObject> instance);
    void PushAll();
    /// Forgets an instance that is being destroyed.
    void DelInstance(Handle<ManagedObject> instance);
    Handle<ManagedObject> CreateInstance();
    /// Raises `cachingSize` by `count` and works towards it, one instance a frame.
    RoutineHandle StartCacheAsync(int count);
    /// Detaches the instances and unloads the template.
    void Clear();

    int objectInstanceID() const override { return m_instanceID; }
    void Unload() override { DestroyPool(m_szName); }

private:
    void OnCreate() override { MemoryScope::LoadedObject(this); }
    void OnDestroy() override;

    Handle<ManagedObject> TakeInstance();
    void Restore(Handle<ManagedObject> instance);
    void SetTemplate(Ref<Template> loaded);
    void MarkUsed();
    Routine CoCaching();
    Routine CoLoadTemplate();

    static inline Dictionary<std::string, Handle<ObjectPool>> s_dicObjectPools;

    const int m_instanceID = NewInstanceID();
    std::string m_szName;
    Ref<Template> m_objTemplate;
    List<Handle<ManagedObject>> m_lstActives;
    List<Handle<ManagedObject>> m_stackDisables;

    Vector3 m_orgTemplatePosition;
    Quaternion m_orgTemplateRotation;
    Vector3 m_orgTemplateScale{1, 1, 1};
    int m_orgLayer = 0;

    bool m_bFailedLoad = false;
    RoutineHandle m_coCaching;
    int m_iCachingSize = 0;
    float m_fCachingProgress = 0;
};

} // namespace orvex
