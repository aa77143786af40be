/*
 * Records which loaded objects belong to which scope, so that they can be unloaded together. A
 * load registers the object's id with the current scope. During a transition, from
 * BeginNextScope() to EndPrevScope(), the old and the new scope exist side by side, and reading an
 * object marks it as used. When the transition ends, used objects move to the new scope and the
 * rest of the old one are unloaded.
 */
#include "assets/MemoryScope.h"

#include "assets/ManagedAsset.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Engine.h"

namespace orvex {

REFLECT(MemoryManager, Component) {}

namespace {

const FrameStep resetScopes(Phase::Shutdown, "memory scopes", &MemoryScope::Reset);

} // namespace

Ref<MemoryScope> MemoryScope::s_currentScope;
Ref<MemoryScope> MemoryScope::s_previousScope;
List<Ref<MemoryScope>> MemoryScope::s_stackMemoryScope;
List<WeakRef<IScopeObject>> MemoryScope::s_listUsedObjects;
Dictionary<int, WeakRef<IScopeObject>> MemoryScope::s_dictScopeObjects;

int IScopeObject::NewInstanceID()
{
    static int last = 0;
    // Ids start at 1, which leaves 0 to mean that nothing is loaded.
    return ++last;
}

const Ref<Asset>& MemObject::memoryObject()
{
    // Reading the asset is what counts as use. The flag keeps an object from being listed twice in
    // one transition.
    if (m_memoryObject && !scopeUsed())
        MemoryScope::SetUsedToScope(this);
    return m_memoryObject;
}

void MemObject::SetMemoryObject(Ref<Asset> object)
{
    // A loaded object keeps its asset; another is accepted only after Unload().
    if (!object || m_memoryObject)
        return;
    m_memoryObject = std::move(object);
    m_instanceID = NewInstanceID();
    MemoryScope::LoadedObject(this);
}

void MemObject::Unload()
{
    if (!m_memoryObject)
        return;
    // The scope entry is removed first, because it is found by the id that is cleared below.
    MemoryScope::UnloadedObject(this);
    ReleaseAsset();
    m_memoryObject = nullptr;
    m_instanceID = 0;
}

std::string MemObject::ToString() const
{
    const std::string className = ClassName(typeid(*this));
    return m_memoryObject ? Format("{0}('{1}')", className, m_memoryObject->DebugName()) : className;
}

MemoryScope::MemoryScope(std::string name, int index) : m_name(std::move(name)), m_index(index)
{
    m_listLoadedObjectIDs.Reserve(ManagedAsset::Count());
}

void MemoryScope::AddLoadedObjects(const List<int>& ids)
{
    for (const int id : ids) {
        if (!m_listLoadedObjectIDs.Contains(id))
            AddLoadedObject(id);
    }
}

void MemoryScope::Clear()
{
    Clear({});
}

List<int> MemoryScope::Clear(const List<int>& exceptions)
{
    List<int> kept;
    // With ids 3, 4 and 5 and the exception 4, this unloads 3 and 5 and returns 4. The scope's own
    // list ends up empty.
    for (const int id : std::exchange(m_listLoadedObjectIDs, {})) {
        if (exceptions.Contains(id))
            kept.Add(id);
        else
            UnloadObject(id);
    }
    return kept;
}

void MemoryScope::BeginScope(const std::string& name)
{
    if (s_previousScope)
        return;
    if (s_currentScope)
        s_stackMemoryScope.Add(s_currentScope);
    // The index is the depth: 1 for the first scope, 2 for one begun on top of it.
    s_currentScope = MakeRef<MemoryScope>(name, s_stackMemoryScope.Count() + 1);
}

void MemoryScope::EndScope()
{
    if (s_currentScope && !s_previousScope)
        s_currentScope->Clear();
}

void MemoryScope::BeginNextScope(const std::string& name)
{
    if (s_previousScope)
        return;
    if (!s_currentScope)
        return BeginScope(name);
    s_listUsedObjects.Clear();
    s_previousScope = s_currentScope;
    // The new scope takes the place of the old one at the same depth, so it shares its index and
    // nothing is stacked.
    s_currentScope = MakeRef<MemoryScope>(name, s_previousScope->index());
}

void MemoryScope::EndPrevScope()
{
    if (!s_previousScope)
        return;
    List<int> usedIds;
    for (const auto& object : std::exchange(s_listUsedObjects, {})) {
        // The references are weak, so an object may be gone by now.
        if (!object)
            continue;
        usedIds.Add(object->objectInstanceID());
        object->scopeUsed(false);
    }
    // The transition ends first, so that nothing an unloading touches stays marked as used.
    const Ref<MemoryScope> previous = std::exchange(s_previousScope, nullptr);
    s_currentScope->AddLoadedObjects(previous->Clear(usedIds));
}

void MemoryScope::SetUsedToScope(IScopeObject* object)
{
    if (!s_previousScope)
        return;
    s_listUsedObjects.Add(object);
    object->scopeUsed(true);
}

void MemoryScope::LoadedObject(IScopeObject* object)
{
    // Without a current scope an object is not recorded, and so no scope will unload it.
    if (!s_currentScope || object->scopeIndex() == s_currentScope->index())
        return;
    s_dictScopeObjects.Set(object->objectInstanceID(), object);
    s_currentScope->AddLoadedObject(object->objectInstanceID());
    object->scopeIndex(s_currentScope->index());
}

void MemoryScope::UnloadedObject(IScopeObject* object)
{
    s_dictScopeObjects.Remove(object->objectInstanceID());
    object->scopeIndex(0);
    object->scopeUsed(false);
}

void MemoryScope::UnloadObject(int id)
{
    // An id may outlive its object's asset in a scope's list. UnloadedObject() has then removed
    // the entry, and nothing happens here.
    if (const WeakRef<IScopeObject> object = s_dictScopeObjects.Get(id))
        object->Unload();
}

void MemoryScope::Reset()
{
    // This only forgets the records; it unloads no asset.
    s_currentScope = s_previousScope = nullptr;
    s_stackMemoryScope.Clear();
    s_listUsedObjects.Clear();
    s_dictScopeObjects.Clear();
}

} // namespace orvex
