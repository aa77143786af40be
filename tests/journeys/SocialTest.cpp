#include "features/social/UIPanelFriend.h"
#include "features/social/UIPopupOtherUserInfo.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/ui/Label.h"
#include "protocol/chat/Chat.h"
#include "screens/robots/UIPanelTitanframePartsUpgrade.h"
#include "server/game/Guilds.h"
#include "server/game/StartingAccounts.h"
#include "server/game/Turn.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "state/social/ChatManager.h"
#include "state/social/Friend.h"
#include "tests/support/GameContent.h"
#include "tests/support/Journey.h"
#include "tests/support/RawClient.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {
namespace {

using enum EFriendState;
using enum EGuildMemberGrade;
using W = WindowNames;

/// The made-up player who has asked the prepared account for friendship.
constexpr int64_t Asker = 5;
/// The other member's nickname and answer, written to be read as markup.
constexpr auto TheirNick = "<b>Moth</b>";
constexpr auto TheirAnswer = "<size=90><color=red>On my way!</color></size> <i>bring</i> <color=\"#00FF00FF\">potions";
constexpr auto OurLine = "Raid at nine, who is in?";

int FriendsOf(const server::Account& account, EFriendState state)
{
    return account.friends.Values().CountIf(
        [state](const server::Friendship& entry) { return entry.state == int(state); });
}

int ShownRows()
{
    return ByField("UIPanelFriendItem", "m_txtName").Shown().Count();
}

/// The texts of that field of the chat's lines, in the order shown.
List<std::string> ShownChat(const std::string& field)
{
    List<std::string> texts;
    for (const auto& node : InWindow(W::CHATTING_WINDOW_NAME, ByField("ChatMessage", field)).Shown())
        texts.Add(node->GetComponent<Label>()->plainText());
    return texts;
}

/// The player's guild, with the other player as a plain member.
void FoundGuild(server::Turn& turn, int64_t other)
{
    server::Guilds guilds(turn);
    server::Guild guild;
    guild.id = guilds.NextId();
    guild.name = "<color=yellow>Moth</color> Lanterns";
    guild.type = int(EGuildType::EGT_PUBLIC_AUTH);
    guild.createdTime = guild.masterChangeTime = turn.now - server::SecondsPerDay;
    guild.members.Set(turn.account.number, {int(GUILD_MASTER), guild.createdTime, turn.now, 0});
    guild.members.Set(other, {int(GUILD_MEMBER), guild.createdTime, turn.now, 0});
    guilds.Save(guild);
    turn.account.guild = guild.id;
    turn.OtherPlayer(other).guild = guild.id;
}

/// The other member's chat, on a connection of its own.
struct Chatter : RawClient {
    Chatter(server::Server& server, uint32_t guild) : RawClient(server, server.chatPort(), server::EFraming::CHAT)
    {
        Ask<P_CHAT_GUILD_CHANNEL_JOIN_ACK>(P_CHAT_GUILD_CHANNEL_JOIN_REQ::CreateBuilder().SetGuildGuid(guild));
    }
};

} // namespace

/// A veteran in a guild looks at a friend's profile, sends points to one friend and then to all, answers a request,
/// removes a friend, asks a stranger, claims every mail, and chats with another member of his guild, whose markup
/// both read as typed; a fresh login finds the friends, the mail and the chat as the server keeps them.
TEST_F(Journey, Social)
{
    PrepareReturningPlayer(EAccount::VETERAN);
    RawClient other{server};
    other.LogIn("second device");
    server.Edit(other.number(), [](server::Turn& turn) {
        server::MakeVeteran(turn);
        turn.account.nick = TheirNick;
    });
    server.Edit(userNumber, [&](server::Turn& turn) { FoundGuild(turn, other.number()); });
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    AnswerGreetings();
    const server::Account before = server.AccountOf(userNumber);

    player.Tap(ByMethod("UILobbyScene.OnClickFriend"));
    player.WaitUntil("the friends", [] { return ShownRows() > 0; });
    // Reading the list has let the made-up player whom the veteran asked accept.
    const int friends = FriendsOf(server.AccountOf(userNumber), FS_FRIEND);
    player.Screenshot("journeys/social-friends");

    // A friend's profile, from its card.
    player.Tap(ByMethod("UIPanelFriendItem.OnClickFriendInfo"));
    player.WaitFor(ByWindow(W::OTHER_USER_INFO_WINDOW_NAME));
    player.Screenshot("journeys/social-profile");
    player.Tap(InWindow(W::OTHER_USER_INFO_WINDOW_NAME, ByMethod("UIPopupOtherUserInfo.OnClickClose")));

    // Points to one friend, then to all whose cool-down is over; a second tap starts no second pass.
    player.Tap(ByMethod("UIPanelFriendItem.OnClickSend"));
    player.WaitUntil("one cover", [] { return ByField("UIPanelFriendItem", "m_objLockSend").Shown().Count() == 1; });
    player.Tap(ByText("Send to all"));
    player.Tap(ByText("Send to all"));
    const std::function<bool()> allSent = [this] {
        return !server.AccountOf(userNumber).friends.Values().Exists([](const server::Friendship& entry) {
            return entry.state == int(FS_FRIEND) && entry.pointSentTime == 0;
        });
    };
    player.WaitUntil("points to every friend", allSent);
    player.Wait(1);
    EXPECT_FALSE(UIPanelFriend::s_bIsWaitingSendAck);
    EXPECT_FALSE(player.Sees(ByText(OrvexRPGNetwork::GetErrorMsg(EResultCode::RC_FPT_COOL_TIME))))
        << "each friend was sent to once";
    player.Screenshot("journeys/social-sent");

    // The request that waits is accepted.
    player.Tap(ByText("Requests"));
    player.WaitUntil("the request", [] { return ShownRows() == 1; });
    player.Tap(ByMethod("UIPanelFriendItem.OnClickAccept"));
    player.WaitUntil("no request", [] { return ShownRows() == 0; });
    EXPECT_EQ(server.AccountOf(userNumber).friends.Get(Asker).state, int(FS_FRIEND));

    // A friend is removed, after a question.
    player.Tap(ByText("Friends"));
    player.WaitFor(ByMethod("UIPanelFriendItem.OnClickDelete"));
    player.Tap(ByMethod("UIPanelFriendItem.OnClickDelete"));
    player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
    player.WaitUntil("a friend fewer", [&] { return FriendsOf(server.AccountOf(userNumber), FS_FRIEND) == friends; });

    // A stranger among the recommendations is asked.
    player.Tap(ByText("Find friends"));
    player.WaitFor(ByMethod("UIPanelFriendItem.OnClickRequest"));
    player.Screenshot("journeys/social-recommended");
    player.Tap(ByMethod("UIPanelFriendItem.OnClickRequest"));
    player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
    player.Tap(ByText("OK"));
    EXPECT_EQ(FriendsOf(server.AccountOf(userNumber), FS_SEND), FriendsOf(before, FS_SEND) + 1);
    player.Back();

    // The mail, with the points that the made-up friends sent back, is claimed one by one until none is left. The
    // mailbox reads the server's list again once the one it read at the login is old enough.
    player.Wait(UserManager::MAIL_REFRESH_INTERVAL);
    player.Tap(ByMethod("UILobbyScene.OnClickPostBox"));
    player.WaitFor(ByMethod("UIPostItem.OnClickPost"));
    player.Screenshot("journeys/social-mail");
    const int mails = server.AccountOf(userNumber).mails.Count();
    ASSERT_GT(mails, 1);
    const int64_t friendPoints = server.AccountOf(userNumber).friendPoints;
    for (int claimed = 1; claimed <= mails; ++claimed) {
        player.Tap(player.WaitFor(ByMethod("UIPostItem.OnClickPost")));
        player.Tap(InWindow(W::REWARD_INFO_WINDOW_NAME, ByText("OK")));
        ASSERT_EQ(server.AccountOf(userNumber).mails.Count(), mails - claimed);
    }
    player.WaitUntil("no mail", [] { return !ByMethod("UIPostItem.OnClickPost").Shown().Count(); });
    EXPECT_GT(server.AccountOf(userNumber).friendPoints, friendPoints);
    player.Screenshot("journeys/social-mail-empty");
    player.Back();

    // The guild's chat: the other member reads the player's line and answers in markup, which both read as typed.
    Chatter theirChat(server, server.AccountOf(userNumber).guild);
    player.Tap(ByMethod("UILobbyScene.OnClickChat"));
    player.WaitFor(ByWindow(W::CHATTING_WINDOW_NAME));
    player.Type(ByField("UIPopupChat", "m_inputMessage"), OurLine);
    player.Tap(ByMethod("UIPopupChat.OnClickInput"));
    player.Step(2);
    const auto heard = theirChat.Await<P_CHAT_GUILD>();
    EXPECT_EQ(heard.Message(), OurLine);
    EXPECT_EQ(heard.Guid(), userNumber);
    theirChat.Send(P_CHAT_GUILD::CreateBuilder()
                       .SetNick(TheirNick)
                       .SetMessage(TheirAnswer)
                       .SetGuid(other.number())
                       .SetChatType(EGuildChatLogType::NORMAL_CHAT));
    EXPECT_EQ(theirChat.Await<P_CHAT_GUILD>().Message(), TheirAnswer) << "their own line, back as they typed it";
    player.WaitUntil("their answer", [] { return ShownChat("m_txtMessage").Contains(TheirAnswer); });
    EXPECT_TRUE(ShownChat("m_txtMessage").Contains(OurLine));
    EXPECT_TRUE(ShownChat("m_txtName").Exists([](const std::string& name) { return name.ends_with(TheirNick); }));
    player.Screenshot("journeys/social-chat");

    // The other member's profile, from the name on the line.
    const auto theirName = InWindow(W::CHATTING_WINDOW_NAME, ByMethod("ChatMessage.OnClickName")).Shown();
    player.Tap(theirName.Last());
    player.WaitFor(ByWindow(W::OTHER_USER_INFO_WINDOW_NAME));
    EXPECT_EQ(UIWindowManager::Find<UIPopupOtherUserInfo>(W::OTHER_USER_INFO_WINDOW_NAME)->userInfo()->Guid(),
              other.number());
    const auto profileName = ByField("UIPopupOtherUserInfo", "m_txtName").Shown();
    ASSERT_FALSE(profileName.IsEmpty());
    EXPECT_TRUE(profileName[0]->GetComponent<Label>()->plainText().ends_with(TheirNick));
    player.Screenshot("journeys/social-chat-profile");
    // The profile stands over the hub, which the player has not left: the top bar keeps the hub's settings button,
    // where a Home button came, and the popup's cover keeps it from taps.
    const auto barShows = [](const char* button) { return !ByField("UILobbyScene", button).Shown().IsEmpty(); };
    EXPECT_TRUE(barShows("m_objOptionButton"));
    EXPECT_FALSE(barShows("m_objHomeButton"));
    EXPECT_FALSE(player.CanTap(ByMethod("UILobbyScene.OnClickOption")));
    // A full window that comes in front of the profile leaves the hub, though its root is as clear as a popup's cover
    // is see-through, as the robot parts window's is: Home comes to the bar.
    UIWindowManager::Open<UIPanelTitanframePartsUpgrade>(W::TITANFRAME_PARTS_WINDOW_NAME);
    player.Step(2);
    EXPECT_TRUE(barShows("m_objHomeButton"));
    EXPECT_FALSE(barShows("m_objOptionButton"));
    UIWindowManager::Close(W::TITANFRAME_PARTS_WINDOW_NAME);
    player.Step(2);
    player.Tap(InWindow(W::OTHER_USER_INFO_WINDOW_NAME, ByMethod("UIPopupOtherUserInfo.OnClickClose")));
    player.Tap(InWindow(W::CHATTING_WINDOW_NAME, ByMethod("UIPopupChat.OnClickClose")));
    player.WaitFor(ByText(Concat("[", TheirNick, "] ", TheirAnswer)));
    player.Screenshot("journeys/social-chat-line");

    // A fresh login finds the friends, the empty mailbox and the chat as the server keeps them.
    Launch();
    WaitForLobby();
    AnswerGreetings();
    const server::Account after = server.AccountOf(userNumber);
    player.Tap(ByMethod("UILobbyScene.OnClickFriend"));
    player.WaitUntil("the friends", [] { return ShownRows() > 0; });
    ASSERT_EQ(UserManager::userFriendLists().Count(), after.friends.Count());
    for (const auto& [number, entry] : after.friends) {
        const Ref<Friend> known = UserManager::GetFriend(number);
        ASSERT_TRUE(known) << number;
        EXPECT_EQ(int(known->state()), entry.state) << number;
    }
    EXPECT_EQ(ShownRows(), FriendsOf(after, FS_FRIEND));
    player.Back();
    player.Tap(ByMethod("UILobbyScene.OnClickPostBox"));
    player.WaitFor(ByWindow(W::POST_BOX_WINDOW_NAME));
    player.Step(2);
    EXPECT_TRUE(UserManager::userMails().IsEmpty());
    EXPECT_FALSE(player.Sees(ByMethod("UIPostItem.OnClickPost")));
    player.Back();
    player.Tap(ByMethod("UILobbyScene.OnClickChat"));
    player.WaitUntil("the chat's history", [] { return ShownChat("m_txtMessage").Contains(TheirAnswer); });
    EXPECT_TRUE(ShownChat("m_txtMessage").Contains(OurLine));
}

} // namespace orvex
