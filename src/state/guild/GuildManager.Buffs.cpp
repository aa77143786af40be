/*
 * Keeps one entry for each guild buff in the tables, with its end time and purchase history, and
 * copies active buffs to UserManager. The player's own purchase is entered from its reply and
 * passed on by guild chat. Another member's purchase arrives as such a chat command, is shown at
 * once, and is then checked against the list requested from the server. End times and history are
 * cleared separately, since the list brings only the former.
 */
#include "state/guild/GuildManager.h"

#include "net/NetworkManager.h"
#include "platform/scene/Time.h"
#include "protocol/guild/GuildShop.h"
#include "state/UserManager.h"
#include "state/social/ChatManager.h"

namespace orvex {

void GuildManager::validateGuildBuffDic()
{
    // The entries are made once and then reused; clearing resets their contents and leaves the
    // objects in place.
    if (!m_dicGuildBuffInfo.IsEmpty())
        return;
    for (const auto& row : GuildBuffData::GetEnumerator())
        m_dicGuildBuffInfo.Set(row->TID, MakeRef<GuildBuffInfo>(row));
}

const Dictionary<int, Ref<GuildBuffInfo>>& GuildManager::dicGuildBuffInfoEnumerator()
{
    validateGuildBuffDic();
    return m_dicGuildBuffInfo;
}

void GuildManager::RefreshGuildBuffInfo()
{
    // A call that finds the flag unset merely sets it; the calls after it ask for the list if the
    // player is in a guild.
    if (std::exchange(IsLoginPhase, true) && isJoinedGuild() && IsInstantiated())
        Instance()->RefreshGuildBuffList();
}

bool GuildManager::RefreshGuildBuffList()
{
    // The time is set when a list arrives, so the interval counts from the last reply and not from
    // the last request.
    if (Time::unscaledTime() < m_fNextGuildBuffInfoRealTime)
        return false;
    NetworkManager::RequestGuildBuffInfo();
    return true;
}

Ref<GuildBuffInfo> GuildManager::StartBuff(int buffID, int endTime)
{
    const Ref<GuildBuffInfo> buff = dicGuildBuffInfoEnumerator().Get(buffID);
    // An id that is not in the tables changes nothing and is returned as null, which addGuildBuff
    // relies on.
    if (buff) {
        buff->SetEndTime(endTime);
        UserManager::SetGuildBuff(buffID, buff->buffValue(), endTime);
    }
    return buff;
}

void GuildManager::addGuildBuff(std::string_view buffBuyUserNick, int buffID, int endTime)
{
    if (const auto buff = StartBuff(buffID, endTime)) {
        buff->AddHistory(buffBuyUserNick, endTime);
        onGuildBuffHistroy.Raise(buff);
    }
}

void GuildManager::ReceiveGuildBuffInfo(const P_GUILD_BUFF_INFO_ACK& ack)
{
    // Taken out before ClearGuildBuffInfo, which empties the list of announced purchases.
    const auto announced = std::exchange(m_announcedPurchases, {});
    // Ends all buffs first, so those that the new list leaves out no longer apply. It also resets
    // the request time, which is why the next line follows it.
    ClearGuildBuffInfo();
    m_fNextGuildBuffInfoRealTime = Time::unscaledTime() + GUILD_BUFF_INFO_INTERVAL;
    validateGuildBuffDic();
    // The list holds: a purchase that was only announced, and that it does not show, goes from the history.
    for (const AnnouncedPurchase& purchase : announced) {
        // The end has to match as well as the id: an announced end of 500 is not confirmed by the
        // same buff ending at 900.
        const bool isListed = ack.BuffListList().Exists([&](const auto& buff) {
            return buff.BuffId() == purchase.buffId && buff.BuffEndTime() == purchase.endTime;
        });
        const auto buff = m_dicGuildBuffInfo.Get(purchase.buffId);
        if (!isListed && buff && buff->RemoveHistory(purchase.buyer, purchase.endTime))
            onGuildBuffHistroy.Raise(buff);
    }
    // Uses StartBuff and not addGuildBuff, since each refresh would otherwise add to the history
    // again.
    for (const auto& buff : ack.BuffListList())
        StartBuff(buff.BuffId(), buff.BuffEndTime());
}

void GuildManager::ReceivedGuildBuffBuy(const P_GUILD_BUFF_BUY_ACK& ack)
{
    ChatManager::SendGuildChatCommand(EGuildChatCommandType::GUILD_BUFF_BUY, ack.BuffId(), ack.BuffEndTime(), 0, 0);
    addGuildBuff(UserManager::UserName(), ack.BuffId(), ack.BuffEndTime());
}

void GuildManager::ReceivedGuildBuffAdd(const P_CHAT_GUILD_COMMAND& command)
{
    // The player's own purchase came with its reply.
    if (command.CommandType() != EGuildChatCommandType::GUILD_BUFF_BUY || command.Nick() == UserManager::UserName() ||
        !dicGuildBuffInfoEnumerator().ContainsKey(command.BuffId()))
        return;

    // At most one request is under way, however often members repeat the command.
    const bool isAsked = !m_announcedPurchases.IsEmpty();
    m_announcedPurchases.Add({command.BuffId(), std::string(command.Nick()), command.EndTime()});
    addGuildBuff(command.Nick(), command.BuffId(), command.EndTime());
    if (!isAsked)
        NetworkManager::RequestGuildBuffInfo();
}

void GuildManager::SetGuildBuffHistory(const List<S_GUILD_BUFF_LOG>& lstLogs)
{
    for (const auto& purchase : lstLogs) {
        // A buyer who is no longer a member is passed as null and gets an entry without a name.
        if (const auto buff = dicGuildBuffInfoEnumerator().Get(purchase.Id()))
            buff->AddHistory(GetGuildMember(purchase.Guid()), purchase.EndTime());
    }
}

void GuildManager::ClearGuildBuffInfo()
{
    // Zero lets the next refresh through without a wait.
    m_fNextGuildBuffInfoRealTime = 0;
    m_announcedPurchases.Clear();
    for (const auto& [id, buff] : m_dicGuildBuffInfo)
        buff->ClearEndTime();
    UserManager::ClearGuildBuff();
}

void GuildManager::ClearGuildBuffHistory()
{
    for (const auto& [id, buff] : m_dicGuildBuffInfo)
        buff->ClearHistory();
}

} // namespace orvex
