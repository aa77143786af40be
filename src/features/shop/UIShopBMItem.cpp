/*
 * Fills one row of the paid shop from a ShopBMData record and turns a press on it into a popup or
 * a purchase request. InitShopBMItem stores the record and fills the row from it; the later
 * refreshes and the click handlers do nothing while no record is stored. From then on OnUpdate
 * keeps the countdown, UserManager's OnUpdateBMInfo redraws the purchase count and StorePrice's
 * callback redraws the price. A press leads to the event package popup, to the contents popup, or
 * to a confirmation whose callback sends the request.
 */
#include "features/shop/UIShopBMItem.h"

#include "features/shop/UIPopupEventPackage.h"
#include "features/shop/UIShopItem.h"
#include "foundation/GameConstants.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Scalar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "screens/items/UIPopupItemSetList.h"
#include "state/UserManager.h"
#include "state/pass/PowerBoardManager.h"
#include "state/pass/PowerPassManager.h"
#include "tables/records/quests/PowerPassData.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/UILocalizedText.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/common/StorePrice.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIPriceListData.h"

namespace orvex {

REFLECT(UIShopBMItem, IShopItem)
{
    FIELDS(m_txtRemainTime, m_txtProductName, m_txtProductDesc, m_txtProductDesc2, m_txtPrice, m_txtEnableBuyCount,
           m_spriteIcon, m_iShopBMID, m_objPurchased, m_objDisableBMItemBuy, m_compPriceList, m_objOnePlusOne,
           m_txtOnePlusOne, m_objBonusToken, m_txtBonusTokenAmount, m_objDescBG, m_vOriginalDescPosition,
           m_vPowerTokenMonthDescPosition);
    METHODS(OnClickBuyItem);
}

namespace {

using ShopKind = ShopData::SHOP_KIND;
using PackageKind = ShopBMData::EVENT_PACKAGE_KIND;
using Content = EVENT_POPUP_CONTENT;

// Such a product is not bought from its row. FillPrice, ShowStorePrice and OnClickBuyItem all ask
// here, so that the label, the late store price and the press agree with each other.
bool OpensPackagePopup(const ShopBMData& product)
{
    return product.m_eShopKind == ShopKind::EVENT || product.m_bIsAttendPack();
}

/// Purchases still allowed under the limit, never below 0.
int PurchasesLeft(const ShopBMData& product)
{
    // Without a record nothing was bought and the whole limit is left. With a limit of 5, 2 bought
    // gives 3, and 7 bought gives 0 instead of -2.
    const auto record = UserManager::GetShopBMBuyInfo(product.m_iId);
    const int limit = product.m_iConBuyCount;
    return record ? std::max(0, limit - record->BuyCount()) : limit;
}

/// The event package popup's tab of a product, if it has one.
std::optional<Content> ContentOf(const ShopBMData& product)
{
    switch (product.m_ePackageKind) {
    case PackageKind::MONTH: return Content::CRYSTAL_MONTH;
    case PackageKind::GOLD_MONTH: return Content::GOLD_MONTH;
    case PackageKind::POWER_TOKEN_MONTH: return Content::POWER_TOKEN_MONTH;
    case PackageKind::LEVEL: return Content::LEVEL_GROWTH;
    case PackageKind::MISSION: return Content::MISSION_GROWTH;
    default: break;
    }
    // Attendance packs have no case in the switch, so they are told apart by product id.
    if (product.m_bIsAttendPack() && product.m_iId == UserManager::ATTEND_PACKAGE_1_SHOP_ID)
        return Content::ATTEND_PACKAGE_1;
    if (product.m_bIsAttendPack() && product.m_iId == UserManager::ATTEND_PACKAGE_2_SHOP_ID)
        return Content::ATTEND_PACKAGE_2;
    // An event product that ends here still opens the popup, but OnClickBuyItem then leaves
    // InitWindow out.
    return std::nullopt;
}

} // namespace

void UIShopBMItem::OnCreate()
{
    UserManager::OnUpdateBMInfo.Add(this, &UIShopBMItem::UpdateEnableBuyCount);
}

void UIShopBMItem::OnDestroy()
{
    // The event is static and outlives the row, so the binding has to go with it.
    UserManager::OnUpdateBMInfo.RemoveAll(this);
}

void UIShopBMItem::OnEnable()
{
    // Mended: a row built before the store's product list arrived kept its price empty until built again.
    StorePrice::Follow({this, &UIShopBMItem::ShowStorePrice});
}

void UIShopBMItem::OnDisable()
{
    StorePrice::Unfollow(this);
}

void UIShopBMItem::OnStart()
{
    // When both are set, the id comes second and wins if it names a crystal product.
    if (m_shopBMData)
        InitShopBMItem(m_shopBMData);
    if (m_iShopBMID != 0)
        InitShopBMItem(m_iShopBMID);
}

void UIShopBMItem::InitShopBMItem(int iShopBMId)
{
    const auto product = ShopBMData::GetTableData(iShopBMId);
    // An unknown id or a product of another kind leaves the row as it was.
    if (product && product->m_eShopKind == ShopKind::CRYSTAL)
        InitShopBMItem(product);
}

void UIShopBMItem::InitShopBMItem(const Ref<const ShopBMData>& shopBMData)
{
    // Both flags are cleared before the null check, so a null record resets them while the rest of
    // the row keeps its content. A bonus flag left from a former product would keep the 1+1 badge
    // off a crystal row.
    bIsPowerTokenBonus = false;
    bIsPurchased = false;
    if (!shopBMData)
        return;
    m_shopBMData = shopBMData;
    const ShopBMData& product = *shopBMData;

    m_txtRemainTime->text("");
    // A shown count is 0 or more, so -1 never equals it and the next update writes the text, even
    // if the new product has as many seconds left as the former one.
    m_iEndRemainSecondsOnUI = -1;
    // Needs the record stored above. The end time does not come from that record: it is whatever
    // SetEndTime stored last, or MinValue on a new row.
    UpdateRemainSeconds();

    for (const auto& [label, textId] :
         {std::pair(m_txtProductName, product.m_szName), std::pair(m_txtProductDesc, product.m_szDesc),
          std::pair(m_txtProductDesc2, product.m_szDesc2)}) {
        label->text("");
        TextEx::SetLocalizedText(label, textId);
    }
    FillPrice(product);
    // The token bonus is not known yet, so a crystal product may get its 1+1 badge here.
    // FillPowerTokenBonus calls this again and takes the badge off if the product carries tokens.
    UpdateEnableBuyCount();

    // While a pass is open, a pass product with a tier value of 0 takes the icon of the current
    // pass. Otherwise the product's own icon is used, and an empty path leaves the sprite
    // untouched.
    if (product.m_eShopKind == ShopKind::POWER_PASS && product.m_iTierAddValue == 0 &&
        PowerPassManager::IsInstantiated() && PowerPassManager::Instance()->IsPassOpened()) {
        m_spriteIcon->SetSpriteAsync(PowerPassManager::Instance()->CurrentPassData()->m_szMegaPassBMShopIconPath);
    } else if (!product.m_szIcon.empty()) {
        m_spriteIcon->SetSpriteAsync(product.m_szIcon);
    }

    // A gold calendar that stands in a game-money row buys as this row, not as that one.
    if (GetComponent<UIShopItem>() && product.m_eShopKind == ShopKind::EVENT &&
        product.m_ePackageKind == PackageKind::GOLD_MONTH) {
        if (const auto button = GetComponentInChildren<Button>()) {
            // Both lists are emptied before the handler goes in, so filling the row again does not
            // stack handlers and one press runs it once.
            button->onClick.bindings.Clear();
            button->onClick.Clear();
            button->onClick.Add(this, &UIShopBMItem::OnClickBuyItem);
        }
    }
    FillPowerTokenBonus(product);

    m_objPurchased->SetActive(false);
    if (const auto record = UserManager::GetShopBMBuyInfo(product.m_iId); record && record->BuyCount() > 0) {
        // Fault: the mark reads "Bought" over the row, so a product that can be bought again (crystals) keeps it off.
        m_objPurchased->SetActive(!UserManager::CheckBMBuyCount(shopBMData, record->BuyCount()));
        // Set from the first purchase on, even where the mark stays off because the product can be
        // bought again.
        bIsPurchased = true;
    }
}

// The blocks override one another, so their order matters: first the store's price, then the label
// of a popup product, then the price list. An event product priced in game money thus ends with
// the label hidden and the list shown.
void UIShopBMItem::FillPrice(const ShopBMData& product)
{
    m_txtPrice->SetActive(true);
    m_txtPrice->text(StringData::FormatBMShopItemPrice(product.m_iPriceValue));
    StorePrice::Show(*m_txtPrice, product);
    // The price list leaves the button with its whole row, whose room pushed the store's price off the middle.
    m_compPriceList->node()->SetActive(false);

    const auto description = m_txtProductDesc->node();
    if (product.m_eShopKind == ShopKind::SPECIAL_PACKAGE)
        description->anchoredPosition(m_vOriginalDescPosition);
    m_objDescBG->SetActive(true);
    if (OpensPackagePopup(product)) {
        TextEx::SetLocalizedText(m_txtPrice, "이 동");
        if (product.m_ePackageKind == PackageKind::POWER_TOKEN_MONTH || product.m_bIsAttendPack()) {
            description->anchoredPosition(m_vPowerTokenMonthDescPosition);
            m_objDescBG->SetActive(false);
        }
    }
    if (product.m_ePriceType != PRICE_TYPE::REAL_MONEY) {
        m_txtPrice->SetActive(false);
        m_compPriceList->node()->SetActive(true);
        m_compPriceList->SetActive(true);
        m_compPriceList->InitPriceList(product.m_iPriceValue, 0, 1);
    }
}

void UIShopBMItem::ShowStorePrice()
{
    // The callback can come before the row has a product, hence the null checks. The other
    // conditions protect what FillPrice left there: the label of a popup product and the hidden
    // label of a game-money row.
    if (m_shopBMData && m_txtPrice && m_shopBMData->m_ePriceType == PRICE_TYPE::REAL_MONEY &&
        !OpensPackagePopup(*m_shopBMData))
        StorePrice::Show(*m_txtPrice, *m_shopBMData);
}

void UIShopBMItem::FillPowerTokenBonus(const ShopBMData& product)
{
    // Hidden first, so that the early returns below leave no badge from a former product.
    m_objBonusToken->SetActive(false);
    if (product.m_eShopKind != ShopKind::SPECIAL_PACKAGE && product.m_eShopKind != ShopKind::CRYSTAL)
        return;
    const int token = product.m_lstItems.FindIndex(
        [](const ShopBMData::Item& item) { return item.m_iId == PowerBoardManager::POWER_TOKEN_ITEM_ID; });
    if (token < 0)
        return;
    m_objBonusToken->SetActive(true);
    m_txtBonusTokenAmount->text(StringData::FormatItemCount(product.m_lstItems[token].m_iCount));
    // Must be set before the call below, which reads it to take the 1+1 badge off a crystal
    // product.
    bIsPowerTokenBonus = true;
    UpdateEnableBuyCount();
}

void UIShopBMItem::UpdateRemainSeconds()
{
    if (!m_shopBMData)
        return;
    const DateTime unlimited = GameConstants::UNLIMITED_BUY_TIME_VALUE;
    // There is no countdown without an end time, or with one close to the unlimited value. With a
    // gap of 9 hours, an end time counts as unlimited from 15 hours before that value.
    if (m_endTime == DateTime::MinValue ||
        m_endTime - OrvexRPGNetwork::localTimeGap() + TimeSpan::FromDays(1) >= unlimited) {
        // Mended: an empty time still stood in its line, a gap from the first purchase's bonus, which so stood off
        // the card's middle.
        m_txtRemainTime->text("");
        m_txtRemainTime->SetActive(false);
        return;
    }
    m_txtRemainTime->SetActive(true);
    const float remain = VornDefines::GetRemainTime(m_endTime, ServerClock::currentServerTime);
    // Rounded up, so 0.2 seconds left still shows as 1 and 0 appears only when the time is up.
    const int seconds = remain > 0 ? Math::CeilToInt(remain) : 0;
    // This runs each frame, so the text is built again only when the whole second changes.
    if (seconds != m_iEndRemainSecondsOnUI) {
        m_iEndRemainSecondsOnUI = seconds;
        m_txtRemainTime->text(StringData::FormatLocalizedString(
            "STRING_CODE_GUILD_N_REMAIN", StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::DD_HH_MM_SS)));
    }
    m_objDisableBMItemBuy->SetActive(m_endTime < ServerClock::currentServerTime);
}

void UIShopBMItem::UpdateEnableBuyCount()
{
    if (!m_shopBMData)
        return;
    const ShopBMData& product = *m_shopBMData;
    // A limit of 0 means no limit. The count below is still written, but its label stays hidden.
    m_txtEnableBuyCount->SetActive(product.m_iConBuyCount > 0);

    m_objOnePlusOne->SetActive(false);
    // The badge stays until the record says that the gem bonus was received. A product of 500 gems
    // reads "500 + 500 = 1,000".
    if (product.m_eShopKind == ShopKind::CRYSTAL && !bIsPowerTokenBonus) {
        const auto record = UserManager::GetShopBMBuyInfo(product.m_iId);
        if (!record || !record->IsRecvGemBonus()) {
            m_objOnePlusOne->SetActive(true);
            m_txtOnePlusOne->text(Format("{0} + {0} = {1}",
                                         StringData::FormatNumberWithCommaString(product.m_iGemAmount),
                                         StringData::FormatNumberWithCommaString(product.m_iGemAmount * 2)));
        }
    }
    m_txtEnableBuyCount->text(Format("{0}/{1}", PurchasesLeft(product), product.m_iConBuyCount));
}

void UIShopBMItem::OnClickBuyItem()
{
    if (!m_shopBMData)
        return;
    const ShopBMData& product = *m_shopBMData;
    if (OpensPackagePopup(product)) {
        const auto popup = UIWindowManager::Open<UIPopupEventPackage>(WindowNames::EVENT_PACKAGE_WINDOW_NAME);
        // If the popup did not open or the product has no tab, InitWindow is skipped. The press
        // still ends here and never reaches the purchase below.
        if (const auto content = ContentOf(product); popup && content)
            popup->InitWindow(*content);
        return;
    }
    // Checked before either popup, so a refused product opens neither the contents nor the
    // confirmation.
    if (!UserManager::CheckShopBMBuyInfo(m_shopBMData))
        return;
    // Products of these three kinds skip the contents popup and go straight to the confirmation.
    if (product.m_eShopKind != ShopKind::CRYSTAL && product.m_eShopKind != ShopKind::POWER_PASS &&
        product.m_eShopKind != ShopKind::POWER_TOKEN) {
        // The contents come first; only without them does the confirmation below come at once.
        if (const auto contents = UIWindowManager::Open<UIPopupItemSetList>(WindowNames::ITEM_SET_LIST_WINDOW_NAME))
            return contents->OpenShopBMItemSet(m_shopBMData, false);
    }
    CommonUI::OpenConfirmBuyBM(m_shopBMData, {this, &UIShopBMItem::OnClickConfirmBuyBM});
}

void UIShopBMItem::OnClickConfirmBuyBM()
{
    // The answer comes later, so the request goes out for the record that the row holds at that
    // moment.
    if (m_shopBMData)
        NetworkManager::RequestBuyShopBMItem(m_shopBMData->m_iId);
}

} // namespace orvex
