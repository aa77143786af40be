/*
 * Keeps the guild's members and its applicants in two dictionaries keyed by user number, and
 * passes them whole to listeners after a change. A server list replaces both, while joins,
 * expulsions and promotions edit them in place. An applicant moves across as the same record:
 * popped from the waiting ones, regraded, then added to the members. The block checks turn
 * membership into an opening date and compare that with the server's clock.
 */
#include "state/guild/GuildManager.h"

#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "state/UserManager.h"
#include "state/social/ChatManager.h"

namespace orvex {

using enum EGuildMemberGrade;

Ref<GuildMember> GuildManager::GetGuildMemberMine() const
{
    return GetGuildMember(UserManager::UserNo());
}

Ref<GuildMember> GuildManager::GetGuildMaster(const Members& dicMembers)
{
    return dicMembers.Values().Find([](const auto& member) { return member->isGuildMaster(); });
}

EGuildMemberGrade GuildManager::GetGuildMemberGrade(int64_t lMemberGuid) const
{
    const auto member = GetGuildMember(lMemberGuid);
    // A stranger and an ordinary member look the same here, so this can't tell whether someone
    // belongs to the guild.
    return member ? member->GuildMemberGrade() : GUILD_MEMBER;
}

EGuildMemberGrade GuildManager::GetMyGuildGrade() const
{
    return GetGuildMemberGrade(UserManager::UserNo());
}

int GuildManager::GetMyGuildJoinTime() const
{
    const auto player = GetGuildMemberMine();
    return player ? OrvexRPGNetwork::DateTimeToServerTime(player->dateJoin()) : 0;
}

void GuildManager::NoticeMembers()
{
    onGuildMembers.Raise(m_dicGuildMembers);
    onWaitingMembers.Raise(m_dicWaitingMembers);
}

void GuildManager::SetGuildMembers(const List<S_GUILD_MEMBER_INFO>& lstMembers)
{
    m_dicGuildMembers.Clear();
    m_dicWaitingMembers.Clear();
    for (const auto& record : lstMembers) {
        Members& members = record.Grade() == GUILD_WAITING_MEMBER ? m_dicWaitingMembers : m_dicGuildMembers;
        // A record that yields no member is skipped. The events wait until both dictionaries are
        // filled.
        if (const auto member = GuildMember::CreateGuildMember(record))
            members.Set(member->Guid(), member);
    }
    NoticeMembers();
}

void GuildManager::AddGuildMember(const Ref<GuildMember>& memberInfo)
{
    if (!memberInfo)
        return;
    m_dicGuildMembers.Set(memberInfo->Guid(), memberInfo);
    NoticeMembers();
}

void GuildManager::DelGuildMember(int64_t lMemberGuid)
{
    const auto member = GetGuildMember(lMemberGuid);
    if (!member)
        return;
    ChatManager::SendSystemLine(EGuildChatLogType::SYSTEM_CHAT_BAN, member->name(), lMemberGuid);
    member->RemoveGuildName();
    m_dicGuildMembers.Remove(lMemberGuid);
    NoticeMembers();
}

void GuildManager::SetGuildMemberGrade(int64_t lMemberGuid, EGuildMemberGrade eGrade)
{
    const auto member = GetGuildMember(lMemberGuid);
    if (!member)
        return;
    // The old master is looked up before the new grade is written, or two records could match. A
    // member who is already the master is demoted here and restored by the last assignment.
    if (eGrade == GUILD_MASTER) {
        m_dateMasterChange = ServerClock::currentServerTime;
        if (const auto master = GetGuildMaster())
            master->GuildMemberGrade(GUILD_MEMBER);
    }
    member->GuildMemberGrade(eGrade);
    onGuildMembers.Raise(m_dicGuildMembers);
}

Ref<GuildMember> GuildManager::PopWaitingMember(int64_t lMemberGuid)
{
    const Ref<GuildMember> applicant = m_dicWaitingMembers.Get(lMemberGuid);
    if (m_dicWaitingMembers.Remove(lMemberGuid))
        onWaitingMembers.Raise(m_dicWaitingMembers);
    return applicant;
}

void GuildManager::AcceptWaitingMember(int64_t lMemberGuid)
{
    const auto applicant = PopWaitingMember(lMemberGuid);
    if (!applicant)
        return;
    // Regraded before it is added, because AddGuildMember raises the events and listeners would
    // otherwise see the waiting grade.
    applicant->GuildMemberGrade(GUILD_MEMBER);
    AddGuildMember(applicant);
    ChatManager::SendSystemLine(EGuildChatLogType::SYSTEM_CHAT_JOIN, applicant->name(), lMemberGuid);
}

void GuildManager::RequestJoinResponse(int64_t lMemberGuid, EResponseType type)
{
    OrvexRPGNetwork::Instance()->SEND_P_GUILD_JOIN_RESPONSE_REQ(UserManager::UserNo(), lMemberGuid, type, GuildGuid);
}

bool GuildManager::IsBlockContents() const
{
    return IsBlockContents(isJoinedGuild() ? GetGuildMemberMine() : nullptr);
}

bool GuildManager::IsBlockContents(const Ref<GuildMember>& memInfo)
{
    // No record becomes the latest possible date, so a stranger stays blocked.
    return IsBlockContents(memInfo ? memInfo->dateOpenContents() : DateTime::MaxValue);
}

bool GuildManager::IsBlockContents(DateTime dateOpenContents)
{
    // Standalone mode opens everything, even to strangers. Otherwise an opening at 12:00:00 blocks
    // at 11:59:59 and no longer at 12:00:00.
    return !StandaloneServer::isStandaloneMode() && dateOpenContents > ServerClock::currentServerTime;
}

} // namespace orvex
