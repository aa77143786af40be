/*
 * Drives the friend list and the guild chat through their static managers and compares the counts,
 * lines and requests that result. Both suite names are aliases of one fixture, whose Pass moves
 * the time that the models read.
 */
#include "state/social/Friend.h"
#include "support/SocialTest.h"

namespace orvex {
namespace {

using enum EFriendState;
using FriendTest = SocialTest;
using ChatManagerTest = SocialTest;

TEST_F(FriendTest, AReplacedEntryCountsOnceAndANewFriendCoolsDown)
{
    // The same id given twice takes one place, and adding id 2 again replaces its entry, so each
    // count is 1.
    UserManager::SetFriendList({FriendRecord(1, FS_FRIEND), FriendRecord(1, FS_FRIEND), FriendRecord(2, FS_RECV)});
    UserManager::AddFriend(FriendRecord(2, FS_RECV));
    EXPECT_EQ(UserManager::friendCount(), 1);
    EXPECT_EQ(UserManager::friendRecvCount(), 1);

    UserManager::SetFriendState(2, FS_FRIEND);
    EXPECT_EQ(UserManager::friendRecvCount(), 0);
    // The wait runs for 20 hours from the moment the state turns to friend: one second less is
    // still cooling, the full time is not.
    Pass(20 * Hour - 1);
    EXPECT_TRUE(UserManager::GetFriend(2)->IsSendCool());
    Pass(1);
    EXPECT_FALSE(UserManager::GetFriend(2)->IsSendCool());

    UserManager::Instance()->LogOut();
    EXPECT_FALSE(UserManager::GetFriend(2));
    EXPECT_EQ(UserManager::friendCount(), 0);
}

TEST_F(FriendTest, RecommendationsAreAskedForAgainWhenStaleOrCleared)
{
    UserManager::SetFriendRecommendList({User(1)});
    Pass(5);
    UserManager::RefreshFriendRecommendation();
    EXPECT_EQ(TakeRequests(), Requests{});
    UserManager::ClearFriendList();
    UserManager::RefreshFriendRecommendation();
    EXPECT_EQ(TakeRequests(), Requests{PID_FRIEND_RECOMMEND_LIST_REQ});
}

TEST_F(ChatManagerTest, KeepsTheNewestLinesSinceJoiningInOrder)
{
    GuildManager::Instance()->ReceivedGuildInfo(GuildInfo().Build());
    const int joined = Now();
    // The hour puts chat times shortly after joining in the past.
    Pass(Hour);
    const auto receive = [&](int lines) {
        auto history = P_CHAT_GUILD_LOG_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS);
        auto entry = ChatText::S_CHAT_GUILD_LOG::CreateBuilder().SetChatType(EGuildChatLogType::NORMAL_CHAT);
        // The log comes newest first and ends with a line from before joining: receive(2) gives
        // joined + 1, joined and joined - 1, of which the last must be dropped and the rest turned
        // round.
        for (int age = lines - 1; age >= -1; --age)
            history.AddChatList(entry.SetGuid(Other).SetNick("User8").SetMessage("Hi").SetChatTime(joined + age));
        ChatManager::RecvChatLog(history.Build());
    };
    receive(2);
    EXPECT_EQ(ChatManager::ChatList().First().TimeStamp(), joined);
    receive(150);
    EXPECT_EQ(ChatManager::ChatList().Count(), ChatManager::MAX_CHAT_TEXT_COUNT);
    EXPECT_EQ(ChatManager::LatestChat().TimeStamp(), joined + 149);

    ChatManager::LastReadMsgTimeStamp(joined + 147);
    ChatManager::AddClientMessage("Only for you", false);
    // Only joined + 148 and joined + 149 are later than the last line read; the client's own
    // message does not count.
    EXPECT_EQ(ChatManager::GetUnreadMessageCount(), 2);
}

TEST_F(ChatManagerTest, ALineWithoutAConnectionIsReportedAsNotSent)
{
    GuildManager::Instance()->ReceivedGuildInfo(GuildInfo().Build());
    EXPECT_FALSE(ChatManager::SendChatMsg("Hi", EGuildChatLogType::NORMAL_CHAT, "Me", Me));
    EXPECT_TRUE(ChatManager::ChatList().IsEmpty());
}

} // namespace
} // namespace orvex
