#pragma once

// What the writers need to know about a schema, and the limits of what the runtime can carry.

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/printer.h>

#include <map>
#include <string>
#include <vector>

namespace orvex::protogen {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::io::Printer;

using Files = std::vector<const FileDescriptor*>;
using Variables = std::map<std::string, std::string>;

constexpr const char* GeneratedNotice = "// Written by orvex-protogen from $source$. Do not edit.\n";
constexpr const char* PacketIdSchema = "protocol/common/PacketId.proto";

std::string HeaderPath(const std::string& schemaPath);

/// The file's messages and records, each after the records nested in it.
std::vector<const Descriptor*> MessagesOf(const FileDescriptor& file);
/// The fields in ascending order of number; a field's position is its index in the runtime.
std::vector<const FieldDescriptor*> FieldsOf(const Descriptor& message);

/// "P_MAIL_LIST_ACK::Types::S_MAIL"
std::string ClassName(const Descriptor& message);
/// "P_MAIL_LIST_ACK.S_MAIL"
std::string SchemaName(const Descriptor& message);
/// "PID_X" for the message "P_X"; empty for a record.
std::string PacketIdName(const Descriptor& message);
/// The member of `FieldKind` for the field; empty when the runtime has none.
std::string KindName(const FieldDescriptor& field);

/// Why the files cannot be generated; empty when they can.
std::string FindProblem(const Files& files);
const EnumDescriptor* FindPacketIds(const Files& files);

} // namespace orvex::protogen
