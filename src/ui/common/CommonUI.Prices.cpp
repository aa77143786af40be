/*
 * Finds out which currency a player lacks for a list of prices and tells them so. One table drives
 * both halves: GetNotEnoughPrice walks it to compare holdings with totals, and OpenNotEnoughPrice
 * looks up the text and the shop for the result. CheckEnoughPrice joins the two. A currency
 * missing from the table is therefore neither checked nor reported.
 */
#include "ui/common/CommonUI.h"

#include "tables/records/RecordContext.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"

namespace orvex {

namespace {

struct Shortage {
    PRICE_TYPE currency;
    const char* textId;
    /// For a currency that the shop sells.
    void (*goToShop)() = nullptr;
    // Used by the one-argument OpenNotEnoughPrice; the longer overload takes the caller's
    // callbacks instead.
    void (*cancel)() = nullptr;
};

/// In the order in which a price list is compared.
constexpr Shortage Shortages[] = {
    {PRICE_TYPE::STAMINA, "STRING_CODE_ASK_BUY_STAMINA", CommonUI::OnClickBuyStamina,
     CommonUI::OnClickBuyStaminaCancel},
    {PRICE_TYPE::GOLD, "STRING_CODE_ASK_BUY_GOLD", CommonUI::OnClickBuyGold, CommonUI::OnClickBuyGoldCancel},
    {PRICE_TYPE::CRYSTAL, "STRING_CODE_ASK_BUY_CRYSTAL", CommonUI::OnClickBuyCrystal,
     CommonUI::OnClickBuyCrystalCancel},
    {PRICE_TYPE::HONOR, "STRING_CODE_NOT_ENOUGH_HONOR"},
    {PRICE_TYPE::FRIEND_POINT, "STRING_CODE_NOT_ENOUGH_FRIEND_POINT"},
    {PRICE_TYPE::R_COIN, "STRING_CODE_NOT_ENOUGH_R_COIN"},
    {PRICE_TYPE::GUILD_COIN, "STRING_CODE_NOT_ENOUGH_GUILD_EMBLEM"},
    {PRICE_TYPE::PIECE_POINT, "STRING_CODE_NOT_ENOUGH_PIECE_POINT"},
    {PRICE_TYPE::TITANFRAME_STAMINA, "STRING_CODE_NOT_ENOUGH_TITANFRAME_STAMINA"},
    {PRICE_TYPE::DIM_RIFT_POINT, "STRING_CODE_NOT_ENOUGH_RIFT_POINT"},
    {PRICE_TYPE::DIM_RIFT_PENERGY, "STRING_CODE_NOT_ENOUGH_RIFT_PENERGY"},
    {PRICE_TYPE::ITEM, "STRING_CODE_NOT_ENOUGH_ITEM"},
};

// The pointer leads into the constant table, so it stays valid for callbacks that run later. Null
// means the currency has no entry, as with NONE.
const Shortage* ShortageOf(PRICE_TYPE currency)
{
    const auto found = std::ranges::find(Shortages, currency, &Shortage::currency);
    return found != std::end(Shortages) ? found : nullptr;
}

// A list may name a currency more than once, so its entries are summed, in 64 bits because several
// int amounts can exceed an int.
int64_t TotalOf(const List<PriceData>& prices, PRICE_TYPE currency)
{
    int64_t total = 0;
    for (const PriceData& price : prices)
        total += price.m_ePriceType == currency ? price.m_iAmount : 0;
    return total;
}

/// Tells the player when it is not.
} // namespace

bool CommonUI::CheckEnoughPrice(const List<PriceData>& lstPrices, EventClick onCallbackYes, EventClick onCallbackNo)
{
    const PRICE_TYPE lacking = GetNotEnoughPrice(lstPrices);
    // Needs no test for NONE: that value has no table entry, so the call opens nothing when the
    // player can pay.
    OpenNotEnoughPrice(lacking, onCallbackYes, onCallbackNo);
    return lacking == PRICE_TYPE::NONE;
}

// Stops at the first shortage in table order. Gold prices of 300 and 200 against 400 held give
// GOLD, even if crystals are short too.
PRICE_TYPE CommonUI::GetNotEnoughPrice(const List<PriceData>& lstPrices)
{
    for (const Shortage& shortage : Shortages) {
        // A currency without a known holding is skipped rather than counted as zero.
        const std::optional<int> held = RecordContext::HeldCurrency(shortage.currency);
        if (held && *held < TotalOf(lstPrices, shortage.currency))
            return shortage.currency;
    }
    return PRICE_TYPE::NONE;
}

void CommonUI::OpenNotEnoughPrice(PRICE_TYPE eType)
{
    const Shortage* shortage = ShortageOf(eType);
    OpenNotEnoughPrice(eType, nullptr, shortage && shortage->cancel ? EventClick(shortage->cancel) : nullptr);
}

void CommonUI::OpenNotEnoughPrice(PRICE_TYPE eType, EventClick onCallbackYes, EventClick onCallbackNo)
{
    const Shortage* shortage = ShortageOf(eType);
    if (!shortage)
        return;
    // With no shop to go to, a single OK button runs onCallbackYes, and onCallbackNo is not used.
    if (!shortage->goToShop)
        return GlobalTopUI::OpenOkPopUp(PopupText::Id(shortage->textId), onCallbackYes);

    // The shop opens before the caller's callback, so that callback runs with the move already
    // requested.
    const auto accept = [shortage, onCallbackYes] {
        shortage->goToShop();
        onCallbackYes();
    };
    GlobalTopUI::OpenYesNoPopUp(PopupText::Id(shortage->textId), {Forever, accept}, onCallbackNo);
}

void CommonUI::OnClickBuyStamina()
{
    Places::GoToSpecialShop(SPECIAL_SHOP_CATEGORY::STAMINA);
}

void CommonUI::OnClickBuyGold()
{
    Places::GoToSpecialShop(SPECIAL_SHOP_CATEGORY::GOLD);
}

void CommonUI::OnClickBuyCrystal()
{
    Places::GoToSpecialShop(SPECIAL_SHOP_CATEGORY::CRYSTAL);
}

void CommonUI::OnClickBuyPowerToken()
{
    Places::GoToSpecialShop(SPECIAL_SHOP_CATEGORY::SPECIAL_PACKAGE);
}

} // namespace orvex
