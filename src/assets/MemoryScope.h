#pragma once

#include "platform/runtime/Dictionary.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace orvex {

/// What a memory scope tracks: a loaded asset or a pool.
class IScopeObject {
public:
    virtual ~IScopeObject() = default;

    /// The scope that it is registered with; 0 for none.
    int scopeIndex() const { return m_scopeIndex; }
    void scopeIndex(int value) { m_scopeIndex = value; }
    /// It was used during the running transition.
    bool scopeUsed() const { return m_scopeUsed; }
    void scopeUsed(bool value) { m_scopeUsed = value; }

    /// 0 while nothing is held.
    virtual int objectInstanceID() const = 0;
    virtual void Unload() = 0;

protected:
    /// Never 0, and never the same twice.
    static int NewInstanceID();

private:
    int m_scopeIndex = 0;
    bool m_scopeUsed = false;
};

/// The holder of one loaded asset.
class MemObject : public Object, public IScopeObject {
public:
    /// Reading it counts as a use.
    const Ref<Asset>& memoryObject();
    /// Ignored for nothing, and while an asset is held.
    void SetMemoryObject(Ref<Asset> object);

    int objectInstanceID() const override { return m_instanceID; }
    void Unload() override;
    std::string ToString() const;

protected:
    /// Gives the held asset back to where it came from.
    virtual void ReleaseAsset() = 0;

    Ref<Asset> m_memoryObject;

private:
    int m_instanceID = 0;
};

/// Records what was loaded while it was current, so that a scene change frees what the next scene does not need:
///
///     MemoryScope::BeginNextScope("LobbyScene");
///     ...                            // load what the next scene needs; what is touched moves to the new scope
///     MemoryScope::EndPrevScope();   // the rest goes
///
/// Calls out of order do nothing. Main thread only.
class MemoryScope final : public Object {
public:
    MemoryScope(std::string name, int index);

    const std::string& name() const { return m_name; }
    int index() const { return m_index; }
    void AddLoadedObject(int id) { m_listLoadedObjectIDs.Add(id); }
    /// Adds those that it does not hold yet.
    void AddLoadedObjects(const List<int>& ids);
    /// Unloads all that it holds.
    void Clear();
    /// Unloads all but the exceptions, and returns those of them that it held.
    List<int> Clear(const List<int>& exceptions);

    /// Starts a transition, unless this is the first scope.
    static void BeginNextScope(const std::string& name);
    static void EndPrevScope();
    /// For nested use. The ended scope is emptied and stays current.
    static void BeginScope(const std::string& name);
    static void EndScope();

    static void SetUsedToScope(IScopeObject* object);
    static void LoadedObject(IScopeObject* object);
    static void UnloadedObject(IScopeObject* object);
    static void UnloadObject(int id);

    /// Back to before the first scope, without unloading. The engine's shutdown calls it.
    static void Reset();

private:
    static Ref<MemoryScope> s_currentScope;
    /// Set only during a transition.
    static Ref<MemoryScope> s_previousScope;
    static List<Ref<MemoryScope>> s_stackMemoryScope;
    static List<WeakRef<IScopeObject>> s_listUsedObjects;
    static Dictionary<int, WeakRef<IScopeObject>> s_dictScopeObjects;

    std::string m_name;
    int m_index;
    List<int> m_listLoadedObjectIDs;
};

/// Has no behaviour: scopes are driven by the loading scene.
class MemoryManager final : public Component {
public:
    static void Describe(Type<MemoryManager>& type);
};

} // namespace orvex
