#include "features/shop/BlackShopManager.h"
#include "features/shop/UIPanelShop.h"
#include "features/shop/UIPopupPieceShopSell.h"
#include "features/shop/UIShopGroupTab.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "protocol/guild/Guild.h"
#include "protocol/shop/BlackShop.h"
#include "protocol/shop/ItemShop.h"
#include "protocol/shop/PieceShop.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/guild/GuildManager.h"
#include "state/social/GameUser.h"
#include "support/QueuedRequests.h"
#include "support/ScreenFaults.h"
#include "support/WindowTest.h"
#include "tables/records/shops/ShopGroupData.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace orvex {
namespace {

using Requests = std::vector<EPacketID>;

/// The offline test account, with the game shop a name away.
class ShopPanel : public WindowTest {
protected:
    ShopPanel()
    {
        SpawnTestAccount();
        UserManager::UserGold().Value(1'000'000);
        UserManager::UserCrystal().Value(10'000);
    }

    /// Goods on sale since `secondsAgo`; they stand for eight hours.
    static void Stock(UserManager::ShopGroupState& shop, int group, int secondsAgo)
    {
        shop.groupID.Value(group);
        shop.slotState.Value(0);
        shop.SetUpdatedTime(ServerClock::currentServerTime.AddSeconds(-secondsAgo));
    }

    Handle<UIPanelShop> OpenShop(SHOP_MODE mode)
    {
        const auto shop = Open<UIPanelShop>("SHOP_GAME");
        shop->InitShop(mode);
        world.RunSeconds(0.2f, 0.05f);
        return shop;
    }

    static std::string Shown(const std::string& className, const std::string& field)
    {
        const auto nodes = ByField(className, field).Shown();
        const auto label = nodes.IsEmpty() ? nullptr : nodes[0]->GetComponent<Label>();
        return label ? label->text() : std::string("(hidden)");
    }

    static Ref<Character> FirstHero()
    {
        for (const auto& [id, hero] : UserManager::userKestrels())
            return hero;
        return nullptr;
    }

    /// The first hero at the top evolution and upgrade, holding `pieces` of its pieces.
    static Ref<Character> FullyGrownHero(int pieces)
    {
        const Ref<Character> hero = FirstHero();
        hero->m_iEvolution.Value(Character::MAX_EVOLUTION_COUNT);
        hero->m_iUpgrade.Value(Character::MAX_UPGRADE_COUNT);
        const int pieceItem = hero->m_kestrelData()->pieceItemID();
        if (const auto held = UserManager::GetItemID(pieceItem))
            held->SetAmount(pieces);
        else
            UserManager::AddItem(0, pieceItem, pieces, false, false);
        return hero;
    }
};

TEST_F(ShopPanel, AGroupsGoodsAreListedWithoutItsEmptySlotsAndASlotIsBoughtByItsOwnNumber)
{
    // The sample's fourth group has gaps between its goods.
    const auto group = ShopGroupData::GetTableData(4);
    ASSERT_TRUE(group);
    const auto filledSlots = group->arrItems().FindAll([](const GroupItem& slot) { return !slot.isEmptySlot(); });
    const int filled = filledSlots.Count();
    ASSERT_LT(filled, ShopGroupRow::ITEM_COUNT_PER_GROUP) << "the sample group has no empty slot to skip";
    Stock(UserManager::itemShop(), 4, 60);
    OpenShop(SHOP_MODE::ITEM);
    player.Screenshot("shop/items");

    const auto rows = ByMethod("UIShopRandomItem.OnClickBuyItem").Shown();
    ASSERT_EQ(rows.Count(), filled);

    // The second row buys the second filled slot, whatever its position among the slots.
    const int secondSlot = filledSlots[1].slotIndex();
    GoOnline();
    player.Tap(rows[1]);
    player.Tap(ByMethod("OnClickYesEvent"));
    const auto sent = QueuedRequests::TakeOf<P_ITEM_SHOP_BUY_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Group(), 4);
    EXPECT_EQ(sent[0].BuySlot(), secondSlot + 1);

    // Only the reply marks the slot: its row is covered, the others not.
    OrvexRPGNetwork::Deliver(P_ITEM_SHOP_BUY_ACK::CreateBuilder()
                                 .SetResult(EResultCode::RC_SUCCESS)
                                 .SetBuySlot(secondSlot + 1)
                                 .SetItemId(group->arrItems()[secondSlot].itemID())
                                 .SetItemCount(group->arrItems()[secondSlot].amount())
                                 .Build());
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_EQ(ByField("UIShopRandomItem", "m_objLockBuy").Shown().Count(), 1);
    EXPECT_TRUE(UserManager::itemShop().IsSoldOut(secondSlot));
    player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));

    // The tabs and the goods fit a 4:3 and a tall screen too, and the covered slot's word lies over neither its count
    // nor its name in any shape or language, where it lay across both.
    const auto coverLiesOverNoText = [](int, int) {
        const std::string cover = ByField("UIShopRandomItem", "m_objLockBuy").Shown()[0]->path();
        for (const LayoutFault& fault : FindLayoutFaults())
            EXPECT_FALSE(fault.path.starts_with(cover)) << fault.path << " " << fault.what;
    };
    player.ScreenshotShapes("shop/items",
                            {{1024, 768, "4x3"}, {720, 1280, "tall"}, {1280, 720, "sold"}, {2560, 1080, "ultrawide"}},
                            coverLiesOverNoText, 6);
    StringData::currentLanguage(LANGUAGE::INDONESIAN);
    player.ScreenshotShapes("shop/items-id", {{720, 1280}, {1280, 720}}, coverLiesOverNoText, 6);
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

/// The goods fill their page's width in every shape, a line of them ending within a gap of its edge, where a narrow or
/// tall page was left up to a third empty; every tab is in reach, and on a narrow phone the tabs stand in one line
/// that scrolls above the page, where their column took a quarter of the height from the goods.
TEST_F(ShopPanel, TheGoodsFillTheirPageAndEveryTabIsInReachInEveryShape)
{
    UserManager::UserLevel().Value(VornDefines::ARENA_ENTRY_LIMIT_USER_LEVEL);
    Stock(UserManager::itemShop(), 1, 60);
    Stock(UserManager::dimRiftShop(), 1, 60);
    const auto shop = OpenShop(SHOP_MODE::ITEM);
    const char* const tabs[] = {"UIShopRandom", "UIShopHonor", "UIShopGuild", "UIShopPiece", "UIShopDimRift"};
    constexpr float ButtonPadding = 20;
    const auto check = [&](int width, int) {
        const Handle<Node> page = ByField("UIShopRandom", "m_gridRoot").Shown()[0];
        const auto grid = page->GetComponentInChildren<GridLayout>();
        const auto cards = page->GetComponentsInChildren<UIShopRandomItem>();
        ASSERT_FALSE(cards.IsEmpty());
        EXPECT_NEAR(EmptyAtLineEnd(*grid, cards[0]->node()->size().x), 0, 1)
            << "the goods leave an empty band at the end of their line";
        // The paid refresh's price and word stand clear of its button's edges, where they met them.
        const Handle<Node> refresh = ByField("UIShopRandom", "m_btnRefreshNow").Shown()[0];
        const Rect button = Canvas::ScreenRectOf(*refresh);
        const float padding = ButtonPadding * button.size().x / refresh->size().x;
        for (const Handle<Node>& part : refresh->children()) {
            const Rect area = Canvas::ScreenRectOf(*part);
            EXPECT_GE(area.min().x, button.min().x + padding - 1) << part->name();
            EXPECT_LE(area.max().x, button.max().x - padding + 1) << part->name();
        }
        if (width < 720) {
            EXPECT_LE(shop->node()->FindDescendant("TabBar")->size().y, 64) << "the tabs take more than a line";
            EXPECT_GE(page->size().y, 700) << "the goods have little room";
        }
        for (const std::string tab : tabs) {
            // A locked tab's cover takes its taps, and tells what opens it.
            const Target cover = ByMethod(tab + ".OnClickOpenCondition");
            const Target toggle = cover.Shown().IsEmpty() ? ByField(tab, "m_toggleTab") : cover;
            if (!player.CanTap(toggle))
                player.ScrollTo(toggle);
            EXPECT_TRUE(player.CanTap(toggle)) << tab;
        }
    };
    player.ScreenshotShapes("shop/items", {{1280, 720}, {1024, 768}, {720, 1280}, {2560, 1080}, {432, 768}}, check);
    // On a narrow phone the last tab is reached by scrolling, and opens its page.
    player.ScreenshotShapes("shop/rift", {{432, 768, "narrow"}}, [this](int, int) {
        const Target rift = ByField("UIShopDimRift", "m_toggleTab");
        player.ScrollTo(rift);
        player.Tap(rift);
        EXPECT_TRUE(player.Sees(ByField("UIShopDimRift", "m_objTabRoot")));
    });
}

/// A member's first day in a guild counts down beside the guild tab's name, where it was drawn over the name.
TEST_F(ShopPanel, TheGuildTabsCountdownToItsOpeningStandsBesideItsName)
{
    constexpr int64_t Me = 7;
    constexpr int Stamp = 1'772'452'800;
    // The offline account opens a guild's contents at once; the game's servers hold them for a member's first day.
    StandaloneServer::RestoreDefaults();
    UserManager::UserNo().Value(Me);
    OrvexRPGNetwork::SetServerTime(Stamp);
    auto basics = S_GUILD_BASIC_INFO::CreateBuilder().SetGuid(4).SetName("Lanterns").SetSymbol(3).SetIntro("");
    basics.SetType(EGuildType::EGT_PUBLIC_AUTH).SetJoinExp(0).SetCountryCode(76);
    basics.SetMemberCount(1).SetMaxMemberCount(30);
    auto guild = P_GUILD_INFO_ACK::Types::S_MY_GUILD_INFO::CreateBuilder().SetGuildBasicInfo(basics);
    guild.SetMasterGuid(Me).SetCreateTime(Stamp).SetYesterdayAttendanceCount(0).SetNotice("");
    guild.SetMasterChangeTime(Stamp).SetImpeachEndTime(0).SetTodayAttendanceCount(0);
    guild.SetAttendanceTime(Stamp).SetRaidStamina(20).SetRaidTopScore(0);
    auto ack = P_GUILD_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetMyGuildInfo(guild);
    const auto me = GameUser::PlayerBasicInfo().ToBuilder().SetGuid(Me).SetNick("Wren").SetLastLoginTime(Stamp);
    ack.AddGuildMemberList(S_GUILD_MEMBER_INFO::CreateBuilder()
                               .SetBasicInfo(me)
                               .SetGrade(EGuildMemberGrade::GUILD_MASTER)
                               .SetJoinTime(Stamp)
                               .SetAttendanceTime(0));
    GuildManager::Instance()->ReceivedGuildInfo(ack.Build());
    QueuedRequests::Take();

    OpenShop(SHOP_MODE::ITEM);
    const auto check = [&](int, int) {
        const Handle<Node> countdown = ByField("UIShopGuild", "m_txtBlock").Shown()[0];
        EXPECT_THAT(countdown->GetComponent<Label>()->text(), testing::MatchesRegex("2[34]:[0-9]{2}:[0-9]{2}"));
        const Handle<Node> tab = ByField("UIShopGuild", "m_toggleTab").Shown()[0];
        for (const auto& label : tab->GetComponentsInChildren<Label>()) {
            if (label->node() != countdown && label->node()->activeInHierarchy())
                EXPECT_FALSE(Canvas::ScreenRectOf(*label->node()).Overlaps(Canvas::ScreenRectOf(*countdown)))
                    << label->text() << " lies under the countdown";
        }
    };
    player.ScreenshotShapes("shop/guild-countdown", {{1280, 720}, {432, 768}}, check);
    EngineManager::onLogOut.Raise();
    QueuedRequests::Take();
}

/// Before its first refresh a shop has no goods: it says so and how to bring them, and the line goes with the goods.
TEST_F(ShopPanel, AShopWithoutGoodsYetSaysThatRefreshBringsThem)
{
    const std::string noGoods = "Nothing is on sale yet. Tap Refresh to bring in the first goods.";
    // The first refresh that the opening asks for has not been answered.
    GoOnline();
    Stock(UserManager::itemShop(), 0, 28800);
    OpenShop(SHOP_MODE::ITEM);
    EXPECT_TRUE(ByMethod("UIShopRandomItem.OnClickBuyItem").Shown().IsEmpty());
    EXPECT_TRUE(player.Sees(ByText(noGoods)));
    EXPECT_TRUE(player.Sees(ByField("UIShopRandom", "m_btnRefreshFree")));
    player.Screenshot("shop/items-none-yet");

    Stock(UserManager::itemShop(), 1, 60);
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_FALSE(ByMethod("UIShopRandomItem.OnClickBuyItem").Shown().IsEmpty());
    EXPECT_FALSE(player.Sees(ByText(noGoods)));
}

/// A new player's item and honour shops have never been stocked: they take their first goods when they open, and a
/// stocked shop asks for nothing.
TEST_F(ShopPanel, AShopNeverStockedTakesItsFirstGoodsWhenItOpens)
{
    UserManager::UserLevel().Value(VornDefines::ARENA_ENTRY_LIMIT_USER_LEVEL);
    Stock(UserManager::itemShop(), 0, 0);
    Stock(UserManager::honorShop(), 0, 0);
    GoOnline();
    OpenShop(SHOP_MODE::HONOR);
    const auto refreshes = [] {
        const Requests sent = QueuedRequests::Take();
        return std::pair{std::ranges::count(sent, EPacketID::PID_ITEM_SHOP_REFRESH_REQ),
                         std::ranges::count(sent, EPacketID::PID_HONOR_SHOP_REFRESH_REQ)};
    };
    EXPECT_EQ(refreshes(), std::pair(1L, 1L));

    UIWindowManager::Close("SHOP_GAME");
    Stock(UserManager::itemShop(), 1, 60);
    Stock(UserManager::honorShop(), 1, 60);
    OpenShop(SHOP_MODE::HONOR);
    EXPECT_EQ(refreshes(), std::pair(0L, 0L));
}

TEST_F(ShopPanel, TheCountdownShowsTheCeilingOfTheTimeLeftAndOnlyTheFittingRefreshButton)
{
    struct {
        float standingSeconds;
        const char* shown;
        bool free;
    } cases[] = {
        {28800, "00:00:00", true},  {40000, "00:00:00", true},  {28799.5f, "00:00:01", false},
        {28799, "00:00:01", false}, {25200, "01:00:00", false}, {0, "08:00:00", false},
    };
    Stock(UserManager::itemShop(), 1, 0);
    OpenShop(SHOP_MODE::ITEM);
    for (const auto& c : cases) {
        UserManager::itemShop().updatedTime = {};
        UserManager::itemShop().SetUpdatedTime(
            ServerClock::currentServerTime.AddMilliseconds(-int64_t(c.standingSeconds * 1000)));
        world.RunSeconds(0.05f, 0.05f);
        EXPECT_EQ(Shown("UIShopRandom", "m_txtRefreshTime"), c.shown) << c.standingSeconds;
        EXPECT_EQ(player.Sees(ByField("UIShopRandom", "m_btnRefreshFree")), c.free) << c.standingSeconds;
        EXPECT_EQ(player.Sees(ByField("UIShopRandom", "m_btnRefreshNow")), !c.free) << c.standingSeconds;
    }
}

TEST_F(ShopPanel, AFreeRefreshAsksNothingAndAPaidOneTellsTheCountSoFar)
{
    Stock(UserManager::itemShop(), 1, 28800);
    OpenShop(SHOP_MODE::ITEM);
    GoOnline();
    player.Tap(ByField("UIShopRandom", "m_btnRefreshFree"));
    const auto free = QueuedRequests::TakeOf<P_ITEM_SHOP_REFRESH_REQ>();
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0].RefreshType(), ERefreshType::RT_FREE_REFRESH);

    Stock(UserManager::itemShop(), 2, 60);
    UserManager::itemShop().refreshCount.Value(0);
    world.RunSeconds(0.1f, 0.05f);
    player.Tap(ByField("UIShopRandom", "m_btnRefreshNow"));
    // The first step of the list, and 0 paid refreshes so far.
    player.WaitFor(ByText("Refresh the goods for 10 Crystals? Paid refreshes so far: 0"));
    player.Tap(ByMethod("OnClickYesEvent"));
    const auto paid = QueuedRequests::TakeOf<P_ITEM_SHOP_REFRESH_REQ>();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].RefreshType(), ERefreshType::RT_PAID_REFRESH);
}

/// Every shop prices a paid refresh at its own count of paid refreshes, which the server charges by too.
/// A row buys by the slot index that its goods carry, of every size: one beyond the group's goods, or below its first,
/// buys nothing, where a slot number cut to a byte would have bought other goods.
TEST_F(ShopPanel, ARowBuysItsOwnSlotAndNothingBeyondTheGroupsGoods)
{
    UserManager::UserLevel().Value(VornDefines::ARENA_ENTRY_LIMIT_USER_LEVEL);
    Stock(UserManager::honorShop(), 1, 60);
    OpenShop(SHOP_MODE::HONOR);
    const auto group = HonorShopGroupData::GetTableData(1);
    ASSERT_TRUE(group);
    GroupItem goods = group->arrItems()[5];
    ASSERT_FALSE(goods.isEmptySlot());
    const auto rows = ByMethod("UIShopHonorItem.OnClickBuyItem").Shown();
    ASSERT_FALSE(rows.IsEmpty());
    const auto row = rows[0]->GetComponentInParent<UIShopHonorItem>();
    GoOnline();
    const struct {
        int slotIndex;
        std::vector<int> sent;
    } cases[] = {{5, {6}}, {256 + 5, {}}, {ShopGroupRow::ITEM_COUNT_PER_GROUP, {}}, {-1, {}}};
    for (const auto& c : cases) {
        goods.m_iSlotIndex = c.slotIndex;
        row->InitItem(goods);
        row->OnClickBuyItem();
        world.RunSeconds(0.1f, 0.05f);
        if (!c.sent.empty())
            player.Tap(ByMethod("OnClickYesEvent"));
        std::vector<int> sent;
        for (const auto& request : QueuedRequests::TakeOf<P_HONOR_SHOP_BUY_REQ>())
            sent.push_back(request.BuySlot());
        EXPECT_EQ(sent, c.sent) << c.slotIndex;
        EXPECT_TRUE(QueuedRequests::Take().empty()) << c.slotIndex;
    }
}

TEST_F(ShopPanel, APaidRefreshIsPricedAtTheShopsOwnCount)
{
    struct {
        SHOP_MODE mode;
        UserManager::ShopGroupState& shop;
        const char* tab;
        int paidSoFar;
        const char* asked;
    } cases[] = {
        {SHOP_MODE::ITEM, UserManager::itemShop(), "UIShopRandom", 1,
         "Refresh the goods for 20 Crystals? Paid refreshes so far: 1"},
        {SHOP_MODE::HONOR, UserManager::honorShop(), "UIShopHonor", 2,
         "Refresh the goods for 30 Crystals? Paid refreshes so far: 2"},
        {SHOP_MODE::DIM_RIFT, UserManager::dimRiftShop(), "UIShopDimRift", 4,
         "Refresh the goods for 50 Crystals? Paid refreshes so far: 4"},
        {SHOP_MODE::PIECE, UserManager::piecePointShop(), "UIShopPiece", 3,
         "Refresh the goods for 40 Crystals? Paid refreshes so far: 3"},
        // Past the last step of the list the price stays at that step.
        {SHOP_MODE::HONOR, UserManager::honorShop(), "UIShopHonor", 7,
         "Refresh the goods for 50 Crystals? Paid refreshes so far: 7"},
    };
    UserManager::UserLevel().Value(
        std::max(VornDefines::ARENA_ENTRY_LIMIT_USER_LEVEL, VornDefines::DIM_RIFT_LIMIT_USER_LEVEL));
    // The piece-point shop opens with a fully grown hero; one piece does not bring up the piece sale, and goods on sale
    // ask for no first refresh.
    FullyGrownHero(1);
    for (const auto& c : cases)
        Stock(c.shop, 1, 60);
    GoOnline();
    const auto shop = OpenShop(SHOP_MODE::ITEM);
    for (const auto& c : cases) {
        Stock(c.shop, 1, 60);
        c.shop.refreshCount.Value(c.paidSoFar);
        shop->InitShop(c.mode);
        world.RunSeconds(0.1f, 0.05f);
        player.Tap(ByField(c.tab, "m_btnRefreshNow"));
        player.WaitFor(ByText(c.asked));
        player.Tap(ByMethod("OnClickNoEvent"));
        world.RunSeconds(0.1f, 0.05f);
    }
    EXPECT_TRUE(QueuedRequests::Take().empty());
}

TEST_F(ShopPanel, EachTabSetsTheCurrencyOfTheBarAndAnUnknownModeShowsNoTab)
{
    FullyGrownHero(1);
    Stock(UserManager::piecePointShop(), 1, 60);
    const auto shop = OpenShop(SHOP_MODE::SKIRMISH);
    EXPECT_FALSE(player.Sees(ByField("UIShopRandom", "m_objTabRoot")));
    EXPECT_EQ(shop->GetContentPointType(), UIFocusWindow::CONTENTS_POINT_TYPE::FRIEND_POINT);

    shop->InitShop(SHOP_MODE::PIECE);
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_EQ(shop->GetContentPointType(), UIFocusWindow::CONTENTS_POINT_TYPE::PIECE_POINT);
    player.Tap(ByText("Items"));
    EXPECT_EQ(shop->GetContentPointType(), UIFocusWindow::CONTENTS_POINT_TYPE::FRIEND_POINT);
    EXPECT_TRUE(player.Sees(ByField("UIShopRandom", "m_objTabRoot")));
    EXPECT_FALSE(player.Sees(ByField("UIShopPiece", "m_objTabRoot")));
}

TEST_F(ShopPanel, TheBlackMarketTabHidesItselfOnceTheMarketIsClosed)
{
    OpenShop(SHOP_MODE::BLACK);
    EXPECT_FALSE(player.Sees(ByField("UIShopBlack", "m_objTabRoot")));
    EXPECT_FALSE(player.Sees(ByText("Black Market")));
}

TEST_F(ShopPanel, AnOpenBlackMarketListsItsConfirmedOffersCountsDownAndSellsBySlot)
{
    UserManager::UserLevel().Value(VornDefines::BLACK_SHOP_LIMIT_USER_LEVEL);
    const auto market = BlackShopManager::Instance();
    // Open for an hour and a half second more; the server confirms offers 1 to 10 and slot 3 is sold.
    market->OpenBlackShop(ServerClock::CurrentTimeStamp() + 3600);
    market->SetShopItemList(S_SHOP_BLACK_SLOT::CreateBuilder()
                                .SetSlot1(1)
                                .SetSlot2(2)
                                .SetSlot3(3)
                                .SetSlot4(4)
                                .SetSlot5(5)
                                .SetSlot6(6)
                                .SetSlot7(7)
                                .SetSlot8(8)
                                .SetSlot9(321)
                                .SetSlot10(271)
                                .Build());
    market->SetSlotState(1 << 2);
    OpenShop(SHOP_MODE::BLACK);
    player.Screenshot("shop/black-market");

    const auto rows = ByMethod("UIShopBlackItem.OnClickBuyItem").Shown();
    ASSERT_EQ(rows.Count(), BlackShopManager::MAX_ITEM_SLOT_COUNT);
    EXPECT_EQ(ByField("UIShopBlackItem", "m_objSoldOut").Shown().Count(), 1);
    const std::string left = Shown("UIShopBlack", "m_txtShopCloseRemainTime");
    EXPECT_TRUE(left == "01:00:00" || left == "00:59:59") << left;

    GoOnline();
    player.Tap(rows[8]);
    player.Tap(ByMethod("OnClickYesEvent"));
    const auto sent = QueuedRequests::TakeOf<P_SHOP_BLACK_BUY_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Id(), 321);
    EXPECT_EQ(sent[0].BuySlot(), 9);
}

TEST_F(ShopPanel, ThePieceSellPopupComesUpForTwoPiecesAndListsHeroesWithOne)
{
    FullyGrownHero(1);
    Stock(UserManager::piecePointShop(), 1, 60);
    OpenShop(SHOP_MODE::PIECE);
    EXPECT_FALSE(player.Sees(ByWindow("PIECE_SHOP_SELL")));

    UIPopupPieceShopSell::OpenPieceShopSell();
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_EQ(ByMethod("UIPopupPieceShopSellItem.OnClickItem").Shown().Count(), 1);
    player.Screenshot("shop/piece-sell");
    player.Back();

    const Ref<Character> hero = FullyGrownHero(3);
    Stock(UserManager::piecePointShop(), 2, 60);
    world.RunSeconds(0.2f, 0.05f);
    player.WaitFor(ByWindow("PIECE_SHOP_SELL"));

    // Offline the trade is answered at once: the points come, the pieces go, and the empty popup closes itself.
    const int points = UserManager::UserPiecePoint();
    const int gain = hero->m_kestrelData()->holdPieceSellPoint();
    player.Tap(ByMethod("UIPopupPieceShopSellItem.OnClickItem"));
    player.Tap(ByMethod("OnClickYesEvent"));
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_EQ(UserManager::UserPiecePoint(), points + gain);
    EXPECT_EQ(hero->m_kestrelData()->holdPieceItemCount(), 0);
    EXPECT_FALSE(player.Sees(ByWindow("PIECE_SHOP_SELL")));
}

} // namespace
} // namespace orvex
