/*
 * Keeps two sets of names, provided and needed, and compares them in Check. Names may arrive in
 * any order, but Check judges only what has been recorded by then. The pending list excuses gaps,
 * and its own entries are reported once they are provided.
 */
#include "tools/pack/run/Names.h"

#include "tools/pack/Pack.h"
#include "tools/pack/Words.h"

#include <sstream>

namespace orvex::pack {

void Names::Provide(std::string_view kind, const std::string& name)
{
    m_provided.emplace(kind, name);
}

void Names::Need(std::string_view kind, const std::string& name, const Place& place)
{
    m_needed.emplace(Name(kind, name), place);
}

bool Names::Has(std::string_view kind, const std::string& name) const
{
    const auto has = [&](const std::string& each) { return m_provided.contains(Name(kind, each)); };
    // Assets may be named without their ending. A call of Shop.Open is met by a plain Open;
    // without a dot, npos + 1 is 0 and the whole name is tried again.
    return has(name) || (kind == kind::Asset && (has(name + ".prefab") || has(name + ".scene"))) ||
           (kind == kind::Call && has(name.substr(name.rfind('.') + 1)));
}

Names::Gaps Names::Check(const Source& pending) const
{
    Gaps gaps;
    std::set<Name> excused;
    std::istringstream lines(pending.text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::string entry(Trimmed(line));
        // Only the first blank separates, so a name may contain blanks itself.
        const size_t blank = entry.find(' ');
        if (entry.empty() || entry.starts_with('#'))
            continue;
        if (blank == std::string::npos)
            gaps.problems.push_back({pending.At(number), "expected a kind and a name"});
        else if (Has(entry.substr(0, blank), entry.substr(blank + 1)))
            gaps.problems.push_back({pending.At(number), entry + " exists by now; remove this line"});
        else
            excused.emplace(entry.substr(0, blank), entry.substr(blank + 1));
    }

    for (const auto& [need, place] : m_needed) {
        const auto& [kind, name] = need;
        // Excuses must match exactly, without the leniency of Has.
        if (Has(kind, name) || excused.contains(need))
            continue;
        // Has the form of a line in the pending list.
        gaps.missing.push_back(kind + " " + name);
        gaps.problems.push_back({place, kind == kind::Call
                                            ? "nothing calls " + name + "; bind it or list it under 'unbound'"
                                            : "there is no " + kind + " '" + name + "'"});
    }
    return gaps;
}

} // namespace orvex::pack
