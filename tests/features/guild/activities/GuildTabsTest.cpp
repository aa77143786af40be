/*
 * Plays the guild lobby's quest, reward, trade, buff and attendance views against made-up server
 * replies. The fixture's constructor installs a guild of two; a test opens the lobby, taps its way
 * to a view, delivers acknowledgements through OrvexRPGNetwork and reads what the labels show.
 * Requests caused by taps gather in QueuedRequests, which is emptied where older ones would blur a
 * count. Times are offsets from Stamp, and where a countdown is compared to the second, the server
 * clock is set and the panel refreshed by hand just before.
 */
#include "features/guild/UIPanelGuildLobby.h"
#include "features/guild/activities/UIGuildQuestItem.h"
#include "features/guild/activities/UIGuildTradeReqItem.h"
#include "features/guild/activities/UIPanelGuildBuff.h"
#include "features/guild/activities/UIPanelGuildQuest.h"
#include "features/guild/activities/UIPanelGuildTrade.h"
#include "features/guild/activities/UIPopupGuildAttendInfo.h"
#include "features/guild/activities/UIPopupGuildReward.h"
#include "features/guild/activities/UIPopupGuildTradeItemReq.h"
#include "foundation/ServerClock.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "protocol/guild/Guild.h"
#include "protocol/guild/GuildExchange.h"
#include "protocol/guild/GuildQuest.h"
#include "protocol/guild/GuildShop.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "state/social/GameUser.h"
#include "tables/records/account/UserExpData.h"
#include "tests/support/QueuedRequests.h"
#include "tests/support/SocialWindowTest.h"

namespace orvex {

namespace {

using enum EGuildMemberGrade;
using enum EQuestState;

// The player's fellow member in the guild. Stranger, below, turns up in the server's lists without
// being a member, which shows how the windows treat somebody who is no longer in the guild.
constexpr int64_t Friend = 11;
constexpr int64_t Stranger = 99;
constexpr int Hour = 3'600;
constexpr int Day = 86'400;
/// Of the sample tables: five days to play, one to confirm and one to rest.
constexpr int PlayingEndsBeforePeriodEnd = 2 * Day;
constexpr int TradeItem = 500010001;

// The search is handed over as a function, so it can run when the target is used and find
// components made after the target was. It takes in hidden components as well; callers narrow the
// result with Shown().
template <class T>
Target ByComponent()
{
    return {ClassName(typeid(T)), [] {
                return SceneManager::FindComponents<T>(true).Map([](const Handle<T>& found) { return found->node(); });
            }};
}

// GoogleTest builds a new fixture for each test, so the guild is received again before every test
// body and the lobby has one to show.
class GuildTabs : public SocialWindowTest {
protected:
    GuildTabs() { ReceiveGuild(); }

    // Both members joined two days ago, which puts the player past the first day, on which the
    // lobby blocks its tabs. The five who attended yesterday decide the tier that the attendance
    // test expects.
    static void ReceiveGuild()
    {
        auto basics = S_GUILD_BASIC_INFO::CreateBuilder().SetGuid(4).SetName("Lanterns").SetSymbol(3).SetIntro("");
        basics.SetType(EGuildType::EGT_PUBLIC_AUTH).SetJoinExp(0).SetCountryCode(76);
        basics.SetMemberCount(2).SetMaxMemberCount(30);
        auto guild = P_GUILD_INFO_ACK::Types::S_MY_GUILD_INFO::CreateBuilder().SetGuildBasicInfo(basics);
        guild.SetMasterGuid(Me).SetCreateTime(Stamp - 10 * Day).SetYesterdayAttendanceCount(5).SetNotice("");
        guild.SetMasterChangeTime(Stamp - 5 * Day).SetImpeachEndTime(0).SetTodayAttendanceCount(2);
        guild.SetAttendanceTime(Stamp).SetRaidStamina(20).SetRaidTopScore(0);
        auto ack = P_GUILD_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetMyGuildInfo(guild);
        // Ash's nickname carries markup on purpose: the trade tests look for the tags as plain
        // characters in the row and in the list of givers.
        for (const auto& [guid, nick, grade] :
             {std::tuple{Me, "Wren", GUILD_MASTER}, {Friend, "<i>Ash</i>", GUILD_MEMBER}}) {
            // Each record starts as a copy of the player's own and changes what tells the members
            // apart. Experience is what the record holds, so the level is converted.
            auto user = GameUser::PlayerBasicInfo().ToBuilder().SetGuid(guid).SetNick(nick).SetLastLoginTime(Stamp);
            ack.AddGuildMemberList(S_GUILD_MEMBER_INFO::CreateBuilder()
                                       .SetBasicInfo(user.SetExp(UserExpData::LevelToExp(20)))
                                       .SetGrade(grade)
                                       .SetJoinTime(Stamp - 2 * Day)
                                       .SetAttendanceTime(0));
        }
        GuildManager::Instance()->ReceivedGuildInfo(ack.Build());
        // Drops whatever requests the reply set off, so that a test counts its own.
        QueuedRequests::Take();
    }

    static std::string TextOf(const Handle<Label>& label) { return label->text(); }

    // Gives the component of the first shown node, or null if none is shown, so a caller checks
    // the handle before relying on it.
    template <class T>
    static Handle<T> Shown()
    {
        const auto found = ByComponent<T>().Shown();
        return found.IsEmpty() ? nullptr : found[0]->template GetComponent<T>();
    }

    // Reads the first shown match where several rows share the field. A label that is not shown
    // gives an empty string, so the comparison fails with a message rather than on an index.
    static std::string LabelOf(const std::string& cls, const std::string& field)
    {
        const auto shown = ByField(cls, field).Shown();
        return shown.IsEmpty() ? "" : shown[0]->GetComponent<Label>()->text();
    }

    /// The period's quests, the first started `startedAgo` seconds ago with `count` done.
    static void ReceiveQuests(int periodEndIn, int count, int cancelIn)
    {
        auto ack = P_GUILD_QUEST_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS);
        // The period's end is two days after the end of play. With periodEndIn at three days, play
        // has one day left; at anything under two days it is over.
        ack.SetGuildQuestId(1).SetTotalPoint(150).SetQuestEndTime(Stamp + periodEndIn);
        // The points add up to the total of 150. The player comes first with the fewer points, so
        // the test can see that the manager sorts the list.
        for (const auto& [guid, points] : {std::pair{Me, 60}, {Friend, 90}})
            ack.AddMemberQuestList(
                P_GUILD_QUEST_INFO_ACK::Types::S_MEMBER_QUEST_INFO::CreateBuilder().SetGuid(guid).SetPoint(points));
        // Quest 1 runs, quest 2 was cancelled and quests 3 to 5 wait. All five share one cancel
        // time, which a negative cancelIn puts in the past.
        for (int number = 1; number <= 5; ++number) {
            ack.AddQuestList(S_MY_GUILD_QUEST_INFO::CreateBuilder()
                                 .SetQuestId(number)
                                 .SetQuestCount(number == 1 ? count : 0)
                                 .SetQuestState(number == 1   ? QUEST_START
                                                : number == 2 ? QUEST_CANCEL
                                                              : QUEST_WAIT)
                                 .SetQuestCancelTime(Stamp + cancelIn));
        }
        OrvexRPGNetwork::Deliver(ack.Build());
    }
};

/// The chosen tab stays in sight of the line of tabs, which scrolls on a narrow phone: after a resize to one, and when
/// code chooses it, as the hub's raid button does; where the line was left at its start with the tab past its end.
TEST_F(GuildTabs, TheChosenTabStaysInSightOfTheLineOfTabs)
{
    const auto lobby = ShowLobby();
    constexpr int Buffs = 5;
    constexpr int Raid = 3;
    player.Tap(ByField("UIPanelGuildLobby", "m_arrToggle", Buffs));
    player.ScreenshotShapes("guild/lobby-chosen-tab", {{432, 768, "narrow"}}, [&](int, int) {
        EXPECT_TRUE(player.CanTap(ByField("UIPanelGuildLobby", "m_arrToggle", Buffs))) << "after the resize";
        const Target first = ByField("UIPanelGuildLobby", "m_arrToggle", 0);
        // Going back to the first tab takes the line to its start, so the raid tab has to be
        // brought into sight by the choice from code and not by an earlier scroll.
        player.ScrollTo(first);
        player.Tap(first);
        lobby->OnClickRaid();
        player.Step(2);
        EXPECT_TRUE(player.CanTap(ByField("UIPanelGuildLobby", "m_arrToggle", Raid))) << "chosen by code";
    });
}

TEST_F(GuildTabs, TheQuestTabShowsThePeriodTheCurrentQuestAndTheMembersByPoints)
{
    ShowLobby();
    // The period ends in three days and 59 s. Less the two days that follow play, one day and 59 s
    // remain, which the countdown below shows as 1d 00:00:59.
    ReceiveQuests(PlayingEndsBeforePeriodEnd + Day + 59, 1, Hour);
    player.Tap(InWindow("GUILD_LOBBY", ByMethod("UIPanelGuildLobby.OnToggleValueChange_Quest")));
    player.Step(2);

    // Every listed quest is blocked while one runs, the current one's own entry too.
    EXPECT_EQ(ByMethod("UIGuildQuestItem.OnClickStart").Shown().Count(), 0);
    // The steps above let time pass, so the clock is put back to Stamp and the panel refreshed at
    // once; otherwise the exact seconds would drift.
    OrvexRPGNetwork::SetServerTime(Stamp);
    Shown<UIPanelGuildQuest>()->UpdateRemainTime();
    EXPECT_EQ(LabelOf("UIPanelGuildQuest", "m_txtEndRemainTime"), "1d 00:00:59");
    const auto current =
        ByField("UIPanelGuildQuest", "m_currGuildQuestItem").Shown()[0]->GetComponent<UIGuildQuestItem>();
    current->UpdateRemainTime();
    EXPECT_EQ(LabelOf("UIGuildQuestItem", "m_txtRemainTime"), "01:00:00");
    // The cancel time is still an hour away.
    EXPECT_FALSE(player.CanTap(ByMethod("UIPanelGuildQuest.OnClickCancle")));
    const auto members = ByComponent<UIGuildQuestMemberItem>().Shown();
    ASSERT_EQ(members.Count(), 3) << "the player's own and the two of the list";
    // The player's own row is marked as the player's, apart from everybody's list, which holds the player too.
    const auto headings = InWindow("GUILD_LOBBY", ByText("Your points")).Shown();
    ASSERT_EQ(headings.Count(), 1);
    const auto mine = ByField("UIPanelGuildQuest", "m_currMyGuildMemberItem").Shown()[0];
    const auto list = ByField("UIPanelGuildQuest", "m_gridMemberItemRoot").Shown()[0];
    // Screen rectangles run upwards, so the greater y stands higher. The order checked from the
    // top is the heading, the player's own row, the members' heading and the list.
    const auto top = [](const Handle<Node>& node) { return Canvas::ScreenRectOf(*node).max().y; };
    EXPECT_TRUE(top(headings[0]) > top(mine) && top(mine) > top(ByText("Members' points").Shown()[0]) &&
                top(ByText("Members' points").Shown()[0]) > top(list));
    // Ash's 90 points go ahead of the player's 60, although the reply named the player first.
    EXPECT_EQ(GuildManager::Instance()->m_lstQuestMember[0]->lGuid, Friend) << "sorted by points";
    // The first shown row is the player's own, hence 60 and not the 90 that leads the sorted list.
    EXPECT_EQ(LabelOf("UIGuildQuestMemberItem", "m_txtCount"), "60/300");
    player.Screenshot("guild/quests");

    // The cancel button once the hour has passed; a count beyond the target shows the target.
    OrvexRPGNetwork::SetServerTime(Stamp + Hour);
    // No refresh is called here: within the second the panel has to notice the new time by itself.
    player.Wait(1);
    EXPECT_TRUE(player.CanTap(ByMethod("UIPanelGuildQuest.OnClickCancle")));
    OrvexRPGNetwork::SetServerTime(Stamp);
    ReceiveQuests(PlayingEndsBeforePeriodEnd + Day, 7, -Hour);
    player.Step(2);
    EXPECT_TRUE(player.Sees(ByMethod("UIPanelGuildQuest.OnClickComplete")));
    EXPECT_EQ(LabelOf("UIGuildQuestItem", "m_txtProgress"), "3/3");
    player.Tap(ByMethod("UIPanelGuildQuest.OnClickComplete"));
    // Taken by type, so other requests that the tap may cause do not disturb the count.
    const auto sent = QueuedRequests::TakeOf<P_GUILD_QUEST_REWARD_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].QuestId(), 1);

    // Outside the playing term the current slot stays empty; in the break only the countdown shows.
    ReceiveQuests(PlayingEndsBeforePeriodEnd - 10, 0, -Hour);
    // The period ends in two days less ten seconds, so play ended ten seconds ago and the day of
    // confirming has begun.
    player.Wait(1);
    EXPECT_FALSE(player.Sees(ByMethod("UIPanelGuildQuest.OnClickComplete")));
    EXPECT_EQ(LabelOf("UIPanelGuildQuest", "m_txtEndRemainTime"), "The results are being counted.");
    // Less than a day is left, which is the day of rest: 86,400 - 30 = 86,370 s, or 23:59:30.
    ReceiveQuests(Day - 30, 0, -Hour);
    OrvexRPGNetwork::SetServerTime(Stamp);
    Shown<UIPanelGuildQuest>()->UpdateRemainTime();
    player.Step(1);
    EXPECT_TRUE(player.Sees(ByField("UIPanelGuildQuest", "m_objGuildQuestEmpty")));
    EXPECT_EQ(LabelOf("UIPanelGuildQuest", "m_txtStartRemainTime"), "New quests in 23:59:30");
    player.Screenshot("guild/quests-break");

    // Its end asks for the next period at once, although the last request is recent.
    QueuedRequests::Take();
    // The period was to end at Stamp + Day - 30, so this is 30 s past it.
    OrvexRPGNetwork::SetServerTime(Stamp + Day);
    Shown<UIPanelGuildQuest>()->UpdateRemainTime();
    EXPECT_EQ(QueuedRequests::TakeOf<P_GUILD_QUEST_INFO_REQ>().size(), 1u);
}

TEST_F(GuildTabs, TheRewardPopupShowsEachStepAgainstTheGuildsPoints)
{
    // The quests arrive before the lobby opens, so the popup has to draw on what the manager kept
    // of the reply.
    ReceiveQuests(PlayingEndsBeforePeriodEnd + Day, 0, Hour);
    ShowLobby();
    player.Tap(InWindow("GUILD_LOBBY", ByMethod("UIPanelGuildLobby.OnToggleValueChange_Quest")));
    player.Tap(ByMethod("UIPanelGuildLobby.OnClickReward"));
    const auto popup = Shown<UIPopupGuildReward>();
    ASSERT_TRUE(popup);
    // The left number stops at the step's own target: 150 points read 100/100 at the first step
    // and 150/300 at the second.
    List<std::string> progress;
    for (const auto& node : ByField("UIGuildQuestRewardItem", "m_txtPointProgress").Shown())
        progress.Add(node->GetComponent<Label>()->text());
    // Steps at 100, 300, 600, 1000 and 1500 points; the guild has 150.
    EXPECT_EQ(progress, (List<std::string>{"100/100", "150/300", "150/600", "150/1000", "150/1500"}));
    EXPECT_EQ(LabelOf("UIPopupGuildReward", "m_txtMissionPoint"), "150");
    EXPECT_EQ(ByComponent<UIItemIcon>().Shown().Count(), 15);
    player.Screenshot("guild/quest-rewards");
}

TEST_F(GuildTabs, TheTradeTabShowsTheOwnRequestAndNumbersTheMembersRequests)
{
    auto list = P_GUILD_EXCHANGE_LIST_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetType(2);
    using Entry = P_GUILD_EXCHANGE_LIST_ACK::Types::S_GUILD_EXCHANGE_REQUEST;
    // The player's own request: two units given and none collected yet, which the tab shows as (2)
    // and, after collecting, as (0).
    list.AddRequestList(
        Entry::CreateBuilder().SetGuid(Me).SetItemId(TradeItem).SetGiveCount(2).SetReceiveCount(0).SetEndTime(Stamp +
                                                                                                              Hour));
    // Stands before the friend's entry, so the numbering has to pass over it: Ash's row is number
    // 1 although it is third in the reply.
    list.AddRequestList(
        Entry::CreateBuilder().SetGuid(Stranger).SetItemId(TradeItem).SetGiveCount(0).SetReceiveCount(0).SetEndTime(
            Stamp + Hour));
    list.AddRequestList(Entry::CreateBuilder()
                            .SetGuid(Friend)
                            .SetItemId(TradeItem + 1)
                            .SetGiveCount(1)
                            .SetReceiveCount(0)
                            .SetEndTime(Stamp + 2 * Hour));
    // The player holds a single unit of what Ash asks for, enough for one donation.
    UserManager::AddItem(TradeItem + 1, TradeItem + 1, 1, false, false);
    ShowLobby();
    player.Tap(InWindow("GUILD_LOBBY", ByMethod("UIPanelGuildLobby.OnToggleValueChange_Trade")));
    OrvexRPGNetwork::Deliver(list.Build());
    player.Step(2);

    EXPECT_TRUE(player.Sees(ByText("(2)")));
    const auto rows = ByComponent<UIGuildTradeMember>().Shown();
    ASSERT_EQ(rows.Count(), 1) << "the stranger has left the guild";
    EXPECT_EQ(LabelOf("UIGuildTradeMember", "m_txtNumber"), "1");
    // The requester's nickname as he wrote it.
    List<std::string> rowTexts;
    // plainText is compared, since the question is what the reader sees: the tags of the nickname
    // must still be there as characters.
    for (const auto& label : rows[0]->GetComponentsInChildren<Label>())
        rowTexts.Add(label->plainText());
    EXPECT_TRUE(rowTexts.Exists([](const std::string& text) { return text.ends_with(" <i>Ash</i>"); }))
        << Text::Join(" | ", rowTexts);
    EXPECT_TRUE(player.Sees(ByText("02:00:00 left")));
    EXPECT_TRUE(player.Sees(ByText("1/6")));
    player.Screenshot("guild/trade");

    // The last unit held goes; the row can give no more.
    player.Tap(ByMethod("UIGuildTradeMember.OnClickDonate"));
    const auto sent = QueuedRequests::TakeOf<P_GUILD_EXCHANGE_GIVE_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ReceiveGuid(), Friend);
    // The acknowledgement brings no totals, so both numbers below come from the client's own
    // counting: 1 + 1 given makes 2/6, and 1 - 1 leaves 0 held.
    OrvexRPGNetwork::Deliver(P_GUILD_EXCHANGE_GIVE_ACK::CreateBuilder()
                                 .SetResult(EResultCode::RC_SUCCESS)
                                 .SetReceiveGuid(Friend)
                                 .SetGuildCoin(5)
                                 .SetItemId(TradeItem + 1)
                                 .Build());
    player.Step(1);
    EXPECT_TRUE(player.Sees(ByText("2/6")));
    EXPECT_EQ(LabelOf("UIGuildTradeMember", "m_txtMyHaveState"), "0");
    // At 2 of 6 the request is still open, so it is the empty stock that turns the donate button
    // off.
    EXPECT_FALSE(rows[0]->GetComponent<UIGuildTradeMember>()->memberInfo()->isRecvComplete());
    EXPECT_FALSE(ByField("UIGuildTradeMember", "m_btnDonate").Shown()[0]->GetComponent<Button>()->interactable());

    // Collecting shows who gave.
    player.Tap(ByMethod("UIPanelGuildTrade.OnClickRecvGetItem"));
    // Clears the request to collect before its answer is delivered.
    QueuedRequests::Take();
    OrvexRPGNetwork::Deliver(
        P_GUILD_EXCHANGE_RECEIVE_ACK::CreateBuilder()
            .SetResult(EResultCode::RC_SUCCESS)
            .AddGiverList(
                P_GUILD_EXCHANGE_RECEIVE_ACK::Types::S_GUILD_EXCHANGE_GIVER::CreateBuilder().SetGuid(Friend).SetCount(
                    1))
            .AddGiverList(
                P_GUILD_EXCHANGE_RECEIVE_ACK::Types::S_GUILD_EXCHANGE_GIVER::CreateBuilder().SetGuid(Stranger).SetCount(
                    1))
            .SetReceiveItemId(TradeItem)
            .SetReceiveCount(2)
            .Build());
    player.Step(2);
    EXPECT_TRUE(player.Sees(ByText("<i>Ash</i> gave 1")));
    // The giver's guid matches no member, so the line goes without a name.
    EXPECT_TRUE(player.Sees(ByText("A former member gave 1")));
    EXPECT_TRUE(player.Sees(ByText("(0)")));
    // One unit from each giver enters the inventory.
    EXPECT_EQ(UserManager::GetItemCount(TradeItem), 2);
    player.Screenshot("guild/trade-givers");
}

TEST_F(GuildTabs, TheItemPopupListsTheGradesAndAsksBeforeARequest)
{
    ShowLobby();
    player.Tap(InWindow("GUILD_LOBBY", ByMethod("UIPanelGuildLobby.OnToggleValueChange_Trade")));
    // A reply without requests: the player has none of his own running, so the time left reads
    // zero.
    OrvexRPGNetwork::Deliver(
        P_GUILD_EXCHANGE_LIST_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetType(2).Build());
    player.Step(2);
    EXPECT_TRUE(player.Sees(ByText("00:00:00 left")));
    player.Tap(ByMethod("UIPanelGuildTrade.OnClickTradeRequest"));
    const auto popup = Shown<UIPopupGuildTradeItemReq>();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->gradeGroups().Count(), 3);
    // The sample tables give each of the three grades two items to ask for.
    for (const auto& [grade, group] : popup->gradeGroups())
        EXPECT_EQ(group->itemCount(), 2) << grade;
    EXPECT_TRUE(player.Sees(ByText("Grade 3 materials")));
    player.Screenshot("guild/trade-items");

    // A tap on an item brings up the question; the request is looked for after the answer yes, and
    // exactly one must have gone out.
    player.Tap(InWindow("GUILD_LOBBY", ByMethod("UIItemIcon.OnClickItem")));
    player.Screenshot("guild/trade-ask");
    const auto title = ByField("UIPopup", "txtTitleText").Shown();
    ASSERT_FALSE(title.IsEmpty());
    EXPECT_EQ(title[0]->GetComponent<Label>()->text(), "Ask for an item");
    player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
    const auto sent = QueuedRequests::TakeOf<P_GUILD_EXCHANGE_REQUEST_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ItemId(), TradeItem);
    // A confirmed request also closes the list of items.
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(GuildTabs, TheBuffTabShowsTheBonusTheTimeLeftAndThePurchases)
{
    ShowLobby();
    player.Tap(InWindow("GUILD_LOBBY", ByMethod("UIPanelGuildLobby.OnToggleValueChange_Buff")));
    // Opening the tab asks the server for the running buffs, once.
    EXPECT_EQ(QueuedRequests::Take().size(), 1u);
    auto info = P_GUILD_BUFF_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS);
    // The reply names buff 1 alone. The icons of buffs that it leaves out read "Not active", as
    // the second one does below.
    info.AddBuffList(
        P_GUILD_BUFF_INFO_ACK::Types::S_GUILD_BUFF::CreateBuilder().SetBuffId(1).SetBuffEndTime(Stamp + 2 * Day));
    OrvexRPGNetwork::Deliver(info.Build());
    player.Step(2);

    const auto panel = Shown<UIPanelGuildBuff>();
    ASSERT_TRUE(panel && panel->icons());
    EXPECT_EQ(panel->icons()->Count(), 5);
    // No icon has been tapped, so this is the buff that the panel chooses by itself on opening.
    EXPECT_EQ(LabelOf("UIPanelGuildBuff", "m_txtItemName"), "War Drums +10%");
    EXPECT_EQ(LabelOf("UIPanelGuildBuff", "m_txtPrice"), "100");
    const auto remain = ByField("UIGuildBuffIcon", "m_txtRemainTime").Shown();
    EXPECT_EQ(remain[0]->GetComponent<Label>()->text(),
              Format("{0} left", StringData::FormatTimeCount(2 * Day, StringData::TIME_FORMAT::DAY)));
    EXPECT_EQ(remain[1]->GetComponent<Label>()->text(), "Not active");

    // Buying with too few crystals offers the shop; with the price exactly, it asks and buys.
    UserManager::crystalServer(99);
    UserManager::ApplyUserCrystal();
    player.Tap(ByMethod("UIPanelGuildBuff.OnClickBuy"));
    // 99 crystals against a price of 100: no purchase may go out.
    EXPECT_TRUE(QueuedRequests::Take().empty());
    // Dismisses the shop's offer, which would otherwise stand over the buy button.
    player.Back();
    UserManager::crystalServer(100);
    UserManager::ApplyUserCrystal();
    player.Tap(ByMethod("UIPanelGuildBuff.OnClickBuy"));
    EXPECT_TRUE(player.Sees(ByText("Buy War Drums +10% for 100 Crystals?")));
    player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
    const auto sent = QueuedRequests::TakeOf<P_GUILD_BUFF_BUY_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].BuffId(), 1);
    // The purchase moves the end by 14,400 s, four hours, and uses up the whole balance: 100 - 100
    // = 0.
    OrvexRPGNetwork::Deliver(P_GUILD_BUFF_BUY_ACK::CreateBuilder()
                                 .SetResult(EResultCode::RC_SUCCESS)
                                 .SetBuffId(1)
                                 .SetBuffEndTime(Stamp + 2 * Day + 14'400)
                                 .SetUseGem(100)
                                 .Build());
    player.Step(2);
    EXPECT_EQ(UserManager::UserCrystal(), 0);
    EXPECT_EQ(ByComponent<UIGuildBuffLog>().Shown().Count(), 1);
    // The acknowledgement carries no nickname, so the log's line takes the buyer's from the
    // client's side.
    EXPECT_EQ(LabelOf("UIGuildBuffLog", "m_txtUserNick"), "Wren");
    player.Screenshot("guild/buffs");
}

TEST_F(GuildTabs, TheAttendanceTiersShowTheOneThatYesterdayReached)
{
    ShowLobby();
    player.Tap(ByMethod("UIPanelGuildLobby.OnClickAttendanceHelp"));
    const auto slots = ByComponent<UIGuildAttendInfoSlot>().Shown();
    ASSERT_EQ(slots.Count(), 4);
    // Cut-offs 0, 3, 10 and 20; five attended yesterday.
    const struct {
        // Full strength marks the one tier in force; the tiers below and above it are dimmed
        // alike.
        float alpha;
        bool reached;
        // How far the attendance has come from this tier's cut-off to the next. Five lie between 3
        // and 10, so the second tier shows (5 - 3) / (10 - 3) = 2/7; the first is full, the third
        // not begun. The last has no next cut-off and hides its gauge, which the empty value
        // stands for.
        std::optional<float> progress;
        // The highest tier reached pays, and it alone: the first is reached as well, yet does not
        // pay on top.
        bool paysToday;
    } cases[] = {{0.6f, true, 1.0f, false},
                 {1, true, 2.0f / 7.0f, true},
                 {0.6f, false, 0, false},
                 {0.6f, false, std::nullopt, false}};
    for (int index = 0; index < slots.Count(); ++index) {
        SCOPED_TRACE(index);
        const auto& slot = slots[index];
        EXPECT_FLOAT_EQ(slot->GetComponentInChildren<GroupOpacity>()->alpha(), cases[index].alpha);
        // Hidden labels and gauges are searched too, so that the checks can tell a part that is
        // switched off from one that is missing.
        const auto check = slot->GetComponentsInChildren<Label>(true);
        const auto gauge = slot->GetComponentInChildren<Slider>(true);
        EXPECT_EQ(gauge->node()->activeSelf(), cases[index].progress.has_value());
        if (cases[index].progress)
            EXPECT_FLOAT_EQ(gauge->value(), *cases[index].progress);
        EXPECT_FALSE(check.IsEmpty());
        EXPECT_EQ(check.Exists([](const Handle<Label>& label) {
            return label->text() == "Pays today" && label->node()->activeInHierarchy();
        }),
                  cases[index].paysToday);
    }
    // The first tier pays one reward, the others two.
    EXPECT_EQ(slots[0]->GetComponentsInChildren<UIItemIcon>().Count(), 1);
    EXPECT_EQ(slots[1]->GetComponentsInChildren<UIItemIcon>().Count(), 2);
    player.Screenshot("guild/attendance-rewards");
}

} // namespace

} // namespace orvex
