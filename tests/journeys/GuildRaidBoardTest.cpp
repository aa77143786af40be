#include "foundation/GameConstants.h"
#include "modes/raid/RaidScene.h"
#include "platform/ui/Image.h"
#include "protocol/guild/GuildRaid.h"
#include "server/game/Guilds.h"
#include "state/guild/GuildManager.h"
#include "tests/support/Journey.h"
#include "tests/support/League.h"
#include "tests/support/RaidingGuild.h"
#include "tests/support/RawClient.h"
#include "ui/WindowNames.h"

namespace orvex {
namespace {

using enum EGuildMemberGrade;
using W = WindowNames;

/// The raid board's slots, in their order.
const Target RaidSlots = ByMethod("UIPanelGuildRaid.OnClickRaidSlot");

constexpr auto OurGuild = "Lantern Keepers";
/// Pyrelord Ablaze, the third boss of the raid table.
constexpr int ChosenBoss = 3;
constexpr auto ChosenBossName = "Pyrelord Ablaze";
/// Longer than the wait between two readings of the guild, which the lobby's button respects.
constexpr float GuildInfoWait = GuildManager::GUILD_INFO_INTERVAL + 1;

/// The hub's guild tile, which may stand out of sight along the hub's strip.
const Target GuildTile = ByMethod("UILobbyScene.OnClickGuild");
/// As the server keeps it; read in a turn of `reader`, which changes nothing.
server::Guild ReadGuild(LocalServer& server, int64_t reader, int id)
{
    std::optional<server::Guild> found;
    server.Edit(reader, [&](server::Turn& turn) { found = server::Guilds(turn).Find(id); });
    return found.value();
}

void SetGrade(LocalServer& server, int64_t editor, int id, int64_t member, EGuildMemberGrade grade)
{
    server.Edit(editor, [&](server::Turn& turn) {
        server::Guilds guilds(turn);
        server::Guild guild = guilds.Get(id);
        guild.members[member].grade = int(grade);
        guilds.Save(guild);
    });
}

} // namespace

/// The master of a guild two days old chooses a boss for its first raid slot by taps, while the other member's raw
/// request to open one is refused. Made a plain member, the player finds the guild raid ranking on the lobby's first
/// tab, sees the selection without the right to open, opens the ready screen of the boss, sets the raid team from the
/// hero list and goes into the fight.
TEST_F(Journey, GuildRaidBoard)
{
    PrepareDownloadedPlayer();
    RawClient other{server};
    other.LogInAsVeteran("second device");
    int ours = 0;
    server.Edit(userNumber, [&](server::Turn& turn) {
        ours = FoundGuild(turn, OurGuild, [&](server::Guild& guild) {
            guild.type = int(EGuildType::EGT_PUBLIC_FREE);
            guild.symbol = 5;
            // Neither member has attended today.
            guild.members[userNumber].attendanceTime = 0;
            guild.members.Set(other.number(), {int(GUILD_MEMBER), guild.createdTime, 0, 0});
            guild.raidStamina = 45;
        });
        turn.OtherPlayer(other.number()).guild = ours;
    });

    // The master: the raid tab's board, an empty slot, the selection, a boss, and the guild pays 20 of its 45.
    Launch();
    WaitForLobby();
    AnswerGreetings();

    OpenTile(GuildTile);
    player.WaitFor(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByText(OurGuild)));
    player.Tap(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByMethod("UIPanelGuildLobby.OnToggleValueChange_Raid")));
    player.WaitFor(ByText("No boss yet. Tap to choose one."));
    player.Screenshot("journeys/guild-raid-empty");
    player.TapFirstOnceSettled(RaidSlots);
    player.WaitFor(ByText(ChosenBossName));
    // The list keeps the table's order.
    player.Tap(ByMethod("UIGuildRaidStageItem.OnClickItem").Shown()[ChosenBoss - 1]);
    player.WaitFor(ByText("45/60"));
    player.ScreenshotShapes("journeys/guild-raid-select");
    player.Tap(ByMethod("UIPanelGuildRaidSelect.OnClickRaidOpen"));
    player.WaitUntil("the boss in slot 1",
                     [&] { return ReadGuild(server, other.number(), ours).raids[0].boss == ChosenBoss; });
    player.WaitFor(RaidSlots);
    player.WaitFor(ByText(ChosenBossName));
    EXPECT_EQ(ReadGuild(server, other.number(), ours).raidStamina, 25);
    player.ScreenshotShapes("journeys/guild-raid-board");

    // The member's client is bypassed: the server refuses him the other slot all the same.
    const auto open =
        P_GUILD_RAID_OPEN_REQ::CreateBuilder().SetGuid(other.number()).SetGuildGuid(ours).SetRaidNo(2).SetMonsterId(1);
    EXPECT_EQ(other.Ask<P_GUILD_RAID_OPEN_ACK>(open).Result(), EResultCode::RC_GUILD_AUTHORITY);

    // The other player takes the guild over; the player reads it again as a plain member.
    SetGrade(server, other.number(), ours, other.number(), GUILD_MASTER);
    SetGrade(server, other.number(), ours, userNumber, GUILD_MEMBER);
    player.Back();
    player.Wait(GuildInfoWait);
    OpenTile(GuildTile);
    player.WaitFor(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByText("Ironclad Vanguard")));
    EXPECT_TRUE(player.Sees(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByText("1,200"))));
    player.ScreenshotShapes("journeys/guild-raid-ranking");

    player.Tap(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByMethod("UIPanelGuildLobby.OnToggleValueChange_Raid")));
    player.WaitFor(ByText(ChosenBossName));
    player.Tap(RaidSlots.Shown()[1]);
    player.WaitFor(ByMethod("UIPanelGuildRaidSelect.OnClickRaidOpen"));
    EXPECT_TRUE(player.Sees(ByField("UIPanelGuildRaidSelect", "m_objRaidOpenBtnDisable"))) << "a member opens nothing";
    player.Back();

    // The ready screen of slot 1, its team from the hero list, and the fight.
    player.TapFirstOnceSettled(RaidSlots);
    player.WaitFor(ByMethod("UIPanelGuildRaidReady.OnClickStartRaid"));
    player.ScreenshotShapes("journeys/guild-raid-ready");
    player.Tap(ByMethod("UIPanelGuildRaidReady.OnClickRaidReady"));
    player.WaitFor(ByWindow(W::TEAM_SETTING_WINDOW_NAME));
    ASSERT_NO_FATAL_FAILURE(PickFirstHeroes(player, 2));
    player.Screenshot("journeys/guild-raid-team");
    player.Back();
    player.WaitFor(ByMethod("UIPanelGuildRaidReady.OnClickStartRaid"));
    player.Tap(ByMethod("UIPanelGuildRaidReady.OnClickStartRaid"));
    WaitForScene(GameConstants::SCENE_NAME_RAID);
    EXPECT_TRUE(ReadGuild(server, other.number(), ours).raids[0].fighters.ContainsKey(userNumber));
}

/// The ready screen of a boss that the guild has defeated locks its start behind a card of the theme, which a tap
/// does not pass, where the lock stood on a plain white box.
TEST_F(Journey, ADefeatedBossLocksItsStart)
{
    PrepareDownloadedPlayer();
    server.Edit(userNumber, [&](server::Turn& turn) {
        FoundGuild(turn, OurGuild, [&](server::Guild& founded) {
            founded.raidStamina = 40;
            OpenRaid(founded.raids[0], turn.now, ChosenBoss, 0);
        });
    });
    Launch();
    WaitForLobby();
    AnswerGreetings();
    OpenTile(ByMethod("UILobbyScene.OnClickGuildRaid"));
    player.TapFirstOnceSettled(RaidSlots);
    const auto lock = player.WaitFor(ByField("UIPanelGuildRaidReady", "m_objDisableStartBtn"));
    player.Wait(1);
    player.Screenshot("journeys/guild-raid-defeated");
    const auto pictures = lock->GetComponents<Image>();
    ASSERT_EQ(pictures.Count(), 1);
    EXPECT_TRUE(pictures[0]->sprite()) << "the lock stands on a plain box";
    EXPECT_FALSE(player.CanTap(ByMethod("UIPanelGuildRaidReady.OnClickStartRaid")));
}

} // namespace orvex
