#pragma once

#include "platform/runtime/TypeInfo.h"

#include <cstddef>
#include <typeinfo>

/// Defines a class's `Describe` and registers the class. It stands in the class's .cpp:
///
///     REFLECT(UIPopupGift, UIPopupWindowBase)
///     {
///         FIELDS(m_txtAmount, m_arrIcons);
///         METHODS(OnClickReceive);
///     }
///
/// The second argument is the nearest base that has a block of its own, if there is one; the members of bases in
/// between can be listed here. The classes that `Ref` and `Handle` fields point to must be complete in this file.
#define REFLECT(Class, ...)                                                                                            \
    [[maybe_unused]] static const bool ORVEX_JOIN(isReflected, __COUNTER__) =                                          \
        ::orvex::detail::Register<Class __VA_OPT__(, ) __VA_ARGS__>(#Class);                                           \
    void Class::Describe([[maybe_unused]] ::orvex::Type<Class>& type)

/// The same under a name of its own, for a class that stands for one that another program writes into object streams:
/// they know it by the part after the name's last dot, so `REFLECT_AS(Card, "Seed.Deck::Card")` reads and writes as
/// "Deck+Card" without taking the name of this program's own `Deck::Card`.
#define REFLECT_AS(Class, name, ...)                                                                                   \
    [[maybe_unused]] static const bool ORVEX_JOIN(isReflected, __COUNTER__) =                                          \
        ::orvex::detail::Register<Class __VA_OPT__(, ) __VA_ARGS__>(name);                                             \
    void Class::Describe([[maybe_unused]] ::orvex::Type<Class>& type)

/// The fields that files and templates set and that cloning copies. Up to 80 a line; a block may have several lines.
#define FIELDS(...) ORVEX_FOR_EACH(ORVEX_FIELD, __VA_ARGS__) static_assert(true)

/// The methods that buttons and clips call by name. Each takes one argument or none, and is not overloaded.
#define METHODS(...) ORVEX_FOR_EACH(ORVEX_METHOD, __VA_ARGS__) static_assert(true)

#define ORVEX_SELF ::orvex::detail::DescribedBy<decltype(type)>
#define ORVEX_FIELD(name) type.Field(#name, ::orvex::TypeOf<decltype(ORVEX_SELF::name)>(), offsetof(ORVEX_SELF, name));
#define ORVEX_METHOD(name) type.template Method<&ORVEX_SELF::name>(#name);

#define ORVEX_JOIN(a, b) ORVEX_JOIN_NOW(a, b)
#define ORVEX_JOIN_NOW(a, b) a##b

// The preprocessor cannot recurse, but each rescan lets a deferred call take one more step.
#define ORVEX_FOR_EACH(macro, ...) __VA_OPT__(ORVEX_RESCAN(ORVEX_STEP(macro, __VA_ARGS__)))
#define ORVEX_STEP(macro, first, ...) macro(first) __VA_OPT__(ORVEX_STEP_LATER ORVEX_CALL(macro, __VA_ARGS__))
#define ORVEX_STEP_LATER() ORVEX_STEP
#define ORVEX_CALL ()
#define ORVEX_RESCAN(...) ORVEX_RESCAN_21(ORVEX_RESCAN_21(ORVEX_RESCAN_21(ORVEX_RESCAN_21(__VA_ARGS__))))
#define ORVEX_RESCAN_21(...) ORVEX_RESCAN_5(ORVEX_RESCAN_5(ORVEX_RESCAN_5(ORVEX_RESCAN_5(__VA_ARGS__))))
#define ORVEX_RESCAN_5(...) ORVEX_RESCAN_1(ORVEX_RESCAN_1(ORVEX_RESCAN_1(ORVEX_RESCAN_1(__VA_ARGS__))))
#define ORVEX_RESCAN_1(...) __VA_ARGS__

namespace orvex {

namespace detail {

template <class Method>
struct ParameterOf;

template <class Class, class Result, bool Noexcept>
struct ParameterOf<Result (Class::*)() noexcept(Noexcept)> : std::type_identity<void> {};

template <class Class, class Result, bool Noexcept>
struct ParameterOf<Result (Class::*)() const noexcept(Noexcept)> : std::type_identity<void> {};

template <class Class, class Result, class Parameter, bool Noexcept>
struct ParameterOf<Result (Class::*)(Parameter) noexcept(Noexcept)> : std::remove_cvref<Parameter> {};

template <class Class, class Result, class Parameter, bool Noexcept>
struct ParameterOf<Result (Class::*)(Parameter) const noexcept(Noexcept)> : std::remove_cvref<Parameter> {};

} // namespace detail

/// What a class's `Describe` writes to, mostly through `FIELDS` and `METHODS`.
template <class T>
class Type {
public:
    using Class = T;

    explicit Type(ClassMembers& members) : m_members(members) {}

    /// The name that files give the class, where it is not the one in the code.
    void StoredAs(std::string_view name) { m_members.storedName = name; }

    void Field(std::string_view name, const TypeInfo& type, size_t offset)
    {
        m_members.fields.push_back({name, &type, offset});
    }

    /// Declares one method under any name; also the way to declare one of several overloads.
    template <auto Pointer>
    void Method(std::string_view name)
    {
        using Declared = typename detail::ParameterOf<decltype(Pointer)>::type;
        if constexpr (std::is_void_v<Declared>) {
            const auto invoke = [](void* self, const void*) { (static_cast<T*>(self)->*Pointer)(); };
            m_members.methods.push_back({name, nullptr, invoke});
        } else {
            using Parameter = std::conditional_t<std::is_same_v<Declared, std::string_view>, std::string, Declared>;
            const auto invoke = [](void* self, const void* argument) {
                (static_cast<T*>(self)->*Pointer)(*static_cast<const Parameter*>(argument));
            };
            m_members.methods.push_back({name, &TypeOf<Parameter>(), invoke});
        }
    }

private:
    ClassMembers& m_members;
};

namespace detail {

template <class TypeReference>
using DescribedBy = typename std::remove_reference_t<TypeReference>::Class;

void RegisterClass(const TypeInfo& info, const std::type_info& type, bool basesComeFirst);

/// Field offsets and method calls rely on a class starting at the same address as its reflected bases.
template <class T, class Base>
[[clang::no_sanitize("vptr")]] bool StartsWith()
{
    if constexpr (std::is_base_of_v<Base, T>) {
        alignas(T) char probe[sizeof(T)];
        return static_cast<void*>(static_cast<Base*>(reinterpret_cast<T*>(probe))) == probe;
    } else {
        return true;
    }
}

template <class T, class Base = void>
bool Register(std::string_view name)
{
    TypeInfo& info = classInfo<T>;
    info.name = name;
    info.size = sizeof(T);
    info.describe = [](ClassMembers& members) {
        Type<T> type(members);
        T::Describe(type);
    };

    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T> && Described<Base>, "Name the nearest base that has a REFLECT block");
        info.base = &classInfo<Base>;
    }

    if constexpr (!std::is_base_of_v<Object, T>)
        CompleteValue<T>(info);
    else if constexpr (std::is_default_constructible_v<T>)
        info.create = []() -> Ref<Object> { return MakeRef<T>(); };

    RegisterClass(info, typeid(T), StartsWith<T, Base>() && StartsWith<T, Object>());
    return true;
}

} // namespace detail

} // namespace orvex
