#pragma once

#include "protocol/guild/GuildRecords.h"
#include "state/social/GameUser.h"

namespace orvex {

/// A member of the player's guild, or an applicant.
class GuildMember final : public GameUser {
public:
    GuildMember(const S_USER_BASIC_INFO& basicInfo, EGuildMemberGrade eGrade, DateTime dateJoin)
        : GameUser(basicInfo), m_eGrade(eGrade), m_dateJoin(dateJoin)
    {}

    /// Nothing for a record that names nobody.
    static Ref<GuildMember> CreateGuildMember(const S_GUILD_MEMBER_INFO& memberInfo);
    /// The player, as the founder of a guild; nothing without a leader hero.
    static Ref<GuildMember> CreateGuildMaster();

    EGuildMemberGrade GuildMemberGrade() const { return m_eGrade; }
    /// An applicant who gets another grade has joined.
    void GuildMemberGrade(EGuildMemberGrade value);
    bool isGuildMaster() const { return m_eGrade == EGuildMemberGrade::GUILD_MASTER; }
    bool isSortOfGuildMaster() const { return isGuildMaster() || m_eGrade == EGuildMemberGrade::GUILD_SUB_MASTER; }

    DateTime dateAttendance() const { return m_dateAttendance; }
    void SetAttendanceDate(DateTime dateAttendance) { m_dateAttendance = dateAttendance; }
    DateTime dateJoin() const { return m_dateJoin; }
    DateTime dateOpenContents() const;
    bool isBlockContents() const;
    /// Also from the friend list's entry for the same player.
    void RemoveGuildName();

private:
    EGuildMemberGrade m_eGrade;
    DateTime m_dateAttendance;
    DateTime m_dateJoin;
};

} // namespace orvex
