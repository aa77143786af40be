/*
 * Checks the pricing helpers with plain data and a lambda as the purse, then the widget built by
 * hand from nodes, labels and one table row.
 */
#include "ui/widgets/UIPriceListData.h"
#include "platform/runtime/Value.h"
#include "platform/scene/Node.h"
#include "platform/ui/Label.h"
#include "tables/records/rewards/PriceData.h"
#include "tables/records/rewards/PriceListData.h"
#include "tests/support/TableFixture.h"
#include "tests/support/World.h"

namespace orvex {
namespace {

using PriceWidget = TableFixture;

TEST_F(PriceWidget, APriceIsAffordableWhenEveryEntryIsAtItsShownCost)
{
    const auto holding = [](PRICE_TYPE currency) { return currency == PRICE_TYPE::GOLD ? 801 : 5; };
    const List<PriceData> prices = {{PRICE_TYPE::GOLD, 1001}, {PRICE_TYPE::CRYSTAL, 5}};
    EXPECT_FALSE(UIPriceListData::CanPay(prices, holding)) << "only the last entry is affordable";
    // One purchase at 0.8 costs about 800 gold and 4 crystal, within the 801 and 5 held; two cost
    // about 1,601 gold, which is not.
    EXPECT_TRUE(UIPriceListData::CanPay(UIPriceListData::ShownPrices(prices, 1, 0.8f), holding));
    EXPECT_FALSE(UIPriceListData::CanPay(UIPriceListData::ShownPrices(prices, 2, 0.8f), holding));
}

TEST_F(PriceWidget, ShowsOneAmountAnEntryAndHidesTheOtherSlots)
{
    World world;
    const auto list = AddRow<PriceListData>(3);
    list->m_eListType = PriceListData::LIST_TYPE::INCREASE_COST;
    list->m_lstPriceData = {{PRICE_TYPE::STAMINA, 1}, {PRICE_TYPE::STAMINA, 600}};
    const auto first = Node::Create("First")->AddComponent<Label>();
    const auto second = Node::Create("Second")->AddComponent<Label>();
    const auto widget = Node::Create("Price")->AddComponent<UIPriceListData>();
    // The slots are filled through the field's name, so this string has to follow a rename of the
    // member.
    Value::Of(*widget).Field("m_arTxtPriceAmount").As<List<Handle<Label>>>() = {first, second};

    // Position 1, counted from 0, picks the 600 entry alone, and times 2 it reads 1,200.
    EXPECT_TRUE(widget->InitPriceList(3, 1, 2));
    EXPECT_EQ(first->text(), "1,200");
    EXPECT_TRUE(first->node()->activeSelf());
    EXPECT_FALSE(second->node()->activeSelf());

    // No row 4 was added, so the call fails and hides the first slot too.
    EXPECT_FALSE(widget->InitPriceList(4));
    EXPECT_FALSE(first->node()->activeSelf());
}

} // namespace
} // namespace orvex
