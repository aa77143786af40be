#include "features/shop/UIShopChestItem.h"
#include "features/shop/UIShopItem.h"
#include "features/shop/UIShopSpecial.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/StandaloneServer.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "protocol/shop/Shop.h"
#include "state/UserManager.h"
#include "support/QueuedRequests.h"
#include "support/ScreenFaults.h"
#include "support/WindowTest.h"

#include <cmath>

namespace orvex {
namespace {

using CATEGORY = UIShopSpecial::CATEGORY;

/// The colour that a text stands on: the middle of the nearest picture under it that mostly covers what lies behind.
Color BackdropOf(const Handle<Node>& text)
{
    for (Handle<Node> at = text->parent(); at; at = at->parent()) {
        const auto image = at->GetComponent<Image>();
        if (!image || !image->sprite() || !image->sprite()->texture())
            continue;
        const Rect area = image->sprite()->rect();
        const Color middle = image->sprite()->texture()->GetPixel(int(area.center().x), int(area.center().y));
        const Color shown = middle * image->color();
        if (shown.a >= 0.5f)
            return shown;
    }
    return Color::black;
}

/// The ratio of the lighter colour's luminance to the darker's, from 1 to 21.
float ContrastOf(Color x, Color y)
{
    const auto luminance = [](Color c) {
        const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b) + 0.05f;
    };
    return std::max(luminance(x), luminance(y)) / std::min(luminance(x), luminance(y));
}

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

    player.ScreenshotShapes("shop/special-gold", {{1024, 768, "4x3"}, {720, 1280, "tall"}}, {}, 6);
}

/// The products fill their page's width in every shape, a line of them ending within a gap of its edge, where a narrow
/// phone showed one column beside the tabs and left a third empty; every tab is in reach, and on a narrow phone they
/// stand in one line that scrolls above the page.
TEST_F(SpecialShop, TheProductsFillTheirPageAndEveryTabIsInReachInEveryShape)
{
    const auto shop = OpenCategory(CATEGORY::GOLD);
    const auto check = [&](int width, int) {
        const auto rows = ByMethod("UIShopItem.OnClickBuy").Shown();
        ASSERT_FALSE(rows.IsEmpty());
        const auto card = rows[0]->GetComponentInParent<UIShopItem>()->node();
        const auto grid = card->parent()->GetComponent<GridLayout>();
        const int columns = static_cast<int>(grid->linesInUse().x);
        EXPECT_NEAR(EmptyAtLineEnd(*grid, card->size().x), 0, 1)
            << "the products leave an empty band at the end of their line";
        if (width < 720) {
            EXPECT_LE(shop->node()->FindDescendant("TabBar")->size().y, 64) << "the tabs take more than a line";
            EXPECT_GE(columns, 2);
        }
        for (int tab = 0; tab < UIShopSpecial::CategoryCount; ++tab) {
            const Target toggle = ByField("UIShopSpecial", "m_arToggleCategories", tab);
            if (!player.CanTap(toggle))
                player.ScrollTo(toggle);
            EXPECT_TRUE(player.CanTap(toggle)) << tab;
        }
    };
    player.ScreenshotShapes("shop/special-gold", {{1280, 720}, {1024, 768}, {720, 1280}, {2560, 1080}, {432, 768}},
                            check);
    // On a narrow phone the last tab is reached by scrolling and opens its page, and each page fits.
    player.ScreenshotShapes("", {{432, 768}}, [&](int, int) {
        const Target last = ByField("UIShopSpecial", "m_arToggleCategories", UIShopSpecial::CategoryCount - 1);
        player.ScrollTo(last);
        player.Tap(last);
        EXPECT_EQ(shop->category(), CATEGORY::SPECIAL_ITEM);
        for (int page = 0; page < UIShopSpecial::CategoryCount; ++page) {
            shop->ShowCategory(static_cast<CATEGORY>(page));
            world.RunSeconds(0.2f, 0.05f);
            player.Screenshot(Format("shop/special-{0}-narrow", EnumName(static_cast<CATEGORY>(page))));
        }
    });
}

/// On a tall screen a page of a few goods shares the page's height among their rows, down to within a line of its foot,
/// where the five golds' two rows ended at two thirds of a 720x1280 page and the two chests at a third.
TEST_F(SpecialShop, APageOfAFewGoodsTakesATallPagesHeight)
{
    constexpr float MostBelow = 140;
    const auto shop = OpenCategory(CATEGORY::GOLD);
    for (const CATEGORY page : {CATEGORY::SPECIAL_PACKAGE, CATEGORY::SUMMON, CATEGORY::GOLD}) {
        SCOPED_TRACE(EnumName(page));
        shop->ShowCategory(page);
        world.RunSeconds(0.2f, 0.05f);
        const auto below = [&](int, int height) {
            Handle<ScrollView> view;
            for (const auto& each : shop->GetComponentsInChildren<ScrollView>()) {
                if (each->vertical() && each->content()->GetComponent<GridLayout>())
                    view = each;
            }
            ASSERT_TRUE(view);
            const Rect room = Canvas::ScreenRectOf(*view->node());
            float foot = room.yMax();
            for (const auto& card : view->content()->children()) {
                if (card->activeSelf())
                    foot = Math::Min(foot, Canvas::ScreenRectOf(*card).yMin());
            }
            const float unitsPerPixel =
                Canvas::RootOf(*view->node())->node()->sizeDelta().y / static_cast<float>(height);
            EXPECT_LE((foot - room.yMin()) * unitsPerPixel, MostBelow) << "empty below the goods";
        };
        player.ScreenshotShapes(Format("shop/special-{0}-tall", EnumName(page)), {{720, 1280}, {540, 960}}, below);
    }
}

/// Every product's texts stand at their own size, and its buy button holds its price clear of the button's edges and
/// stands within its card's padding with the price in its middle, where a store product's button lay on the card's foot
/// with its price filling it edge to edge, and a package's description of two lines shrank.
TEST_F(SpecialShop, EveryProductKeepsItsTextsAtTheirSizeAndItsButtonWithinItsCard)
{
    constexpr float CardPadding = 12;
    constexpr float ButtonPadding = 12;
    constexpr float Slack = 1;
    const auto shop = OpenCategory(CATEGORY::SPECIAL_PACKAGE);
    size_t cards = 0;
    for (const CATEGORY page : {CATEGORY::SPECIAL_PACKAGE, CATEGORY::PACKAGE, CATEGORY::CRYSTAL, CATEGORY::GOLD}) {
        SCOPED_TRACE(EnumName(page));
        shop->ShowCategory(page);
        world.RunSeconds(0.2f, 0.05f);
        // Offline the store tells no prices: each is given one as long as the store tells.
        for (const Handle<Node>& price : ByField("UIShopBMItem", "m_txtPrice").Shown()) {
            if (price->GetComponent<Label>()->text().empty())
                price->GetComponent<Label>()->text("USD 15.99");
        }
        world.RunSeconds(0.1f, 0.05f);
        List<Handle<Node>> buttons;
        for (const char* call : {"UIShopBMItem.OnClickBuyItem", "UIShopItem.OnClickBuy", "UIShopPackageItem.OnClick"})
            buttons.AddRange(ByMethod(call).Shown());
        for (const Handle<Node>& node : buttons) {
            const Handle<Node> card = node->parent();
            SCOPED_TRACE(card->name());
            ++cards;
            const Rect within = Canvas::ScreenRectOf(*card);
            const Rect area = Canvas::ScreenRectOf(*node);
            // The screen's y rises upwards.
            EXPECT_GE(area.min().y, within.min().y + CardPadding - Slack) << "the button lies on the card's foot";
            for (const Handle<Label>& label : card->GetComponentsInChildren<Label>()) {
                if (!label->node()->activeInHierarchy() || label->plainText().empty())
                    continue;
                SCOPED_TRACE(label->plainText());
                EXPECT_NEAR(label->shownFontSize(), label->fontSize(), 0.5f) << "the text shrank";
                if (label->node()->IsChildOf(node)) {
                    EXPECT_LE(label->InkArea().size().x, area.size().x - 2 * ButtonPadding + Slack)
                        << "the price meets the button's edges";
                    if (label->node()->parent() == node) {
                        EXPECT_NEAR(Canvas::ScreenRectOf(*label->node()).center().x, area.center().x, Slack)
                            << "the store's price stands off the button's middle";
                    }
                }
            }
        }
    }
    player.Screenshot("shop/special-packages");
    EXPECT_GE(cards, 10u);
}

/// A summons chest's description takes the lines that it needs at its own size in every language and shape, where
/// the Indonesian piece draw's three lines shrank to two thirds of its neighbour's size at 1280x720.
TEST_F(SpecialShop, ASummonsChestsDescriptionKeepsItsSizeInEveryLanguage)
{
    OpenCategory(CATEGORY::SUMMON);
    const auto keepsItsSize = [](int, int) {
        const auto descriptions = ByField("UIShopChestItem", "m_txtPieceGachaDesc").Shown();
        ASSERT_FALSE(descriptions.IsEmpty());
        for (const Handle<Node>& node : descriptions) {
            const auto label = node->GetComponent<Label>();
            EXPECT_NEAR(label->shownFontSize(), label->fontSize(), 0.5f) << "shrank: " << label->plainText();
        }
    };
    for (const auto& [language, name] : {std::pair{LANGUAGE::INDONESIAN, "id"}, std::pair{LANGUAGE::FRENCH, "fr"}}) {
        StringData::currentLanguage(language);
        player.ScreenshotShapes(Format("shop/special-summons-{0}", name),
                                {{1280, 720}, {1024, 768}, {432, 768}, {2560, 1080}}, keepsItsSize, 6);
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

/// A page opens at its first products, where one that runs past its view, as on a narrow phone, opened at its foot;
/// a page left scrolled to its foot opens at its first products again when its tab is chosen after another.
TEST_F(SpecialShop, APageOpensAtItsFirstProducts)
{
    player.ScreenshotShapes("shop/special-opened", {{432, 768, "narrow"}}, [&](int, int) {
        OpenCategory(CATEGORY::GOLD);
        const auto view = ByMethod("UIShopItem.OnClickBuy").Shown().First()->GetComponentInParent<ScrollView>();
        ASSERT_GT(view->content()->size().y, view->viewport()->size().y) << "the page fits its view";
        EXPECT_EQ(view->verticalPosition(), 1);

        view->verticalPosition(0);
        for (const CATEGORY tab : {CATEGORY::STAMINA, CATEGORY::GOLD}) {
            const Target toggle = ByField("UIShopSpecial", "m_arToggleCategories", int(tab));
            player.ScrollTo(toggle);
            player.Tap(toggle);
            world.RunSeconds(0.2f, 0.05f);
        }
        EXPECT_EQ(view->verticalPosition(), 1) << "the page kept the foot that it was left at";
    });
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
    const auto tappable = [&] {
        int count = 0;
        for (const auto& button : ByMethod("UIShopFunc.OnClick").Shown())
            count += player.CanTap(button);
        return count;
    };
    EXPECT_EQ(tappable(), 3) << "the locked change took a tap through its lock";

    // A change a day further back, as the event tells it, lifts the lock.
    UserManager::userNickChangeTime(ServerClock::currentServerTime.AddSeconds(-(30 * 24 * 3600)));
    UserManager::onNickName.Raise();
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_FALSE(player.Sees(ByField("UIShopFunc", "m_objLock")));
    EXPECT_EQ(tappable(), 4);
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
    // Both colours of the held count read on what the count stands on: on the blue button the green could hardly be.
    for (const auto& count : ByField("UIShopPowerballItem", "m_txtPriceItemCount").Shown()) {
        for (const char* held : {"#00AB3AFF", "#D60000FF"})
            EXPECT_GE(ContrastOf(*Color::Parse(held), BackdropOf(count)), 3.0f) << held;
    }

    OpenCategory(CATEGORY::EVENT_POWER_BALL);
    const auto left = ShownTexts("UIShopPowerballItem", "m_txtRemainTime");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].ends_with(" left")) << left[0];
}

} // namespace
} // namespace orvex
