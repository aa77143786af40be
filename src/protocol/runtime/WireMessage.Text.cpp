#include "protocol/runtime/MessageBody.h"

#include <charconv>
#include <ostream>
#include <sstream>

namespace orvex {
namespace {

constexpr int IndentWidth = 2;

/// The text as a C string literal in printable ASCII.
std::string Quote(std::string_view text)
{
    constexpr std::string_view Escaped = "\n\r\t\v\a\b\f\\'\"";
    constexpr std::string_view EscapeLetters = "nrtvabf\\'\"";

    std::string quoted = "\"";
    for (char character : text) {
        const auto byte = static_cast<uint8_t>(character);
        const auto octalDigit = [byte](int shift) { return static_cast<char>('0' + ((byte >> shift) & 7)); };
        if (const size_t escape = Escaped.find(character); escape != std::string_view::npos)
            quoted += {'\\', EscapeLetters[escape]};
        else if (byte < ' ' || byte > '~')
            quoted += {'\\', octalDigit(6), octalDigit(3), octalDigit(0)};
        else
            quoted += character;
    }
    return quoted + '"';
}

std::string FloatText(float value)
{
    char digits[32];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr};
}

std::string ScalarText(const FieldSchema& field, const FieldSlot& slot)
{
    switch (field.kind) {
    case FieldKind::Bool: return slot.bits ? "true" : "false";
    case FieldKind::Float: return FloatText(std::bit_cast<float>(static_cast<uint32_t>(slot.bits)));
    case FieldKind::String: return Quote(*slot.text);
    case FieldKind::Enum:
        if (const EnumSchema::Member* member = field.enumeration->Find(static_cast<int32_t>(slot.bits)))
            return std::string(member->name);
        [[fallthrough]];
    default: return std::to_string(static_cast<int64_t>(slot.bits));
    }
}

void PrintFields(std::ostream& output, const MessageSchema& schema, const MessageBody* body, int depth)
{
    const std::string indent(static_cast<size_t>(depth * IndentWidth), ' ');
    for (int index : FieldIndices{MessageBody::PresentIn(body)}) {
        const FieldSchema& field = schema.fields[index];
        const FieldSlot& slot = body->slot(index);
        if (field.record) {
            ForEachRecord(field, slot, [&](const MessageBody* record) {
                output << indent << field.name << " {\n";
                PrintFields(output, *field.record, record, depth + 1);
                output << indent << "}\n";
            });
        } else if (field.kind == FieldKind::Int32List) {
            for (int32_t number : NumbersIn(slot))
                output << indent << field.name << ": " << std::to_string(number) << '\n';
        } else {
            output << indent << field.name << ": " << ScalarText(field, slot) << '\n';
        }
    }
}

} // namespace

void WireMessage::PrintTo(std::ostream& output) const
{
    PrintFields(output, *m_schema, m_body, 0);
}

std::string WireMessage::ToString() const
{
    std::ostringstream text;
    PrintTo(text);
    return std::move(text).str();
}

std::ostream& operator<<(std::ostream& output, const WireMessage& message)
{
    message.PrintTo(output);
    return output;
}

} // namespace orvex
