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
    player.Back();

    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
}

} // namespace orvex
