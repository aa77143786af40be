#pragma once

#include "platform/runtime/Error.h"
#include "platform/runtime/Object.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace orvex {

template <class T>
class Handle;

/// The `Object` behind a pointer to a class, or to an interface that some object implements.
template <class T>
const Object* AsObject(T* pointer)
{
    if constexpr (std::is_base_of_v<Object, T>)
        return pointer;
    else
        return dynamic_cast<const Object*>(pointer);
}

/// A counted reference to a shared object: a hero, a table row, an asset. `->` on an empty one raises an error.
/// Holding, copying and dropping one needs only a forward declaration of `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, AsObject(pointer)) {}
    Ref(const Ref& other) : Ref(other.m_pointer, other.m_object) {}

    Ref(Ref&& other) noexcept : m_pointer(other.m_pointer), m_object(other.m_object)
    {
        other.m_pointer = nullptr;
        other.m_object = nullptr;
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.m_pointer, other.m_object)
    {}

    ~Ref()
    {
        if (m_object)
            m_object->Release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
        return *this;
    }

    ORVEX_INLINE explicit operator bool() const { return m_pointer != nullptr; }
    ORVEX_INLINE T* get() const { return m_pointer; }
    ORVEX_INLINE T& operator*() const { return *operator->(); }

    ORVEX_INLINE T* operator->() const
    {
        if (!m_pointer)
            FailEmpty("Ref");
        return m_pointer;
    }

    const Object* object() const { return m_object; }
    Lifeline lifeline() const { return m_object ? m_object->lifeline() : Lifeline{}; }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return m_object == other.object();
    }
    bool operator==(const T* pointer) const { return m_pointer == pointer; }

private:
    template <class>
    friend class Ref;

    Ref(T* pointer, const Object* object) : m_pointer(pointer), m_object(object)
    {
        if (m_object)
            m_object->Retain();
    }

    T* m_pointer = nullptr;
    const Object* m_object = nullptr;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args)
{
    Ref<T> made(new T(std::forward<Args>(args)...));
    made.object()->Release();
    return made;
}

/// A weak reference to a node or a component, which the scene owns. It tests false, and equals nothing, once its
/// object is destroyed; `->` then raises an error. Holding one needs only a forward declaration of `T`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* pointer) : m_pointer(pointer), m_lifeline(pointer ? AsObject(pointer)->lifeline() : Lifeline{}) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : m_pointer(other.get()), m_lifeline(other.lifeline())
    {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Ref<U>& other) : m_pointer(other.get()), m_lifeline(other.lifeline())
    {}

    ORVEX_INLINE explicit operator bool() const { return m_lifeline.IsAlive(); }
    ORVEX_INLINE T* get() const { return m_lifeline.IsAlive() ? m_pointer : nullptr; }
    ORVEX_INLINE T& operator*() const { return *operator->(); }

    ORVEX_INLINE T* operator->() const
    {
        if (!m_lifeline.IsAlive())
            FailEmpty(m_lifeline.slot ? "Handle, whose object was destroyed" : "Handle");
        return m_pointer;
    }

    /// A counted reference to the object behind a `WeakRef`; empty when it is gone.
    Ref<T> Lock() const { return get(); }
    ORVEX_INLINE Lifeline lifeline() const { return m_lifeline; }

    template <class U>
    bool operator==(const Handle<U>& other) const
    {
        return m_lifeline == other.lifeline() || (!*this && !other);
    }
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return get() == other.get();
    }
    bool operator==(const T* pointer) const { return get() == pointer; }

private:
    T* m_pointer = nullptr;
    Lifeline m_lifeline;
};

/// A back-pointer to a shared object, which does not keep it alive.
template <class T>
using WeakRef = Handle<T>;

/// The same object as a `T`, or nothing when it is not one.
template <class T, class U>
Ref<T> Cast(const Ref<U>& reference)
{
    return dynamic_cast<T*>(reference.get());
}

template <class T, class U>
Handle<T> Cast(const Handle<U>& handle)
{
    return dynamic_cast<T*>(handle.get());
}

} // namespace orvex

template <class T>
struct std::hash<orvex::Ref<T>> {
    size_t operator()(const orvex::Ref<T>& reference) const { return reinterpret_cast<size_t>(reference.object()); }
};

/// Stays the same when the object is destroyed, so that a dictionary can still find and remove the entry.
template <class T>
struct std::hash<orvex::Handle<T>> {
    size_t operator()(const orvex::Handle<T>& handle) const
    {
        return size_t{handle.lifeline().generation} << 32 | handle.lifeline().slot;
    }
};
