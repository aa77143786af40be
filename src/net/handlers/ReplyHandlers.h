#pragma once

#include "platform/runtime/Callback.h"
#include "protocol/Catalogue.h"

#include <functional>

namespace orvex {

/// Enters handlers in the dispatch table, each under the packet id of the message that it takes. A handler file ends
/// with one of these:
///
///     void RECV_P_ITEM_SELL_ACK(const P_ITEM_SELL_ACK& ack)
///     {
///         if (IsRefused(ack.Result()))
///             return;
///         ...
///     }
///
///     const ReplyHandlers handlers{RECV_P_ITEM_SELL_ACK, RECV_P_ITEM_COMBINE_ACK};
class ReplyHandlers {
public:
    using Handler = std::function<void(const WireMessage&)>;

    template <class... Messages>
    explicit ReplyHandlers(void (*... handlers)(const Messages&))
    {
        (Add(Messages::PacketId, [handlers](const WireMessage& reply) { handlers(reply.As<Messages>()); }), ...);
    }

    /// Null for an id that has no handler.
    static const Handler* Find(EPacketID id);

private:
    static void Add(EPacketID id, Handler handler);
};

/// True for any result but success, whose text it then shows in the OK popup.
bool IsRefused(EResultCode result, Callback<> onOk = {}, bool isForcedOnTop = false);
/// The same for a guild's content. A player who turns out to be no member leaves the guild.
bool IsRefusedByGuild(EResultCode result, Callback<> onOk = {});

} // namespace orvex
