#include "protocol/guild/Guild.h"
#include "features/guild/members/UIPanelGuildMemberItem.h"
#include "platform/device/Screen.h"
#include "protocol/guild/GuildMembership.h"
#include "server/game/Guilds.h"
#include "server/game/StartingAccounts.h"
#include "state/guild/GuildManager.h"
#include "tests/support/Journey.h"
#include "tests/support/RawClient.h"
#include "ui/WindowNames.h"

namespace orvex {
namespace {

using enum EGuildMemberGrade;
using enum EGuildType;
using enum EResponseType;
using W = WindowNames;

constexpr auto TheirGuild = "Harbor Watch";
constexpr auto OurGuild = "Lantern Keepers";
/// Longer than the wait between two readings of the guild, which the lobby's button respects.
constexpr float GuildInfoWait = GuildManager::GUILD_INFO_INTERVAL + 1;

void GreetTheDay(Driver& player)
{
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings(player);
}

/// The hub's guild tile, which may stand out of sight along the hub's strip.
void TapGuildTile(Driver& player)
{
    player.ScrollTo(ByMethod("UILobbyScene.OnClickGuild"));
    player.Tap(ByMethod("UILobbyScene.OnClickGuild"));
}

void SayYes(Driver& player)
{
    player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
}

/// The control of that method in the row of that member.
Target InMemberRow(const std::string& method, int64_t member)
{
    return {method + " of member " + std::to_string(member), [method, member] {
                return ByMethod(method).Shown().FindAll([member](const Handle<Node>& node) {
                    const auto row = node->GetComponentInParent<UIPanelGuildMemberItem>();
                    return row && row->lMemberGuid() == member;
                });
            }};
}

int GuildOf(LocalServer& server, int64_t player)
{
    return server.AccountOf(player).guild;
}

/// As the server keeps it; read in a turn of `reader`, which changes nothing.
std::optional<server::Guild> FindGuild(LocalServer& server, int64_t reader, int id)
{
    std::optional<server::Guild> found;
    server.Edit(reader, [&](server::Turn& turn) { found = server::Guilds(turn).Find(id); });
    return found;
}

/// From the search: the other player's guild found by its name and applied to, until its server holds the
/// application.
void ApplyByName(Driver& player, LocalServer& server, int64_t owner, int theirs, int64_t applicant)
{
    player.Type(ByField("UIGuildSearch", "m_inputName"), TheirGuild);
    player.Tap(ByMethod("UIGuildSearch.OnClickSearchName"));
    player.WaitUntil("one guild found",
                     [] { return ByMethod("UIPanelGuildJoinItem.OnClickJoin").Shown().Count() == 1; });
    player.Tap(ByMethod("UIPanelGuildJoinItem.OnClickJoin"));
    SayYes(player);
    player.WaitUntil("the application",
                     [&] { return FindGuild(server, owner, theirs)->applicants.ContainsKey(applicant); });
}

} // namespace

/// A veteran finds a guild that another player has founded, asks to join and is accepted, leaves it, founds a guild
/// of his own with a symbol of his choice, edits its symbol and its settings, and, once the other player has joined,
/// raises his grade, expels him and closes the guild. The other player's client is bypassed: its raw requests beyond
/// its grade are refused.
TEST_F(Journey, Guild)
{
    EnterLobby(EAccount::VETERAN);
    GreetTheDay(player);

    RawClient other{server};
    other.LogIn("second device");
    server.Edit(other.number(), server::MakeVeteran);
    const auto founded = other.Ask<P_GUILD_CREATE_ACK>(P_GUILD_CREATE_REQ::CreateBuilder()
                                                           .SetName(TheirGuild)
                                                           .SetType(EGT_PUBLIC_AUTH)
                                                           .SetSymbol(6)
                                                           .SetJoinExp(0)
                                                           .SetIntro("We keep the harbour lit.")
                                                           .SetCountryCode(76));
    ASSERT_EQ(founded.Result(), EResultCode::RC_SUCCESS);
    const int theirs = founded.GuildInfo().Guid();

    // Without a guild, the hub's button leads to the search.
    TapGuildTile(player);
    player.WaitFor(ByWindow(W::GUILD_JOIN_WINDOW_NAME));
    player.WaitFor(ByMethod("UIPanelGuildJoinItem.OnClickJoin"));
    player.Screenshot("journeys/guild-search");

    // By name, once the search that opened the window is 3 s old.
    player.Wait(GuildManager::SEARCH_INTERVAL);
    ApplyByName(player, server, other.number(), theirs, userNumber);
    player.Tap(InWindow(W::GUILD_JOIN_WINDOW_NAME, ByText("Applications")));
    player.WaitFor(ByMethod("UIPanelGuildJoinItem.OnClickCancel"));
    player.Screenshot("journeys/guild-applied");

    // The other player accepts; the player is told at once and finds the guild's lobby behind the hub's button.
    const auto accepted = other.Ask<P_GUILD_JOIN_RESPONSE_ACK>(P_GUILD_JOIN_RESPONSE_REQ::CreateBuilder()
                                                                   .SetTargetGuid(userNumber)
                                                                   .SetResponseType(ERT_ALLOW)
                                                                   .SetGuildGuid(theirs));
    ASSERT_EQ(accepted.Result(), EResultCode::RC_SUCCESS);
    player.WaitUntil("the news", [] { return GuildManager::isJoinedGuild(); });
    player.Back();
    player.Wait(GuildInfoWait);
    TapGuildTile(player);
    player.WaitFor(ByWindow(W::GUILD_LOBBY_WINDOW_NAME));
    player.WaitFor(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByText(TheirGuild)));
    player.Screenshot("journeys/guild-member");

    // A plain member leaves.
    player.Tap(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByMethod("UIPanelGuildLobby.OnToggleValueChange_Member")));
    player.Tap(ByMethod("UIPanelGuildMember.OnClickLeave"));
    SayYes(player);
    player.WaitFor(ByWindow(W::GUILD_JOIN_WINDOW_NAME));
    EXPECT_EQ(GuildOf(server, userNumber), 0);

    // Founding, with the fifth symbol.
    player.Tap(ByMethod("UIPanelGuildJoin.OnClickCreateGuild"));
    player.WaitFor(ByWindow(W::GUILD_CREATE_WINDOW_NAME));
    player.Type(ByField("UIPopupGuildCreate", "m_inputGuildName"), OurGuild);
    player.Tap(ByMethod("UIGuildSymbolButton.OnClickSymbol").Shown()[4]);
    player.Screenshot("journeys/guild-create");
    // A short phone's window scrolls the settings and keeps the button on the screen, where it stood below its foot.
    Screen::Resize(432, 640);
    player.Step(3);
    player.Screenshot("journeys/guild-create-432x640");
    player.Tap(InWindow(W::GUILD_CREATE_WINDOW_NAME, ByMethod("UIPopupGuildCreate.OnClickCreate")));
    Screen::Resize(1280, 720);
    player.WaitFor(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByText(OurGuild)));
    const int ours = GuildOf(server, userNumber);
    ASSERT_NE(ours, 0);
    EXPECT_EQ(FindGuild(server, other.number(), ours).value().symbol, 5);
    player.Screenshot("journeys/guild-founded");

    // Another symbol, and an introduction.
    player.Tap(ByMethod("UIPanelGuildLobby.OnClickEditSymbol"));
    player.WaitFor(ByWindow(W::GUILD_SYMBOL_EDIT_WINDOW_NAME));
    player.Tap(InWindow(W::GUILD_SYMBOL_EDIT_WINDOW_NAME, ByMethod("UIGuildSymbolButton.OnClickSymbol")).Shown()[7]);
    player.Screenshot("journeys/guild-symbol");
    player.Tap(InWindow(W::GUILD_SYMBOL_EDIT_WINDOW_NAME, ByMethod("UIPopupGuildCreate.OnClickEditGuildInfo")));
    player.WaitUntil("the new symbol", [&] { return FindGuild(server, other.number(), ours).value().symbol == 8; });

    player.Tap(ByMethod("UIPanelGuildLobby.OnClickEditGuildInfo"));
    player.WaitFor(ByWindow(W::GUILD_CHANGE_INFO_WINDOW_NAME));
    player.Type(ByField("UIPopupGuildCreate", "m_inputGuildIntro"), "Lamps for the lost.");
    player.Screenshot("journeys/guild-settings");
    player.Tap(InWindow(W::GUILD_CHANGE_INFO_WINDOW_NAME, ByMethod("UIPopupGuildCreate.OnClickEditGuildInfo")));
    player.WaitUntil("the introduction",
                     [&] { return FindGuild(server, other.number(), ours).value().intro == "Lamps for the lost."; });

    // The other player closes his guild and joins the player's, which anybody may join.
    const auto leave = [](int guild, int64_t target) {
        return P_GUILD_LEAVE_REQ::CreateBuilder().SetTargetGuid(target).SetGuildGuid(guild).SetIsKick(target != 0);
    };
    ASSERT_EQ(other.Ask<P_GUILD_LEAVE_ACK>(leave(theirs, 0)).Result(), EResultCode::RC_SUCCESS);
    ASSERT_EQ(other.Ask<P_GUILD_JOIN_ACK>(P_GUILD_JOIN_REQ::CreateBuilder().SetGuildGuid(ours)).Result(),
              EResultCode::RC_SUCCESS);

    // A member whose client is bypassed is still refused what his grade does not allow.
    const auto regrade = [&](int64_t target, EGuildMemberGrade grade) {
        return P_GUILD_CHANGE_GRADE_REQ::CreateBuilder().SetTargetGuid(target).SetGuildGuid(ours).SetGrade(grade);
    };
    EXPECT_EQ(other.Ask<P_GUILD_CHANGE_GRADE_ACK>(regrade(userNumber, GUILD_MEMBER)).Result(),
              EResultCode::RC_GUILD_AUTHORITY);
    EXPECT_EQ(other.Ask<P_GUILD_LEAVE_ACK>(leave(ours, userNumber)).Result(), EResultCode::RC_GUILD_AUTHORITY);

    // The player reads the guild again and raises the newcomer to elite.
    player.Back();
    player.Wait(GuildInfoWait);
    TapGuildTile(player);
    player.WaitFor(ByWindow(W::GUILD_LOBBY_WINDOW_NAME));
    player.Tap(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByMethod("UIPanelGuildLobby.OnToggleValueChange_Member")));
    player.Tap(InMemberRow("UIPanelGuildMemberItem.OnClickDetail", other.number()));
    player.WaitFor(ByWindow(W::OTHER_USER_INFO_WINDOW_NAME));
    player.Tap(ByField("UIPopupOtherUserInfo", "m_dropdownChangeGuildGrade"));
    player.Tap(ByText("Elite"));
    SayYes(player);
    player.WaitUntil("the elite", [&] {
        return FindGuild(server, other.number(), ours).value().members.Get(other.number()).grade ==
               int(GUILD_ELITE_MEMBER);
    });
    player.Tap(ByMethod("UIPopup.OnClickOkEvent"));
    player.Screenshot("journeys/guild-profile");

    // Expelled, and the guild closed by its last member.
    player.Tap(ByMethod("UIPopupOtherUserInfo.OnClickGuildKickOut"));
    SayYes(player);
    player.WaitUntil("the expulsion", [&] { return GuildOf(server, other.number()) == 0; });
    player.WaitUntil("the profile closed", [this] { return !player.Sees(ByWindow(W::OTHER_USER_INFO_WINDOW_NAME)); });
    player.Tap(ByMethod("UIPopup.OnClickOkEvent"));
    player.WaitFor(ByMethod("UIPanelGuildMember.OnClickCloseGuild"));
    player.Screenshot("journeys/guild-alone");
    player.Tap(ByMethod("UIPanelGuildMember.OnClickCloseGuild"));
    SayYes(player);
    player.WaitFor(ByWindow(W::GUILD_JOIN_WINDOW_NAME));
    EXPECT_EQ(GuildOf(server, userNumber), 0);
    EXPECT_FALSE(FindGuild(server, other.number(), ours).has_value());
}

/// An application to a guild that approves its members lasts over a restart until it is answered, and the sample
/// guild that takes members by invitation only invites a player without a guild.
TEST_F(Journey, AnApplicationLastsOverARestartUntilItIsAnswered)
{
    EnterLobby(EAccount::VETERAN);
    GreetTheDay(player);
    RawClient other{server};
    other.LogIn("second device");
    server.Edit(other.number(), server::MakeVeteran);
    const int theirs = other
                           .Ask<P_GUILD_CREATE_ACK>(P_GUILD_CREATE_REQ::CreateBuilder()
                                                        .SetName(TheirGuild)
                                                        .SetType(EGT_PUBLIC_AUTH)
                                                        .SetSymbol(6)
                                                        .SetJoinExp(0)
                                                        .SetIntro("We keep the harbour lit.")
                                                        .SetCountryCode(76))
                           .GuildInfo()
                           .Guid();

    TapGuildTile(player);
    player.WaitFor(ByMethod("UIPanelGuildJoinItem.OnClickJoin"));
    player.Wait(GuildManager::SEARCH_INTERVAL);
    ApplyByName(player, server, other.number(), theirs, userNumber);

    Launch();
    WaitForLobby();
    AnswerGreetings();
    TapGuildTile(player);
    player.WaitFor(ByWindow(W::GUILD_JOIN_WINDOW_NAME));
    player.Tap(InWindow(W::GUILD_JOIN_WINDOW_NAME, ByText("Applications")));
    player.WaitFor(ByMethod("UIPanelGuildJoinItem.OnClickCancel"));
    player.Screenshot("journeys/guild-applied-restarted");
    EXPECT_TRUE(FindGuild(server, other.number(), theirs)->applicants.ContainsKey(userNumber));
    player.Tap(InWindow(W::GUILD_JOIN_WINDOW_NAME, ByText("Invitations (1/10)")));
    player.WaitFor(ByMethod("UIPanelGuildJoinItem.OnClickAccept"));
    player.Screenshot("journeys/guild-invited");
}

} // namespace orvex
