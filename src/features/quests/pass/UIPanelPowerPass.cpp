/*
 * Shows the pass in three tabs: progress and tiers, purchases, and questions. A toggle that turns
 * on calls InitTab, which shows that tab's object and fills its page anew from the managers and
 * tables. The pass page also stores m_PassData, which the purchase page reads to tell whether the
 * last tier is reached. Scrolling to the tier of interest runs as a routine, because it has to
 * follow the filling of the list.
 */
#include "features/quests/pass/UIPanelPowerPass.h"

#include "features/quests/pass/PassItemController.h"
#include "features/quests/pass/UIPanelPowerPassFAQItem.h"
#include "features/shop/UIShopBMItem.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "platform/runtime/Math.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "state/UserManager.h"
#include "state/pass/PowerPassManager.h"
#include "tables/records/account/HelpInfoData.h"
#include "tables/records/quests/PowerPassData.h"
#include "tables/records/quests/PowerPassTierData.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIPanelPowerPass, UIFocusWindow)
{
    FIELDS(m_arToggles, m_arTabObjects, m_compController, m_txtPassName, m_sprPassImage, m_txtCurrTier, m_txtNextTier,
           m_txtTierPointProgress, m_sliderTierPoint, m_txtRemainTime, m_trsCurrTierInfo, m_objNextTierInfo,
           m_scrollRectTierItem, m_sprNormalPassIcon, m_sprMegaPassIcon, m_objDisableMegaPassItem,
           m_objGetMegaPassButton);
    FIELDS(m_compMegaPassBM, m_objDisableMegaPassBM, m_compTierPlus1BM, m_objDisableTierPlus1BM, m_compTierPlus8BM,
           m_objDisableTierPlus8BM, m_gridFAQItemRoot, m_txtFAQTitle, m_txtFAQDesc, m_objFAQ);
    METHODS(OnChangedPassToggle, OnChangedPurchaseToggle, OnChangedFAQToggle, OnClickPurchaseMegaPowerPass);
}

namespace {

using TYPE = UIPanelPowerPass::eToggleType;
using enum StringData::TIME_FORMAT;

constexpr auto PanelTitle = "파워패스";

} // namespace

void UIPanelPowerPass::OnCreate()
{
    UIFocusWindow::OnCreate();
    // Remembered before the pass page can move the tier display to 0, so that its place can be
    // restored below the last tier.
    fOriginposX = m_trsCurrTierInfo->anchoredPosition().x;
}

void UIPanelPowerPass::OnFocused()
{
    UIFocusWindow::OnFocused();
    HubServices::SetPanelTitle(PanelTitle);
}

// ---- Tabs ----

void UIPanelPowerPass::InitPowerPass(eToggleType eType)
{
    const auto toggle = m_arToggles.Get(int(eType));
    if (!toggle)
        return;
    // Turning on a toggle that is already on brings no change to react to, so the page is filled
    // directly. Otherwise the toggle's handler does it.
    if (toggle->isOn())
        InitTab(eType);
    else
        toggle->isOn(true);
}

void UIPanelPowerPass::OnChangedPassToggle(bool bOn)
{
    // The toggle being left reports a change as well; without this test its page would be filled
    // too.
    if (bOn)
        InitTab(TYPE::PASS);
}

void UIPanelPowerPass::OnChangedPurchaseToggle(bool bOn)
{
    if (bOn)
        InitTab(TYPE::PURCHASE);
}

void UIPanelPowerPass::OnChangedFAQToggle(bool bOn)
{
    if (bOn)
        InitTab(TYPE::FAQ);
}

void UIPanelPowerPass::InitTab(eToggleType eType)
{
    // Tab objects are matched to the enum by position, so both must keep the same order, as must
    // the toggles.
    for (int i = 0; i < m_arTabObjects.Count(); ++i)
        m_arTabObjects[i]->SetActive(i == int(eType));
    m_eToggleType = eType;
    switch (eType) {
    case TYPE::PASS: ShowCurrentPassInfo(); break;
    case TYPE::PURCHASE: ShowPurchasePass(); break;
    case TYPE::FAQ: ShowPassFAQ(); break;
    }
}

void UIPanelPowerPass::OnClickPurchaseMegaPowerPass()
{
    if (m_arToggles.Count() > 1 && m_arToggles[1])
        m_arToggles[1]->isOn(true);
}

// ---- The pass page ----

int UIPanelPowerPass::ScrollTarget(int tier, int receivableNormal, int receivableMega, bool haveMegaPass)
{
    // The list goes to the lowest tier that matters. With tier 12, normal 9 and premium 4, the
    // target is 9 without the premium pass and 4 with it, since only then does the premium tier
    // count.
    int target = tier;
    if (receivableNormal < tier)
        target = receivableNormal;
    if (haveMegaPass)
        target = std::min({receivableNormal, receivableMega, tier});
    return target;
}

void UIPanelPowerPass::ShowCurrentPassInfo()
{
    if (!PowerPassManager::Instance())
        return;
    const auto pass = PowerPassManager::Instance();
    if (!pass->IsPassOpened())
        return;
    m_PassData = pass->CurrentPassData();
    if (!m_PassData)
        return;

    m_txtPassName->text(StringData::GetLocalizedString("STRING_CODE_UI_POWERPASS_SEASON") +
                        std::to_string(m_PassData->m_iPassId));
    const int tier = pass->Tier();
    m_txtCurrTier->text(std::to_string(tier));
    m_txtNextTier->text(std::to_string(tier + 1));
    const bool isLastTier = tier == m_PassData->MaxTier;
    if (const auto row = PowerPassTierData::GetFromTierPoint(pass->CurrentPassId(), pass->TierPoint())) {
        const int need = row->m_iTierPointNeed;
        // The row's total is the sum of points at the end of the tier. With a total of 500, a need
        // of 100 and 430 points, the tier began at 400 and the progress is 30 of 100.
        const int current = pass->TierPoint() - (row->m_iTierPointTotal - need);
        m_txtTierPointProgress->text(StringData::FormatProgressCount(current, need));
        m_sliderTierPoint->wholeNumbers(false);
        m_sliderTierPoint->minValue(0);
        m_sliderTierPoint->maxValue(float(need));
        m_sliderTierPoint->value(float(current));
        // At the last tier there is nothing further to reach, so the bar and text are shown full
        // whatever the points.
        if (isLastTier) {
            m_sliderTierPoint->maxValue(float(need));
            m_sliderTierPoint->value(float(need));
            m_txtTierPointProgress->text(StringData::FormatProgressCount(need, need));
        }
    }
    // The next tier's number was written above even at the last tier; hiding its node keeps it out
    // of sight.
    m_objNextTierInfo->SetActive(tier < m_PassData->MaxTier);
    const Vector2 at = m_trsCurrTierInfo->anchoredPosition();
    // Without the next tier beside it, the current tier moves to x 0; in all other cases it
    // returns to the stored place.
    m_trsCurrTierInfo->anchoredPosition({isLastTier ? 0 : fOriginposX, at.y});

    m_sprPassImage->SetSpriteAsync(m_PassData->m_szPassImagePath);
    m_sprNormalPassIcon->SetSpriteAsync(m_PassData->m_szPassIconPath);
    m_sprMegaPassIcon->SetSpriteAsync(m_PassData->m_szMegaPassIconPath);

    lstTierInfo = m_PassData->PassTierInfo();
    m_compController->InitItemList(lstTierInfo, true);

    // A scroll left from an earlier filling would compete with the new one for the position.
    coScrollRect.Stop();
    // The list's positions count from 0 and the tiers from 1, so it shows the row after the target's: kept as the
    // pass has always scrolled.
    const int target = ScrollTarget(tier, pass->CurrReceivableNormalRewardTier(), pass->CurrReceivableMegaRewardTier(),
                                    pass->HaveMegaPass());
    coScrollRect = StartRoutine(CoInitScroll(target));
    m_objDisableMegaPassItem->SetActive(!pass->HaveMegaPass());
    // The button that leads to the premium pass's purchase went on offering it once it was bought.
    m_objGetMegaPassButton->SetActive(!pass->HaveMegaPass());
}

Routine UIPanelPowerPass::CoInitScroll(int iIndex)
{
    co_await EndOfFrame();
    // Checked after the wait, since the scroll view may have gone during that frame.
    if (m_scrollRectTierItem)
        co_await StartRoutine(ExtensionMethods::CoInitScrollRect(m_scrollRectTierItem, iIndex, ScrollSeconds));
}

void UIPanelPowerPass::UpdateRemainTime()
{
    if (!PowerPassManager::Instance())
        return;
    const float left = VornDefines::GetRemainTime(PowerPassManager::Instance()->CurrentPassEndTime());
    // Rounded down to whole seconds. At 0.8 seconds left this gives 0, and the label keeps its
    // last text.
    const int seconds = Math::FloorToInt(left);
    if (seconds >= 1)
        m_txtRemainTime->text(StringData::FormatLocalizedString("STRING_CODE_GUILD_N_REMAIN",
                                                                StringData::FormatTimeCount(seconds, DD_HH_MM_SS)));
}

// ---- The purchase page ----

void UIPanelPowerPass::ShowPurchasePass()
{
    const bool haveMegaPass = PowerPassManager::Instance() && PowerPassManager::Instance()->HaveMegaPass();
    const bool isLastTier =
        m_PassData && PowerPassManager::Instance() && PowerPassManager::Instance()->Tier() == m_PassData->MaxTier;
    for (const auto& product : ShopBMData::GetEnumerator()) {
        if (product->m_eShopKind != ShopBMData::SHOP_KIND::POWER_PASS)
            continue;
        const bool canBuy = UserManager::CheckShopBMBuyInfo(product);
        Handle<UIShopBMItem> widget;
        Handle<Node> cover;
        bool isCovered = !canBuy;
        // The number of tiers a product adds picks its widget: 0 is the premium pass itself, 1 and
        // 8 are the tier packs.
        switch (product->m_iTierAddValue) {
        case 0:
            widget = m_compMegaPassBM;
            cover = m_objDisableMegaPassBM;
            // Covered once the pass is owned, even if the product could still be bought.
            isCovered = isCovered || haveMegaPass;
            break;
        case 1:
            widget = m_compTierPlus1BM;
            cover = m_objDisableTierPlus1BM;
            // Tiers cannot be added past the last one, so both tier packs are covered there.
            isCovered = isCovered || isLastTier;
            break;
        case 8:
            widget = m_compTierPlus8BM;
            cover = m_objDisableTierPlus8BM;
            isCovered = isCovered || isLastTier;
            break;
        // Continues the loop over the products, so the empty widget and cover handles are never
        // used below.
        default: continue;
        }
        cover->SetActive(isCovered);
        widget->InitShopBMItem(product);
        widget->SetEndTime(product->m_ConEndTime);
    }
}

// ---- The question page ----

void UIPanelPowerPass::ShowPassFAQ()
{
    // Hidden first, because the loop below reads this node's state to see whether an answer is
    // already open.
    m_objFAQ->SetActive(false);
    m_gridFAQItemRoot->ClearItems();
    const auto rows = HelpInfoData::GetBMPassInfoDataList();
    if (rows.IsEmpty())
        return;
    for (const auto& row : rows) {
        if (!row)
            continue;
        const auto item = m_gridFAQItemRoot->CreateItem<UIPanelPowerPassFAQItem>(true);
        if (!item)
            continue;
        item->InitItem(row, {this, &UIPanelPowerPass::OnClickFAQItem});
        // Opens the first question by itself. Once a click has reached OnClickFAQItem the node is
        // active, and the later rows are left alone.
        if (!m_objFAQ->activeSelf())
            item->OnClick();
    }
    m_gridFAQItemRoot->CoScrollPosition(0, 0);
}

void UIPanelPowerPass::OnClickFAQItem(Ref<const HelpInfoData> infoData)
{
    // An empty row hides the answer and leaves the texts and marks as they were.
    m_objFAQ->SetActive(static_cast<bool>(infoData));
    if (!infoData)
        return;
    m_txtFAQTitle->text(StringData::GetLocalizedString(infoData->m_szTitle));
    m_txtFAQDesc->text(StringData::GetLocalizedString(infoData->m_szDesc));
    // Each item is told which row is open, not just the clicked one, so that the earlier choice
    // can lose its mark.
    for (int i = 0; i < m_gridFAQItemRoot->itemCount(); ++i) {
        if (const auto item = m_gridFAQItemRoot->GetItem<UIPanelPowerPassFAQItem>(i))
            item->SetSelected(infoData);
    }
}

} // namespace orvex
