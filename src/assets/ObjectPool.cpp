/*
 * Lends out instances of a template and takes them back for reuse. Pools sit in a static
 * dictionary by path, and GetPool finds one or makes it below the manager's node. An instance is
 * in the active list while lent and in the disabled list while spare; both together are the pool's
 * size. Popping takes a spare or loads the template at once, while StartCacheAsync loads it over
 * several frames and then adds spares. Clear undoes all of this, before the pool is destroyed and
 * again in OnDestroy.
 */
#include "assets/ObjectPool.h"

#include "assets/AssetManager.h"
#include "assets/ObjectPoolManager.h"
#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

REFLECT(ObjectPool, Component) {}

Handle<ObjectPool> ObjectPool::GetPool(std::string_view path, bool create)
{
    if (const Handle<ObjectPool> pool = s_dicObjectPools.Get(path))
        return pool;
    if (path.empty() || !create || !ObjectPoolManager::s_transform)
        return nullptr;

    const auto pool =
        Node::Create(Concat(PREFIX_POOL_NAME, path), ObjectPoolManager::s_transform)->AddComponent<ObjectPool>();
    pool->m_szName = path;
    return s_dicObjectPools.Set(path, pool);
}

void ObjectPool::DestroyPool(std::string_view path)
{
    const Handle<ObjectPool> pool = GetPool(path, false);
    if (!pool)
        return;
    s_dicObjectPools.Remove(path);
    // Cleared now and not with its node, so that it cannot unload the template of a successor made in this frame.
    pool->Clear();
    // OnDestroy clears once more, by then without this path. From here on `path` must not be read,
    // as it is a view of this very string when Unload makes the call.
    pool->m_szName.clear();
    Destroy(pool->node());
}

void ObjectPool::ClearPool()
{
    // The dictionary is emptied first, so nothing called below can find these pools through it or
    // change what is being walked.
    for (const auto& [path, pool] : std::exchange(s_dicObjectPools, {})) {
        if (!pool)
            continue;
        pool->Clear();
        Destroy(pool);
    }
}

void ObjectPool::OnDestroy()
{
    Clear();
    MemoryScope::UnloadedObject(this);
}

void ObjectPool::Clear()
{
    m_iCachingSize = 0;
    // The routine stops before the lists are emptied, since it would go on adding spares.
    std::exchange(m_coCaching, nullptr).Stop();
    m_bFailedLoad = false;
    m_objTemplate = nullptr;
    for (auto* instances : {&m_lstActives, &m_stackDisables}) {
        // Each list is swapped out before the walk, so a DelInstance that comes back to this pool
        // finds nothing and cannot disturb the loop.
        for (const auto& instance : std::exchange(*instances, {})) {
            if (instance)
                instance->DelInstance();
        }
    }
    AssetManager::Unload(m_szName);
}

// Handing out and taking back

Handle<ManagedObject> ObjectPool::PopInstance()
{
    const Handle<ManagedObject> instance = TakeInstance();
    if (instance)
        instance->SetActive(true);
    return instance;
}

Handle<ManagedObject> ObjectPool::PopInstance(Vector3 position, Quaternion rotation)
{
    const Handle<ManagedObject> instance = TakeInstance();
    if (instance) {
        instance->cachedTransform()->position(position);
        instance->cachedTransform()->rotation(rotation);
        instance->SetActive(true);
    }
    return instance;
}

Handle<ManagedObject> ObjectPool::TakeInstance()
{
    MarkUsed();
    // An instance that was never active is destroyed without telling its pool.
    Handle<ManagedObject> instance;
    // Takes from the end and drops dead handles: of [A, B, C] with C dead, C is discarded, B is
    // handed out and A remains.
    while (!instance && !m_stackDisables.IsEmpty())
        instance = m_stackDisables.RemoveAt(m_stackDisables.Count() - 1);
    if (!instance)
        instance = CreateInstance();
    if (instance) {
        m_lstActives.Add(instance);
        instance->isActivated = true;
    }
    return instance;
}

void ObjectPool::PushInstance(Handle<ManagedObject> instance)
{
    // Remove succeeds once per loan, which is what stops a second return of a managed instance.
    // One that is not managed is taken in without having been lent.
    if (instance && (m_lstActives.Remove(instance) || !instance->isManaged()))
        Restore(instance);
}

void ObjectPool::PushAll()
{
    for (const auto& instance : std::exchange(m_lstActives, {})) {
        if (instance)
            Restore(instance);
    }
}

void ObjectPool::Restore(Handle<ManagedObject> instance)
{
    m_stackDisables.Add(instance);
    instance->isActivated = false;
    instance->RestoreInstance(node(), m_orgTemplatePosition, m_orgTemplateRotation, m_orgTemplateScale, m_orgLayer);
}

void ObjectPool::DelInstance(Handle<ManagedObject> instance)
{
    if (!instance)
        return;
    instance->isActivated = false;
    if (!m_lstActives.Remove(instance))
        m_stackDisables.Remove(instance);
}

void ObjectPool::MarkUsed()
{
    if (scopeUsed())
        return;
    MemoryScope::SetUsedToScope(this);
    // Reading the template moves it to the next scope along with its pool.
    if (scopeUsed() && m_objTemplate)
        AssetManager::LoadAsset<Template>(m_szName);
}

// Growing

Handle<ManagedObject> ObjectPool::CreateInstance()
{
    if (!m_objTemplate)
        SetTemplate(AssetManager::LoadAsset<Template>(m_szName));
    if (!m_objTemplate)
        return nullptr;
    // The new instance is in neither list yet, so size() does not count it until TakeInstance or
    // CoCaching adds it.
    const auto instance = Instantiate(m_objTemplate)->GetOrAddComponent<ManagedObject>();
    instance->InitInstance(node(), m_szName);
    return instance;
}

void ObjectPool::SetTemplate(Ref<Template> loaded)
{
    m_objTemplate = std::move(loaded);
    if (!m_objTemplate)
        return;
    const Handle<Node> root = m_objTemplate->root();
    m_orgTemplatePosition = root->localPosition();
    m_orgTemplateRotation = root->localRotation();
    m_orgTemplateScale = root->localScale();
    m_orgLayer = root->layer();
}

RoutineHandle ObjectPool::StartCacheAsync(int count)
{
    MarkUsed();
    // The target counts lent instances too. Calls add up: from 0, a call with 5 and one with 3
    // during the same run make 8, which the running routine picks up because its loop reads the
    // target each time round.
    m_iCachingSize += count;
    if (!isCaching())
        m_coCaching = StartRoutine(CoCaching());
    return m_coCaching;
}

Routine ObjectPool::CoCaching()
{
    if (!m_objTemplate)
        co_await CoLoadTemplate();
    m_fCachingProgress = 1;

    while (size() < m_iCachingSize) {
        const Handle<ManagedObject> instance = CreateInstance();
        if (!instance)
            break;
        m_stackDisables.Add(instance);
        instance->SetActive(false);
        co_await NextFrame();
    }
}

Routine ObjectPool::CoLoadTemplate()
{
    const auto request = AssetManager::LoadAssetAsync<Template>(m_szName);
    if (!request->isDone()) {
        GlobalTopUI::ShowInGameDownloadingAssets(true);
        while (!request->isDone()) {
            m_fCachingProgress = request->progress();
            // The fraction is cut off and not rounded: 0.567 shows as "56 %".
            GlobalTopUI::SetInGameDownloadingAssets(StringData::GetLocalizedString("STRING_CODE_UI_NOW_LOADING"),
                                                    Concat(Math::TruncateToInt(m_fCachingProgress * 100), " %"),
                                                    m_fCachingProgress);
            co_await NextFrame();
        }
        GlobalTopUI::ShowInGameDownloadingAssets(false);
    }
    SetTemplate(request->asset());
    // ObjectRequest::Update reads this to give up instead of starting the load again.
    m_bFailedLoad = !m_objTemplate;
}

} // namespace orvex
