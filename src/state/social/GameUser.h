#pragma once

#include "protocol/social/SocialRecords.h"
#include "state/character/Character.h"

namespace orvex {

/// Another player, as every list of players shows one.
class IUser : public Object {
public:
    int64_t Guid() const { return m_lGuid; }
    int userLevel() const { return m_iUserLevel; }
    const std::string& name() const { return m_szNick; }
    /// Nothing for a hero that the table lacks.
    const Ref<Character>& leaderKestrel() const { return m_charLeader; }
    DateTime lastLoginDate() const { return m_dateLastLogin; }
    const std::string& guildName() const { return m_szGuildName; }
    void guildName(std::string value) { m_szGuildName = std::move(value); }

protected:
    IUser(const S_USER_BASIC_INFO& basicInfo, Ref<Character> leader);

private:
    int64_t m_lGuid;
    int m_iUserLevel;
    std::string m_szNick;
    std::string m_szGuildName;
    Ref<Character> m_charLeader;
    DateTime m_dateLastLogin;
};

/// The summary of any player. The leader hero comes without its equipment.
class GameUser : public IUser {
public:
    explicit GameUser(const S_USER_BASIC_INFO& basicInfo);

    /// Nothing for a record that names nobody.
    static Ref<GameUser> CreateGameUser(const S_USER_BASIC_INFO& basicInfo);
    /// The record by which others would know the player, without a guild.
    static S_USER_BASIC_INFO PlayerBasicInfo();

    bool IsGuildJoin() const { return m_bIsGuildJoin; }
    void IsGuildJoin(bool value) { m_bIsGuildJoin = value; }

private:
    bool m_bIsGuildJoin;
};

} // namespace orvex
