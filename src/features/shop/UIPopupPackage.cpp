/*
 * Advertises one shop product with its texts, icon and a countdown, and leads to the shop category
 * that sells it. InitPopup picks the product and SetEndTime the end; the two may come in either
 * order, because the end time is read again on every frame. The texts are written again whenever
 * the shop information changes, from the first start until the popup is destroyed.
 */
#include "features/shop/UIPopupPackage.h"

#include "features/shop/ShopItemOpenManager.h"
#include "features/shop/UIShopPackageItem.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UILocalizedText.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIPopupPackage, UIPopupWindowBase)
{
    FIELDS(m_txtTitle, m_sprIcon, m_txtRemainTime, m_txtDesc, m_txtDesc2);
    METHODS(OnClickMove);
}

void UIPopupPackage::OnStart()
{
    UserManager::OnUpdateBMInfo.Add(this, &UIPopupPackage::RefreshPackageInfo);
}

void UIPopupPackage::OnDestroy()
{
    UserManager::OnUpdateBMInfo.RemoveAll(this);
}

void UIPopupPackage::InitPopup(int iShopBMId)
{
    if (iShopBMId < 1)
        return;
    m_shopBMData = ShopBMData::GetTableData(iShopBMId);
    // Back to its initial value, so the countdown of a new product does not go on from the seconds
    // kept for the previous one.
    m_iEndRemainSecondsOnUI = -1;
    if (m_shopBMData)
        RefreshPackageInfo();
}

void UIPopupPackage::RefreshPackageInfo()
{
    // The update event can arrive before InitPopup has chosen a product.
    if (!m_shopBMData)
        return;
    TextEx::SetLocalizedText(m_txtTitle, m_shopBMData->m_szName);
    TextEx::SetLocalizedText(m_txtDesc, m_shopBMData->m_szDesc);
    TextEx::SetLocalizedText(m_txtDesc2, m_shopBMData->m_szDesc2);
    m_sprIcon->SetSpriteAsync(m_shopBMData->m_szIcon);
    m_txtRemainTime->SetActive(true);
}

void UIPopupPackage::UpdateRemainSeconds()
{
    if (!m_shopBMData)
        return;
    // Two cases leave the label empty: no end time was set, or the end lies within a day of
    // MAX_DATETIME or beyond it, which counts as an offer without an end. The unset case is tested
    // first, so no time is subtracted from MinValue.
    if (m_endTime == DateTime::MinValue ||
        m_endTime - OrvexRPGNetwork::localTimeGap() + TimeSpan::FromDays(1) >= ShopItemOpenManager::MAX_DATETIME) {
        m_txtRemainTime->text("");
        return;
    }
    UIShopPackageItem::ShowTimeLeft(*m_txtRemainTime, m_endTime, m_iEndRemainSecondsOnUI);
}

void UIPopupPackage::OnClickMove()
{
    using enum SPECIAL_SHOP_CATEGORY;
    // Without a product the kind is NONE, which falls through to the PACKAGE category like every
    // kind not named below.
    const auto kind = m_shopBMData ? m_shopBMData->m_eShopKind : ShopData::SHOP_KIND::NONE;
    // The shop opens before the offer closes: closed first, the offer handed the focus back to the hub, whose next
    // greeting then opened over the shop.
    Places::GoToSpecialShop(kind == ShopData::SHOP_KIND::KESTREL_PIECE_GACHA ? SUMMON
                            : kind == ShopData::SHOP_KIND::SPECIAL_PACKAGE   ? SPECIAL_PACKAGE
                                                                             : PACKAGE);
    OnClickClose();
}

} // namespace orvex
