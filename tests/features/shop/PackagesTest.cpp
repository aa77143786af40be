#include "state/Packages.h"
#include "features/quests/events/UIEventAttend.h"
#include "features/shop/ShopItemOpenManager.h"
#include "features/shop/UIPackGrowth.h"
#include "features/shop/UIPackMonthly.h"
#include "features/shop/UIPopupEventPackage.h"
#include "features/shop/UIPopupPackage.h"
#include "features/shop/UIPopupSeriesPackage.h"
#include "features/shop/UIShopAttendPack.h"
#include "features/shop/UIShopBMItem.h"
#include "features/shop/UIShopPackageItem.h"
#include "features/shop/UIShopSpecial.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Scalar.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "protocol/shop/Shop.h"
#include "protocol/store/PackageReward.h"
#include "protocol/store/Purchase.h"
#include "screens/heroes/UIPanelKestrelShop.h"
#include "screens/items/UIPopupItemSetList.h"
#include "startup/PlinthManager.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "support/LocalServer.h"
#include "support/QueuedRequests.h"
#include "support/ScreenFaults.h"
#include "support/TableFixture.h"
#include "support/WindowTest.h"
#include "tables/records/account/OpenConditionsData.h"
#include "tables/records/quests/EventAttendData.h"
#include "tables/records/shops/ShopBMData.h"
#include "tables/records/shops/ShopData.h"
#include "ui/common/CommonUI.h"

#include <map>
#include <set>

namespace orvex {
namespace {

using CATEGORY = UIShopSpecial::CATEGORY;
using enum EVENT_POPUP_CONTENT;

/// 2026-03-02 22:57:57 on the server, which is the local clock here: 1 h 2 min 3 s before midnight.
constexpr int LateEvening = 1'772'492'277;
constexpr int Day = 86'400;

/// Whether `word`, drawn across another text where they cross at `crossed`, hides it there on a picture of its own
/// within `card`: one that lets nothing through and holds that part whole.
bool HidesWhatItCrosses(const Node& word, const Node& card, const Rect& crossed)
{
    // A crossing drawn a fraction of a pixel past the picture's edge is still held.
    constexpr float Slack = 0.5f;
    for (Handle<Node> under = word.parent(); under && under.get() != &card; under = under->parent()) {
        const Handle<Image> picture = under->GetComponent<Image>();
        if (!picture || !picture->isActiveAndEnabled() || picture->color().a < 1)
            continue;
        const Rect held = Canvas::ScreenRectOf(*under);
        if (held.xMin() <= crossed.xMin() + Slack && held.yMin() <= crossed.yMin() + Slack &&
            held.xMax() >= crossed.xMax() - Slack && held.yMax() >= crossed.yMax() - Slack)
            return true;
    }
    return false;
}

/// The offline test account, with the packages a name away.
class Packages : public WindowTest {
protected:
    Packages()
    {
        SpawnTestAccount();
        OrvexRPGNetwork::SetServerTime(LateEvening);
        world.RunSeconds(0.1f, 0.05f);
    }

    /// A purchase record as the login's list gives it.
    static void Bought(int product, int count, int endTime = 0, int recvParam = 0)
    {
        UserManager::SetShopBMBuyInfo(product, count, LateEvening - Day, endTime, recvParam, false);
    }

    Handle<UIPopupEventPackage> OpenPackages(EVENT_POPUP_CONTENT content)
    {
        const auto popup = Open<UIPopupEventPackage>("EVENT_PACKAGE");
        popup->InitWindow(content);
        world.RunSeconds(0.5f, 0.05f);
        return popup;
    }

    /// The special attendance event, running for three days more.
    static void RunTheAttendanceEvent()
    {
        const auto board = InGameEventManager::CreateIngameEvent(EInGameEventType::EET_SPEACIAL_ATTENDANCE,
                                                                 ServerClock::currentServerTime.AddSeconds(3 * Day))
                               .ToBuilder()
                               .SetSeq(1)
                               .SetStartTime(LateEvening - Day)
                               .SetUserExpBonusRate(1)
                               .Build();
        InGameEventManager::Instance()->CollectInGameEvent({board});
    }

    template <class T>
    static Handle<T> Shown()
    {
        for (const auto& window : SceneManager::FindComponents<T>()) {
            if (window->node()->activeInHierarchy())
                return window;
        }
        return nullptr;
    }
};

TEST_F(Packages, StoreRowsTellTheFirstPurchaseBonusAndWhatIsLeftOfTheirLimit)
{
    const auto shop = Open<UIShopSpecial>("SHOP_SPECIAL");
    shop->ShowCategory(CATEGORY::CRYSTAL);
    world.RunSeconds(0.2f, 0.05f);
    // The calendar, the two funds with a limit of one, then four crystal products with their first doubled.
    EXPECT_EQ(ShownTexts("UIShopBMItem", "m_txtEnableBuyCount"), (std::vector<std::string>{"1/1", "1/1"}));
    EXPECT_EQ(
        ShownTexts("UIShopBMItem", "m_txtOnePlusOne"),
        (std::vector<std::string>{"100 + 100 = 200", "420 + 420 = 840", "960 + 960 = 1,920", "1,720 + 1,720 = 3,440"}));
    // The bonus keeps off its good's picture, over which it lay in the card's corner.
    for (const auto& bonus : ByField("UIShopBMItem", "m_objOnePlusOne").Shown())
        for (const auto& picture : ByField("UIShopBMItem", "m_spriteIcon").Shown())
            if (picture->GetComponentInParent<UIShopBMItem>() == bonus->GetComponentInParent<UIShopBMItem>())
                EXPECT_FALSE(Canvas::ScreenRectOf(*bonus).Overlaps(Canvas::ScreenRectOf(*picture)))
                    << bonus->GetComponentInParent<UIShopBMItem>()->product()->m_iId;
    // It stands in its card's middle, where an empty time beside it kept a gap and set it 4 pixels aside.
    for (const auto& bonus : ByField("UIShopBMItem", "m_objOnePlusOne").Shown()) {
        const auto card = bonus->GetComponentInParent<UIShopBMItem>();
        EXPECT_NEAR(Canvas::ScreenRectOf(*bonus).center().x, Canvas::ScreenRectOf(*card->node()).center().x, 0.5f)
            << card->product()->m_iId;
    }

    // A crystal record, as a purchase reply writes it, takes the first product's badge at once.
    UserManager::SetShopBMBuyInfo(1, 1, LateEvening, 0, 0, true);
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_EQ(ShownTexts("UIShopBMItem", "m_txtOnePlusOne").size(), 3u);
    player.Screenshot("shop/special-crystals");
}

/// A gold row's bonuses, where its product has them, keep off its picture as a crystal pack's do, on a wide screen and
/// a narrow phone: the first purchase's bonus stands on the line above the price, where in the card's corner it lay
/// over the picture.
TEST_F(Packages, AGoldRowsBonusesKeepOffItsPicture)
{
    const auto shop = Open<UIShopSpecial>("SHOP_SPECIAL");
    shop->ShowCategory(CATEGORY::GOLD);
    world.RunSeconds(0.2f, 0.05f);
    for (const auto& [bonus, text] :
         {std::pair{"m_objOnePlusOne", "55,000 + 55,000 = 110,000"}, std::pair{"m_objBonusToken", "20"}}) {
        for (const auto& tag : ByField("UIShopBMItem", bonus).find()) {
            tag->SetActive(true);
            tag->GetComponentInChildren<Label>()->text(text);
        }
    }
    player.ScreenshotShapes("shop/special-gold-bonuses", {{1280, 720}, {432, 768, "narrow"}}, [&](int, int) {
        int seen = 0;
        for (const char* bonus : {"m_objOnePlusOne", "m_objBonusToken"}) {
            for (const auto& tag : ByField("UIShopBMItem", bonus).Shown()) {
                const auto card = tag->GetComponentInParent<UIShopBMItem>();
                for (const auto& picture : ByField("UIShopBMItem", "m_spriteIcon").Shown()) {
                    if (picture->GetComponentInParent<UIShopBMItem>() != card)
                        continue;
                    ++seen;
                    EXPECT_FALSE(Canvas::ScreenRectOf(*tag).Overlaps(Canvas::ScreenRectOf(*picture)))
                        << bonus << " of " << card->node()->path();
                }
            }
        }
        EXPECT_GT(seen, 0);
    });
}

TEST_F(Packages, OnlyARowThatCannotBeBoughtAgainIsMarkedBought)
{
    Bought(1, 3);   // crystals: no limit
    Bought(101, 1); // the level fund: one only
    const auto shop = Open<UIShopSpecial>("SHOP_SPECIAL");
    shop->ShowCategory(CATEGORY::CRYSTAL);
    world.RunSeconds(0.2f, 0.05f);

    std::vector<int> marked;
    for (const auto& mark : ByField("UIShopBMItem", "m_objPurchased").Shown())
        marked.push_back(mark->GetComponentInParent<UIShopBMItem>()->product()->m_iId);
    std::vector<int> purchased;
    for (const auto& row : SceneManager::FindComponents<UIShopBMItem>()) {
        if (row->node()->activeInHierarchy() && row->bIsPurchased)
            purchased.push_back(row->product()->m_iId);
    }
    std::ranges::sort(purchased);
    EXPECT_EQ(marked, std::vector<int>{101});
    EXPECT_EQ(purchased, (std::vector<int>{1, 101}));
}

/// A bought row's mark stands clear of the row's texts in every shape and language, in the place of the button that it
/// takes, where in the middle of the card it lay across the token calendar's name and description.
TEST_F(Packages, ABoughtRowsMarkStandsClearOfItsTexts)
{
    constexpr int TokenCalendar = 104;
    constexpr int CalendarDays = 14;
    Bought(TokenCalendar, 1, LateEvening + CalendarDays * Day);
    const auto shop = Open<UIShopSpecial>("SHOP_SPECIAL");
    const auto clear = [&](int, int) {
        const auto marks = ByField("UIShopBMItem", "m_objPurchased").Shown();
        ASSERT_FALSE(marks.IsEmpty());
        for (const auto& mark : marks) {
            const auto card = mark->GetComponentInParent<UIShopBMItem>();
            const Rect word = Canvas::ScreenRectOf(*mark->GetComponentInChildren<Label>()->node());
            for (const auto& text : card->node()->GetComponentsInChildren<Label>()) {
                if (text->node()->IsChildOf(mark) || text->GetComponentInParent<Button>() || text->plainText().empty())
                    continue;
                EXPECT_FALSE(word.Overlaps(Canvas::ScreenRectOf(*text->node())))
                    << "the mark lies over \"" << text->plainText() << "\" of " << card->node()->path();
            }
        }
    };
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH}) {
        SCOPED_TRACE(ToText(language));
        StringData::currentLanguage(language);
        shop->ShowCategory(CATEGORY::SPECIAL_PACKAGE);
        world.RunSeconds(0.2f, 0.05f);
        player.ScreenshotShapes(Concat("shop/bought-", ToText(language)),
                                {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}}, clear);
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

/// The package tab: the summons in descending key order, the open package offers first among the store's packages,
/// and what is left of a product's purchase limit.
TEST_F(Packages, ThePackageTabOrdersItsRowsAndPutsTheOpenOffersFirst)
{
    // The two timed offers, sold here as packages, to a player past both their levels.
    for (const int offer : {203, 204})
        ShopBMData::GetMutableTableData(offer)->m_eShopKind = ShopBMData::SHOP_KIND::PACKAGE;
    UserManager::UserExp().Value(OpenConditionsData::GetTableData(2020)->m_iConUserExp);
    ShopItemOpenManager::Instance()->LogOut();
    ShopItemOpenManager::Instance()->Init();
    // The gold chest may be bought three times, and was bought once.
    ShopData::GetMutableTableData(41)->m_iLimitCount = 3;
    UserManager::SetBuyCounter(ShopData::BUY_COUNT_TYPE::CHEST_GOLD_ONE, 1, ServerClock::currentServerTime);

    const auto shop = Open<UIShopSpecial>("SHOP_SPECIAL");
    shop->ShowCategory(CATEGORY::PACKAGE);
    world.RunSeconds(0.3f, 0.05f);

    std::vector<int> summons;
    for (const auto& row : SceneManager::FindComponents<UIShopPackageItem>()) {
        if (row->node()->activeInHierarchy())
            summons.push_back(row->chestId());
    }
    EXPECT_EQ(summons, (std::vector<int>{44, 43, 42, 41}));
    EXPECT_EQ(ShownTexts("UIShopPackageItem", "m_txtEnableBuyCount"), std::vector<std::string>{"2/3"});

    std::vector<int> store;
    for (const auto& row : SceneManager::FindComponents<UIShopBMItem>()) {
        if (row->node()->activeInHierarchy() && row->node()->IsChildOf(shop->node()))
            store.push_back(row->product()->m_iId);
    }
    EXPECT_EQ(store, (std::vector<int>{203, 204, 201}));
}

TEST_F(Packages, AnInGamePackageRowShowsItsContentsWhoseBuyButtonBuysThatRow)
{
    const auto shop = Open<UIShopSpecial>("SHOP_SPECIAL");
    shop->ShowCategory(CATEGORY::PACKAGE);
    world.RunSeconds(0.2f, 0.05f);
    const auto rows = ByMethod("UIShopPackageItem.OnClick").Shown();
    ASSERT_FALSE(rows.IsEmpty());
    const int chest = rows[0]->GetComponentInParent<UIShopPackageItem>()->chestId();

    GoOnline();
    player.Tap(rows[0]);
    player.Tap(InWindow("ITEM_SET_LIST", ByMethod("UIPopupItemSetList.OnClickBuyItem")));
    player.Tap(ByMethod("OnClickYesEvent"));
    const auto sent = QueuedRequests::TakeOf<P_SHOP_GACHA_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].GachaId(), chest);
    EXPECT_FALSE(sent[0].IsFree());
}

TEST_F(Packages, TheGoldCalendarStandsFirstAmongTheGoldAndOpensItsPageOfThePackages)
{
    const auto shop = Open<UIShopSpecial>("SHOP_SPECIAL");
    shop->ShowCategory(CATEGORY::GOLD);
    world.RunSeconds(0.2f, 0.05f);
    // Its row is a gold product's, whose button it takes over.
    EXPECT_EQ(ByMethod("UIShopItem.OnClickBuy").Shown().Count(), 5);
    player.Tap(ByText("Go"));
    world.RunSeconds(0.5f, 0.05f);
    const auto page = Shown<UIPackMonthly>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->shopBMId(), 103);
    EXPECT_EQ(ShownTexts("UIPackMonthly", "m_txtTotalAmount"), (std::vector<std::string>{"250000"}));
}

TEST_F(Packages, AMonthlyPackageNotBoughtHidesItsClaimRowWhollyUnderItsLock)
{
    OpenPackages(POWER_TOKEN_MONTH);
    const auto lock = ByField("UIPackMonthly", "m_objBlockPackage").Shown();
    ASSERT_EQ(lock.Count(), 1);
    EXPECT_TRUE(player.Sees(ByText("Buy the package to collect its rewards.")));
    EXPECT_FLOAT_EQ(lock[0]->GetComponent<Image>()->color().a, 1) << "the countdown's caption showed through";
    EXPECT_FALSE(player.CanTap(ByMethod("UIPackMonthly.OnClickReceive"))) << "a package not bought is claimable";
}

TEST_F(Packages, AMonthlyPackageCountsDownToTheLocalMidnightAndClaimsItsDay)
{
    // Bought yesterday, claimed today, twenty days of it left.
    Bought(100, 1, LateEvening + 19 * Day, LateEvening - 60);
    const auto popup = OpenPackages(CRYSTAL_MONTH);
    const auto page = Shown<UIPackMonthly>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->shopBMId(), 100);
    EXPECT_EQ(ShownTexts("UIPackMonthly", "m_txtTotalAmount"), (std::vector<std::string>{"1300"}));
    EXPECT_EQ(ShownTexts("UIPackMonthly", "m_txtProductAmount"), (std::vector<std::string>{"x50"}));
    EXPECT_EQ(ShownTexts("UIPackMonthly", "m_txtRefreshTime"), (std::vector<std::string>{"01:02:03"}));
    EXPECT_FLOAT_EQ(ByField("UIPackMonthly", "m_sliderRefreshTime").Shown()[0]->GetComponent<Slider>()->value(),
                    82'677);
    EXPECT_TRUE(player.Sees(ByField("UIPackMonthly", "m_objBlockReceiveButton")));
    EXPECT_FALSE(player.CanTap(ByMethod("UIPackMonthly.OnClickReceive"))) << "today's payment, claimed, is claimable";
    player.Screenshot("shop/package-monthly");

    // After the local midnight the day's payment may be claimed, and the claim goes out at once.
    OrvexRPGNetwork::SetServerTime(LateEvening + 3'724);
    popup->InitWindow(CRYSTAL_MONTH);
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_FALSE(player.Sees(ByField("UIPackMonthly", "m_objBlockReceiveButton")));
    GoOnline();
    player.Tap(ByMethod("UIPackMonthly.OnClickReceive").Shown()[0]);
    const auto sent = QueuedRequests::TakeOf<P_BM_SHOP_RECV_MONTH_PRODUCT_REWARD_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Id(), 100);
}

TEST_F(Packages, AMonthlyPaymentWaitingToBeClaimedShowsNoCountdownUntilItIsClaimed)
{
    Bought(100, 1, LateEvening + 19 * Day);
    OpenPackages(CRYSTAL_MONTH);
    EXPECT_FALSE(player.Sees(ByField("UIPackMonthly", "m_objBlockReceiveButton")));
    player.Screenshot("shop/package-monthly-claimable");
    EXPECT_FALSE(player.Sees(ByText("Next claim in"))) << "beside an empty bar and no time";
    EXPECT_FALSE(player.Sees(ByField("UIPackMonthly", "m_sliderRefreshTime")));

    UserManager::SetMonthPackRecvTime(LateEvening - 60);
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_TRUE(player.Sees(ByText("Next claim in")));
    EXPECT_EQ(ShownTexts("UIPackMonthly", "m_txtRefreshTime"), (std::vector<std::string>{"01:02:03"}));
}

TEST_F(Packages, GrowthStepsStandInOrderWithTheReceivedLastAndOnlyTheLowestMayBeClaimed)
{
    UserManager::UserLevel().Value(25);
    UserManager::ClearGrowthPackData();
    OpenPackages(LEVEL_GROWTH);
    // Not bought: what it would pay at once, and in all up to its last goal.
    EXPECT_EQ(ShownTexts("UIPackGrowth", "m_txtAvailalbeAmount"), (std::vector<std::string>{"2,500"}));
    EXPECT_EQ(ShownTexts("UIPackGrowth", "m_txtExpectAmount"),
              (std::vector<std::string>{"Up to level 30: [3,300 Crystals]"}));
    player.Screenshot("shop/package-growth-offer");

    Bought(101, 1, 0, 10);
    UserManager::SetGrowthPackageInfoList(101, 10);
    UserManager::OnUpdateGrowthPackInfo.Raise(101);
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_FALSE(player.Sees(ByField("UIPackGrowth", "m_objLevelPackGuide")));
    EXPECT_FALSE(player.CanTap(ByMethod("UIPackGrowth.OnClickPurchase"))) << "the fund bought is offered again";
    std::vector<std::string> steps;
    for (const auto& node : ByField("UIPackGrowthItem", "m_txtDescRecvButton").Shown())
        steps.push_back(node->GetComponent<Label>()->text());
    EXPECT_EQ(steps, (std::vector<std::string>{"Level 15", "Level 20", "Level 25", "Level 30", "Level 5", "Level 10"}));
    player.Screenshot("shop/package-growth");

    GoOnline();
    const auto claims = ByMethod("UIPackGrowthItem.OnClickReceive").Shown();
    player.Tap(claims[1]);
    player.WaitFor(ByText("Claim the earlier steps first."));
    EXPECT_TRUE(QueuedRequests::Take().empty());
}

/// A fund not bought says why its steps are covered where it hides none of their rows in sight, in every shape, and its
/// cover keeps every step from a tap: the notice stood on a band across the middle of the steps, over a step's row.
TEST_F(Packages, AFundNotBoughtSaysWhyItsStepsAreCoveredOverNoneOfThem)
{
    UserManager::UserLevel().Value(25);
    UserManager::ClearGrowthPackData();
    const auto clearOfTheSteps = [&](int, int) {
        const auto notices = ByText("Buy the package to collect its rewards.").Shown();
        ASSERT_EQ(notices.Count(), 1);
        const Rect notice = Canvas::ScreenRectOf(*notices[0]);
        const auto lists = ByField("UIPackGrowth", "m_gridRoot").Shown();
        ASSERT_EQ(lists.Count(), 1);
        const Rect inSight = Canvas::ScreenRectOf(*lists[0]);
        int rows = 0;
        for (const auto& row : SceneManager::FindComponents<UIPackGrowthItem>()) {
            if (!row->node()->activeInHierarchy())
                continue;
            ++rows;
            const Rect place = Canvas::ScreenRectOf(*row->node());
            EXPECT_FALSE(place.Overlaps(inSight) && place.Overlaps(notice))
                << "the notice, " << notice.yMin() << " to " << notice.yMax() << ", lies over the step from "
                << place.yMin() << " to " << place.yMax();
        }
        EXPECT_GT(rows, 0);
        EXPECT_FALSE(player.CanTap(ByMethod("UIPackGrowthItem.OnClickReceive"))) << "a fund not bought is claimable";
    };
    int longLists = 0;
    for (const auto& [fund, name] : {std::pair{LEVEL_GROWTH, "level"}, {MISSION_GROWTH, "mission"}}) {
        SCOPED_TRACE(name);
        OpenPackages(fund);
        player.ScreenshotShapes(Format("shop/package-fund-{0}", name),
                                {{1280, 720}, {1024, 768}, {800, 600}, {720, 1280}, {432, 768}, {2560, 1080}},
                                clearOfTheSteps);
        // The covered steps still scroll, to show the later ones, and a drag over them claims none.
        const auto steps = ByField("UIPackGrowth", "m_gridRoot").Shown();
        ASSERT_EQ(steps.Count(), 1);
        const auto list = steps[0]->GetComponent<ScrollView>();
        ASSERT_TRUE(list);
        list->verticalPosition(1);
        player.Step();
        player.Drag(ByField("UIPackGrowth", "m_objBlockPackage"), {0, 120});
        world.RunSeconds(0.5f, 0.05f);
        const bool longerThanItsView =
            Canvas::ScreenRectOf(*list->content()).height > Canvas::ScreenRectOf(*list->viewport()).height;
        longLists += longerThanItsView;
        if (longerThanItsView)
            EXPECT_LT(list->verticalPosition(), 0.99f) << "the drag over the cover left the list where it stood";
        EXPECT_TRUE(QueuedRequests::TakeOf<P_BM_SHOP_RECV_GROWTH_PRODUCT_REWARD_REQ>().empty());
    }
    EXPECT_GT(longLists, 0) << "no fund's steps run past their view at 1280x720: none was dragged";
}

TEST_F(Packages, TheFirstAvailableTabFromTheAskedOneOpensAndNoneBeforeIt)
{
    // Every package of the sample can be bought, but the little week is only for some countries.
    const auto popup = OpenPackages(POWER_TOKEN_MONTH);
    EXPECT_EQ(Shown<UIPackMonthly>()->shopBMId(), 104);
    popup->InitWindow(ATTEND_PACKAGE_1);
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_EQ(Shown<UIShopAttendPack>()->shopBMId(), popup->IsAttendPack1Available() ? 105 : 106);
    EXPECT_EQ(UIPopupEventPackage::iNewEventPackageCount(), 0);

    Bought(106, 1);
    EXPECT_EQ(UIPopupEventPackage::iNewEventPackageCount(), 1);
    player.ScreenshotShapes("shop/package-attend", {{1024, 768, "4x3"}, {720, 1280, "tall"}}, {}, 6);
}

TEST_F(Packages, ATabWithoutItsContentIsNeverChosenAndMarksNothing)
{
    const auto popup = OpenPackages(LEVEL_GROWTH);
    const auto growth = Shown<UIPackGrowth>();
    ASSERT_EQ(growth->shopBMId(), 101);
    DestroyImmediate(Handle<Component>(growth));
    // The new marks are read each second, and the growth of levels now has no product to ask after.
    world.RunSeconds(1.5f, 0.05f);
    EXPECT_FALSE(popup->IsLevelGrowthPackAvailable());
    popup->InitWindow(LEVEL_GROWTH);
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_EQ(Shown<UIPackGrowth>()->shopBMId(), 102);
}

/// A label that shows a store's price, in the window that shows it.
struct StorePriceLabel {
    const char* window;
    const char* owner;
    const char* field;
    /// The package page that the window shows.
    EVENT_POPUP_CONTENT page = CRYSTAL_MONTH;
};

void PrintTo(const StorePriceLabel& label, std::ostream* out)
{
    *out << label.owner;
}

std::string StorePriceLabelName(const testing::TestParamInfo<StorePriceLabel>& info)
{
    return info.param.owner;
}

/// A price shown before the store's product list has arrived shows once the platform answers with the list, on a
/// package's page, a paid product's row, the contents of a package sold for real money and a hero of the hero shop,
/// where it stood empty until its window was built again.
class PricesBeforeTheStoresList : public Packages, public testing::WithParamInterface<StorePriceLabel> {
protected:
    void OpenTheWindow()
    {
        const std::string window = GetParam().window;
        if (window == "EVENT_PACKAGE")
            OpenPackages(GetParam().page);
        else if (window == "SHOP_SPECIAL")
            Open<UIShopSpecial>(window)->ShowCategory(CATEGORY::CRYSTAL);
        else if (window == "ITEM_SET_LIST")
            Open<UIPopupItemSetList>(window)->OpenShopBMItemSet(ShopBMData::GetTableData(PackageSoldForMoney()), false);
        else
            Open<UIPanelKestrelShop>(window);
        world.RunSeconds(0.5f, 0.05f);
    }

    /// The product whose store price the label shows; 0 for one that shows none, as a row that opens a package.
    int ProductShownBy(const Node& price) const
    {
        if (const auto row = price.GetComponentInParent<UIShopBMItem>())
            return row->product()->m_eShopKind == ShopBMData::SHOP_KIND::CRYSTAL ? row->product()->m_iId : 0;
        if (const auto hero = price.GetComponentInParent<UIKestrelShopItem>())
            return hero->product()->m_iId;
        if (price.GetComponentInParent<UIPopupItemSetList>())
            return PackageSoldForMoney();
        return ProductOfPage(GetParam().page);
    }

    static int ProductOfPage(EVENT_POPUP_CONTENT page)
    {
        switch (page) {
        case CRYSTAL_MONTH: return 100;
        case LEVEL_GROWTH: return 101;
        case ATTEND_PACKAGE_2: return 106;
        default: return 0;
        }
    }

    static int PackageSoldForMoney()
    {
        for (const auto& [id, product] : ShopBMData::dataDictionary()) {
            if (product->m_eShopKind == ShopBMData::SHOP_KIND::SPECIAL_PACKAGE &&
                product->m_ePriceType == PRICE_TYPE::REAL_MONEY)
                return id;
        }
        return 0;
    }

    /// The store's product list, as the platform's stand-in answers the client's request for it.
    void AnswerWithTheStoresList()
    {
        LocalServer platform(world);
        PlatformSdk::configuration().serviceUrl = platform.platformUrl();
        PlatformSdk::Login("guest", nullptr);
        player.WaitUntil("the platform's login", [] { return !PlatformSdk::userId().empty(); });
        PlinthManager::Instance()->RequestBillingProducts();
        player.WaitUntil("the store's list",
                         [] { return PlinthManager::Instance()->GetProductInfo(100).itemSeq != 0; });
    }
};

TEST_P(PricesBeforeTheStoresList, ShowOnceItArrives)
{
    OpenTheWindow();
    const auto shown = ByField(GetParam().owner, GetParam().field).Shown();
    const int at = shown.FindIndex([&](const Handle<Node>& label) { return ProductShownBy(*label) != 0; });
    ASSERT_GE(at, 0) << "no store price is shown";
    const Handle<Label> price = shown[at]->GetComponent<Label>();
    ASSERT_EQ(price->text(), "") << "the store lists no price yet";
    AnswerWithTheStoresList();
    const std::string listed = PlinthManager::Instance()->GetProductInfo(ProductShownBy(*shown[at])).GetPriceString();
    ASSERT_NE(listed, "") << "the store lists no price for it";
    EXPECT_EQ(price->text(), listed);
}

INSTANTIATE_TEST_SUITE_P(
    Packages, PricesBeforeTheStoresList,
    testing::Values(StorePriceLabel{"EVENT_PACKAGE", "UIPackMonthly", "m_txtProductPrice"},
                    StorePriceLabel{"EVENT_PACKAGE", "UIPackGrowth", "m_txtProductPrice", LEVEL_GROWTH},
                    StorePriceLabel{"EVENT_PACKAGE", "UIShopAttendPack", "m_txtProductPrice", ATTEND_PACKAGE_2},
                    StorePriceLabel{"SHOP_SPECIAL", "UIShopBMItem", "m_txtPrice"},
                    StorePriceLabel{"ITEM_SET_LIST", "UIPopupItemSetList", "m_txtPriceRealMoney"},
                    StorePriceLabel{"KESTREL_SHOP", "UIKestrelShopItem", "m_txtPrice"}),
    StorePriceLabelName);

TEST_F(Packages, AnAttendancePackageListsTheNextDayFirstAndClaimsOnlyIt)
{
    // Day 3 was claimed yesterday.
    Bought(106, 1, LateEvening - Day, 3);
    OpenPackages(ATTEND_PACKAGE_2);
    std::vector<std::string> days;
    for (const auto& node : ByField("UIShopAttendPackItem", "m_txtDay").Shown())
        days.push_back(node->GetComponent<Label>()->text());
    ASSERT_GE(days.size(), 5u);
    EXPECT_EQ(days[0], "Day 4");
    EXPECT_EQ(ByField("UIShopAttendPackItem", "m_objReceived").Shown().Count(), 3);
    // Every day's reward is drawn at one size, where the day to claim drew its own smaller beside its button.
    std::set<int> rewardSizes;
    for (const auto& icon : ByField("UIShopAttendPackItem", "m_sprRewardIcon").Shown())
        rewardSizes.insert(Math::RoundToInt(Canvas::ScreenRectOf(*icon).height));
    EXPECT_EQ(rewardSizes.size(), 1u);
    // A received day's word hides the count that it stands across, where it lay over it and both read at once.
    for (const auto& count : ByField("UIShopAttendPackItem", "m_txtRewardCount").Shown()) {
        const Handle<Node> card = count->GetComponentInParent<UIShopAttendPackItem>()->node();
        const Rect counted = Canvas::ScreenRectOf(*count);
        for (const Handle<Label>& word : card->GetComponentsInChildren<Label>()) {
            if (!word->node()->activeInHierarchy() || word->text() != "Received")
                continue;
            const Rect written = Canvas::ScreenRectOf(*word->node());
            if (written.Overlaps(counted))
                EXPECT_TRUE(HidesWhatItCrosses(*word->node(), *card, written.Intersection(counted)))
                    << "\"Received\" lies across " << count->GetComponent<Label>()->text();
        }
    }
    player.Screenshot("shop/package-attend");
    for (const LayoutFault& fault : FindLayoutFaults())
        ADD_FAILURE() << fault.path << " " << fault.what;

    GoOnline();
    player.Tap(ByMethod("UIShopAttendPackItem.OnClickReceive").Shown()[0]);
    const auto sent = QueuedRequests::TakeOf<P_BM_SHOP_RECV_ATTENDANCE_PRODUCT_REWARD_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].AttendanceDay(), 4);
}

/// A week's seven days stand in sight at once and fill its page at every shape, their rewards drawn larger in the
/// taller cards: the days stood in one line that scrolled sideways across the page's top with two fifths of it empty
/// below, and a narrow phone showed three and a half of them.
TEST_F(Packages, AWeeksSevenDaysStandInSightAndFillItsPage)
{
    constexpr float MostEmptyShare = 0.15f;
    constexpr float RewardSize = 56;
    OpenPackages(ATTEND_PACKAGE_2);
    const auto check = [&](int width, int height) {
        const auto page = Shown<UIShopAttendPack>();
        ASSERT_TRUE(page);
        const auto views = ByField("UIShopAttendPack", "m_GridItemRoot").Shown();
        ASSERT_EQ(views.Count(), 1);
        const Rect view = Canvas::ScreenRectOf(*views[0]);
        const auto days = ByField("UIShopAttendPackItem", "m_txtDay").Shown();
        ASSERT_EQ(days.Count(), 7);
        for (const auto& day : days) {
            const Rect card = Canvas::ScreenRectOf(*day->parent());
            EXPECT_TRUE(card.yMin() >= view.yMin() - 1 && card.yMax() <= view.yMax() + 1 &&
                        card.xMin() >= view.xMin() - 1 && card.xMax() <= view.xMax() + 1)
                << day->GetComponent<Label>()->text() << " lies out of the list's sight";
        }
        const EmptyBand band = LargestEmptyBand(*page->node());
        EXPECT_LE(band.height, MostEmptyShare * band.room)
            << "the page leaves " << band.height << " units of " << band.room << " empty " << band.where;
        // A wide screen's window keeps its height, which the days share; a tall screen's is its tallest page's, in
        // which they stand at their tallest.
        if (width < height)
            return;
        const float unitsPerPixel = Canvas::RootOf(*views[0])->node()->sizeDelta().y / static_cast<float>(height);
        for (const auto& icon : ByField("UIShopAttendPackItem", "m_sprRewardIcon").Shown())
            EXPECT_GE(Canvas::ScreenRectOf(*icon).height * unitsPerPixel, RewardSize * 1.25f)
                << "the reward is drawn small";
    };
    player.ScreenshotShapes("shop/package-week",
                            {{1280, 720}, {1024, 768}, {800, 600}, {720, 1280}, {432, 768}, {2560, 1080}}, check);
}

// On a tall canvas the window was as tall as the page shown, so that its tab line moved as a tab was chosen, and a tap
// at the line's mark, where it stood on one tab, landed outside the window on a shorter page and closed it.
TEST_F(Packages, TheWindowAndItsTabLineStandStillAcrossTheTabsInEveryShape)
{
    const auto popup = OpenPackages(POWER_TOKEN_MONTH);
    const auto placesOnEachTab = [&](int, int) {
        std::map<std::string, std::vector<EVENT_POPUP_CONTENT>> tabsByPlace;
        for (const EVENT_POPUP_CONTENT tab : {POWER_TOKEN_MONTH, CRYSTAL_MONTH, GOLD_MONTH, LEVEL_GROWTH,
                                              MISSION_GROWTH, EVENT_ATTEND, ATTEND_PACKAGE_1, ATTEND_PACKAGE_2}) {
            if (!popup->IsAvailable(tab))
                continue;
            popup->InitWindow(tab);
            player.Step(2);
            const auto placeOf = [&](const char* name) {
                const Rect place = Canvas::ScreenRectOf(*popup->node()->FindDescendant(name));
                return Format("{0} from {1},{2} to {3},{4}", name, place.xMin(), place.yMin(), place.xMax(),
                              place.yMax());
            };
            tabsByPlace[placeOf("Window") + ", " + placeOf("TabBar")].push_back(tab);
        }
        EXPECT_EQ(tabsByPlace.size(), 1u) << [&] {
            std::string places;
            for (const auto& [place, tabs] : tabsByPlace)
                places += Format("\n{0} on {1} tabs, the first {2}", place, tabs.size(), static_cast<int>(tabs[0]));
            return places;
        }();
    };
    player.ScreenshotShapes("shop/package-frame", {{432, 768}, {720, 1280}, {1280, 720}, {2560, 1080}},
                            placesOnEachTab);
}

// The window kept a height written for its tallest page, the event attendance's seven days, so that a week of eight
// scrolled its last day out of a window that the screen had the room to grow; and a page is measured before its tab
// is first chosen, so that the window stands still as a player turns to each.
TEST_F(Packages, TheWindowHoldsALongerPageWholeAndStandsStillAsEachTabIsFirstChosen)
{
    RunTheAttendanceEvent();
    const auto lastDay = EventAttendData::FindAll([](const EventAttendData&) { return true; }).Last();
    const auto eighthDay = AddRow<EventAttendData>(KeyOf(lastDay) + 1);
    *eighthDay = *lastDay;
    eighthDay->TID = KeyOf(lastDay) + 1;
    eighthDay->m_iDayNo = lastDay->m_iDayNo + 1;
    const auto popup = OpenPackages(POWER_TOKEN_MONTH);
    const auto chooseEachTab = [&](int, int) {
        popup->InitWindow(POWER_TOKEN_MONTH);
        const List<Handle<Toggle>> tabs = popup->node()->GetComponentsInChildren<Toggle>();
        std::set<std::string> places;
        for (const EVENT_POPUP_CONTENT tab : {CRYSTAL_MONTH, LEVEL_GROWTH, EVENT_ATTEND, ATTEND_PACKAGE_2}) {
            ASSERT_TRUE(popup->IsAvailable(tab));
            tabs[static_cast<int>(tab)]->isOn(true);
            player.Step(2);
            const Rect window = Canvas::ScreenRectOf(*popup->node()->FindDescendant("Window"));
            const Rect tabLine = Canvas::ScreenRectOf(*popup->node()->FindDescendant("TabBar"));
            places.insert(Format("the window from {0} to {1}, the tabs from {2} to {3}", window.yMin(), window.yMax(),
                                 tabLine.yMin(), tabLine.yMax()));
        }
        EXPECT_EQ(places.size(), 1u) << Text::Join("\n", places);
        EXPECT_EQ(Shown<UIEventAttend>(), nullptr);
        tabs[static_cast<int>(EVENT_ATTEND)]->isOn(true);
        player.Step(2);
        // The list scrolls only where the window has grown to the margins that a popup keeps from the screen's edges.
        constexpr float PopupMargins = 2 * 16;
        const CutList cut = LargestListCutShortOfTheScreen("EVENT_PACKAGE");
        EXPECT_TRUE(cut.hidden < 0.5f || cut.spare <= PopupMargins)
            << cut.list << " hides " << cut.hidden << " units of its days, and the screen leaves " << cut.spare
            << " units beside the window";
    };
    player.ScreenshotShapes("shop/package-eight-days", {{720, 1280}, {432, 768}}, chooseEachTab);
}

// An attendance package's tab once kept the bold white caption of a chosen tab while another was chosen.
TEST_F(Packages, EveryTabReadsAsTheOthersInItsStateAndOnlyTheChosenOneStandsOut)
{
    const auto popup = OpenPackages(POWER_TOKEN_MONTH);
    const auto captionColours = [] {
        std::map<bool, std::set<std::string>> byState;
        for (const auto& tab : ByField("UIPopupEventPackage", "m_toggleButtons").Shown()[0]->parent()->children()) {
            if (!tab->activeInHierarchy() || !tab->GetComponent<Toggle>())
                continue;
            const bool isOn = tab->GetComponent<Toggle>()->isOn();
            for (const auto& label : tab->GetComponentsInChildren<Label>())
                byState[isOn].insert(label->color().ToString());
        }
        return byState;
    };
    for (const EVENT_POPUP_CONTENT chosen : {POWER_TOKEN_MONTH, ATTEND_PACKAGE_2}) {
        popup->InitWindow(chosen);
        world.RunSeconds(0.2f, 0.05f);
        const auto colours = captionColours();
        SCOPED_TRACE(static_cast<int>(chosen));
        ASSERT_EQ(colours.at(true).size(), 1u);
        ASSERT_EQ(colours.at(false).size(), 1u) << "the tabs not chosen read alike";
        EXPECT_NE(*colours.at(true).begin(), *colours.at(false).begin());
    }
    player.Screenshot("shop/package-attend-tab");
}

TEST_F(Packages, AnAdvertisedOfferCountsDownAndLeadsToItsCategoryOfTheSpecialShop)
{
    UserManager::UserLevel().Value(40);
    CommonUI::OpenPackagePopup(nullptr);
    EXPECT_FALSE(Shown<UIPopupPackage>()) << "no offer, no advert";
    // As the lobby advertises it: the offer's product, until the offer's end.
    const auto offer = MakeRef<ShopItemWithOpenCondition>();
    offer->id = 203;
    offer->endTime = ServerClock::currentServerTime.AddSeconds(90'061);
    CommonUI::OpenPackagePopup(offer);
    world.RunSeconds(0.1f, 0.05f);
    const auto popup = Shown<UIPopupPackage>();
    ASSERT_TRUE(popup);
    player.Screenshot("shop/package-popup");
    EXPECT_EQ(ShownTexts("UIPopupPackage", "m_txtRemainTime"), (std::vector<std::string>{"1d 01:01:01 left"}));

    // An offer without an end shows no time.
    popup->SetEndTime(ShopItemOpenManager::MAX_DATETIME);
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_EQ(ShownTexts("UIPopupPackage", "m_txtRemainTime"), (std::vector<std::string>{""}));

    player.Tap(ByMethod("UIPopupPackage.OnClickMove"));
    world.RunSeconds(0.2f, 0.05f);
    const auto shop = Shown<UIShopSpecial>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->category(), CATEGORY::SPECIAL_PACKAGE);
}

TEST_F(Packages, TheSeriesPackagesAreThoseOfThePlayersSeriesAndCloseWithTheOffer)
{
    UserManager::UserSeriesNo().Value(35);
    UserManager::SetGuideQuestEndTime(LateEvening - 2 * Day + 30);
    const auto popup = Open<UIPopupSeriesPackage>("SERIES_PACKAGE_POPUP_NAME");
    popup->InitSeriesPackage();
    world.RunSeconds(0.1f, 0.05f);
    player.Screenshot("shop/series-package");
    EXPECT_EQ(ShownTexts("UIShopBMItem", "m_txtProductName"), (std::vector<std::string>{"Prism Circle Pack"}));
    EXPECT_EQ(ShownTexts("UIPopupSeriesPackage", "m_txtRemainTime"), (std::vector<std::string>{"00:00:30 left"}));

    OrvexRPGNetwork::SetServerTime(LateEvening + 30);
    world.RunSeconds(1.1f, 0.05f);
    EXPECT_FALSE(popup->node()->activeInHierarchy());
}

TEST_F(Packages, TheEventAttendanceTabShowsTheBoardWhileItsEventRunsAndIsPassedOverAfter)
{
    RunTheAttendanceEvent();
    UserManager::LastReceivedEventAttendDay().Value(2);
    UserManager::EventAttendLastReceiveTime().Value(LateEvening - Day);
    const auto popup = OpenPackages(EVENT_ATTEND);
    player.Screenshot("shop/package-event-attend");
    const auto page = Shown<UIEventAttend>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->node()->FindDescendant("Title")->GetComponent<Label>()->text(), "Lantern Week");
    EXPECT_EQ(ByMethod("UIEventAttendItem.OnClickReceive").Shown().Count(), 1) << "day 3, after a new day";
    EXPECT_EQ(UIPopupEventPackage::iNewEventPackageCount(), 1);

    InGameEventManager::Instance()->CollectInGameEvent({});
    popup->OnChangedIngameEvent();
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_FALSE(Shown<UIEventAttend>()) << "its page hides with the event";
    popup->InitWindow(EVENT_ATTEND);
    world.RunSeconds(0.2f, 0.05f);
    EXPECT_FALSE(Shown<UIEventAttend>());
    EXPECT_TRUE(Shown<UIShopAttendPack>()) << "the next available tab";
}

// The window fills its hidden pages when it opens, and the attendance's time went on refreshing a hidden page each
// second, and after the window closed.
TEST_F(Packages, TheEventAttendancesTimeRefreshesOnlyWhileItsPageShows)
{
    RunTheAttendanceEvent();
    const auto popup = OpenPackages(POWER_TOKEN_MONTH);
    const auto page = popup->GetComponentInChildren<UIEventAttend>(true);
    ASSERT_TRUE(page);
    const auto refreshing = [&] { return page->IsInvoking(&UIEventAttend::RefreshEventAttendRemainTime); };
    EXPECT_FALSE(refreshing()) << "behind another tab";
    const List<Handle<Toggle>> tabs = popup->node()->GetComponentsInChildren<Toggle>();
    tabs[static_cast<int>(EVENT_ATTEND)]->isOn(true);
    player.Step(2);
    EXPECT_TRUE(refreshing()) << "its tab chosen";
    tabs[static_cast<int>(CRYSTAL_MONTH)]->isOn(true);
    player.Step(2);
    EXPECT_FALSE(refreshing()) << "another tab chosen";
    tabs[static_cast<int>(EVENT_ATTEND)]->isOn(true);
    player.Step(2);
    popup->node()->SetActive(false);
    EXPECT_FALSE(refreshing()) << "the window closed";
}

} // namespace
} // namespace orvex
