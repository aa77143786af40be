#include "features/shop/BlackShopManager.h"
#include "features/shop/UIShopGroupTab.h"
#include "foundation/StringData.h"
#include "platform/runtime/DateTime.h"
#include "protocol/common/PacketId.h"
#include "protocol/shop/BlackShop.h"
#include "server/game/Account.h"
#include "server/game/Turn.h"
#include "server/web/Platform.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/shops/BlackShopData.h"
#include "tables/records/shops/ShopGroupData.h"
#include "tests/support/Journey.h"
#include "tests/support/PlayerState.h"
#include "ui/WindowNames.h"

#include <bit>

namespace orvex {
namespace {

/// A row's buy button, by the item or product it shows.
Target BuyButtonOf(const std::string& className, const std::string& method, int row)
{
    return Target("row " + std::to_string(row) + " of " + className, [=] {
        const auto buttons = ByMethod(className + "." + method).Shown();
        return row < buttons.Count() ? List<Handle<Node>>{buttons[row]} : List<Handle<Node>>{};
    });
}

/// The store's payments that the game has not delivered yet.
int UndeliveredPayments(LocalServer& server, int64_t userNumber)
{
    int count = 0;
    server.Edit(userNumber, [&](server::Turn& turn) { count = turn.platform.Find(userNumber)->receipts.Count(); });
    return count;
}

void Confirm(Driver& player)
{
    player.Tap(ByMethod("OnClickYesEvent"));
}

/// A chest or a package first shows what it holds; its buy button goes on to the purchase.
void BuyFromContents(Driver& player)
{
    player.Tap(InWindow(WindowNames::ITEM_SET_LIST_WINDOW_NAME, ByMethod("UIPopupItemSetList.OnClickBuyItem")));
}

void TakeRewards(Driver& player)
{
    player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));
}

/// The server opens the black market for an hour, as it announces it to a playing client.
void OpenBlackMarket(LocalServer& server, int64_t userNumber)
{
    server.Edit(userNumber, [](server::Turn& turn) {
        turn.account.blackShop = {.endTime = turn.now + 3600};
        turn.Push(P_SHOP_BLACK_OPEN::CreateBuilder().SetEndTime(turn.now + 3600).Build());
    });
}

const Target BlackMarketButton = ByMethod("UILobbyScene.OnClickBlackShop");

/// The offers of the black market as the client holds them, by row id.
List<int> ClientsBlackMarket()
{
    List<int> offers;
    for (const auto& offer : BlackShopManager::Instance()->arSlotItem())
        offers.Add(offer ? offer->TID : 0);
    return offers;
}

} // namespace

/// A veteran restocks the item and honor shops, buys with gold, honor and gems, refreshes for gems, buys stamina, gold,
/// chests and packages in the special shop, and buys in the black market, which its next opening draws anew; the
/// server's balances are the client's at the end.
TEST_F(Journey, Shops)
{
    EnterLobby(EAccount::VETERAN);
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    const server::Account before = server.AccountOf(userNumber);

    // The item shop is stocked by its first free refresh, and a slot is bought with gold.
    player.Tap(ByText("Shop"));
    player.Tap(ByField("UIShopRandom", "m_btnRefreshFree"));
    player.Tap(BuyButtonOf("UIShopRandomItem", "OnClickBuyItem", 0));
    Confirm(player);
    TakeRewards(player);
    player.Screenshot("journeys/shops/items");
    const server::Account boughtWithGold = server.AccountOf(userNumber);
    EXPECT_LT(boughtWithGold.gold, before.gold);
    EXPECT_EQ(boughtWithGold.itemShop.sold, 1);

    // A paid refresh costs gems and brings another group.
    player.Tap(ByField("UIShopRandom", "m_btnRefreshNow"));
    Confirm(player);
    player.WaitUntil("the paid refresh", [&] { return server.AccountOf(userNumber).itemShop.paidRefreshes == 1; });
    EXPECT_LT(server.AccountOf(userNumber).crystals, before.crystals);
    EXPECT_NE(server.AccountOf(userNumber).itemShop.group, boughtWithGold.itemShop.group);

    // The new group sells hero pieces for gems.
    const server::Account refreshed = server.AccountOf(userNumber);
    const Target itemForGems("an item sold for gems", [] {
        const auto group = GroupShop::ITEM.group(UserManager::itemShop().groupID);
        for (const auto& button : ByMethod("UIShopRandomItem.OnClickBuyItem").find()) {
            const auto row = button->GetComponentInParent<UIShopRandomItem>();
            const auto prices = PriceListData::GetTableData(group->arrItems()[row->slotIndex()].priceID());
            if (prices && prices->GetPrices(0).First().m_ePriceType == PRICE_TYPE::CRYSTAL)
                return List<Handle<Node>>{button};
        }
        return List<Handle<Node>>{};
    });
    player.ScrollTo(itemForGems);
    player.Tap(itemForGems);
    Confirm(player);
    TakeRewards(player);
    EXPECT_LT(server.AccountOf(userNumber).crystals, refreshed.crystals);
    EXPECT_EQ(server.AccountOf(userNumber).gold, refreshed.gold);
    EXPECT_EQ(std::popcount(unsigned(server.AccountOf(userNumber).itemShop.sold)), 1);

    // The honor tab shows honor in the bar and sells for it.
    player.Tap(ByText("Honor"));
    player.Tap(ByField("UIShopHonor", "m_btnRefreshFree"));
    player.Tap(BuyButtonOf("UIShopHonorItem", "OnClickBuyItem", 0));
    Confirm(player);
    TakeRewards(player);
    EXPECT_LT(server.AccountOf(userNumber).honor, before.honor);

    // So does the rift tab, for rift points.
    player.Tap(ByText("Rift"));
    player.Tap(ByField("UIShopDimRift", "m_btnRefreshFree"));
    player.Tap(BuyButtonOf("UIShopDimRiftItem", "OnClickBuyItem", 0));
    Confirm(player);
    TakeRewards(player);
    player.Screenshot("journeys/shops/rift");
    EXPECT_LT(server.AccountOf(userNumber).riftPoints, before.riftPoints);
    player.Back();

    // The special shop sells stamina and gold for gems.
    player.Tap(ByText("Special shop"));
    player.Tap(ByText("Stamina"));
    player.Tap(BuyButtonOf("UIShopItem", "OnClickBuy", 0));
    Confirm(player);
    TakeRewards(player);
    player.Tap(ByText("Gold"));
    player.Tap(BuyButtonOf("UIShopItem", "OnClickBuy", 0));
    Confirm(player);
    TakeRewards(player);
    player.Screenshot("journeys/shops/special-gold");

    // The first crystal chest of the summons is free, and the next one costs crystals.
    player.Tap(ByText("Summons"));
    // The piece draw of the store comes first, with a free pull of its own.
    const auto crystalChestFree = Target("the crystal chest's free button", [] {
        const auto buttons = ByField("UIShopChestItem", "m_objFreeGachaButton").Shown();
        return buttons.IsEmpty() ? List<Handle<Node>>{} : List<Handle<Node>>{buttons.Last()};
    });
    player.Wait(0.5f);
    player.Screenshot("journeys/shops/summons");
    player.Tap(crystalChestFree);
    BuyFromContents(player);
    player.Screenshot("journeys/shops/free-chest");
    player.Tap(InWindow(WindowNames::NORMAL_GACHA_POPUP_NAME, ByText("OK")));
    EXPECT_NE(server.AccountOf(userNumber).freeGachaTime, 0);
    const int crystalsBeforeChest = server.AccountOf(userNumber).crystals;
    // The chest's buy button is the last of the page's.
    player.Tap(Target("the crystal chest's buy button", [] {
        const auto buttons = ByMethod("UIShopChestItem.OnClick").Shown();
        return buttons.IsEmpty() ? List<Handle<Node>>{} : List<Handle<Node>>{buttons.Last()};
    }));
    BuyFromContents(player);
    Confirm(player);
    player.Tap(InWindow(WindowNames::NORMAL_GACHA_POPUP_NAME, ByText("OK")));
    EXPECT_LT(server.AccountOf(userNumber).crystals, crystalsBeforeChest);

    // Crystals from the store: the stand-in store takes the payment, and the server hands out the first ones twice.
    player.Tap(ByText("Crystals"));
    player.Screenshot("journeys/shops/crystals");
    const int crystalsBeforeStore = server.AccountOf(userNumber).crystals;
    // The calendars and funds come first.
    player.Tap(BuyButtonOf("UIShopBMItem", "OnClickBuyItem", 3));
    Confirm(player);
    TakeRewards(player);
    EXPECT_EQ(server.AccountOf(userNumber).crystals, crystalsBeforeStore + 2 * 100);
    EXPECT_EQ(server.AccountOf(userNumber).purchases.Get(1).count, 1);

    // A store package of the packages page.
    player.Tap(ByText("Packages"));
    player.Screenshot("journeys/shops/packages");
    player.Tap(BuyButtonOf("UIShopBMItem", "OnClickBuyItem", 0));
    BuyFromContents(player);
    Confirm(player);
    TakeRewards(player);
    EXPECT_EQ(server.AccountOf(userNumber).purchases.Get(201).count, 1);

    // The crystal calendar leads to its page of the package popup, where it is bought and pays its first day.
    player.Tap(ByText("Crystals"));
    player.Tap(BuyButtonOf("UIShopBMItem", "OnClickBuyItem", 0));
    player.Screenshot("journeys/shops/monthly");
    player.Tap(BuyButtonOf("UIPackMonthly", "OnClickPurchase", 0));
    Confirm(player);
    TakeRewards(player);
    player.Tap(BuyButtonOf("UIPackMonthly", "OnClickReceive", 0));
    TakeRewards(player);
    player.Screenshot("journeys/shops/monthly-claimed");
    EXPECT_EQ(server.AccountOf(userNumber).purchases.Get(100).count, 1);
    EXPECT_NE(server.AccountOf(userNumber).purchases.Get(100).lastClaim, 0);

    // The level fund pays its first step, which the veteran has long passed.
    player.Tap(ByText("Level Fund"));
    player.Tap(BuyButtonOf("UIPackGrowth", "OnClickPurchase", 0));
    Confirm(player);
    TakeRewards(player);
    player.Tap(BuyButtonOf("UIPackGrowthItem", "OnClickReceive", 0));
    TakeRewards(player);
    player.Screenshot("journeys/shops/growth");
    EXPECT_EQ(server.AccountOf(userNumber).purchases.Get(101).lastClaim, 5);

    // The grand week pays nothing at once, and its first day the same day.
    player.Tap(ByText("Grand Week"));
    player.Tap(BuyButtonOf("UIShopAttendPack", "OnClickPurchase", 0));
    Confirm(player);
    player.Tap(ByText("OK"));
    player.Tap(BuyButtonOf("UIShopAttendPackItem", "OnClickReceive", 0));
    TakeRewards(player);
    player.Screenshot("journeys/shops/attendance");
    EXPECT_EQ(server.AccountOf(userNumber).purchases.Get(106).lastClaim, 1);
    player.Tap(ByMethod("UIPopupEventPackage.OnClickClose"));

    // The black market opens meanwhile; its ten offers are drawn and handed in as the lobby comes back, and its button
    // leads to its tab, where an offer is bought for what its row asks.
    OpenBlackMarket(server, userNumber);
    player.Back();
    player.ScrollTo(player.WaitFor(BlackMarketButton));
    player.Tap(BlackMarketButton);
    player.Wait(0.5f);
    player.Screenshot("journeys/shops/black-market");
    EXPECT_EQ(server.AccountOf(userNumber).blackShop.offers.Count(), 10);
    const server::Account beforeMarket = server.AccountOf(userNumber);
    const auto firstOffer = BlackShopManager::Instance()->arSlotItem()[0];
    ASSERT_TRUE(firstOffer);
    player.Tap(BuyButtonOf("UIShopBlackItem", "OnClickBuyItem", 0));
    Confirm(player);
    TakeRewards(player);
    player.Screenshot("journeys/shops/black-market-bought");
    const server::Account afterMarket = server.AccountOf(userNumber);
    EXPECT_EQ(afterMarket.blackShop.sold, 1);
    EXPECT_EQ(beforeMarket.gold + beforeMarket.crystals - (afterMarket.gold + afterMarket.crystals),
              firstOffer->m_iPriceValue);
    EXPECT_TRUE(player.Sees(ByField("UIShopBlackItem", "m_objSoldOut")));
    player.Back();

    // A fresh login finds the same offers, the bought one sold out. The gems are spent elsewhere meanwhile, and the
    // leader is enchanted in full, which opens the piece-point shop.
    server.Edit(userNumber, [](server::Turn& turn) {
        turn.account.crystals = 0;
        turn.OwnedHero(turn.account.leader).step = server::Hero::StepsPerEvolution - 1;
    });
    Launch();
    WaitForLobby();
    AnswerGreetings();
    EXPECT_EQ(ClientsBlackMarket(), server.AccountOf(userNumber).blackShop.offers);
    EXPECT_TRUE(BlackShopManager::Instance()->IsBlackShopSlotItemSoldOut(0));
    EXPECT_FALSE(BlackShopManager::Instance()->IsBlackShopSlotItemSoldOut(1));

    // Once it has closed, its button is gone; the next opening draws ten offers anew, none of them sold.
    WallClock::Advance(TimeSpan::FromMinutes(61));
    player.WaitUntil("the market to close", [&] { return !player.Sees(BlackMarketButton); });
    OpenBlackMarket(server, userNumber);
    player.Tap(ByText("Shop"));
    // The piece-point shop, open now, stocks itself and offers the leader's spare pieces for points at once.
    const int piecePoints = server.AccountOf(userNumber).piecePoints;
    const Target sellPieces =
        InWindow(WindowNames::PIECE_SHOP_SELL_WINDOW_NAME, ByMethod("UIPopupPieceShopSellItem.OnClickItem"));
    player.WaitFor(sellPieces);
    player.Wait(0.5f);
    player.Screenshot("journeys/shops/piece-sell");
    player.Tap(sellPieces);
    Confirm(player);
    player.Tap(ByText("OK"));
    EXPECT_GT(server.AccountOf(userNumber).piecePoints, piecePoints);
    EXPECT_FALSE(player.Sees(ByWindow(WindowNames::PIECE_SHOP_SELL_WINDOW_NAME))) << "no other hero has pieces to sell";
    player.Back();
    player.ScrollTo(player.WaitFor(BlackMarketButton));
    player.Tap(BlackMarketButton);
    player.Wait(0.5f);
    player.Screenshot("journeys/shops/black-market-again");
    EXPECT_EQ(server.AccountOf(userNumber).blackShop.sold, 0);
    EXPECT_EQ(ClientsBlackMarket(), server.AccountOf(userNumber).blackShop.offers);
    EXPECT_FALSE(player.Sees(ByField("UIShopBlackItem", "m_objSoldOut")));

    // Without gems, the server refuses an offer for gems: the refusal says so, and nothing is bought.
    const auto& offers = BlackShopManager::Instance()->arSlotItem();
    const auto forGems = std::ranges::find_if(
        offers, [](const auto& offer) { return offer && offer->m_ePriceType == PRICE_TYPE::CRYSTAL; });
    ASSERT_NE(forGems, offers.end());
    player.Tap(BuyButtonOf("UIShopBlackItem", "OnClickBuyItem", int(forGems - offers.begin())));
    Confirm(player);
    player.WaitFor(ByText(StringData::GetLocalizedString("STRING_ERROR_RC_NOT_ENOUGH_GEM")));
    player.Screenshot("journeys/shops/black-market-shortage");
    player.Tap(ByText("OK"));
    server.Settle();
    EXPECT_EQ(server.AccountOf(userNumber).blackShop.sold, 0);

    // A paid refresh of the item shop without gems opens their shortage popup, which asks before it leads away.
    player.Tap(ByText("Items"));
    player.Tap(ByField("UIShopRandom", "m_btnRefreshNow"));
    player.WaitFor(ByText(StringData::GetLocalizedString("STRING_CODE_ASK_BUY_CRYSTAL")));
    player.Screenshot("journeys/shops/shortage");
    player.Tap(ByMethod("OnClickNoEvent"));
    server.Settle();
    EXPECT_EQ(server.AccountOf(userNumber).itemShop.paidRefreshes, 1) << "the refresh was not sent";

    // The piece-point shop sells for the points of the pieces.
    player.Tap(ByText("Piece Points"));
    const int piecePointsSold = server.AccountOf(userNumber).piecePoints;
    player.Tap(BuyButtonOf("UIShopPieceItem", "OnClickBuyItem", 0));
    Confirm(player);
    TakeRewards(player);
    player.Screenshot("journeys/shops/piece-points");
    EXPECT_LT(server.AccountOf(userNumber).piecePoints, piecePointsSold);
    EXPECT_EQ(server.AccountOf(userNumber).piecePointShop.sold, 1);
    player.Back();

    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
    // A fresh login reads every balance as the client had it.
    const PlayerState played = ClientState();
    Launch();
    WaitForLobby();
    EXPECT_EQ(StateChanges(played, ClientState()), "");
}

/// The client is gone between the store's payment and the server's grant: the next start hands the receipt in once.
TEST_F(Journey, AStorePurchaseCutShortIsDeliveredOnceAtTheNextStart)
{
    EnterLobby(EAccount::VETERAN);
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    const int crystalsBefore = server.AccountOf(userNumber).crystals;

    server.Spoil(EPacketID::PID_BM_SHOP_BUY_REQ, server::EFault::STALL);
    player.Tap(ByText("Special shop"));
    player.Tap(ByText("Crystals"));
    // The calendars and funds come first.
    player.Tap(BuyButtonOf("UIShopBMItem", "OnClickBuyItem", 4));
    Confirm(player);
    player.WaitUntil("the payment", [&] { return UndeliveredPayments(server, userNumber) == 1; });
    player.WaitUntil("the grant's request, which never ends", [&] {
        bool isWaiting = false;
        server.Switch([&](server::Switches& switches) {
            const auto* faults = switches.faults.Find(EPacketID::PID_BM_SHOP_BUY_REQ);
            isWaiting = faults && !faults->IsEmpty();
        });
        return !isWaiting;
    });
    EXPECT_EQ(server.AccountOf(userNumber).purchases.Get(2).count, 0);

    Launch();
    WaitForLobby();
    player.WaitUntil("the restore", [&] { return server.AccountOf(userNumber).purchases.Get(2).count == 1; });
    TakeRewards(player);
    EXPECT_EQ(UndeliveredPayments(server, userNumber), 0);
    const int crystalsRestored = server.AccountOf(userNumber).crystals;
    EXPECT_EQ(crystalsRestored, crystalsBefore + 2 * 420);

    Launch();
    WaitForLobby();
    player.Wait(2);
    EXPECT_EQ(server.AccountOf(userNumber).purchases.Get(2).count, 1);
    EXPECT_EQ(server.AccountOf(userNumber).crystals, crystalsRestored);
    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
}

} // namespace orvex
