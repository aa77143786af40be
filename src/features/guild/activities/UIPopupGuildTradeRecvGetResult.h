#pragma once

#include "platform/scene/Routine.h"
#include "protocol/guild/GuildExchange.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class ScrollView;
class UIGridRoot;

/// Who gave how many of the units that the player has just collected.
class UIPopupGuildTradeRecvGetResult final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupGuildTradeRecvGetResult>& type);

    /// Stays hidden when the reply names nobody.
    void OpenResult(const P_GUILD_EXCHANGE_RECEIVE_ACK& ack);

private:
    Routine coResetScrollBarPos();

    Handle<UIGridRoot> m_gridGiversList;
    Handle<ScrollView> m_scrollBar;
};

} // namespace orvex
