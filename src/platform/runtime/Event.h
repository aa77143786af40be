#pragma once

#include "platform/runtime/Callback.h"

#include <vector>

namespace orvex {

/// The part of an event that does not depend on its arguments.
class AnyEvent {
public:
    /// The number of listeners whose owner still lives.
    int Count() const;
    explicit operator bool() const { return Count() > 0; }

    void RemoveAll(Owner owner);
    void Clear() { m_listeners = nullptr; }

    /// How many listeners all events hold, for tests that look for leaks. One whose owner is gone is held until its
    /// event next changes; a raise under way holds a copy of the list.
    static int heldCount();

protected:
    using Caller = void (*)(const AnyCallback& listener, const void* arguments);

    void AddListener(const AnyCallback& listener);
    void RemoveListener(const AnyCallback& listener);
    bool HasListener(const AnyCallback& listener) const;
    void CallListeners(Caller caller, const void* arguments) const;

private:
    struct Listeners : Object {
        Listeners() = default;
        Listeners(const Listeners& other);
        ~Listeners() override;

        std::vector<AnyCallback> items;
    };

    std::vector<AnyCallback>& Edit();

    /// Shared with the raises under way, and copied before a change.
    Ref<Listeners> m_listeners;
};

/// A list of callbacks. A raise runs over the list as it was when the raise began, skips listeners whose owner is gone
/// by their turn, and reports a listener's error without stopping.
template <class... Args>
class Event : public AnyEvent {
public:
    using Listener = Callback<void(Args...)>;

    /// The same listener added twice is called twice.
    void Add(const Listener& listener) { AddListener(listener); }
    /// Removes the listener that was added last of those that equal this one.
    void Remove(const Listener& listener) { RemoveListener(listener); }
    bool Contains(const Listener& listener) const { return HasListener(listener); }

    template <class Pointer, class Callee>
    void Add(const Pointer& owner, Callee callee)
    {
        AddListener(Listener(owner, std::move(callee)));
    }

    /// Adds the listener unless it is there already: for a handler that may run again with no removal between, as a
    /// window's show handler does when the window, shown under another, is opened again.
    template <class Pointer, class Method>
    void AddOnce(const Pointer& owner, Method method)
    {
        static_assert(std::is_member_function_pointer_v<Method>, "A lambda never equals another");
        const Listener listener(owner, method);
        if (!HasListener(listener))
            AddListener(listener);
    }

    template <class Pointer, class Method>
    void Remove(const Pointer& owner, Method method)
    {
        static_assert(std::is_member_function_pointer_v<Method>, "A lambda is removed with RemoveAll(owner)");
        RemoveListener(Listener(owner, method));
    }

    void Raise(Args... args) const
    {
        const auto call = [&](const AnyCallback& listener) { Listener::Call(listener, args...); };
        CallListeners(
            [](const AnyCallback& listener, const void* bound) { (*static_cast<decltype(&call)>(bound))(listener); },
            &call);
    }
};

} // namespace orvex
