#pragma once

#include "foundation/ServerClock.h"
#include "platform/runtime/Ref.h"
#include "protocol/guild/GuildRaid.h"

namespace orvex {

/// A boss that the guild has opened in one of its raid slots.
class GuildRaid final : public Object {
public:
    static constexpr int MAX_RAID_NO = 2;

    static Ref<GuildRaid> CreateGuildRaid(const S_GUILD_RAID_MONSTER_INFO& monsterInfo);

    /// The slot, from 1.
    int raidNo() const { return m_iRaidNo; }
    int monsterId() const { return m_iId; }
    DateTime dateEndTime() const { return m_dateEndTime; }
    int64_t currentHp() const { return m_lCurrentHp; }
    void currentHp(int64_t value) { m_lCurrentHp = value; }
    bool isEnd() const { return m_dateEndTime < ServerClock::currentServerTime; }
    bool isClear() const { return m_lCurrentHp <= 0; }

private:
    int m_iRaidNo = 0;
    int m_iId = 0;
    DateTime m_dateEndTime;
    int64_t m_lCurrentHp = 0;
};

} // namespace orvex
