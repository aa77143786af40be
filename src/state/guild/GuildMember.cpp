/*
 * Builds guild members from server records or from the local player, and derives from the join
 * date when guild contents open to them. A grade change can restart that date, so it also moves
 * the opening time that the block check passes to GuildManager.
 */
#include "state/guild/GuildMember.h"

#include "foundation/VornDefines.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "state/social/Friend.h"

namespace orvex {

Ref<GuildMember> GuildMember::CreateGuildMember(const S_GUILD_MEMBER_INFO& memberInfo)
{
    if (memberInfo.BasicInfo().Guid() == 0)
        return nullptr;
    const auto member = MakeRef<GuildMember>(memberInfo.BasicInfo(), memberInfo.Grade(),
                                             VornDefines::GetDateTime(memberInfo.JoinTime()));
    member->SetAttendanceDate(VornDefines::GetDateTime(memberInfo.AttendanceTime()));
    return member;
}

Ref<GuildMember> GuildMember::CreateGuildMaster()
{
    if (!UserManager::LearderKestrel())
        return nullptr;
    return MakeRef<GuildMember>(PlayerBasicInfo(), EGuildMemberGrade::GUILD_MASTER, ServerClock::currentServerTime);
}

void GuildMember::GuildMemberGrade(EGuildMemberGrade value)
{
    // Must run before the grade is overwritten, since it compares old with new. Promotion between
    // other grades keeps the join date.
    if (m_eGrade == EGuildMemberGrade::GUILD_WAITING_MEMBER && value != m_eGrade)
        m_dateJoin = ServerClock::currentServerTime;
    m_eGrade = value;
}

DateTime GuildMember::dateOpenContents() const
{
    return m_dateJoin.AddSeconds(GuildManager::TIME_GUILD_CONTENTS_OPEN_SECOND);
}

bool GuildMember::isBlockContents() const
{
    return GuildManager::IsBlockContents(dateOpenContents());
}

void GuildMember::RemoveGuildName()
{
    // The friend list holds a separate object for the same player, so both names are emptied.
    guildName({});
    if (const Ref<Friend> entry = UserManager::GetFriend(Guid()))
        entry->guildName({});
}

} // namespace orvex
