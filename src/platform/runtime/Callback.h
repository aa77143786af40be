#pragma once

#include "platform/runtime/Ref.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace orvex {

/// The identity of a method or function, whatever its class and signature. Empty for a lambda.
struct MethodId {
    MethodId() = default;

    template <class Method>
    explicit MethodId(Method method)
    {
        static_assert(sizeof(Method) <= sizeof(words));
        std::memcpy(words, &method, sizeof(Method));
    }

    explicit operator bool() const { return words[0] != 0; }
    bool operator==(const MethodId&) const = default;

    uintptr_t words[2] = {};
};

/// Who a callback belongs to: `this`, a `Handle`, a `Ref`, or `Forever`. It is not kept alive.
struct Owner {
    Owner() = default;
    Owner(Lifeline lifeline) : lifeline(lifeline) {}
    Owner(const Object* object) : object(object), lifeline(object ? object->lifeline() : Lifeline{}) {}

    template <class T>
    Owner(const Handle<T>& handle) : Owner(AsObject(handle.get()))
    {}

    template <class T>
    Owner(const Ref<T>& reference) : Owner(reference.object())
    {}

    const Object* object = nullptr;
    Lifeline lifeline;
};

/// The part of a callback that does not depend on its signature.
class AnyCallback {
public:
    /// False when empty, and once the owner is gone.
    explicit operator bool() const { return m_owner.lifeline.IsAlive(); }

    /// Two callbacks are equal when owner and method or function are. A lambda equals only copies of its own callback.
    bool operator==(const AnyCallback& other) const
    {
        return m_owner.lifeline == other.m_owner.lifeline &&
               (m_method ? m_method == other.m_method : m_target == other.m_target);
    }

    const Owner& owner() const { return m_owner; }
    const MethodId& method() const { return m_method; }

protected:
    Owner m_owner;
    MethodId m_method;
    Ref<Object> m_target;
};

template <class Signature = void()>
class Callback;

/// A stored call that is dropped with its owner:
///
///     {this, &UIPopupGift::OnClosed}      a method; the owner may also be a Handle or a Ref
///     {this, [this, id] { Open(id); }}    a lambda that captures
///     {Forever, [id] { Send(id); }}       the same, from static code
///     &NetworkManager::OnTimeout          a function, or a lambda that captures nothing
///
/// The callee takes either all of the signature's arguments or none. Calling a callback that tests false does nothing.
template <class Result, class... Args>
class Callback<Result(Args...)> : public AnyCallback {
    template <class F>
    static constexpr bool IsCallee = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

    template <class F>
    static constexpr bool IsFunction = std::is_pointer_v<F> && std::is_function_v<std::remove_pointer_t<F>>;

    template <class F>
    static constexpr bool IsOwnerless = std::is_empty_v<F> || IsFunction<F>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(IsOwnerless<F> && IsCallee<F>)
    Callback(F function) : Callback(Forever, function)
    {}

    template <class F>
        requires(!std::is_member_function_pointer_v<F> && IsCallee<F>)
    Callback(Owner owner, F function)
    {
        m_owner = owner;
        // Mended: a function given with its owner, as `{Forever, &X::Static}`, compared as a lambda does, so that it
        // equalled none but its own copies and a remove, or a check for it, never found it.
        if constexpr (IsFunction<F>)
            m_method = MethodId(function);
        m_target = MakeRef<Closure<F>>(std::move(function));
    }

    template <class Pointer, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(const Pointer& object, Method method)
    {
        if (!object)
            return;
        m_owner = AsObject(&*object);
        m_method = MethodId(method);
        m_target = MakeRef<BoundMethod<decltype(&*object), Method>>(&*object, method);
    }

    /// Errors pass to the caller.
    Result operator()(Args... args) const { return Call(*this, std::forward<Args>(args)...); }

    /// Calls a callback that was made as this type and stored without it.
    static Result Call(const AnyCallback& callback, Args... args)
    {
        if (!callback)
            return Result();
        // The callee may overwrite the callback that it was called through.
        const Ref<Object> target = callback.*(&Callback::m_target);
        return static_cast<Target&>(*target).Call(std::forward<Args>(args)...);
    }

private:
    struct Target : Object {
        virtual Result Call(Args... args) = 0;
    };

    template <class F>
    struct Closure final : Target {
        explicit Closure(F function) : function(std::move(function)) {}

        Result Call([[maybe_unused]] Args... args) override
        {
            if constexpr (std::is_invocable_v<F&, Args...>)
                return static_cast<Result>(function(std::forward<Args>(args)...));
            else
                return static_cast<Result>(function());
        }

        F function;
    };

    template <class Pointer, class Method>
    struct BoundMethod final : Target {
        BoundMethod(Pointer object, Method method) : object(object), method(method) {}

        Result Call([[maybe_unused]] Args... args) override
        {
            if constexpr (std::is_invocable_v<Method, Pointer, Args...>)
                return static_cast<Result>((object->*method)(std::forward<Args>(args)...));
            else
                return static_cast<Result>((object->*method)());
        }

        Pointer object;
        Method method;
    };
};

} // namespace orvex
