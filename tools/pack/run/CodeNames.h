#pragma once

#include "tools/pack/Pack.h"

#include <vector>

namespace orvex::pack {

/// The rules of checks.yaml, which tell the strings that name a text, an asset or a window.
class NameRules {
public:
    struct Rule {
        std::string kind;
        std::vector<std::string> like;
        std::vector<std::string> after;
        std::vector<std::string> except;
    };

    NameRules() = default;
    explicit NameRules(const Source& checks);

    /// Needs what a string names, if it names anything. `codeBefore` is the code in front of a literal.
    void Check(Pack& pack, const std::string& text, const Place& place, std::string_view codeBefore = {}) const;

private:
    std::vector<Rule> m_rules;
};

/// Reads the code below `root`/src. String literals that fit a rule are needed, all of them count as calls of methods
/// of their name, and the reflected classes of the platform are made known.
void ReadCodeNames(Pack& pack, const std::string& root, const NameRules& rules);

} // namespace orvex::pack
