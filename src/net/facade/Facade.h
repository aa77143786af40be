#pragma once

#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "protocol/common/ResultCode.h"
#include "protocol/common/Reward.h"

namespace orvex {

class P_PIECE_SHOP_INFO_ACK;
class S_ITEM;

/// What the source files of `NetworkManager` share. Each operation there reads the same way: its checks, then one line
/// that sends, then the reply that stands in for the server's when offline.
namespace facade {

/// What an offline robot has, whatever it has spent.
constexpr int FullRobotEnergy = 100;

bool IsOnline();
/// True once, and then false for a second.
bool PassesInputGate();
Handle<OrvexRPGNetwork> Server();
int64_t UserNo();
bool HasFiveSlots(const NetworkManager::Deck& deck);

/// The builder of an offline reply that succeeds.
template <class Reply>
auto Success()
{
    auto reply = Reply::CreateBuilder();
    reply.SetResult(EResultCode::RC_SUCCESS);
    return reply;
}

/// Runs the reply's handler. What the handler then asks of the server is dropped: offline there is none, and nothing
/// may wait in the connection's queue.
void DeliverOffline(const WireMessage& reply);

void Deliver(const auto& builder)
{
    DeliverOffline(builder.Build());
}

S_ITEM Item(int id, int count);

// As the seconds of a reply's time field.
int Stamp(DateTime time);
int ServerNow();
int DeviceNow();

/// The piece shop as it always is offline.
P_PIECE_SHOP_INFO_ACK OfflinePieceShop();
/// A random group of a shop whose table has this many.
int DrawShopGroup(int groupCount);

} // namespace facade

} // namespace orvex
