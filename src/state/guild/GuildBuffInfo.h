#pragma once

#include "platform/runtime/DateTime.h"
#include "tables/records/guild/GuildBuffData.h"

namespace orvex {

class GuildMember;

/// One purchase of a guild buff.
class GuildBuffLog {
public:
    GuildBuffLog(std::optional<std::string> userNick, int endTime, int periodSec);

    static std::string makeTimeString(DateTime date) { return date.ToString(); }
    std::string dateBegin() const { return makeTimeString(m_dateBegin); }
    std::string dateEnd() const { return makeTimeString(m_dateEnd); }
    /// Nothing for a buyer who has left the guild.
    const std::optional<std::string>& userNick() const { return m_szUserNick; }
    bool Is(std::string_view userNick, DateTime dateEnd) const
    {
        return m_szUserNick == userNick && m_dateEnd == dateEnd;
    }

private:
    DateTime m_dateEnd;
    DateTime m_dateBegin;
    std::optional<std::string> m_szUserNick;
};

/// A buff as the guild has it: until when it runs, and who bought it.
class GuildBuffInfo final : public Object {
public:
    explicit GuildBuffInfo(Ref<const GuildBuffData> data) : m_buffData(std::move(data)) {}

    int buffID() const { return m_buffData->TID; }
    std::string buffName() const;
    std::string buffDesc() const;
    std::string buffApplyModeDesc() const { return m_buffData->GetApplyAdventurePlayModeDesc(); }
    const std::string& buffIconPath() const { return m_buffData->m_szImagePath; }
    float buffValue() const { return m_buffData->m_fBuffValue; }
    int buffPercent() const;
    int buffPrice() const { return m_buffData->m_iPrice; }
    int buffPeriodSec() const { return m_buffData->m_iPeriodSeconds; }

    bool isBuffApplied() const { return m_iEndTime > 0; }
    void SetEndTime(int endTime) { m_iEndTime = endTime; }
    void ClearEndTime() { m_iEndTime = 0; }
    /// Rounded up. A buff that is found to have run out is no longer applied.
    int GetRemainSeconds();

    /// Oldest first.
    const List<GuildBuffLog>& logList() const { return m_lstLog; }
    void AddHistory(const Ref<GuildMember>& member, int endTime);
    void AddHistory(std::string_view userNick, int endTime);
    /// The latest purchase of that buyer and end. False when there is none.
    bool RemoveHistory(std::string_view userNick, int endTime);
    void ClearHistory() { m_lstLog.Clear(); }

private:
    Ref<const GuildBuffData> m_buffData;
    int m_iEndTime = 0;
    List<GuildBuffLog> m_lstLog;
};

} // namespace orvex
