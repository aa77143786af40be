/*
 * Shows one monthly package: its price and total, the state of a held package and the countdown to
 * the next claim. The three kinds share one code path, and a table gives for each the UserManager
 * slot, the claim test, the texts, the currency and the product columns. InitPackage finds the
 * product and its kind and redraws the page; it runs on a tab choice and on UserManager's monthly
 * updates. Between redraws OnUpdate moves the countdown, but only while nothing can be claimed.
 * Claims and purchases are sent as requests by product id.
 */
#include "features/shop/UIPackMonthly.h"

#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Scalar.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "state/Packages.h"
#include "state/UserManager.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/UILocalizedText.h"
#include "ui/common/CommonUI.h"
#include "ui/common/StorePrice.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIPackMonthly, Component)
{
    FIELDS(m_iShopBMId, m_objMonthlyPackage, m_objBlockPackage, m_toggleButton, m_txtToggleOn, m_txtToggleOff,
           m_txtTotalAmount, m_txtProductName, m_txtProductDesc, m_txtProductLimit, m_objPurchaseButton,
           m_objBlockPurchaseButton, m_txtProductPrice, m_txtRemainDate, m_txtRemainCount, m_spriteProductIcon,
           m_txtProductAmount, m_objReceiveButton, m_objBlockReceiveButton, m_sliderRefreshTime, m_txtRefreshTime);
    METHODS(OnChangedTab, OnClickReceive, OnClickPurchase);
}

namespace {

using PackageKind = ShopBMData::EVENT_PACKAGE_KIND;

// A float because the slider works in floats; whole seconds up to this size are exact in one, so
// the subtraction in _UpdateRefreshTime loses nothing.
constexpr float SecondsPerDay = 86400;

/// What one kind of monthly package shows.
struct MonthlyKind {
    PackageKind kind;
    // A reference to UserManager's own slot, not a copy: a package that is replaced or dropped
    // later is seen at the next read.
    Ref<MonthPackInfo>& slot;
    bool (*isReceivable)();
    const char* descriptionId;
    PRICE_TYPE currency;
    // Pointers to members: they name a column of ShopBMData, and the amount is read from whichever
    // product is shown.
    int ShopBMData::*dailyAmount;
    /// Paid at the purchase; none for power tokens.
    int ShopBMData::*firstAmount;
    int days;
};

// Built on the first call and kept for the life of the program, so the pointers KindOf returns
// into it stay valid. A new monthly kind needs a row here and an update event in OnEnable and
// OnDisable.
const std::array<MonthlyKind, 3>& MonthlyKinds()
{
    static const std::array<MonthlyKind, 3> kinds{
        MonthlyKind{PackageKind::MONTH, UserManager::userMonthPackInfo, UserManager::IsMonthPackReceivable,
                    "ShopBM_Month", PRICE_TYPE::CRYSTAL, &ShopBMData::m_iMonthGemAmount, &ShopBMData::m_iGemAmount,
                    ShopBMData::MONTH_PACK_DAY_COUNT},
        MonthlyKind{PackageKind::GOLD_MONTH, UserManager::userGoldMonthPackInfo, UserManager::IsGoldMonthPackReceivable,
                    "ShopBM_Month2", PRICE_TYPE::GOLD, &ShopBMData::m_iMonthGoldAmount, &ShopBMData::m_iGoldAmount,
                    ShopBMData::MONTH_PACK_DAY_COUNT},
        MonthlyKind{PackageKind::POWER_TOKEN_MONTH, UserManager::userPowerTokenMonthPackInfo,
                    UserManager::IsPowerTokenMonthPackReceivable, "ShopBM_Month3", PRICE_TYPE::POWER_TOKEN,
                    &ShopBMData::m_iMonthPowerTokenAmount, nullptr, ShopBMData::POWER_TOKEN_MONTH_PACK_DAY_COUNT},
    };
    return kinds;
}

// Gives null for no product and for a product that is not monthly. InitPackage relies on this to
// refuse a wrong id.
const MonthlyKind* KindOf(const Ref<const ShopBMData>& product)
{
    if (!product)
        return nullptr;
    for (const MonthlyKind& kind : MonthlyKinds()) {
        if (kind.kind == product->m_ePackageKind)
            return &kind;
    }
    return nullptr;
}

} // namespace

void UIPackMonthly::OnEnable()
{
    // All three kinds are followed whatever the page shows. An update of another kind only redraws
    // this page from its own product.
    UserManager::OnUpdateMonthPackInfo.Add(this, &UIPackMonthly::OnUpdateMonthPack);
    UserManager::OnUpdateGoldMonthPackInfo.Add(this, &UIPackMonthly::OnUpdateGoldMonthPack);
    UserManager::OnUpdatePowerTokenMonthPackInfo.Add(this, &UIPackMonthly::OnUpdatePowerTokenMonthPack);
    // Mended: a page built before the store's product list arrived kept its buy button empty until built again.
    StorePrice::Follow({this, &UIPackMonthly::ShowPrice});
}

void UIPackMonthly::OnDisable()
{
    UserManager::OnUpdateMonthPackInfo.RemoveAll(this);
    UserManager::OnUpdateGoldMonthPackInfo.RemoveAll(this);
    UserManager::OnUpdatePowerTokenMonthPackInfo.RemoveAll(this);
    StorePrice::Unfollow(this);
}

// Runs each frame, yet rests while a payment waits to be claimed, as there is then nothing to
// count down to.
void UIPackMonthly::OnUpdate()
{
    if (!bIsMonthPackReceivable())
        _UpdateRefreshTime();
}

bool UIPackMonthly::bIsMonthPackReceivable() const
{
    const MonthlyKind* kind = KindOf(m_MonthPackData);
    return kind && kind->isReceivable();
}

// Reads the slot afresh on each call. A package returned here may have run out, so callers also
// test m_bIsAvailable.
Ref<MonthPackInfo> UIPackMonthly::HeldPackage() const
{
    const MonthlyKind* kind = KindOf(m_MonthPackData);
    return kind ? kind->slot : nullptr;
}

void UIPackMonthly::OnChangedTab(bool isOn)
{
    m_objMonthlyPackage->SetActive(isOn);
    if (isOn)
        InitPackage();
    m_txtToggleOn->SetActive(isOn);
    m_txtToggleOff->SetActive(!isOn);
}

void UIPackMonthly::InitPackage()
{
    // Zero lets _UpdateRefreshTime start, which the initial -1 prevents, and makes it draw again
    // at the next second that is not 0.
    m_iMonthPackReceiveRemainTime = 0;
    const auto product = ShopBMData::GetTableData(m_iShopBMId);
    if (!KindOf(product))
        return;
    m_MonthPackData = product;
    _SetMonthPackageInfo();
}

// Needs m_MonthPackData set to a product of a known kind, which InitPackage has checked; both are
// dereferenced here without a test.
void UIPackMonthly::_SetMonthPackageInfo()
{
    const ShopBMData& product = *m_MonthPackData;
    const MonthlyKind& kind = *KindOf(m_MonthPackData);
    TextEx::SetLocalizedText(m_txtProductName, product.m_szName);
    TextEx::SetLocalizedText(m_txtProductDesc, kind.descriptionId);
    // The power-token package keeps the icon of its layout: that currency has no icon of its own.
    if (const std::string icon = VornDefines::GetMoneySpritePath(kind.currency); !icon.empty())
        m_spriteProductIcon->SetSpriteAsync(icon);
    const int daily = product.*kind.dailyAmount;
    m_txtProductAmount->text(StringData::FormatItemCount(daily));
    // With 300 paid at the purchase, 100 a day and 30 days, the total is 300 + 30 * 100 = 3300. A
    // kind without a first amount starts from 0.
    const int first = kind.firstAmount ? product.*kind.firstAmount : 0;
    m_txtTotalAmount->text(std::to_string(first + kind.days * daily));
    TextEx::SetLocalizedText(m_txtProductLimit, product.m_szDesc2);
    ShowPrice();

    // First the page is put in the state of no package, then opened again if one is running, so
    // nothing remains from the last redraw. The time label stays hidden until the countdown's next
    // tick.
    m_objBlockPackage->SetActive(true);
    m_txtRefreshTime->SetActive(false);
    m_txtRemainDate->SetActive(false);
    m_txtRemainCount->SetActive(false);
    if (const auto package = HeldPackage(); package && package->m_bIsAvailable()) {
        m_objBlockPackage->SetActive(false);
        ShowRunningPackage(*package);
    }
    m_objBlockPurchaseButton->SetActive(!UserManager::CheckShopBMBuyInfo(m_MonthPackData));
    m_objBlockReceiveButton->SetActive(!bIsMonthPackReceivable());
    m_sliderRefreshTime->minValue(0);
    m_sliderRefreshTime->maxValue(SecondsPerDay);
}

// StorePrice may call this from OnEnable on, before InitPackage has found a product, hence the
// test.
void UIPackMonthly::ShowPrice()
{
    if (m_MonthPackData)
        StorePrice::Show(*m_txtProductPrice, *m_MonthPackData);
}

// Called on a redraw and again when the countdown reaches 0, so that the remaining count is read
// anew.
void UIPackMonthly::ShowRunningPackage(const MonthPackInfo& package)
{
    m_txtRemainDate->SetActive(true);
    m_txtRemainDate->text(StringData::FormatLocalizedString("월정액_완료", package.GetEndTime().ToString() + "(PST)"));
    m_txtRemainCount->SetActive(true);
    m_txtRemainCount->text(StringData::FormatLocalizedString("월정액_남은횟수", package.GetReceiveableCount()));
}

void UIPackMonthly::_UpdateRefreshTime()
{
    if (!m_sliderRefreshTime)
        return;
    const auto package = HeldPackage();
    // Also catches a package that runs out while the page is open: no event is needed, the next
    // frame blocks the page and the claim.
    if (m_MonthPackData && (!package || !package->m_bIsAvailable())) {
        m_sliderRefreshTime->value(0);
        m_objBlockPackage->SetActive(true);
        m_txtRefreshTime->SetActive(false);
        m_txtRemainDate->SetActive(false);
        m_txtRemainCount->SetActive(false);
        m_objBlockReceiveButton->SetActive(true);
        return;
    }
    // Still -1: InitPackage has not run, so there is nothing to count for.
    if (m_iMonthPackReceiveRemainTime < 0)
        return;
    const float left = OrvexRPGNetwork::currentLocalRemainSecondsToday();
    // Rounded down, then held between 0 and 86400: 3599.8 gives 3599, 0.9 gives 0, and a negative
    // rest gives 0 too.
    const int seconds = std::clamp(Math::FloorToInt(left), 0, static_cast<int>(SecondsPerDay));
    // The frame rate is far above one a second; the slider and the text are touched only when the
    // whole second changes.
    if (seconds == m_iMonthPackReceiveRemainTime)
        return;
    m_iMonthPackReceiveRemainTime = seconds;
    if (seconds > 0) {
        // The bar shows time passed, not time left: with 21600 seconds to go it stands at 64800 of
        // 86400, three quarters full.
        m_sliderRefreshTime->value(SecondsPerDay - static_cast<float>(seconds));
        if (!m_txtRefreshTime->activeInHierarchy())
            m_txtRefreshTime->SetActive(true);
        m_txtRefreshTime->text(StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::HH_MM_SS));
        return;
    }
    // The local day ends: the next payment may be claimed.
    m_sliderRefreshTime->value(0);
    m_objBlockReceiveButton->SetActive(false);
    if (m_MonthPackData && package)
        ShowRunningPackage(*package);
}

void UIPackMonthly::OnClickReceive()
{
    if (m_MonthPackData)
        NetworkManager::RequestReceiveMonthlyPackageReward(m_MonthPackData->m_iId);
}

void UIPackMonthly::OnClickPurchase()
{
    // Asked again at the click, since the block on the button dates from the last redraw.
    if (UserManager::CheckShopBMBuyInfo(m_MonthPackData))
        CommonUI::OpenConfirmBuyBM(m_MonthPackData, {this, &UIPackMonthly::OnConfirmBuyMonthPackage});
}

void UIPackMonthly::OnConfirmBuyMonthPackage()
{
    if (m_MonthPackData)
        NetworkManager::RequestBuyShopBMItem(m_MonthPackData->m_iId);
}

} // namespace orvex
