/*
 * Turns rules about fields into needs that the pack is told of. The rules have to be read before
 * values are checked. A check walks a value recursively: at a record it first applies the rules
 * for that record's class, then goes on into the fields, the referenced objects and the items of
 * lists.
 */
#include "tools/pack/tables/References.h"

#include "platform/io/JsonMapping.h"
#include "platform/runtime/Text.h"
#include "tools/pack/Words.h"
#include "tools/pack/tables/FieldNames.h"

namespace orvex::pack {
namespace {

/// A number's digits, a member's name or a text itself.
std::string TextOf(const Value& value)
{
    return ValueToJson(value).AsText();
}

} // namespace

void References::Read(Pack& pack, const YAML::Node& rules, const Scope& scope, const KindOfTable& kindOfTable)
{
    if (!rules.IsMap())
        scope.Refuse(rules, "expected fields with what they name");

    // The cached lists point into `m_rules`, whose elements may move when it grows, so they are
    // dropped before rules are added.
    m_rulesByType.clear();
    for (const auto& entry : rules) {
        pack.Try(scope.PlaceOf(entry.first),
                 [&] { m_rules.push_back(ReadRule(entry.first.Scalar(), entry.second, scope, kindOfTable)); });
    }
}

void References::Check(Pack& pack, const Value& value, const Place& place)
{
    if (value.kind() == Kind::Record) {
        CheckRecord(pack, value, place);
    } else if (value.kind() == Kind::Ref && value.object()) {
        CheckRecord(pack, Value::Of(*value.object()), place);
    } else if (value.type().count) {
        for (int i = 0; i < value.Count(); ++i)
            Check(pack, value.At(i), place);
    }
}

References::Rule References::ReadRule(const std::string& subject, const YAML::Node& node, const Scope& scope,
                                      const KindOfTable& kindOfTable)
{
    // The last dot separates the field, so the class name may itself contain dots: "a.B.count" is
    // the field "count" of "a.B".
    const size_t dot = subject.rfind('.');
    Rule rule{.type = dot == std::string::npos ? nullptr : FindType(subject.substr(0, dot))};
    if (!rule.type)
        Fail("expected a reflected class and its field, not '" + subject + "'");
    rule.field = &FieldByShortName(*rule.type, subject.substr(dot + 1));

    if (!node.IsMap()) {
        // CheckRecord looks up this same empty key when a rule has no selector.
        rule.targets[""] = ReadTarget(scope.Text(node), kindOfTable);
        return rule;
    }

    if (!Member(node, "by"))
        Fail("expected 'by', the field whose value picks what is named");
    rule.selector = &FieldByShortName(*rule.type, scope.Text(node["by"]));
    const EnumInfo* members = rule.selector->type->enumeration;
    for (const auto& choice : node) {
        const std::string value = choice.first.Scalar();
        if (value == "by")
            continue;
        const EnumInfo::Member* member = members ? members->Find(value) : nullptr;
        if (members && !member)
            Fail(std::string(members->name()) + " has no member '" + value + "'");
        // An enum choice is stored under the name that its number gives back, since a record's
        // selector is also turned from a value into text. Two names for one number therefore share
        // a target, and the later choice replaces the earlier.
        rule.targets[member ? members->NameOf(member->value) : value] =
            ReadTarget(scope.Text(choice.second), kindOfTable);
    }
    return rule;
}

References::Target References::ReadTarget(const std::string& text, const KindOfTable& kindOfTable)
{
    // "asset icons/{}" splits into the word "asset" and the pattern "icons/{}". Without a blank
    // the whole text is the word, and the pattern stays "{}".
    const size_t blank = text.find(' ');
    const std::string word = text.substr(0, blank);
    const bool isShared = word == kind::Asset || word == kind::Text || word == kind::Window;

    // The three shared words come first, so a table with one of these names cannot be meant here.
    Target target{isShared ? word : kindOfTable(word)};
    if (target.kind.empty())
        Fail("'" + word + "' is neither asset, text, window nor a table");
    if (blank != std::string::npos)
        target.pattern = Trimmed(std::string_view(text).substr(blank));
    return target;
}

void References::Need(Pack& pack, const Target& target, const Value& value, const Place& place)
{
    if (value.type().count) {
        for (int i = 0; i < value.Count(); ++i)
            Need(pack, target, value.At(i), place);
        return;
    }

    // Empty text and numbers of zero or less stand for no reference. With the pattern "item_{}", 7
    // needs "item_7" and 0 needs nothing.
    const bool namesNothing = value.kind() == Kind::String ? value.text().empty() : value.integer() <= 0;
    if (!namesNothing)
        pack.Need(target.kind, Text::Replace(target.pattern, "{}", TextOf(value)), place);
}

void References::CheckRecord(Pack& pack, const Value& record, const Place& place)
{
    for (const Rule* rule : RulesFor(record.type())) {
        // A selector value without a target is no error; the rule then asks for nothing.
        const auto target = rule->targets.find(rule->selector ? TextOf(record[*rule->selector]) : "");
        if (target != rule->targets.end())
            Need(pack, target->second, record[*rule->field], place);
    }
    for (const FieldInfo& field : record.type().fields())
        Check(pack, record[field], place);
}

const std::vector<const References::Rule*>& References::RulesFor(const TypeInfo& type)
{
    // A rule for a base class also applies to the classes derived from it. An empty list is cached
    // too, so a class without rules is matched against them once.
    const auto [entry, isNew] = m_rulesByType.try_emplace(&type);
    if (isNew) {
        for (const Rule& rule : m_rules) {
            if (type.IsA(*rule.type))
                entry->second.push_back(&rule);
        }
    }
    return entry->second;
}

} // namespace orvex::pack
