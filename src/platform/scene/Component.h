#pragma once

#include "platform/runtime/Callback.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"

#include <array>

namespace orvex {

class Camera;
class Collider;

/// Behaviour attached to a node. The engine calls the hooks that a class overrides, each inside the error boundary.
/// A class needs a `REFLECT` block to stand in a template or to be cloned.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    std::string DebugName() const override;

    ORVEX_INLINE Handle<Node> node() const { return m_node; }

    bool enabled() const { return m_enabled; }
    void enabled(bool value);
    /// Between `OnEnable` and `OnDisable`.
    bool isActiveAndEnabled() const { return m_isLive; }

    // Short forms of the node's operations.

    void SetActive(bool active) { m_node->SetActive(active); }
    bool activeSelf() const { return m_node->activeSelf(); }
    bool activeInHierarchy() const { return m_node && m_node->activeInHierarchy(); }

    template <class T>
    Handle<T> GetComponent() const
    {
        return m_node->GetComponent<T>();
    }

    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const
    {
        return m_node->GetComponentInChildren<T>(includeInactive);
    }

    template <class T>
    List<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const
    {
        return m_node->GetComponentsInChildren<T>(includeInactive);
    }

    template <class T>
    Handle<T> GetComponentInParent() const
    {
        return m_node->GetComponentInParent<T>();
    }

    // Routines. They stop when the node is hidden or destroyed, but not when the component is only disabled.

    /// Runs the first step before it returns. On an inactive node it does nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopAllRoutines();

    // Timers call a method of this component in game time. They also start and run on a hidden node, and end with the
    // component. Started twice is two timers. With no delay the first call comes later in the same frame.

    template <class Class, class Result>
    void Invoke(Result (Class::*method)(), float delay)
    {
        AddTimer({static_cast<Class*>(this), method}, delay, 0);
    }

    template <class Class, class Result>
    void InvokeRepeating(Result (Class::*method)(), float delay, float interval)
    {
        AddTimer({static_cast<Class*>(this), method}, delay, interval);
    }

    template <class Class, class Result>
    bool IsInvoking(Result (Class::*method)()) const
    {
        return HasTimer(MethodId(method));
    }

    template <class Class, class Result>
    void CancelInvoke(Result (Class::*method)())
    {
        CancelTimers(MethodId(method));
    }

    bool IsInvoking() const { return HasTimer({}); }
    void CancelInvoke() { CancelTimers({}); }

    // Hooks that other systems call.

    /// The declared fields were read from a file or copied from a template. The node is still dormant.
    virtual void OnAfterLoad() {}
    /// A clip has written to declared fields.
    virtual void OnFieldsChanged() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// A camera has drawn.
    virtual void OnAfterCamera(Camera& /*camera*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    /// Once, inside the call that first makes the node active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, and so after whatever the opener does next.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Handles to the dying tree are still valid here.
    virtual void OnDestroy() {}

    // These reach enabled components of active nodes.
    virtual void OnRectChanged() {}
    /// The node, or one of its ancestors, got another parent.
    virtual void OnParentChanged() {}
    /// A child came, went, changed its place, or was shown or hidden.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class RunningRoutine;
    friend class Scene;
    friend class Updates;
    friend void DestroyImmediate(Handle<Node> node);
    friend void DestroyImmediate(Handle<Component> component);

    enum Tick { Update, LateUpdate, FixedUpdate, TickCount };

    // The per-frame hooks. Each default takes the component off that list for good, so it pays only for those it
    // overrides; they are private so that an override cannot call them by mistake.
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnFixedUpdate();

    void AddTimer(Callback<> call, float delay, float interval);
    /// An empty id stands for any method.
    bool HasTimer(MethodId method) const;
    void CancelTimers(MethodId method);

    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` the present flags call for.
    void SyncHooks();
    void RunDestroyHook();

    enum class Life : uint8_t { New, Creating, Created, Ended };
    static constexpr int Unlisted = -1;
    static constexpr int NotOverridden = -2;

    Handle<Node> m_node;
    bool m_enabled = true;
    bool m_isLive = false;
    bool m_hasStarted = false;
    bool m_isDying = false;
    Life m_life = Life::New;
    /// Its place in each per-frame list.
    std::array<int, TickCount> m_tickSlots{Unlisted, Unlisted, Unlisted};
    std::vector<RunningRoutine*> m_routines;
};

/// Copies the whole node of a component, and returns the copy's component of that class.
template <std::derived_from<Component> T>
Handle<T> Instantiate(Handle<T> source, Handle<Node> parent = nullptr)
{
    return Instantiate(source->node(), parent)->template GetComponent<T>();
}

} // namespace orvex

// The definition of `IsOfClass`, which the lookups of Node use, for every class of component.
#include "platform/scene/ComponentCast.h" // IWYU pragma: export
