#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The little text handling that reading sources takes.

namespace orvex::pack {

std::string_view Trimmed(std::string_view text);

/// The trimmed pieces between any of the separators, without the empty ones.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators = " \t\n");

/// The path with the ending added, unless it has it.
std::string WithEnding(const std::string& path, std::string_view ending);

/// The shortest text that gives the number back, without an exponent.
std::string NumberText(double number);
inline std::string NumberText(float number)
{
    return NumberText(static_cast<double>(number));
}

/// "a, b, c"
template <class Words>
std::string JoinWords(const Words& words)
{
    std::string text;
    for (const auto& word : words)
        text.append(text.empty() ? "" : ", ").append(word);
    return text;
}

/// Nothing unless the whole text is a number that fits.
template <class Number>
std::optional<Number> ToNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace orvex::pack
