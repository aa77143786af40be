#include "fuzz/FuzzTarget.h"
#include "fuzz/support/LiveClient.h"
#include "fuzz/support/ServerPlayer.h"
#include "protocol/Catalogue.h"
#include "server/core/Frame.h"

#include <algorithm>
#include <set>

namespace orvex {

// Any message or record of the protocol: the first two bytes choose its kind, and the rest is its encoding. A message
// that parses is complete, and encoding it gives one that parses back equal.
FUZZ_TARGET(Messages)
{
    const auto schemas = AllMessageSchemas();
    if (input.size() < 2)
        return;
    const MessageSchema& schema = *schemas[(input[0] | input[1] << 8) % schemas.size()];

    std::optional<WireMessage> message;
    try {
        message = WireMessage::Parse(schema, input.subspan(2));
    } catch (const InvalidMessageError&) {
        return;
    }
    fuzz::Expect(message->IsInitialized(), "A parsed message lacks a required field");
    const Bytes encoded = message->ToByteArray();
    fuzz::Expect(std::ssize(encoded) == message->SerializedSize(), "The encoding's size differs from the one foretold");
    fuzz::Expect(WireMessage::Parse(schema, encoded) == *message, "A message does not read back equal");
    static_cast<void>(message->ToString());
    static_cast<void>(message->GetHashCode());
}

// Every kind of message that the local server sent in answer to a request, with its real body.
FUZZ_SEEDS(Messages)
{
    constexpr size_t LargestSeed = 4096;
    const auto schemas = AllMessageSchemas();
    std::vector<Bytes> seeds;
    std::set<EPacketID> seen;
    for (Bytes reply : fuzz::RecordReplies(fuzz::LiveClient::Get().server)) {
        while (const auto frame = server::Frame::Take(reply, server::EFraming::GAME)) {
            const MessageSchema* schema = FindPacketSchema(frame->id);
            if (!schema || frame->body.size() > LargestSeed || !seen.insert(frame->id).second)
                continue;
            const auto index = std::ranges::find(schemas, schema) - schemas.begin();
            Bytes seed{uint8_t(index), uint8_t(index >> 8)};
            seed.insert(seed.end(), frame->body.begin(), frame->body.end());
            seeds.push_back(std::move(seed));
        }
    }
    return seeds;
}

} // namespace orvex
