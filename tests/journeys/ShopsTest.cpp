#include "protocol/common/PacketId.h"
#include "server/game/Account.h"
#include "server/game/Turn.h"
#include "server/web/Platform.h"
#include "tests/support/Journey.h"
#include "tests/support/PlayerState.h"
#include "ui/WindowNames.h"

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

} // namespace

/// A veteran restocks the item and honor shops, buys with gold, honor and gems, refreshes for gems, and buys stamina
/// and gold in the special shop; the server's balances are the client's at the end.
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

    // The honor tab shows honor in the bar and sells for it.
    player.Tap(ByText("Honor"));
    player.Tap(ByField("UIShopHonor", "m_btnRefreshFree"));
    player.Tap(BuyButtonOf("UIShopHonorItem", "OnClickBuyItem", 0));
    Confirm(player);
    TakeRewards(player);
    EXPECT_LT(server.AccountOf(userNumber).honor, before.honor);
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
