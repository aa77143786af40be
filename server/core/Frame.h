#pragma once

#include "platform/runtime/Bytes.h"
#include "protocol/common/PacketId.h"
#include "protocol/common/ResultCode.h"
#include "protocol/runtime/WireMessage.h"

#include <optional>

namespace orvex::server {

/// Size, id and sequence for the game; size and id for the chat. All are 16 bits, low byte first.
enum class EFraming { GAME = 6, CHAT = 4 };

struct Frame {
    /// The client's receive buffer.
    static constexpr int MaxSize = 16'384;
    /// Leaves the client's sequence as it is.
    static constexpr int16_t NoSequence = 9999;

    static Frame Of(const WireMessage& message, int16_t sequence = NoSequence);
    /// Removes the first frame from received bytes; nothing until it is whole. An impossible size raises an error.
    static std::optional<Frame> Take(Bytes& received, EFraming framing);
    /// Raises an error when the client could not receive it.
    Bytes Encode(EFraming framing) const;

    EPacketID id{};
    int16_t sequence = NoSequence;
    Bytes body;
};

/// The message with each absent required field set to zero, empty or its enumeration's first member.
WireMessage Completed(const WireMessage& partial);

/// The reply to a request, carrying a failure code and otherwise only what its schema requires. Nothing for a message
/// that has no reply.
std::optional<WireMessage> FailureReply(EPacketID request, EResultCode code);

/// The builder of a reply, with its result set.
template <class Reply>
auto Success()
{
    auto reply = Reply::CreateBuilder();
    reply.SetResult(EResultCode::RC_SUCCESS);
    return reply;
}

} // namespace orvex::server
