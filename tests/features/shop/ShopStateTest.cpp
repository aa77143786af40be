/*
 * Checks what the shop remembers of purchases, sold-out slots and timed offers, and when it
 * forgets them. A test adds the table rows it needs, hands UserManager or one of the two shop
 * managers the values of a server reply, then moves the clock with Pass and reads the state back.
 * Many checks come in pairs a second apart, so the order of the Pass calls is part of each case.
 * The state sits behind static calls and Instance(), so a later step in a test builds on what the
 * earlier ones left.
 */
#include "assets/ClientConfig.h"
#include "assets/EncryptPrefs.h"
#include "features/shop/BlackShopManager.h"
#include "features/shop/ShopItemOpenManager.h"
#include "foundation/VornDefines.h"
#include "protocol/shop/PieceShop.h"
#include "protocol/shop/ShopRecords.h"
#include "state/BuyCounter.h"
#include "state/Packages.h"
#include "support/ModelTest.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/shops/BlackShopData.h"
#include "tables/records/shops/GrowthPackageData.h"
#include "tables/records/shops/ShopAttendPackData.h"
#include "tables/records/shops/ShopBMData.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = ShopData::SHOP_KIND;
using Package = ShopBMData::EVENT_PACKAGE_KIND;

class ShopState : public ModelTest {
protected:
    // The level and time ends are set as far out as they go, so neither closes the sale by itself.
    // A test that needs a limit narrows the returned row afterwards.
    static Ref<ShopBMData> AddProduct(int id, Kind kind, Package package = Package::NONE)
    {
        const auto product = AddRow<ShopBMData>(id);
        product->m_iId = id;
        product->m_eShopKind = kind;
        product->m_ePackageKind = package;
        product->m_iConEndLv = UserManager::BM_MAX_LEVEL;
        product->m_ConEndTime = DateTime::MaxValue;
        return product;
    }

    /// Open for 2 hours, then closed for 10.
    static void AddTimedOffer(int id)
    {
        ClientConfig::UseLimitOpenShop = true;
        const auto product = AddProduct(id, Kind::PACKAGE);
        product->m_iShowOpenConditionID = 1;
        product->m_iShowDuration = 2;
        product->m_iShowRepeatPeriod = 10;
    }

    // Listing is more than a read: a test also calls this and drops the result, to have the offers
    // opened at that moment.
    static List<int> OpenOffers()
    {
        return ShopItemOpenManager::Instance()->GetCurrentOpenShopItem().Map([](auto& offer) { return offer->id; });
    }
};

TEST_F(ShopState, TheStaminaCounterLastsADayAndSlotsOutOfRangeAreIgnored)
{
    UserManager::SetBuyCounter(ShopData::BUY_COUNT_TYPE::STAMINA, 3, NowPlus(0));
    UserManager::SetBuyCounter(ShopData::BUY_COUNT_TYPE::CHEST_GOLD_ONE, 2, NowPlus(0));
    // A full day to the second still counts; the count falls to 0 one second later. The chest
    // counter, set at the same time, stays at 2.
    Pass(Day);
    EXPECT_EQ(UserManager::GetBuyCount(ShopData::BUY_COUNT_TYPE::STAMINA), 3);
    Pass(1);
    EXPECT_EQ(UserManager::GetBuyCount(ShopData::BUY_COUNT_TYPE::STAMINA), 0);
    EXPECT_EQ(UserManager::GetBuyCount(ShopData::BUY_COUNT_TYPE::CHEST_GOLD_ONE), 2);

    // Slots count from zero, one bit each: 0 and 15 give 0x0001 + 0x8000 = 0x8001. The slots -1
    // and 33 must leave no bit, even one wrapped round into range.
    for (const int slot : {0, 15, -1, 33})
        UserManager::SetHonorShopSlotSoldOut(slot);
    EXPECT_EQ(UserManager::UserHonorShopSlotState(), 0x8001);
    // Updated an hour ago with 7 hours remaining, so a group lasts 8 hours.
    UserManager::honorShopInfoUpdatedTime(NowPlus(-Hour));
    EXPECT_EQ(UserManager::honorShopGroupRemainTime(), 7 * Hour);
}

TEST_F(ShopState, APieceBoughtFromAnUnlistedSlotIsStillDeliveredAndPaid)
{
    AddRow<ItemData>(77);
    UserManager::crystalServer(100);
    const auto success = EResultCode::RC_SUCCESS;
    // Only slot 1 is listed, with 4 bought. Both purchases deliver a piece and cost 30, so 100 - 2
    // * 30 leaves 40, but only slot 1's count rises, to 5; slot 2 gets no entry.
    UserManager::SetPieceChestInfo(P_PIECE_SHOP_INFO_ACK::CreateBuilder().SetResult(success).SetSlot1Count(4).Build());
    for (const int slot : {1, 2}) {
        auto reply = P_PIECE_SHOP_BUY_ACK::CreateBuilder();
        UserManager::SetPieceChestBuy(
            reply.SetResult(success).SetBuySlot(slot).SetItemId(77).SetItemCount(1).SetUseGem(30).Build());
    }
    EXPECT_THAT(UserManager::PieceChestSlotInfoDic().Keys(), ElementsAre(1));
    EXPECT_EQ(UserManager::PieceChestSlotInfoDic()[1], 5);
    EXPECT_EQ(UserManager::GetItemCount(77), 2);
    EXPECT_EQ(UserManager::crystalServer(), 40);
}

TEST_F(ShopState, APurchaseCountsOnlyWithinItsSale)
{
    const auto product = AddProduct(1, Kind::PACKAGE);
    product->m_iConBuyCount = 1;
    product->m_ConStartTime = NowPlus(0);
    product->m_ConEndTime = NowPlus(Hour);

    // Bought one second before the sale starts, so it does not use up the limit of one.
    UserManager::SetShopBMBuyInfo(1, 1, Now() - 1, 0, 0, false);
    EXPECT_EQ(UserManager::GetShopBMBuyInfo(1)->BuyCount(), 0);
    // The end time itself still belongs to the sale; the second after it does not.
    Pass(Hour);
    EXPECT_TRUE(UserManager::CheckShopBMBuyInfo(1));
    Pass(1);
    EXPECT_FALSE(UserManager::CheckShopBMBuyInfo(1));
    // Back to one second after the start, where a purchase does count and reaches the limit.
    Pass(-Hour);
    UserManager::SetShopBMBuyInfo(1, 1, Now(), 0, 0, false);
    EXPECT_FALSE(UserManager::CheckShopBMBuyInfo(1));
}

TEST_F(ShopState, AMonthlyPackagePaysOnceALocalDayEvenWhenBoughtAgain)
{
    // The server's 10:00 is 23:00 of the day before.
    ServerClock::localTimeGap = TimeSpan::FromHours(11);
    AddProduct(1, Kind::EVENT, Package::GOLD_MONTH);
    // In local time this runs from 23:00 to 23:30 three days later. It touches four calendar days,
    // hence four payments, though it lasts little more than three days.
    UserManager::SetShopBMBuyInfo(1, 1, Now(), Now() + 3 * Day + Hour / 2, 0, false);
    EXPECT_FALSE(UserManager::IsAvailableMonthPack());
    EXPECT_EQ(UserManager::userGoldMonthPackInfo->GetReceiveableCount(), 4);
    EXPECT_FALSE(UserManager::CheckShopBMBuyInfo(1));

    UserManager::SetGoldMonthPackRecvTime(Now());
    EXPECT_EQ(UserManager::userGoldMonthPackInfo->GetReceiveableCount(), 3);
    // Local time is now 23:59:59. The day's payment is taken and just under three days are left,
    // and the package can be bought again.
    Pass(Hour - 1);
    EXPECT_TRUE(UserManager::CheckShopBMBuyInfo(1));
    // The new purchase brings no second payment for the same local day; the next one comes a
    // second later, at local midnight.
    UserManager::SetShopBMBuyInfo(1, 2, Now(), Now() + 23 * Day, 0, false);
    EXPECT_FALSE(UserManager::IsGoldMonthPackReceivable());
    Pass(1);
    EXPECT_TRUE(UserManager::IsGoldMonthPackReceivable());
}

TEST_F(ShopState, GrowthStepsAreClaimedInOrderAndAttendanceDaysRunOut)
{
    AddProduct(1, Kind::EVENT, Package::LEVEL);
    for (const int level : {10, 20, 30, 40}) {
        // Growth rows are keyed by level here, while m_iId names the product that they belong to.
        const auto step = AddRow<GrowthPackageData>(level);
        step->m_iId = 1;
        step->m_iParam = level;
    }
    UserManager::UserLevel().Value(35);
    // The 10 marks the first step as claimed. At level 35 step 20 is next, 30 is reached but has
    // to wait for 20, and 40 is still out of reach.
    UserManager::SetShopBMBuyInfo(1, 1, Now(), 0, 10, false);
    UserManager::SetGrowthPackageInfoList(1, 5);
    const auto isValid = [](auto& step) { return UserManager::IsGrowthPackParamValid(step, false); };
    EXPECT_THAT(UserManager::userGrowthPackInfoList.Map(isValid), ElementsAre(false, true, false, false));

    // The kind value 7 leads to the attendance rows by their m_iId, not by their key or the
    // product's id.
    AddProduct(106, Kind::ATTEND_PACKAGE)->m_iShopKindValue = 7;
    const auto lastDay = AddRow<ShopAttendPackData>(1);
    lastDay->m_iId = 7;
    lastDay->m_iDay = 2;
    UserManager::SetShopBMBuyInfo(106, 1, Now(), Now(), 1, false);
    EXPECT_FALSE(UserManager::IsAttendPackReceivable(106));
    // From 10:00 this reaches midnight, when the second day can be claimed. Once day 2, the last
    // in the table, is received, the pack is over.
    Pass(14 * Hour);
    EXPECT_TRUE(UserManager::IsAttendPackReceivable(106));
    UserManager::SetShopBMBuyInfo(106, 1, Now(), Now(), 2, false);
    EXPECT_FALSE(UserManager::IsAttendPackAvailable(106));
}

TEST_F(ShopState, TheGachaAdvertsDayIsStoredAsTheSameLocalMoment)
{
    ServerClock::localTimeGap = TimeSpan::FromHours(-9);
    UserManager::GachaADWatchCount().Value(6);
    // Called for its side effect: it starts the new day, which clears the count and stores the
    // time. A gap applied twice or left out would put the stored time 9 hours off.
    UserManager::IsGachaADWatchAvailable();
    EXPECT_EQ(UserManager::GachaADWatchCount(), 0);
    EXPECT_EQ(VornDefines::GetLocalDateTime(Vorn5DataManager::LastGachaADInitTime()), ServerClock::currentLocalTime());
}

TEST_F(ShopState, TheBlackMarketDrawsTenOffersOrNoneAndTakesTheServersWord)
{
    const auto market = BlackShopManager::Instance();
    // Nine rows are one short of a full draw, so nothing is requested. They are added in
    // descending order, yet the slots below come out ascending.
    for (int id = 9; id >= 1; --id)
        AddRow<BlackShopData>(id);
    market->OpenBlackShop(Now() + Hour);
    market->SendShopItemList();
    EXPECT_THAT(TakeRequests(), IsEmpty());

    AddRow<BlackShopData>(10);
    Pass(Hour);
    EXPECT_FALSE(market->IsReserveShopOpenNotify());
    market->OpenBlackShop(Now() + Hour);
    market->SendShopItemList();
    // The second call must not send another request for the same opening.
    market->SendShopItemList();
    EXPECT_THAT(TakeRequests(), ElementsAre(EPacketID::PID_SHOP_BLACK_SLOT_ITEM_REQ));
    EXPECT_THAT(KeysOf(List<Ref<const BlackShopData>>::From(market->arSlotItem())),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));

    // Bit 9, the tenth slot, is the only clear one among the first ten; bits 10 and 11 lie past
    // the last slot. SetSlotSoldOut counts from 1, so 0 and 11 change nothing and 10 sells the
    // last slot, while IsBlackShopSlotItemSoldOut counts from 0.
    market->SetSlotState(0b11'01'1111'1111);
    market->SetSlotSoldOut(0);
    market->SetSlotSoldOut(11);
    EXPECT_TRUE(market->ShowNewIcon());
    EXPECT_FALSE(market->IsBlackShopSlotItemSoldOut(9));
    market->SetSlotSoldOut(10);
    EXPECT_FALSE(market->ShowNewIcon());

    UserManager::Instance()->LogOut();
    EXPECT_FALSE(market->IsBlackShopOpened());
}

TEST_F(ShopState, ATimedOfferOpensWhenListedRestsAndIsAdvertisedOnceAnOpening)
{
    AddTimedOffer(1);
    AddTimedOffer(2);
    // Both offers are due at once, but with room for one the second has to wait its turn.
    ClientConfig::OpenShopItemMax = 1;
    const auto offers = ShopItemOpenManager::Instance();
    offers->Init();

    EXPECT_EQ(offers->GetCurrentShowOpenShopPackage()->endTime, NowPlus(2 * Hour));
    Pass(Hour);
    EXPECT_THAT(OpenOffers(), ElementsAre(1));
    EXPECT_FALSE(offers->GetCurrentShowOpenShopPackage());
    // Three hours in, offer 1 has closed and offer 2 takes the free place. Offer 1 rests from hour
    // 2 to hour 12, so at hour 13 it is open and advertised anew.
    Pass(2 * Hour);
    EXPECT_THAT(OpenOffers(), ElementsAre(2));
    Pass(10 * Hour);
    EXPECT_EQ(offers->GetCurrentShowOpenShopPackage()->id, 1);
}

TEST_F(ShopState, StoredOffersBelongToTheirAccountAndSurviveAnEarlyChangeList)
{
    AddTimedOffer(1);
    const auto offers = ShopItemOpenManager::Instance();
    const auto logInAs = [&](const char* account) {
        offers->LogOut();
        UserManager::UserUniqueID(account);
        // An empty change list arrives before Init has loaded the account's offers, and must not
        // wipe what is stored for it.
        offers->UpdateCurrentOpenShopItem({});
        offers->Init();
    };
    logInAs("ann");
    OpenOffers();
    Pass(3 * Hour);

    // Bob has no history, so the offer opens for him. Ann's opened three hours ago and is resting;
    // had her record been lost, it would be open again.
    logInAs("bob");
    EXPECT_THAT(OpenOffers(), ElementsAre(1));
    logInAs("ann");
    EXPECT_TRUE(OpenOffers().IsEmpty());

    // One stored value is cut off and the other has the wrong shape. Logging in must get past both
    // and start afresh, so the offer is advertised although it was resting before.
    EncryptPrefs::SetString("KEY_OPEN_SHOP_ITEMS_010ann", "[{\"id\":");
    EncryptPrefs::SetString("KEY_OPEN_SHOP_PACKAGE0ann", "[7]");
    logInAs("ann");
    EXPECT_TRUE(offers->GetCurrentShowOpenShopPackage());
}

} // namespace
} // namespace orvex
