#include "features/guild/activities/UIGuildTradeReqItem.h"
#include "platform/device/Screen.h"
#include "protocol/guild/GuildExchange.h"
#include "protocol/guild/GuildQuest.h"
#include "protocol/guild/GuildShop.h"
#include "protocol/mission/Mission.h"
#include "screens/equipment/UIEquipIcon.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "screens/heroes/UIPanelCharacterInven.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/items/UIPopupItemInfo.h"
#include "server/game/Guilds.h"
#include "server/game/StartingAccounts.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "tests/support/Journey.h"
#include "tests/support/RawClient.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {
namespace {

using enum EGuildMemberGrade;
using W = WindowNames;

constexpr auto OurGuild = "Lantern Keepers";
/// Asked for from the weapon's material; the other member asks for weave.
constexpr int Alloy = 500010001;
constexpr int Weave = 500020001;
constexpr int Stage = 601010000;
/// Longer than the wait between two lists of requests, which the trade tab respects.
constexpr float TradeListWait = GuildManager::GUILD_TRADE_LIST_INTERVAL + 1;

Handle<Node> FirstIconIn(const Handle<Node>& root)
{
    for (const auto& icon : root->GetComponentsInChildren<UIItemIcon>()) {
        if (icon->node()->activeInHierarchy())
            return icon->node();
    }
    return nullptr;
}

void SayYes(Driver& player)
{
    player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
}

/// The player leads the guild and the other is a plain member; both joined two days ago, so that all is open to them.
int FoundOurGuild(LocalServer& server, int64_t master, int64_t member)
{
    int id = 0;
    server.Edit(master, [&](server::Turn& turn) {
        server::Guilds guilds(turn);
        server::Guild guild;
        guild.id = id = guilds.NextId();
        guild.name = OurGuild;
        guild.type = int(EGuildType::EGT_PUBLIC_AUTH);
        const int joined = turn.now - 2 * server::SecondsPerDay;
        guild.createdTime = guild.masterChangeTime = joined;
        guild.members.Set(master, {.grade = int(GUILD_MASTER), .joinTime = joined});
        guild.members.Set(member, {.grade = int(GUILD_MEMBER), .joinTime = joined});
        server::RollAttendanceDay(guild, turn.now);
        guilds.Save(guild);
        turn.account.guild = id;
        turn.OtherPlayer(member).guild = id;
    });
    return id;
}

std::optional<server::Guild> FindGuild(LocalServer& server, int64_t reader, int id)
{
    std::optional<server::Guild> found;
    server.Edit(reader, [&](server::Turn& turn) { found = server::Guilds(turn).Find(id); });
    return found;
}

} // namespace

/// The leader of a guild asks the guild for a weapon's material from the item's information, gives to the other
/// member's request and collects what the other gave him; starts a guild quest that the other's wins finish and
/// claims it; and buys a buff that the other member then finds. The other member's client is bypassed: the quest
/// actions beyond his grade are refused by the server.
TEST_F(Journey, GuildTabs)
{
    PrepareReturningPlayer();
    RawClient other{server};
    other.LogIn("second device");
    server.Edit(other.number(), server::MakeVeteran);
    const int guild = FoundOurGuild(server, userNumber, other.number());
    server.Edit(userNumber, [](server::Turn& turn) {
        // A first-evolution weapon takes alloy of the first grade.
        for (auto& [id, hero] : turn.account.heroes)
            hero.equipment[0] = 2;
        turn.account.items.Set(Weave, 3);
        turn.account.crystals = 1'000;
    });
    server.Edit(other.number(), [](server::Turn& turn) { turn.account.items.Set(Alloy, 5); });
    const auto asked = other.Ask<P_GUILD_EXCHANGE_REQUEST_ACK>(
        P_GUILD_EXCHANGE_REQUEST_REQ::CreateBuilder().SetGuildGuid(guild).SetItemId(Weave));
    ASSERT_EQ(asked.Result(), EResultCode::RC_SUCCESS);
    Launch();
    WaitForLobby();
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();

    // From a hero's weapon to its material, which the guild is asked for.
    player.Tap(ByText("Heroes"));
    OpenFirstOwnedHero(player);
    const auto info = UIWindowManager::Find<UIPanelCharacterInfo>(W::CHARACTER_WINDOW_NAME);
    player.Tap(info->GetComponentsInChildren<UIEquipIcon>()[0]);
    player.WaitUntil("the equipment info", [] { return IsWindowShown(W::EQUIP_INFO_WINDOW_NAME); });
    player.Tap(FirstIconIn(ByField("UIPopupEquipInfo", "m_gridMaterialRoot").find()[0]));
    player.WaitUntil("the item info", [] { return IsWindowShown(W::ITEM_INFO_WINDOW_NAME); });
    ASSERT_EQ(UIWindowManager::Find<UIPopupItemInfo>(W::ITEM_INFO_WINDOW_NAME)->shownItemId(), Alloy);
    player.WaitUntil("the trade request",
                     [this] { return player.CanTap(ByMethod("UIPopupItemInfo.OnClickRequestGuildTrade")); });
    player.Screenshot("journeys/guild-tabs-item");
    player.Tap(ByMethod("UIPopupItemInfo.OnClickRequestGuildTrade"));
    SayYes(player);
    player.WaitUntil("the request", [&] {
        const auto found = FindGuild(server, other.number(), guild);
        const auto* trade = found ? found->trades.Find(userNumber) : nullptr;
        return trade && trade->itemId == Alloy;
    });
    EXPECT_FALSE(IsWindowShown(W::ITEM_INFO_WINDOW_NAME));
    EXPECT_FALSE(IsWindowShown(W::EQUIP_INFO_WINDOW_NAME));

    // The lobby shows the trade: the player gives one unit of weave to the other's request.
    player.WaitFor(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByMethod("UIGuildTradeMember.OnClickDonate")));
    const int coins = server.AccountOf(userNumber).guildCoins;
    player.Tap(ByMethod("UIGuildTradeMember.OnClickDonate"));
    player.WaitUntil("the gift",
                     [&] { return FindGuild(server, other.number(), guild)->trades[other.number()].given == 1; });
    EXPECT_EQ(server.AccountOf(userNumber).items.Get(Weave), 2);
    EXPECT_EQ(server.AccountOf(userNumber).guildCoins, coins + 5);
    player.WaitUntil("the held count", [] { return UserManager::GetItemCount(Weave) == 2; });
    player.ScreenshotShapes("journeys/guild-tabs-trade");

    // The other gives two units of alloy; the list read again offers them.
    const auto give =
        P_GUILD_EXCHANGE_GIVE_REQ::CreateBuilder().SetGuildGuid(guild).SetReceiveGuid(userNumber).SetItemId(Alloy);
    for (int unit = 0; unit < 2; ++unit)
        ASSERT_EQ(other.Ask<P_GUILD_EXCHANGE_GIVE_ACK>(give).Result(), EResultCode::RC_SUCCESS);
    player.Wait(TradeListWait);
    player.Tap(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByMethod("UIPanelGuildLobby.OnToggleValueChange_Info")));
    player.Tap(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByMethod("UIPanelGuildLobby.OnToggleValueChange_Trade")));
    player.WaitFor(ByText("(2)"));
    const int alloy = server.AccountOf(userNumber).items.Get(Alloy);
    player.Tap(ByMethod("UIPanelGuildTrade.OnClickRecvGetItem"));
    player.WaitFor(ByText(server.AccountOf(other.number()).nick + " gave 2"));
    player.ScreenshotShapes("journeys/guild-tabs-givers");
    player.Tap(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByText("OK")));
    EXPECT_EQ(server.AccountOf(userNumber).items.Get(Alloy), alloy + 2);

    // The quest: the leader starts one; a plain member, bypassing his client, may neither start nor give it up.
    player.Tap(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByMethod("UIPanelGuildLobby.OnToggleValueChange_Quest")));
    player.WaitFor(ByMethod("UIGuildQuestItem.OnClickStart"));
    player.ScreenshotShapes("journeys/guild-tabs-quests");
    player.Tap(ByMethod("UIGuildQuestItem.OnClickStart"));
    SayYes(player);
    player.WaitFor(ByMethod("UIPanelGuildQuest.OnClickCancle"));
    const auto quest = [&](auto builder) { return builder.SetGuildGuid(guild).SetGuildQuestId(1).SetQuestId(2); };
    EXPECT_EQ(other.Ask<P_GUILD_QUEST_START_ACK>(quest(P_GUILD_QUEST_START_REQ::CreateBuilder())).Result(),
              EResultCode::RC_GUILD_AUTHORITY);
    EXPECT_EQ(other.Ask<P_GUILD_QUEST_CANCEL_ACK>(quest(P_GUILD_QUEST_CANCEL_REQ::CreateBuilder())).Result(),
              EResultCode::RC_GUILD_AUTHORITY);

    // Three missions that the other wins finish it, and the player sees it and claims its points.
    const auto win = P_MISSION_END_REQ::CreateBuilder().SetMapId(Stage).SetDifficult(0).SetIsWin(true).SetClearGrade(3);
    for (int mission = 0; mission < 3; ++mission)
        ASSERT_EQ(other.Ask<P_MISSION_END_ACK>(win).Result(), EResultCode::RC_SUCCESS);
    player.WaitFor(ByMethod("UIPanelGuildQuest.OnClickComplete"));
    player.Screenshot("journeys/guild-tabs-quest-done");
    player.Tap(ByMethod("UIPanelGuildQuest.OnClickComplete"));
    player.WaitUntil("the points", [&] { return FindGuild(server, other.number(), guild)->quest.totalPoint == 30; });
    EXPECT_EQ(FindGuild(server, other.number(), guild)->quest.points.Get(userNumber), 30);
    player.Tap(ByMethod("UIPanelGuildLobby.OnClickReward"));
    player.WaitFor(InWindow(W::GUILD_QUEST_REWARD, ByText("30")));
    player.ScreenshotShapes("journeys/guild-tabs-quest-rewards");
    player.Back();

    // A buff bought for the guild, which the other member's next look finds.
    player.Tap(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByMethod("UIPanelGuildLobby.OnToggleValueChange_Buff")));
    player.Tap(ByMethod("UIPanelGuildBuff.OnClickBuy"));
    SayYes(player);
    player.WaitUntil("the purchase", [] { return !ByField("UIGuildBuffLog", "m_txtUserNick").Shown().IsEmpty(); });
    EXPECT_EQ(server.AccountOf(userNumber).crystals, 900);
    player.ScreenshotShapes("journeys/guild-tabs-buffs");
    const auto seen = other.Ask<P_GUILD_BUFF_INFO_ACK>(P_GUILD_BUFF_INFO_REQ::CreateBuilder().SetGuildGuid(guild));
    ASSERT_EQ(seen.BuffListCount(), 1);
    EXPECT_EQ(seen.GetBuffList(0).BuffId(), 1);

    // The attendance rewards, from the information tab.
    player.Tap(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByMethod("UIPanelGuildLobby.OnToggleValueChange_Info")));
    player.Tap(ByMethod("UIPanelGuildLobby.OnClickAttendanceHelp"));
    player.WaitFor(ByWindow(W::GUILD_ATTEND_INFO_WINDOW_NAME));
    player.ScreenshotShapes("journeys/guild-tabs-attendance");
    player.Back();
}

} // namespace orvex
