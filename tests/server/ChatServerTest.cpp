/*
 * Drives the server's chat port with raw clients and checks who receives a guild's lines and how
 * much history comes back. A Chatter joins its guild while it is constructed, so a test can speak
 * at once. Say waits for the speaker's own copy of the line.
 */
#include "protocol/account/Connection.h"
#include "protocol/chat/Chat.h"
#include "support/ServerFixture.h"

namespace orvex::server {
namespace {

struct Chatter : RawClient {
    Chatter(Server& server, uint32_t guild) : RawClient(server, server.chatPort(), EFraming::CHAT)
    {
        Ask<P_CHAT_GUILD_CHANNEL_JOIN_ACK>(P_CHAT_GUILD_CHANNEL_JOIN_REQ::CreateBuilder().SetGuildGuid(guild));
    }

    P_CHAT_GUILD Say(const std::string& text)
    {
        return Ask<P_CHAT_GUILD>(P_CHAT_GUILD::CreateBuilder().SetMessage(text));
    }
    P_CHAT_GUILD_LOG_ACK History() { return Ask<P_CHAT_GUILD_LOG_ACK>(P_CHAT_GUILD_LOG_REQ::CreateBuilder()); }
};

using ChatServerTest = ServerFixture;

TEST_F(ChatServerTest, RelaysToTheMembersOfOneGuildUntilTheyLeave)
{
    Chatter speaker(local, 7);
    Chatter member(local, 7);
    Chatter outsider(local, 8);
    // A ping in the game framing goes first on this chat connection; the speaker must still be
    // answered after it.
    speaker.SendBytes(Frame::Of(P_PING::CreateBuilder().SetGuid(1).Build(), 3).Encode(EFraming::GAME));
    EXPECT_EQ(speaker.Say("Hello").Message(), "Hello");
    EXPECT_EQ(member.Await<P_CHAT_GUILD>().Message(), "Hello");

    member.Ask<P_CHAT_GUILD_CHANNEL_LEAVE_ACK>(P_CHAT_GUILD_CHANNEL_LEAVE_REQ());
    speaker.Say("Gone?");
    EXPECT_EQ(member.History().Result(), EResultCode::RC_NOT_GUILD_USER);
    EXPECT_EQ(outsider.History().ChatListCount(), 0);
    EXPECT_TRUE(member.Take<P_CHAT_GUILD>().IsEmpty());
    EXPECT_TRUE(outsider.Take<P_CHAT_GUILD>().IsEmpty());
}

TEST_F(ChatServerTest, KeepsTheNewestLinesThatFitOneFrame)
{
    Chatter speaker(local, 7);
    for (const char letter : std::string("abcde"))
        speaker.Say(std::string(5000, letter));

    const auto history = Chatter(local, 7).History();
    // Five lines of 5000 letters were said and three come back, c, d and e, oldest first, so index
    // 2 holds the last one.
    ASSERT_EQ(history.ChatListCount(), 3);
    EXPECT_EQ(history.GetChatList(2).Message()[0], 'e');
    EXPECT_EQ(history.GetChatList(2).ChatTime(), local.clock().now());
}

} // namespace
} // namespace orvex::server
