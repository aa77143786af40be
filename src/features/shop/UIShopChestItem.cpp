/*
 * Fills a chest row from a paid product or from a game-shop chest, counts down its time and starts
 * its purchase or free opening. The InitChestItem overload that runs stores its record and sets
 * eItemType, and both the timer and OnClick branch on that pair. While the row is enabled,
 * UpdateRemainSeconds repeats once a second. A press hands over to the contents popup; only if
 * that does not open does the row itself buy the chest or ask for confirmation.
 */
#include "features/shop/UIShopChestItem.h"

#include "assets/ClientConfig.h"
#include "foundation/GameConstants.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Scalar.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "protocol/store/Promotion.h"
#include "screens/items/UIPopupInformation.h"
#include "screens/items/UIPopupItemSetList.h"
#include "startup/PlinthManager.h"
#include "state/UserManager.h"
#include "tables/records/shops/ShopBMData.h"
#include "tables/records/shops/ShopData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UILocalizedText.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIPriceListData.h"

namespace orvex {

REFLECT(UIShopChestItem, IShopItem)
{
    FIELDS(m_sprPieceGacha, m_txtPieceGachaName, m_txtPieceGachaDesc, m_txtPieceGachaDesc2, m_txtPieceGachaRemainTime,
           m_txtPieceGachaLimitCount, m_compPieceGachaPrice, m_objAdvertize, m_txtAdGuide, m_objFreeGachaButton,
           m_objInfoButton, m_objInfoDescText);
    METHODS(OnClick, OnClickWatchAD, OnClickInfo);
}

namespace {

constexpr float TickSeconds = 1;
constexpr int SecondsPerMinute = 60;

/// The countries whose players are told the chances beside the chest.
bool ShowsChancesNotice()
{
    // Lower case makes "KR" match "kr". Any code outside these four spellings gives false.
    const std::string country = Text::ToLower(PlinthManager::Instance()->GetCountryLanguageCode());
    return country == "kr" || country == "ko" || country == "kor" || country == "korean";
}

std::string RemainText(int seconds)
{
    return StringData::FormatLocalizedString(
        "STRING_CODE_GUILD_N_REMAIN", StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::DD_HH_MM_SS));
}

} // namespace

void UIShopChestItem::OnEnable()
{
    // The timer stopped when the shop closed; a row shown again with its product counts down afresh.
    if (m_shopBMdata || m_shopData)
        StartTimer();
}

void UIShopChestItem::OnDisable()
{
    // A hidden row does not tick. Its time is brought up to date by StartTimer when it is enabled
    // again.
    CancelInvoke(&UIShopChestItem::UpdateRemainSeconds);
}

void UIShopChestItem::StartTimer()
{
    // Enabling and filling both come here, and a running timer is left alone so that the row never
    // ticks twice a second.
    if (IsInvoking(&UIShopChestItem::UpdateRemainSeconds))
        return;
    // The repeat first fires after a full second, so the row is updated once by hand to show no
    // stale time until then.
    UpdateRemainSeconds();
    InvokeRepeating(&UIShopChestItem::UpdateRemainSeconds, TickSeconds, TickSeconds);
}

void UIShopChestItem::ShowSecondDescription(const std::string& textId)
{
    // This label may be unset, unlike the name and the first description, which are used without a
    // check.
    if (!m_txtPieceGachaDesc2)
        return;
    TextEx::SetLocalizedText(m_txtPieceGachaDesc2, textId);
    m_txtPieceGachaDesc2->SetActive(!textId.empty());
}

void UIShopChestItem::InitChestItem(const Ref<const ShopBMData>& shopBMData)
{
    if (!shopBMData)
        return;
    // The timer and OnClick go by this value, because a record from an earlier fill with the other
    // kind is not cleared.
    eItemType = EChestItemType::BM;
    m_shopBMdata = shopBMData;
    const ShopBMData& product = *shopBMData;
    m_sprPieceGacha->SetSpriteAsync(product.m_szIcon);
    TextEx::SetLocalizedText(m_txtPieceGachaName, product.m_szName);
    TextEx::SetLocalizedText(m_txtPieceGachaDesc, product.m_szDesc);
    ShowSecondDescription(product.m_szDesc2);

    const auto record = UserManager::GetShopBMBuyInfo(product.m_iId);
    // A limit below 1 means no limit: the count is hidden and the price list is filled as for 0
    // purchases.
    if (product.m_iConBuyCount < 1) {
        m_txtPieceGachaLimitCount->SetActive(false);
        m_compPieceGachaPrice->InitPriceList(product.m_iPriceValue, 0, 1);
    } else {
        // With a limit of 3 and 1 bought, the label reads "2/3". More purchases than the limit
        // give 0, not a negative count.
        const int left = record ? std::max(0, product.m_iConBuyCount - record->BuyCount()) : product.m_iConBuyCount;
        m_txtPieceGachaLimitCount->SetActive(true);
        m_txtPieceGachaLimitCount->text(Format("{0}/{1}", left, product.m_iConBuyCount));
        m_compPieceGachaPrice->InitPriceList(product.m_iPriceValue, record ? record->BuyCount() : 0, 1);
    }
    m_objInfoButton->SetActive(product.m_bShowInfo);
    if (product.m_bShowInfo && ShowsChancesNotice())
        m_objInfoDescText->SetActive(true);
    // StartTimer does nothing while a timer runs. Without this cancel, a refilled row would show
    // the former product's time until the next tick.
    CancelInvoke(&UIShopChestItem::UpdateRemainSeconds);
    StartTimer();
}

void UIShopChestItem::InitChestItem(const Ref<const ShopData>& shopData)
{
    if (!shopData)
        return;
    eItemType = EChestItemType::Shop;
    m_shopData = shopData;
    const ShopData& chest = *shopData;
    m_sprPieceGacha->SetSpriteAsync(chest.m_szIcon);
    TextEx::SetLocalizedText(m_txtPieceGachaName, chest.m_szProductName);
    TextEx::SetLocalizedText(m_txtPieceGachaDesc, chest.m_szProductDesc);
    ShowSecondDescription(chest.m_szProductDesc2);
    // The purchase count belongs to paid products, so a game-shop chest hides it and its price
    // list starts from 0 purchases.
    m_txtPieceGachaLimitCount->SetActive(false);
    m_compPieceGachaPrice->InitPriceList(chest.m_iPriceListID, 0, 1);
    // The cool-down is kept in seconds and shown in minutes: 600 reads as 10.
    m_txtAdGuide->text(StringData::FormatLocalizedString(
        "STRING_CODE_UI_AD_CHEST_RENEW", Concat(ClientConfig::GachaAdWatchRewardCooltime / SecondsPerMinute,
                                                StringData::GetLocalizedString("STRING_CODE_MINUTE"))));
    // OnClickInfo works on a paid product's record, so a game-shop chest offers neither the button
    // nor the text.
    m_objInfoDescText->SetActive(false);
    m_objInfoButton->SetActive(false);
    CancelInvoke(&UIShopChestItem::UpdateRemainSeconds);
    StartTimer();
}

void UIShopChestItem::ShowRemainSeconds(int seconds)
{
    // Below 1 the former text stays in the label. Both callers hide the label in that case.
    if (seconds >= 1)
        m_txtPieceGachaRemainTime->text(RemainText(seconds));
}

void UIShopChestItem::UpdateRemainSeconds()
{
    if (eItemType == EChestItemType::BM && m_shopBMdata) {
        // Asked again on each tick, so the free button follows the state without the row being
        // filled again.
        m_objFreeGachaButton->SetActive(UserManager::CheckBMIsFreeGacha(m_shopBMdata));
        const float left = VornDefines::GetRemainTime(m_shopBMdata->m_ConEndTime, ServerClock::currentServerTime);
        // Rounded down, so with less than one second left the count is 0 and the line disappears.
        const int seconds = Math::FloorToInt(left);
        ShowRemainSeconds(seconds);
        // A product with the unlimited end time gets its text written above, but the line stays
        // hidden.
        m_txtPieceGachaRemainTime->SetActive(seconds >= 1 &&
                                             m_shopBMdata->m_ConEndTime != GameConstants::UNLIMITED_BUY_TIME_VALUE);
    } else if (eItemType == EChestItemType::Shop && m_shopData) {
        // Asked for the daily reset of the advert count that it makes; this row shows no advert.
        (void)UserManager::IsGachaADWatchAvailable();
        m_objAdvertize->SetActive(false);
        const bool isFree = UserManager::FreeGachaAvailable();
        m_objFreeGachaButton->SetActive(isFree);
        // With a free opening ready there is nothing to wait for, so the countdown is hidden and
        // the rest is skipped.
        if (isFree)
            return m_txtPieceGachaRemainTime->SetActive(false);
        // Reached only without a free opening; this is the wait until the next one.
        const int seconds = Math::FloorToInt(UserManager::freeGachaRemainTime());
        if (seconds >= 1) {
            ShowRemainSeconds(seconds);
            m_txtPieceGachaLimitCount->SetActive(false);
        }
        m_txtPieceGachaRemainTime->SetActive(seconds >= 1);
    }
}

void UIShopChestItem::OnClick()
{
    if (eItemType == EChestItemType::Shop && m_shopData) {
        // The contents come first; only without them is the chest bought at once.
        if (const auto contents = UIWindowManager::Open<UIPopupItemSetList>(WindowNames::ITEM_SET_LIST_WINDOW_NAME))
            return contents->OpenChestItemSet(m_shopData->TID, {this, &UIShopChestItem::OnClickConfirmBuyChest},
                                              UserManager::FreeGachaAvailable());
        // The free state is asked at the press and not taken from the button, which can be up to a
        // second old.
        NetworkManager::BuyChestItem(m_shopData->TID, UserManager::FreeGachaAvailable());
    } else if (eItemType == EChestItemType::BM && m_shopBMdata) {
        if (const auto contents = UIWindowManager::Open<UIPopupItemSetList>(WindowNames::ITEM_SET_LIST_WINDOW_NAME))
            return contents->OpenShopBMItemSet(m_shopBMdata, UserManager::CheckBMIsFreeGacha(m_shopBMdata));
        // A paid product is confirmed first, where the game-shop chest above is bought at once.
        CommonUI::OpenConfirmBuyBM(m_shopBMdata, {this, &UIShopChestItem::OnClickConfirmBuyBM});
    }
}

void UIShopChestItem::OnClickConfirmBuyChest()
{
    // The popup may have stood open for a while, so whether the opening is free is asked again
    // when the request is sent.
    if (m_shopData)
        NetworkManager::BuyChestItem(m_shopData->TID, UserManager::FreeGachaAvailable());
}

void UIShopChestItem::OnClickConfirmBuyBM()
{
    if (m_shopBMdata)
        NetworkManager::RequestBuyShopBMItem(m_shopBMdata->m_iId);
}

void UIShopChestItem::OnClickWatchAD()
{
    if (!UserManager::IsGachaADWatchAvailable())
        GlobalTopUI::OpenOkPopUp("STRING_CODE_AD_WATCH_FAILED");
}

void UIShopChestItem::OnResultWatchAd(bool bSuccess)
{
    if (!bSuccess)
        GlobalTopUI::OpenOkPopUp("STRING_CODE_AD_WATCH_FAILED");
}

void UIShopChestItem::OnAdRewarded(bool bSuccess)
{
    // The request for the reward goes out only on success; a failure shows a message and sends
    // nothing.
    if (bSuccess)
        OrvexRPGNetwork::Instance()->SEND_P_AD_VIEW_REWARD_REQ(UserManager::UserNo(), EAdViewRewardType::AVRT_GACHA);
    else
        GlobalTopUI::OpenOkPopUp("STRING_CODE_AD_WATCH_FAILED");
}

void UIShopChestItem::OnClickInfo()
{
    // Without a product that has information, the press removes the button and the text instead of
    // opening the popup.
    if (!m_shopBMdata || !m_shopBMdata->m_bShowInfo) {
        m_objInfoDescText->SetActive(false);
        m_objInfoButton->SetActive(false);
        return;
    }
    if (const auto popup = UIWindowManager::Open<UIPopupInformation>(WindowNames::INFORMATION_POPUP_NAME))
        popup->InitInfoPopup(HelpInfoData::EInfoType::BM_GACHA_INFORMATION, m_shopBMdata);
}

} // namespace orvex
