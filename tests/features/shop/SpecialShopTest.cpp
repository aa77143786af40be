#include "features/shop/UIShopChestItem.h"
#include "features/shop/UIShopItem.h"
#include "features/shop/UIShopSpecial.h"
#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "net/StandaloneServer.h"
#include "platform/device/Screen.h"
#include "platform/ui/Label.h"
#include "protocol/shop/Shop.h"
#include "state/UserManager.h"
#include "support/QueuedRequests.h"
#include "support/WindowTest.h"

namespace orvex {
namespace {

using CATEGORY = UIShopSpecial::CATEGORY;

/// The offline test account, with the special shop a name away.
class SpecialShop : public WindowTest {
protected:
    SpecialShop()
    {
        SpawnTestAccount();
        UserManager::UserCrystal().Value(10'000);
    }

    Handle<UIShopSpecial> OpenCategory(CATEGORY category)
    {
        const auto shop = Open<UIShopSpecial>("SHOP_SPECIAL");
        shop->ShowCategory(category);
        world.RunSeconds(0.2f, 0.05f);
        return shop;
    }
};

TEST_F(SpecialShop, TheGoldPageListsGoldThenExperienceGemsAndBuysAfterAsking)
{
    OpenCategory(CATEGORY::GOLD);
    player.Screenshot("shop/special-gold");
    // Three gold products, then two of experience gems, in table order.
    const auto rows = ByMethod("UIShopItem.OnClickBuy").Shown();
    ASSERT_EQ(rows.Count(), 5);

    GoOnline();
    player.Tap(rows[3]);
    player.Tap(ByMethod("OnClickYesEvent"));
    const auto sent = QueuedRequests::TakeOf<P_SHOP_BUY_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ShopId(), 31);

    Screen::Resize(1024, 768);
    world.RunSeconds(0.1f, 0.05f);
    player.Screenshot("shop/special-gold-4x3");
    Screen::Resize(720, 1280);
    world.RunSeconds(0.1f, 0.05f);
    player.Screenshot("shop/special-gold-tall");
}

TEST_F(SpecialShop, AProductWithALimitTellsWhatIsLeftAndRefusesOnceItIsReached)
{
    // The daily count started a day less three hours and half a second ago; the other never starts over.
    UserManager::SetBuyCounter(ShopData::BUY_COUNT_TYPE::STAMINA, 3,
                               ServerClock::currentServerTime.AddSeconds(-(21 * 3600 - 0.5)));
    UserManager::SetBuyCounter(ShopData::BUY_COUNT_TYPE::FRIENDSHIP_STAMINA, 5, ServerClock::currentServerTime);
    OpenCategory(CATEGORY::STAMINA);
    player.Screenshot("shop/special-stamina");
    // Left of the limit, and the time until the count starts over, rounded up; no absurd time for the other.
    EXPECT_EQ(ShownTexts("UIShopItem", "m_txtBuyCount"), (std::vector<std::string>{"7/10", "0/5"}));
    EXPECT_EQ(ShownTexts("UIShopItem", "m_txtRefreshEndTime"), (std::vector<std::string>{"03:00:01"}));

    GoOnline();
    player.Tap(ByMethod("UIShopItem.OnClickBuy").Shown()[1]);
    player.WaitFor(ByText("You cannot buy this again today."));
    EXPECT_TRUE(QueuedRequests::Take().empty());
}

TEST_F(SpecialShop, TheNicknameChangeIsLockedForThirtyDaysAfterTheLast)
{
    UserManager::userNickChangeTime(ServerClock::currentServerTime.AddSeconds(-(29 * 24 * 3600)));
    OpenCategory(CATEGORY::SPECIAL_ITEM);
    player.Screenshot("shop/special-functions");
    EXPECT_EQ(ByMethod("UIShopFunc.OnClick").Shown().Count(), 4);
    EXPECT_TRUE(player.Sees(ByField("UIShopFunc", "m_objLock")));

    // A change a day further back, as the event tells it, lifts the lock.
    UserManager::userNickChangeTime(ServerClock::currentServerTime.AddSeconds(-(30 * 24 * 3600)));
    UserManager::onNickName.Raise();
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_FALSE(player.Sees(ByField("UIShopFunc", "m_objLock")));
}

TEST_F(SpecialShop, ABuffIsBoughtAfterAskingInThePlayersName)
{
    UserManager::SetUserName("Kesh");
    OpenCategory(CATEGORY::SPECIAL_ITEM);
    GoOnline();
    player.Tap(ByMethod("UIShopFunc.OnClick").Shown()[1]);
    player.Tap(ByMethod("OnClickYesEvent"));
    const auto sent = QueuedRequests::TakeOf<P_FUNC_SHOP_BUY_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ShopId(), 2);
    EXPECT_EQ(sent[0].Nick(), "Kesh");
}

TEST_F(SpecialShop, ShowingTheCurrentCategoryAgainBuildsNothingAndAHiddenSpecialPackageShowsSummons)
{
    const auto shop = OpenCategory(CATEGORY::GOLD);
    const auto before = ByMethod("UIShopItem.OnClickBuy").Shown();
    shop->ShowCategory(CATEGORY::GOLD);
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_EQ(ByMethod("UIShopItem.OnClickBuy").Shown(), before);

    if (!UserManager::CheckShowSpecialPackageTab()) {
        shop->ShowCategory(CATEGORY::SPECIAL_PACKAGE);
        EXPECT_EQ(shop->category(), CATEGORY::SUMMON);
    }
}

} // namespace
} // namespace orvex

namespace orvex {
namespace {

/// The remaining-time label of the game-shop chest, the one whose free opening waits.
std::string FreeChestCountdown()
{
    for (const auto& label : ByField("UIShopChestItem", "m_txtPieceGachaRemainTime").Shown()) {
        const auto row = label->GetComponentInParent<UIShopChestItem>();
        if (row && row->eItemType == UIShopChestItem::EChestItemType::Shop)
            return label->GetComponent<Label>()->text();
    }
    return "(none shown)";
}

TEST_F(SpecialShop, AChestShownAgainCountsDownToItsFreeOpeningFromWhereItNowStands)
{
    // The next free chest is ninety seconds away.
    UserManager::dateLastFreeGacha(
        ServerClock::currentLocalTime().AddSeconds(90 - double(VornDefines::DEFINE_FREE_GACHA_COOLTIME)));
    const auto shop = OpenCategory(CATEGORY::SUMMON);
    EXPECT_EQ(FreeChestCountdown(), "00:01:30 left");

    // Closed for half a minute and opened again on the same page, which keeps its rows.
    shop->OnClickClose();
    world.RunSeconds(30, 0.5f);
    OpenCategory(CATEGORY::SUMMON);
    world.RunSeconds(1.5f, 0.05f);
    EXPECT_EQ(FreeChestCountdown(), "00:00:58 left");
}

TEST_F(SpecialShop, PowerBallExchangesShowWhatIsHeldAgainstThePriceAndTheEventOnesTheirTimeLeft)
{
    UserManager::AddItem(1200, 1200, 2, false, false);
    OpenCategory(CATEGORY::POWER_BALL);
    player.Screenshot("shop/special-power-balls");
    // Two held: enough for the first exchange, short of the second.
    EXPECT_EQ(ShownTexts("UIShopPowerballItem", "m_txtPriceItemCount"),
              (std::vector<std::string>{"<color=#00AB3AFF>2</color>/1", "<color=#D60000FF>2</color>/3"}));
    EXPECT_TRUE(ShownTexts("UIShopPowerballItem", "m_txtRemainTime").empty());

    OpenCategory(CATEGORY::EVENT_POWER_BALL);
    const auto left = ShownTexts("UIShopPowerballItem", "m_txtRemainTime");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].ends_with(" left")) << left[0];
}

} // namespace
} // namespace orvex
