#include "tools/pack/run/CodeNames.h"

#include "platform/io/File.h"
#include "tools/pack/Words.h"
#include "tools/pack/Yaml.h"

#include <fnmatch.h>

#include <algorithm>

namespace orvex::pack {
namespace {

struct Literal {
    std::string text;
    int line;
    /// The code on either side.
    std::string_view before;
    std::string_view after;
};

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
        const bool isDigitSeparator = at > 0 && std::isxdigit(static_cast<unsigned char>(code[at - 1]));
        if (character == '/' && code.substr(at, 2) == "//") {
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

void ReadGameCode(Pack& pack, const Source& code, const NameRules& rules)
{
    for (const Literal& literal : LiteralsOf(code.text)) {
        const bool isPiece = literal.before.ends_with('+') || literal.after.starts_with('+');
        if (literal.text.empty() || isPiece)
            continue;
        pack.Provide(kind::Call, literal.text);
        rules.Check(pack, literal.text, code.At(literal.line), literal.before);
    }
}

void ReadPlatformCode(Pack& pack, const std::string& code)
{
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
        const auto list = [&](const char* key) { return entry.second[key] ? entry.second[key].as<Texts>() : Texts(); };
        m_rules.push_back({entry.first.Scalar(), list("like"), list("after"), list("except")});
    }
}

void NameRules::Check(Pack& pack, const std::string& text, const Place& place, std::string_view codeBefore) const
{
    const auto matches = [&](const std::string& glob) { return fnmatch(glob.c_str(), text.c_str(), 0) == 0; };
    const std::string lineBefore(codeBefore.substr(codeBefore.rfind('\n') + 1));
    const auto precedes = [&](const std::string& glob) { return fnmatch(glob.c_str(), lineBefore.c_str(), 0) == 0; };
    for (const Rule& rule : m_rules) {
        if ((std::ranges::any_of(rule.like, matches) || std::ranges::any_of(rule.after, precedes)) &&
            std::ranges::none_of(rule.except, matches))
            pack.Need(rule.kind, text, place);
    }
}

void ReadCodeNames(Pack& pack, const std::string& root, const NameRules& rules)
{
    for (const std::string& path : Directory::FilesBelow(root + "/src/platform"))
        ReadPlatformCode(pack, File::ReadAllText(path));

    for (const std::string& path : Directory::FilesBelow(root + "/src")) {
        const std::string file = path.substr(root.size() + 1);
        if (!file.starts_with("src/platform/") && (file.ends_with(".cpp") || file.ends_with(".h")))
            ReadGameCode(pack, {.file = file, .text = File::ReadAllText(path)}, rules);
    }
}

} // namespace orvex::pack
