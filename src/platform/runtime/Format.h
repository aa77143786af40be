#pragma once

#include "platform/runtime/Enum.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace orvex {

/// An enumeration that was declared with `ENUM`.
template <class E>
concept NamedEnum = requires { typename std::bool_constant<SpellingOf(detail::EnumTag<E>{}) != nullptr>; };

/// One argument of Format: a number, bool, character, text, enumeration, optional, or anything with ToString().
/// It only refers to a text or an object, so it must not outlive what it was made from.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value)
    {
        if constexpr (std::same_as<T, bool>)
            m_value = std::string_view(value ? "True" : "False");
        else if constexpr (std::same_as<T, char>)
            m_value = std::string_view(&value, 1);
        else if constexpr (std::integral<T>)
            m_value = Integer{uint64_t(value), sizeof(T), std::is_signed_v<T>};
        else if constexpr (std::floating_point<T>)
            m_value = value;
        else if constexpr (std::is_null_pointer_v<T>)
            m_value = std::string_view();
        else if constexpr (std::is_pointer_v<T>)
            m_value = std::string_view(value ? value : "");
        else if constexpr (std::convertible_to<const T&, std::string_view>)
            m_value = std::string_view(value);
        else
            m_value = Custom{&value, &AppendCustom<T>};
    }

    void AppendTo(std::string& out, std::string_view format) const;

private:
    struct Integer {
        uint64_t bits;
        uint8_t bytes;
        bool isSigned;
    };

    struct Custom {
        const void* object;
        void (*append)(std::string& out, const void* object, std::string_view format);
    };

    template <class T>
    static void AppendCustom(std::string& out, const void* object, std::string_view format)
    {
        const T& value = *static_cast<const T*>(object);
        if constexpr (std::is_enum_v<T>) {
            if constexpr (NamedEnum<T>) {
                if (format.empty()) {
                    out += EnumName(value);
                    return;
                }
            }
            FormatArgument(+std::underlying_type_t<T>(value)).AppendTo(out, format);
        } else if constexpr (requires { value.ToString(format); }) {
            out += format.empty() ? value.ToString() : value.ToString(format);
        } else if constexpr (requires { value.ToString(); }) {
            out += value.ToString();
        } else {
            static_assert(
                requires { value.has_value(); }, "Format needs a ToString() on this type");
            if (value.has_value())
                FormatArgument(*value).AppendTo(out, format);
        }
    }

    std::variant<std::string_view, Integer, float, double, Custom> m_value;
};

/// Format, for arguments that are only known at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills placeholders of the form {index[,width][:format]}; "{{" and "}}" are braces. A malformed pattern or an index
/// without an argument raises an error.
///
/// A number takes a letter with an optional count (N0 grouped, F2 fixed, D2 padded, X2 hex, P1 per cent, C currency)
/// or a picture ("00", "0.##", "#,##0", "0.##%", "0.#K", "+0;-0;0"), and rounds halves away from zero. Without a
/// format a float shows 7 significant digits and a double 15. A date or time span takes its own patterns.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments)
{
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

/// One value as Format shows it: ToText(1200, "n0") is "1,200".
std::string ToText(const FormatArgument& value, std::string_view format = {});

std::string ConcatList(std::span<const FormatArgument> values);

/// The values' texts, end to end.
template <class... Args>
std::string Concat(const Args&... values)
{
    return ConcatList(std::array<FormatArgument, sizeof...(Args)>{FormatArgument(values)...});
}

} // namespace orvex
