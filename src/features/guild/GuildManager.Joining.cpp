/*
 * Keeps the manager's requested, invited and searched guilds, keyed by guild number, and raises
 * the matching event with the whole list after a change.
 */
#include "features/guild/GuildManager.h"

namespace orvex {

namespace {

void AddGuild(GuildManager::Guilds& guilds, const S_GUILD_BASIC_INFO& guild,
              const GuildManager::EventOnGuildList& onChanged)
{
    // A number of 0 or less names no guild: nothing is stored and no event is raised.
    if (guild.Guid() <= 0)
        return;
    guilds.Set(guild.Guid(), guild);
    onChanged.Raise(guilds);
}

} // namespace

void GuildManager::AddRequestGuildList(const S_GUILD_BASIC_INFO& guildInfo)
{
    AddGuild(m_lstRequestGuilds, guildInfo, onRequestGuilds);
}

void GuildManager::AddInvitedGuildList(const S_GUILD_BASIC_INFO& guildInfo)
{
    AddGuild(m_lstInvitedGuilds, guildInfo, onInvitedGuilds);
}

void GuildManager::DelRequestGuildList(int iGuildGuid)
{
    m_lstRequestGuilds.Remove(iGuildGuid);
    onRequestGuilds.Raise(m_lstRequestGuilds);
}

void GuildManager::DelInvitedGuildList(int iGuildGuid)
{
    m_lstInvitedGuilds.Remove(iGuildGuid);
    onInvitedGuilds.Raise(m_lstInvitedGuilds);
}

void GuildManager::SetSearchGuildList(const List<S_GUILD_BASIC_INFO>& lstGuilds)
{
    // Cleared first, so that guilds of the last search do not stay among the new ones.
    m_lstSearchGuilds.Clear();
    for (const auto& guild : lstGuilds)
        m_lstSearchGuilds.Set(guild.Guid(), guild);
    onSearchGuilds.Raise(m_lstSearchGuilds);
}

S_GUILD_BASIC_INFO GuildManager::PopSearchGuildList(int iGuildGuid)
{
    // Copied before the removal, as the entry is gone after it; the event is raised only if
    // something was removed.
    const S_GUILD_BASIC_INFO guild = m_lstSearchGuilds.Get(iGuildGuid);
    if (m_lstSearchGuilds.Remove(iGuildGuid))
        onSearchGuilds.Raise(m_lstSearchGuilds);
    return guild;
}

void GuildManager::RegisterInviteGuildUser(int64_t userGuid)
{
    s_alreadyInviteGuildUserSet.Add(userGuid);
}

} // namespace orvex
