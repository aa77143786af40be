#include "tools/protogen/Model.h"

#include <algorithm>

namespace orvex::protogen {
namespace {

/// The runtime keeps the presence of a message's fields in one 64-bit word, and needs a bit to spare.
constexpr int MaxFields = 63;
/// The largest whose tag fits the two bytes that the runtime keeps of it.
constexpr int MaxFieldNumber = 2047;

void Collect(const Descriptor& message, std::vector<const Descriptor*>& messages)
{
    for (int i = 0; i < message.nested_type_count(); ++i)
        Collect(*message.nested_type(i), messages);
    messages.push_back(&message);
}

std::string FindProblem(const Descriptor& message, const EnumDescriptor& packetIds)
{
    if (message.field_count() > MaxFields)
        return "has more than " + std::to_string(MaxFields) + " fields";
    if (message.enum_type_count() + message.oneof_decl_count() + message.extension_range_count() > 0)
        return "has a nested enumeration, a oneof or extensions, which are not supported";
    if (const std::string id = PacketIdName(message); !id.empty() && !packetIds.FindValueByName(id))
        return "needs " + id + " in " + PacketIdSchema;

    for (const FieldDescriptor* field : FieldsOf(message)) {
        if (KindName(*field).empty() || field->is_packed() || field->has_default_value())
            return "has a field, " + field->name() + ", whose type, packing or default is not supported";
        if (field->number() > MaxFieldNumber)
            return "has a field number above " + std::to_string(MaxFieldNumber);
    }
    return {};
}

} // namespace

std::string HeaderPath(const std::string& schemaPath)
{
    return schemaPath.substr(0, schemaPath.rfind('.')) + ".h";
}

std::vector<const Descriptor*> MessagesOf(const FileDescriptor& file)
{
    std::vector<const Descriptor*> messages;
    for (int i = 0; i < file.message_type_count(); ++i)
        Collect(*file.message_type(i), messages);
    return messages;
}

std::vector<const FieldDescriptor*> FieldsOf(const Descriptor& message)
{
    std::vector<const FieldDescriptor*> fields;
    for (int i = 0; i < message.field_count(); ++i)
        fields.push_back(message.field(i));
    std::ranges::sort(fields, {}, &FieldDescriptor::number);
    return fields;
}

std::string ClassName(const Descriptor& message)
{
    const Descriptor* owner = message.containing_type();
    return owner ? ClassName(*owner) + "::Types::" + message.name() : message.name();
}

std::string SchemaName(const Descriptor& message)
{
    const Descriptor* owner = message.containing_type();
    return owner ? SchemaName(*owner) + "." + message.name() : message.name();
}

std::string PacketIdName(const Descriptor& message)
{
    return message.name().starts_with("P_") ? "PID_" + message.name().substr(2) : "";
}

std::string KindName(const FieldDescriptor& field)
{
    switch (field.type()) {
    case FieldDescriptor::TYPE_INT32: return field.is_repeated() ? "Int32List" : "Int32";
    case FieldDescriptor::TYPE_MESSAGE: return field.is_repeated() ? "RecordList" : "Record";
    case FieldDescriptor::TYPE_INT64: return field.is_repeated() ? "" : "Int64";
    case FieldDescriptor::TYPE_UINT32: return field.is_repeated() ? "" : "UInt32";
    case FieldDescriptor::TYPE_BOOL: return field.is_repeated() ? "" : "Bool";
    case FieldDescriptor::TYPE_ENUM: return field.is_repeated() ? "" : "Enum";
    case FieldDescriptor::TYPE_FLOAT: return field.is_repeated() ? "" : "Float";
    case FieldDescriptor::TYPE_STRING: return field.is_repeated() ? "" : "String";
    default: return "";
    }
}

const EnumDescriptor* FindPacketIds(const Files& files)
{
    const auto found = std::ranges::find(files, PacketIdSchema, &FileDescriptor::name);
    return found != files.end() ? (*found)->FindEnumTypeByName("EPacketID") : nullptr;
}

std::string FindProblem(const Files& files)
{
    const EnumDescriptor* packetIds = FindPacketIds(files);
    if (!packetIds)
        return std::string("all schemas must be generated in one run, with ") + PacketIdSchema;

    for (const FileDescriptor* file : files) {
        if (file->syntax() != FileDescriptor::SYNTAX_PROTO2)
            return file->name() + " is not proto2";
        for (const Descriptor* message : MessagesOf(*file)) {
            if (const std::string problem = FindProblem(*message, *packetIds); !problem.empty())
                return file->name() + ": " + SchemaName(*message) + " " + problem;
        }
    }
    return {};
}

} // namespace orvex::protogen
