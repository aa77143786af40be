#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Value.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace orvex {

/// A call of a declared method, as a template wrote it.
struct MethodBinding {
    static void Describe(Type<MethodBinding>& type);

    /// Calls the method inside the error boundary. It gets the binding's own argument if there is one, else `value`.
    void Call(Value value) const;

    Handle<Component> target;
    std::string method;
    /// A number, "true", "false", a member of an enumeration or a string, whichever the method takes.
    std::optional<std::string> constant;
    Handle<Component> componentArgument;
    Handle<Node> nodeArgument;
};

/// Whether the binding calls `call`, written as "Method", "Type.Method", "Method(argument)" or
/// "Type.Method(argument)".
bool IsCallOf(const MethodBinding& binding, const std::string& call);
/// Whether an event of the component that templates bind to holds a call of `call`.
bool BindsCall(Component& component, const std::string& call);

/// An event that templates bind methods to. They run before the listeners that code adds. To reflection it is a list
/// of `MethodBinding`, so a clone has the bindings and none of the listeners.
template <class... Args>
class BoundEvent : public Event<Args...> {
    static_assert(sizeof...(Args) <= 1, "A declared method takes one argument or none");

public:
    void Raise(Args... args) const
    {
        // A handler may destroy the event's owner.
        const DeferredRelease keepOwner;
        for (const MethodBinding& binding : List<MethodBinding>(bindings))
            binding.Call(Value(Value::Of(args)...));
        Event<Args...>::Raise(args...);
    }

    List<MethodBinding> bindings;
};

template <class... Args>
struct detail::Reflection<BoundEvent<Args...>> {
    static List<MethodBinding>& Of(const void* self)
    {
        return static_cast<BoundEvent<Args...>*>(const_cast<void*>(self))->bindings;
    }

    static void Complete(TypeInfo& info)
    {
        info.kind = Kind::List;
        info.element = &TypeOf<MethodBinding>();
        info.copy = [](void* to, const void* from) { Of(to) = Of(from); };
        info.count = [](const void* self) { return Of(self).Count(); };
        info.at = [](void* self, int position) -> void* { return &Of(self)[position]; };
        info.add = [](void* self, const void*) -> void* { return &Of(self).Add({}); };
        info.clear = [](void* self) { Of(self).Clear(); };
    }
};

} // namespace orvex
