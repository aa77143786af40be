/*
 * Routes calls by template path to the pool concerned, and serves requests that wait for an
 * instance. Popping makes the manager and the pool where needed; pushing finds the pool through
 * the instance's own pool name. A pending ObjectRequest sits in a static list that OnUpdate works
 * through: it takes a spare if there is one and otherwise has the pool grow. OnQuit drops the
 * requests and the pools and unsets the parent node, without which GetPool makes no pool.
 */
#include "assets/ObjectPoolManager.h"

#include "foundation/Debug.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(ObjectPoolManager, Component) {}

namespace {

/// Makes the manager too, unless the engine is shutting down.
Handle<ObjectPool> PoolOf(std::string_view path)
{
    return ObjectPoolManager::Instance() ? ObjectPool::GetPool(path) : nullptr;
}

} // namespace

void ObjectPoolManager::OnQuit()
{
    ObjectRequest::ClearRequests();
    ObjectPool::ClearPool();
    s_transform = nullptr;
}

void ObjectPoolManager::OnUpdate()
{
    ObjectRequest::UpdateRequests();
}

Handle<ManagedObject> ObjectPoolManager::PopInstance(std::string_view path)
{
    const Handle<ObjectPool> pool = PoolOf(path);
    return pool ? pool->PopInstance() : nullptr;
}

Handle<ManagedObject> ObjectPoolManager::PopInstance(std::string_view path, Vector3 position, Quaternion rotation)
{
    if (const Handle<ObjectPool> pool = PoolOf(path))
        return pool->PopInstance(position, rotation);
    Debug::LogErrorFormat("ObjectPoolManager.PopInstance({0}) is failed. ObjectPool of '{0}' is not exist.", path);
    return nullptr;
}

void ObjectPoolManager::PushInstance(Handle<ManagedObject> instance)
{
    // IsInstantiated is asked and not Instance, so that a late return does not make a new manager.
    if (!instance || !IsInstantiated())
        return;
    if (const Handle<ObjectPool> pool = ObjectPool::GetPool(instance->poolName()))
        pool->PushInstance(instance);
    else
        Destroy(instance->node());
}

void ObjectPoolManager::PushInstance(Handle<ManagedObject> instance, float delay)
{
    if (instance && IsInstantiated())
        Instance()->StartRoutine(Instance()->CoPushInstance(instance, delay));
}

Routine ObjectPoolManager::CoPushInstance(Handle<ManagedObject> instance, float delay)
{
    co_await Seconds(delay);
    // The instance may have been destroyed during the wait. One without a pool name is reported
    // here and then destroyed by PushInstance, since GetPool gives nothing for an empty path.
    if (instance && instance->poolName().empty()) {
        Debug::LogWarningFormat("ObjectPoolManager.PushInstance({0}) is failed. ObjectPool of '{0}' is not exist.",
                                instance->node()->name());
    }
    PushInstance(instance);
}

void ObjectPoolManager::PushAllInstaces()
{
    for (const auto& pool : ObjectPool::objectPools().Values()) {
        if (pool)
            pool->PushAll();
    }
}

Routine ObjectPoolManager::CoAdjustPoolSize(std::string path, int size)
{
    if (const Handle<ObjectPool> pool = PoolOf(path))
        co_await pool->StartCacheAsync(size - pool->size());
}

Handle<ObjectPool> ObjectPoolManager::IncreasePoolAsync(std::string_view path, int count)
{
    const Handle<ObjectPool> pool = PoolOf(path);
    if (pool)
        pool->StartCacheAsync(count);
    return pool;
}

void ObjectPoolManager::DestroyPool(std::string_view path)
{
    ObjectPool::DestroyPool(path);
}

void ObjectPoolManager::EnabledLobbySceneObject(bool visible)
{
    if (const Handle<ObjectPool> pool = PoolOf(ActorControllerPath))
        pool->SetActive(visible);
}

Ref<ObjectRequest> ObjectRequest::PopInstanceAsync(std::string_view path)
{
    const Handle<ObjectPool> pool = PoolOf(path);
    if (!pool)
        return nullptr;
    const auto request = MakeRef<ObjectRequest>(pool);
    // Tried at once, so a request that finds a spare comes back done and never enters the list.
    request->Update();
    if (!request->isDone())
        s_listObjectRequests.Add(request);
    return request;
}

void ObjectRequest::Update()
{
    if (!m_objPool) {
        m_isDone = true;
    } else if (m_objPool->remainSize() > 0) {
        m_objInstance = m_objPool->PopInstance();
        // Popping has activated the instance; this applies what the holder chose while waiting.
        setActive(m_bSetActive);
        m_isDone = true;
    } else if (!m_objPool->isCaching()) {
        // Reached with no spare and no routine running: after a failed load the request ends
        // without an instance, otherwise it asks the pool to grow and waits for a later update.
        m_isDone = m_objPool->isFailedLoad();
        if (!m_isDone)
            m_objPool->StartCacheAsync(1);
    }
}

void ObjectRequest::UpdateRequests()
{
    UpdatePending(s_listObjectRequests, &ObjectRequest::Update);
}

void ObjectRequest::setActive(bool value)
{
    m_bSetActive = value;
    if (m_objInstance)
        m_objInstance->SetActive(value);
}

void ObjectRequest::Cancel()
{
    if (m_isDone && m_objInstance) {
        ObjectPoolManager::PushInstance(std::exchange(m_objInstance, nullptr));
        m_isDone = false;
    }
    // Comes last, as the list may hold the only reference that keeps this request alive.
    s_listObjectRequests.Remove(this);
}

} // namespace orvex
