/*
 * Gives tests of the social models a player with the number 7 and ready protocol records: a user,
 * a friend and a guild's answer. The friend and the guild members take their basic info from User,
 * so a number has the same nick wherever it appears. The constructor writes to the shared
 * UserManager and the destructor logs out of it, since that state is not held by the test object.
 */
#pragma once

#include "startup/EngineManager.h"
#include "state/guild/GuildManager.h"
#include "state/social/ChatManager.h"
#include "support/ModelTest.h"

namespace orvex {

/// For the models that deal with other players. The player is logged out after each test.
class SocialTest : public ModelTest {
protected:
    using enum EPacketID;
    using Requests = std::vector<EPacketID>;

    static constexpr int64_t Me = 7;
    static constexpr int64_t Other = 8;

    SocialTest() { UserManager::UserNo().Value(Me); }

    ~SocialTest() override
    {
        EngineManager::onLogOut.Raise();
        ChatManager::OnLogOut();
        UserManager::Instance()->LogOut();
    }

    static S_USER_BASIC_INFO User(int64_t guid)
    {
        // Replaces two fields of the record that GameUser gives for the player: User(8) has the
        // number 8 and the nick "User8", and the rest is as in that record.
        auto user = GameUser::PlayerBasicInfo().ToBuilder();
        return user.SetGuid(guid).SetNick(Concat("User", guid)).Build();
    }

    static S_FRIEND FriendRecord(int64_t guid, EFriendState state, int points = 0)
    {
        // Only the number, the state and the points vary between records; a test that needs other
        // times or levels has to set them itself.
        auto record = S_FRIEND::CreateBuilder().SetBasicInfo(User(guid)).SetState(state).SetDimwarPoint(points);
        record.SetLastFPtSendTime(0).SetLastFPtRecvTime(0).SetLastHelperTime(0).SetTowerFloor(0);
        record.SetLeaderEquip1Lv(0).SetLeaderEquip2Lv(0).SetLeaderEquip3Lv(0);
        record.SetLeaderEquip4Lv(0).SetLeaderEquip5Lv(0).SetLeaderEquip6Lv(0);
        record.SetLeaderSkill1Lv(1).SetLeaderSkill2Lv(1).SetLeaderSkill3Lv(1);
        return record.SetLeaderSkill4Lv(1).SetLeaderSkill5Lv(1).SetLeaderSkill6Lv(1).Build();
    }

    /// The player has just joined the guild of `Other`, and three members have attended today.
    static P_GUILD_INFO_ACK::Builder GuildInfo()
    {
        // The member count of 2 agrees with the two members added below; change them together.
        auto basics = S_GUILD_BASIC_INFO::CreateBuilder().SetGuid(1).SetName("Wardens").SetIntro("").SetSymbol(1);
        basics.SetType(EGuildType::EGT_PRIVATE).SetJoinExp(0).SetCountryCode(0).SetMemberCount(2).SetMaxMemberCount(30);
        auto guild = P_GUILD_INFO_ACK::Types::S_MY_GUILD_INFO::CreateBuilder().SetGuildBasicInfo(basics);
        guild.SetMasterGuid(Other).SetCreateTime(0).SetNotice("").SetMasterChangeTime(0).SetImpeachEndTime(0);
        guild.SetTodayAttendanceCount(3).SetYesterdayAttendanceCount(1).SetAttendanceTime(Now());
        guild.SetRaidStamina(20).SetRaidTopScore(0);

        auto ack = P_GUILD_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetMyGuildInfo(guild);
        // One builder serves both members: the second round overwrites the basic info and the
        // grade, while the attendance and join times carry over.
        auto member = S_GUILD_MEMBER_INFO::CreateBuilder().SetAttendanceTime(0).SetJoinTime(Now());
        ack.AddGuildMemberList(member.SetBasicInfo(User(Me)).SetGrade(EGuildMemberGrade::GUILD_MEMBER));
        ack.AddGuildMemberList(member.SetBasicInfo(User(Other)).SetGrade(EGuildMemberGrade::GUILD_MASTER));
        // Returned unbuilt, so a test can still alter the answer.
        return ack;
    }
};

} // namespace orvex
