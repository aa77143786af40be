/*
 * Fills records from YAML rows through reflection. A group collects defaults and columns, hands
 * them down to nested groups, and turns each row into a list of assignments with the defaults in
 * front. The assignments are matched to fields and written by ReadValue, which picks a reader by
 * the target's kind; readers of compound values call it again for their parts. The sink makes a
 * record before a row is written and accepts it once the whole row has been read.
 */
#include "tools/pack/tables/Rows.h"

#include "platform/io/Subclass.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Text.h"
#include "tools/pack/Words.h"
#include "tools/pack/tables/FieldNames.h"

#include <algorithm>
#include <list>

namespace orvex::pack {
namespace {

/// A field's name and its value, as written.
struct Assignment {
    YAML::Node name;
    YAML::Node value;
};

// A list, because assigning one YAML::Node to another rewrites the document.
using Assignments = std::list<Assignment>;

// Declared ahead because the readers of records, lists and dictionaries call it for what they
// hold, and it calls them.
void ReadValue(const YAML::Node& node, const Scope& scope, const Value& target);

template <class T>
T Required(std::optional<T> value, const std::string& text, const Value& target)
{
    if (!value)
        Fail("'" + text + "' is no " + target.type().DisplayName());
    return *value;
}

std::optional<int64_t> WholeNumber(const std::string& text)
{
    // "0x1F" gives 31. The prefix is cut off before the digits are parsed and must be in lower
    // case.
    return text.starts_with("0x") ? std::optional<int64_t>(Text::TryParseHex(text.substr(2))) : ToNumber<int64_t>(text);
}

int64_t EnumNumber(const std::string& text, const EnumInfo& type)
{
    int64_t number = 0;
    // The parts are joined bit by bit: where A is 1, "A|4" gives 5. A part is tried as a member's
    // name first and as a number second.
    for (const std::string& word : SplitWords(text, "|")) {
        const EnumInfo::Member* member = type.Find(word);
        const std::optional<int64_t> part = member ? member->value : WholeNumber(word);
        if (!part) {
            std::vector<std::string_view> names;
            for (const auto& known : type.members())
                names.push_back(known.name);
            Fail(std::string(type.name()) + " has no member '" + word + "'; it has " + JoinWords(names));
        }
        number |= *part;
    }
    return number;
}

int64_t IntegerOf(const std::string& text, const Value& target)
{
    switch (target.kind()) {
    // "1" and "0" are settled before the parser is asked, so it need not know them.
    case Kind::Bool: return text == "1" || (text != "0" && Required(Text::TryParse<bool>(text), text, target));
    case Kind::Enum: return EnumNumber(text, *target.type().enumeration);
    case Kind::DateTime: return Required(DateTime::TryParse(text), text, target).ticks();
    case Kind::TimeSpan: return Required(TimeSpan::TryParse(text), text, target).ticks();
    default: return Required(WholeNumber(text), text, target);
    }
}

void ReadScalar(const std::string& text, const Value& target)
{
    if (target.kind() == Kind::String) {
        target.text() = text;
    } else if (target.type().isFloating()) {
        target.number(Required(ToNumber<double>(text), text, target));
    } else {
        const int64_t number = IntegerOf(text, target);
        // The number is read back after it is written, because a field too narrow for it would
        // hold something else: 300 cut to eight bits is 44.
        target.integer(number);
        if (target.integer() != number)
            Fail(text + " does not fit " + target.type().DisplayName());
    }
}

/// Runs a step that concerns one node, and gives its failure that node's line.
void At(const YAML::Node& node, const Scope& scope, const auto& step)
{
    try {
        step();
    } catch (const Error& error) {
        scope.Refuse(node, error.what());
    }
}

void AddMembers(Assignments& assignments, const YAML::Node& map, const Scope& scope)
{
    if (!map.IsMap())
        scope.Refuse(map, "expected fields with their values");
    for (const auto& entry : map) {
        // These two keys steer repetition and are applied by Repeat, so a map cannot set a field
        // by either name.
        if (entry.first.Scalar() != "for" && entry.first.Scalar() != "let")
            assignments.push_back({entry.first, entry.second});
    }
}

/// Later assignments replace earlier ones, except that a map only changes the fields that it names.
void Assign(const Assignments& assignments, const Scope& scope, const Value& record)
{
    // The fields are resolved before anything is written. This lets an assignment see that a later
    // one means the same field, even if spelled differently, and an unknown name fails while the
    // record is still untouched.
    std::vector<const FieldInfo*> fields;
    for (const Assignment& each : assignments)
        At(each.name, scope, [&] { fields.push_back(&FieldByShortName(record.type(), scope.Text(each.name))); });

    auto field = fields.begin();
    for (const Assignment& each : assignments) {
        const Value target = record[**field];
        // With "size: 1" from the defaults and "size: 2" from the row, just the 2 is read. For a
        // record field both are read in order, so {x: 1, y: 2} followed by {y: 5} leaves x at 1
        // and y at 5. A reference is not merged like this: the last assignment replaces it whole.
        const bool isReplaced = std::find(field + 1, fields.end(), *field) != fields.end();
        if (!isReplaced || target.kind() == Kind::Record)
            ReadValue(each.value, scope, target);
        ++field;
    }
}

void ReadRecord(const YAML::Node& node, const Scope& scope, const Value& record, bool namesClass = false)
{
    if (!node.IsSequence()) {
        Assignments assignments;
        AddMembers(assignments, node, scope);
        // Here `class` has already chosen the object to create, and looking it up as a field would
        // fail.
        assignments.remove_if([&](const Assignment& each) { return namesClass && each.name.Scalar() == "class"; });
        return Assign(assignments, scope, record);
    }

    const auto& fields = record.type().fields();
    // A list fills the fields in the order of the type's field list. It may be shorter, and the
    // remaining fields then keep what they had.
    if (node.size() > fields.size())
        Fail(Concat(record.type().DisplayName(), " has only ", fields.size(), " fields"));
    for (size_t i = 0; i < node.size(); ++i)
        ReadValue(node[i], scope, record[fields[i]]);
}

void ReadReference(const YAML::Node& node, const Scope& scope, const Value& reference)
{
    reference.object(nullptr);
    if (node.IsNull())
        return;
    // If the element type has a field that answers to "class", the key sets that field, and the
    // object is created without a class name.
    const bool namesClass = Member(node, "class") && !FindFieldByShortName(*reference.type().element, "class");
    ReadRecord(node, scope, CreateTarget(reference, namesClass ? scope.Text(node["class"]) : ""), namesClass);
}

/// Calls `read` for each item of a list and each turn of its `for`. An item that is no record repeats its `value`.
void ForEachItem(const YAML::Node& list, const Scope& scope, bool isRecord, const auto& read)
{
    if (!list.IsSequence() && !list.IsNull())
        Fail("expected a list");
    for (const YAML::Node& item : list) {
        // For plain items, {for: {i: 1..3}, value: 5} adds 5 three times. A record carries its
        // `for` among its own fields, so there `value` remains an ordinary field name.
        const bool isWrapped = !isRecord && Member(item, "for") && Member(item, "value");
        Repeat(item, scope, [&](const Scope& turn) { read(isWrapped ? item["value"] : item, turn); });
    }
}

void ReadList(const YAML::Node& node, const Scope& scope, const Value& list)
{
    const Kind element = list.type().element->kind;
    // What the list held before is dropped, so the items written in the source are its whole
    // content.
    list.Clear();
    ForEachItem(node, scope, element == Kind::Record || element == Kind::Ref,
                [&](const YAML::Node& item, const Scope& turn) { ReadValue(item, turn, list.Append()); });
}

void ReadBytes(const YAML::Node& node, const Scope& scope, Bytes& bytes)
{
    bytes.clear();
    ForEachItem(node, scope, false, [&](const YAML::Node& item, const Scope& turn) {
        // A byte is read like any other integer field, including the check that the number fits.
        ReadValue(item, turn, Value::Of(bytes.emplace_back()));
    });
}

void ReadDictionary(const YAML::Node& node, const Scope& scope, const Value& dictionary)
{
    dictionary.Clear();
    if (node.IsNull())
        return;

    Assignments entries;
    AddMembers(entries, node, scope);
    const OwnedValue key(*dictionary.type().key);
    // A `for` inside the dictionary repeats its entries as a whole. Keys are read in the scope of
    // the turn as well, so they can differ from turn to turn.
    Repeat(node, scope, [&](const Scope& turn) {
        for (const Assignment& entry : entries) {
            ReadValue(entry.name, turn, key);
            ReadValue(entry.value, turn, dictionary.GetOrAdd(key));
        }
    });
}

void ReadValue(const YAML::Node& node, const Scope& scope, const Value& target)
{
    At(node, scope, [&] {
        switch (target.kind()) {
        case Kind::Record: return ReadRecord(scope.Structure(node), scope, target);
        case Kind::Ref: return ReadReference(scope.Structure(node), scope, target);
        case Kind::List: return ReadList(scope.Structure(node), scope, target);
        case Kind::Bytes: return ReadBytes(scope.Structure(node), scope, target.As<Bytes>());
        case Kind::Dictionary: return ReadDictionary(scope.Structure(node), scope, target);
        // Null empties the optional. Otherwise a place for the content is made first and the same
        // node is read into it.
        case Kind::Optional: return node.IsNull() ? target.Clear() : ReadValue(node, scope, target.Append());
        // A null node arrives as empty text, so a string field becomes empty.
        default: return ReadScalar(scope.Text(node), target);
        }
    });
}

/// What a group passes on to the rows in it.
class Group {
public:
    Group(Pack& pack, const RowSink& sink) : m_pack(pack), m_sink(sink) {}

    void Read(const YAML::Node& group, const Scope& scope) const
    {
        // The copy keeps a nested group's additions from reaching its siblings. Inner defaults are
        // appended after the outer ones and so win over them, while inner columns replace the
        // outer ones.
        Group inner = *this;
        // The defaults are kept as nodes and read again for each row, in that row's scope, so they
        // can use variables that the row itself introduces.
        if (const YAML::Node defaults = Member(group, "defaults"))
            AddMembers(inner.m_defaults, defaults, scope);
        if (const YAML::Node columns = Member(group, "columns"))
            inner.m_columns.emplace(columns);

        // A bare list serves as its own rows. A `rows` key without a value counts as an empty
        // list.
        const YAML::Node rows = group.IsMap() ? Member(group, "rows") : group;
        if (!rows || !(rows.IsSequence() || rows.IsNull()))
            scope.Refuse(group, "expected a list of rows");
        for (const YAML::Node& entry : rows)
            m_pack.Try(scope.PlaceOf(entry), [&] { inner.ReadEntry(entry, scope); });
    }

private:
    void ReadEntry(const YAML::Node& entry, const Scope& scope) const
    {
        // The `rows` key alone makes an entry a group, so a row written as a map cannot set a
        // field by that name.
        const bool isGroup = Member(entry, "rows").IsDefined();
        if (isGroup)
            ExpectKeys(scope.source, entry, {"for", "let", "defaults", "columns", "rows"});
        Repeat(entry, scope, [&](const Scope& turn) { isGroup ? Read(entry, turn) : ReadRow(entry, turn); });
    }

    void ReadRow(const YAML::Node& row, const Scope& scope) const
    {
        Assignments assignments = m_defaults;
        if (row.IsSequence())
            AddCells(assignments, row, scope);
        else
            AddMembers(assignments, row, scope);
        // Each turn asks the sink for a new record. If an assignment fails, `accept` is not
        // reached for it.
        Assign(assignments, scope, m_sink.make());
        m_sink.accept(scope.PlaceOf(row));
    }

    void AddCells(Assignments& assignments, const YAML::Node& line, const Scope& scope) const
    {
        if (!m_columns)
            scope.Refuse(line, "a row written as a list needs 'columns'");

        const YAML::Node& columns = *m_columns;
        // With the columns [a, b], the line [1, 2, {c: 3}] has one item too many, and its last is
        // a map of further fields. In [1, {c: 3}] the count already fits, so the map is the value
        // of b.
        const bool endsWithMap = line.size() == columns.size() + 1 && line[columns.size()].IsMap();
        if (line.size() != columns.size() && !endsWithMap)
            scope.Refuse(line, Concat("expected ", columns.size(), " values, one for each column, not ", line.size()));

        for (size_t i = 0; i < columns.size(); ++i)
            assignments.push_back({columns[i], line[i]});
        if (endsWithMap)
            AddMembers(assignments, line[columns.size()], scope);
    }

    Pack& m_pack;
    // The sink is the caller's and has to outlive the group, which exists just for the duration of
    // ReadRows.
    const RowSink& m_sink;
    Assignments m_defaults;
    std::optional<YAML::Node> m_columns;
};

} // namespace

void ReadRows(Pack& pack, const YAML::Node& rows, const Scope& scope, const RowSink& sink)
{
    Group(pack, sink).Read(rows, scope);
}

} // namespace orvex::pack
