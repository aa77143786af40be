#include "tools/protogen/TableWriter.h"

#include <algorithm>

namespace orvex::protogen {
namespace {

constexpr int VarintWireType = 0;
constexpr int LengthDelimitedWireType = 2;
constexpr int Fixed32WireType = 5;

int WireTypeOf(const FieldDescriptor& field)
{
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_FLOAT: return Fixed32WireType;
    case FieldDescriptor::CPPTYPE_STRING:
    case FieldDescriptor::CPPTYPE_MESSAGE: return LengthDelimitedWireType;
    default: return VarintWireType;
    }
}

bool IsRequired(const FieldDescriptor& field)
{
    return field.is_required();
}

bool IsInt32(const FieldDescriptor& field)
{
    return KindName(field) == "Int32";
}

bool IsAllocated(const FieldDescriptor& field)
{
    return field.is_repeated() || WireTypeOf(field) == LengthDelimitedWireType;
}

/// The literal of a `MessageSchema::FieldSet`.
std::string FieldSet(const Descriptor& message, bool (*includes)(const FieldDescriptor&))
{
    std::string bits;
    for (const FieldDescriptor* field : FieldsOf(message))
        bits.insert(0, includes(*field) ? "1" : "0");
    return "0b0" + bits;
}

void WriteEnumTable(Printer& out, const EnumDescriptor& enumeration)
{
    std::map<int, std::string> members;
    for (int i = 0; i < enumeration.value_count(); ++i)
        members.emplace(enumeration.value(i)->number(), enumeration.value(i)->name());

    out.Print("static constexpr EnumSchema::Member $name$_Members[] = {\n", "name", enumeration.name());
    for (const auto& [number, name] : members)
        out.Print("    {$number$, \"$name$\"sv},\n", "number", std::to_string(number), "name", name);
    out.Print("};\n[[maybe_unused]] static constexpr EnumSchema $name$_Schema = {$name$_Members};\n\n", "name",
              enumeration.name());
}

/// The initialisers of a field's `tag`, `encodedTag` and `encodedTagSize`.
std::string TagColumns(const FieldDescriptor& field)
{
    constexpr int ContinuationBit = 0x80;
    const int tag = field.number() << 3 | WireTypeOf(field);
    if (tag < ContinuationBit)
        return std::to_string(tag) + ", {" + std::to_string(tag) + "}, 1";
    return std::to_string(tag) + ", {" + std::to_string(tag % ContinuationBit + ContinuationBit) + ", " +
           std::to_string(tag / ContinuationBit) + "}, 2";
}

void WriteFieldRow(Printer& out, const FieldDescriptor& field)
{
    out.Print("    {$tag$, FieldKind::$kind$, \"$name$\"sv", "tag", TagColumns(field), "kind", KindName(field), "name",
              field.name());
    if (field.enum_type())
        out.Print(", &$type$_Schema", "type", field.enum_type()->name());
    if (field.message_type())
        out.Print(", nullptr, &$type$::Schema", "type", ClassName(*field.message_type()));
    if (field.message_type() && field.is_repeated())
        out.Print(", &RecordListOf<$type$>", "type", ClassName(*field.message_type()));
    out.Print("},\n");
}

void WriteMessageTable(Printer& out, const Descriptor& message)
{
    std::string fields = "{}";
    if (message.field_count() > 0) {
        fields = SchemaName(message) + "_Fields";
        std::ranges::replace(fields, '.', '_');
        out.Print("static constexpr FieldSchema $fields$[] = {\n", "fields", fields);
        for (const FieldDescriptor* field : FieldsOf(message))
            WriteFieldRow(out, *field);
        out.Print("};\n");
    }

    const Variables variables = {
        {"class", ClassName(message)},
        {"name", SchemaName(message)},
        {"fields", fields},
        {"required", FieldSet(message, IsRequired)},
        {"int32s", FieldSet(message, IsInt32)},
        {"allocated", FieldSet(message, IsAllocated)},
    };
    out.Print(variables, "constinit const MessageSchema $class$::Schema = {\n"
                         "    \"$name$\"sv, $fields$, $required$, $int32s$, $allocated$};\n\n");
}

void WriteCatalogue(Printer& out, const std::vector<const Descriptor*>& messages, const EnumDescriptor& packetIds)
{
    std::map<int, std::string> packets;
    out.Print("std::span<const MessageSchema* const> AllMessageSchemas()\n{\n"
              "    static constexpr const MessageSchema* schemas[] = {\n");
    for (const Descriptor* message : messages) {
        out.Print("        &$class$::Schema,\n", "class", ClassName(*message));
        if (const auto* id = packetIds.FindValueByName(PacketIdName(*message)))
            packets.emplace(id->number(), ClassName(*message));
    }
    out.Print("    };\n    return schemas;\n}\n\n");

    out.Print("std::span<const PacketType> AllPacketTypes()\n{\n    static constexpr PacketType packets[] = {\n");
    for (const auto& [id, name] : packets)
        out.Print("        {$class$::PacketId, &$class$::Schema},\n", "class", name);
    out.Print("    };\n    return packets;\n}\n\n");
}

} // namespace

void WriteTables(Printer& out, const Files& files)
{
    out.Print(GeneratedNotice, "source", "all schemas");
    out.Print(R"(#include "protocol/Messages.h"

#include "protocol/Catalogue.h"
#include "protocol/runtime/RecordList.h"

namespace orvex {

using namespace std::string_view_literals;

)");

    std::vector<const Descriptor*> messages;
    for (const FileDescriptor* file : files) {
        for (int i = 0; i < file->enum_type_count(); ++i)
            WriteEnumTable(out, *file->enum_type(i));
        std::ranges::copy(MessagesOf(*file), std::back_inserter(messages));
    }
    for (const Descriptor* message : messages)
        WriteMessageTable(out, *message);
    WriteCatalogue(out, messages, *FindPacketIds(files));

    out.Print("} // namespace orvex\n");
}

} // namespace orvex::protogen
