#include "server/game/Account.h"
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

void Confirm(Driver& player)
{
    player.Tap(ByMethod("OnClickYesEvent"));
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
    TakeRewards(player);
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
    player.Screenshot("journeys/shops/free-chest");
    player.Tap(InWindow(WindowNames::NORMAL_GACHA_POPUP_NAME, ByText("OK")));
    EXPECT_NE(server.AccountOf(userNumber).freeGachaTime, 0);
    const int crystalsBeforeChest = server.AccountOf(userNumber).crystals;
    // The chest's buy button is the last of the page's.
    player.Tap(Target("the crystal chest's buy button", [] {
        const auto buttons = ByMethod("UIShopChestItem.OnClick").Shown();
        return buttons.IsEmpty() ? List<Handle<Node>>{} : List<Handle<Node>>{buttons.Last()};
    }));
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
    Confirm(player);
    TakeRewards(player);
    EXPECT_EQ(server.AccountOf(userNumber).purchases.Get(201).count, 1);
    player.Back();

    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
}

} // namespace orvex
