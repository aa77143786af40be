/*
 * Expands the `for` and `let` of a node into variables and calls a visitor for each turn. Every
 * inner set of variables points at the one around it and lives on the stack during the visit, so a
 * visitor must not keep a scope for later. Scope reads nodes with the variables put in, either as
 * text or, where a variable holds a list or map, as structure.
 */
#include "tools/pack/tables/Series.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Text.h"
#include "tools/pack/Words.h"

namespace orvex::pack {
namespace {

using Visit = std::function<void(const Scope&)>;

// Bounds a single range; the turns of nested ranges multiply.
constexpr int64_t MaxTurns = 100'000;

/// What a variable holds for a node: a list or map is kept as its YAML text.
std::string VariableText(const YAML::Node& node, const Scope& scope)
{
    if (node.IsScalar() || node.IsNull())
        return scope.Text(node);

    // A node's own style wins over the emitter's, and only flow text is recognised as a structure later.
    YAML::Node flowing = YAML::Clone(node);
    // The style is set on a clone, since copies of a YAML::Node share their data and the document
    // itself would change.
    flowing.SetStyle(YAML::EmitterStyle::Flow);
    YAML::Emitter text;
    text << flowing;
    return scope.variables.Substitute(text.c_str());
}

/// The numbers of "1..60" or "10..130 by 10". A range that ends before it begins is empty.
std::vector<std::string> Range(const std::string& text, const YAML::Node& node, const Scope& scope)
{
    // The added blanks make "1..60" and "1 .. 60" split alike; "10..130 by 10" gives five words.
    const auto words = SplitWords(Text::Replace(text, "..", " .. "));
    const bool hasStep = words.size() == 5 && words[3] == "by";
    const bool isRange = (words.size() == 3 || hasStep) && words[1] == "..";
    const auto first = isRange ? ToNumber<int>(words[0]) : std::nullopt;
    const auto last = isRange ? ToNumber<int>(words[2]) : std::nullopt;
    const auto step = hasStep ? ToNumber<int>(words[4]) : 1;
    // The step is tested for zero before the division. A range that runs against its step has a
    // negative quotient, as 5..1 has -4, and so passes as empty. The difference is taken in 64
    // bits because two int bounds can be further apart than an int can hold.
    if (!first || !last || !step || *step == 0 || (int64_t{*last} - *first) / *step > MaxTurns)
        scope.Refuse(node, "expected a list, or a range such as 1..60 or 10..130 by 10, not '" + text + "'");

    std::vector<std::string> numbers;
    // The 64-bit counter can step past the largest int and still end the loop. A negative step
    // counts down: "10..1 by -3" gives 10, 7, 4 and 1.
    for (int64_t number = *first; *step > 0 ? number <= *last : number >= *last; number += *step)
        numbers.push_back(std::to_string(number));
    return numbers;
}

std::vector<std::string> ValuesOf(const YAML::Node& node, const Scope& scope)
{
    const YAML::Node list = scope.Structure(node);
    if (!list.IsSequence())
        return Range(scope.Text(node), node, scope);

    std::vector<std::string> values;
    for (const auto& item : list)
        values.push_back(VariableText(item, scope));
    return values;
}

void RepeatOverPairs(YAML::const_iterator loop, const YAML::const_iterator& end, const Scope& scope, const Visit& visit)
{
    if (loop == end)
        return visit(scope);

    const std::string name = loop->first.Scalar();
    // The values are worked out with the earlier variables already set, so a later range may
    // depend on them. The first variable changes slowest: {a: 1..2, b: 1..3} makes six turns, with
    // b running through its range for each a.
    const std::vector<std::string> values = ValuesOf(loop->second, scope);
    ++loop;
    for (const std::string& value : values) {
        Variables inner(&scope.variables);
        inner.Set(name, value);
        RepeatOverPairs(loop, end, {scope.source, inner}, visit);
    }
}

void WithVariables(const YAML::Node& map, const Scope& scope, const Visit& visit)
{
    Variables inner(&scope.variables);
    Let(map, scope.source, inner);
    visit({scope.source, inner});
}

} // namespace

void Scope::Refuse(const YAML::Node& node, const std::string& reason) const
{
    throw SourceError(PlaceOf(node), reason);
}

std::string Scope::Text(const YAML::Node& node) const
{
    if (node.IsNull())
        return {};
    if (!node.IsScalar())
        Refuse(node, "expected a single value");
    try {
        return variables.Substitute(node.Scalar());
    } catch (const Error& error) {
        Refuse(node, error.what());
    }
}

YAML::Node Scope::Structure(const YAML::Node& node) const
{
    if (!node.IsScalar() || !node.Scalar().starts_with('$'))
        return node;

    // The blank lines put what is read on the line that names the variable, for error messages.
    const std::string text = Text(node);
    // Anything else is returned as the original node, with its variables not yet put in; the
    // caller does that when it reads the text.
    const bool isStructure = text.starts_with('[') || text.starts_with('{');
    return isStructure ? YAML::Load(std::string(static_cast<size_t>(node.Mark().line), '\n') + text) : node;
}

void Let(const YAML::Node& map, const Source& source, Variables& variables)
{
    // An absent `let` sets nothing, but one that is present without a value is refused below.
    if (!map)
        return;

    const Scope scope{source, variables};
    if (!map.IsMap())
        scope.Refuse(map, "expected variables with their values");
    for (const auto& entry : map)
        variables.Set(entry.first.Scalar(), VariableText(entry.second, scope));
}

void Repeat(const YAML::Node& node, const Scope& scope, const Visit& visit)
{
    // `let` is applied inside each turn, after the loop variables, so it can be computed from
    // them.
    const Visit turn = [&](const Scope& inner) { WithVariables(Member(node, "let"), inner, visit); };
    if (!Member(node, "for"))
        return turn(scope);

    const YAML::Node loop = scope.Structure(Member(node, "for"));
    if (loop.IsMap())
        return RepeatOverPairs(loop.begin(), loop.end(), scope, turn);
    if (!loop.IsSequence())
        scope.Refuse(loop, "expected variables with their ranges, or a list of sets of variables");
    // Each set in the list makes one turn: [{a: 1, b: 5}, {a: 2, b: 7}] gives two, not the four of
    // every combination.
    for (const auto& set : loop)
        WithVariables(set, scope, turn);
}

YAML::Node Member(const YAML::Node& node, const char* key)
{
    if (node.IsMap()) {
        for (const auto& entry : node) {
            if (entry.first.Scalar() == key)
                return entry.second;
        }
    }
    // A list or scalar also gets this undefined node, which tests as false, so callers may ask for
    // a key without checking the node first.
    return YAML::Node(YAML::NodeType::Undefined);
}

} // namespace orvex::pack
