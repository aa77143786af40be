/*
 * Turns a record into bytes and back by walking the fields that its type lists. `Encode` and
 * `EncodeFields` call each other for nested values, and `Decode` and `DecodeFields` mirror them,
 * so a change to what one side writes needs the same change in what the other reads. The depth
 * passed along bounds both walks.
 */
#include "platform/io/DocumentCodec.h"

#include "platform/io/ByteCursor.h"
#include "platform/io/Subclass.h"

namespace orvex {

namespace {

constexpr int MaxDepth = 64;

// Depth starts at 0 and grows by one per field entered, not per list element or reference. Without
// the limit, an object that refers back to itself would recurse until the stack ran out.
void CheckDepth(int depth)
{
    if (depth > MaxDepth)
        Fail("The document refers to itself, or is nested too deeply.");
}

void Encode(ByteWriter& out, const Value& value, int depth);

void EncodeFields(ByteWriter& out, const Value& record, int depth)
{
    CheckDepth(depth);
    out.WriteLength(record.type().fields().size());
    for (const FieldInfo& field : record.type().fields()) {
        // The value goes to a writer of its own first, because its length must stand before it.
        // That length lets a reader step over a field it does not know.
        ByteWriter value;
        Encode(value, record[field], depth + 1);
        out.WriteText(field.name);
        out.WriteText(AsText(value.bytes));
    }
}

void Encode(ByteWriter& out, const Value& value, int depth)
{
    out.Write(value.kind());
    switch (value.kind()) {
    case Kind::Float:
    case Kind::Double: return out.Write(value.number());
    case Kind::String: return out.WriteText(value.text());
    case Kind::Bytes: return out.WriteText(AsText(value.As<Bytes>()));
    case Kind::Record: return EncodeFields(out, value, depth);
    case Kind::Ref:
        // A reference is stored as 0 when null, or else as 1, the class name and the fields.
        out.WriteLength(value.object() ? 1 : 0);
        if (value.object()) {
            out.WriteText(SubclassName(value));
            EncodeFields(out, Value::Of(*value.object()), depth);
        }
        return;
    case Kind::Handle: Fail("A " + value.type().DisplayName() + " cannot be stored.");
    case Kind::Optional:
    case Kind::List:
    case Kind::Dictionary:
        out.WriteLength(static_cast<size_t>(value.Count()));
        for (int i = 0; i < value.Count(); ++i) {
            if (value.kind() == Kind::Dictionary)
                Encode(out, value.KeyAt(i), depth);
            Encode(out, value.At(i), depth);
        }
        return;
    default: return out.Write(value.integer());
    }
}

void Decode(ByteCursor& in, const Value& target, int depth);

void DecodeFields(ByteCursor& in, const Value& record, int depth)
{
    CheckDepth(depth);
    const auto& fields = record.type().fields();
    const size_t count = in.ReadLength();
    for (size_t i = 0; i < count; ++i) {
        const std::string_view name = in.ReadText();
        // The value gets a cursor over just its own bytes, so it cannot read into the next field,
        // and a skipped one leaves `in` at the right place.
        ByteCursor value(in.Take(in.ReadLength()));
        // The field at the same position is tried first; the search by name serves documents whose
        // fields were since moved, added or removed.
        const FieldInfo* field =
            i < fields.size() && fields[i].name == name ? &fields[i] : record.type().FindField(name);
        if (field)
            Decode(value, record[*field], depth + 1);
    }
}

void DecodeContainer(ByteCursor& in, const Value& container, int depth)
{
    container.Clear();
    for (size_t left = in.ReadLength(); left > 0; --left) {
        if (container.kind() == Kind::Dictionary) {
            // The key is decoded into a temporary, since it must be complete before the dictionary
            // can look it up.
            const OwnedValue key(*container.type().key);
            Decode(in, key, depth);
            Decode(in, container.GetOrAdd(key), depth);
        } else {
            Decode(in, container.Append(), depth);
        }
    }
}

void Decode(ByteCursor& in, const Value& target, int depth)
{
    if (in.Read<Kind>() != target.kind())
        Fail("The document holds another type where " + target.type().DisplayName() + " belongs.");

    switch (target.kind()) {
    case Kind::Float:
    case Kind::Double: return target.number(in.Read<double>());
    case Kind::String: static_cast<std::string*>(target.address())->assign(in.ReadText()); return;
    case Kind::Bytes: target.As<Bytes>() = ToBytes(in.ReadText()); return;
    case Kind::Record: return DecodeFields(in, target, depth);
    case Kind::Ref:
        // A stored 0 leaves the reference null, whatever it held before.
        target.object(nullptr);
        if (in.ReadLength() > 0)
            DecodeFields(in, CreateTarget(target, in.ReadText()), depth);
        return;
    case Kind::Optional:
    case Kind::List:
    case Kind::Dictionary: return DecodeContainer(in, target, depth);
    default: return target.integer(in.Read<int64_t>());
    }
}

} // namespace

Bytes EncodeDocument(const Value& record)
{
    ByteWriter out;
    EncodeFields(out, record, 0);
    // A member is not moved implicitly on return; without the move the bytes would be copied.
    return std::move(out.bytes);
}

// Fields that the document does not name keep the values they had. An error midway leaves the
// record partly filled.
void DecodeDocument(ByteView document, const Value& record)
{
    ByteCursor in(document);
    DecodeFields(in, record, 0);
}

} // namespace orvex
