/*
 * Drives the mailbox window as a player would and checks what is drawn and which requests are
 * queued. The usual path puts mails or items into UserManager, opens the window, taps a button
 * found by its method name, then reads the queue or the labels. Server replies are delivered by
 * hand through OrvexRPGNetwork. UserManager, the server clock and the request queue are reached
 * through static calls, so a test sets them before the window opens and leftovers have to be
 * removed afterwards.
 */
#include "features/quests/events/UIPopupPushReward.h"
#include "features/social/UIPanelPost.h"
#include "features/social/UIPostItem.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "protocol/common/MakeReward.h"
#include "protocol/social/Mail.h"
#include "screens/items/UIPopupMailAdBonus.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "tables/records/items/ItemData.h"
#include "tests/support/QueuedRequests.h"
#include "tests/support/WindowTest.h"
#include "ui/UIWindowManager.h"
#include "ui/widgets/UIRewardIcon.h"

namespace orvex {

namespace {

constexpr int64_t Me = 7;
constexpr int Day = 24 * 3600;

class Mailbox : public WindowTest {
protected:
    Mailbox()
    {
        UserManager::UserNo().Value(Me);
        // Mails are dated back from this clock, so a fixed start gives them the same ages whatever
        // day the tests run.
        OrvexRPGNetwork::SetServerTime(1'772'452'800);
    }

    ~Mailbox() override
    {
        // The log-out event is raised before the user state goes. The queue is emptied last, so a
        // request caused by either step does not turn up in the next test.
        EngineManager::onLogOut.Raise();
        UserManager::Instance()->LogOut();
        QueuedRequests::Take();
    }

    /// Received `secondsAgo` ago, with 100 gold and nothing else.
    static Mail::S_MAIL MailOf(int64_t guid, int secondsAgo = 0, EMailCode code = EMailCode::MC_GM_REWARD)
    {
        // The time is counted back from the server clock, so a mail ages if a test later moves
        // that clock. The second attachment has a zero count; a test that needs two rewards
        // replaces it through ToBuilder.
        return Mail::S_MAIL::CreateBuilder()
            .SetMailGuid(guid)
            .SetRecvTime(ServerClock::CurrentTimeStamp() - secondsAgo)
            .SetBodyCode(code)
            .SetAttach1(MakeReward(ERewardType::RW_GOLD, 0, 100))
            .SetAttach2(MakeReward({}, 0, 0))
            .Build();
    }

    Handle<UIPanelPost> OpenMailbox()
    {
        // Mails and items have to be in UserManager by now. Opening can queue a mail list request
        // of its own, so tests that compare the whole queue empty it before they tap.
        const auto window = Open<UIPanelPost>("POST_BOX");
        window->InitPost();
        player.Step();
        return window;
    }

    static std::string Header()
    {
        return ByField("UIPanelPost", "m_txtPostCount").Shown()[0]->GetComponent<Label>()->text();
    }
    // Counts visible titles, so it follows the rows as drawn and not the mails that UserManager
    // holds.
    static int Entries() { return ByField("UIPostItem", "m_txtTitle").Shown().Count(); }
};

} // namespace

TEST_F(Mailbox, TheListHoldsUnexpiredMailAndEachTicketAndCountsPastFifty)
{
    // Of the 53 mails, the one aged 31 days is left out, which gives 49 + 3 = 52. The header shows
    // that number as it is, although it is above the 50 beside it.
    List<Mail::S_MAIL> mails;
    for (int64_t guid = 1; guid <= 49; ++guid)
        mails.Add(MailOf(guid));
    mails.Add(MailOf(50, 31 * Day));
    mails.Add(MailOf(51));
    mails.Add(MailOf(52));
    mails.Add(MailOf(53));
    UserManager::SetMails(mails);
    OpenMailbox();
    EXPECT_EQ(Header(), "(52/50)");
    EXPECT_FALSE(player.Sees(ByField("UIPanelPost", "m_objEmpty")));
    EXPECT_TRUE(player.Sees(ByField("UIPanelPost", "m_objPostNew")));
    player.Screenshot("social/mailbox");
}

TEST_F(Mailbox, AHeroSelectTicketOpensTheHeroChoiceForThatTicket)
{
    constexpr int Ticket = 2100;
    // With no mail held, the ticket's row is what the tap finds.
    UserManager::SetMails({});
    UserManager::SetItem(Ticket, Ticket, 1, false, false);
    OpenMailbox();
    player.Tap(ByMethod("UIPostItem.OnClickTicketUse"));
    const auto choice = UIWindowManager::Find<UIPopupPushReward>("PUSH_REWARD_KESTREL_SELECT");
    ASSERT_TRUE(choice && choice->node()->activeInHierarchy());
    EXPECT_EQ(choice->mode(), UIPopupPushReward::SELECT_MODE::Kestrel_Select_Ticket);
    UserManager::ClearItems();
}

TEST_F(Mailbox, AnEmptyMailboxSaysSoAndASecondOpeningSoonAfterAsksNothing)
{
    UserManager::RefreshMailListTime(false);
    // Drops whatever the call above queued, so the request compared below belongs to the opening
    // alone.
    QueuedRequests::Take();
    const auto window = OpenMailbox();
    EXPECT_EQ(QueuedRequests::Take(), std::vector<EPacketID>{EPacketID::PID_MAIL_LIST_REQ});
    OrvexRPGNetwork::Deliver(P_MAIL_LIST_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).Build());
    player.Step();
    EXPECT_EQ(Header(), "(0/50)");
    EXPECT_TRUE(player.Sees(ByField("UIPanelPost", "m_objEmpty")));
    player.Screenshot("social/mailbox-empty");

    window->OnClickClose();
    player.Step();
    // The clock has not been moved since the reply, so the reopened window is content with the
    // list it has.
    OpenMailbox();
    EXPECT_TRUE(QueuedRequests::Take().empty());
}

TEST_F(Mailbox, ClaimingSendsTheAttachmentsAndTheReplyTakesTheMailAway)
{
    UserManager::SetMails({MailOf(1), MailOf(2)});
    OpenMailbox();
    QueuedRequests::Take();
    player.Tap(ByMethod("UIPostItem.OnClickPost"));
    const auto sent = QueuedRequests::TakeOf<P_MAIL_RECV_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    // Either row may be the one tapped, so the number is read from the request and used again in
    // the reply and the lookup.
    const int64_t claimed = sent[0].MailGuid();
    EXPECT_EQ(sent[0].Attach1().RewardCount(), 100);
    EXPECT_FALSE(sent[0].IsAdBonus());

    OrvexRPGNetwork::Deliver(P_MAIL_RECV_ACK::CreateBuilder()
                                 .SetResult(EResultCode::RC_SUCCESS)
                                 .SetMailGuid(claimed)
                                 .SetAttach1(MakeReward(ERewardType::RW_GOLD, 0, 100))
                                 .Build());
    // The reply names the mail by number. Only after it does the mail leave UserManager, the
    // counter fall from 2 to 1 and the reward window open.
    player.Step();
    EXPECT_FALSE(UserManager::GetMail(claimed));
    EXPECT_EQ(Header(), "(1/50)");
    EXPECT_TRUE(player.Sees(ByWindow("REWARD_INFO")));
}

/// The chest tab lists one row for each chest held, of the three kinds of chest only.
TEST_F(Mailbox, TheChestTabHasARowForEachChestHeld)
{
    // Gems are held but are no chest: 40 of them still give "(0)", and 9 add nothing to 3 + 2 = 5.
    constexpr int Treasure = 2001, PieceChest = 2002, OrbChest = 2011, Gems = 1006;
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> held; // item, amount
        const char* count;
        bool isNew, isEmpty;
    } cases[] = {
        {"no chest", {{Gems, 40}}, "(0)", false, true},
        {"one of each kind", {{Treasure, 1}, {PieceChest, 1}, {OrbChest, 1}}, "(3)", true, false},
        {"a row a unit", {{PieceChest, 3}, {OrbChest, 2}, {Gems, 9}}, "(5)", true, false},
    };
    UserManager::SetMails({});
    OpenMailbox();
    // The tab stays open through the cases, so each one also checks that a drawn tab follows a
    // change of items.
    player.Tap(ByText(StringData::GetLocalizedString("STRING_MAIL_TAB_CHESTS")));
    for (const auto& c : cases) {
        // Without this the treasure chest of the second case would stay held, and the last case
        // would count 6 instead of 5.
        UserManager::ClearItems();
        for (const auto& [item, amount] : c.held)
            UserManager::SetItem(item, item, amount, false, false);
        // Raised once all amounts are in place, so the open window redraws from the complete set.
        UserManager::onItemUpdated.Raise();
        player.Step();
        EXPECT_EQ(ShownTexts("UIPanelPost", "m_txtTreasureChestAmount"), std::vector<std::string>{c.count}) << c.what;
        EXPECT_EQ(player.Sees(ByField("UIPanelPost", "m_objNewTreasureChest")), c.isNew) << c.what;
        EXPECT_EQ(player.Sees(ByField("UIPanelPost", "m_objEmptyTreasure")), c.isEmpty) << c.what;
    }
    UserManager::ClearItems();
}

/// An advertisement-bonus mail is marked, and is claimed through its popup rather than at once.
TEST_F(Mailbox, AnAdvertBonusMailIsMarkedAndOpensItsPopup)
{
    // Here `sent` is what the tap on the row queues: nothing for a bonus mail, as its popup
    // decides first, and a claim for a plain one.
    const struct {
        EMailCode code;
        bool isMarked;
        std::vector<EPacketID> sent;
    } cases[] = {
        {EMailCode::MC_AD_BONUS_REWARD_50, true, {}},
        {EMailCode::MC_AD_BONUS_REWARD_100, true, {}},
        {EMailCode::MC_GM_REWARD, false, {EPacketID::PID_MAIL_RECV_REQ}},
    };
    for (const auto& c : cases) {
        UserManager::SetMails({MailOf(1, 0, c.code)});
        const auto window = OpenMailbox();
        QueuedRequests::Take();
        EXPECT_EQ(player.Sees(ByField("UIPostItem", "m_objAdBonus")), c.isMarked) << int(c.code);
        player.Tap(ByMethod("UIPostItem.OnClickPost"));
        EXPECT_EQ(QueuedRequests::Take(), c.sent) << int(c.code);
        EXPECT_EQ(player.Sees(ByWindow("MAIL_AD_BONUS")), c.isMarked) << int(c.code);
        // Runs for the plain mail too, which opens no popup. Both windows must go, or the next
        // case could find the old ones.
        UIWindowManager::Close("MAIL_AD_BONUS");
        window->OnClickClose();
        player.Step();
    }
}

/// From the advert-bonus popup the plain claim takes the mail as it is; an advert seen raises its attachments by the
/// mail's rate, rounded up.
TEST_F(Mailbox, TheAdvertBonusPopupClaimsPlainlyOrRaisedAfterAnAdvert)
{
    const struct {
        const char* what;
        EMailCode code;
        bool afterAdvert;
        int gold;
        bool isAdBonus;
    } cases[] = {
        {"a plain claim", EMailCode::MC_AD_BONUS_REWARD_50, false, 101, false},
        {"half as much again", EMailCode::MC_AD_BONUS_REWARD_50, true, 152, true},
        {"twice as much", EMailCode::MC_AD_BONUS_REWARD_100, true, 202, true},
    };
    for (const auto& c : cases) {
        // An odd amount makes the rounding visible: 101 and a half more is 151.5, sent as 152,
        // while twice 101 is exactly 202.
        auto mail = MailOf(1, 0, c.code).ToBuilder().SetAttach1(MakeReward(ERewardType::RW_GOLD, 0, 101)).Build();
        UserManager::SetMails({mail});
        const auto window = OpenMailbox();
        player.Tap(ByMethod("UIPostItem.OnClickPost"));
        const auto popup = UIWindowManager::Find<UIPopupMailAdBonus>("MAIL_AD_BONUS");
        ASSERT_TRUE(popup) << c.what;
        QueuedRequests::Take();
        // The popup's handler is called directly with success, so no advert has to play. The
        // raised amount is already in the request that follows.
        if (c.afterAdvert)
            popup->OnAdRewarded(true);
        else
            player.Tap(ByMethod("UIPopupMailAdBonus.OnClickNormalReceive"));
        const auto sent = QueuedRequests::TakeOf<P_MAIL_RECV_REQ>();
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].Attach1().RewardCount(), c.gold) << c.what;
        EXPECT_EQ(sent[0].IsAdBonus(), c.isAdBonus) << c.what;
        UIWindowManager::Close("MAIL_AD_BONUS");
        window->OnClickClose();
        player.Step();
    }
}

TEST_F(Mailbox, AMailThatExpiresWhileShownLeavesAtItsNextSecondAndTheHeaderWaits)
{
    // The second mail has one second left of its 30 days. Moving the clock on by two makes it one
    // second too old.
    UserManager::SetMails({MailOf(1), MailOf(2, 30 * Day - 1)});
    OpenMailbox();
    EXPECT_EQ(Entries(), 2);
    OrvexRPGNetwork::SetServerTime(ServerClock::CurrentTimeStamp() + 2);
    // A little over a second, so that the row's next one-second check falls within the wait. The
    // header still shows the 2 it was drawn with.
    player.Wait(1.2f);
    EXPECT_EQ(Entries(), 1);
    EXPECT_EQ(Header(), "(2/50)");
}

/// Both of a mail's rewards are in sight in its row at every shape: on a narrow phone they stand below its text,
/// where beside it the row held the first and the second lay past its view with nothing to say so.
TEST_F(Mailbox, BothRewardsOfAMailAreInSightInEveryShape)
{
    UserManager::SetMails({MailOf(1).ToBuilder().SetAttach2(MakeReward(ERewardType::RW_GEM, 0, 100)).Build()});
    OpenMailbox();
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{720, 1280},
                                        std::pair{2560, 1080}, std::pair{432, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        player.Step(2);
        const auto rewards = ByField("UIPostItem", "m_gridRewards").Shown();
        ASSERT_EQ(rewards.Count(), 1);
        // An icon must lie within both rectangles: one inside the row can still be past the reward
        // grid's own view.
        const Rect view = Canvas::ScreenRectOf(*rewards[0]);
        const Rect row = Canvas::ScreenRectOf(*rewards[0]->GetComponentInParent<UIPostItem>()->node());
        const auto icons = rewards[0]->GetComponentsInChildren<UIRewardIcon>();
        ASSERT_EQ(icons.Count(), 2);
        for (const auto& icon : icons) {
            const Rect drawn = Canvas::ScreenRectOf(*icon->node());
            // One unit is taken off the far corner, so an icon flush with that edge still counts
            // as inside.
            for (const Rect& within : {view, row})
                EXPECT_TRUE(within.Contains(drawn.min()) && within.Contains(drawn.max() - Vector2(1, 1)))
                    << "a reward at " << drawn.min().x << ".." << drawn.max().x << " lies past " << within.min().x
                    << ".." << within.max().x;
        }
    }
    // The loop's last shape, 432x768, is still set here. The size outlasts the test, so it is put
    // back afterwards.
    player.Screenshot("social/mailbox-narrow");
    Screen::Resize(1280, 720);
}

/// The first row of the mail and of the chests stands clear of its list's top at rest in every shape.
TEST_F(Mailbox, TheFirstRowStandsClearOfTheListsTopInEveryShape)
{
    constexpr int Treasure = 2001;
    UserManager::SetMails({MailOf(1), MailOf(2)});
    UserManager::SetItem(Treasure, Treasure, 2, false, false);
    OpenMailbox();
    // Pairs each tab's label with the field of the list it shows. Two mails and two units of one
    // chest give both lists a first row to measure.
    for (const auto& [tab, list] : {std::pair{"STRING_MAIL_TAB_MAIL", "m_gridRoot"},
                                    std::pair{"STRING_MAIL_TAB_CHESTS", "m_scrollRectChestItem"}}) {
        SCOPED_TRACE(tab);
        player.Tap(ByText(StringData::GetLocalizedString(tab)));
        ExpectFirstRowClearOfTheTop(ByField("UIPanelPost", list));
    }
    UserManager::ClearItems();
}

TEST_F(Mailbox, ScreenshotsAtThreeShapes)
{
    UserManager::SetMails({MailOf(1), MailOf(2)});
    OpenMailbox();
    player.ScreenshotShapes("social/mailbox", {{1280, 720, "16x9"}, {1024, 768, "4x3"}, {720, 1280, "9x16"}});
}

} // namespace orvex
