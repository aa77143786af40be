#include "features/social/UIPanelFriend.h"
#include "features/social/UIPanelFriendItem.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "protocol/social/Friend.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/social/Friend.h"
#include "tables/records/account/UserExpData.h"
#include "tests/support/QueuedRequests.h"
#include "tests/support/SocialWindowTest.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

namespace {

using enum EFriendState;
using enum EPacketID;

class FriendWindow : public SocialWindowTest {
protected:
    ~FriendWindow() override
    {
        UserManager::ClearFriendList();
        UIPanelFriend::s_bIsWaitingSendAck = false;
    }

    static S_USER_BASIC_INFO User(int64_t guid, const std::string& nick)
    {
        return GameUser::PlayerBasicInfo().ToBuilder().SetGuid(guid).SetNick(nick).Build();
    }

    /// `sentAgo` seconds since points were last sent; 0 for never.
    static S_FRIEND Entry(int64_t guid, const std::string& nick, EFriendState state, int sentAgo = 0)
    {
        const int sent = sentAgo == 0 ? 0 : ServerClock::CurrentTimeStamp() - sentAgo;
        auto record = S_FRIEND::CreateBuilder().SetBasicInfo(User(guid, nick)).SetState(state).SetDimwarPoint(0);
        record.SetLastFPtSendTime(sent).SetLastFPtRecvTime(0).SetLastHelperTime(0).SetTowerFloor(0);
        record.SetLeaderEquip1Lv(0).SetLeaderEquip2Lv(0).SetLeaderEquip3Lv(0);
        record.SetLeaderEquip4Lv(0).SetLeaderEquip5Lv(0).SetLeaderEquip6Lv(0);
        record.SetLeaderSkill1Lv(1).SetLeaderSkill2Lv(1).SetLeaderSkill3Lv(1);
        return record.SetLeaderSkill4Lv(1).SetLeaderSkill5Lv(1).SetLeaderSkill6Lv(1).Build();
    }

    /// Five friends, of whom the second and fourth sent points less than a cool-down ago, a request each way.
    static void PrepareFriends()
    {
        UserManager::SetFriendList({Entry(11, "Ash", FS_FRIEND), Entry(12, "Birch", FS_FRIEND, 600),
                                    Entry(13, "Cedar", FS_FRIEND), Entry(14, "Dogwood", FS_FRIEND, 3600),
                                    Entry(15, "Elm", FS_FRIEND), Entry(21, "Fir", FS_RECV),
                                    Entry(31, "Gorse", FS_SEND)});
    }

    Handle<UIPanelFriend> OpenOn(EFriendState tab)
    {
        const auto window = Open<UIPanelFriend>("FRIEND");
        window->InitFriend(tab);
        player.Step();
        return window;
    }

    static List<std::string> ShownNames()
    {
        List<std::string> names;
        for (const auto& row : ByField("UIPanelFriendItem", "m_txtName").Shown())
            names.Add(row->GetComponent<Label>()->plainText());
        return names;
    }

    static void ReplyToSend(int64_t guid, EResultCode result)
    {
        auto ack = P_FRIEND_POINT_SEND_ACK::CreateBuilder().SetResult(result).SetFGuid(guid);
        if (result == EResultCode::RC_SUCCESS)
            ack.SetSendFPt(10).SetSendTime(ServerClock::CurrentTimeStamp());
        OrvexRPGNetwork::Deliver(ack.Build());
    }

    static std::vector<int64_t> TakeSends()
    {
        std::vector<int64_t> sent;
        for (const auto& request : QueuedRequests::TakeOf<P_FRIEND_POINT_SEND_REQ>())
            sent.push_back(request.FGuid());
        return sent;
    }
};

} // namespace

TEST_F(FriendWindow, EachTabListsItsOwnEntriesAndTheRecommendationsLeaveOutTheListAndThePlayer)
{
    PrepareFriends();
    UserManager::SetFriendRecommendList({User(Me, "Wren"), User(11, "Ash"), User(21, "Fir"), User(41, "Hazel")});
    const auto window = OpenOn(FS_FRIEND);
    EXPECT_EQ(ShownNames().Count(), 5);
    EXPECT_TRUE(player.Sees(ByMethod("UIPanelFriend.OnClickSendAll")));
    EXPECT_FALSE(player.Sees(ByField("UIPanelFriend", "m_objSearch")));
    EXPECT_TRUE(player.Sees(ByField("UIPanelFriend", "m_objReceiveNew")));
    EXPECT_EQ(ByField("UIPanelFriend", "m_txtFriendCount").Shown()[0]->GetComponent<Label>()->text(),
              StringData::FormatProgressCount(5, UserManager::GetLimitCount(BENEFIT_KIND::FRIEND_COUNT)));
    player.Screenshot("social/friends");

    const struct {
        const char* tab;
        EFriendState state;
        List<std::string> names;
    } tabs[] = {
        {"STRING_FRIEND_TAB_RECEIVED", FS_RECV, {"Fir"}},
        {"STRING_FRIEND_TAB_SENT", FS_SEND, {"Gorse"}},
        {"STRING_FRIEND_TAB_RECOMMENDED", UIPanelFriend::RecommendTab, {"Hazel"}},
    };
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.tab);
        player.Tap(ByText(StringData::GetLocalizedString(tab.tab)));
        player.Step();
        EXPECT_EQ(window->state(), tab.state);
        const auto rows = ByField("UIPanelFriendItem", "m_txtName").Shown();
        ASSERT_EQ(rows.Count(), tab.names.Count());
        EXPECT_TRUE(rows[0]->GetComponent<Label>()->plainText().ends_with(tab.names[0]));
        EXPECT_FALSE(player.Sees(ByMethod("UIPanelFriend.OnClickSendAll")));
    }
    EXPECT_TRUE(player.Sees(ByField("UIPanelFriend", "m_objSearch")));
    player.Screenshot("social/friends-recommended");

    // With nobody waiting, the received tab's mark goes; an empty tab shows no rows and says why.
    UserManager::SetFriendList({Entry(11, "Ash", FS_FRIEND)});
    const struct {
        EFriendState state;
        const char* says;
    } empties[] = {
        {FS_RECV, "Nobody has asked to be your friend."},
        {FS_SEND, "You have no requests waiting for an answer."},
    };
    for (const auto& tab : empties) {
        window->InitFriend(tab.state);
        player.Step();
        EXPECT_TRUE(ShownNames().IsEmpty());
        EXPECT_TRUE(player.Sees(ByText(tab.says)));
    }
    EXPECT_FALSE(player.Sees(ByField("UIPanelFriend", "m_objReceiveNew")));
    player.Screenshot("social/friends-sent-empty");
    window->InitFriend(FS_FRIEND);
    player.Step();
    EXPECT_FALSE(player.Sees(ByField("UIPanelFriend", "m_txtEmpty")));
}

TEST_F(FriendWindow, ATabWhoseListHasNotComeYetSaysNothingOfTheLastTabs)
{
    UserManager::SetFriendList({});
    OpenOn(FS_SEND);
    EXPECT_TRUE(player.Sees(ByText("You have no requests waiting for an answer.")));
    player.Tap(ByText(StringData::GetLocalizedString("STRING_FRIEND_TAB_RECOMMENDED")));
    player.Step();
    EXPECT_FALSE(QueuedRequests::TakeOf<P_FRIEND_RECOMMEND_LIST_REQ>().empty()) << "the list is asked for";
    EXPECT_FALSE(player.Sees(ByField("UIPanelFriend", "m_txtEmpty")));
}

TEST_F(FriendWindow, SendingToAllSendsOneAtATimeToThoseNotCoolingDownAndGoesOnPastAnError)
{
    PrepareFriends();
    OpenOn(FS_FRIEND);
    QueuedRequests::Take();
    // Tapped twice, as an impatient player does: each friend is sent to once all the same.
    player.Tap(ByMethod("UIPanelFriend.OnClickSendAll"));
    player.Tap(ByMethod("UIPanelFriend.OnClickSendAll"));
    player.Step(3);
    EXPECT_EQ(TakeSends(), std::vector<int64_t>{11});
    EXPECT_TRUE(UIPanelFriend::s_bIsWaitingSendAck);

    ReplyToSend(11, EResultCode::RC_FPT_COOL_TIME);
    EXPECT_FALSE(UIPanelFriend::s_bIsWaitingSendAck) << "an error clears the wait too";
    player.Step(3);
    EXPECT_EQ(TakeSends(), std::vector<int64_t>{13});
    ReplyToSend(13, EResultCode::RC_SUCCESS);
    player.Step(3);
    EXPECT_EQ(TakeSends(), std::vector<int64_t>{15});
    ReplyToSend(15, EResultCode::RC_SUCCESS);
    player.Step(3);
    EXPECT_TRUE(TakeSends().empty());
    EXPECT_TRUE(UserManager::GetFriend(13)->IsSendCool());
}

TEST_F(FriendWindow, APassCutShortLeavesNoWaitBehind)
{
    PrepareFriends();
    const auto window = OpenOn(FS_FRIEND);
    QueuedRequests::Take();
    player.Tap(ByMethod("UIPanelFriend.OnClickSendAll"));
    player.Step(3);
    ASSERT_TRUE(UIPanelFriend::s_bIsWaitingSendAck);

    // Hidden before the reply: a later pass must not wait for ever.
    player.Back();
    player.Step();
    EXPECT_FALSE(UIPanelFriend::s_bIsWaitingSendAck);
    QueuedRequests::Take();

    window->InitFriend(FS_FRIEND);
    UIWindowManager::Open<UIPanelFriend>("FRIEND");
    player.Tap(ByMethod("UIPanelFriend.OnClickSendAll"));
    player.Step(3);
    EXPECT_EQ(TakeSends(), std::vector<int64_t>{11});

    // Logged out before the reply.
    EngineManager::onLogOut.Raise();
    EXPECT_FALSE(UIPanelFriend::s_bIsWaitingSendAck);
}

TEST_F(FriendWindow, TheSendCoverLastsTheWholeCoolDownToTheSecond)
{
    UserManager::SetFriendList({Entry(11, "Ash", FS_FRIEND)});
    UserManager::GetFriend(11)->lastSendFPDate(ServerClock::currentServerTime.AddMilliseconds(-71'999'200));
    OpenOn(FS_FRIEND);
    const auto cover = ByField("UIPanelFriendItem", "m_objLockSend");
    EXPECT_TRUE(player.Sees(cover));
    EXPECT_FALSE(player.CanTap(ByMethod("UIPanelFriendItem.OnClickSend")));
    EXPECT_EQ(ByField("UIPanelFriendItem", "m_txtLastSendTime").Shown()[0]->GetComponent<Label>()->text(), "0:00:01");
    player.Screenshot("social/friend-cooling");

    OrvexRPGNetwork::SetServerTime(ServerClock::CurrentTimeStamp() + 1);
    player.Wait(1.25f);
    EXPECT_FALSE(player.Sees(cover));
    QueuedRequests::Take();
    player.Tap(ByMethod("UIPanelFriendItem.OnClickSend"));
    EXPECT_EQ(TakeSends(), std::vector<int64_t>{11});
}

TEST_F(FriendWindow, SearchingRefusesTheOwnNicknameAndSendsAnyOtherAsTyped)
{
    const auto window = OpenOn(UIPanelFriend::RecommendTab);
    const auto field = ByField("UIPanelFriend", "m_inputSearch");
    QueuedRequests::Take();
    player.Tap(ByMethod("UIPanelFriend.OnClickSearch"));
    EXPECT_TRUE(QueuedRequests::Take().empty());

    player.Type(field, "wREN");
    player.Tap(ByMethod("UIPanelFriend.OnClickSearch"));
    EXPECT_TRUE(player.Sees(ByText(StringData::GetLocalizedString("STRING_CODE_CANT_SEARCH_MY_NICKNAME"))));
    EXPECT_TRUE(QueuedRequests::Take().empty());
    EXPECT_EQ(field.Shown()[0]->GetComponent<InputField>()->text(), "");
    player.Tap(ByMethod("UIPopup.OnClickOkEvent"));

    player.Type(field, "Hazel");
    player.Tap(ByMethod("UIPanelFriend.OnClickSearch"));
    const auto searches = QueuedRequests::TakeOf<P_FRIEND_SEARCH_REQ>();
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].FNick(), "Hazel");

    // The reply shows the one player found, with the request button, on whichever tab was open.
    OrvexRPGNetwork::Deliver(P_FRIEND_SEARCH_ACK::CreateBuilder()
                                 .SetResult(EResultCode::RC_SUCCESS)
                                 .SetUserInfo(User(41, "<color=red>Hazel</color>"))
                                 .Build());
    player.Step();
    EXPECT_EQ(window->state(), UIPanelFriend::RecommendTab);
    ASSERT_EQ(ShownNames().Count(), 1);
    EXPECT_TRUE(ShownNames()[0].ends_with("<color=red>Hazel</color>")) << "a nickname shows as it was written";
    player.Tap(ByMethod("UIPanelFriendItem.OnClickRequest"));
    EXPECT_TRUE(player.Sees(
        ByText(StringData::FormatLocalizedString("STRING_CODE_ASK_FRIEND_REQUEST", "<color=red>Hazel</color>"))));
    player.Screenshot("social/friend-search");
    player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
    const auto invites = QueuedRequests::TakeOf<P_FRIEND_INVITE_REQ>();
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(invites[0].FGuid(), 41);
}

/// While the network's wait covers the screen, as it does just after the tab has asked for its list, a tap on the
/// search field gives it the focus, where the wait took the tap and what was typed next went nowhere; the buttons under
/// the wait still take no tap, and leaving the field under the wait searches for nothing until the wait has gone.
TEST_F(FriendWindow, TheSearchFieldTakesTheFocusUnderTheNetworksWait)
{
    OpenOn(UIPanelFriend::RecommendTab);
    const Handle<Node> field = ByField("UIPanelFriend", "m_inputSearch").Shown()[0];
    const Handle<Node> refresh = ByMethod("UIPanelFriend.OnClickRefresh").Shown()[0];
    QueuedRequests::Take();
    GlobalTopUI::IncWaiting(1);
    player.Step(2);
    ASSERT_TRUE(player.Sees(ByField("GlobalTopUI", "objIndicator")));
    player.TapAt(Canvas::ScreenRectOf(*refresh).center());
    EXPECT_TRUE(QueuedRequests::Take().empty()) << "the refresh under the wait";
    player.TapAt(Canvas::ScreenRectOf(*field).center());
    const Handle<InputField> input = field->GetComponent<InputField>();
    EXPECT_TRUE(input->isFocused());

    input->text("Hazel");
    player.TapAt(Canvas::ScreenRectOf(*refresh).center());
    EXPECT_FALSE(input->isFocused());
    EXPECT_TRUE(QueuedRequests::Take().empty()) << "the field left under the wait";
    EXPECT_EQ(input->text(), "Hazel");

    GlobalTopUI::DecWaiting(1);
    player.Step(2);
    player.TapAt(Canvas::ScreenRectOf(*field).center());
    player.TapAt(Canvas::ScreenRectOf(*refresh).center());
    const auto searches = QueuedRequests::TakeOf<P_FRIEND_SEARCH_REQ>();
    ASSERT_EQ(searches.size(), 1u) << "the field left once the wait has gone";
    EXPECT_EQ(searches[0].FNick(), "Hazel");
}

TEST_F(FriendWindow, TheSearchFieldDropsEmojiAndReplacementCharacters)
{
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"Ash\U0001F600", "Ash"},           // a face, after U+D83D
        {"\U0001F340Elm", "Elm"},           // a leaf, after U+D83C
        {"Fir\uFFFD", "Fir"},               // a replacement character
        {"Gorse\u2764", "Gorse\u2764"},     // a heart of the basic plane stays
        {"\U0001F900Oak", "\U0001F900Oak"}, // after U+D83E, which the field leaves
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIPanelFriend::WithoutEmoji(c.typed), c.kept) << c.typed;

    OpenOn(UIPanelFriend::RecommendTab);
    const auto field = ByField("UIPanelFriend", "m_inputSearch");
    player.Type(field, "Ash\U0001F600");
    EXPECT_EQ(field.Shown()[0]->GetComponent<InputField>()->text(), "Ash");
}

TEST_F(FriendWindow, YesSendsForThePlayerAskedAboutWhateverTheRowShowsByThen)
{
    PrepareFriends();
    OpenOn(FS_RECV);
    player.Tap(ByMethod("UIPanelFriendItem.OnClickDelete"));
    EXPECT_TRUE(player.Sees(ByText(StringData::FormatLocalizedString("STRING_CODE_ASK_FRIEND_DENY", "Fir"))));

    // The row is refilled with another player while the question stands.
    ByField("UIPanelFriendItem", "m_txtName")
        .Shown()[0]
        ->GetComponentInParent<UIPanelFriendItem>()
        ->InitFriendInfo(UserManager::GetFriend(31));
    QueuedRequests::Take();
    player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
    const auto answers = QueuedRequests::TakeOf<P_FRIEND_INVITE_RESPONSE_REQ>();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].FGuid(), 21);
    EXPECT_EQ(answers[0].ResponseType(), EResponseType::ERT_DENY);
}

/// The tabs keep their texts at their size in every shape, scrolling sideways where the window is too narrow for all
/// four beside the count, where a narrow phone shrank the requests' tab to a smaller text than its neighbours'.
TEST_F(FriendWindow, TheTabsKeepTheirTextsAtTheirSizeInEveryShapeAndTheChosenOneInSight)
{
    PrepareFriends();
    OpenOn(FS_FRIEND);
    for (const auto& [width, height] :
         {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{720, 1280}, std::pair{432, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        player.Step(2);
        for (const char* tab : {"m_toggleFriends", "m_toggleReceived", "m_toggleRequested", "m_toggleRecommended"}) {
            const auto shown = ByField("UIPanelFriend", tab).Shown();
            ASSERT_EQ(shown.Count(), 1) << tab;
            const auto label = shown[0]->GetComponentInChildren<Label>();
            ASSERT_TRUE(label) << tab;
            EXPECT_EQ(label->shownFontSize(), float(label->fontSize())) << tab;
        }
    }
    // The last tab is reached by scrolling, and opens its list.
    const Target recommended = ByMethod("UIPanelFriend.OnClickRecommend");
    if (!player.CanTap(recommended))
        player.ScrollTo(recommended);
    player.Tap(recommended);
    EXPECT_TRUE(ByField("UIPanelFriend", "m_toggleRecommended").Shown()[0]->GetComponent<Toggle>()->isOn());
    player.Screenshot("social/friends-narrow");
    // Chosen where every tab shows, the last stays in sight through a resize to the narrow phone, where the line stood
    // at its start with the tab past its end.
    Screen::Resize(1280, 720);
    player.Step(2);
    player.Tap(ByMethod("UIPanelFriend.OnClickMyFriends"));
    player.Tap(recommended);
    Screen::Resize(432, 768);
    player.Step(2);
    const Handle<Node> tab = ByField("UIPanelFriend", "m_toggleRecommended").Shown()[0];
    const Handle<Node> bar = tab->GetComponentInParent<ScrollView>()->node();
    const List<Handle<Node>> after = ByName("TabBar/After").Shown();
    const float end = after.IsEmpty() ? Canvas::ScreenRectOf(*bar).max().x : Canvas::ScreenRectOf(*after[0]).min().x;
    EXPECT_LE(Canvas::ScreenRectOf(*tab).max().x, end + 1) << "the chosen tab runs past the line's end";
    Screen::Resize(1280, 720);
}

/// On a narrow phone a row's buttons give way to a name of two words, which was drawn smaller than the short names
/// around it beside Send, Accept or Cancel, and so do they to a level of two figures before it, where "Lv.40 Marsh
/// Baron" shrank from 20 to 16; the time of the last points received stands below the name, where beside it it pushed
/// Send and the bin out of the row.
TEST_F(FriendWindow, ANarrowPhoneDrawsEveryNameAtItsSizeBesideItsButtons)
{
    const S_FRIEND received = Entry(11, "Marsh Baron", FS_FRIEND)
                                  .ToBuilder()
                                  .SetLastFPtRecvTime(ServerClock::CurrentTimeStamp() - 7200)
                                  .Build();
    const auto atLevel40 = [](S_FRIEND entry) {
        const S_USER_BASIC_INFO info = entry.BasicInfo().ToBuilder().SetExp(UserExpData::LevelToExp(40)).Build();
        return entry.ToBuilder().SetBasicInfo(info).Build();
    };
    UserManager::SetFriendList({received, Entry(12, "Grey Comet", FS_FRIEND, 600), Entry(13, "Saffron Fox", FS_FRIEND),
                                atLevel40(Entry(14, "Marsh Baron", FS_FRIEND)),
                                atLevel40(Entry(15, "Grey Comet", FS_FRIEND)), Entry(21, "Marsh Baron", FS_RECV),
                                Entry(31, "Grey Comet", FS_SEND)});
    const auto window = OpenOn(FS_FRIEND);
    Screen::Resize(432, 768);
    for (const EFriendState tab : {FS_FRIEND, FS_RECV, FS_SEND}) {
        SCOPED_TRACE(int(tab));
        window->InitFriend(tab);
        player.Step(2);
        const auto names = ByField("UIPanelFriendItem", "m_txtName").Shown();
        ASSERT_FALSE(names.IsEmpty());
        for (const auto& name : names) {
            const auto label = name->GetComponent<Label>();
            EXPECT_EQ(label->shownFontSize(), float(label->fontSize())) << label->plainText();
        }
        player.Screenshot(Format("social/friends-names-narrow-{0}", int(tab)));
    }
    window->InitFriend(FS_FRIEND);
    player.Step(2);
    EXPECT_TRUE(player.CanTap(ByMethod("UIPanelFriendItem.OnClickSend"))) << "the first row's Send";
    Screen::Resize(1280, 720);
    player.Step(2);
    player.Screenshot("social/friends-names");
}

TEST_F(FriendWindow, TheFirstRowStandsClearOfTheListsTopInEveryShape)
{
    PrepareFriends();
    OpenOn(FS_FRIEND);
    ExpectFirstRowClearOfTheTop(ByField("UIPanelFriend", "m_scrollRectFriend"));
}

/// Over the hub, whose top bar takes a second line on a narrow phone and moves the screens down as the frame is laid
/// out, the friends' rows stand in the first frame after a live resize where the frames after leave them.
TEST_F(FriendWindow, OverTheHubTheRowsStandSettledInTheFirstFrameAfterALiveResize)
{
    Destroy(windows);
    world.Step();
    const Handle<Node> hub = Spawn("010_Bundles/UI/Lobby/Hub");
    windows = Spawn("010_Bundles/UI/Common/AllWindows");
    StandTheScreensUnderTheTopBar(*windows, *hub);
    world.RunFrames(3);
    PrepareFriends();
    OpenOn(FS_FRIEND);
    world.RunFrames(3);
    const auto rows = [] {
        List<Rect> shown;
        for (const auto& row : ByField("UIPanelFriendItem", "m_txtName").Shown())
            shown.Add(Canvas::ScreenRectOf(*row));
        return shown;
    };
    ASSERT_FALSE(rows().IsEmpty());
    for (const auto& [width, height] : {std::pair{432, 768}, std::pair{1280, 720}, std::pair{720, 1280},
                                        std::pair{432, 768}, std::pair{2560, 1080}, std::pair{1280, 720}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        world.RunFrames(1);
        const List<Rect> first = rows();
        player.SavePicture(Format("social/friends-over-the-hub-first-frame-{0}x{1}", width, height));
        world.RunFrames(3);
        EXPECT_EQ(first, rows());
    }
}

TEST_F(FriendWindow, ScreenshotsAtThreeShapes)
{
    PrepareFriends();
    OpenOn(FS_FRIEND);
    player.ScreenshotShapes("social/friends", {{1280, 720, "16x9"}, {1024, 768, "4x3"}, {720, 1280, "9x16"}});
}

} // namespace orvex
