#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares a scoped enumeration that knows its members' names, at namespace level or inside a class:
///
///     ENUM(EGrade, NONE = -1, COMMON, RARE, BEST = RARE);
///
/// A value is a number, an earlier member, or several of these joined by `<<`, `+` or `|`.
#define ENUM(Name, ...) ORVEX_ENUM(Name, int32_t, #Name ":" #__VA_ARGS__, __VA_ARGS__)

/// The same, with an underlying type other than `int32_t`.
#define ENUM_OF(Name, Underlying, ...) ORVEX_ENUM(Name, Underlying, #Name ":" #__VA_ARGS__, __VA_ARGS__)

#define ORVEX_ENUM(Name, Underlying, spelling, ...)                                                                    \
    enum class Name : Underlying { __VA_ARGS__ };                                                                      \
    static_assert(sizeof(::orvex::detail::EnumSpelling<Name, spelling>) > 0)

namespace orvex {

class EnumInfo {
public:
    struct Member {
        std::string_view name;
        int64_t value;
    };

    /// `spelling` is "Name:A, B = 5", and lives for ever.
    explicit EnumInfo(std::string_view spelling);

    std::string_view name() const { return m_name; }
    const std::vector<Member>& members() const { return m_members; }

    /// The first member with this value, or null.
    const Member* Find(int64_t value) const;
    const Member* Find(std::string_view name) const;
    /// The member's name, or the value's digits when no member has it.
    std::string NameOf(int64_t value) const;

private:
    int64_t Evaluate(std::string_view expression) const;

    std::string_view m_name;
    std::vector<Member> m_members;
};

namespace detail {

template <size_t Size>
struct Literal {
    constexpr Literal(const char (&text)[Size]) { __builtin_memcpy(characters, text, Size); }
    char characters[Size] = {};
};

// Instantiating EnumSpelling defines the function that EnumTag declares. That ties the text to the enumeration from
// any scope, where a specialisation or an overload could be written in only some.
template <class E>
struct EnumTag {
    // It stays undefined for a plain enumeration, which is how `Format` tells the two kinds apart.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wundefined-inline"
#pragma clang diagnostic ignored "-Wundefined-internal"
    friend constexpr const char* SpellingOf(EnumTag);
#pragma clang diagnostic pop
};

template <class E, Literal Text>
struct EnumSpelling {
    friend constexpr const char* SpellingOf(EnumTag<E>) { return Text.characters; }
};

} // namespace detail

/// Does not compile for an enumeration that was not declared with `ENUM`.
template <class E>
const EnumInfo& EnumInfoOf()
{
    constexpr const char* spelling = SpellingOf(detail::EnumTag<E>{});
    static const EnumInfo& info = *new EnumInfo(spelling);
    return info;
}

/// The member's name, or the value's digits when no member has it.
template <class E>
std::string EnumName(E value)
{
    return EnumInfoOf<E>().NameOf(static_cast<int64_t>(value));
}

template <class E>
bool IsEnumMember(E value)
{
    return EnumInfoOf<E>().Find(static_cast<int64_t>(value)) != nullptr;
}

template <class E>
std::optional<E> ParseEnum(std::string_view name)
{
    const auto* member = EnumInfoOf<E>().Find(name);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

/// Every member, in the order of the declaration.
template <class E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& member : EnumInfoOf<E>().members())
        values.push_back(static_cast<E>(member.value));
    return values;
}

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value)
{
    return static_cast<int>(value);
}

} // namespace orvex
