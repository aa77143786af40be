#include "tools/protogen/HeaderWriter.h"

#include <algorithm>

namespace orvex::protogen {
namespace {

/// The members that one kind of field gives to the message and its builder (`read`), and to each alone.
struct Accessors {
    const char* read;
    const char* message;
    const char* builder;
};

constexpr Accessors NumberAccessors = {
    .read = "$type$ $name$() const { return static_cast<$type$>(NumberAt($index$$absent$)); }\n",
    .message = "",
    .builder =
        "Builder& Set$name$($type$ value) { SetNumberAt($index$, static_cast<int64_t>(value)); return *this; }\n",
};

constexpr Accessors FloatAccessors = {
    .read = "float $name$() const { return FloatAt($index$); }\n",
    .message = "",
    .builder = "Builder& Set$name$(float value) { SetFloatAt($index$, value); return *this; }\n",
};

constexpr Accessors StringAccessors = {
    .read = "const std::string& $name$() const { return StringAt($index$); }\n",
    .message = "",
    .builder = "Builder& Set$name$(std::string_view value) { SetStringAt($index$, value); return *this; }\n",
};

constexpr Accessors RecordAccessors = {
    .read = "$type$ $name$() const { return RecordAt<$type$>($index$); }\n",
    .message = "",
    .builder = R"(Builder& Set$name$(const $type$& value) { SetRecordAt($index$, value); return *this; }
Builder& Set$name$(const $type$::Builder& value) { SetRecordAt($index$, value.WireBuilder::Build()); return *this; }
Builder& Merge$name$(const $type$& value) { MergeRecordAt($index$, value); return *this; }
)",
};

constexpr const char* ListReaders = R"(int $name$Count() const { return CountAt($index$); }
$type$ Get$name$(int index) const { return ElementAt<$type$>($index$, index); }
)";

constexpr const char* ListView = "const orvex::List<$type$>& $name$List() const { return ListAt<$type$>($index$); }\n";

constexpr const char* ListEditors = R"(orvex::List<$type$>& $name$List() { return LendListAt<$type$>($index$); }
Builder& Set$name$(int index, const $type$& value) { SetElementAt<$type$>($index$, index, value); return *this; }
Builder& AddRange$name$(const orvex::List<$type$>& values) { AddRangeAt($index$, values); return *this; }
)";

constexpr Accessors NumberListAccessors = {
    .read = ListReaders,
    .message = ListView,
    .builder = "Builder& Add$name$(int32_t value) { AddNumberAt($index$, value); return *this; }\n",
};

constexpr Accessors RecordListAccessors = {
    .read = ListReaders,
    .message = ListView,
    .builder = R"(Builder& Add$name$(const $type$& value) { AddRecordAt($index$, value); return *this; }
Builder& Add$name$(const $type$::Builder& value) { AddRecordAt($index$, value.WireBuilder::Build()); return *this; }
Builder& Set$name$(int index, const $type$::Builder& value) { return Set$name$(index, value.Build()); }
)",
};

const Accessors& AccessorsOf(const FieldDescriptor& field)
{
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_FLOAT: return FloatAccessors;
    case FieldDescriptor::CPPTYPE_STRING: return StringAccessors;
    case FieldDescriptor::CPPTYPE_MESSAGE: return field.is_repeated() ? RecordListAccessors : RecordAccessors;
    default: return field.is_repeated() ? NumberListAccessors : NumberAccessors;
    }
}

std::string ValueType(const FieldDescriptor& field)
{
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_MESSAGE: return ClassName(*field.message_type());
    case FieldDescriptor::CPPTYPE_ENUM: return field.enum_type()->name();
    case FieldDescriptor::CPPTYPE_INT32: return "int32_t";
    case FieldDescriptor::CPPTYPE_INT64: return "int64_t";
    case FieldDescriptor::CPPTYPE_UINT32: return "uint32_t";
    default: return field.cpp_type_name();
    }
}

Variables VariablesOf(const FieldDescriptor& field, int index)
{
    // An absent enumeration field reads as the first member declared, whatever its number.
    const int absent = field.enum_type() ? field.enum_type()->value(0)->number() : 0;
    return {
        {"name", field.name()},
        {"type", ValueType(field)},
        {"index", std::to_string(index)},
        {"number", std::to_string(field.number())},
        {"absent", absent != 0 ? ", " + std::to_string(absent) : ""},
    };
}

/// Indents what is printed during its life by one level.
class Indented {
public:
    explicit Indented(Printer& out) : m_out(out)
    {
        m_out.Indent();
        m_out.Indent();
    }

    ~Indented()
    {
        m_out.Outdent();
        m_out.Outdent();
    }

private:
    Printer& m_out;
};

void WriteEnum(Printer& out, const EnumDescriptor& enumeration)
{
    out.Print("ENUM($name$", "name", enumeration.name());
    for (int i = 0; i < enumeration.value_count(); ++i) {
        const auto& member = *enumeration.value(i);
        out.Print(",\n    $name$ = $number$", "name", member.name(), "number", std::to_string(member.number()));
    }
    out.Print(");\n\n");
}

enum class Side { Message, Builder };

void WriteAccessors(Printer& out, const Descriptor& message, Side side)
{
    int index = 0;
    for (const FieldDescriptor* field : FieldsOf(message)) {
        const Variables variables = VariablesOf(*field, index++);
        const Accessors& accessors = AccessorsOf(*field);

        out.Print("\n");
        if (side == Side::Message)
            out.Print(variables, "static constexpr int $name$FieldNumber = $number$;\n");
        if (!field->is_repeated())
            out.Print(variables, "bool Has$name$() const { return HasAt($index$); }\n");
        out.Print(variables, accessors.read);
        out.Print(variables, side == Side::Message ? accessors.message : accessors.builder);
        if (side == Side::Builder && field->is_repeated())
            out.Print(variables, ListEditors);
        if (side == Side::Builder)
            out.Print(variables, "Builder& Clear$name$() { ClearAt($index$); return *this; }\n");
    }
}

void WriteMessage(Printer& out, const Descriptor& message)
{
    out.Print("class $name$ final : public MessageOf<$name$> {\npublic:\n", "name", message.name());
    {
        const Indented members(out);
        out.Print("class Builder;\nstatic const MessageSchema Schema;\n");
        if (const std::string id = PacketIdName(message); !id.empty())
            out.Print("static constexpr EPacketID PacketId = EPacketID::$id$;\n", "id", id);

        if (message.nested_type_count() > 0) {
            out.Print("\nstruct Types {\n");
            for (int i = 0; i < message.nested_type_count(); ++i) {
                const Indented records(out);
                WriteMessage(out, *message.nested_type(i));
            }
            out.Print("};\n");
        }
        WriteAccessors(out, message, Side::Message);
    }
    out.Print("};\n\n");
}

void WriteBuilder(Printer& out, const Descriptor& message)
{
    out.Print("class $name$::Builder final : public BuilderOf<$name$, Builder> {\npublic:\n", "name",
              ClassName(message));
    {
        const Indented members(out);
        out.Print("Builder() = default;\nexplicit Builder(const $name$& prototype) : BuilderOf(prototype) {}\n", "name",
                  message.name());
        WriteAccessors(out, message, Side::Builder);
    }
    out.Print("};\n\n");
}

void WriteInclude(Printer& out, const std::string& path)
{
    out.Print("#include \"$path$\"\n", "path", path);
}

void WriteIncludes(Printer& out, const FileDescriptor& file)
{
    if (file.enum_type_count() > 0)
        WriteInclude(out, "platform/runtime/Enum.h");
    if (std::ranges::any_of(MessagesOf(file), [](const auto* message) { return !PacketIdName(*message).empty(); }))
        WriteInclude(out, HeaderPath(PacketIdSchema));
    for (int i = 0; i < file.dependency_count(); ++i)
        WriteInclude(out, HeaderPath(file.dependency(i)->name()));
    if (file.message_type_count() > 0)
        WriteInclude(out, "protocol/runtime/WireBuilder.h");
}

} // namespace

void WriteHeader(Printer& out, const FileDescriptor& file)
{
    out.Print(GeneratedNotice, "source", file.name());
    out.Print("#pragma once\n\n");
    WriteIncludes(out, file);
    out.Print("\nnamespace orvex {\n\n");

    for (int i = 0; i < file.enum_type_count(); ++i)
        WriteEnum(out, *file.enum_type(i));
    for (int i = 0; i < file.message_type_count(); ++i)
        WriteMessage(out, *file.message_type(i));
    for (const Descriptor* message : MessagesOf(file))
        WriteBuilder(out, *message);

    out.Print("} // namespace orvex\n");
}

void WriteUmbrellaHeader(Printer& out, const Files& files)
{
    out.Print(GeneratedNotice, "source", "all schemas");
    out.Print("#pragma once\n\n");
    for (const FileDescriptor* file : files)
        WriteInclude(out, HeaderPath(file->name()));
}

} // namespace orvex::protogen
