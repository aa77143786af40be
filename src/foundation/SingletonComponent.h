#pragma once

#include "platform/scene/SceneManager.h"

namespace orvex {

/// The part of a singleton that does not depend on its class.
class AnySingleton : public Component {
protected:
    /// What is known of one manager class.
    struct Registration {
        Handle<AnySingleton> singleInstance;
        /// The instance was destroyed, and no other may be made until the engine has shut down.
        bool onQuit = false;
    };

    /// Runs once on the registered instance, as it is registered.
    virtual void OnAwake() {}
    /// Runs once on the registered instance, as it is destroyed.
    virtual void OnQuit() {}

    void Register(Registration& registration);
    void Unregister(Registration& registration);

private:
    bool m_isAwake = false;
};

/// The base of a manager: one instance, found in a scene or made on first use, that survives scene loads. A second one
/// destroys its own node. Main thread only. The class's reflection block is `REFLECT(X, Component)`.
///
/// A manager that overrides `OnCreate` is registered by the first `Instance()` instead. One that overrides `OnDestroy`
/// gets no `OnQuit`, and is made again when it is asked for.
template <class T>
class SingletonComponent : public AnySingleton {
public:
    /// Empty once the instance has been destroyed.
    static Handle<T> Instance()
    {
        if (!registration.singleInstance && !registration.onQuit)
            FindOrCreate();
        return static_cast<T*>(registration.singleInstance.get());
    }

    /// Never finds or creates anything.
    static bool IsInstantiated() { return static_cast<bool>(registration.singleInstance); }

protected:
    void OnCreate() override { Register(registration); }
    void OnDestroy() override { Unregister(registration); }

private:
    static void FindOrCreate()
    {
        if (const Handle<T> placed = SceneManager::FindComponent<T>()) {
            registration.singleInstance = placed;
        } else {
            // Known before its OnCreate, which may ask for the instance.
            const Ref<T> made = MakeRef<T>();
            registration.singleInstance = made;
            Node::Create(ClassName(typeid(T)))->Attach(made);
        }
        static_cast<SingletonComponent&>(*registration.singleInstance).Register(registration);
    }

    static inline Registration registration;
};

} // namespace orvex
