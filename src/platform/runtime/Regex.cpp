/*
 * Runs ICU regular expressions over UTF-8 text. The constructor compiles a pattern once into
 * shared state that copies of a Regex point to, and a search makes its own matcher from it.
 * IsMatch, Match and Matches all end in Find, which copies the groups out as strings with a byte
 * offset. Replace and Split then stitch their results together from those offsets.
 */
#include "platform/runtime/Regex.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Text.h"

#include <unicode/regex.h>

namespace orvex {

namespace {

/// In ICU's steps of roughly a millisecond: a pattern that backtracks without end must not freeze the game.
constexpr int TimeLimit = 1000;

void Check(UErrorCode status, std::string_view pattern)
{
    // ICU calls skip their work once the status holds a failure, so one check can cover several
    // calls in a row.
    if (U_FAILURE(status))
        Fail(Format("Regular expression \"{0}\": {1}", pattern, u_errorName(status)));
}

// Takes a single digit after the dollar sign: with one group, $12 gives group 1 and then a plain
// 2. A group number that the pattern lacks stays as written, and $$1 gives the text $1.
void AppendReplacement(std::string& out, std::string_view replacement, const RegexMatch& match)
{
    for (size_t at = 0; at < replacement.size(); ++at) {
        // An ordinary character and a dollar sign at the very end both leave this zero, and so are
        // copied as they are.
        const char next = replacement[at] == '$' && at + 1 < replacement.size() ? replacement[at + 1] : '\0';
        if (next >= '0' && next <= '9' && next - '0' < match.groups.Count())
            out += match.groups[replacement[++at] - '0'];
        else
            out += replacement[next == '$' ? ++at : at];
    }
}

} // namespace

struct Regex::Compiled {
    // Kept for the message when a later search fails.
    std::string source;
    std::unique_ptr<icu::RegexPattern> pattern;
};

Regex::Regex(std::string_view pattern, Case letterCase)
{
    UErrorCode status = U_ZERO_ERROR;
    // With UNIX_LINES only \n ends a line for the dot, ^ and $; \r is an ordinary character.
    const uint32_t flags = UREGEX_UNIX_LINES | (letterCase == Case::Ignore ? UREGEX_CASE_INSENSITIVE : 0);
    // ICU refuses an empty pattern, though it has a plain meaning.
    const auto source = icu::UnicodeString::fromUTF8(pattern.empty() ? std::string_view("(?:)") : pattern);
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(source, flags, status));
    Check(status, pattern);
    m_compiled = std::make_shared<Compiled>(Compiled{std::string(pattern), std::move(compiled)});
}

std::string Regex::Escape(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        // Space and # have a meaning only in free-spacing patterns, - and & only inside brackets.
        // With these escaped too, the result can be put into such patterns. For example, 1+1
        // becomes 1\+1.
        if (Text::Contains(R"(\^$.|?*+()[]{}-&# )", {&c, 1}))
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

bool Regex::IsMatch(std::string_view text) const
{
    return Match(text).has_value();
}

std::optional<RegexMatch> Regex::Match(std::string_view text) const
{
    const List<RegexMatch> matches = Find(text, 1);
    return matches.Count() > 0 ? std::optional(matches[0]) : std::nullopt;
}

List<RegexMatch> Regex::Matches(std::string_view text) const
{
    return Find(text, INT32_MAX);
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const
{
    std::string replaced;
    size_t done = 0;
    for (const RegexMatch& match : Matches(text)) {
        replaced += text.substr(done, match.offset - done);
        AppendReplacement(replaced, replacement, match);
        done = match.offset + match.value().size();
    }
    return replaced.append(text.substr(done));
}

List<std::string> Regex::Split(std::string_view text) const
{
    List<std::string> pieces;
    size_t done = 0;
    // A match at either end leaves an empty piece there: splitting a1b22 at \d+ gives a, b and an
    // empty string.
    for (const RegexMatch& match : Matches(text)) {
        pieces.Add(std::string(text.substr(done, match.offset - done)));
        done = match.offset + match.value().size();
    }
    pieces.Add(std::string(text.substr(done)));
    return pieces;
}

List<RegexMatch> Regex::Find(std::string_view text, int limit) const
{
    UErrorCode status = U_ZERO_ERROR;
    // A UText over UTF-8 counts in bytes, so the matcher's positions can index the text directly.
    const icu::LocalUTextPointer input(utext_openUTF8(nullptr, text.data(), int64_t(text.size()), &status));
    const std::unique_ptr<icu::RegexMatcher> matcher(m_compiled->pattern->matcher(status));
    Check(status, m_compiled->source);
    matcher->reset(input.getAlias());
    matcher->setTimeLimit(TimeLimit, status);

    List<RegexMatch> matches;
    // The limit is tested first, so Match does not search on after its one hit. A time-out makes
    // find return false and leaves its error in the status.
    while (matches.Count() < limit && matcher->find(status)) {
        RegexMatch match{matcher->start(status)};
        for (int group = 0; group <= matcher->groupCount(); ++group) {
            const int start = matcher->start(group, status);
            const int length = matcher->end(group, status) - start;
            // ICU reports -1 as the start of a group that took no part.
            match.groups.Add(start < 0 ? std::string() : std::string(text.substr(start, length)));
        }
        matches.Add(std::move(match));
    }
    // Tells a search that ran out of matches from one that was cut short, whose partial list is
    // dropped.
    Check(status, m_compiled->source);
    return matches;
}

} // namespace orvex
