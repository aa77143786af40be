/*
 * Checks how CommonUI decides whether a player can pay or enter, and which message it then shows.
 * A test sets gold, items or table rows, calls CommonUI, and reads the popup or the returned
 * value.
 */
#include "ui/common/CommonUI.h"

#include "state/UserManager.h"
#include "support/TableFixture.h"
#include "support/WindowTest.h"
#include "tables/records/research/ResearchSlotPriceData.h"
#include "tables/records/rewards/PriceListData.h"

namespace orvex {
namespace {

using enum PRICE_TYPE;

class CommonUITest : public WindowTest {
protected:
    // Gold and items are set through static calls and could otherwise carry over into the next
    // test.
    ~CommonUITest() override
    {
        UserManager::goldServer(0);
        UserManager::ClearItems();
    }

    void ExpectMessage(const std::string& message) { player.WaitFor(ByText(message), 1); }
};

TEST_F(CommonUITest, PricesAddUpAndTheFirstShortCurrencyDecides)
{
    UserManager::goldServer(450);
    EXPECT_TRUE(CommonUI::CheckEnoughPrice({{GOLD, 450}, {ITEM, 9}, {POWER_TOKEN, 9}}));
    EXPECT_FALSE(UIFocusWindow::GetFocusedWindow());
    // The gold entries add up to 500 against 450. Honour is short as well and is listed first, yet
    // gold is the answer, so the order of the list does not decide.
    EXPECT_EQ(CommonUI::GetNotEnoughPrice({{HONOR, 1}, {GOLD, 300}, {GOLD, 200}}), GOLD);

    bool isAcknowledged = false;
    EXPECT_FALSE(CommonUI::CheckEnoughPrice({{HONOR, 1}}, {Forever, [&] { isAcknowledged = true; }}));
    ExpectMessage("You do not have enough honour.");
    player.Tap(ByText("OK"));
    EXPECT_TRUE(isAcknowledged);
}

TEST_F(CommonUITest, APaidActionTestsThePriceThatItShows)
{
    PriceListData::table().Reset();
    const auto prices = AddRow<PriceListData>(990001);
    prices->m_eListType = PriceListData::LIST_TYPE::INCREASE_COST;
    prices->m_lstPriceData = {{GOLD, 100}, {GOLD, 200}, {GOLD, 400}};

    // The 2 picks the third price, 400, counting from 0. With 150 the first price could be paid,
    // so the refusal shows that the later one is tested.
    UserManager::goldServer(150);
    CommonUI::OpenConfirmBuy("Pay {0} {1}?", prices->TID, 2, nullptr);
    ExpectMessage("You need more gold. Go to the shop?");
    UserManager::goldServer(400);
    CommonUI::OpenConfirmBuy("Pay {0} {1}?", prices->TID, 2, nullptr);
    ExpectMessage("Pay 400 Gold?");
}

TEST_F(CommonUITest, AResearchSlotsPriceStandsApartFromItsCurrency)
{
    ResearchSlotPriceData::table().Reset();
    const auto slot = AddRow<ResearchSlotPriceData>(2);
    slot->m_iSlotNo = 2;
    slot->m_iPrice = 10000;
    CommonUI::OpenConfirmBuyResearchSlot(2, nullptr);
    ExpectMessage("Buy a research slot for 10,000 Gold?");
}

TEST_F(CommonUITest, AtTheEntryLimitTicketsComeBeforeResets)
{
    using Limit = CommonUI::ENTRY_LIMIT_CONDITION;
    EXPECT_EQ(CommonUI::GetEntryLimitCondition(3, 2, 0, 0, true), Limit::NONE);
    EXPECT_EQ(CommonUI::GetEntryLimitCondition(3, 3, 2, 1, true), Limit::CAN_RESET);
    EXPECT_EQ(CommonUI::GetEntryLimitCondition(3, 3, 2, 2, true), Limit::CANT);
    // A reset limit of -1 sets no bound: nine resets used still leave another.
    EXPECT_EQ(CommonUI::GetEntryLimitCondition(3, 3, -1, 9, true), Limit::CAN_RESET);
    UserManager::SetItem(1005, 1005, 1, false, false);
    EXPECT_EQ(CommonUI::GetEntryLimitCondition(3, 3, 2, 1, true), Limit::HAVE_TICKET);
    // With the last argument false the ticket no longer counts, and both resets are used up.
    EXPECT_EQ(CommonUI::GetEntryLimitCondition(3, 3, 2, 2, false), Limit::CANT);
}

} // namespace
} // namespace orvex
