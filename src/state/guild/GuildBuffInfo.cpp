/*
 * Gives a guild buff's texts, percentage and remaining time, and keeps its purchase history, in
 * which an entry is recognised by buyer and end time together.
 */
#include "state/guild/GuildBuffInfo.h"

#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/runtime/Math.h"
#include "state/guild/GuildMember.h"

namespace orvex {

// The begin is computed from the end: 1000 with a period of 600 gives 400. Members are initialised
// in the order of their declaration, so m_dateEnd must stay declared before m_dateBegin.
GuildBuffLog::GuildBuffLog(std::optional<std::string> userNick, int endTime, int periodSec)
    : m_dateEnd(VornDefines::GetDateTime(endTime)), m_dateBegin(m_dateEnd.AddSeconds(-periodSec)),
      m_szUserNick(std::move(userNick))
{}

std::string GuildBuffInfo::buffName() const
{
    return StringData::GetLocalizedString(m_buffData->m_szName);
}

std::string GuildBuffInfo::buffDesc() const
{
    return StringData::GetLocalizedString(m_buffData->m_szDesc);
}

int GuildBuffInfo::buffPercent() const
{
    // The fraction is cut off: 0.125 gives 12.
    return Math::TruncateToInt(buffValue() * 100);
}

int GuildBuffInfo::GetRemainSeconds()
{
    const float seconds = VornDefines::GetRemainTime(m_iEndTime);
    if (seconds > 0)
        return Math::CeilToInt(seconds);
    // Changes the state although it reads like a query: from here on isBuffApplied is false.
    ClearEndTime();
    return 0;
}

void GuildBuffInfo::AddHistory(const Ref<GuildMember>& member, int endTime)
{
    // An entry without a name matches no nick, so RemoveHistory cannot find it.
    m_lstLog.Add({member ? std::optional(member->name()) : std::nullopt, endTime, buffPeriodSec()});
}

void GuildBuffInfo::AddHistory(std::string_view userNick, int endTime)
{
    m_lstLog.Add({std::string(userNick), endTime, buffPeriodSec()});
}

bool GuildBuffInfo::RemoveHistory(std::string_view userNick, int endTime)
{
    const DateTime end = VornDefines::GetDateTime(endTime);
    for (int index = m_lstLog.Count() - 1; index >= 0; --index) {
        if (m_lstLog[index].Is(userNick, end)) {
            m_lstLog.RemoveAt(index);
            return true;
        }
    }
    return false;
}

} // namespace orvex
