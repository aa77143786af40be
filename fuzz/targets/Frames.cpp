#include "fuzz/FuzzTarget.h"
#include "fuzz/support/LiveClient.h"
#include "fuzz/support/ServerPlayer.h"
#include "net/OrvexRPGNetwork.h"
#include "net/transport/FrameCutter.h"
#include "protocol/Catalogue.h"
#include "server/core/Frame.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace orvex {

namespace {

/// The connection's own buffer size.
constexpr int BufferSize = 16384;

/// The first byte sets how much each read brings, so that frames arrive whole, split and several at once.
size_t ReadSizeOf(uint8_t code)
{
    return code < 128 ? size_t(code) + 1 : size_t(code - 127) * 97;
}

} // namespace

// What the game server sends: the stream is cut into frames as the connection cuts it, and each frame is parsed and
// handled as the network's dispatch does, on a logged-in player. A frame that does not parse, or whose handler raises
// an error, costs that frame alone; a corrupt stream ends the connection.
FUZZ_TARGET(Frames)
{
    auto& client = fuzz::LiveClient::Get();
    if (input.empty())
        return;
    const size_t readSize = ReadSizeOf(input[0]);
    ByteView stream = input.subspan(1);

    FrameCutter cutter(BufferSize, PacketGame::HEADER_SIZE, PacketGame::Create);
    std::vector<Packet> received;
    bool isCorrupt = false;
    while (!stream.empty() && !isCorrupt) {
        const auto space = cutter.space();
        const size_t count = std::min({readSize, space.size(), stream.size()});
        std::memcpy(space.data(), stream.data(), count);
        stream = stream.subspan(count);
        isCorrupt = !cutter.Cut(count, [&](const Packet& packet) { received.push_back(packet); });
    }

    for (const Packet& packet : received) {
        const auto id = EPacketID(packet->protocolID());
        Guard(PacketName(packet->protocolID()), [&] { OrvexRPGNetwork::Deliver(ParsePacket(id, packet->body())); });
    }
    client.Step();
}

// The server's real answers, read in pieces of several sizes.
FUZZ_SEEDS(Frames)
{
    constexpr size_t LargestSeed = 8192;
    constexpr uint8_t ReadSizes[] = {0, 5, 127, 128, 170};
    std::vector<Bytes> seeds;
    std::set<int> seen;
    for (const Bytes& reply : fuzz::RecordReplies(fuzz::LiveClient::Get().server)) {
        if (reply.size() > LargestSeed || !seen.insert(IPacket::ReadInt16(reply, IPacket::INDEX_OF_PROTOCOL_ID)).second)
            continue;
        Bytes seed{ReadSizes[seeds.size() % std::size(ReadSizes)]};
        seed.insert(seed.end(), reply.begin(), reply.end());
        seeds.push_back(std::move(seed));
    }
    return seeds;
}

} // namespace orvex
