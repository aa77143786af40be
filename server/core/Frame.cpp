#include "server/core/Frame.h"

#include "protocol/Catalogue.h"
#include "protocol/runtime/WireBuilder.h"

namespace orvex::server {

namespace {

constexpr int IdOffset = 2;
constexpr int SequenceOffset = 4;

int16_t ReadNumber(const Bytes& bytes, int offset)
{
    return static_cast<int16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

void AppendNumber(Bytes& bytes, int number)
{
    bytes.push_back(static_cast<uint8_t>(number));
    bytes.push_back(static_cast<uint8_t>(number >> 8));
}

const MessageSchema* FindReplySchema(EPacketID request)
{
    const int distance = request == EPacketID::PID_TITANFRAME_MISSION_ENTRY_INIT_REQ ? 2 : 1;
    const MessageSchema* reply = FindPacketSchema(static_cast<EPacketID>(static_cast<int>(request) + distance));
    return reply && reply->name.ends_with("_ACK") ? reply : nullptr;
}

} // namespace

Frame Frame::Of(const WireMessage& message, int16_t sequence)
{
    return {PacketIdOf(message).value(), sequence, message.ToByteArray()};
}

std::optional<Frame> Frame::Take(Bytes& received, EFraming framing)
{
    if (received.size() < IdOffset + sizeof(int16_t))
        return std::nullopt;

    Frame frame;
    frame.id = static_cast<EPacketID>(ReadNumber(received, IdOffset));
    // The client pings the chat server with a game frame.
    const bool hasSequence = framing == EFraming::GAME || frame.id == EPacketID::PID_PING;
    const int headerSize = static_cast<int>(hasSequence ? EFraming::GAME : EFraming::CHAT);
    const int size = ReadNumber(received, 0);
    if (size < headerSize)
        Fail("A frame is smaller than its header.");
    if (size > MaxSize)
        Fail("A frame is larger than the limit.");
    if (std::ssize(received) < size)
        return std::nullopt;

    if (hasSequence)
        frame.sequence = ReadNumber(received, SequenceOffset);
    frame.body.assign(received.begin() + headerSize, received.begin() + size);
    received.erase(received.begin(), received.begin() + size);
    return frame;
}

Bytes Frame::Encode(EFraming framing) const
{
    const int size = static_cast<int>(framing) + static_cast<int>(body.size());
    if (size > MaxSize)
        Fail(PacketName(static_cast<int16_t>(id)) + " does not fit the client's buffer.");

    Bytes bytes;
    bytes.reserve(size);
    AppendNumber(bytes, size);
    AppendNumber(bytes, static_cast<int>(id));
    if (framing == EFraming::GAME)
        AppendNumber(bytes, sequence);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

WireMessage Completed(const WireMessage& partial)
{
    const MessageSchema& schema = partial.schema();
    WireBuilder builder{WireMessage(schema)};
    for (int index = 0; index < std::ssize(schema.fields); ++index) {
        const FieldSchema& field = schema.fields[index];
        if ((schema.required >> index & 1) == 0)
            continue;
        if (field.kind == FieldKind::String)
            builder.SetStringAt(index, "");
        else if (field.kind == FieldKind::Float)
            builder.SetFloatAt(index, 0);
        else if (field.kind == FieldKind::Record)
            builder.SetRecordAt(index, Completed(WireMessage(*field.record)));
        else
            builder.SetNumberAt(index, field.enumeration ? field.enumeration->members.front().number : 0);
    }
    builder.MergeFrom(partial);
    return builder.Build();
}

std::optional<WireMessage> FailureReply(EPacketID request, EResultCode code)
{
    const MessageSchema* schema = FindReplySchema(request);
    if (!schema)
        return std::nullopt;

    WireBuilder reply{WireMessage(*schema)};
    for (int index = 0; index < std::ssize(schema->fields); ++index) {
        if (schema->fields[index].name == "Result")
            reply.SetNumberAt(index, static_cast<int>(code));
    }
    return Completed(reply.BuildPartial());
}

} // namespace orvex::server
