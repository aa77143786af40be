/*
 * Applies the server's trade replies to the player's items, guild coins and the requests held
 * here, then raises events for the screens. A list reply splits its entries into the player's own
 * request and those of other members; later replies change these objects in place. A null own
 * request means that none is known since the last clearing, while an empty one means that the
 * server listed none.
 */
#include "state/guild/GuildManager.h"

#include "net/NetworkManager.h"
#include "platform/scene/Time.h"
#include "protocol/guild/GuildExchange.h"
#include "state/UserManager.h"

namespace orvex {

namespace {

Ref<GuildTradeMyReqInfo> OwnRequestOf(const P_GUILD_EXCHANGE_LIST_ACK::Types::S_GUILD_EXCHANGE_REQUEST& entry)
{
    // An own request past its end is kept and marked as over, whereas those of others are dropped
    // when the list is read.
    return MakeRef<GuildTradeMyReqInfo>(entry.Guid(), entry.ItemId(), entry.GiveCount(), entry.ReceiveCount(),
                                        entry.EndTime(), GuildTradeReqMemberInfo::IsEndTimeOver(entry.EndTime()));
}

/// Gives how many the player has afterwards.
int AddToInventory(int itemId, int amount)
{
    UserManager::AddItem(itemId, itemId, amount, true, true);
    return UserManager::GetItemCount(itemId);
}

} // namespace

bool GuildManager::RefreshGuildTradeList()
{
    // The wait starts when a list arrives, not when it is asked for.
    if (Time::unscaledTime() < m_fNextGuildTradeListRealTime)
        return false;
    NetworkManager::RequestGuildTradeList();
    return true;
}

Ref<GuildTradeMyReqInfo> GuildManager::RefreshGuildTradeMyReq()
{
    if (!m_tradeMyReqInfo)
        NetworkManager::RequestGuildTradeMyReqInfo();
    return m_tradeMyReqInfo;
}

void GuildManager::sortTradeReqmemberList()
{
    m_tradeReqMemberList.SortBy([](const auto& request) { return request->isRecvComplete(); });
}

void GuildManager::ReceivedGuildTradeList(const P_GUILD_EXCHANGE_LIST_ACK& ack)
{
    ClearGuildTradeInfo();
    // Stays empty if the reply has no own entry, so RefreshGuildTradeMyReq doesn't ask again.
    m_tradeMyReqInfo = MakeRef<GuildTradeMyReqInfo>();
    if (ack.Type() != NetworkManager::OwnTradeRequest) {
        // Set after the clearing, which zeroes it: a list received at 100 s holds off the next
        // request until 110 s.
        m_fNextGuildTradeListRealTime = Time::unscaledTime() + GUILD_TRADE_LIST_INTERVAL;
        for (const auto& entry : ack.RequestListList()) {
            if (entry.Guid() == UserManager::UserNo()) {
                m_tradeMyReqInfo = OwnRequestOf(entry);
            } else if (!GuildTradeReqMemberInfo::IsEndTimeOver(entry.EndTime())) {
                m_tradeReqMemberList.Add(MakeRef<GuildTradeReqMemberInfo>(entry.Guid(), entry.ItemId(),
                                                                          entry.GiveCount(), entry.EndTime(), false));
            }
        }
        sortTradeReqmemberList();
        onGuildTradeReqMembers.Raise(m_tradeReqMemberList);
    } else if (ack.RequestListCount() > 0) {
        m_tradeMyReqInfo = OwnRequestOf(ack.GetRequestList(0));
    }
    onGuildTradeMyReqInfo.Raise(m_tradeMyReqInfo);
}

void GuildManager::ReceivedGuildTradeReqOK(const P_GUILD_EXCHANGE_REQUEST_ACK& ack)
{
    if (m_tradeMyReqInfo)
        m_tradeMyReqInfo->ReceivedGuildTradeReqOK(ack.ItemId(), ack.EndTime());
    else
        m_tradeMyReqInfo = MakeRef<GuildTradeMyReqInfo>(ack.ItemId(), ack.EndTime(), false);
    onGuildTradeMyReqInfo.Raise(m_tradeMyReqInfo);
}

void GuildManager::ReceivedGuildTradeGiveOK(const P_GUILD_EXCHANGE_GIVE_ACK& ack)
{
    // Coins and item are settled before the lookup, so they count even when the request is no
    // longer held.
    UserManager::UserGuildCoin().Value(UserManager::UserGuildCoin() + ack.GuildCoin());
    const int haveAmount = AddToInventory(ack.ItemId(), -1);

    const auto request =
        m_tradeReqMemberList.Find([&](const auto& entry) { return entry->reqUserGuid() == ack.ReceiveGuid(); });
    if (!request)
        return;
    request->ReceivedGuildTradeGiveOK();
    // An open request keeps its place and is reported alone; a completed one must move behind the
    // open ones, so the whole list is sorted and sent.
    if (!request->isRecvComplete())
        return onGuildTradeGiveOK.Raise(request, haveAmount);
    sortTradeReqmemberList();
    onGuildTradeReqMembers.Raise(m_tradeReqMemberList);
}

void GuildManager::ReceivedGuildTradeRecvGetOK(const P_GUILD_EXCHANGE_RECEIVE_ACK& ack)
{
    // The units are the player's even when the request was cleared while the reply was on its way.
    const int haveAmount = AddToInventory(ack.ReceiveItemId(), ack.ReceiveCount());
    // The local reference keeps the request for the second event, even if a listener of the first
    // clears the trade.
    const Ref<GuildTradeMyReqInfo> request = m_tradeMyReqInfo;
    if (!request)
        return;
    request->ReceivedGuildTradeRecvGetOK(ack.ReceiveCount());
    onGuildTradeRecvGetOK.Raise(ack, request, ack.ReceiveCount(), haveAmount);
    onGuildTradeMyReqInfo.Raise(request);
}

void GuildManager::ClearGuildTradeInfo()
{
    // Zero lets the next list request go out at once. No event is raised here;
    // ReceivedGuildTradeList raises its own afterwards.
    m_fNextGuildTradeListRealTime = 0;
    m_tradeMyReqInfo = nullptr;
    m_tradeReqMemberList.Clear();
}

} // namespace orvex
