/*
 * Lists the shop packages that belong to the player's series and counts down the time they are
 * offered. InitSeriesPackage builds the rows and starts the one-second countdown, and runs again
 * on each shop update while the popup is enabled, so a purchase is reflected in the list. The
 * countdown closes the popup when less than a second is left.
 */
#include "features/shop/UIPopupSeriesPackage.h"

#include "assets/ClientConfig.h"
#include "features/shop/UIShopBMItem.h"
#include "foundation/StringData.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIPopupSeriesPackage, UIPopupWindowBase)
{
    FIELDS(m_txtRemainTime, m_gridItemRoot);
}

namespace {

constexpr float TickSeconds = 1;

} // namespace

void UIPopupSeriesPackage::OnEnable()
{
    UIPopupWindowBase::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    UserManager::OnUpdateBMInfo.AddOnce(this, &UIPopupSeriesPackage::InitSeriesPackage);
}

void UIPopupSeriesPackage::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    // With the repeat cancelled, IsInvoking is false again, and the next InitSeriesPackage
    // restarts the countdown.
    CancelInvoke(&UIPopupSeriesPackage::RefreshRemainTime);
    UserManager::OnUpdateBMInfo.RemoveAll(this);
}

void UIPopupSeriesPackage::InitSeriesPackage()
{
    const int series = UserManager::UserSeriesNo();
    // Shop updates call this method repeatedly, so a running countdown is left alone. The direct
    // call fills the label at once; the repeat first fires a second later.
    if (!IsInvoking(&UIPopupSeriesPackage::RefreshRemainTime)) {
        RefreshRemainTime();
        InvokeRepeating(&UIPopupSeriesPackage::RefreshRemainTime, TickSeconds, TickSeconds);
    }
    if (!m_gridItemRoot)
        return;
    m_gridItemRoot->ClearItems();
    List<Handle<UIShopBMItem>> bought;
    for (const auto& product : ShopBMData::GetEnumerator()) {
        // The kind value of a series package holds the series number it is meant for.
        if (product->m_eShopKind != ShopData::SHOP_KIND::SERIES_PACKAGE || product->m_iShopKindValue != series)
            continue;
        if (ClientConfig::ConnectiOSTestServer && !lstIOSTestBM.Contains(product->m_iId))
            continue;
        const auto row = m_gridItemRoot->CreateItem<UIShopBMItem>(true);
        if (!row)
            continue;
        row->InitShopBMItem(product);
        if (row->bIsPurchased)
            bought.Add(row);
    }
    // Moved once all rows exist, so the bought ones end up last and keep their order: of A, B and
    // C with A bought, the list reads B, C, A.
    for (const auto& row : bought)
        row->node()->SetAsLastSibling();
}

void UIPopupSeriesPackage::RefreshRemainTime()
{
    if (!m_txtRemainTime) {
        // Without a label there is nothing to count down on, so the repeat ends itself.
        CancelInvoke(&UIPopupSeriesPackage::RefreshRemainTime);
        return;
    }
    const int seconds = UserManager::SeriesPackageRemainSeconds();
    if (seconds < 1)
        return OnClickClose();
    m_txtRemainTime->text(StringData::FormatLocalizedString(
        "STRING_CODE_GUILD_N_REMAIN", StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::HH_MM_SS)));
}

} // namespace orvex
