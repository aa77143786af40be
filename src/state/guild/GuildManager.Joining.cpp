/*
 * Keeps the lists of requested, inviting and found guilds, each keyed by guid, and raises a list's
 * own event with its new contents. Both kinds of search share one timer, so a search by name also
 * holds back one by conditions.
 */
#include "state/guild/GuildManager.h"

#include "net/OrvexRPGNetwork.h"
#include "platform/scene/Time.h"

namespace orvex {

namespace {

void AddGuild(GuildManager::Guilds& guilds, const S_GUILD_BASIC_INFO& guild,
              const GuildManager::EventOnGuildList& onChanged)
{
    // A guid of 0 or less stands for no guild: nothing is stored and no event is raised. A guid
    // already in the list has its entry replaced.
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
    // Raised even if the guid was not in the list, unlike in PopSearchGuildList.
    onRequestGuilds.Raise(m_lstRequestGuilds);
}

void GuildManager::DelInvitedGuildList(int iGuildGuid)
{
    m_lstInvitedGuilds.Remove(iGuildGuid);
    onInvitedGuilds.Raise(m_lstInvitedGuilds);
}

bool GuildManager::isSearchAvailableTime() const
{
    return m_fNextSearchRealTime < Time::unscaledTime();
}

bool GuildManager::TakeSearchTurn()
{
    if (!isSearchAvailableTime())
        return false;
    // Only a granted turn moves the time, so asking too early does not lengthen the wait.
    m_fNextSearchRealTime = Time::unscaledTime() + SEARCH_INTERVAL;
    return true;
}

void GuildManager::RequestSearchGuild(EGuildType eJoinType, int iMinMemberCount, int iMaxMemberCount, int iCountryCode)
{
    // A search that comes too early is dropped without an event; isSearchAvailableTime tells
    // beforehand.
    if (TakeSearchTurn())
        OrvexRPGNetwork::Instance()->SEND_P_GUILD_SEARCH_REQ(eJoinType, iMinMemberCount, iMaxMemberCount, iCountryCode,
                                                             "");
}

void GuildManager::RequestSearchGuild(std::string_view szGuildName)
{
    if (TakeSearchTurn())
        OrvexRPGNetwork::Instance()->SEND_P_GUILD_SEARCH_REQ(EGuildType::EGT_NONE, 0, 0, 0, szGuildName);
}

void GuildManager::SetSearchGuildList(const List<S_GUILD_BASIC_INFO>& lstGuilds)
{
    // Results replace the former ones, and an empty result is announced too.
    m_lstSearchGuilds.Clear();
    for (const auto& guild : lstGuilds)
        m_lstSearchGuilds.Set(guild.Guid(), guild);
    onSearchGuilds.Raise(m_lstSearchGuilds);
}

S_GUILD_BASIC_INFO GuildManager::PopSearchGuildList(int iGuildGuid)
{
    // Copied before the removal, since the entry is gone afterwards.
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
