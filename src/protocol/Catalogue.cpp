/*
 * Finds a packet's schema by id and its id by schema in one shared table, and derives the names
 * and text keys of ids and codes.
 */
#include "protocol/Catalogue.h"

#include <algorithm>

namespace orvex {

const MessageSchema* FindPacketSchema(EPacketID id)
{
    const std::span<const PacketType> packets = AllPacketTypes();
    // The binary search needs the ascending order of ids. For an absent id it stops at the next
    // higher one, hence the comparison below.
    const auto found = std::ranges::lower_bound(packets, id, {}, &PacketType::id);
    return found != packets.end() && found->id == id ? found->schema : nullptr;
}

std::optional<EPacketID> PacketIdOf(const WireMessage& message)
{
    const std::span<const PacketType> packets = AllPacketTypes();
    // The table is not ordered by schema, so this scans it, comparing addresses.
    const auto found = std::ranges::find(packets, &message.schema(), &PacketType::schema);
    return found != packets.end() ? std::optional(found->id) : std::nullopt;
}

WireMessage ParsePacket(EPacketID id, ByteView body)
{
    const MessageSchema* schema = FindPacketSchema(id);
    if (!schema)
        throw InvalidMessageError("Invalid message: no message has the packet id " + std::to_string(int(id)));
    return WireMessage::Parse(*schema, body);
}

std::string PacketName(int16_t id)
{
    return EnumName(static_cast<EPacketID>(id));
}

std::string ResultCodeName(EResultCode code)
{
    return EnumName(code);
}

std::string ResultTextKey(EResultCode code)
{
    return "STRING_ERROR_" + ResultCodeName(code);
}

} // namespace orvex
