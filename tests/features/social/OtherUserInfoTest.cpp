/*
 * Checks the profile popup for another user: which lines it lists, which buttons it greys or
 * hides, and what it asks of the server. The popup is reached once through a friend's row, and
 * otherwise directly through Show. Guild tests first call JoinGuild, which feeds a made-up guild
 * to GuildManager, and then show a member taken from there. Since friends, guild and queued
 * requests are kept outside the popup, helpers and tests empty the queue before the step whose
 * requests they count.
 */
#include "features/social/UIPanelFriend.h"
#include "features/social/UIPopupOtherUserInfo.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "protocol/guild/Guild.h"
#include "protocol/guild/GuildMembership.h"
#include "protocol/social/Friend.h"
#include "protocol/social/Visit.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "state/guild/GuildMember.h"
#include "state/social/Friend.h"
#include "tests/support/QueuedRequests.h"
#include "tests/support/SocialWindowTest.h"
#include "ui/widgets/PartHolders.h"

namespace orvex {

namespace {

using enum EFriendState;
using enum EGuildMemberGrade;
using Tab = UIPopupOtherUserInfo::EToggleType;

class OtherUserInfo : public SocialWindowTest {
protected:
    // The friend list is held by UserManager and not by a window, so closing the windows would not
    // empty it.
    ~OtherUserInfo() override { UserManager::ClearFriendList(); }

    static S_USER_BASIC_INFO User(int64_t guid, const std::string& nick)
    {
        // Starts from the signed-in player's own record, so the fields other than number and nick
        // have the player's values.
        return GameUser::PlayerBasicInfo().ToBuilder().SetGuid(guid).SetNick(nick).Build();
    }

    /// The player holds `myGrade` in a guild whose other members hold the grades given, by user number from 11.
    static void JoinGuild(EGuildMemberGrade myGrade, std::initializer_list<EGuildMemberGrade> others)
    {
        auto basics = S_GUILD_BASIC_INFO::CreateBuilder().SetGuid(1).SetName("Wardens").SetIntro("").SetSymbol(1);
        basics.SetType(EGuildType::EGT_PRIVATE).SetJoinExp(0).SetCountryCode(0).SetMemberCount(1).SetMaxMemberCount(30);
        auto guild = P_GUILD_INFO_ACK::Types::S_MY_GUILD_INFO::CreateBuilder().SetGuildBasicInfo(basics);
        guild.SetMasterGuid(Me).SetCreateTime(0).SetNotice("").SetMasterChangeTime(0).SetImpeachEndTime(0);
        guild.SetTodayAttendanceCount(0).SetYesterdayAttendanceCount(0).SetAttendanceTime(0);
        guild.SetRaidStamina(20).SetRaidTopScore(0);
        auto ack = P_GUILD_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetMyGuildInfo(guild);
        // One builder serves for all members: only the user and the grade change from one to the
        // next, and both times stay 0.
        auto member = S_GUILD_MEMBER_INFO::CreateBuilder().SetAttendanceTime(0).SetJoinTime(0);
        ack.AddGuildMemberList(member.SetBasicInfo(User(Me, "Wren")).SetGrade(myGrade));
        int64_t guid = 11;
        // Numbers follow the order of the list: {elite member, sub-master, master} become users
        // 11, 12 and 13, which is how the tests look them up.
        for (const EGuildMemberGrade grade : others) {
            ack.AddGuildMemberList(member.SetBasicInfo(User(guid, Concat("Member", guid))).SetGrade(grade));
            ++guid;
        }
        // Handed straight to the manager, as though the server had answered. Requests that this
        // sets off are dropped, so a test sees only those of its popup.
        GuildManager::Instance()->ReceivedGuildInfo(ack.Build());
        QueuedRequests::Take();
    }

    Handle<UIPopupOtherUserInfo> Show(const Ref<IUser>& user, Tab tab = Tab::INFO, int floor = -1)
    {
        const auto popup = Open<UIPopupOtherUserInfo>("OTHER_USER_INFO");
        // A floor of -1 means that none is known, and the info page then leaves out its tower
        // line.
        popup->InitOtherUserInfo(user, tab, floor);
        player.Step();
        return popup;
    }

    static std::vector<std::pair<std::string, std::string>> Lines(const std::string& page)
    {
        std::vector<std::pair<std::string, std::string>> lines;
        // Looks only at a page that is on show, so a hidden page gives an empty list just as a
        // page without rows does. In each row the first label is the title and the second the
        // value.
        for (const auto& name : InWindow("OTHER_USER_INFO", ByName(page)).Shown()) {
            for (const auto& row : name->GetComponentsInChildren<UIPopupOtherUserInfoContentItem>()) {
                const auto labels = row->GetComponentsInChildren<Label>();
                lines.emplace_back(labels[0]->text(), labels[1]->text());
            }
        }
        return lines;
    }

    bool Sees(const std::string& field) const { return player.Sees(ByField("UIPopupOtherUserInfo", field)); }
};

} // namespace

TEST_F(OtherUserInfo, AFriendRowOpensTheProfileWithTheFloorAndGreysTheFriendship)
{
    UserManager::SetFriendList({});
    UserManager::AddFriend(S_FRIEND::CreateBuilder()
                               .SetBasicInfo(User(11, "<b>Ash</b>"))
                               .SetState(FS_FRIEND)
                               .SetLastFPtSendTime(0)
                               .SetLastFPtRecvTime(0)
                               .SetLastHelperTime(0)
                               .SetTowerFloor(12)
                               .SetDimwarPoint(0)
                               .BuildPartial());
    const auto friends = Open<UIPanelFriend>("FRIEND");
    friends->InitFriend(FS_FRIEND);
    player.Step();
    QueuedRequests::Take();
    player.Tap(ByMethod("UIPanelFriendItem.OnClickFriendInfo"));
    // The tap does not open the popup yet. It first asks for the floor of user 11, and the popup
    // comes with the reply.
    const auto asked = QueuedRequests::TakeOf<P_USER_VISIT_TOWER_INFO_REQ>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].UserGuid(), 11);

    OrvexRPGNetwork::Deliver(
        P_USER_VISIT_TOWER_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetFloor(12).Build());
    player.WaitFor(ByWindow("OTHER_USER_INFO"));
    player.Step();
    // The user remembered for the request has to be forgotten once the reply has been used.
    EXPECT_EQ(UIPopupOtherUserInfo::LastRequestUserInfo, nullptr);
    // A nick may hold markup. Comparing the plain text shows that the tags are drawn as characters
    // and not taken as bold type; the label may put something before the nick.
    EXPECT_TRUE(ByField("UIPopupOtherUserInfo", "m_txtName")
                    .Shown()[0]
                    ->GetComponent<Label>()
                    ->plainText()
                    .ends_with("<b>Ash</b>"));
    const auto lines = Lines("InfoPage");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, StringData::GetLocalizedString("STRING_CODE_USER_INFO_LAST_LOGIN"));
    EXPECT_EQ(lines[1],
              std::pair(StringData::GetLocalizedString("STRING_CODE_USER_INFO_TOWER_LAST_FLOOR"), std::string("12")));
    // Already a friend, so asking again is greyed, while visiting stays open.
    EXPECT_TRUE(Sees("m_btnAskFriendDisable"));
    EXPECT_TRUE(Sees("m_btnInviteGuildDisable")) << "the player has no guild";
    EXPECT_FALSE(Sees("m_btnVisitUserDisable"));
    player.Screenshot("social/profile-friend");
}

TEST_F(OtherUserInfo, AStrangerCanBeAskedAndWithoutAFloorShowsOnlyTheLastLogin)
{
    Show(GameUser::CreateGameUser(User(41, "Hazel")));
    EXPECT_EQ(Lines("InfoPage").size(), 1u);
    EXPECT_FALSE(Sees("m_btnAskFriendDisable"));
    EXPECT_FALSE(Sees("m_objGuildManage"));
    player.Tap(ByMethod("UIPopupOtherUserInfo.OnClickAskFriend"));
    // The first tap only brings up the question. Emptying the queue here shows that the invitation
    // is sent by Yes.
    QueuedRequests::Take();
    player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
    EXPECT_EQ(QueuedRequests::TakeOf<P_FRIEND_INVITE_REQ>().size(), 1u);
}

TEST_F(OtherUserInfo, TheGuildLineShowsOnlyForAPlayerInAGuild)
{
    for (const std::string guild : {"Lanterns", ""}) {
        SCOPED_TRACE(guild);
        const auto user = GameUser::CreateGameUser(User(41, "Hazel"));
        user->guildName(guild);
        Show(user);
        EXPECT_EQ(Sees("m_objGuildLine"), !guild.empty());
        // Closed before the next round, so that the guild line looked for belongs to the new
        // popup.
        UIWindowManager::Close("OTHER_USER_INFO");
    }
}

TEST_F(OtherUserInfo, TheGuildManagementFollowsThePlayersRankOverTheMembers)
{
    JoinGuild(GUILD_SUB_MASTER, {GUILD_ELITE_MEMBER, GUILD_SUB_MASTER, GUILD_MASTER});
    const auto& members = GuildManager::Instance()->guildMembers();

    // As sub-master the player manages only lower grades: 11 is an elite member, while 12 is an
    // equal, 13 stands above and the last is the player. The grades on offer are those below the
    // player's own.
    const struct {
        int64_t member;
        bool manages;
        List<std::string> grades;
    } cases[] = {
        {11,
         true,
         {StringData::GetTextGuildMemberGrade(GUILD_ELITE_MEMBER), StringData::GetTextGuildMemberGrade(GUILD_MEMBER)}},
        {12, false, {}},
        {13, false, {}},
        {Me, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        const auto popup = Show(members.Get(c.member), Tab::GUILD);
        EXPECT_EQ(Sees("m_objGuildManage"), c.manages);
        EXPECT_EQ(Sees("m_btnGuildKickOut"), c.manages);
        // Handing over the guild is not offered in any of these cases, as the player is not its
        // master.
        EXPECT_FALSE(Sees("m_btnDelegateMaster"));
        // The dropdown is read only where it is shown; elsewhere there would be no first match to
        // take.
        if (c.manages)
            EXPECT_EQ(ByField("UIPopupOtherUserInfo", "m_dropdownChangeGuildGrade")
                          .Shown()[0]
                          ->GetComponent<Dropdown>()
                          ->options(),
                      c.grades);
        // On the player's own profile all three actions are greyed.
        if (c.member == Me) {
            EXPECT_TRUE(Sees("m_btnAskFriendDisable"));
            EXPECT_TRUE(Sees("m_btnInviteGuildDisable"));
            EXPECT_TRUE(Sees("m_btnVisitUserDisable"));
        }
        popup->OnClickClose();
        player.Step();
    }
    QueuedRequests::Take();
}

TEST_F(OtherUserInfo, OnlyItsOwnGradeChangeIsReportedAndAFailureResetsTheChoice)
{
    JoinGuild(GUILD_MASTER, {GUILD_ELITE_MEMBER});
    Show(GuildManager::Instance()->guildMembers().Get(11), Tab::GUILD);
    EXPECT_TRUE(Sees("m_btnDelegateMaster"));
    const auto dropdown =
        ByField("UIPopupOtherUserInfo", "m_dropdownChangeGuildGrade").Shown()[0]->GetComponent<Dropdown>();
    // Positions count from 0, so the elite member's grade is 1 and a plain member's is 2.
    EXPECT_EQ(dropdown->value(), 1) << "sub-master, elite member, member";

    // Somebody else's change of the member list says nothing.
    GuildManager::Instance()->SetGuildMemberGrade(11, GUILD_ELITE_MEMBER);
    player.Step();
    EXPECT_FALSE(player.Sees(ByText(StringData::GetLocalizedString("STRING_CODE_CHANGE_GUILD_GRADE_FAILED"))));
    EXPECT_FALSE(player.Sees(ByMethod("UIPopup.OnClickOkEvent")));

    // Choosing a grade asks; No leaves the choice, and Yes sends it.
    dropdown->value(2);
    player.Step();
    player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
    const auto sent = QueuedRequests::TakeOf<P_GUILD_CHANGE_GRADE_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Grade(), GUILD_MEMBER);

    // The reply leaves the grade as it was.
    GuildManager::Instance()->SetGuildMemberGrade(11, GUILD_ELITE_MEMBER);
    // The popup was waiting for its own change, and the member is still an elite member. It
    // therefore reports the failure, and OK puts the choice back from 2 to 1.
    player.Step();
    EXPECT_TRUE(player.Sees(ByText(StringData::GetLocalizedString("STRING_CODE_CHANGE_GUILD_GRADE_FAILED"))));
    player.Tap(ByMethod("UIPopup.OnClickOkEvent"));
    EXPECT_EQ(dropdown->value(), 1);

    // A change that the server refuses is answered; a later change of the list says nothing.
    dropdown->value(2);
    player.Step();
    player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
    QueuedRequests::Take();
    OrvexRPGNetwork::Deliver(
        P_GUILD_CHANGE_GRADE_ACK::CreateBuilder().SetResult(EResultCode::RC_GUILD_AUTHORITY).Build());
    player.Step();
    player.Tap(ByMethod("UIPopup.OnClickOkEvent"));
    player.Step();
    // The refusal has ended the wait, so this change of the list is no longer taken for the
    // answer. Were the popup still waiting, the same failure would be reported a second time.
    GuildManager::Instance()->SetGuildMemberGrade(11, GUILD_ELITE_MEMBER);
    player.Step();
    EXPECT_FALSE(player.Sees(ByText(StringData::GetLocalizedString("STRING_CODE_CHANGE_GUILD_GRADE_FAILED"))));
    EXPECT_FALSE(player.Sees(ByMethod("UIPopup.OnClickOkEvent")));
}

TEST_F(OtherUserInfo, TheGuildTabAsksForTheRecordOnceAndShowsEachActionButQuests)
{
    JoinGuild(GUILD_MEMBER, {GUILD_MASTER});
    const auto popup = Show(GuildManager::Instance()->guildMembers().Get(11), Tab::GUILD);
    EXPECT_EQ(QueuedRequests::TakeOf<P_USER_VISIT_GUILD_INFO_REQ>().size(), 1u);
    // Until the record arrives the guild page has no lines at all, not even the join date.
    EXPECT_TRUE(Lines("GuildPage").empty());

    auto ack = P_USER_VISIT_GUILD_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetCurrWeekNo(9);
    // The entry's week is the current one, 9, and its counts are drawn as week/total: 4 and 20
    // give "4/20".
    ack.AddStatisticList(P_USER_VISIT_GUILD_INFO_ACK::Types::S_STATISTICS_INFO::CreateBuilder()
                             .SetAction(EGuildMemberStatisticsAction::GMSA_ATTEND)
                             .SetTotalCount(20)
                             .SetWeekCount(4)
                             .SetWeekNo(9));
    OrvexRPGNetwork::Deliver(ack.Build());
    player.Step();
    const auto lines = Lines("GuildPage");
    // The join date and four actions. Only attendance is in the reply; an action without an entry
    // still gets its line, with "0/0".
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].first, StringData::GetLocalizedString("STRING_CODE_GUILD_MEMBER_JOIN_DATE"));
    EXPECT_EQ(lines[1].second, "4/20");
    EXPECT_EQ(lines[2], std::pair(StringData::GetLocalizedString("STRING_CODE_GUILD_MEMBER_STATISTICS_EXCHANGE_GIVE"),
                                  std::string("0/0")));
    player.Screenshot("social/profile-guild");

    // Going to the other tab and back uses the record already received.
    player.Tap(ByText(StringData::GetLocalizedString("STRING_PROFILE_TAB_INFO")));
    player.Tap(ByText(StringData::GetLocalizedString("STRING_PROFILE_TAB_GUILD")));
    EXPECT_TRUE(QueuedRequests::TakeOf<P_USER_VISIT_GUILD_INFO_REQ>().empty());
    // Initialising the same popup again asks anew, even for the same member, so the record lasts
    // for one initialisation only.
    popup->InitOtherUserInfo(GuildManager::Instance()->guildMembers().Get(11), Tab::GUILD, -1);
    EXPECT_EQ(QueuedRequests::TakeOf<P_USER_VISIT_GUILD_INFO_REQ>().size(), 1u);
}

TEST_F(OtherUserInfo, ScreenshotsAtThreeShapes)
{
    // Floor 3 is given so that the tower line is in the pictures beside the last login.
    Show(GameUser::CreateGameUser(User(41, "Hazel")), Tab::INFO, 3);
    player.ScreenshotShapes("social/profile", {{1280, 720, "16x9"}, {1024, 768, "4x3"}, {720, 1280, "9x16"}});
}

} // namespace orvex
