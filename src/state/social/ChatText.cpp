/*
 * Turns each source of a chat line into one common form: history entries, live lines, guild
 * commands and the game's own notices. All but the empty line go through one private constructor,
 * and the public ones then adjust the flags that tell typed lines from the rest. Lines made from a
 * Wording keep that function, so their text can be produced again after a change of language.
 */
#include "state/social/ChatText.h"

#include "foundation/ColorSetData.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/text/RichText.h"
#include "state/UserManager.h"
#include "state/social/ChatManager.h"
#include "tables/records/guild/GuildBuffData.h"
#include "tables/records/heroes/KestrelData.h"

namespace orvex {

namespace {

std::string Coloured(const std::string& colour, const std::string& text)
{
    return ColorSetData::FormatStringWithColorTag(colour, text);
}

// Expects the buyer's name already escaped and coloured. An unknown buff leaves the name blank but
// still gives a notice.
std::string BuffNotice(const std::string& buyer, int buffId)
{
    const auto buff = GuildBuffData::GetTableData(buffId);
    const std::string name = buff ? Coloured("cBuffName", StringData::GetLocalizedString(buff->m_szName)) : "";
    return StringData::FormatLocalizedString("STRING_CODE_GUILD_BUFF_BUY_NOTIFY", buyer, name);
}

// Gives an empty text when the command names no hero or the table lacks it. Without an evolution
// in the command, the hero's grade from the table takes its place.
std::string HeroNotice(std::string_view textId, const P_CHAT_GUILD_COMMAND& command)
{
    const auto hero = command.HasKestrelId() ? KestrelData::GetTableData(command.KestrelId()) : nullptr;
    if (!hero)
        return {};
    return StringData::FormatLocalizedString(textId, RichText::Escape(command.Nick()),
                                             StringData::KestrelNameWithPropertyColor(hero),
                                             command.HasEvolution() ? command.Evolution() : hero->m_iGrade);
}

} // namespace

ChatText::ChatText(EGuildChatLogType type, std::string_view nick, std::string_view message, int64_t sender,
                   int timeStamp)
    : m_eType(type), m_szNick(nick), m_szMessage(message), m_iChatTimeStamp(timeStamp), m_lSenderGuid(sender),
      m_bIsGuildSystemMessage(type != EGuildChatLogType::NORMAL_CHAT)
{}

ChatText::ChatText(const S_CHAT_GUILD_LOG& entry)
    : ChatText(entry.ChatType(), entry.Nick(), entry.Message(), entry.Guid(), entry.ChatTime())
{}

// A live line is stamped with the local clock on arrival, as no time is read from the packet.
ChatText::ChatText(const P_CHAT_GUILD& line)
    : ChatText(line.ChatType(), line.Nick(), line.Message(), line.Guid(), OrvexRPGNetwork::CurrentLocalTimeStamp())
{}

ChatText::ChatText(std::string_view szClientMessage)
    : ChatText(EGuildChatLogType::NORMAL_CHAT, {}, szClientMessage, 0, OrvexRPGNetwork::CurrentLocalTimeStamp())
{
    m_bIsClientMessage = true;
}

// The text is made before the function is moved into shared storage; the delegated constructor
// copies it, so the temporary string may end there. An empty function would throw here.
ChatText::ChatText(Wording wording) : ChatText(std::string_view(wording()))
{
    m_wording = std::make_shared<const Wording>(std::move(wording));
}

void ChatText::Reword()
{
    if (m_wording)
        m_szMessage = (*m_wording)();
}

ChatText::ChatText(const P_CHAT_GUILD_COMMAND& command)
    : ChatText(EGuildChatLogType::NORMAL_CHAT, command.Nick(), {}, 0, OrvexRPGNetwork::CurrentLocalTimeStamp())
{
    // The delegated constructor leaves this false for NORMAL_CHAT. Without it, isTyped would take
    // the notice for something a member wrote.
    m_bIsGuildSystemMessage = true;
    switch (command.CommandType()) {
    case EGuildChatCommandType::GUILD_BUFF_BUY:
        // The nickname itself becomes markup here, and the same coloured form is then placed in
        // the message. Escaping comes first so that tags in a player's name show as plain text
        // while the colour tag still works.
        m_szNick = Coloured("cGuildMemberName", RichText::Escape(m_szNick));
        m_szMessage = BuffNotice(m_szNick, command.BuffId());
        break;
    case EGuildChatCommandType::GUILD_KESTREL_GET:
        m_szMessage = HeroNotice("STRING_KESTRELS_THREE_STAR_GET", command);
        break;
    case EGuildChatCommandType::GUILD_KESTREL_EVOLUTION:
        m_szMessage = HeroNotice("STRING_KESTRELS_THREE_STAR_EVOLUTION", command);
        break;
    default:
        m_szMessage = Format("<color=red>[{0}]</color> <color=orange>{1}</color>", RichText::Escape(m_szNick),
                             RichText::Escape(m_szMessage));
    }
}

void ChatText::CreateBlockWallpapering(int iRemainSecond)
{
    ChatManager::AddClientMessage(
        [iRemainSecond] {
            return Coloured(
                "cChatBlockWallpapering",
                StringData::FormatLocalizedString("STRING_CODE_BLOCKED_WALLPAPERING_CHAT_WINDOW", iRemainSecond));
        },
        true);
}

void ChatText::CreateBlockBannedWord()
{
    ChatManager::AddClientMessage(
        [] {
            return Coloured("cChatBlockBannedWord",
                            StringData::GetLocalizedString("STRIING_CODE_GUILD_CHAT_Filtering"));
        },
        true);
}

bool ChatText::isTyped() const
{
    return !m_bIsClientMessage && !m_bIsGuildSystemMessage && m_eType == EGuildChatLogType::NORMAL_CHAT;
}

bool ChatText::isMyMessage() const
{
    // Client lines have sender 0 and notices may have no real sender, so the kind of line is
    // tested before the user number is compared.
    return isTyped() && m_lSenderGuid == UserManager::UserNo();
}

} // namespace orvex
