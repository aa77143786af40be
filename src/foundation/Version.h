#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvex {

/// A dotted version number, ordered part by part.
struct Version {
    int32_t major = 0;
    int32_t minor = 0;
    int32_t patch = 0;

    Version() = default;
    /// Never fails: a part that is missing or no number is 0, and parts after the third are ignored.
    Version(std::string_view s);
    Version(const std::string& s) : Version(std::string_view(s)) {}
    Version(const char* s) : Version(std::string_view(s)) {}

    /// "1.00.005"
    std::string ToString() const;
    /// "1.0.5"
    std::string ToStringShort() const;
    explicit operator std::string() const { return ToString(); }

    bool Equals(const Version& o) const { return *this == o; }
    int32_t GetHashCode() const;
    auto operator<=>(const Version&) const = default;
};

} // namespace orvex
