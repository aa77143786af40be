/*
 * Converts between reflected values and JSON trees, steered by the kind of the value in both
 * directions. Writing passes a depth down its recursion, which ends a chain of references that
 * leads back to itself. Reading fills the target in place, field by field, so an error leaves what
 * was read before it in the target.
 */
#include "platform/io/JsonMapping.h"

#include "platform/io/Encoding.h"
#include "platform/io/Subclass.h"
#include "platform/runtime/DateTime.h"

namespace orvex {

namespace {

constexpr std::string_view ClassMember = "$class";
// Depths 0 to 64 are written. Each level adds at most one container, so the deepest result has 65,
// which the parser's limit of 128 lets back in.
constexpr int MaxDepth = 64;

Json Write(const Value& value, int depth);

Json WriteDate(DateTime date)
{
    // The fraction is written only where there is one: half a second past noon ends in
    // "12:00:00.5000000".
    const bool isWhole = date.ticks() % TimeSpan::TicksPerSecond == 0;
    return date.ToString(isWhole ? "yyyy-MM-dd'T'HH:mm:ss" : "yyyy-MM-dd'T'HH:mm:ss.fffffff");
}

Json WriteFields(const Value& record, std::string_view subclass, int depth)
{
    Json::Members members;
    if (!subclass.empty())
        members.emplace_back(ClassMember, subclass);
    for (const FieldInfo& field : record.type().fields())
        members.emplace_back(field.name, Write(record[field], depth + 1));
    return Json::Object(std::move(members));
}

Json WriteList(const Value& list, int depth)
{
    Json array = Json::Array();
    for (int i = 0; i < list.Count(); ++i)
        array.Add(Write(list.At(i), depth + 1));
    return array;
}

Json WriteDictionary(const Value& dictionary, int depth)
{
    Json::Members members;
    // JSON names are texts, so a key of 5 becomes "5" and an enumeration key its member's name.
    // `ReadContainer` undoes this.
    for (int i = 0; i < dictionary.Count(); ++i)
        members.emplace_back(Write(dictionary.KeyAt(i), depth + 1).AsText(), Write(dictionary.At(i), depth + 1));
    return Json::Object(std::move(members));
}

Json Write(const Value& value, int depth)
{
    if (depth > MaxDepth)
        Fail("The value refers to itself, or is nested too deeply for JSON.");

    switch (value.kind()) {
    case Kind::Bool: return value.As<bool>();
    case Kind::Enum: {
        // A value without a named member is written as its number, which `ReadInteger` takes as
        // well.
        const EnumInfo::Member* member = value.type().enumeration->Find(value.integer());
        return member ? Json(member->name) : Json(value.integer());
    }
    case Kind::DateTime: return WriteDate(DateTime(value.integer()));
    case Kind::TimeSpan: return TimeSpan(value.integer()).ToString();
    case Kind::Float: return value.As<float>();
    case Kind::Double: return value.As<double>();
    case Kind::String: return value.text();
    case Kind::Bytes: return Base64::Encode(value.As<Bytes>());
    case Kind::Record: return WriteFields(value, {}, depth);
    case Kind::Ref:
        return value.object() ? WriteFields(Value::Of(*value.object()), SubclassName(value), depth) : Json();
    case Kind::Handle: Fail("A " + value.type().DisplayName() + " cannot be stored.");
    case Kind::Optional: return value.Count() > 0 ? Write(value.At(0), depth) : Json();
    case Kind::List: return WriteList(value, depth);
    case Kind::Dictionary: return WriteDictionary(value, depth);
    default: return value.integer();
    }
}

[[noreturn]] void FailMismatch(const Json& json, const Value& target)
{
    Fail("The JSON value " + json.ToString() + " is no " + target.type().DisplayName() + ".");
}

template <class T>
T Required(std::optional<T> parsed, const Json& json, const Value& target)
{
    if (!parsed)
        FailMismatch(json, target);
    return std::move(*parsed);
}

void ReadInteger(const Json& json, const Value& target)
{
    // Only an enumeration reads a text as a name; for other integers a text fails in `AsLong`.
    const bool isName = target.kind() == Kind::Enum && json.isString();
    const EnumInfo::Member* member = isName ? target.type().enumeration->Find(json.AsString()) : nullptr;
    if (isName && !member)
        FailMismatch(json, target);

    const int64_t number = member ? member->value : json.AsLong();
    // Read back below because a narrow target may not hold the number. On a mismatch the target
    // has been overwritten already.
    target.integer(number);
    if (target.integer() != number)
        FailMismatch(json, target);
}

void ReadFields(const Json& json, const Value& record)
{
    // Goes by the JSON's members, not by the fields, which is why absent fields keep their values.
    for (const auto& [name, member] : json.members()) {
        try {
            if (const Value field = record.Field(name))
                ValueFromJson(member, field);
        } catch (const Error& error) {
            // Each level puts its name in front: a bad "b" inside "a" reads "a: b: " and then the
            // cause.
            Fail(name + ": " + error.what());
        }
    }
}

void ReadReference(const Json& json, const Value& reference)
{
    if (json.isNull()) {
        reference.object(nullptr);
        return;
    }
    const Json* subclass = json.Find(ClassMember);
    // Without a "$class" member the name passed is empty. The object is made before its fields are
    // read into it.
    ReadFields(json, CreateTarget(reference, subclass ? subclass->AsString() : ""));
}

void ReadContainer(const Json& json, const Value& container)
{
    // Cleared first, so the JSON replaces the old items instead of adding to them.
    container.Clear();
    if (json.isNull())
        return;

    if (container.kind() == Kind::Optional) {
        ValueFromJson(json, container.Append());
    } else if (container.kind() == Kind::List) {
        for (const Json& item : json.items())
            ValueFromJson(item, container.Append());
    } else {
        // For a number key the name "5" is parsed to 5. A name such as "Red" is no JSON, stays a
        // text and can match an enumeration's member.
        const OwnedValue key(*container.type().key);
        for (const auto& [name, member] : json.members()) {
            // A member's name is a text even where the key is a number.
            ValueFromJson(key.kind() == Kind::String ? name : Json::TryParse(name).value_or(name), key);
            ValueFromJson(member, container.GetOrAdd(key));
        }
    }
}

} // namespace

Json ValueToJson(const Value& value)
{
    return Write(value, 0);
}

void ValueFromJson(const Json& json, const Value& target)
{
    // Keeps no depth count, since it goes only as deep as the JSON and the target's type do.
    switch (target.kind()) {
    case Kind::Bool: return target.integer(json.AsBool());
    case Kind::DateTime: return target.integer(Required(DateTime::TryParse(json.AsString()), json, target).ticks());
    case Kind::TimeSpan: return target.integer(Required(TimeSpan::TryParse(json.AsString()), json, target).ticks());
    case Kind::Float:
    case Kind::Double: return target.number(json.AsDouble());
    case Kind::String: target.text() = json.isNull() ? "" : json.AsString(); return;
    case Kind::Bytes:
        target.As<Bytes>() = json.isNull() ? Bytes() : Required(Base64::Decode(json.AsString()), json, target);
        return;
    case Kind::Record: return ReadFields(json, target);
    case Kind::Ref: return ReadReference(json, target);
    case Kind::Handle: FailMismatch(json, target);
    case Kind::Optional:
    case Kind::List:
    case Kind::Dictionary: return ReadContainer(json, target);
    default: return ReadInteger(json, target);
    }
}

} // namespace orvex
