/*
 * Turns a server record of a raid monster into a GuildRaid, or into null when the record carries
 * no raid number, so callers must test the result.
 */
#include "state/guild/GuildRaid.h"

#include "foundation/VornDefines.h"

namespace orvex {

Ref<GuildRaid> GuildRaid::CreateGuildRaid(const S_GUILD_RAID_MONSTER_INFO& monsterInfo)
{
    if (!monsterInfo.HasRaidNo())
        return nullptr;
    const auto raid = MakeRef<GuildRaid>();
    raid->m_iRaidNo = monsterInfo.RaidNo();
    raid->m_iId = monsterInfo.Id();
    raid->m_dateEndTime = VornDefines::GetDateTime(monsterInfo.EndTime());
    raid->m_lCurrentHp = monsterInfo.CurrHp();
    return raid;
}

} // namespace orvex
