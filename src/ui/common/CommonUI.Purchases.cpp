/*
 * Builds the questions that a player confirms before a purchase and passes the caller's callbacks
 * to the popup. Purchases priced by a list go through PriceListData, where the buy count selects
 * the price step and CheckCondition may stop the question. Shop products take a longer path:
 * OfferOf settles price and contents, QuestionAbout words them, NoteAbout adds a remark, and
 * OpenConfirmBuyBM chooses the popup. Nothing is bought here; that is left to onYes.
 */
#include "ui/common/CommonUI.h"

#include "assets/ClientConfig.h"
#include "foundation/StringData.h"
#include "platform/runtime/Text.h"
#include "startup/PlinthManager.h"
#include "state/Packages.h"
#include "state/UserManager.h"
#include "state/pass/PowerBoardManager.h"
#include "state/pass/PowerPassManager.h"
#include "tables/records/quests/PowerPassData.h"
#include "tables/records/research/ResearchSlotPriceData.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/robots/TitanframeOpenData.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

namespace {

using EventClick = CommonUI::EventClick;
using SHOP_KIND = ShopData::SHOP_KIND;

/// The text gets the amount and the currency's name, and then `details`.
std::string PriceQuestion(std::string_view textId, PriceData price, const auto&... details)
{
    return StringData::FormatLocalizedString(textId, StringData::FormatNumberWithCommaString(price.m_iAmount),
                                             StringData::GetTextMoneyName(price.m_ePriceType), details...);
}

// Has three outcomes: a list of type NONE or MARKET_COST runs onYes at once without a question, a
// price that can be met asks first, and one that cannot ends here with neither callback run.
// Callers must not count on a popup or a callback.
void ConfirmListedPrice(const PriceListData& prices, int buyCount, const PopupText& question, EventClick onYes,
                        EventClick onNo)
{
    using enum PriceListData::LIST_TYPE;
    if (prices.m_eListType == NONE || prices.m_eListType == MARKET_COST)
        onYes();
    else if (prices.CheckCondition(buyCount))
        GlobalTopUI::OpenYesNoPopUp(question, onYes, onNo);
}

/// The two halves of the question about a product.
struct Offer {
    std::string price;
    std::string contents;
};

/// Nothing when the product has no price, or the player cannot pay it and has been told so.
std::optional<Offer> OfferOf(const Ref<const ShopBMData>& product)
{
    Offer offer{.contents = StringData::GetLocalizedString(product->m_szName)};
    // The store sets a real money price, so its own price string is shown and no price list or
    // balance is consulted.
    if (product->m_ePriceType == PRICE_TYPE::REAL_MONEY) {
        const auto listed = PlinthManager::Instance()->GetProductInfo(product->m_iId);
        offer.price = listed.GetPriceString();
        // With the test server setting on, these two sorts of product show the store's item name
        // instead of the localized one.
        if (ClientConfig::ConnectiOSTestServer &&
            (product->m_bIsKestrelShopItem() || product->m_eShopKind == SHOP_KIND::SERIES_PACKAGE))
            offer.contents = listed.ItemName();
        return offer;
    }

    const auto prices = PriceListData::GetTableData(product->m_iPriceValue);
    // A free draw skips the condition, so a player without the currency can still take it.
    // Everything else is checked at step 0, the same step that is shown below.
    if (!prices || (!UserManager::CheckBMIsFreeGacha(product) && !prices->CheckCondition(0)))
        return std::nullopt;
    // The pattern takes the amount as {0} and the currency's name as {1}; the result becomes one
    // argument of the full question.
    offer.price = PriceQuestion("[{0} {1}]", prices->GetPrice(0));
    return offer;
}

// Takes the offer by value because a crystal product may replace its contents.
std::string QuestionAbout(const ShopBMData& product, Offer offer)
{
    // Power tokens sold under the crystal kind leave early with their own text, before the
    // doubling. For other crystal products without a record of a received bonus, an amount of 500
    // is shown as 1000.
    if (product.m_eShopKind == SHOP_KIND::CRYSTAL) {
        const auto isToken = [](const auto& item) { return item.m_iId == PowerBoardManager::POWER_TOKEN_ITEM_ID; };
        if (product.m_lstItems.Exists(isToken))
            return StringData::FormatLocalizedString("STRING_CODE_ASK_BUY_BM_2", offer.price, offer.contents);

        // The first purchase doubles the crystals.
        if (const auto bought = UserManager::GetShopBMBuyInfo(product.m_iId); !bought || !bought->IsRecvGemBonus())
            offer.contents = Format("{0} {1}", product.m_iGemAmount * 2,
                                    StringData::GetLocalizedString("STRING_CODE_MONEY_CRYSTAL"));
    }
    return StringData::FormatLocalizedString("STRING_CODE_ASK_BUY_BM", offer.price, offer.contents);
}

// Returns an empty string or a text that begins with a line break, so the caller can append it
// without a test.
std::string NoteAbout(const ShopBMData& product)
{
    // If no pass is running, the code goes on to the hero shop test instead of returning.
    if (product.m_eShopKind == SHOP_KIND::POWER_PASS && product.m_iTierAddValue >= 1) {
        if (const auto pass = PowerPassManager::Instance()->CurrentPassData())
            return "\n" + StringData::FormatLocalizedString("Shop_BM_PASS_TIER_BUY_POPUP", pass->MaxTier);
    }
    if (!product.m_bIsKestrelShopItem())
        return {};
    // A piece amount of 10 reads "10 + 10".
    return "\n" + StringData::FormatLocalizedString("STRING_CODE_KESTREL_SHOP_ALERT",
                                                    StringData::GetLocalizedString(product.m_szName),
                                                    Format("{0} + {0}", product.m_iKestrelShopPieceAmount()));
}

/// Korean law has a purchase for real money tell whether it can be cancelled.
bool NeedsWithdrawalNotice(const ShopBMData& product)
{
    // The country is lowercased before the comparison, so "KR" matches as well as "kr".
    const std::string& country = PlinthManager::Instance()->Country();
    return ClientConfig::UseWithdrawal && product.m_ePriceType == PRICE_TYPE::REAL_MONEY &&
           List<std::string>{"kr", "ko", "kor", "korean"}.Contains(Text::ToLower(country));
}

// Types other than these two have no notice. The empty result makes OpenConfirmBuyBM fall back to
// the plain question.
std::string WithdrawalNotice(ShopBMData::WITHDRAWAL_TYPE type)
{
    using enum ShopBMData::WITHDRAWAL_TYPE;
    if (type != POSSIBLE && type != IMPOSSIBLE)
        return {};
    return "\n\n" + StringData::GetLocalizedString(type == POSSIBLE ? "STRING_CODE_ASK_BUY_BM_WITHDRAWAL"
                                                                    : "STRING_CODE_ASK_BUY_BM_WITHDRAWAL_2");
}

// Handler for the link in the withdrawal popup, which is opened only when the guide link is set.
void ShowWithdrawalGuide()
{
    PlinthManager::Instance()->ShowWebView(PlinthManager::GetAppTitle(), ClientConfig::WithdrawalGuideLink);
}

// True when a month pack is bought while another still runs and may be bought again. The record is
// tested before use, since a player may have none.
bool ExtendsMonthPack(const ShopBMData& product)
{
    const auto& running = UserManager::userMonthPackInfo;
    return product.m_ePackageKind == ShopBMData::EVENT_PACKAGE_KIND::MONTH && running && running->m_bIsAvailable() &&
           UserManager::IsMonthPackRePurchasable();
}

} // namespace

void CommonUI::OpenConfirmBuy(int iShopID, EventClick onYes, EventClick onNo)
{
    const auto product = ShopData::GetTableData(iShopID);
    if (!product)
        return;
    // The number of earlier purchases is the price step, so the price shown and the condition
    // checked belong to the same purchase.
    const int buyCount = UserManager::GetBuyCount(product->m_eBuyCount);
    const auto prices = PriceListData::GetTableData(product->m_iPriceListID);
    const auto question = PopupText::Finished(PriceQuestion("STRING_CODE_ASK_BUY_SHOP_ITEM", prices->GetPrice(buyCount),
                                                            StringData::GetLocalizedString(product->m_szProductName)));
    ConfirmListedPrice(*prices, buyCount, question, onYes, onNo);
}

// The message receives the amount as its first argument and the currency's name as its second. A
// missing list or an unmet condition opens no question and runs neither callback.
void CommonUI::OpenConfirmBuy(std::string_view szMsgFormat, int iPriceListID, int iBuyCount, EventClick onYes,
                              EventClick onNo)
{
    // The step that is shown and charged, not the first: one who could pay only the first was let through.
    if (const auto prices = PriceListData::GetTableData(iPriceListID); prices && prices->CheckCondition(iBuyCount))
        GlobalTopUI::OpenYesNoPopUp(PopupText::Finished(PriceQuestion(szMsgFormat, prices->GetPrice(iBuyCount))), onYes,
                                    onNo);
}

// The amount and the name follow the price in the text's arguments, and szName is used as given,
// so it has to be localized already.
void CommonUI::OpenConfirmBuy(std::string_view szName, int iAmount, int iPriceID, int iBuyCount, EventClick onYes,
                              EventClick onNo)
{
    const auto prices = PriceListData::GetTableData(iPriceID);
    const auto question = PopupText::Finished(
        PriceQuestion("STRING_CODE_ASK_BUY_SHOP_ITEM_AMOUNT", prices->GetPrice(iBuyCount), iAmount, szName));
    ConfirmListedPrice(*prices, iBuyCount, question, onYes, onNo);
}

// The price comes from the caller and not from a list, so there is no step to choose and no
// condition to meet before the question opens.
void CommonUI::OpenConfirmBuy(std::string_view szName, int iAmount, PRICE_TYPE ePriceType, int iPriceValue,
                              EventClick onYes, EventClick onNo)
{
    GlobalTopUI::OpenYesNoPopUp(PopupText::Finished(PriceQuestion("STRING_CODE_ASK_BUY_SHOP_ITEM_AMOUNT",
                                                                  {ePriceType, iPriceValue}, iAmount, szName)),
                                onYes, onNo);
}

void CommonUI::OpenConfirmBuyResearchSlot(int iSlotNo, EventClick onYes, EventClick onNo)
{
    // A slot number without a record is ignored, and the callbacks do not run.
    if (!ResearchSlotPriceData::GetTableData(iSlotNo))
        return;
    // Joined without a space, the amount ran into the currency's name ("10,000Gold").
    const std::string price = StringData::FormatNumberWithCommaString(ResearchSlotPriceData::GetSlotPrice(iSlotNo)) +
                              " " + StringData::GetLocalizedString("STRING_CODE_MONEY_GOLD");
    // The Korean words themselves serve as the key of this text.
    const std::string slot = StringData::GetLocalizedString("연구 슬롯");
    GlobalTopUI::OpenYesNoPopUp(
        PopupText::Finished(StringData::FormatLocalizedString("STRING_CODE_ASK_BUY_BM", price, slot)), onYes, onNo);
}

// Asks only for draws of hero pieces; other products, even other draws, return without a question
// or a callback.
void CommonUI::OpenConfirmBuyGachaAgain(const Ref<const ShopBMData>& shopBMData, int iBuyCount, EventClick onYes,
                                        EventClick onNo)
{
    if (!shopBMData || !shopBMData->m_bIsGacha() || shopBMData->m_eShopKind != SHOP_KIND::KESTREL_PIECE_GACHA)
        return;
    const auto prices = PriceListData::GetTableData(shopBMData->m_iPriceValue);
    if (!prices)
        return;
    // Only the amount is kept, as the text gets no currency name.
    const int price = prices->GetPrice(iBuyCount).m_iAmount;
    GlobalTopUI::OpenYesNoPopUp(
        PopupText::Finished(StringData::FormatLocalizedString("STRING_CODE_ASK_BUY_GACHA_AGAIN", price)), onYes, onNo);
}

void CommonUI::OpenConfirmGetTitanframe(int iTitanframeId, EventClick onYes, EventClick onNo)
{
    const auto robot = TitanframeData::GetTableData(iTitanframeId);
    const auto info = UserManager::GetUserTitanframeInfo(iTitanframeId);
    // A negative activation price rules the question out, while 0 still asks. Both the table
    // record and the player's own entry are needed for the text.
    if (!robot || !info || info->m_TitanframeOpenData->m_iActivatePrice < 0)
        return;
    const auto question = PopupText::Finished(StringData::FormatLocalizedString(
        "STRING_CODE_ASK_GET_TITANFRAME", StringData::GetLocalizedString(robot->m_szName),
        StringData::FormatNumberWithCommaString(info->m_TitanframeOpenData->m_iActivatePrice),
        StringData::GetTextMoneyName(PRICE_TYPE::GOLD)));
    GlobalTopUI::OpenYesNoPopUp(question, onYes, onNo);
}

// The question and the note are built first, because each popup below uses them. The withdrawal
// notice comes before the month pack wording: where a notice is due, a running month pack does not
// change the question.
void CommonUI::OpenConfirmBuyBM(const Ref<const ShopBMData>& shopBMData, EventClick onYes, EventClick onNo)
{
    const std::optional<Offer> offer = shopBMData ? OfferOf(shopBMData) : std::nullopt;
    if (!offer)
        return;
    std::string question = QuestionAbout(*shopBMData, *offer);
    const std::string note = NoteAbout(*shopBMData);

    if (NeedsWithdrawalNotice(*shopBMData)) {
        const std::string notice = WithdrawalNotice(shopBMData->m_eWithdrawalType);
        // The link popup needs both a notice and a guide to link to. If either is missing, control
        // falls through to the plain question at the end.
        if (!notice.empty() && !ClientConfig::WithdrawalGuideLink.empty())
            return GlobalTopUI::OpenYesNoLinkPopup(PopupText::Finished(question + note + notice),
                                                   "STRING_CODE_GUIDE_WITHDRAWAL", onYes, onNo, &ShowWithdrawalGuide);
    } else if (ExtendsMonthPack(*shopBMData)) {
        // Replaces only the question; the note is still appended below.
        question = StringData::GetLocalizedString("STRING_CODE_SHOP_MONTHLY_ASK_REAL");
    }
    GlobalTopUI::OpenYesNoPopUp(PopupText::Finished(question + note), onYes, onNo);
}

} // namespace orvex
