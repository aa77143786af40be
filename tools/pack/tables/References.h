#pragma once

#include "platform/runtime/Value.h"
#include "tools/pack/Pack.h"
#include "tools/pack/tables/Series.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orvex::pack {

/// Which fields name a row, a text or an asset.
class References {
public:
    /// Gives the kind under which a table's keys are provided; empty when no table has that name.
    using KindOfTable = std::function<std::string(const std::string& table)>;

    /// Reads the rules of a `references` section.
    void Read(Pack& pack, const YAML::Node& rules, const Scope& scope, const KindOfTable& kindOfTable);

    /// Tells the pack of every name that a value, or anything inside it, needs.
    void Check(Pack& pack, const Value& value, const Place& place);

private:
    struct Target {
        std::string kind;
        /// The name, with "{}" for the field's value.
        std::string pattern = "{}";
    };

    struct Rule {
        const TypeInfo* type = nullptr;
        const FieldInfo* field = nullptr;
        /// The field whose value picks the target. Without one, the only target has the empty key.
        const FieldInfo* selector = nullptr;
        std::map<std::string, Target> targets;
    };

    static Rule ReadRule(const std::string& subject, const YAML::Node& node, const Scope& scope,
                         const KindOfTable& kindOfTable);
    static Target ReadTarget(const std::string& text, const KindOfTable& kindOfTable);
    static void Need(Pack& pack, const Target& target, const Value& value, const Place& place);
    void CheckRecord(Pack& pack, const Value& record, const Place& place);
    const std::vector<const Rule*>& RulesFor(const TypeInfo& type);

    std::vector<Rule> m_rules;
    std::map<const TypeInfo*, std::vector<const Rule*>> m_rulesByType;
};

} // namespace orvex::pack
