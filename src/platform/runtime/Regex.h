#pragma once

#include "platform/runtime/List.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

struct RegexMatch {
    /// Where the match begins, in bytes.
    int offset = 0;
    /// Group 0 is the whole match. A group that took no part is empty.
    List<std::string> groups;

    const std::string& value() const { return groups[0]; }
};

/// A compiled, Unicode-aware regular expression over UTF-8. Cheap to copy, and safe on any thread.
class Regex {
public:
    enum class Case { Exact, Ignore };

    /// Raises an error for a malformed pattern.
    explicit Regex(std::string_view pattern, Case letterCase = Case::Exact);

    /// A pattern that matches exactly this text.
    static std::string Escape(std::string_view text);

    /// Whether it matches anywhere in the text.
    bool IsMatch(std::string_view text) const;
    std::optional<RegexMatch> Match(std::string_view text) const;
    List<RegexMatch> Matches(std::string_view text) const;
    /// Replaces every match. In the replacement, $0 to $9 stand for groups and $$ for a dollar sign.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    /// The pieces between the matches.
    List<std::string> Split(std::string_view text) const;

private:
    struct Compiled;

    List<RegexMatch> Find(std::string_view text, int limit) const;

    std::shared_ptr<const Compiled> m_compiled;
};

} // namespace orvex
