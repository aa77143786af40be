#pragma once

// From a packet id to its message, for dispatch, logs and fuzzing, without including any message's header.

#include "protocol/common/PacketId.h"
#include "protocol/common/ResultCode.h"
#include "protocol/runtime/WireMessage.h"

#include <optional>
#include <span>
#include <string>

namespace orvex {

struct PacketType {
    EPacketID id;
    const MessageSchema* schema;
};

/// Every packet id that has a message, in ascending order.
std::span<const PacketType> AllPacketTypes();
/// Every message and record.
std::span<const MessageSchema* const> AllMessageSchemas();

/// Null when the id has no message.
const MessageSchema* FindPacketSchema(EPacketID id);
/// Nothing for a record.
std::optional<EPacketID> PacketIdOf(const WireMessage& message);
/// Parses a frame's body as the message of that id. An id without a message is an `InvalidMessageError` too.
WireMessage ParsePacket(EPacketID id, ByteView body);

/// "PID_LOGIN_REQ", or the decimal digits of a number that is no packet id.
std::string PacketName(int16_t id);
/// "RC_SUCCESS", or the decimal digits of a number that is no result code.
std::string ResultCodeName(EResultCode code);
/// The key of the code's text in the string table.
std::string ResultTextKey(EResultCode code);

} // namespace orvex
