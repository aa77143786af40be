#include "fuzz/FuzzTarget.h"
#include "fuzz/support/LiveClient.h"
#include "fuzz/support/ServerPlayer.h"
#include "support/LocalServer.h"

namespace orvex {

namespace {

fuzz::ServerPlayer& Player()
{
    static World& world = fuzz::BareWorld();
    static LocalServer* const server = new LocalServer(world);
    static fuzz::ServerPlayer* const player = new fuzz::ServerPlayer(*server, "fuzz");
    return *player;
}

/// A request of that kind, in the form that this target reads.
Bytes RequestInput(size_t kind, ByteView body)
{
    Bytes input{0, uint8_t(kind), uint8_t(kind >> 8)};
    input.insert(input.end(), body.begin(), body.end());
    return input;
}

} // namespace

// What a client sends the game server, from the bytes on the wire to the rule's reply, on a veteran's account. An
// even first byte makes the rest a request: two bytes choose its kind and the rest is its body, in a frame that carries
// the right size and sequence. An odd one sends the rest as it stands, on a line of its own.
FUZZ_TARGET(ServerRequests)
{
    fuzz::ServerPlayer& player = Player();
    if (input.empty())
        return;
    fuzz::GameLine& line = player.line();
    if (input[0] % 2 == 0 && input.size() >= 3) {
        const auto requests = fuzz::ServerPlayer::Requests();
        const PacketType& request = requests[(input[1] | input[2] << 8) % requests.size()];
        const ByteView body = input.subspan(3, std::min<size_t>(input.size() - 3, server::Frame::MaxSize - 6));
        line.Send(request.id, body);
    } else {
        line.SendBytes(input.subspan(1));
        // What is left of a frame would swallow the requests of the inputs that follow.
        player.HangUp();
        return;
    }
    line.TakeFrames();
    line.TakeStream();
}

// Every request with its required fields zeroed.
FUZZ_SEEDS(ServerRequests)
{
    const auto requests = fuzz::ServerPlayer::Requests();
    std::vector<Bytes> seeds;
    for (size_t kind = 0; kind < requests.size(); ++kind)
        seeds.push_back(RequestInput(kind, server::Completed(WireMessage(*requests[kind].schema)).ToByteArray()));
    return seeds;
}

} // namespace orvex
