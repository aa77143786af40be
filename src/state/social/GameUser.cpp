/*
 * Converts the server's basic user record into the objects that show other players, and builds
 * such a record for the local player. The shared base copies the plain fields, while the derived
 * class decides how the leader hero is made.
 */
#include "state/social/GameUser.h"

#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "state/UserManager.h"
#include "tables/records/account/UserExpData.h"

namespace orvex {

// The level is worked out once from the experience and does not follow later changes.
IUser::IUser(const S_USER_BASIC_INFO& basicInfo, Ref<Character> leader)
    : m_lGuid(basicInfo.Guid()), m_iUserLevel(UserExpData::ExpToLevel(basicInfo.Exp())), m_szNick(basicInfo.Nick()),
      m_szGuildName(basicInfo.GuildName()), m_charLeader(std::move(leader)),
      m_dateLastLogin(VornDefines::GetDateTime(basicInfo.LastLoginTime()))
{}

GameUser::GameUser(const S_USER_BASIC_INFO& basicInfo)
    : IUser(basicInfo, Character::CreateKestrel(basicInfo)), m_bIsGuildJoin(basicInfo.IsGuild())
{}

Ref<GameUser> GameUser::CreateGameUser(const S_USER_BASIC_INFO& basicInfo)
{
    // A user number of 0 marks an empty record.
    return basicInfo.Guid() != 0 ? MakeRef<GameUser>(basicInfo) : nullptr;
}

S_USER_BASIC_INFO GameUser::PlayerBasicInfo()
{
    const Ref<Character> leader = UserManager::LearderKestrel();
    // Without a leader all four of its fields are sent as 0, so the record can be built before a
    // hero is chosen.
    return S_USER_BASIC_INFO::CreateBuilder()
        .SetGuid(UserManager::UserNo())
        .SetNick(UserManager::UserName())
        .SetExp(UserManager::UserExp())
        .SetLastLoginTime(ServerClock::CurrentTimeStamp())
        .SetLeaderID(leader ? leader->charID() : 0)
        .SetLeaderExp(leader ? leader->m_iExp.Value() : 0)
        .SetLeaderEnchant(leader ? leader->m_iUpgrade.Value() : 0)
        .SetLeaderEvolution(leader ? leader->m_iEvolution.Value() : 0)
        .Build();
}

} // namespace orvex
