/*
 * Words a buff's remaining time and the play modes it applies to. A guild buff answers from its
 * table record; without one it applies to no mode and its description is empty.
 */
#include "state/EventBuff.h"

#include "foundation/StringData.h"
#include "tables/records/guild/GuildBuffData.h"

namespace orvex {

namespace {

std::string TwoUnits(int major, std::string_view majorKey, int minor, std::string_view minorKey)
{
    const std::string text = Format("{0}{1}", major, StringData::GetLocalizedString(majorKey));
    // A smaller unit of 0 is left out, so two days and no hours show the days alone.
    return minor < 1 ? text : text + Format(" {0}{1}", minor, StringData::GetLocalizedString(minorKey));
}

} // namespace

std::string EventBuff::GetApplyAdventurePlayModeDesc() const
{
    // Names the mode that the base IsApplyAdventureGameMode accepts, so the two have to change
    // together.
    return GuildBuffData::GetApplyAdventurePlayModeDesc(PLAY_MODE::MISSION, PLAY_MODE::NONE);
}

std::string EventBuff::GetRemainTimeString() const
{
    const TimeSpan left = remainTime();
    if (left.days() >= 1)
        return TwoUnits(left.days(), "STRING_CODE_DAY", left.hours(), "STRING_CODE_HOUR");
    if (left.hours() >= 1)
        return TwoUnits(left.hours(), "STRING_CODE_HOUR", left.minutes(), "STRING_CODE_MINUTE");
    // Seconds are padded to two digits here, as in 1:05; under a minute they stand alone.
    if (left.minutes() >= 1)
        return Format("{0}:{1:00}", left.minutes(), left.seconds());
    return std::to_string(left.seconds());
}

EventBuffGuild::EventBuffGuild(int iGuildBuffID, float fNewValue, DateTime dateNewEnd)
    : EventBuff(TYPE(iGuildBuffID), fNewValue, dateNewEnd), m_buffData(GuildBuffData::GetTableData(iGuildBuffID))
{}

bool EventBuffGuild::IsApplyAdventureGameMode(PLAY_MODE ePlayMode) const
{
    return m_buffData && m_buffData->IsApplyAdventurePlayMode(ePlayMode);
}

std::string EventBuffGuild::GetApplyAdventurePlayModeDesc() const
{
    return m_buffData ? m_buffData->GetApplyAdventurePlayModeDesc() : "";
}

} // namespace orvex
