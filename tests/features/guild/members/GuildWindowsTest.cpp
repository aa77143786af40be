/*
 * Plays the guild's lobby, search, country choice, founding, editing, member and applicant windows
 * against made-up server replies. Tests that need a guild call ReceiveGuild, which installs one
 * through GuildManager; the search tests fill their list with DeliverSearch. They then tap, or
 * call a window's handlers, step the player so that the layout follows, and read labels, screen
 * rectangles and the requests in QueuedRequests. The screen's size and the server clock are
 * shared, so tests that call Screen::Resize end at 1280 by 720.
 */
#include "features/guild/UIPanelGuildLobby.h"
#include "features/guild/members/UIGuildBasicInfo.h"
#include "features/guild/members/UIPanelGuildJoin.h"
#include "features/guild/members/UIPanelGuildJoinItem.h"
#include "features/guild/members/UIPanelGuildMember.h"
#include "features/guild/members/UIPanelGuildMemberItem.h"
#include "features/guild/members/UIPanelGuildMemberList.h"
#include "features/guild/members/UIPopupGuildCountrySelect.h"
#include "features/guild/members/UIPopupGuildCreate.h"
#include "features/guild/members/UIPopupGuildMemberInfo.h"
#include "features/guild/members/UIPopupGuildRequestList.h"
#include "features/guild/raid/UIPanelGuildRaid.h"
#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "protocol/guild/Guild.h"
#include "protocol/guild/GuildMembership.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "state/social/GameUser.h"
#include "tables/records/account/UserExpData.h"
#include "tests/support/QueuedRequests.h"
#include "tests/support/ScreenFaults.h"
#include "tests/support/SocialWindowTest.h"

#include <limits>

namespace orvex {

namespace {

using enum EGuildMemberGrade;
using enum EGuildType;
using enum EResponseType;

constexpr int Day = 86'400;

class GuildWindows : public SocialWindowTest {
protected:
    // Copies the player's own record and changes what a test needs. The record holds experience,
    // so the level is converted to it.
    static S_USER_BASIC_INFO User(int64_t guid, const std::string& nick, int level = 20, int lastLogin = Stamp)
    {
        return GameUser::PlayerBasicInfo()
            .ToBuilder()
            .SetGuid(guid)
            .SetNick(nick)
            .SetExp(UserExpData::LevelToExp(level))
            .SetLastLoginTime(lastLogin)
            .Build();
    }

    // One row of the member list as a test writes it. Guid and grade are given each time; the rest
    // defaults to level 20 and a login just now, so a test states only what it is about.
    struct Member {
        int64_t guid;
        EGuildMemberGrade grade;
        int level = 20;
        int lastLogin = Stamp;
    };

    /// The player's guild with these members (the player is number 7), joined two days ago unless said otherwise.
    static auto Basics(int guid, const std::string& name, int members)
    {
        // Returns the builder and not the finished message, so a caller can still change a field,
        // as the test of a newly founded guild does with the words of introduction.
        auto basics = S_GUILD_BASIC_INFO::CreateBuilder().SetGuid(guid).SetName(name).SetIntro("Warm and bright");
        basics.SetSymbol(3).SetType(EGT_PUBLIC_AUTH).SetJoinExp(0).SetCountryCode(76);
        basics.SetMemberCount(members).SetMaxMemberCount(30);
        return basics;
    }

    // The defaults describe the quiet case: no vote against the master is running, and all joined
    // two days ago, past the first day on which the lobby blocks its tabs. Tests of that first day
    // pass 3, a joining three seconds ago. Calling it again stands for a fresh reply about the
    // guild.
    static void ReceiveGuild(const List<Member>& members, int impeachEnd = 0, int joinedAgo = 2 * Day)
    {
        const auto basics = Basics(4, "Lanterns", members.Count());
        auto guild = P_GUILD_INFO_ACK::Types::S_MY_GUILD_INFO::CreateBuilder().SetGuildBasicInfo(basics);
        guild.SetMasterGuid(Me)
            .SetCreateTime(Stamp - 10 * Day)
            .SetNotice("Raid at nine")
            .SetMasterChangeTime(Stamp - 5 * Day);
        guild.SetImpeachEndTime(impeachEnd).SetTodayAttendanceCount(2).SetYesterdayAttendanceCount(5);
        guild.SetAttendanceTime(Stamp).SetRaidStamina(20).SetRaidTopScore(1234);
        auto ack = P_GUILD_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetMyGuildInfo(guild);
        for (const Member& member : members) {
            auto record = S_GUILD_MEMBER_INFO::CreateBuilder().SetAttendanceTime(0).SetJoinTime(Stamp - joinedAgo);
            // The player is Wren and the others are named by number, as Member11, so that a
            // failure tells who is meant.
            const std::string nick = member.guid == Me ? "Wren" : Concat("Member", member.guid);
            ack.AddGuildMemberList(
                record.SetBasicInfo(User(member.guid, nick, member.level, member.lastLogin)).SetGrade(member.grade));
        }
        GuildManager::Instance()->ReceivedGuildInfo(ack.Build());
        // Requests set off by the reply itself are dropped, so that the counts in the tests are of
        // what follows.
        QueuedRequests::Take();
    }

    /// The shapes in which a tab's first day is judged.
    static inline const std::vector<WindowShape> FirstDayShapes{{1280, 720}, {720, 1280}, {432, 768}, {2560, 1080}};

    /// The words of the lock that the lobby's tab shows on the player's first day in the guild, if it shows them.
    static Handle<Label> FirstDayWords(int tab)
    {
        // Uses find() and not Shown(), so the tab's contents are found whether or not the tab is
        // the chosen one.
        const Handle<Node> contents = ByField("UIPanelGuildLobby", "m_arrToggleContents", tab).find()[0];
        for (const Handle<Node>& overlay : BlockOverlays()) {
            const auto words = overlay->GetComponentInChildren<Label>();
            // The overlays of all tabs lie in one list, with covers and count-downs among them.
            // The one wanted is active, lies within this tab's contents and carries exactly these
            // words.
            if (words && overlay->activeInHierarchy() && overlay->IsChildOf(contents) &&
                words->text() == "Open to you after your first day in the guild")
                return words;
        }
        // Null where the tab shows no such lock; callers assert on it before they measure.
        return nullptr;
    }

    /// Every block overlay that the lobby's layout binds, on whatever tab it stands.
    static List<Handle<Node>> BlockOverlays() { return ByEntries("UIPanelGuildLobby", "m_arrObjBlockContents").find(); }

    /// Where the lock, its words and its count-down stand on the screen.
    static Rect FirstDayLock(const Label& words)
    {
        // Starts with the words and widens the rectangle by every node beside them under the same
        // parent, so a part that sticks out on any side counts.
        Rect shown = Canvas::ScreenRectOf(*words.node());
        for (const auto& part : words.node()->parent()->children())
            shown = shown.Union(Canvas::ScreenRectOf(*part));
        return shown;
    }

    /// How far right of the tab's own edge its leftmost shown word stands, the first day's band apart.
    static float ContentInset(int tab)
    {
        // May be called only while the tab shows its first-day lock, as the lock's parent is read
        // to leave the band out. Hidden and empty labels are passed over too: nothing of them can
        // be seen at the edge.
        const Handle<Node> contents = ByField("UIPanelGuildLobby", "m_arrToggleContents", tab).find()[0];
        const Handle<Label> words = FirstDayWords(tab);
        float leftmost = std::numeric_limits<float>::max();
        for (const auto& label : contents->GetComponentsInChildren<Label>()) {
            const Node& node = *label->node();
            if (node.activeInHierarchy() && !label->text().empty() && !node.IsChildOf(words->node()->parent()))
                leftmost = std::min(leftmost, Canvas::ScreenRectOf(node).x);
        }
        return leftmost - Canvas::ScreenRectOf(*contents).x;
    }

    bool Sees(const std::string& window, const std::string& cls, const std::string& field) const
    {
        return player.Sees(InWindow(window, ByField(cls, field)));
    }

    /// The texts of the window's shown labels.
    static List<std::string> Texts(const std::string& window)
    {
        List<std::string> texts;
        for (const auto& node : ByWindow(window).Shown()) {
            for (const auto& label : node->GetComponentsInChildren<Label>()) {
                if (label->node()->activeInHierarchy())
                    texts.Add(label->text());
            }
        }
        return texts;
    }

    // Compares a label's whole raw text, so markup such as a size tag belongs in the expected
    // string.
    static bool Shows(const std::string& window, const std::string& text) { return Texts(window).Contains(text); }

    // Gives the first shown match, and an empty string where none is shown. An expected empty text
    // is therefore met by a hidden label as well as by an empty one.
    static std::string TextOf(const std::string& cls, const std::string& field)
    {
        const auto shown = ByField(cls, field).Shown();
        return shown.IsEmpty() ? "" : shown[0]->GetComponent<Label>()->text();
    }
};

TEST_F(GuildWindows, TheLobbyShowsTheGuildTheMasterAndTheAttendance)
{
    ReceiveGuild({{Me, GUILD_MASTER}, {11, GUILD_SUB_MASTER}, {12, GUILD_MEMBER}});
    // Kept to ask the window itself about its block, beside what its labels show.
    const auto lobby = ShowLobby();
    EXPECT_EQ(TextOf("UIGuildBasicInfo", "m_txtGuildName"), "Lanterns");
    EXPECT_EQ(TextOf("UIPanelGuildLobby", "m_txtMasterName"), "Wren");
    EXPECT_EQ(TextOf("UIPanelGuildLobby", "m_txtAttendanceToday"), "2");
    EXPECT_EQ(TextOf("UIPanelGuildLobby", "m_txtAttendanceYesterday"), "5");
    EXPECT_EQ(TextOf("UIPanelGuildLobby", "m_txtGuildRaidTopScore"), "1,234") << "grouped as the ranking's scores";
    // Two days after joining, the contents are open.
    EXPECT_FALSE(lobby->isBlockContents());
    EXPECT_TRUE(player.Sees(InWindow("GUILD_LOBBY", ByText("Symbol"))));
    EXPECT_FALSE(player.Sees(InWindow("GUILD_LOBBY", ByText("Vote out the master")))) << "not to the master";
    player.Screenshot("guild/lobby");
}

TEST_F(GuildWindows, AGuildFoundedAfterLeavingAnotherShowsItsOwnDatesScoreAndWords)
{
    ReceiveGuild({{Me, GUILD_MEMBER}, {11, GUILD_MASTER}});
    ShowLobby();
    // The guild was founded ten days before Stamp: from 20 February, ten days in a February of 28
    // lead to 2 March, the day that the newly founded guild shows further down.
    ASSERT_EQ(TextOf("UIPanelGuildLobby", "m_txtGuildDate"), "2026-02-20");
    ASSERT_EQ(TextOf("UIPanelGuildLobby", "m_txtGuildRaidTopScore"), "1,234");
    // The guild read again is the same guild: its words stand through the refresh.
    ReceiveGuild({{Me, GUILD_MEMBER}, {11, GUILD_MASTER}});
    // A step after the second reply, so the lobby has taken it in before the words are read.
    player.Step();
    EXPECT_EQ(TextOf("UIGuildBasicInfo", "m_txtGuildNotice"), "Raid at nine") << "after a refresh";
    EXPECT_EQ(TextOf("UIGuildBasicInfo", "m_txtGuildIntro"), "Warm and bright");
    EXPECT_EQ(TextOf("UIPanelGuildLobby", "m_txtGuildRaidTopScore"), "1,234");

    // Leaving has to take effect in a step of its own before the next guild arrives; the lobby is
    // then opened a second time.
    GuildManager::Instance()->SetGuildLeave(false);
    player.Step();
    // Only the basic record is handed over, without notice, dates or raid score. Whatever the
    // lobby shows of these must be the new guild's own and no remainder of the Lanterns, whose
    // notice and 1,234 it showed a moment ago.
    GuildManager::Instance()->CreateGuild(Basics(9, "Newcomers", 1).SetIntro("").Build());
    ShowLobby();
    EXPECT_EQ(TextOf("UIGuildBasicInfo", "m_txtGuildName"), "Newcomers");
    EXPECT_EQ(TextOf("UIGuildBasicInfo", "m_txtGuildIntro"), "") << "none was written";
    EXPECT_EQ(TextOf("UIGuildBasicInfo", "m_txtGuildNotice"), "");
    EXPECT_EQ(TextOf("UIPanelGuildLobby", "m_txtGuildDate"), "2026-03-02") << "the day of founding";
    EXPECT_EQ(TextOf("UIPanelGuildLobby", "m_txtMasterDate"), "2026-03-02");
    EXPECT_EQ(TextOf("UIPanelGuildLobby", "m_txtGuildRaidTopScore"), "0") << "the new guild has fought no raid";

    // Joined next, a guild shows its own notice in the kept lobby.
    GuildManager::Instance()->SetGuildLeave(false);
    player.Step();
    ReceiveGuild({{Me, GUILD_MEMBER}, {11, GUILD_MASTER}});
    ShowLobby();
    EXPECT_EQ(TextOf("UIGuildBasicInfo", "m_txtGuildNotice"), "Raid at nine") << "after joining";
    EXPECT_EQ(TextOf("UIPanelGuildLobby", "m_txtGuildRaidTopScore"), "1,234");
}

TEST_F(GuildWindows, AtMidnightTheAttendanceRollsAndThePlayerMayAttendAgain)
{
    ReceiveGuild({{Me, GUILD_MASTER}, {11, GUILD_MEMBER}});
    // The player attends today: the reply's 2 becomes 3 and the box is locked.
    GuildManager::Instance()->CheckAttendanceToday(VornDefines::GetDateTime(Stamp));
    ShowLobby();
    EXPECT_EQ(TextOf("UIPanelGuildLobby", "m_txtAttendanceToday"), "3");
    EXPECT_TRUE(Sees("GUILD_LOBBY", "UIPanelGuildLobby", "m_objAttendanceLock"));

    // Rounds Stamp down to a whole day and adds one, which gives the next midnight in the clock's
    // own count. With 40,000 s of the day gone, for example, it lies 46,400 s ahead.
    const int midnight = Stamp - Stamp % Day + Day;
    // One second before midnight nothing may change yet.
    OrvexRPGNetwork::SetServerTime(midnight - 1);
    player.Step();
    EXPECT_EQ(TextOf("UIPanelGuildLobby", "m_txtAttendanceToday"), "3");
    // One second after it, today's 3 moves over to yesterday, in place of the 5 from the reply,
    // and today starts at 0 with the lock gone. No new reply is delivered, so the lobby rolls the
    // day over by itself.
    OrvexRPGNetwork::SetServerTime(midnight + 1);
    player.Step();
    EXPECT_EQ(TextOf("UIPanelGuildLobby", "m_txtAttendanceToday"), "0");
    EXPECT_EQ(TextOf("UIPanelGuildLobby", "m_txtAttendanceYesterday"), "3");
    EXPECT_FALSE(Sees("GUILD_LOBBY", "UIPanelGuildLobby", "m_objAttendanceLock"));
}

TEST_F(GuildWindows, OnTheFirstDayTheAttendanceBoxSaysThatItOpensAfterIt)
{
    // The player joined three seconds ago, so 86,400 - 3 = 86,397 s of the first day remain, which
    // the cover shows as 23:59:57.
    ReceiveGuild({{Me, GUILD_MEMBER}, {11, GUILD_MASTER}}, 0, 3);
    const auto lobby = ShowLobby();
    ASSERT_TRUE(lobby->isBlockContents());
    // The words above the box name the first day, and the box's cover counts down to its end, over the lock that
    // names the next attendance.
    List<Handle<Node>> shown;
    List<std::string> texts;
    // The first two of the bound overlays belong to the attendance box: the words and then the
    // cover with its count-down. The expected texts below depend on this order.
    for (const int index : {0, 1}) {
        const auto each = InWindow("GUILD_LOBBY", ByField("UIPanelGuildLobby", "m_arrObjBlockContents", index)).Shown();
        ASSERT_EQ(each.Count(), 1) << index;
        shown.Add(each[0]);
        for (const auto& label : each[0]->GetComponentsInChildren<Label>())
            texts.Add(label->text());
    }
    EXPECT_EQ(texts, (List<std::string>{"Open to you after your first day in the guild", "23:59:57"}));
    // The cover hangs under the same parent as the lock of the next attendance, so it lies over
    // the box itself.
    EXPECT_TRUE(shown[1]->IsChildOf(ByField("UIPanelGuildLobby", "m_objAttendanceLock").Shown()[0]->parent()));
    // The words keep their size in every shape, wrapped within the panel, where in the box they shrank to its edges.
    const auto words = shown[0]->GetComponent<Label>();
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{432, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        player.Step(2);
        // Equal sizes mean that the label was not shrunk to fit; the next check makes sure that
        // the words were not cut off instead.
        EXPECT_EQ(words->shownFontSize(), float(words->fontSize()));
        EXPECT_FALSE(words->overflows());
    }
    Screen::Resize(1280, 720);
    player.Step(2);
    player.Screenshot("guild/attendance-first-day");
}

/// On the first day the raid tab's lock, its words and its count-down stand over one slot of the board at most, in
/// every shape, where in the middle of the tab they stood over the seam between the two slots, half over each.
TEST_F(GuildWindows, OnTheFirstDayTheRaidTabsLockStandsClearOfTheSeamBetweenItsSlots)
{
    ReceiveGuild({{Me, GUILD_MEMBER}, {11, GUILD_MASTER}}, 0, 3);
    ShowLobby();
    const int raid = ToInt(UIPanelGuildLobby::EToggleType::RAID);
    player.Tap(ByField("UIPanelGuildLobby", "m_arrToggle", raid));
    // Hidden boards are searched too and then sorted out, and the assertion on the count makes
    // sure that just one is measured.
    const auto boards = SceneManager::FindComponents<UIPanelGuildRaid>(true).FindAll(
        [](const Handle<UIPanelGuildRaid>& each) { return each->node()->activeInHierarchy(); });
    ASSERT_EQ(boards.Count(), 1);
    const Handle<Node> board = boards[0]->node();
    const Handle<Label> words = FirstDayWords(raid);
    ASSERT_TRUE(words) << "the raid tab names no first day";
    player.ScreenshotShapes("guild/raid-first-day", FirstDayShapes, [&](int, int) {
        // Measured afresh in each shape, since every resize lays the lock out anew; the handle to
        // the words stays the same.
        const Rect shown = FirstDayLock(*words);
        // Counts the children of the board that the lock touches, each taken as a slot. A lock
        // across the seam would touch two.
        int slots = 0;
        for (const auto& slot : board->children())
            slots += shown.Overlaps(Canvas::ScreenRectOf(*slot)) ? 1 : 0;
        EXPECT_LE(slots, 1);
        EXPECT_FALSE(words->overflows());
    });
}

/// On the first day the trade, quest and buff tabs say so, with the lock and its count-down, clear of every word and
/// control of the dimmed tab, in every shape, where in the middle of the tab they stood over its lists and buttons.
TEST_F(GuildWindows, OnTheFirstDayTheOtherTabsLockStandsClearOfTheirWordsAndControls)
{
    ReceiveGuild({{Me, GUILD_MEMBER}, {11, GUILD_MASTER}}, 0, 3);
    ShowLobby();
    using enum UIPanelGuildLobby::EToggleType;
    for (const auto& [tab, name] : {std::pair{TRADE, "trade"}, std::pair{QUEST, "quest"}, std::pair{BUFF, "buff"}}) {
        SCOPED_TRACE(name);
        player.Tap(ByField("UIPanelGuildLobby", "m_arrToggle", ToInt(tab)));
        const Handle<Label> words = FirstDayWords(ToInt(tab));
        ASSERT_TRUE(words) << "the tab names no first day";
        const Handle<Node> contents = ByField("UIPanelGuildLobby", "m_arrToggleContents", ToInt(tab)).find()[0];
        player.ScreenshotShapes(Concat("guild/", name, "-first-day"), FirstDayShapes, [&](int, int) {
            const Rect lock = FirstDayLock(*words);
            // Passes over hidden nodes and the lock's own parts, which would of course overlap
            // themselves. The node's path in the message tells which control is covered.
            const auto expectClear = [&](const Node& node) {
                if (node.activeInHierarchy() && !node.IsChildOf(words->node()->parent()))
                    EXPECT_FALSE(lock.Overlaps(Canvas::ScreenRectOf(node))) << node.path();
            };
            for (const auto& label : contents->GetComponentsInChildren<Label>()) {
                // An empty label shows nothing, so its rectangle may lie under the lock.
                if (!label->text().empty())
                    expectClear(*label->node());
            }
            for (const auto& button : contents->GetComponentsInChildren<Button>())
                expectClear(*button->node());
            EXPECT_FALSE(words->overflows());
        });
    }
}

/// Once the first day is over no tab shows the lock's band or dims its content, where showing a tab showed its first
/// child, the band, which stood on the trade, quest and buff tabs with no count-down over live controls.
TEST_F(GuildWindows, PastTheFirstDayNoTabShowsTheLockOrTheDim)
{
    ReceiveGuild({{Me, GUILD_MEMBER}, {11, GUILD_MASTER}});
    const auto lobby = ShowLobby();
    ASSERT_FALSE(lobby->isBlockContents());
    using enum UIPanelGuildLobby::EToggleType;
    // Looks at the overlays of every tab each time, not just the chosen one's, so one left active
    // anywhere is found.
    const auto noneShown = [](int, int) {
        for (const auto& each : BlockOverlays())
            EXPECT_FALSE(each->activeInHierarchy()) << each->path();
    };
    for (const auto tab : {INFO, MEMBER, TRADE, RAID, QUEST, BUFF}) {
        SCOPED_TRACE(ToInt(tab));
        player.Tap(ByField("UIPanelGuildLobby", "m_arrToggle", ToInt(tab)));
        player.ScreenshotShapes(tab == TRADE ? "guild/trade-later" : "", {{1280, 720}, {432, 768}}, noneShown);
    }
}

/// On the first day every tab's words stand at least as far in from the panel's edge as the raid tab's, where the
/// quest and trade tabs stood their headings and the quest list flush against it.
TEST_F(GuildWindows, OnTheFirstDayEveryTabKeepsTheRaidTabsInset)
{
    ReceiveGuild({{Me, GUILD_MEMBER}, {11, GUILD_MASTER}}, 0, 3);
    ShowLobby();
    using enum UIPanelGuildLobby::EToggleType;
    // The wide shape comes last, so each round of measuring leaves the screen at 1280 by 720.
    const std::pair<int, int> shapes[] = {{432, 768}, {1280, 720}};
    // Each tab is chosen on the wide window, whose strip shows every tab, and then judged in each shape.
    const auto insetsOf = [&](UIPanelGuildLobby::EToggleType tab) {
        Screen::Resize(1280, 720);
        player.Step(2);
        player.Tap(ByField("UIPanelGuildLobby", "m_arrToggle", ToInt(tab)));
        List<float> insets;
        for (const auto& [width, height] : shapes) {
            Screen::Resize(width, height);
            player.Step(2);
            insets.Add(ContentInset(ToInt(tab)));
        }
        return insets;
    };
    // Measured once, before the others, as the yardstick: index 0 holds the narrow shape's inset
    // and index 1 the wide one's, in the order of shapes.
    const List<float> raid = insetsOf(RAID);
    for (const auto& [tab, name] : {std::pair{TRADE, "trade"}, std::pair{QUEST, "quest"}, std::pair{BUFF, "buff"}}) {
        SCOPED_TRACE(name);
        const List<float> insets = insetsOf(tab);
        for (int shape = 0; shape < 2; ++shape) {
            SCOPED_TRACE(Format("{0}x{1}", shapes[shape].first, shapes[shape].second));
            // The yardstick itself must be above zero, or a tab flush with the edge would pass the
            // next check. The half unit there allows for rounding.
            EXPECT_GT(raid[shape], 0.0f);
            EXPECT_GE(insets[shape], raid[shape] - 0.5f) << "the buff tab's words stand further in, past its icons";
        }
    }
}

TEST_F(GuildWindows, TheMemberCaptionCountsMembersAgainstThirty)
{
    List<Member> members{{Me, GUILD_MASTER}};
    // Thirty members, numbers 11 to 40, besides the player make 31, one over the maximum. The
    // caption gives the true count and does not cut it to 30.
    for (int64_t guid = 11; guid < 41; ++guid)
        members.Add({guid, GUILD_MEMBER});
    ReceiveGuild(members);
    ShowLobby();
    EXPECT_TRUE(Shows("GUILD_LOBBY", "Members <size=16>31/30</size>"));
}

TEST_F(GuildWindows, AMemberMayImpeachAMasterWhoHasBeenAwayForMoreThanAWeek)
{
    // A week is 604,800 s. Exactly a week away is not yet enough, and one second more is. The
    // third case, a minute, follows the one with the offer and shows that the button goes away
    // again.
    const struct {
        int awaySeconds;
        bool offered;
    } cases[] = {{604'800, false}, {604'801, true}, {60, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.awaySeconds);
        ReceiveGuild({{Me, GUILD_MEMBER}, {11, GUILD_MASTER, 20, Stamp - each.awaySeconds}});
        ShowLobby();
        EXPECT_EQ(player.Sees(InWindow("GUILD_LOBBY", ByText("Vote out the master"))), each.offered);
        // Settings are not for a plain member, whatever the master's absence.
        EXPECT_FALSE(player.Sees(InWindow("GUILD_LOBBY", ByText("Settings"))));
    }
}

TEST_F(GuildWindows, AMissingOwnRecordBlocksTheLobbyAndItsCountDownDoesNotOverflow)
{
    // The list lacks the player's own record, so the time of joining is unknown and the lobby has
    // to stay blocked.
    ReceiveGuild({{11, GUILD_MASTER}});
    const auto lobby = ShowLobby();
    EXPECT_TRUE(lobby->isBlockContents());
    // Called directly, since the handler must refuse by itself and not rely on the cover to keep
    // taps away.
    lobby->OnClickAttendance();
    EXPECT_TRUE(QueuedRequests::Take().empty());

    // Covers the ends of the range: the latest date there is stops at the largest int, a date in
    // the past gives 0 and not a negative number, and a fraction is rounded up, so 1.2 s reads 2
    // and the count-down does not reach zero early.
    const struct {
        DateTime date;
        int seconds;
    } cases[] = {
        {DateTime::MaxValue, std::numeric_limits<int>::max()},
        {ServerClock::currentServerTime.AddSeconds(-5), 0},
        {ServerClock::currentServerTime.AddSeconds(1.2), 2},
        {ServerClock::currentServerTime.AddSeconds(86'400), 86'400},
    };
    for (const auto& each : cases)
        EXPECT_EQ(UIPanelGuildLobby::SecondsUntil(each.date), each.seconds);
}

TEST_F(GuildWindows, TheQuestTabIsMarkedOnlyOnceANewMembersBlockIsOver)
{
    // The player joined a minute ago, so the block ends at Stamp - 60 + Day.
    ReceiveGuild({{11, GUILD_MASTER}, {Me, GUILD_MEMBER}}, 0, 60);
    const auto guild = GuildManager::Instance();
    // Set by hand, as no quest reply is delivered here. Within the playing term, the block is what
    // holds the mark back.
    guild->m_ePlayingStatus = GuildManager::PlayingStatus::PLAYINGTERM;
    const auto lobby = ShowLobby();
    lobby->RefreshGuildQuestNew();
    EXPECT_TRUE(lobby->isBlockContents());
    EXPECT_FALSE(Sees("GUILD_LOBBY", "UIPanelGuildLobby", "m_ObjNewContents")) << "the tab is covered";

    // One second past the end of the block. RefreshGuildQuestNew is not called again, so the lobby
    // has to set the mark by itself when the block ends.
    OrvexRPGNetwork::SetServerTime(Stamp - 60 + Day + 1);
    player.Step();
    EXPECT_FALSE(lobby->isBlockContents());
    EXPECT_TRUE(Sees("GUILD_LOBBY", "UIPanelGuildLobby", "m_ObjNewContents"));
}

TEST_F(GuildWindows, TheCountrySelectionScrollsToTheRowOfTheChosenCountry)
{
    // The value is a scroll position with 1 at the top and 0 at the bottom, and the handle is its
    // share of the track. The middle row, 126 of 251, comes out close to a half.
    const struct {
        int position, count;
        float handle, value;
    } cases[] = {
        {1, 251, 0.2f, 1.0f},   // the first row stands at the top
        {251, 251, 0.2f, 0.0f}, // the last at the bottom
        {126, 251, 0.2f, 0.50498003f},
        {5, 251, 1.0f, 1.0f}, // a handle as long as the track leaves nothing to scroll
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.position);
        EXPECT_FLOAT_EQ(UIPopupGuildCountrySelect::ScrollValueFor(each.position, each.count, each.handle), each.value);
    }
    EXPECT_EQ(UIPopupGuildCountrySelect::GetCountry("France"), Country::France);
    // A name that is no country falls back to Global.
    EXPECT_EQ(UIPopupGuildCountrySelect::GetCountry("Atlantis"), Country::Global);

    // Starts on a country that neither opens the popup nor is picked, so an unchanged value tells
    // that the callback did not run.
    Country chosen = Country::ETC;
    const auto popup = Open<UIPopupGuildCountrySelect>("GUILD_COUNTRY_SELECT");
    popup->InitCountrySelect({Forever, [&](Country country) { chosen = country; }}, Country::Japan);
    player.Step(4);
    player.Screenshot("guild/countries");
    popup->OnClickConfirm();
    EXPECT_EQ(chosen, Country::Japan) << "confirming untouched gives back the start";
}

TEST_F(GuildWindows, ATapOnACountrysNameChoosesIt)
{
    Country chosen = Country::ETC;
    const auto popup = Open<UIPopupGuildCountrySelect>("GUILD_COUNTRY_SELECT");
    popup->InitCountrySelect({Forever, [&](Country country) { chosen = country; }}, Country::Global);
    player.Step(4);
    player.ScrollTo(ByText("France"));
    // Taps the middle of the name itself by its place on the screen, so the test fails if the
    // words do not pass the tap on to their row.
    player.TapAt(Canvas::ScreenRectOf(*ByText("France").Shown().First()).center());
    player.Tap(ByMethod("OnClickConfirm"));
    EXPECT_EQ(chosen, Country::France) << "a tap on the name left the country unchosen";
}

// A guild as the search reply lists it. The remainder keeps the symbol between 1 and 12: guild 30
// gets 30 % 12 + 1 = 7, and guild 12 gets 1.
S_GUILD_BASIC_INFO Found(int guid, const std::string& name, EGuildType type, int members = 5)
{
    return S_GUILD_BASIC_INFO::CreateBuilder()
        .SetGuid(guid)
        .SetName(name)
        .SetType(type)
        .SetSymbol(guid % 12 + 1)
        .SetJoinExp(0)
        .SetIntro("We raid")
        .SetCountryCode(0)
        .SetMemberCount(members)
        .SetMaxMemberCount(30)
        .Build();
}

// Sends the guilds in the order given, so a test can hand them over unsorted. A later delivery
// takes the place of the earlier list.
void DeliverSearch(const List<S_GUILD_BASIC_INFO>& guilds)
{
    auto reply = P_GUILD_SEARCH_ACK::CreateBuilder();
    for (const auto& guild : guilds)
        reply.AddSearchGuildList(guild);
    OrvexRPGNetwork::Deliver(reply.Build());
}

TEST_F(GuildWindows, TheSearchListsGuildsByIdAndIsHeldBackForThreeSeconds)
{
    Open<UIPanelGuildJoin>("GUILD_JOIN");
    player.Step(2);
    EXPECT_EQ(QueuedRequests::TakeOf<P_GUILD_SEARCH_REQ>().size(), 1u) << "an empty list asks at once";
    // Sent as 30, 7 and 12, so the expected order by number cannot come from the reply.
    DeliverSearch({Found(30, "Thirty", EGT_PUBLIC_AUTH), Found(7, "Seven", EGT_PUBLIC_FREE),
                   Found(12, "Twelve", EGT_PUBLIC_AUTH)});
    player.Step();
    const auto rows = ByField("UIPanelGuildJoinItem", "m_uiGuildBasicInfo").Shown();
    List<std::string> names;
    for (const auto& row : rows)
        names.Add(row->GetComponentInChildren<UIGuildBasicInfo>()->GetComponentsInChildren<Label>()[0]->text());
    EXPECT_EQ(names, (List<std::string>{"Seven", "Twelve", "Thirty"}));
    player.Screenshot("guild/join");

    // The window's own first request started the wait, so this tap and the one a second later are
    // both held back.
    player.Tap(ByText("Search"));
    player.Wait(1);
    player.Tap(ByText("Search"));
    EXPECT_TRUE(QueuedRequests::TakeOf<P_GUILD_SEARCH_REQ>().empty()) << "within 3 s of the last";
    // By now about 3.5 s have passed since the request on opening, but only 2.5 s since the last
    // tap. The next search goes out, so a tap that was held back does not start the wait anew.
    player.Wait(2.5f);
    player.Tap(ByText("Search"));
    EXPECT_EQ(QueuedRequests::TakeOf<P_GUILD_SEARCH_REQ>().size(), 1u);
}

/// The search's three tabs keep their words on one line at their size in every shape, scrolling sideways on a narrow
/// phone, where sharing its width broke "Invitations (0/10)" into two smaller lines; the last is reached and opens.
TEST_F(GuildWindows, TheSearchsTabsKeepTheirWordsWholeInEveryShapeAndEachIsInReach)
{
    Open<UIPanelGuildJoin>("GUILD_JOIN");
    player.Step(2);
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{720, 1280},
                                        std::pair{432, 768}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        player.Step(2);
        for (const char* tab : {"m_txtRequestCount", "m_txtInvitedCount"}) {
            const auto shown = ByField("UIPanelGuildJoin", tab).Shown();
            ASSERT_EQ(shown.Count(), 1) << tab;
            const auto label = shown[0]->GetComponent<Label>();
            // The label is shown at the size set for it, not shrunk to its tab.
            EXPECT_EQ(label->shownFontSize(), float(label->fontSize())) << label->plainText();
            // The width that the words want on one line must fit their box; the half unit allows
            // for rounding.
            EXPECT_LE(label->preferredWidth(), label->node()->size().x + 0.5f) << label->plainText() << " wraps";
        }
    }
    Screen::Resize(432, 768);
    player.Step(2);
    const Target invitations = ByMethod("UIPanelGuildJoin.OnClickInvitedList");
    // Scrolls only if the tab is out of reach, as the line may already show it.
    if (!player.CanTap(invitations))
        player.ScrollTo(invitations);
    player.Tap(invitations);
    EXPECT_TRUE(player.Sees(ByField("UIPanelGuildJoin", "m_objJoinInvited")));
    player.Screenshot("guild/join-narrow");
    Screen::Resize(1280, 720);
}

/// The chosen tab stays in sight of the line of tabs, which scrolls on a narrow phone, after a resize to one, where the
/// line was left at its start with the chosen tab past its end.
TEST_F(GuildWindows, TheSearchsChosenTabStaysInSightOfItsLineOfTabs)
{
    Open<UIPanelGuildJoin>("GUILD_JOIN");
    player.Step(2);
    const Target invitations = ByMethod("UIPanelGuildJoin.OnClickInvitedList");
    // Chosen on the wide window, where the tab is in reach, so the resize afterwards is what could
    // push it out of sight.
    player.Tap(invitations);
    Screen::Resize(432, 768);
    player.Step(2);
    const auto view = ByName("TabBar/ScrollView").Shown()[0]->GetComponent<ScrollView>();
    // Without a line longer than its view, the check below would hold whatever the window did.
    ASSERT_GT(view->content()->size().x, view->viewport()->size().x + 0.5f) << "the line scrolls";
    const Rect tab = Canvas::ScreenRectOf(*invitations.Shown()[0]);
    // The overlap equals the tab's own rectangle only if the tab lies wholly inside the view.
    EXPECT_EQ(tab.Intersection(Canvas::ScreenRectOf(*view->viewport())), tab) << "after the resize";
    Screen::Resize(1280, 720);
}

/// On a narrow phone the search's filters keep to one line that scrolls sideways, so that its list shows more than
/// two and a half guilds, where three lines of filters left it room for about two; each filter stays in reach.
TEST_F(GuildWindows, ANarrowPhonesSearchListsSeveralGuildsBelowItsFilters)
{
    Open<UIPanelGuildJoin>("GUILD_JOIN");
    player.Step(2);
    DeliverSearch({Found(1, "One", EGT_PUBLIC_FREE), Found(2, "Two", EGT_PUBLIC_AUTH),
                   Found(3, "Three", EGT_PUBLIC_FREE), Found(4, "Four", EGT_PUBLIC_AUTH),
                   Found(5, "Five", EGT_PUBLIC_FREE)});
    Screen::Resize(432, 768);
    player.Step(2);
    const auto view = ByField("UIGuildSearch", "m_gridGuilds").Shown()[0]->GetComponent<ScrollView>();
    // The field sits inside each row, so its parent is the row whose height is measured next.
    const auto rows = ByField("UIPanelGuildJoinItem", "m_uiGuildBasicInfo").Shown();
    ASSERT_EQ(rows.Count(), 5);
    // A row's height with 8 units for the gap to the next. For a row of 100 units, the view would
    // have to be at least 3 * 108 = 324 units high.
    const float row = rows[0]->parent()->size().y + 8;
    EXPECT_GE(view->viewport()->size().y, 3 * row) << "a guild's row is " << row << " units";
    for (const char* method : {"UIGuildSearch.OnClickPrevType", "UIGuildSearch.OnClickIncMaxMemberCount",
                               "UIGuildSearch.OnClickChangeCountry", "UIGuildSearch.OnClickSearchCondition"}) {
        // Every filter is to be usable, even if it has to be scrolled into sight first.
        const Target filter = ByMethod(method);
        if (!player.CanTap(filter))
            player.ScrollTo(filter);
        EXPECT_TRUE(player.CanTap(filter)) << method;
    }
    player.Screenshot("guild/join-filters-narrow");
    Screen::Resize(1280, 720);
}

/// The filters' search button stands whole in every shape: at the end of their line, where on a narrow phone it went on
/// past the line's edge under its mark, and in the middle under their two lines on a tall screen, where it stood right
/// over the name's search button at the end of the two. The name's search is the magnifier at its field's end, so that
/// the two never stand as one column of like buttons. The filters scroll only where a narrow phone's line cannot hold
/// them.
TEST_F(GuildWindows, TheTwoSearchButtonsStandApartWithTheirOwnFieldsInEveryShape)
{
    Open<UIPanelGuildJoin>("GUILD_JOIN");
    player.Step(2);
    // For each shape: whether the filters scroll, and whether the search button stands under them.
    // Only the tall 720 by 1280 puts it below, and only the narrow 432 by 768 scrolls.
    for (const auto& [width, height, scrolls, under] :
         {std::tuple{1280, 720, false, false}, std::tuple{1024, 768, false, false}, std::tuple{720, 1280, false, true},
          std::tuple{432, 768, true, false}, std::tuple{2560, 1080, false, false}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        player.Step(2);
        const auto shown = ByMethod("UIGuildSearch.OnClickSearchCondition").Shown();
        ASSERT_EQ(shown.Count(), 1);
        const Rect button = Canvas::ScreenRectOf(*shown[0]);
        const Rect line = Canvas::ScreenRectOf(*shown[0]->parent());
        // The button lies wholly inside its line if cutting it with the line's rectangle takes
        // nothing away.
        EXPECT_EQ(button.Intersection(line), button) << "the button passes its line's edge";
        EXPECT_TRUE(player.CanTap(shown[0]));
        const Handle<Node> filters = ByName("Filters/ScrollView").Shown()[0];
        const auto view = filters->GetComponent<ScrollView>();
        EXPECT_EQ(view->content()->size().x > view->viewport()->size().x + 0.5f, scrolls);
        const Rect filtersRect = Canvas::ScreenRectOf(*filters);
        if (under) {
            // Screen rectangles run up from the window's foot.
            EXPECT_LE(button.yMax(), filtersRect.yMin() + 0.5f) << "the button stands beside the filters";
            EXPECT_NEAR(button.center().x, filtersRect.center().x, 8) << "the button stands off the middle";
        } else {
            // Beside the filters means two things: to the right of their edge, and with its middle
            // within their height.
            EXPECT_GE(button.xMin(), filtersRect.xMax() - 0.5f) << "the button stands under the filters";
            EXPECT_TRUE(button.center().y > filtersRect.yMin() && button.center().y < filtersRect.yMax());
        }

        const auto byName = ByMethod("UIGuildSearch.OnClickSearchName").Shown();
        ASSERT_EQ(byName.Count(), 1);
        EXPECT_TRUE(player.CanTap(byName[0]));
        const Rect nameButton = Canvas::ScreenRectOf(*byName[0]);
        // Two spans overlap if each begins before the other ends: 100 to 200 and 150 to 250 do,
        // 100 to 200 and 220 to 300 do not.
        const bool sameColumn = nameButton.xMin() < button.xMax() && button.xMin() < nameButton.xMax();
        // Sharing a column is allowed as long as the widths differ by at least 8, for then the two
        // do not look alike.
        EXPECT_FALSE(sameColumn && std::abs(nameButton.width - button.width) < 8)
            << "the two search buttons stand as one column of like buttons";
    }
    Screen::Resize(720, 1280);
    player.Step(2);
    player.Screenshot("guild/join-filters-tall");
    Screen::Resize(1280, 720);
}

/// A guild by invitation only offers no join on its row, where its button stood as ready as an open guild's; the
/// others' rows stay ready, and one asked for from code still says why without asking.
TEST_F(GuildWindows, JoiningAGuildByInvitationOnlySaysSoWithoutAsking)
{
    Open<UIPanelGuildJoin>("GUILD_JOIN");
    player.Step(2);
    DeliverSearch({Found(2, "Open Door", EGT_PUBLIC_FREE), Found(3, "Ask First", EGT_PUBLIC_AUTH),
                   Found(4, "Closed Circle", EGT_PRIVATE)});
    player.Step();
    // Drops the search that opening the window sent, so the check at the end is about joining.
    QueuedRequests::Take();
    const auto joins = ByMethod("UIPanelGuildJoinItem.OnClickJoin").Shown();
    ASSERT_EQ(joins.Count(), 3);
    // Rows stand by guild number, so row 2 is guild 4, the closed one.
    for (const auto& [row, ready] : {std::pair{0, true}, std::pair{1, true}, std::pair{2, false}})
        EXPECT_EQ(joins[row]->GetComponent<Button>()->interactable(), ready) << "row " << row;
    player.Screenshot("guild/join-closed");
    // The same guild comes back open to applications: its row must not keep the button that was
    // off.
    DeliverSearch({Found(4, "Closed Circle", EGT_PUBLIC_AUTH)});
    player.Step();
    EXPECT_TRUE(ByMethod("UIPanelGuildJoinItem.OnClickJoin").Shown()[0]->GetComponent<Button>()->interactable())
        << "a row made anew follows its guild";
    DeliverSearch({Found(4, "Closed Circle", EGT_PRIVATE)});
    player.Step();
    // The handler is called directly, as the row's button is off and takes no tap. This is the way
    // in from code, which has to give the reason itself.
    ByField("UIPanelGuildJoinItem", "m_uiGuildBasicInfo")
        .Shown()[0]
        ->parent()
        ->GetComponent<UIPanelGuildJoinItem>()
        ->OnClickJoin();
    player.Step();
    EXPECT_TRUE(player.Sees(ByText("That guild is by invitation only.")));
    EXPECT_FALSE(player.Sees(ByText("Ask to join Closed Circle?")));
    EXPECT_TRUE(QueuedRequests::TakeOf<P_GUILD_JOIN_REQ>().empty());
}

TEST_F(GuildWindows, TheMemberConditionsStayWithinOneToThirtyAndCarryEachOther)
{
    Open<UIPanelGuildJoin>("GUILD_JOIN");
    player.Step(2);
    const auto search = ByField("UIPanelGuildJoin", "m_objSearch").Shown()[0]->GetComponent<UIGuildSearch>();
    search->SetMinMemberCount(20);
    search->SetMaxMemberCount(20);
    // Both bounds start at 20. Five steps up take the lower one to 25, and it pushes the upper one
    // along, so the range does not turn inside out.
    for (int press = 0; press < 5; ++press)
        search->OnClickIncMinMemberCount();
    EXPECT_EQ(std::pair(search->minMember(), search->maxMember()), std::pair(25, 25));
    search->SetMinMemberCount(5);
    search->SetMaxMemberCount(5);
    // The same the other way round: the upper bound goes from 5 to 3 and takes the lower one down
    // with it.
    search->OnClickDecMaxMemberCount();
    search->OnClickDecMaxMemberCount();
    EXPECT_EQ(std::pair(search->minMember(), search->maxMember()), std::pair(3, 3));
    // Forty presses are more than the whole range from 1 to 30, so both bounds are pressed on well
    // after they have reached their ends.
    for (int press = 0; press < 40; ++press) {
        search->OnClickDecMinMemberCount();
        search->OnClickIncMaxMemberCount();
    }
    EXPECT_EQ(std::pair(search->minMember(), search->maxMember()), std::pair(1, 30));

    search->OnClickPrevType();
    EXPECT_EQ(search->joinType(), EGT_NONE);
    // Three steps on from no condition do not arrive at the private type: the search stops
    // offering types before it.
    search->OnClickNextType();
    search->OnClickNextType();
    search->OnClickNextType();
    EXPECT_EQ(search->joinType(), EGT_PUBLIC_AUTH) << "a closed guild is no condition";
}

TEST_F(GuildWindows, AskingAnotherGuildWithdrawsThePendingApplicationFirst)
{
    const auto guild = GuildManager::Instance();
    // The player has already applied to guild 5.
    guild->AddRequestGuildList(Found(5, "Hollow", EGT_PUBLIC_AUTH));
    Open<UIPanelGuildJoin>("GUILD_JOIN");
    player.Step(2);
    DeliverSearch({Found(5, "Hollow", EGT_PUBLIC_AUTH), Found(9, "Harbor", EGT_PUBLIC_AUTH)});
    player.Step();
    QueuedRequests::Take();

    const auto rows = ByField("UIPanelGuildJoinItem", "m_uiGuildBasicInfo").Shown();
    // Rows stand by guild number, 5 and then 9, so the second one is Harbor. The assertion guards
    // that order before its handler is used.
    const auto harbor = rows[1]->parent()->GetComponent<UIPanelGuildJoinItem>();
    ASSERT_EQ(harbor->guildGuid(), 9);
    // Notes guild 9 as the one to ask next and sends the withdrawal from guild 5. The new
    // application has to wait for the server's answer, as the rest of the test shows.
    harbor->OnConfirmCancelExistRequest();
    const auto cancels = QueuedRequests::TakeOf<P_GUILD_JOIN_RESPONSE_REQ>();
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0].GuildGuid(), 5);
    EXPECT_EQ(cancels[0].ResponseType(), ERT_CANCEL);
    // The server's word that the player's application to guild 5 is withdrawn.
    const auto withdrawn = [] {
        OrvexRPGNetwork::Deliver(P_GUILD_JOIN_RESPONSE_ACK::CreateBuilder()
                                     .SetResult(EResultCode::RC_SUCCESS)
                                     .SetTargetGuid(Me)
                                     .SetResponseType(ERT_CANCEL)
                                     .SetGuildGuid(5)
                                     .Build());
    };

    // The server refuses the withdrawal: nothing is left armed, and a later plain withdrawal asks nobody else.
    OrvexRPGNetwork::Deliver(
        P_GUILD_JOIN_RESPONSE_ACK::CreateBuilder().SetResult(EResultCode::RC_NOT_GUILD_JOIN_REQUEST_USER).Build());
    // Both are static and would outlive the window. Left set, they would turn the next withdrawal,
    // made for any other reason, into an application to guild 9.
    EXPECT_FALSE(GuildManager::IsAutoCancelJoinRequest);
    EXPECT_EQ(GuildManager::JoinRequestGuildGuid, 0);
    withdrawn();
    EXPECT_TRUE(QueuedRequests::TakeOf<P_GUILD_JOIN_REQ>().empty());
    // The server's word also takes guild 5 off the list, so the second round below has to add it
    // again.
    EXPECT_TRUE(guild->requestJoinGuildList().IsEmpty());

    // Accepted, the withdrawal is followed by the new application.
    guild->AddRequestGuildList(Found(5, "Hollow", EGT_PUBLIC_AUTH));
    // The same call as before, but this time the server agrees, and the application to guild 9
    // follows without another tap.
    harbor->OnConfirmCancelExistRequest();
    QueuedRequests::Take();
    withdrawn();
    const auto joins = QueuedRequests::TakeOf<P_GUILD_JOIN_REQ>();
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].GuildGuid(), 9);
}

TEST_F(GuildWindows, TheFoundingPopupCutsTheNameAndStepsItsSettingsWithinBounds)
{
    UserManager::UserGold().Value(50'000);
    const auto popup = Open<UIPopupGuildCreate>("GUILD_CREATE");
    popup->InitGuildCreate();
    player.Step(2);
    const auto name = ByField("UIPopupGuildCreate", "m_inputGuildName").Shown()[0]->GetComponent<InputField>();
    // The limit is 20 columns, where a Hangul syllable takes two and a Latin letter one. So 21
    // letters lose the last one, eleven syllables keep ten, and after ten syllables there is no
    // room for even one letter. The four-byte character in the last case is dropped, and the text
    // after it stays.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"abcdefghijklmnopqrstu", "abcdefghijklmnopqrst"},
        {"가나다라마바사아자차카", "가나다라마바사아자차"},
        {"가나다라마바사아자차a", "가나다라마바사아자차"},
        {"Owl\xF0\x9F\x98\x80s", "Owls"},
    };
    for (const auto& each : cases) {
        name->text(each.typed);
        EXPECT_EQ(name->text(), each.kept);
    }

    // The level stands at its lower bound of 1 already, so a step down changes nothing.
    popup->OnClickDecJoinLevel();
    EXPECT_EQ(popup->joinLevel(), 1);
    // Seventy steps are more than the 60 levels, so the last ones press against the upper bound.
    for (int press = 0; press < 70; ++press)
        popup->OnClickIncJoinLevel();
    EXPECT_EQ(popup->joinLevel(), 60);
    // Stepping back from the first type goes round to the last, and the step forward returns.
    // Unlike the search, founding offers the private type.
    popup->OnClickPrevJoinType();
    EXPECT_EQ(popup->joinType(), EGT_PRIVATE);
    popup->OnClickNextJoinType();
    EXPECT_EQ(popup->joinType(), EGT_PUBLIC_FREE);
    player.Screenshot("guild/create");

    name->text("");
    popup->OnClickCreate();
    EXPECT_TRUE(QueuedRequests::Take().empty()) << "an empty name asks for one";
    // Closes the message that asks for a name, which stands over the popup.
    player.Tap(ByText("OK"));

    name->text("Owls");
    player.Tap(InWindow("GUILD_CREATE", ByMethod("UIGuildSymbolButton.OnClickSymbol")));
    popup->OnClickCreate();
    const auto sent = QueuedRequests::TakeOf<P_GUILD_CREATE_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Name(), "Owls");
    // The request carries experience and not the level that the popup shows.
    EXPECT_EQ(sent[0].JoinExp(), UserExpData::LevelToExp(60));
}

TEST_F(GuildWindows, EditingSendsOnlyWhatChanged)
{
    ReceiveGuild({{Me, GUILD_MASTER}});
    const auto popup = Open<UIPopupGuildCreate>("GUILD_CHANGE_INFO");
    popup->InitGuildEditing();
    player.Step(2);
    player.Screenshot("guild/settings");
    // Nothing was touched. The request still goes out, but with no field set, which tells the
    // server to keep everything.
    popup->OnClickEditGuildInfo();
    auto sent = QueuedRequests::TakeOf<P_GUILD_CHANGE_INFO_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].HasSymbol() || sent[0].HasType() || sent[0].HasJoinExp() || sent[0].HasCountryCode() ||
                 sent[0].HasIntro() || sent[0].HasNotice());

    // The same class serves a second window, which is there for the symbol alone.
    const auto symbols = Open<UIPopupGuildCreate>("GUILD_SYMBOL_EDIT");
    symbols->InitGuildEditing();
    player.Step(2);
    player.Screenshot("guild/symbol");
    // The choice is one value shared by all symbol buttons. 5 differs from the guild's symbol 3,
    // so it counts as changed.
    UIGuildSymbolButton::selectedGuildSymbol().Value(5);
    symbols->OnClickEditGuildInfo();
    sent = QueuedRequests::TakeOf<P_GUILD_CHANGE_INFO_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Symbol(), 5);
    EXPECT_FALSE(sent[0].HasNotice());
}

TEST_F(GuildWindows, AMasterAloneClosesTheGuildAndOneWithMembersCannotLeave)
{
    ReceiveGuild({{Me, GUILD_MASTER}});
    const auto lobby = ShowLobby();
    lobby->OnClickMembers();
    player.Step(2);
    // With no other member there is nobody to hand the guild to, so the button closes it and none
    // offers to leave.
    EXPECT_TRUE(player.Sees(InWindow("GUILD_LOBBY", ByText("Close the guild"))));
    EXPECT_FALSE(player.Sees(InWindow("GUILD_LOBBY", ByText("Leave"))));

    ReceiveGuild({{Me, GUILD_MASTER}, {11, GUILD_MEMBER, 40}, {12, GUILD_SUB_MASTER, 10}});
    player.Step(2);
    EXPECT_TRUE(player.Sees(InWindow("GUILD_LOBBY", ByText("Leave"))));
    // The button is shown but takes no tap, and a lock stands over it: a master with members
    // cannot just go.
    EXPECT_FALSE(ByField("UIPanelGuildMember", "m_btnGuildLeave").Shown()[0]->GetComponent<Button>()->interactable());
    EXPECT_TRUE(player.Sees(ByField("UIPanelGuildMember", "m_objLockLeave")));
    player.Screenshot("guild/members");

    // A second reply replaces the rows.
    ReceiveGuild({{Me, GUILD_MASTER}, {11, GUILD_MEMBER, 40}, {12, GUILD_SUB_MASTER, 10}});
    player.Step(2);
    // Three rows and not six: the reply with the same members did not add its rows to the old
    // ones.
    EXPECT_EQ(InWindow("GUILD_LOBBY", ByMethod("UIPanelGuildMemberItem.OnClickDetail")).Shown().Count(), 3);
}

TEST_F(GuildWindows, SortingFollowsTheKeyAndItsDirectionAndKeepsTiesInOrder)
{
    GuildManager::Members members;
    // Two pairs are built to tie: members 2 and 3 share a level, 2 and 4 a last login. Members 1
    // and 4 share a grade.
    const auto add = [&](int64_t guid, EGuildMemberGrade grade, int level, int lastLogin) {
        members.Set(guid, MakeRef<GuildMember>(User(guid, Concat("M", guid), level, lastLogin), grade,
                                               ServerClock::currentServerTime));
    };
    add(1, GUILD_MEMBER, 10, Stamp - 50);
    add(2, GUILD_MASTER, 30, Stamp - 10);
    add(3, GUILD_ELITE_MEMBER, 30, Stamp - 90);
    add(4, GUILD_MEMBER, 5, Stamp - 10);
    using SORT = UIPanelGuildMemberList::SORT_TYPE;
    // The flag reads from the list's side: false puts the highest level, the highest grade or the
    // latest login first. Ties keep their order both ways: by level, 2 stays before 3 whether they
    // lead or close the list, so turning the order round is no plain reversal. The last case
    // expects the same order as by grade.
    const struct {
        SORT sort;
        bool descending;
        List<int64_t> order;
    } cases[] = {
        {SORT::USER_LEVEL, false, {2, 3, 1, 4}},   {SORT::USER_LEVEL, true, {4, 1, 2, 3}},
        {SORT::MEMBER_GRADE, false, {2, 3, 1, 4}}, {SORT::MEMBER_GRADE, true, {1, 4, 3, 2}},
        {SORT::LAST_LOGIN, false, {2, 4, 1, 3}},   {SORT::LAST_LOGIN, true, {3, 1, 2, 4}},
        {SORT::TRADE_COUNT, false, {2, 3, 1, 4}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(Concat(int(each.sort), each.descending));
        const auto sorted = UIPanelGuildMemberList::Sorted(members, each.sort, each.descending);
        EXPECT_EQ(sorted.Map([](const Ref<GuildMember>& m) { return m->Guid(); }), each.order);
    }
}

TEST_F(GuildWindows, AnUntickedApplicantStaysOutAfterSelectAllAndARefill)
{
    // Applicants come in the same list as the members, told apart by their waiting grade, and
    // waitingMembers() picks out the three.
    ReceiveGuild({{Me, GUILD_MASTER},
                  {21, GUILD_WAITING_MEMBER, 12},
                  {22, GUILD_WAITING_MEMBER, 18},
                  {23, GUILD_WAITING_MEMBER, 9}});
    const auto guild = GuildManager::Instance();
    const auto popup = Open<UIPopupGuildRequestList>("GUILD_REQUEST_LIST");
    popup->InitRequestList(guild->waitingMembers());
    player.Step(2);
    player.Tap(InWindow("GUILD_REQUEST_LIST", ByText("All")));
    // Filling the list again makes its rows anew; all three ticks have to come through it.
    popup->RefreshMemberList(guild->waitingMembers());
    player.Screenshot("guild/applicants");
    EXPECT_EQ(popup->selectedMemberGuids().Count(), 3);

    // Unticking the first row takes that applicant out once and for all.
    const auto boxes = ByField("UIPanelGuildMemberItem", "m_toggle").Shown();
    ASSERT_EQ(boxes.Count(), 3);
    player.Tap(boxes[0]);
    EXPECT_EQ(popup->selectedMemberGuids().Count(), 2);
    // Asked of the row itself, so the test does not depend on the order in which applicants are
    // listed.
    const int64_t unticked = boxes[0]->GetComponentInParent<UIPanelGuildMemberItem>()->lMemberGuid();
    EXPECT_FALSE(popup->IsSelected(unticked));

    // A double tap answers each once.
    QueuedRequests::Take();
    const auto accept = InWindow("GUILD_REQUEST_LIST", ByMethod("UIPopupGuildRequestList.OnClickAcceptSelected"));
    player.Tap(accept);
    player.Tap(accept);
    // Gives a second answer to the same applicant time to show up before the count. Two selected
    // applicants must make two answers and not four.
    player.Wait(1);
    const auto answers = QueuedRequests::TakeOf<P_GUILD_JOIN_RESPONSE_REQ>();
    ASSERT_EQ(answers.size(), 2u);
    for (const auto& answer : answers) {
        // Everybody who is answered was ticked, and the one taken out is not among them.
        EXPECT_NE(answer.TargetGuid(), unticked);
        EXPECT_EQ(answer.ResponseType(), ERT_ALLOW);
    }
}

/// On a narrow phone an applicant's grade, last login and answers go below the name, within the window.
TEST_F(GuildWindows, AnApplicantsRowStandsWithinANarrowPhone)
{
    ReceiveGuild({{Me, GUILD_MASTER}, {21, GUILD_WAITING_MEMBER, 12}, {22, GUILD_WAITING_MEMBER, 18}});
    ShowLobby();
    // Chosen on the wide window and then narrowed, so the rows that already stand have to find
    // their new place.
    player.Tap(InWindow("GUILD_LOBBY", ByField("UIPanelGuildLobby", "m_arrToggle", 1)));
    player.Tap(InWindow("GUILD_LOBBY", ByField("UIPanelGuildMember", "m_tabManageRequest")));
    Screen::Resize(432, 768);
    player.Step(2);
    // All faults are gathered first, so that a failure lists every one with its path.
    List<std::string> faults;
    for (const LayoutFault& fault : FindLayoutFaults())
        faults.Add(fault.path + " " + fault.what);
    EXPECT_TRUE(faults.IsEmpty()) << Text::Join("\n", faults);
    // Both applicants still offer their answer, so the list of faults is not empty merely because
    // the rows have gone.
    EXPECT_EQ(ByMethod("UIPanelGuildMemberItem.OnClickAcceptWaiting").Shown().Count(), 2);
    player.Screenshot("guild/applicants-narrow");
    Screen::Resize(1280, 720);
}

TEST_F(GuildWindows, TheMemberPopupOffersWhatTheViewersGradeAllows)
{
    // What the viewer may do to the target: hand the guild over, expel, use the expel button, and
    // change the grade among so many options. A sub-master may act on those below him but not on
    // an equal. While a vote against the master runs, he still sees his buttons, but expelling is
    // off and the grade cannot be changed.
    const struct {
        EGuildMemberGrade viewer, target;
        int impeachEnd;
        bool handOver, kick, enabled, grade;
        int options;
    } cases[] = {
        {GUILD_MEMBER, GUILD_MEMBER, 0, false, false, false, false, 0},
        {GUILD_SUB_MASTER, GUILD_ELITE_MEMBER, 0, false, true, true, true, 2},
        {GUILD_SUB_MASTER, GUILD_SUB_MASTER, 0, false, false, true, false, 0},
        {GUILD_MASTER, GUILD_MEMBER, 0, true, true, true, true, 3},
        {GUILD_MASTER, GUILD_MEMBER, Stamp + 3600, true, true, false, false, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(Concat(int(each.viewer), "/", int(each.target), "/", each.impeachEnd));
        // The target is number 11 in every case; number 12 is there so that the guild has a master
        // when the viewer is none.
        ReceiveGuild({{Me, each.viewer}, {11, each.target}, {12, GUILD_MASTER}}, each.impeachEnd);
        const auto popup = Open<UIPopupGuildMemberInfo>("GUILD_MEMBER_INFO");
        popup->InitMemberInfo(GuildManager::Instance()->GetGuildMember(11));
        player.Step();
        EXPECT_EQ(player.Sees(InWindow("GUILD_MEMBER_INFO", ByText("Hand over"))), each.handOver);
        EXPECT_EQ(player.Sees(InWindow("GUILD_MEMBER_INFO", ByText("Expel"))), each.kick)
            << Text::Join(", ", Texts("GUILD_MEMBER_INFO"));
        // The button's state is read only where the button is shown, as there is nothing to index
        // otherwise.
        if (each.kick) {
            const auto kick = InWindow("GUILD_MEMBER_INFO", ByText("Expel")).Shown()[0]->GetComponentInParent<Button>();
            EXPECT_EQ(kick->interactable(), each.enabled);
        }
        EXPECT_EQ(player.Sees(ByField("UIPopupGuildMemberInfo", "m_objGradeButton")), each.grade);
        if (each.grade) {
            const auto dropdown =
                ByField("UIPopupGuildMemberInfo", "m_dropMemberGrade").Shown()[0]->GetComponent<Dropdown>();
            EXPECT_EQ(dropdown->options().Count(), each.options);
            QueuedRequests::Take();
            // The options begin at the lowest grade offered, so a grade's place in the list is its
            // distance from that start. The reverse sum, the start plus the place, gives the grade
            // expected in the request.
            const int current = int(each.target) - int(popup->gradeDropStart());
            EXPECT_EQ(dropdown->value(), current);
            const int other = current == 0 ? 1 : 0;
            // Moved aside without notice first, so that setting the member's present grade is a
            // real change and runs the handler, which must then send nothing.
            dropdown->SetWithoutNotify(other);
            dropdown->value(current);
            EXPECT_TRUE(QueuedRequests::Take().empty()) << "the member's own grade";
            dropdown->value(other);
            const auto sent = QueuedRequests::TakeOf<P_GUILD_CHANGE_GRADE_REQ>();
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(int(sent[0].Grade()), int(popup->gradeDropStart()) + other);
        }
        if (each.viewer == GUILD_MASTER && each.impeachEnd == 0)
            player.Screenshot("guild/member");
        // Closed before the next case, whose guild and grades are different, opens it again.
        popup->OnClickClose();
        player.Step();
    }
}

} // namespace

} // namespace orvex
