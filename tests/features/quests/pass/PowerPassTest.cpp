/*
 * Drives the Power Pass window through its tabs and checks its texts, claims, purchases and
 * layout. The fixture sets a fixed server time, registers a running season and writes the player's
 * progress into the shared PowerPassManager, from which the window draws. Tests that claim or buy
 * act as the server too: they read the requests from QueuedRequests where one is expected, hand a
 * built reply to OrvexRPGNetwork::Deliver and run frames so that the window redraws. The scroll
 * position and the row states are static functions, so tables of cases test them without a window.
 */
#include "features/quests/pass/UIPanelPowerPass.h"
#include "features/quests/pass/UIPanelPowerPassFAQItem.h"
#include "features/quests/pass/UIPanelPowerPassTierItem.h"
#include "foundation/ServerClock.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "platform/device/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "protocol/common/MakeReward.h"
#include "protocol/store/PackageReward.h"
#include "protocol/store/Purchase.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "state/pass/PowerPassManager.h"
#include "support/QueuedRequests.h"
#include "support/WindowTest.h"
#include "ui/widgets/UIAsyncSprite.h"

#include "ui/WindowNames.h"
#include <gmock/gmock.h>

namespace orvex {
namespace {

using STATE = UIPanelPowerPassTierItem::state;
using TAB = UIPanelPowerPass::eToggleType;

/// The sample pass: 20 tiers of 100 points each, a normal reward on each and a mega reward on each.
class PowerPass : public WindowTest {
protected:
    PowerPass()
    {
        SpawnTestAccount();
        StandaloneServer::Instance()->LogOut();
        // The clock comes before the event, whose end is counted from currentServerTime. Setting
        // it later would shift the time left that the tests expect.
        OrvexRPGNetwork::SetServerTime(Now);
        auto event = InGameEventManager::CreateIngameEvent(EInGameEventType::EET_BM_PASS_EVENT,
                                                           ServerClock::currentServerTime.AddSeconds(SeasonLeft));
        // The start lies an hour back, so the season is already running when a window opens.
        InGameEventManager::Instance()->CollectInGameEvent(
            {event.ToBuilder().SetSeq(1).SetStartTime(Now - 3600).SetUserExpBonusRate(1).Build()});
        world.RunFrames(1);
    }

    // The manager is a singleton that outlives the fixture, so points, claims and ownership are
    // cleared here to keep them out of the next test.
    ~PowerPass() override { pass->ClearPassInfo(); }

    /// The points, and the last tier claimed on each track.
    Handle<UIPanelPowerPass> OpenPass(int points, int normal, int mega, bool haveMega)
    {
        // The progress is written before the window opens, as InitPowerPass shows what the manager
        // holds at that moment. The flag of SetLastRewardReceivedTier picks the track: false for
        // normal, true for mega.
        pass->SetTierPoint(points);
        pass->SetMegaPass(haveMega);
        pass->SetLastRewardReceivedTier(normal, false);
        pass->SetLastRewardReceivedTier(mega, true);
        const auto window = Open<UIPanelPowerPass>(WindowNames::POWER_PASS_WINDOW_NAME);
        window->InitPowerPass(TAB::PASS);
        world.RunFrames(2);
        return window;
    }

    // Reads the first visible node with this field name, so the field must be on show: there is no
    // check for an empty result.
    static std::string Text(const std::string& field)
    {
        return ByField("UIPanelPowerPass", field).Shown()[0]->GetComponent<Label>()->text();
    }

    // Finds a row by the number written on it and not by its place in the list, and gives null
    // when no row carries that number. Callers ask again after each reply instead of keeping a
    // row.
    Handle<UIPanelPowerPassTierItem> Row(int tier) const
    {
        for (const auto& row : UIWindowManager::Find<UIPanelPowerPass>(WindowNames::POWER_PASS_WINDOW_NAME)
                                   ->GetComponentsInChildren<UIPanelPowerPassTierItem>()) {
            if (row->node()->FindDescendant("Tier")->GetComponent<Label>()->text() == std::to_string(tier))
                return row;
        }
        return nullptr;
    }

    static constexpr int Now = 1'800'000'000;
    // Three days and one hour, 262,800 seconds, which the page writes as "3d 01:00:00 left".
    static constexpr int SeasonLeft = 3 * 86400 + 3600;
    Handle<PowerPassManager> pass = PowerPassManager::Instance();
};

TEST_F(PowerPass, ThePassPageShowsTheSeasonTheTierAndThePointsInsideIt)
{
    // 1250 points fill twelve tiers of 100, so the player stands in tier 13 with 50 of its 100
    // points.
    OpenPass(1250, 0, 0, false);
    player.Screenshot("powerpass/pass");
    EXPECT_EQ(Text("m_txtPassName"), "Power Pass, season 1") << "the season's number follows the text directly";
    EXPECT_EQ(Text("m_txtCurrTier"), "13");
    EXPECT_EQ(Text("m_txtNextTier"), "14");
    EXPECT_EQ(Text("m_txtTierPointProgress"), "50/100");
    EXPECT_EQ(Text("m_txtRemainTime"), "3d 01:00:00 left");
    EXPECT_TRUE(player.Sees(ByField("UIPanelPowerPass", "m_objDisableMegaPassItem")));

    // By division alone 2050 points would be tier 21. The pass stops at 20, so the bar stays full,
    // the next tier's block goes away and the current one moves to x 0.
    OpenPass(2050, 0, 0, true);
    EXPECT_EQ(Text("m_txtTierPointProgress"), "100/100") << "the last tier is full";
    EXPECT_FLOAT_EQ(
        ByField("UIPanelPowerPass", "m_sliderTierPoint").Shown()[0]->GetComponent<Slider>()->normalizedValue(), 1);
    EXPECT_FALSE(player.Sees(ByField("UIPanelPowerPass", "m_objNextTierInfo")));
    EXPECT_EQ(ByField("UIPanelPowerPass", "m_trsCurrTierInfo").Shown()[0]->anchoredPosition().x, 0);
    EXPECT_FALSE(player.Sees(ByField("UIPanelPowerPass", "m_objDisableMegaPassItem")));
}

// Each target is the smallest of the tier reached, the last normal claim and, only with the mega
// pass owned, the last mega claim. With 10, 8 and 6 that is 6 when owned and 8 when not.
TEST(PowerPassScroll, TheListGoesToTheTierOrTheEarliestClaimOneRowLate)
{
    struct Case {
        int tier, normal, mega;
        bool haveMega;
        int target;
    };
    // The list's positions count from 0, so the target shows the row after its tier: the pass has always done so.
    const Case cases[] = {{10, 8, 6, true, 6}, {10, 8, 6, false, 8}, {10, 12, 6, false, 10}, {10, 12, 14, true, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(UIPanelPowerPass::ScrollTarget(c.tier, c.normal, c.mega, c.haveMega), c.target) << c.tier << c.normal;
}

TEST(PowerPassRows, EachTrackTakesTheFirstStateThatApplies)
{
    struct Case {
        const char* name;
        // The tier is the one the player has reached, the row is the tier that the drawn row
        // stands for.
        int tier, row;
        bool hasReward;
        // The last tier claimed on the track, then the one whose turn it is.
        int claimed, claimable;
        STATE state;
    };
    // The order of the rules matters. Row 5 without a reward counts as received although only tier
    // 2 is claimed; tested later, it would read as Receive_Lock, since the turn is at tier 3.
    const Case cases[] = {
        {"a tier not reached", 4, 5, true, 0, 1, STATE::Tier_Locked},
        {"claimed", 9, 5, true, 5, 6, STATE::Received},
        {"no reward on the track", 9, 5, false, 2, 3, STATE::Received},
        {"the next to claim", 9, 5, true, 4, 5, STATE::Receivable},
        {"after the next to claim", 9, 6, true, 4, 5, STATE::Receive_Lock},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIPanelPowerPassTierItem::StateOf(c.tier, c.row, c.hasReward, c.claimed, c.claimable), c.state)
            << c.name;
}

TEST_F(PowerPass, ATierIsClaimedOnItsTurnOnEachTrackAndTheRowRedrawsFromTheReply)
{
    // 350 points reach tier 4, so tiers 2 and 3 are both open on the normal track and only the
    // order of claims holds tier 3 back.
    OpenPass(350, 1, 0, true);
    EXPECT_EQ(pass->CurrReceivableNormalRewardTier(), 2);
    // Empties the queue of whatever was sent before, so that the next check sees only what the
    // click on row 3 sends.
    QueuedRequests::Take();
    const auto row3 = Row(3);
    ASSERT_TRUE(row3);
    row3->OnClickNormalReward();
    EXPECT_TRUE(QueuedRequests::Take().empty()) << "tier 2 comes first";
    Row(2)->OnClickNormalReward();
    // The mega claim goes out while the normal one still waits for its reply: the tracks keep
    // separate turns, and the requests are then read in the order of the clicks.
    Row(1)->OnClickMegaReward();
    const auto sent = QueuedRequests::TakeOf<P_BM_SHOP_RECV_PASS_REWARD_REQ>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_FALSE(sent[0].IsPaid());
    EXPECT_EQ(sent[0].PassRecvTierLv(), 2);
    EXPECT_TRUE(sent[1].IsPaid());
    EXPECT_EQ(sent[1].PassRecvTierLv(), 1);

    OrvexRPGNetwork::Deliver(P_BM_SHOP_RECV_PASS_REWARD_ACK::CreateBuilder()
                                 .SetResult(EResultCode::RC_SUCCESS)
                                 .SetIsPaid(false)
                                 .SetPassRecvTierLv(2)
                                 .AddRewardList(MakeReward(ERewardType::RW_GOLD, 0, 2000))
                                 .Build());
    world.RunFrames(2);
    // The last claimed tier moves with the reply: 2 is now claimed, so the turn passes to 3.
    EXPECT_EQ(pass->LastReceivedNormalRewardTier(), 2);
    EXPECT_EQ(pass->CurrReceivableNormalRewardTier(), 3);
    EXPECT_TRUE(player.Sees(InWindow(WindowNames::POWER_PASS_WINDOW_NAME, ByName("Received"))));
    EXPECT_TRUE(player.Sees(ByWindow(WindowNames::REWARD_INFO_WINDOW_NAME)));

    // The mega track's claim moves on to the next row as soon as its reply has come.
    const auto megaClaim = [this](int tier, const char* part) {
        // Looks inside the row's Mega part, as the normal track of the same row is in a state of
        // its own.
        return Row(tier)->node()->FindDescendant("Mega")->FindDescendant(part)->activeInHierarchy();
    };
    // Mega tier 1 is still unanswered here, so row 2 must wait. Asserting it first proves that the
    // reply below causes the change to Claim.
    ASSERT_TRUE(megaClaim(2, "Waiting"));
    OrvexRPGNetwork::Deliver(P_BM_SHOP_RECV_PASS_REWARD_ACK::CreateBuilder()
                                 .SetResult(EResultCode::RC_SUCCESS)
                                 .SetIsPaid(true)
                                 .SetPassRecvTierLv(1)
                                 .AddRewardList(MakeReward(ERewardType::RW_GEM, 0, 50))
                                 .Build());
    world.RunFrames(2);
    EXPECT_EQ(pass->CurrReceivableMegaRewardTier(), 2);
    EXPECT_TRUE(megaClaim(1, "Received"));
    EXPECT_TRUE(megaClaim(2, "Claim"));
    EXPECT_FALSE(megaClaim(2, "Waiting"));
}

TEST_F(PowerPass, TheMegaPassIsOfferedOnlyUntilItIsOwned)
{
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "owned" : "not owned");
        OpenPass(350, 1, 0, owned);
        EXPECT_EQ(player.Sees(ByMethod("UIPanelPowerPass.OnClickPurchaseMegaPowerPass")), !owned);
        // Closes the window and runs a frame, so that the next round opens it anew with the other
        // ownership.
        UIWindowManager::Close(WindowNames::POWER_PASS_WINDOW_NAME);
        world.RunFrames(1);
    }
}

TEST_F(PowerPass, TheCountdownKeepsItsLastTextInTheSeasonsLastSecond)
{
    OpenPass(0, 0, 0, false);
    OrvexRPGNetwork::SetServerTime(Now + SeasonLeft - 2);
    world.RunFrames(1);
    const std::string last = Text("m_txtRemainTime");
    // Either text passes, because the clock may move on by a second while the frame runs.
    EXPECT_THAT(last, testing::AnyOf("00:00:02 left", "00:00:01 left"));
    // Exactly the season's end, with no time left: the text must stay as it was and not turn to
    // zero.
    OrvexRPGNetwork::SetServerTime(Now + SeasonLeft);
    world.RunFrames(1);
    EXPECT_EQ(Text("m_txtRemainTime"), last);
}

TEST_F(PowerPass, TheProductsAreCoveredWhenTheyHaveNothingToGive)
{
    auto window = OpenPass(0, 0, 0, false);
    window->InitPowerPass(TAB::PURCHASE);
    world.RunFrames(1);
    player.Screenshot("powerpass/purchase");
    const auto covered = [](const char* field) { return ByField("UIPanelPowerPass", field).Shown().Count() > 0; };
    EXPECT_FALSE(covered("m_objDisableMegaPassBM"));
    EXPECT_FALSE(covered("m_objDisableTierPlus1BM"));

    // The two covers have different causes: the mega pass is owned, and at the last tier there is
    // none left to buy. Above, at 0 points without the mega pass, neither applies.
    window = OpenPass(2050, 0, 0, true);
    window->InitPowerPass(TAB::PURCHASE);
    world.RunFrames(1);
    EXPECT_TRUE(covered("m_objDisableMegaPassBM")) << "owned";
    EXPECT_TRUE(covered("m_objDisableTierPlus1BM")) << "the last tier";
    EXPECT_TRUE(covered("m_objDisableTierPlus8BM"));
}

TEST_F(PowerPass, APurchaseSaysWhatItBoughtAndTheTierThatBoughtTiersReach)
{
    constexpr int MegaPass = 401;
    constexpr int OneTier = 402;
    struct Case {
        int product;
        int points;
        const char* said;
    };
    // The purchase page shows no tier, so a bought tier once seemed to do nothing.
    for (const Case& c : {Case{OneTier, 150, "You bought One Tier. Your pass is now at tier 2."},
                          Case{MegaPass, 0, "You bought Mega Pass."}}) {
        SCOPED_TRACE(c.product);
        // Each round starts again from 50 points without the mega pass, so nothing carries over
        // from the purchase before.
        const auto window = OpenPass(50, 0, 0, false);
        window->InitPowerPass(TAB::PURCHASE);
        auto ack =
            P_BM_SHOP_BUY_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetId(c.product).SetBuyCount(1);
        // The reply's points are the new total and not an addition: 150 is tier 2, while 50 + 150
        // would be tier 3. The mega pass brings no points, so its reply leaves the field out.
        if (c.points > 0)
            ack.SetGainTierPoint(c.points);
        OrvexRPGNetwork::Deliver(ack.Build());
        world.RunFrames(2);
        EXPECT_TRUE(player.Sees(ByText(c.said)));
        EXPECT_EQ(window->toggleType(), TAB::PURCHASE);
        // Dismisses the message before the window closes, so that the next round can only find its
        // own.
        player.Tap(ByText("OK"));
        UIWindowManager::Close(WindowNames::POWER_PASS_WINDOW_NAME);
        world.RunFrames(1);
    }
    // Holds only because the mega pass is the last case, as OpenPass takes the ownership away at
    // the start of each round.
    EXPECT_TRUE(pass->HaveMegaPass());
}

TEST_F(PowerPass, TheQuestionPageOpensTheFirstQuestionAndMovesTheMarkToAnother)
{
    const auto window = OpenPass(0, 0, 0, false);
    player.Tap(ByText("Questions"));
    world.RunFrames(1);
    EXPECT_EQ(window->toggleType(), TAB::FAQ);
    EXPECT_EQ(Text("m_txtFAQTitle"), "Power Pass");
    player.Tap(ByText("Seasons"));
    EXPECT_EQ(Text("m_txtFAQTitle"), "Seasons");
    // One visible mark shows that the first question lost its own when the second was chosen.
    const auto marks = ByField("UIPanelPowerPassFAQItem", "m_objSelected").Shown();
    EXPECT_EQ(marks.Count(), 1);
    player.Screenshot("powerpass/questions");
}

/// Each product shows its picture as soon as the shop's page first shows, where the pictures stayed away until a
/// resize or another showing of the page laid it out again.
TEST_F(PowerPass, TheProductsShowTheirPicturesAsTheShopFirstShows)
{
    const auto window = OpenPass(0, 0, 0, false);
    window->InitPowerPass(TAB::PURCHASE);
    // Gives the pictures time to load without any resize or change of tab, either of which would
    // lay the page out again and hide the failure.
    world.RunSeconds(1, 0.05f);
    player.Screenshot("powerpass/purchase-first");
    for (const char* product : {"m_compMegaPassBM", "m_compTierPlus1BM", "m_compTierPlus8BM"}) {
        SCOPED_TRACE(product);
        const auto shown = ByField("UIPanelPowerPass", product).Shown();
        ASSERT_EQ(shown.Count(), 1);
        const auto picture = shown[0]->GetComponentInChildren<UIAsyncSprite>();
        ASSERT_TRUE(picture && picture->node()->activeInHierarchy());
        EXPECT_TRUE(picture->ImgSprite()->sprite()) << "no picture loaded";
        // A loaded sprite can still be drawn with next to no size, so the rectangle on the screen
        // is measured as well.
        const Rect drawn = Canvas::ScreenRectOf(*picture->node());
        EXPECT_GT(drawn.width, 32) << "the picture is drawn " << drawn.width << " wide";
        EXPECT_GT(drawn.height, 32) << "the picture is drawn " << drawn.height << " tall";
    }
}

/// On a tall screen the three products grow to take most of the page's height, where three cards of a wide screen's
/// size stood in a band across its middle, and they stay whole in the window.
TEST_F(PowerPass, OnATallScreenTheProductsTakeMostOfThePage)
{
    const auto window = OpenPass(0, 0, 0, false);
    window->InitPowerPass(TAB::PURCHASE);
    for (const auto& [width, height] : {std::pair(720, 1280), std::pair(432, 768)}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        world.RunSeconds(0.5f, 0.05f);
        player.Screenshot(Format("powerpass/purchase-{0}x{1}", width, height));
        Rect cards;
        bool first = true;
        for (const char* product : {"m_compMegaPassBM", "m_compTierPlus1BM", "m_compTierPlus8BM"}) {
            const auto shown = ByField("UIPanelPowerPass", product).Shown();
            ASSERT_EQ(shown.Count(), 1);
            const Rect card = Canvas::ScreenRectOf(*shown[0]);
            EXPECT_TRUE(Rect(0, 0, float(width), float(height)).Contains(card.min()) &&
                        Rect(0, 0, float(width), float(height)).Contains(card.max()))
                << product << " runs off the window";
            // The first card replaces the default rectangle instead of joining it, which would
            // stretch the union to a place where no card stands.
            cards = first ? card : cards.Union(card);
            first = false;
        }
        // More than 640 pixels at 1280 tall and 384 at 768, measured from the outermost edges of
        // the three cards.
        EXPECT_GT(cards.height, 0.5f * float(height)) << "the products take " << cards.height << " of " << height;
    }
    // The size is set by a static call, so the test itself puts the wide screen back.
    Screen::Resize(1280, 720);
}

TEST_F(PowerPass, ThePassFitsOtherShapes)
{
    OpenPass(350, 1, 0, false);
    // The empty argument passes no check of this test's own to run at each shape.
    player.ScreenshotShapes("powerpass/pass", {{1024, 768, "4x3"}, {720, 1280, "tall"}}, {}, 3);
}

} // namespace
} // namespace orvex
