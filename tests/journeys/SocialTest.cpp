#include "features/social/Friend.h"
#include "features/social/UIPanelFriend.h"
#include "server/game/Turn.h"
#include "state/UserManager.h"
#include "tests/support/Journey.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {
namespace {

using enum EFriendState;

/// The made-up player who has asked the prepared account for friendship.
constexpr int64_t Asker = 5;

int FriendsOf(const server::Account& account, EFriendState state)
{
    return account.friends.Values().CountIf(
        [state](const server::Friendship& entry) { return entry.state == int(state); });
}

void GreetTheDay(Driver& player)
{
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings(player);
}

int ShownRows()
{
    return ByField("UIPanelFriendItem", "m_txtName").Shown().Count();
}

} // namespace

/// A veteran looks at a friend's profile, sends points to one friend and then to all, answers a request, removes a
/// friend, asks a stranger, and claims the mail that the made-up friends send back.
TEST_F(Journey, Social)
{
    EnterLobby(EAccount::VETERAN);
    GreetTheDay(player);
    const server::Account before = server.AccountOf(userNumber);

    player.Tap(ByMethod("UILobbyScene.OnClickFriend"));
    player.WaitUntil("the friends", [] { return ShownRows() > 0; });
    // Reading the list has let the made-up player whom the veteran asked accept.
    const int friends = FriendsOf(server.AccountOf(userNumber), FS_FRIEND);
    player.Screenshot("journeys/social-friends");

    // A friend's profile, from its card.
    player.Tap(ByMethod("UIPanelFriendItem.OnClickFriendInfo"));
    player.WaitFor(ByWindow(WindowNames::OTHER_USER_INFO_WINDOW_NAME));
    player.Screenshot("journeys/social-profile");
    player.Tap(InWindow(WindowNames::OTHER_USER_INFO_WINDOW_NAME, ByMethod("UIPopupOtherUserInfo.OnClickClose")));

    // Points to one friend, then to all whose cool-down is over.
    player.Tap(ByMethod("UIPanelFriendItem.OnClickSend"));
    player.WaitUntil("one cover", [] { return ByField("UIPanelFriendItem", "m_objLockSend").Shown().Count() == 1; });
    player.Tap(ByText("Send to all"));
    const std::function<bool()> allSent = [this] {
        return !server.AccountOf(userNumber).friends.Values().Exists([](const server::Friendship& entry) {
            return entry.state == int(FS_FRIEND) && entry.pointSentTime == 0;
        });
    };
    player.WaitUntil("points to every friend", allSent);
    player.Wait(1);
    EXPECT_FALSE(UIPanelFriend::s_bIsWaitingSendAck);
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

    // The mail, with the points that the made-up friends sent back, is claimed one by one.
    player.Tap(ByMethod("UILobbyScene.OnClickPostBox"));
    player.WaitFor(ByMethod("UIPostItem.OnClickPost"));
    player.Screenshot("journeys/social-mail");
    const int mails = server.AccountOf(userNumber).mails.Count();
    ASSERT_GT(mails, 1);
    player.Tap(ByMethod("UIPostItem.OnClickPost"));
    player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));
    EXPECT_EQ(server.AccountOf(userNumber).mails.Count(), mails - 1);
}

} // namespace orvex
