/*
 * Applies replies about guild quests, buffs and trade to the GuildManager singleton. The quest
 * handlers unpack the reply themselves, write the fields it carries and then raise
 * onGuildQuestUpdate, so listeners find the new state in place. Buff and trade replies are passed
 * whole to GuildManager once the refusal check is over. Optional fields are tested before use, and
 * an absent one leaves the former value standing.
 */
#include "foundation/VornDefines.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/chat/Chat.h"
#include "protocol/guild/GuildExchange.h"
#include "protocol/guild/GuildQuest.h"
#include "protocol/guild/GuildShop.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "state/social/ChatManager.h"

namespace orvex {

namespace {

using namespace ReplySteps;

// ---- Quests ----

void ApplyQuestPeriod(GuildManager& guild, const P_GUILD_QUEST_INFO_ACK& ack)
{
    // The id is stored before SetGuildQuestTerm, which gets no arguments and so has only stored
    // state to work from.
    guild.m_iGuildQuestId = ack.GuildQuestId();
    guild.SetGuildQuestTerm();
    // An empty list means no news: the quests already held stay, and the same goes for the
    // members' list below.
    if (ack.QuestListCount() > 0)
        guild.SetQuestList(ack.QuestListList());
    if (ack.MemberQuestListCount() > 0)
        guild.SetMemberQuestList(ack.MemberQuestListList());
    if (ack.HasTotalPoint())
        guild.m_iGuildQuestTotalPoint = ack.TotalPoint();
}

void RECV_P_GUILD_QUEST_INFO_ACK(const P_GUILD_QUEST_INFO_ACK& ack)
{
    if (IsRefusedByGuild(ack.Result()))
        return;
    const auto guild = GuildManager::Instance();
    // The end time is taken even when the reply names no quest period, and the update event is
    // raised in both cases.
    if (ack.HasQuestEndTime())
        guild->SetRemainGuildQuestTime(ack.QuestEndTime());
    if (ack.HasGuildQuestId())
        ApplyQuestPeriod(*guild, ack);
    guild->onGuildQuestUpdate.Raise();

    // The client that gets this flag posts the chat notice itself, under its own player's name and
    // number. The message text is the enumerator's name.
    if (ack.IsGuildQuestStart()) {
        const auto kind = EGuildChatLogType::GUILD_QUEST_START;
        ChatManager::SendChatMsg(EnumName(kind), kind, UserManager::UserName(), UserManager::UserNo());
    }
}

void RECV_P_GUILD_QUEST_CHANGED_INFO(const P_GUILD_QUEST_CHANGED_INFO& push)
{
    // This message has no result to check. Without an id nothing is updated, yet the event is
    // still raised.
    const auto guild = GuildManager::Instance();
    if (push.HasId())
        guild->UpdateQuestInfo(push);
    guild->onGuildQuestUpdate.Raise();
}

void RECV_P_GUILD_QUEST_START_ACK(const P_GUILD_QUEST_START_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    const auto guild = GuildManager::Instance();
    // The cancel time is kept even if the quest ids are missing and the handler stops below.
    if (ack.HasQuestCancelTime())
        guild->m_dateCancelTime = VornDefines::GetDateTime(ack.QuestCancelTime());
    if (!ack.HasGuildQuestId() || !ack.HasQuestId())
        return;
    // A whole new record replaces the former current quest, starting in the waiting state.
    guild->m_currQuestInfo =
        MakeRef<GuildManager::GuildQuestInfo>(ack.GuildQuestId(), ack.QuestId(), EQuestState::QUEST_WAIT, 0);
    guild->onGuildQuestUpdate.Raise();
}

void RECV_P_GUILD_QUEST_REWARD_ACK(const P_GUILD_QUEST_REWARD_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    const auto guild = GuildManager::Instance();
    // No record for the player, or no points in the reply, leaves both the member's and the
    // guild's points alone.
    if (const auto member = guild->GetQuestMemberMine(); member && ack.HasPoint()) {
        // The guild gets all the points of the quest that takes a member to the limit.
        if (member->iPoint < guild->m_iLimitGainPoint)
            guild->m_iGuildQuestTotalPoint += ack.Point();
        // Must follow the comparison above, which needs the member's points from before this
        // quest. With a limit of 100 and a member at 90, a quest worth 20 adds the full 20 to the
        // guild's total, not 10.
        member->SetPoint(ack.Point());
    }
    if (ack.QuestListCount() > 0)
        guild->SetQuestList(ack.QuestListList());
    guild->onGuildQuestUpdate.Raise();
}

void CancelCurrentQuest(GuildManager& guild)
{
    // Empties the current quest at once and keeps the old record for the search below. If there
    // was none, the loop changes nothing.
    const auto current = std::exchange(guild.m_currQuestInfo, nullptr);
    for (const auto& quest : guild.m_lstQuestInfo) {
        if (current && quest->m_iCurrQuestId == current->m_iCurrQuestId)
            quest->SetQuestState(EQuestState::QUEST_CANCEL);
    }
}

void RECV_P_GUILD_QUEST_CANCEL_ACK(const P_GUILD_QUEST_CANCEL_ACK& ack)
{
    if (IsRefused(ack.Result()) || !ack.HasGuildQuestId() || !ack.HasQuestId())
        return;
    const auto guild = GuildManager::Instance();
    // A list from the server takes precedence. Only without one is the cancelled state worked out
    // from the quests held here.
    if (ack.QuestListCount() > 0)
        guild->SetQuestList(ack.QuestListList());
    else
        CancelCurrentQuest(*guild);
    guild->onGuildQuestUpdate.Raise();
}

// ---- Buffs ----

void RECV_P_GUILD_BUFF_INFO_ACK(const P_GUILD_BUFF_INFO_ACK& ack)
{
    if (!IsRefusedByGuild(ack.Result()))
        GuildManager::Instance()->ReceiveGuildBuffInfo(ack);
}

void RECV_P_GUILD_BUFF_BUY_ACK(const P_GUILD_BUFF_BUY_ACK& ack)
{
    if (IsRefusedByGuild(ack.Result()))
        return;
    // UseGem is a positive cost, so it is negated: a buff for 50 adds -50 crystals.
    AddCrystals(-ack.UseGem());
    GuildManager::Instance()->ReceivedGuildBuffBuy(ack);
}

// ---- Trade ----

void RECV_P_GUILD_EXCHANGE_LIST_ACK(const P_GUILD_EXCHANGE_LIST_ACK& ack)
{
    if (!IsRefusedByGuild(ack.Result()))
        GuildManager::Instance()->ReceivedGuildTradeList(ack);
}

void RECV_P_GUILD_EXCHANGE_REQUEST_ACK(const P_GUILD_EXCHANGE_REQUEST_ACK& ack)
{
    if (!IsRefusedByGuild(ack.Result()))
        GuildManager::Instance()->ReceivedGuildTradeReqOK(ack);
}

void RECV_P_GUILD_EXCHANGE_GIVE_ACK(const P_GUILD_EXCHANGE_GIVE_ACK& ack)
{
    if (!IsRefusedByGuild(ack.Result()))
        GuildManager::Instance()->ReceivedGuildTradeGiveOK(ack);
}

void RECV_P_GUILD_EXCHANGE_RECEIVE_ACK(const P_GUILD_EXCHANGE_RECEIVE_ACK& ack)
{
    if (!IsRefusedByGuild(ack.Result()))
        GuildManager::Instance()->ReceivedGuildTradeRecvGetOK(ack);
}

// A new handler must be added here as well, since the functions are local to this file and nothing
// else in it refers to them.
const ReplyHandlers handlers{
    RECV_P_GUILD_QUEST_INFO_ACK,    RECV_P_GUILD_QUEST_CHANGED_INFO,   RECV_P_GUILD_QUEST_START_ACK,
    RECV_P_GUILD_QUEST_REWARD_ACK,  RECV_P_GUILD_QUEST_CANCEL_ACK,     RECV_P_GUILD_BUFF_INFO_ACK,
    RECV_P_GUILD_BUFF_BUY_ACK,      RECV_P_GUILD_EXCHANGE_LIST_ACK,    RECV_P_GUILD_EXCHANGE_REQUEST_ACK,
    RECV_P_GUILD_EXCHANGE_GIVE_ACK, RECV_P_GUILD_EXCHANGE_RECEIVE_ACK,
};

} // namespace

} // namespace orvex
