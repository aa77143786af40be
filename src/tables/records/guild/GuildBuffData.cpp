/*
 * Describes the play modes a guild buff applies to, tests a mode against them and maps a buff id
 * to its chat log type. A buff has two mode slots, and NONE marks an unused one.
 */
#include "tables/records/guild/GuildBuffData.h"

#include "foundation/StringData.h"

#include <utility>

namespace orvex {

REFLECT(GuildBuffData, TableRow)
{
    FIELDS(m_szName, m_szDesc, m_ePlayMode1, m_ePlayMode2, m_iPrice, m_iPeriodSeconds, m_fBuffValue, m_szImagePath);
}

std::string GuildBuffData::GetApplyAdventurePlayModeDesc(PLAY_MODE ePlayMode1, PLAY_MODE ePlayMode2)
{
    std::string text = StringData::GetLocalizedString("STRING_CODE_GUILD_BUFF_APPLY_CONTENTS") + ": ";
    const char* separator = "";
    for (const PLAY_MODE mode : {ePlayMode1, ePlayMode2}) {
        // The exchange puts an empty prefix before the first name and leaves a comma for the
        // second, so one used slot gives no stray separator, whichever slot it is.
        if (mode != PLAY_MODE::NONE)
            text += std::exchange(separator, ", ") + StringData::GetAdventurePlayModeName(mode);
    }
    return text;
}

EGuildChatLogType GuildBuffData::GetChatLogTypeById(int iBuffID)
{
    switch (EVENT_BUFF_TYPE(iBuffID)) {
    case EVENT_BUFF_TYPE::ATTACK_UP: return EGuildChatLogType::GUILD_BUFF_BUY_ATTCK;
    case EVENT_BUFF_TYPE::HP_UP: return EGuildChatLogType::GUILD_BUFF_BUY_HP;
    case EVENT_BUFF_TYPE::GOLD_UP: return EGuildChatLogType::GUILD_BUFF_BUY_GOLD;
    case EVENT_BUFF_TYPE::USER_EXP_UP: return EGuildChatLogType::GUILD_BUFF_BUY_USEREXP;
    case EVENT_BUFF_TYPE::KESTREL_EXP_UP: return EGuildChatLogType::GUILD_BUFF_BUY_KESTRELEXP;
    // An id without its own announcement falls back to the ordinary chat type.
    default: return EGuildChatLogType::NORMAL_CHAT;
    }
}

bool GuildBuffData::IsApplyAdventurePlayMode(PLAY_MODE ePlayMode) const
{
    // Without the NONE test, a buff with an unused slot would match a query for NONE.
    return ePlayMode != PLAY_MODE::NONE && (ePlayMode == m_ePlayMode1 || ePlayMode == m_ePlayMode2);
}

} // namespace orvex
