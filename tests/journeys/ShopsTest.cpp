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

#include <span>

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

class ShopVisit;

/// A step of the visit, and what it changes of the player on the server, written out as `StateChanges` reads it.
struct ShopScene {
    const char* name;
    void (ShopVisit::*play)();
    const char* changes;
};

/// A veteran's round of the shops, played by taps; each scene's price is checked to the coin.
class ShopVisit {
public:
    ShopVisit(Driver& player, LocalServer& server, int64_t userNumber)
        : player(player), server(server), userNumber(userNumber)
    {}

    /// Plays each scene and compares what it changed of the player with what the scene says.
    void Play(std::span<const ShopScene> scenes)
    {
        for (const ShopScene& scene : scenes) {
            SCOPED_TRACE(scene.name);
            const PlayerState before = ServerState(Account());
            (this->*scene.play)();
            server.Settle();
            EXPECT_EQ(StateChanges(before, ServerState(Account())), scene.changes);
        }
    }

    /// The item shop takes its first goods when it opens, and a slot is bought with gold.
    void BuyItemForGold()
    {
        player.Tap(ByText("Shop"));
        Buy(BuyButtonOf("UIShopRandomItem", "OnClickBuyItem", 0));
        player.Screenshot("journeys/shops/items");
    }

    /// A paid refresh brings another group.
    void RefreshItemsForGems()
    {
        player.Tap(ByField("UIShopRandom", "m_btnRefreshNow"));
        Confirm(player);
        player.WaitUntil("the paid refresh", [&] { return Account().itemShop.paidRefreshes == 1; });
    }

    /// The new group sells hero pieces for gems.
    void BuyItemForGems()
    {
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
        Buy(itemForGems);
    }

    /// The honor tab shows honor in the bar and sells for it.
    void BuyForHonor()
    {
        player.Tap(ByText("Honour"));
        Buy(BuyButtonOf("UIShopHonorItem", "OnClickBuyItem", 0));
    }

    void BuyForRiftPoints()
    {
        player.Tap(ByText("Rift"));
        Buy(BuyButtonOf("UIShopDimRiftItem", "OnClickBuyItem", 0));
        player.Screenshot("journeys/shops/rift");
        player.Back();
    }

    void BuyStamina()
    {
        player.Tap(ByText("Special shop"));
        player.Tap(ByText("Stamina"));
        Buy(BuyButtonOf("UIShopItem", "OnClickBuy", 0));
    }

    void BuyGold()
    {
        player.Tap(ByText("Gold"));
        Buy(BuyButtonOf("UIShopItem", "OnClickBuy", 0));
        player.Screenshot("journeys/shops/special-gold");
    }

    /// The first crystal chest of the summons is free. The piece draw of the store comes first, with a free pull of
    /// its own.
    void OpenFreeChest()
    {
        player.Tap(ByText("Summons"));
        player.Wait(0.5f);
        player.Screenshot("journeys/shops/summons");
        player.Tap(Target("the crystal chest's free button", [] {
            const auto buttons = ByField("UIShopChestItem", "m_objFreeGachaButton").Shown();
            return buttons.IsEmpty() ? List<Handle<Node>>{} : List<Handle<Node>>{buttons.Last()};
        }));
        BuyFromContents(player);
        player.Screenshot("journeys/shops/free-chest");
        player.Tap(InWindow(WindowNames::NORMAL_GACHA_POPUP_NAME, ByText("OK")));
        EXPECT_NE(Account().freeGachaTime, 0);
    }

    /// The next one costs crystals; its buy button is the last of the page's.
    void BuyChest()
    {
        player.Tap(Target("the crystal chest's buy button", [] {
            const auto buttons = ByMethod("UIShopChestItem.OnClick").Shown();
            return buttons.IsEmpty() ? List<Handle<Node>>{} : List<Handle<Node>>{buttons.Last()};
        }));
        BuyFromContents(player);
        Confirm(player);
        player.Tap(InWindow(WindowNames::NORMAL_GACHA_POPUP_NAME, ByText("OK")));
    }

    /// The stand-in store takes the payment, and the server hands out the first crystals twice.
    void BuyCrystals()
    {
        player.Tap(ByText("Crystals"));
        player.Screenshot("journeys/shops/crystals");
        // The calendars and funds come first.
        Buy(BuyButtonOf("UIShopBMItem", "OnClickBuyItem", 3));
        EXPECT_EQ(Account().purchases.Get(1).count, 1);
    }

    void BuyStorePackage()
    {
        player.Tap(ByText("Packages"));
        player.Screenshot("journeys/shops/packages");
        player.Tap(BuyButtonOf("UIShopBMItem", "OnClickBuyItem", 0));
        BuyFromContents(player);
        Confirm(player);
        TakeRewards(player);
        EXPECT_EQ(Account().purchases.Get(201).count, 1);
    }

    /// The crystal calendar leads to its page of the package popup, where it is bought and pays its first day.
    void BuyCrystalCalendar()
    {
        player.Tap(ByText("Crystals"));
        player.Tap(BuyButtonOf("UIShopBMItem", "OnClickBuyItem", 0));
        player.Screenshot("journeys/shops/monthly");
        Buy(BuyButtonOf("UIPackMonthly", "OnClickPurchase", 0));
        // Twenty days, the first today: it said 21 when bought in the day.
        EXPECT_TRUE(player.Sees(ByText("20 claims to come")));
        player.Tap(BuyButtonOf("UIPackMonthly", "OnClickReceive", 0));
        TakeRewards(player);
        player.Screenshot("journeys/shops/monthly-claimed");
        EXPECT_TRUE(player.Sees(ByText("19 claims to come")));
        EXPECT_EQ(Account().purchases.Get(100).count, 1);
        EXPECT_NE(Account().purchases.Get(100).lastClaim, 0);
    }

    /// The level fund pays its first step, which the veteran has long passed.
    void BuyLevelFund()
    {
        player.Tap(ByText("Level Fund"));
        Buy(BuyButtonOf("UIPackGrowth", "OnClickPurchase", 0));
        player.Tap(BuyButtonOf("UIPackGrowthItem", "OnClickReceive", 0));
        TakeRewards(player);
        player.Screenshot("journeys/shops/growth");
        EXPECT_EQ(Account().purchases.Get(101).lastClaim, 5);
    }

    /// The grand week pays nothing at once, and its first day the same day.
    void BuyGrandWeek()
    {
        player.Tap(ByText("Grand Week"));
        player.Tap(BuyButtonOf("UIShopAttendPack", "OnClickPurchase", 0));
        Confirm(player);
        player.Tap(ByText("OK"));
        player.Tap(BuyButtonOf("UIShopAttendPackItem", "OnClickReceive", 0));
        TakeRewards(player);
        player.Screenshot("journeys/shops/attendance");
        EXPECT_EQ(Account().purchases.Get(106).lastClaim, 1);
        player.Tap(ByMethod("UIPopupEventPackage.OnClickClose"));
    }

    /// The black market opens meanwhile; its ten offers are drawn and handed in as the lobby comes back, and its
    /// button leads to its tab, where the first offer is bought for what its row asks.
    void BuyInTheBlackMarket()
    {
        OpenBlackMarket(server, userNumber);
        player.Back();
        player.ScrollTo(player.WaitFor(BlackMarketButton));
        player.Tap(BlackMarketButton);
        player.Wait(0.5f);
        player.Screenshot("journeys/shops/black-market");
        EXPECT_EQ(Account().blackShop.offers.Count(), 10);
        Buy(BuyButtonOf("UIShopBlackItem", "OnClickBuyItem", 0));
        player.Screenshot("journeys/shops/black-market-bought");
        EXPECT_EQ(Account().blackShop.sold, 1);
        EXPECT_TRUE(player.Sees(ByField("UIShopBlackItem", "m_objSoldOut")));
        player.Back();
    }

    /// The piece-point shop, open since the leader's full enchantment, stocks itself and offers the leader's spare
    /// pieces for points at once.
    void SellSparePieces()
    {
        player.Tap(ByText("Shop"));
        const Target sellPieces =
            InWindow(WindowNames::PIECE_SHOP_SELL_WINDOW_NAME, ByMethod("UIPopupPieceShopSellItem.OnClickItem"));
        player.WaitFor(sellPieces);
        player.Wait(0.5f);
        player.Screenshot("journeys/shops/piece-sell");
        player.Tap(sellPieces);
        Confirm(player);
        player.Tap(ByText("OK"));
        EXPECT_FALSE(player.Sees(ByWindow(WindowNames::PIECE_SHOP_SELL_WINDOW_NAME)))
            << "no other hero has pieces to sell";
        player.Back();
    }

    /// The next opening of the black market draws ten offers anew, none of them sold.
    void VisitTheRedrawnBlackMarket()
    {
        player.ScrollTo(player.WaitFor(BlackMarketButton));
        player.Tap(BlackMarketButton);
        player.Wait(0.5f);
        player.Screenshot("journeys/shops/black-market-again");
        EXPECT_EQ(Account().blackShop.sold, 0);
        EXPECT_EQ(ClientsBlackMarket(), Account().blackShop.offers);
        EXPECT_FALSE(player.Sees(ByField("UIShopBlackItem", "m_objSoldOut")));
    }

    /// Without gems, the server refuses an offer for gems: the refusal says so, and nothing is bought.
    void AskForAnOfferWithoutGems()
    {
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
        EXPECT_EQ(Account().blackShop.sold, 0);
    }

    /// A paid refresh of the item shop without gems opens their shortage popup, which asks before it leads away.
    void AskForARefreshWithoutGems()
    {
        player.Tap(ByText("Items"));
        player.Tap(ByField("UIShopRandom", "m_btnRefreshNow"));
        player.WaitFor(ByText(StringData::GetLocalizedString("STRING_CODE_ASK_BUY_CRYSTAL")));
        player.Screenshot("journeys/shops/shortage");
        player.Tap(ByMethod("OnClickNoEvent"));
    }

    /// The piece-point shop sells for the points of the pieces.
    void BuyForPiecePoints()
    {
        player.Tap(ByText("Piece Points"));
        Buy(BuyButtonOf("UIShopPieceItem", "OnClickBuyItem", 0));
        player.Screenshot("journeys/shops/piece-points");
        EXPECT_EQ(Account().piecePointShop.sold, 1);
        player.Back();
    }

private:
    server::Account Account() const { return server.AccountOf(userNumber); }

    /// A row's buy button, confirmed, and what it bought taken.
    void Buy(const Target& button)
    {
        player.Tap(button);
        Confirm(player);
        TakeRewards(player);
    }

    Driver& player;
    LocalServer& server;
    int64_t userNumber;
};

// What each scene costs and brings, as the tables set it: the stamina's first refill for 30 gems, 10,000 gold for 50,
// a crystal chest for 100, the store's first 100 crystals doubled; the goods that a chest or a refresh draws are the
// server's draws under the journey's seed.
const ShopScene FirstVisit[] = {
    {"a slot of the item shop for gold", &ShopVisit::BuyItemForGold,
     "gold-3000 honorShop.group+1 item.1006+10 itemShop.group+4 itemShop.sold+1 riftShop.group+3"},
    {"a paid refresh of the item shop", &ShopVisit::RefreshItemsForGems,
     "crystals-10 itemShop.group-3 itemShop.refreshes+1 itemShop.sold-1"},
    {"hero pieces of the new group for gems", &ShopVisit::BuyItemForGems,
     "crystals-100 item.510322000+5 itemShop.sold+256"},
    {"a slot of the honor shop", &ShopVisit::BuyForHonor, "honor-50 honorShop.sold+1 item.1006+10"},
    {"a slot of the rift shop", &ShopVisit::BuyForRiftPoints, "item.1006+10 riftPoints-50 riftShop.sold+1"},
    {"stamina for gems", &ShopVisit::BuyStamina, "crystals-30 stamina+60"},
    {"gold for gems", &ShopVisit::BuyGold, "crystals-50 gold+10000"},
    {"the free crystal chest", &ShopVisit::OpenFreeChest, "item.510274000+6"},
    {"a crystal chest", &ShopVisit::BuyChest, "crystals-100 item.510351000+8"},
    {"crystals of the store, doubled the first time", &ShopVisit::BuyCrystals, "crystals+200"},
    {"a package of the store", &ShopVisit::BuyStorePackage,
     "crystals+300 gold+50000 item.1004+20 item.1006+50 stamina+100"},
    {"the crystal calendar and its first day", &ShopVisit::BuyCrystalCalendar, "crystals+350"},
    {"the level fund and its first step", &ShopVisit::BuyLevelFund, "crystals+600"},
    {"the grand week and its first day", &ShopVisit::BuyGrandWeek, "crystals+80"},
    {"the first offer of the black market", &ShopVisit::BuyInTheBlackMarket, "gold-3000 item.1006+20"},
};

const ShopScene VisitWithoutGems[] = {
    {"the leader's spare pieces for piece points", &ShopVisit::SellSparePieces,
     "item.510321000-300 piecePointShop.group+2 piecePoints+3000"},
    {"the black market drawn anew", &ShopVisit::VisitTheRedrawnBlackMarket, ""},
    {"an offer for gems, refused", &ShopVisit::AskForAnOfferWithoutGems, ""},
    {"a paid refresh, not sent", &ShopVisit::AskForARefreshWithoutGems, ""},
    {"a slot of the piece-point shop", &ShopVisit::BuyForPiecePoints,
     "item.1006+10 piecePointShop.sold+1 piecePoints-50"},
};

} // namespace

/// A veteran restocks the item and honor shops, buys with gold, honor and gems, refreshes for gems, buys stamina, gold,
/// chests and packages in the special shop, and buys in the black market, which its next opening draws anew; each
/// price is checked to the coin, and the server's balances are the client's at the end.
TEST_F(Journey, Shops)
{
    EnterLobby(EAccount::VETERAN);
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    ShopVisit visit(player, server, userNumber);
    visit.Play(FirstVisit);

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

    // Once it has closed, its button is gone; the next opening draws ten offers anew.
    WallClock::Advance(TimeSpan::FromMinutes(61));
    player.WaitUntil("the market to close", [&] { return !player.Sees(BlackMarketButton); });
    OpenBlackMarket(server, userNumber);
    visit.Play(VisitWithoutGems);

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
