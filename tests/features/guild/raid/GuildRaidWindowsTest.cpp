/*
 * Drives the guild raid windows as a player would: replies are built by hand and delivered in
 * place of a server's, taps and frames follow, then the tests read labels, gauges and the requests
 * left in the queue. The usual order is the guild first, then the lobby and its raid tab, then the
 * raid list, with a few frames before anything is read or tapped. The request queue, server clock,
 * screen size and language outlive a single call, so tests empty the queue before the step they
 * measure and put the screen size and language back after changing them.
 */
#include "assets/AssetManager.h"
#include "assets/DeckSaveData.h"
#include "features/guild/UIPanelGuildLobby.h"
#include "features/guild/raid/UIGuildRaidMemberItem.h"
#include "features/guild/raid/UIGuildRaidRankItem.h"
#include "features/guild/raid/UIGuildRaidStageItem.h"
#include "features/guild/raid/UIPanelGuildRaid.h"
#include "features/guild/raid/UIPanelGuildRaidReady.h"
#include "features/guild/raid/UIPanelGuildRaidSelect.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "protocol/guild/Guild.h"
#include "protocol/guild/GuildRaid.h"
#include "screens/team/UIPanelTeamSet.h"
#include "startup/EngineManager.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/guild/GuildManager.h"
#include "state/social/GameUser.h"
#include "tables/records/account/UserExpData.h"
#include "tests/support/QueuedRequests.h"
#include "tests/support/ScreenFaults.h"
#include "tests/support/SocialWindowTest.h"
#include "ui/Places.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace orvex {

namespace {

using enum EGuildMemberGrade;
using enum EResultCode;
using EGuildRaidContentsType = UIGuildRaidContents::EGuildRaidContentsType;

// Times here are whole seconds added to or taken from Stamp, so Stamp + 2 * Hour is 7,200 seconds
// ahead of it.
constexpr int Hour = 3'600;
constexpr int Day = 86'400;
// The sample raid table: boss n has 100,000 n² health, costs 20 stamina, stays open 2 days and rests 1 hour.
constexpr int64_t Boss2Health = 400'000;
constexpr int64_t Boss4Health = 1'600'000;
// Heroes of the sample content.
constexpr int Tavi = 103'210'000;
constexpr int Maren = 103'220'000;
constexpr int Pip = 103'230'000;

// One running or ended raid for the board. The health is what the boss has left; its full health
// comes from the table through the boss id. The default end lies an hour ahead, so a raid counts
// as running unless a test passes a time before Stamp.
S_GUILD_RAID_MONSTER_INFO Raid(int raidNo, int boss, int64_t health, int endTime = SocialWindowTest::Stamp + Hour)
{
    return S_GUILD_RAID_MONSTER_INFO::CreateBuilder()
        .SetRaidNo(raidNo)
        .SetId(boss)
        .SetEndTime(endTime)
        .SetCurrHp(health)
        .Build();
}

/// The player in a guild of three, joined two days ago, with the raid board in front.
class GuildRaidWindows : public SocialWindowTest {
protected:
    // Hands the guild straight to GuildManager instead of delivering it through the network. It
    // must run before a window opens, since the windows take the player's grade, the members and
    // the stamina from there.
    static void ReceiveGuild(EGuildMemberGrade myGrade, int stamina = 35)
    {
        auto basics = S_GUILD_BASIC_INFO::CreateBuilder().SetGuid(4).SetName("Lanterns").SetIntro("Warm");
        basics.SetSymbol(3).SetType(EGuildType::EGT_PUBLIC_AUTH).SetJoinExp(0).SetCountryCode(76);
        basics.SetMemberCount(3).SetMaxMemberCount(30);
        auto guild = P_GUILD_INFO_ACK::Types::S_MY_GUILD_INFO::CreateBuilder().SetGuildBasicInfo(basics);
        // The master named here has to agree with the grades in the member list below: the player
        // if he is the master, otherwise member 11.
        guild.SetMasterGuid(myGrade == GUILD_MASTER ? Me : 11).SetCreateTime(Stamp - 10 * Day).SetNotice("");
        guild.SetMasterChangeTime(Stamp - 5 * Day).SetImpeachEndTime(0).SetTodayAttendanceCount(0);
        guild.SetYesterdayAttendanceCount(0).SetAttendanceTime(Stamp).SetRaidStamina(stamina).SetRaidTopScore(0);
        auto ack = P_GUILD_INFO_ACK::CreateBuilder().SetResult(RC_SUCCESS).SetMyGuildInfo(guild);
        // Member 11 takes the grade that keeps exactly one master: sub-master beside a player who
        // is master, master beside a player of another grade. Member 12 fills the guild up to the
        // three that the basic info states.
        const List<std::pair<int64_t, EGuildMemberGrade>> members = {
            {Me, myGrade}, {11, myGrade == GUILD_MASTER ? GUILD_SUB_MASTER : GUILD_MASTER}, {12, GUILD_MEMBER}};
        for (const auto& [guid, grade] : members) {
            const auto user = GameUser::PlayerBasicInfo()
                                  .ToBuilder()
                                  .SetGuid(guid)
                                  .SetNick(guid == Me ? "Wren" : Concat("Member", guid))
                                  .SetExp(UserExpData::LevelToExp(20))
                                  .SetLastLoginTime(Stamp)
                                  .Build();
            ack.AddGuildMemberList(S_GUILD_MEMBER_INFO::CreateBuilder()
                                       .SetAttendanceTime(0)
                                       .SetJoinTime(Stamp - 2 * Day)
                                       .SetBasicInfo(user)
                                       .SetGrade(grade));
        }
        GuildManager::Instance()->ReceivedGuildInfo(ack.Build());
        // Drops whatever the new guild made the client ask, so that a later Take holds just what
        // the windows sent.
        QueuedRequests::Take();
    }

    /// The raid info reply, as the board's first showing asks for it.
    static void ReceiveRaids(const List<S_GUILD_RAID_MONSTER_INFO>& raids, int revivalTime = 0, int paid = 0)
    {
        // A revival time of 0 stands for no revival yet, and paid counts the revivals already
        // bought. An empty raid list leaves the slots free.
        auto ack = P_GUILD_RAID_INFO_ACK::CreateBuilder().SetResult(RC_SUCCESS);
        for (const auto& raid : raids)
            ack.AddMonsterList(raid);
        OrvexRPGNetwork::Deliver(ack.SetGuildRaidRevivalTime(revivalTime).SetGuildRaidPaidRevivalCount(paid).Build());
    }

    /// The guild's lobby, opened and drawn, with the requests that it sent still queued.
    void OpenLobby()
    {
        lobby = Open<UIPanelGuildLobby>("GUILD_LOBBY");
        lobby->InitGuildLobby();
        // Frames let the window start and lay itself out; a test that needs the state before the
        // first frame opens the lobby by hand instead.
        player.Step(2);
    }

    // Leaves the queue alone, so a caller can still find the raid info request that opening the
    // tab sent.
    Handle<UIPanelGuildLobby> ShowRaidTab()
    {
        OpenLobby();
        lobby->OnClickRaid();
        player.Step(2);
        return lobby;
    }

    /// A member taps the first slot, whose boss stands with that health, and gets its ready screen.
    Handle<UIPanelGuildRaidReady> OpenTheFirstBossReady(int64_t health = 60'000)
    {
        // The board must have its raid before the tap, because the slot decides from it where the
        // tap leads. Boss 1 has 100,000 health in full, so the default 60,000 leaves it standing
        // with an hour to go.
        ReceiveGuild(GUILD_MEMBER);
        ShowRaidTab();
        ReceiveRaids({Raid(1, 1, health)});
        player.Step(2);
        player.Tap(ByMethod("UIPanelGuildRaid.OnClickRaidSlot").Shown()[0]);
        player.Step(2);
        return Shown<UIPanelGuildRaidReady>();
    }

    /// A player of that grade taps the first slot of a board without raids, and gets the choice of its boss.
    void OpenTheBossChoice(EGuildMemberGrade grade)
    {
        // With no raid on the board and no boss in the cooldown reply, nothing rests or is held,
        // so the selection starts on boss 1.
        ReceiveGuild(grade);
        ShowRaidTab();
        ReceiveRaids({});
        player.Step(2);
        player.Tap(ByMethod("UIPanelGuildRaid.OnClickRaidSlot").Shown()[0]);
        OrvexRPGNetwork::Deliver(P_GUILD_RAID_MONSTER_COOLTIME_ACK::CreateBuilder().SetResult(RC_SUCCESS).Build());
        player.Step(2);
    }

    /// The shown component of that class that holds the field.
    template <class T>
    static List<Handle<T>> ShownOf(const std::string& field)
    {
        // Climbs from the field's node to the component that owns it and keeps the order in which
        // the nodes are shown. Lines whose field is hidden are left out, so a count of the result
        // is a count of visible lines.
        List<Handle<T>> found;
        for (const auto& node : ByField(ClassName(typeid(T)), field).Shown()) {
            if (const auto component = node->GetComponentInParent<T>())
                found.Add(component);
        }
        return found;
    }

    // Finds a raid window by something it shows, and gives null when that is not on screen. Any
    // type other than the board and the selection falls through to the ready screen's field, so
    // another window needs its own branch here.
    template <class T>
    static Handle<T> Shown()
    {
        const Target target = typeid(T) == typeid(UIPanelGuildRaid) ? ByMethod("UIPanelGuildRaid.OnClickRaidSlot")
                              : typeid(T) == typeid(UIPanelGuildRaidSelect)
                                  ? ByField("UIPanelGuildRaidSelect", "m_txtGuildStamina")
                                  : ByField("UIPanelGuildRaidReady", "m_txtTryCount");
        const auto shown = target.Shown();
        return shown.IsEmpty() ? nullptr : shown[0]->GetComponentInParent<T>();
    }

    // The index counts the visible labels of that field, not the lines of a list. With a single
    // label shown, index 1 gives "<hidden>", and a line that hides its label shifts the ones after
    // it.
    static std::string TextOf(const std::string& cls, const std::string& field, int index = 0)
    {
        const auto shown = ByField(cls, field).Shown();
        return shown.Count() <= index ? "<hidden>" : shown[index]->GetComponent<Label>()->text();
    }

    /// A boss view's label, or "<hidden>".
    static std::string Shows(const Handle<Label>& label)
    {
        return label && label->activeInHierarchy() ? label->text() : "<hidden>";
    }

    static bool Shows(const Handle<Node>& node) { return node && node->activeInHierarchy(); }

    // Raid numbers start at 1, while the list of shown slot buttons starts at 0: slot 2 is
    // BoardSlot(2) but Shown()[1]. The board has to be in front, as its handle is used without a
    // check for null.
    static const UIGuildRaidMonster& BoardSlot(int raidNo) { return Shown<UIPanelGuildRaid>()->slotView(raidNo); }

    bool SeesField(const std::string& cls, const std::string& field) const { return player.Sees(ByField(cls, field)); }

    // Set when a test opens the lobby, and empty until then.
    Handle<UIPanelGuildLobby> lobby;
};

TEST_F(GuildRaidWindows, TheBoardShowsEachSlotsHealthAndTime)
{
    ReceiveGuild(GUILD_MEMBER);
    ShowRaidTab();
    // Taken before the raid reply comes in, so it holds what the lobby and the tab asked for. The
    // tab may ask for the raids once, not again with each frame.
    const auto asked = QueuedRequests::Take();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), EPacketID::PID_GUILD_RAID_INFO_REQ), 1);
    // Half a minute more, for the frames that the test lets pass.
    ReceiveRaids({Raid(1, 2, 100'000, Stamp + 2 * Hour + 30 * 60 + 30)});
    player.Step(2);
    const auto& slot = BoardSlot(1);
    // 100,000 of boss 2's 400,000 health is a quarter, which the gauge, the percentage and the
    // points all have to agree on.
    EXPECT_FLOAT_EQ(slot.m_sldHpGuage->value(), 0.25f);
    EXPECT_EQ(Shows(slot.m_txtHpPercent), "25%");
    EXPECT_EQ(Shows(slot.m_txtHpPoint), "100000/400000");
    EXPECT_EQ(Shows(slot.m_txtRemainTime), "2h 30m left");
    EXPECT_EQ(Shows(slot.m_txtRaidPoint), "200 Point");
    EXPECT_TRUE(player.Sees(InWindow("GUILD_LOBBY", ByText("No boss yet. Tap to choose one.")))) << "slot 2 is empty";
    player.Screenshot("guild/raid-board");

    // At its end the raid has failed, and its time is gone.
    OrvexRPGNetwork::SetServerTime(Stamp + 2 * Hour + 30 * 60 + 31);
    // The clock alone moves past the end here, with no new reply, so the board has to notice the
    // failure by itself while its frames run.
    player.Step(2);
    EXPECT_TRUE(Shows(slot.m_objFailed));
    EXPECT_FALSE(Shows(slot.m_objClear));
    // Reads the label directly, because Shows would answer "<hidden>" for a label that is off and
    // say nothing about its text.
    EXPECT_EQ(slot.m_txtRemainTime->text(), "") << "no time left";
}

TEST_F(GuildRaidWindows, TheGaugeRoundsHalvesToEvenAndHoldsWithinItsEnds)
{
    // The gauge is health over the boss's full health, held between 0 and 1. For boss 4, 200,000 /
    // 1,600,000 gives 0.125; for boss 2, 800,000 / 400,000 gives 2 and stops at 1. Health at or
    // below zero counts as cleared, while a single point left shows "0%" and is not cleared.
    const struct {
        int boss;
        int64_t health;
        float gauge;
        const char* percent;
        bool cleared;
    } cases[] = {
        {4, Boss4Health, 1.0f, "100%", false},
        {4, 200'000, 0.125f, "12%", false}, // 12.5 rounds to the even 12
        {4, 600'000, 0.375f, "38%", false}, // and 37.5 to 38
        {2, 1, 2.5e-6f, "0%", false},
        {2, 2 * Boss2Health, 1.0f, "100%", false},
        {1, 0, 0.0f, "0%", true},
        {1, -5, 0.0f, "0%", true},
        // Health beyond what single precision counts one by one still divides.
        {4, int64_t(1) << 40, 1.0f, "100%", false},
    };
    ReceiveGuild(GUILD_MEMBER);
    ShowRaidTab();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.health);
        // Each reply puts another raid in slot 2, so the slot must take over the gauge, the
        // percentage and the cleared mark of the new one, including going back from cleared to
        // standing.
        ReceiveRaids({Raid(2, each.boss, each.health)});
        player.Step(2);
        const auto& slot = BoardSlot(2);
        EXPECT_FLOAT_EQ(slot.m_sldHpGuage->value(), each.gauge);
        EXPECT_EQ(Shows(slot.m_txtHpPercent), each.percent);
        EXPECT_EQ(Shows(slot.m_objClear), each.cleared);
    }

    // A difference between two 64-bit times may not fit an int, whose largest value is
    // 2,147,483,647. Five billion seconds must stop at that end rather than wrap to some other
    // number, and a day must pass through unchanged.
    const struct {
        int64_t seconds;
        int clamped;
    } far[] = {{5'000'000'000, std::numeric_limits<int>::max()},
               {-5'000'000'000, std::numeric_limits<int>::min()},
               {86'400, 86'400}};
    for (const auto& each : far)
        EXPECT_EQ(ClampedSeconds(each.seconds), each.clamped);
}

// The end time decides the way, not the health: slot 1's boss has no health but an hour left and
// leads to the ready screen, while slot 2's boss still has 50 health but ended a second ago and
// leads to the selection.
TEST_F(GuildRaidWindows, ASlotLeadsToTheSelectionWhenFreeAndToTheReadyScreenWhileItsBossStands)
{
    ReceiveGuild(GUILD_MEMBER);
    ShowRaidTab();
    ReceiveRaids({Raid(1, 1, 0, Stamp + Hour), Raid(2, 2, 50, Stamp - 1)});
    player.Step(2);
    QueuedRequests::Take();

    // Cleared but not ended: the ready screen.
    player.Tap(ByMethod("UIPanelGuildRaid.OnClickRaidSlot").Shown()[0]);
    player.Step(2);
    ASSERT_TRUE(Shown<UIPanelGuildRaidReady>());
    EXPECT_EQ(Shown<UIPanelGuildRaidReady>()->slotIdx(), 1);
    // Compares the whole queue, so the ready screen asks for the members' damage once and for
    // nothing else.
    EXPECT_EQ(QueuedRequests::Take(), std::vector<EPacketID>{EPacketID::PID_GUILD_RAID_MEMBER_REQ});
    EXPECT_TRUE(SeesField("UIPanelGuildRaidReady", "m_objDisableStartBtn")) << "a defeated boss is not fought";

    // The back key goes back to the board, which asks again only after its 10 s.
    player.Back();
    player.Step(2);
    EXPECT_TRUE(Shown<UIPanelGuildRaid>());
    EXPECT_TRUE(QueuedRequests::Take().empty());

    // Ended: the selection, for that slot.
    player.Tap(ByMethod("UIPanelGuildRaid.OnClickRaidSlot").Shown()[1]);
    player.Step(2);
    ASSERT_TRUE(Shown<UIPanelGuildRaidSelect>());
    // The second button carries raid number 2, which the opening request later sends as its slot.
    EXPECT_EQ(Shown<UIPanelGuildRaidSelect>()->slotIdx(), 2);
    EXPECT_EQ(QueuedRequests::Take(), std::vector<EPacketID>{EPacketID::PID_GUILD_RAID_MONSTER_COOLTIME_REQ});
    EXPECT_EQ(TextOf("UIPanelGuildRaidSelect", "m_txtGuildStamina"), "35/60");
    player.Back();
    player.Step(2);
    EXPECT_TRUE(Shown<UIPanelGuildRaid>());
    EXPECT_FALSE(Shown<UIPanelGuildRaidSelect>());
}

TEST_F(GuildRaidWindows, TheSelectionPicksTheFirstFreeBossAndOnlyTheMasterOpensIt)
{
    // 75 lies above the cap of 60 that the label shows after the slash, so the test also sees that
    // the display does not cut the amount down.
    ReceiveGuild(GUILD_MASTER, 75);
    ShowRaidTab();
    // Boss 1 is held by slot 1, whose raid ended ten minutes ago (less the test's frames); it rests an hour.
    ReceiveRaids({Raid(1, 1, 10, Stamp - 570)});
    player.Step(2);
    // Taps the second slot, since the first still holds the ended raid that keeps boss 1 busy.
    player.Tap(ByMethod("UIPanelGuildRaid.OnClickRaidSlot").Shown()[1]);
    player.Step(2);
    const auto select = Shown<UIPanelGuildRaidSelect>();
    ASSERT_TRUE(select);
    EXPECT_EQ(TextOf("UIPanelGuildRaidSelect", "m_txtGuildStamina"), "75/60") << "shown as it is";
    QueuedRequests::Take();
    OrvexRPGNetwork::Deliver(
        P_GUILD_RAID_MONSTER_COOLTIME_ACK::CreateBuilder()
            .SetResult(RC_SUCCESS)
            .AddMonsterList(
                P_GUILD_RAID_MONSTER_COOLTIME_ACK::Types::S_MONSTER_COOLTIME::CreateBuilder().SetId(1).SetActivateTime(
                    Stamp + 3000))
            .Build());
    player.Step(2);
    // The sample table has four bosses, and a resting one stays in the list with its closed mark
    // instead of vanishing.
    EXPECT_EQ(ShownOf<UIGuildRaidStageItem>("m_txtBossName").Count(), 4);
    ASSERT_TRUE(select->selectedRaidData());
    EXPECT_EQ(select->selectedRaidData()->TID, 2) << "boss 1 is held";
    // A boss not yet opened shows its full health with separators and a full gauge, unlike the
    // board's "100000/400000" for a running raid.
    EXPECT_EQ(Shows(select->raidMonster().m_txtHpPoint), "400,000");
    EXPECT_FLOAT_EQ(select->raidMonster().m_sldHpGuage->value(), 1.0f);
    EXPECT_FALSE(SeesField("UIPanelGuildRaidSelect", "m_objRaidOpenBtnDisable"));
    EXPECT_FALSE(player.Sees(ByText("Only the guild master opens raids.")));
    // Boss 1 is free again at Stamp - 570 + 3,600 = Stamp + 3,030, which is 50 minutes and 30
    // seconds away. The odd half minute takes up the frames that pass, so the label stays at 50
    // minutes.
    EXPECT_EQ(TextOf("UIGuildRaidStageItem", "m_txtObjClosedRemainTime"), "50m left");
    player.Screenshot("guild/raid-select");
    const Rect open = Canvas::ScreenRectOf(*ByMethod("UIPanelGuildRaidSelect.OnClickRaidOpen").Shown().First());
    const Rect back = Canvas::ScreenRectOf(*ByMethod("UIPanelGuildRaidSelect.OnClickClose").Shown().First());
    EXPECT_EQ(open.height, back.height) << "the open button stands as tall as the back button";
    EXPECT_EQ(open.y, back.y);

    // Boss 1 still rests: the master may not open it.
    player.Tap(ByMethod("UIGuildRaidStageItem.OnClickItem").Shown()[0]);
    player.Step(1);
    // The flag also covers a boss that is resting after its raid, not just one whose raid is
    // running.
    EXPECT_TRUE(select->isSelectedRaidOpend());
    EXPECT_TRUE(SeesField("UIPanelGuildRaidSelect", "m_objRaidOpenBtnDisable"));
    // Calls the handler itself, past the shut button, to show that the handler refuses too.
    select->OnClickRaidOpen();
    EXPECT_TRUE(QueuedRequests::Take().empty());

    // Its rest over, the closed mark goes, and the next pick may open it.
    OrvexRPGNetwork::SetServerTime(Stamp + 3031);
    // One second past the end of the rest. No reply is delivered, so the closed mark has to go by
    // the clock.
    player.Step(2);
    EXPECT_FALSE(SeesField("UIGuildRaidStageItem", "m_objClosed"));
    player.Tap(ByMethod("UIGuildRaidStageItem.OnClickItem").Shown()[0]);
    player.Step(1);
    // The pick works the flag out anew; the tap above is what lets boss 1 be opened after its
    // rest.
    EXPECT_FALSE(select->isSelectedRaidOpend());
    player.Tap(ByMethod("UIPanelGuildRaidSelect.OnClickRaidOpen"));
    player.Step(2);
    const auto opens = QueuedRequests::TakeOf<P_GUILD_RAID_OPEN_REQ>();
    ASSERT_EQ(opens.size(), 1u);
    // The raid number is the slot tapped on the board and the monster is the boss picked, two
    // numbers that are easy to swap. They differ here, 2 and 1, so a swap would fail.
    EXPECT_EQ(opens[0].RaidNo(), 2);
    EXPECT_EQ(opens[0].MonsterId(), 1);
    EXPECT_TRUE(Shown<UIPanelGuildRaid>()) << "the selection closes without waiting";
}

TEST_F(GuildRaidWindows, ASubMasterSeesTheBossesButCannotOpenOne)
{
    // Boss 1 is free in this setup, so the grade alone is what shuts the button.
    OpenTheBossChoice(GUILD_SUB_MASTER);
    const auto select = Shown<UIPanelGuildRaidSelect>();
    ASSERT_TRUE(select && select->selectedRaidData());
    EXPECT_EQ(select->selectedRaidData()->TID, 1);
    EXPECT_TRUE(SeesField("UIPanelGuildRaidSelect", "m_objRaidOpenBtnDisable"));
    EXPECT_TRUE(player.Sees(ByText("Only the guild master opens raids."))) << "the shut button says why";
    player.Screenshot("guild/raid-select-sub-master");
    QueuedRequests::Take();
    // The grade has to be checked in the handler as well, as this call does not pass through the
    // button.
    select->OnClickRaidOpen();
    EXPECT_TRUE(QueuedRequests::Take().empty());
}

TEST_F(GuildRaidWindows, RaidStaminaIsDrawnWithTheTopBarsPictureWhereverItStands)
{
    OpenTheBossChoice(GUILD_MASTER);
    // Collects the sprites by address, hidden images included and images without a sprite left
    // out. Two places match when they hold the same loaded sprite, not merely one that looks
    // alike.
    const auto pictures = [](const Handle<Node>& row) {
        List<const void*> sprites;
        for (const auto& image : row->GetComponentsInChildren<Image>(true)) {
            if (image->sprite())
                sprites.Add(image->sprite().get());
        }
        return sprites;
    };
    Spawn("010_Bundles/UI/Lobby/AccountBarSample");
    const auto topBar = pictures(ByName("Balances/RaidStamina").find()[0]);
    // The three places that show raid stamina: the guild's amount, the chosen boss's cost and the
    // cost on a boss's line.
    const List<Handle<Node>> figures{ByField("UIPanelGuildRaidSelect", "m_txtGuildStamina").Shown()[0],
                                     Shown<UIPanelGuildRaidSelect>()->raidMonster().m_txtOpenCost->node(),
                                     ByField("UIGuildRaidStageItem", "m_txtOpenCost").Shown()[0]};
    for (const auto& figure : figures) {
        SCOPED_TRACE(figure->path());
        // The icon is looked for under the figure's parent, so a row has to hold the figure and
        // exactly one picture; a second image with a sprite in that row would fail the count.
        const auto beside = pictures(figure->parent());
        ASSERT_EQ(beside.Count(), 1);
        EXPECT_TRUE(topBar.Contains(beside[0]));
    }
}

TEST_F(GuildRaidWindows, TheRankingGivesEqualScoresTheRankOfTheFirst)
{
    ReceiveGuild(GUILD_MEMBER);
    OpenLobby();
    // The own guild's rank and score come apart from the list, and its line stands above the
    // others.
    auto ack = P_GUILD_RAID_TOP_RANK_ACK::CreateBuilder().SetRank(5).SetScore(0);
    int id = 20;
    // Equal scores share a rank and the next score skips the places used: 100, 90, 90, 80, 80, 70
    // become 1, 2, 2, 4, 4, 6. The ranks sent are all 1, so the lines must work theirs out from
    // the scores.
    for (const int score : {100, 90, 90, 80, 80, 70}) {
        ack.AddRankList(S_GUILD_RAID_RANK::CreateBuilder()
                            .SetRank(1) // not what the line shows
                            .SetGuid(++id)
                            .SetName(Concat("Guild ", id))
                            .SetSymbol(2)
                            .SetScore(score * 1000));
    }
    OrvexRPGNetwork::Deliver(ack.Build());
    player.Step(2);
    List<int> ranks;
    for (const auto& line : ShownOf<UIGuildRaidRankItem>("m_txtGuildName"))
        ranks.Add(line->rankNum());
    EXPECT_EQ(ranks, (List<int>{5, 1, 2, 2, 4, 4, 6})) << "the own guild's line first, with the rank it was given";
    EXPECT_EQ(TextOf("UIGuildRaidRankItem", "m_txtRaidScore", 2), "90,000");
    EXPECT_EQ(TextOf("UIGuildRaidRankItem", "m_txtRankNum", 0), "5");
    // The index counts shown number labels. The lines ranked 1, 2 and 2 wear badges and hide
    // theirs, so the label after the own guild's is the first 4.
    EXPECT_EQ(TextOf("UIGuildRaidRankItem", "m_txtRankNum", 1), "4") << "the first three have badges";
    player.Screenshot("guild/raid-ranking");

    OrvexRPGNetwork::Deliver(P_GUILD_RAID_TOP_RANK_ACK::CreateBuilder().SetRank(0).SetScore(0).Build());
    player.Step(2);
    // An empty list clears the lines of the reply before and leaves the own guild's, whose rank of
    // 0 means unranked and shows as "--".
    EXPECT_EQ(ShownOf<UIGuildRaidRankItem>("m_txtGuildName").Count(), 1);
    EXPECT_EQ(TextOf("UIGuildRaidRankItem", "m_txtRankNum"), "--");
}

/// On a tall screen a ranking of a few guilds takes the height of its well, its lines grown, where five lines stood at
/// the top of a well whose lower half was empty; a wide screen keeps the lines at their own height, and a ranking
/// longer than the well scrolls at that height on a tall one too.
TEST_F(GuildRaidWindows, ATallScreensRankingOfAFewGuildsTakesTheHeightOfItsWell)
{
    // The height of a line that has not grown, which the wide screen and the long list must keep
    // exactly.
    constexpr float LineHeight = 48;
    constexpr float MostEmptyBelowTheLines = 140;
    struct Case {
        int width;
        int height;
        int guilds;
        bool grown;
    };
    ReceiveGuild(GUILD_MEMBER);
    OpenLobby();
    // The cases part the two conditions for growing: few guilds on a wide screen do not, many
    // guilds on a tall screen do not, and few on a tall screen do. The grown case comes last
    // because the screenshot after the loop shows it.
    for (const auto& [width, height, guilds, grown] :
         {Case{1280, 720, 5, false}, Case{720, 1280, 30, false}, Case{720, 1280, 5, true}}) {
        SCOPED_TRACE(Format("{0}x{1}, {2} guilds", width, height, guilds));
        auto ack = P_GUILD_RAID_TOP_RANK_ACK::CreateBuilder().SetRank(5).SetScore(100);
        for (int i = 1; i <= guilds; ++i) {
            // Scores fall by 100 from line to line, so no two are equal and ranks follow the order
            // of the list.
            ack.AddRankList(S_GUILD_RAID_RANK::CreateBuilder()
                                .SetRank(i)
                                .SetGuid(20 + i)
                                .SetName(Concat("Guild ", i))
                                .SetSymbol(2)
                                .SetScore((guilds + 1 - i) * 100));
        }
        OrvexRPGNetwork::Deliver(ack.Build());
        Screen::Resize(width, height);
        player.Step(3);
        // Takes the lines inside the scrolled content, which leaves out the own guild's line above
        // it; the count can then be compared with the number of guilds.
        const Handle<Node> rows =
            ByField("UIPanelGuildLobby", "m_rankScrollRect").Shown()[0]->GetComponent<ScrollView>()->content();
        List<Handle<UIGuildRaidRankItem>> lines;
        for (const auto& each : rows->GetComponentsInChildren<UIGuildRaidRankItem>()) {
            // Five guilds follow a list of thirty, and lines that are switched off must not count.
            if (each->node()->activeInHierarchy())
                lines.Add(each);
        }
        ASSERT_EQ(lines.Count(), guilds);
        const float line = lines[0]->node()->size().y;
        if (grown) {
            EXPECT_GT(line, LineHeight);
            const ListFoot foot = EmptyBelowTheRowsOf(*rows);
            EXPECT_LE(foot.band.height, MostEmptyBelowTheLines) << foot.band.where;
        } else {
            EXPECT_EQ(line, LineHeight);
        }
    }
    player.Screenshot("guild/raid-ranking-tall");
    // The window size is shared, so it goes back to the usual one once the screenshot is taken.
    Screen::Resize(1280, 720);
    player.Step(2);
}

TEST_F(GuildRaidWindows, ARankingThatCameBeforeTheLobbysFirstFrameIsShown)
{
    ReceiveGuild(GUILD_MEMBER);
    // Opens the lobby without OpenLobby, whose frames would let the window start before the reply
    // arrives.
    lobby = Open<UIPanelGuildLobby>("GUILD_LOBBY");
    lobby->InitGuildLobby();
    // On loopback the reply to the lobby's own request can arrive within the frame that opened it.
    auto ack = P_GUILD_RAID_TOP_RANK_ACK::CreateBuilder().SetRank(2).SetScore(500);
    ack.AddRankList(
        S_GUILD_RAID_RANK::CreateBuilder().SetRank(1).SetGuid(21).SetName("Ironclad").SetSymbol(1).SetScore(900));
    ack.AddRankList(
        S_GUILD_RAID_RANK::CreateBuilder().SetRank(2).SetGuid(4).SetName("Lanterns").SetSymbol(3).SetScore(500));
    // No frame has run yet, so the window has to keep this ranking and draw it once it starts.
    OrvexRPGNetwork::Deliver(ack.Build());
    player.Step(2);
    EXPECT_EQ(ShownOf<UIGuildRaidRankItem>("m_txtGuildName").Count(), 3) << "the own line and both guilds";
    EXPECT_EQ(TextOf("UIGuildRaidRankItem", "m_txtGuildName", 1), "Ironclad");
}

/// A guild's name too long for its line takes a second one at its own size, in the list as on the own guild's line
/// above it, where the list once shrank it to two thirds of its neighbours' size and then cut it to a few letters; so
/// it does on the small windows whose hall stands its three panels side by side, where at 864x648 "Vanguard" broke.
TEST_F(GuildRaidWindows, ARankingsLongNameTakesASecondLineAtItsOwnSize)
{
    ReceiveGuild(GUILD_MEMBER);
    OpenLobby();
    auto ack = P_GUILD_RAID_TOP_RANK_ACK::CreateBuilder().SetRank(1).SetScore(1200);
    ack.AddRankList(S_GUILD_RAID_RANK::CreateBuilder()
                        .SetRank(1)
                        .SetGuid(21)
                        .SetName("Ironclad Vanguard")
                        .SetSymbol(1)
                        .SetScore(1200));
    ack.AddRankList(
        S_GUILD_RAID_RANK::CreateBuilder().SetRank(2).SetGuid(4).SetName("Lanterns").SetSymbol(3).SetScore(900));
    OrvexRPGNetwork::Deliver(ack.Build());
    // The reply came once, before the loop, so the same lines must lay themselves out again at
    // each size.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{864, 648}, std::pair{900, 700}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        player.Step(2);
        const auto names = ByField("UIGuildRaidRankItem", "m_txtGuildName").Shown();
        ASSERT_EQ(names.Count(), 3) << "the own line and both guilds";
        for (const auto& node : names) {
            const auto name = node->GetComponent<Label>();
            SCOPED_TRACE(name->text());
            // A tenth of shrinking is let pass; the checks after it look for the other ways to
            // spoil a name: running out of its box, breaking inside a word and being cut.
            EXPECT_GE(name->shownFontSize(), 0.9f * float(name->fontSize()));
            EXPECT_FALSE(name->overflows());
            EXPECT_FALSE(name->splitsWord());
            // Wanting more width than the node has is no fault in itself, as a wrapped name does
            // so too; it counts as cut when the label also ends in an ellipsis.
            const bool isCut = name->ellipsis() && name->preferredWidth() > node->size().x;
            EXPECT_FALSE(isCut);
        }
    }
    Screen::Resize(1280, 720);
    player.Step(2);
    player.Screenshot("guild/raid-ranking-long-name");
}

TEST_F(GuildRaidWindows, TheStandingsSortByDamageAndShowItsShareOfTheBoss)
{
    // A share of exactly 100 or more drops its decimals, as in "125%", while one just below keeps
    // them even when they round up: 99.999 shows as "100.00%". The last damage, 2 to the power 33,
    // does not fit in 32 bits.
    const struct {
        int64_t damage;
        float percent;
        const char* shown;
    } formats[] = {{1'234, 12.34f, "1,234(12.34%)"},
                   {4'000, 100.0f, "4,000(100%)"},
                   {5'000, 125.0f, "5,000(125%)"},
                   {0, 0.0f, "0(0.00%)"},
                   {int64_t(1) << 33, 99.999f, "8,589,934,592(100.00%)"}};
    for (const auto& each : formats)
        EXPECT_EQ(UIGuildRaidMemberItem::FormatDamage(each.damage, each.percent), each.shown);

    // The boss has 20,000 health left of 100,000, and the shares expected below are of the full
    // amount: 50,000 damage is 50%.
    OpenTheFirstBossReady(20'000);
    using Record = P_GUILD_RAID_MEMBER_ACK::Types::S_MEMBER_RAID_INFO;
    const auto record = [](int64_t guid, int64_t damage) {
        return Record::CreateBuilder().SetGuid(guid).SetAccrueDamage(damage).Build();
    };
    // Member 99 has left the guild: his line goes, and keeps its place. A second reply replaces the lines.
    const auto standings = P_GUILD_RAID_MEMBER_ACK::CreateBuilder()
                               .SetResult(RC_SUCCESS)
                               .AddMemberRaidList(record(Me, 12'500))
                               .AddMemberRaidList(record(99, 60'000))
                               .AddMemberRaidList(record(11, 50'000))
                               .AddMemberRaidList(record(12, 25'000))
                               .Build();
    OrvexRPGNetwork::Deliver(standings);
    // Draws the first reply's lines, so that the same reply again would leave six lines if it
    // added to them instead of replacing them.
    player.Step(1);
    OrvexRPGNetwork::Deliver(standings);
    // The member lines stand behind this toggle, so their labels cannot be read before the tap.
    player.Tap(ByMethod("UIPanelGuildRaidReady.OnChangedToggleMember"));
    player.Step(2);
    const List<std::string> expected = {"50,000(50.00%)", "25,000(25.00%)", "12,500(12.50%)"};
    for (int index = 0; index < expected.Count(); ++index)
        EXPECT_EQ(TextOf("UIGuildRaidMemberItem", "m_txtRaidPoint", index), expected[index]);
    EXPECT_EQ(ShownOf<UIGuildRaidMemberItem>("m_txtRaidPoint").Count(), 3);
    // By damage the places are member 99 with 60,000, then 11, 12 and the player with 12,500. The
    // lines in second and third place show no number label, so the first one visible is the
    // player's 4.
    EXPECT_EQ(TextOf("UIGuildRaidMemberItem", "m_txtNumber"), "4") << "the fourth place, after the one who left";
    player.Screenshot("guild/raid-members");
}

TEST_F(GuildRaidWindows, TheReadyScreenDropsDownedHeroesAndOffersTheDaysRevivals)
{
    for (const int hero : {Tavi, Maren, Pip})
        UserManager::AddCharacter(hero);
    UserManager::UserCrystal().Value(100);
    // Zero raid health marks the hero as downed. It has to be saved before the ready screen opens,
    // because opening it is what takes her out of the team.
    UserManager::DicUserCharacters().Get(Maren)->SaveGuildRaidHP(0);
    const auto deck = AdventureDeck::GetDeck(AdventureDeck::DECK_NO::GUILD_RAID);
    ASSERT_TRUE(deck);
    // Fills the first three places of the raid team, with the downed hero in the middle so that
    // her removal leaves a gap rather than a shorter end.
    for (const auto& [slot, hero] : List<std::pair<int, int>>{{0, Tavi}, {1, Maren}, {2, Pip}})
        deck->RequestEditDeck(DeckSaveData::CreateSaveData(deck, slot, hero));

    const auto ready = OpenTheFirstBossReady();
    ASSERT_TRUE(ready);
    // Empty places hold no positive uid, so the filter leaves the standing heroes in their order.
    EXPECT_EQ(deck->charUIDs().FindAll([](int64_t uid) { return uid > 0; }), (List<int64_t>{Tavi, Pip}));
    player.Screenshot("guild/raid-ready");

    QueuedRequests::Take();
    player.Tap(ByMethod("UIPanelGuildRaidReady.OnClickStartRaid"));
    const auto starts = QueuedRequests::TakeOf<P_GUILD_RAID_START_REQ>();
    ASSERT_EQ(starts.size(), 1u);
    // The request lists the heroes without the gap that Maren left.
    EXPECT_EQ(starts[0].KestrelListList(), (List<int>{Tavi, Pip}));
    EXPECT_EQ(starts[0].MonsterId(), 1);

    const auto iconOf = [](const char* path) { return AssetManager::LoadAsset<Sprite>(path); };
    // The day's revivals go from free to paid to none. A revivedAgo of -1 is sent as time 0, for
    // no revival; 60 means a minute before Stamp, which has to fall on the same day for the first
    // revival to count as used.
    const struct {
        const char* name;
        int revivedAgo;
        int paid;
        bool usable;
        const char* icon;
    } cases[] = {
        {"never revived", -1, 0, true, UIPanelGuildRaidReady::PATH_ICON_REFRESH},
        {"free revival used today", 60, 0, true, UIPanelGuildRaidReady::PATH_ICON_CRYSTAL},
        {"both used today", 60, 1, false, UIPanelGuildRaidReady::PATH_ICON_REFRESH},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ReceiveRaids({Raid(1, 1, 60'000)}, each.revivedAgo < 0 ? 0 : Stamp - each.revivedAgo, each.paid);
        // Setting the window up again makes it read the revival state just delivered. The requests
        // that this sends are dropped below, so that revivals alone are counted.
        ready->InitWindow(1);
        player.Step(2);
        QueuedRequests::Take();
        EXPECT_EQ(ready->isReviveEnable(), each.usable);
        EXPECT_EQ(SeesField("UIPanelGuildRaidReady", "m_objDisableReviveBtn"), !each.usable);
        EXPECT_EQ(SeesField("UIPanelGuildRaidReady", "m_txtReviveRemainTime"), each.revivedAgo >= 0);
        EXPECT_EQ(ByField("UIPanelGuildRaidReady", "m_imgReviveBtnIcon").Shown()[0]->GetComponent<Image>()->sprite(),
                  iconOf(each.icon));
        // Calls the handler directly, so the case with the shut button can reach its notice too.
        ready->OnClickMemberRevive();
        player.Step(2);
        const auto revivals = QueuedRequests::TakeOf<P_GUILD_RAID_KESTREL_REVIVAL_REQ>();
        if (each.revivedAgo < 0) {
            ASSERT_EQ(revivals.size(), 1u) << "the free one without a question";
            EXPECT_TRUE(revivals[0].IsFreeRevival());
            // The free revival opens no popup, so there is nothing to answer. Its request gets no
            // reply, and the next case delivers its own state.
            continue;
        }
        EXPECT_TRUE(revivals.empty());
        if (each.usable) {
            // Until the player agrees to the price nothing may be sent; the check above ran before
            // this answer.
            player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
            player.Step(2);
            EXPECT_EQ(QueuedRequests::TakeOf<P_GUILD_RAID_KESTREL_REVIVAL_REQ>().size(), 1u) << "after the question";
        } else {
            EXPECT_TRUE(player.Sees(ByText("No revival is possible now.")));
            // Closes the notice, which would otherwise still stand in front of the steps that
            // follow.
            player.Tap(ByMethod("UIPopup.OnClickOkEvent"));
            player.Step(2);
        }
    }

    // Nobody left standing: the start asks nothing of the server.
    for (const auto& [uid, hero] : UserManager::DicUserCharacters())
        hero->SaveGuildRaidHP(0);
    // Sets the screen up again with all heroes downed, which empties the team before the start is
    // tried.
    ready->InitWindow(1);
    player.Step(2);
    QueuedRequests::Take();
    ready->OnClickStartRaid();
    player.Step(2);
    EXPECT_TRUE(QueuedRequests::TakeOf<P_GUILD_RAID_START_REQ>().empty());
    EXPECT_TRUE(player.Sees(ByText("Put at least one standing hero in the raid team.")));
}

/// Each of the ready screen's buttons draws its icon beside its word in every shape and language, where the revival's
/// refresh icon lay on the first letter of the French "Ranimer".
TEST_F(GuildRaidWindows, TheReadyScreensButtonsDrawTheirIconsBesideTheirWords)
{
    const auto ready = OpenTheFirstBossReady();
    ASSERT_TRUE(ready);
    // Runs once for each screen shape. It compares the icons with the drawn letters rather than
    // the label's box, since a box may reach beyond its word and lie under an icon that touches no
    // letter.
    const auto beside = [&](int, int) {
        int icons = 0;
        for (const auto& button : ready->node()->GetComponentsInChildren<Button>()) {
            const auto word = button->node()->GetComponentInChildren<Label>();
            if (!word || word->plainText().empty())
                continue;
            const Rect ink = OnScreen(*word->node(), word->InkArea());
            for (const auto& icon : button->node()->GetComponentsInChildren<Image>()) {
                // The button's own image is its background and lies under the word by design, and
                // images inside the label belong to the word itself.
                if (icon->node() == button->node() || icon->node()->IsChildOf(word->node()))
                    continue;
                ++icons;
                EXPECT_FALSE(Canvas::ScreenRectOf(*icon->node()).Overlaps(ink))
                    << "an icon lies on \"" << word->plainText() << "\"";
            }
        }
        // Without this count the check would pass if no icon were found at all.
        EXPECT_GE(icons, 2) << "the team's and the revival's";
    };
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH}) {
        SCOPED_TRACE(ToText(language));
        StringData::currentLanguage(language);
        // The texts are set up again so that they take the language just chosen.
        ready->InitWindow(1);
        player.Step(2);
        player.ScreenshotShapes(Concat("guild/raid-ready-", ToText(language)),
                                {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}}, beside);
    }
    // The language is shared by all windows, so later tests need English back.
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

TEST_F(GuildRaidWindows, BothStartButtonsAskNothingOnceTheGuildsModelIsGone)
{
    const auto ready = OpenTheFirstBossReady();
    ASSERT_TRUE(ready);
    // Opens the team screen for the same slot 1, whose start button is a second way to send the
    // raid start.
    ASSERT_TRUE(Places::OpenGuildRaidTeamSet(1));
    const auto team = UIWindowManager::Find<UIPanelTeamSet>(WindowNames::TEAM_SETTING_WINDOW_NAME);
    ASSERT_TRUE(team);

    Destroy(GuildManager::Instance()->node());
    // The destroyed node goes with the next frame; the check after it makes sure that the manager
    // is really gone before the buttons are tried.
    player.Step(1);
    ASSERT_FALSE(GuildManager::Instance());
    QueuedRequests::Take();
    // Both handlers must cope with a null GuildManager: they return without a crash and send no
    // start.
    ready->OnClickStartRaid();
    team->OnClickStartGuildRaid();
    EXPECT_TRUE(QueuedRequests::TakeOf<P_GUILD_RAID_START_REQ>().empty());
}

} // namespace

} // namespace orvex
