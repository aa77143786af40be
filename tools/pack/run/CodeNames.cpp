/*
 * Scans the game's C++ sources as plain text and tells the Pack which names they provide and need.
 * ReadCodeNames drives it: platform files yield only class names, while the literals of game files
 * are provided as calls and held against the NameRules. That pass also gathers the string
 * constants of all game files, so that a second pass can check their texts at the calls they are
 * passed to.
 */
#include "tools/pack/run/CodeNames.h"

#include "platform/io/File.h"
#include "tools/pack/Words.h"
#include "tools/pack/Yaml.h"

#include <fnmatch.h>

#include <algorithm>
#include <map>

namespace orvex::pack {
namespace {

// The views point into the scanned text, which must outlive the literal. They reach to the start
// and the end of the file, not just of the line.
struct Literal {
    std::string text;
    int line;
    /// The code on either side.
    std::string_view before;
    std::string_view after;
};

// Returns the index of the closing quote, or of the newline if the line ends first. An escape at
// the very end can step past the code, so the result is held to the last valid index.
size_t EndOfQuoted(std::string_view code, size_t start)
{
    size_t at = start + 1;
    while (at < code.size() && code[at] != code[start] && code[at] != '\n')
        at += code[at] == '\\' ? 2 : 1;
    return std::min(at, code.size() - 1);
}

std::vector<Literal> LiteralsOf(std::string_view code)
{
    std::vector<Literal> literals;
    int line = 1;
    for (size_t at = 0; at < code.size(); ++at) {
        const char character = code[at];
        // In 1'000 or 0xFF'FF the quote follows a digit and opens nothing. Taken for a character
        // literal, it would hide the code up to the next quote.
        const bool isDigitSeparator = at > 0 && std::isxdigit(static_cast<unsigned char>(code[at - 1]));
        if (character == '/' && code.substr(at, 2) == "//") {
            // Stops on the newline, not behind it, so that the line count below still sees it.
            at = std::min(code.find('\n', at), code.size() - 1);
        } else if (character == '\'' && !isDigitSeparator) {
            at = EndOfQuoted(code, at);
        } else if (character == '"') {
            const size_t end = EndOfQuoted(code, at);
            literals.push_back({std::string(code.substr(at + 1, end - at - 1)), line, Trimmed(code.substr(0, at)),
                                Trimmed(code.substr(end + 1))});
            at = end;
        }
        line += code[at] == '\n';
    }
    return literals;
}

/// The texts of the code's string constants, by their bare names.
using Constants = std::multimap<std::string, std::string, std::less<>>;

constexpr std::string_view NameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";

std::string_view NameAtEndOf(std::string_view code)
{
    // If the whole text is a name, the search gives npos, and adding 1 wraps round to 0.
    return code.substr(code.find_last_not_of(NameCharacters) + 1);
}

void NoteConstant(const Literal& literal, Constants& constants)
{
    // Only a literal that is the whole value counts, so the equals sign must stand right before it
    // and the semicolon right after.
    if (!literal.before.ends_with(" =") || !literal.after.starts_with(';'))
        return;
    const std::string_view declaration = literal.before.substr(literal.before.rfind('\n') + 1);
    // This finds constexpr too. The character cut off is the equals sign, which leaves the name at
    // the end.
    if (declaration.find("const") != std::string_view::npos)
        constants.emplace(NameAtEndOf(Trimmed(declaration.substr(0, declaration.size() - 1))), literal.text);
}

/// Checks each constant that is the one argument of a call, as if its text stood there.
void ReadConstantArguments(Pack& pack, const Source& code, const NameRules& rules, const Constants& constants)
{
    const std::string_view text = code.text;
    for (size_t close = text.find(')'); close != text.npos; close = text.find(')', close + 1)) {
        // For Open(Title) this looks up Title. Several files may define a constant of that name,
        // and then each of their texts is checked.
        const auto [first, last] = constants.equal_range(NameAtEndOf(text.substr(0, close)));
        const size_t open = text.rfind('(', close);
        if (first == last || open == text.npos)
            continue;
        // Ends with the opening parenthesis, so the rules see the code that would stand before a
        // literal there.
        const std::string_view before = text.substr(0, open + 1);
        const bool isComment = Trimmed(before.substr(before.rfind('\n') + 1)).starts_with("//");
        const Place place = code.At(1 + int(std::ranges::count(before, '\n')));
        for (auto constant = first; constant != last && !isComment; ++constant)
            rules.Check(pack, constant->second, place, before);
    }
}

void ReadGameCode(Pack& pack, const Source& code, const NameRules& rules, Constants& constants)
{
    for (const Literal& literal : LiteralsOf(code.text)) {
        // A part of a concatenation is no whole name, so it is neither provided nor checked.
        const bool isPiece = literal.before.ends_with('+') || literal.after.starts_with('+');
        if (literal.text.empty() || isPiece)
            continue;
        NoteConstant(literal, constants);
        pack.Provide(kind::Call, literal.text);
        rules.Check(pack, literal.text, code.At(literal.line), literal.before);
    }
}

void ReadPlatformCode(Pack& pack, const std::string& code)
{
    // The newline ties the match to the start of a line, so a #define of the macro does not count.
    constexpr std::string_view opening = "\nREFLECT(";
    for (size_t at = code.find(opening); at != std::string::npos; at = code.find(opening, at)) {
        at += opening.size();
        pack.Provide(kind::PlatformClass, code.substr(at, code.find_first_of(",)", at) - at));
    }
}

} // namespace

NameRules::NameRules(const Source& checks)
{
    using Texts = std::vector<std::string>;
    for (const auto& entry : ParseYaml(checks)) {
        ExpectKeys(checks, entry.second, {"like", "after", "except"});
        // A key that is left out gives an empty list, which matches nothing.
        const auto list = [&](const char* key) { return entry.second[key] ? entry.second[key].as<Texts>() : Texts(); };
        m_rules.push_back({entry.first.Scalar(), list("like"), list("after"), list("except")});
    }
}

void NameRules::Check(Pack& pack, const std::string& text, const Place& place, std::string_view codeBefore) const
{
    const auto matches = [&](const std::string& glob) { return fnmatch(glob.c_str(), text.c_str(), 0) == 0; };
    const std::string lineBefore(codeBefore.substr(codeBefore.rfind('\n') + 1));
    // The glob has to fit the whole line before the literal, indentation included: *Open( fits an
    // indented call where Open( does not.
    const auto precedes = [&](const std::string& glob) { return fnmatch(glob.c_str(), lineBefore.c_str(), 0) == 0; };
    for (const Rule& rule : m_rules) {
        // One fitting glob of either list is enough, but an exception overrules both. A text that
        // fits several rules is needed once for each.
        if ((std::ranges::any_of(rule.like, matches) || std::ranges::any_of(rule.after, precedes)) &&
            std::ranges::none_of(rule.except, matches))
            pack.Need(rule.kind, text, place);
    }
}

void ReadCodeNames(Pack& pack, const std::string& root, const NameRules& rules)
{
    for (const std::string& path : Directory::FilesBelow(root + "/src/platform"))
        ReadPlatformCode(pack, File::ReadAllText(path));

    std::vector<Source> gameCode;
    for (const std::string& path : Directory::FilesBelow(root + "/src")) {
        // Cuts off the root and one slash, so the root must be given without a slash at its end.
        const std::string file = path.substr(root.size() + 1);
        if (!file.starts_with("src/platform/") && (file.ends_with(".cpp") || file.ends_with(".h")))
            gameCode.push_back({.file = file, .text = File::ReadAllText(path)});
    }

    Constants constants;
    for (const Source& code : gameCode)
        ReadGameCode(pack, code, rules, constants);
    // Needs the finished constants, since one defined in a late file may be passed to a call in an
    // early one.
    for (const Source& code : gameCode)
        ReadConstantArguments(pack, code, rules, constants);
}

} // namespace orvex::pack
