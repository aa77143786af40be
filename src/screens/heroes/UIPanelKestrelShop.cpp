/*
 * Sells heroes as paid-shop products: a panel decides which heroes are listed, and a card shows
 * and buys one of them. The panel indexes products by hero id when it is created; each refresh
 * filters and sorts them into an id list for the sale and one for the rest, then a routine turns
 * the ids into cards, one per frame. Tabs, sub-filters, purchase updates and the countdown lead
 * back to the same refresh. That refresh also starts the countdown, and hiding the panel stops
 * both the countdown and an unfinished build, together with the network wait that the build holds.
 */
#include "screens/heroes/UIPanelKestrelShop.h"

#include "assets/ClientConfig.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameConstants.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "net/NetworkManager.h"
#include "platform/ui/Label.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "startup/PlinthManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/characters/PropertyData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/common/StorePrice.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UICharacterRarity.h"

#include <cmath>

namespace orvex {

REFLECT(UIKestrelShopItem, Component)
{
    FIELDS(m_objOnSale, m_sprGradeBG, m_sprKestrelFace, m_sprClass, m_sprSeries, m_compGrade, m_txtName, m_txtPrice);
    METHODS(OnClickPurchase, OnClickKestrelInfo);
}

REFLECT(UIPanelKestrelShop, UIFocusWindow)
{
    FIELDS(m_gridRoot, m_objEmpty, m_txtRemainTime, m_objRemainTime, m_objSubFilterProperty, m_objSubFilterSeries,
           m_objSubFilterClass, m_compSeriesIcon);
    METHODS(OnChangedTab1, OnChangedTab2, OnChangedTab3, OnChangedTab4, OnClickPropertyType, OnSeriesFilter,
            OnClickClassType);
}

namespace {

constexpr auto GradeBgPath = "010_Bundles/Icon/FaceKestrelBG/kestrelcard_bg";
constexpr auto BuildWait = "CoCreateKestrelList";
constexpr auto PanelTitle = "영웅 상점";
constexpr float CountdownSeconds = 1;

// Orders the smaller number first, so Sign(2, 5) gives -1; comparing instead of subtracting cannot
// overflow.
int Sign(int a, int b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

} // namespace

// ---- An item ----

void UIKestrelShopItem::InitKestrelShopItem(const Ref<const ShopBMData>& shopBMData, bool bIsOnSale)
{
    // A missing product gives a null row too, so one test covers both cases and leaves the card as
    // it was.
    const auto row = shopBMData ? KestrelData::GetTableData(shopBMData->m_iKestrelShopKestrelID()) : nullptr;
    if (!row)
        return;
    // Both records are stored before anything is drawn, because ShowStorePrice below does nothing
    // without m_shopBMData.
    m_kestrelData = row;
    m_shopBMData = shopBMData;
    m_objOnSale->SetActive(bIsOnSale);
    m_sprGradeBG->SetSpriteAsync(VornDefines::GetBGPathByKestrelGrade(GradeBgPath, row->m_iGrade));
    m_sprKestrelFace->SetSpriteAsync(row->m_szIconPath);
    m_sprClass->SetSpriteAsync(VornDefines::GetSpritePathByKestrelClass(row->m_ePosition));
    m_sprSeries->SetSpriteAsync(SeriesData::GetIconPath(row->m_iSeriesID));
    m_compGrade->InitCharacter(row->m_iGrade);
    SetTextEx(m_txtName, StringData::GetLocalizedString(row->m_szName));
    m_txtPrice->node()->SetActive(true);
    // The table's amount stands only until the store's price string replaces it.
    m_txtPrice->text(StringData::FormatBMShopItemPrice(shopBMData->m_iPriceValue));
    ShowStorePrice();
    // On this test server the store's own product name replaces the hero's name, or an empty text
    // when there is no store manager.
    if (ClientConfig::ConnectiOSTestServer) {
        const auto store = PlinthManager::IsInstantiated() ? PlinthManager::Instance() : nullptr;
        SetTextEx(m_txtName, store ? store->GetProductInfo(shopBMData->m_iId).ItemName() : "");
    }
}

void UIKestrelShopItem::OnEnable()
{
    // Mended: a hero built before the store's product list arrived kept its price empty until built again.
    StorePrice::Follow({this, &UIKestrelShopItem::ShowStorePrice});
}

void UIKestrelShopItem::OnDisable()
{
    StorePrice::Unfollow(this);
}

// Runs from the card's set-up and also as the callback registered in OnEnable, which can come
// before the card has a product; hence the test.
void UIKestrelShopItem::ShowStorePrice()
{
    if (m_shopBMData && m_txtPrice)
        StorePrice::Show(*m_txtPrice, *m_shopBMData);
}

void UIKestrelShopItem::OnClickPurchase()
{
    if (m_shopBMData)
        CommonUI::OpenConfirmBuyBM(m_shopBMData, {this, &UIKestrelShopItem::OnConfirmBuyBM});
}

void UIKestrelShopItem::OnConfirmBuyBM()
{
    // The request carries the product's id, not the hero's. The card does not change itself here;
    // the panel rebuilds its list when UserManager::OnUpdateBMInfo fires.
    if (m_shopBMData)
        NetworkManager::RequestBuyShopBMItem(m_shopBMData->m_iId);
}

void UIKestrelShopItem::OnClickKestrelInfo()
{
    if (!m_kestrelData)
        return;
    const auto screen = UIWindowManager::Open<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME);
    if (!screen)
        return;
    // A non-zero id means the player owns the hero, and the screen opens on that character;
    // otherwise it opens on the table record.
    if (const auto owned = UserManager::GetCharacterID(m_kestrelData->TID))
        screen->InitUserKestrelInfo(owned);
    else
        screen->InitKestrelInfo(m_kestrelData);
}

// ---- The list ----

void UIPanelKestrelShop::OnCreate()
{
    UIFocusWindow::OnCreate();
    // TryAdd keeps the first product found for a hero, so a second one with the same hero id is
    // left out. The two dictionaries are filled just here; refreshes only filter them.
    for (const auto& product : ShopBMData::GetShopKestrelBMDataList(false))
        dicKestrelBMData.TryAdd(product->m_iKestrelShopKestrelID(), product);
    for (const auto& product : ShopBMData::GetShopKestrelBMDataList(true))
        dicDiscountKestrelBMData.TryAdd(product->m_iKestrelShopKestrelID(), product);
}

// Applies the filter of the open tab alone. A class picked earlier has no effect while the
// property tab is open, but it is kept and counts again on the class tab. NONE or 0 lets every
// hero with a record through.
bool UIPanelKestrelShop::CheckSortType(const Ref<const KestrelData>& kestrelData) const
{
    if (!kestrelData)
        return false;
    switch (m_eSortType) {
    case SortType::PROPERTY:
        return m_ePropertyFilter == CHARACTER_PROPERTY::NONE || m_ePropertyFilter == kestrelData->characterProperty();
    case SortType::SERIES:
        // The filter holds a series number while the record holds a series id, so the id is
        // converted before the two are compared.
        return m_iSeriesFilter == 0 || m_iSeriesFilter == SeriesData::GetSeriesNo(kestrelData->m_iSeriesID);
    case SortType::CLASS: return m_eClassFilter == KESTREL_POSITION::NONE || m_eClassFilter == kestrelData->m_ePosition;
    default: return true;
    }
}

// Sorts by the open tab's key. A hero that cannot be created from the cache goes after one that
// can.
int UIPanelKestrelShop::ComparerKestrelData(int left, int right) const
{
    const Ref<Character> a = Character::CreateKestrelFromCache(left);
    const Ref<Character> b = Character::CreateKestrelFromCache(right);
    // Two missing heroes compare equal: they once came out greater both ways.
    if (!a || !b)
        return !a && !b ? 0 : !a ? 1 : -1;
    int c = 0;
    switch (m_eSortType) {
    case SortType::PROPERTY:
        c = Sign(int(a->m_kestrelData()->characterProperty()), int(b->m_kestrelData()->characterProperty()));
        break;
    case SortType::CLASS: c = Sign(int(a->m_kestrelData()->m_ePosition), int(b->m_kestrelData()->m_ePosition)); break;
    case SortType::SERIES: c = KestrelData::CompareSeriesHigher(a->m_kestrelData(), b->m_kestrelData()); break;
    default:
        c = Character::ComparePowerHigher(a, b);
        if (c == 0)
            c = Character::CompareGradeHigher(a, b);
    }
    // Heroes that tie on the tab's key fall back to the lower id, so 101 stands before 205 and
    // their order does not depend on how the sort treats equals.
    return c != 0 ? c : Sign(left, right);
}

List<int> UIPanelKestrelShop::Listed(const Dictionary<int, Ref<const ShopBMData>>& products, bool bLeaveOutSale) const
{
    List<int> ids;
    for (const auto& [id, product] : products) {
        const auto row = KestrelData::GetTableData(id);
        if (!UserManager::CheckShopBMBuyInfo(product) || !row || row->IsNewKestrel() || !CheckSortType(row))
            continue;
        // A hero in the running sale is skipped among the regular products, so that it is not
        // listed a second time below its sale card.
        if (bLeaveOutSale && ShopBMData::s_CurrentKestrelShopDiscountList.Contains(id))
            continue;
        ids.Add(id);
    }
    ids.Sort([this](int a, int b) { return ComparerKestrelData(a, b); });
    return ids;
}

void UIPanelKestrelShop::RefreshKestrelList()
{
    m_objEmpty->SetActive(false);
    lstDiscountKestrelID = Listed(dicDiscountKestrelBMData, false);
    lstKestrelID = Listed(dicKestrelBMData, true);
    // Recorded on each refresh, because RefreshRemainTime compares it with the current end; left
    // stale, it would ask for another rebuild every second.
    m_iListedSaleEnd = ShopBMData::KestrelShopEndTime;
    ++m_iRebuilds;
    // An earlier build must stop before the next starts, or two routines would fill the same grid.
    StopBuilding();
    if (node()->activeInHierarchy()) {
        // Set before the routine starts, since the routine clears the flag itself and a later
        // write here could undo that.
        m_bBuilding = true;
        m_coBuild = StartRoutine(CoCreateKestrelList());
    }
    // The flag keeps repeated refreshes from stacking timers; OnDisable clears it.
    if (!m_bCountdown) {
        m_bCountdown = true;
        InvokeRepeating(&UIPanelKestrelShop::RefreshRemainTime, 0, CountdownSeconds);
    }
}

Routine UIPanelKestrelShop::CoCreateKestrelList()
{
    if (!m_gridRoot) {
        m_bBuilding = false;
        co_return;
    }
    // Taken after the grid test, so the early exit above has no wait to give back.
    GlobalTopUI::IncWaiting(1, BuildWait);
    m_gridRoot->ClearItems();
    // Loops over a copy, because the routine sleeps between cards and a refresh or Clear may
    // replace the member list meanwhile.
    for (const int id : List<int>(lstDiscountKestrelID)) {
        const auto product = dicDiscountKestrelBMData.Get(id);
        const auto item = product ? m_gridRoot->CreateItem<UIKestrelShopItem>(true) : nullptr;
        if (item)
            item->InitKestrelShopItem(product, true);
        co_await NextFrame();
    }
    for (const int id : List<int>(lstKestrelID)) {
        const auto product = dicKestrelBMData.Get(id);
        const auto item = product ? m_gridRoot->CreateItem<UIKestrelShopItem>(true) : nullptr;
        if (item)
            item->InitKestrelShopItem(product, false);
        co_await NextFrame();
    }
    // One child or none in the grid counts as an empty list; from two children on, the notice
    // stays hidden.
    SetActiveEx(m_objEmpty, m_gridRoot->node()->childCount() <= 1);
    // Cleared along with the release below, so a later StopBuilding does not release the same wait
    // again.
    m_bBuilding = false;
    GlobalTopUI::DecWaiting(1, BuildWait);
}

void UIPanelKestrelShop::StopBuilding()
{
    m_coBuild.Stop();
    // A build stopped before its end lets go of its wait as well.
    if (std::exchange(m_bBuilding, false))
        GlobalTopUI::DecWaiting(1, BuildWait);
}

// Resets the filters and empties the list, but leaves the open tab, the recorded sale end and the
// countdown as they are.
void UIPanelKestrelShop::Clear()
{
    m_eClassFilter = KESTREL_POSITION::NONE;
    m_ePropertyFilter = CHARACTER_PROPERTY::NONE;
    m_iSeriesFilter = 0;
    lstDiscountKestrelID.Clear();
    lstKestrelID.Clear();
    StopBuilding();
    m_gridRoot->ClearItems();
    m_objEmpty->SetActive(true);
}

bool UIPanelKestrelShop::IsSaleWithoutEnd()
{
    // Zero means no sale. The added day is a margin: an end 20 hours before the limit counts as
    // without end, one 30 hours before it does not.
    return ShopBMData::KestrelShopEndTime != 0 &&
           VornDefines::GetDateTime(ShopBMData::KestrelShopEndTime) + TimeSpan::FromDays(1) >=
               GameConstants::UNLIMITED_BUY_TIME_VALUE;
}

void UIPanelKestrelShop::RefreshRemainTime()
{
    // A sale without end carries the tables' far date, which counted down as thousands of days.
    if (IsSaleWithoutEnd()) {
        SetTextEx(m_txtRemainTime, "");
        m_objRemainTime->SetActive(false);
        if (m_iListedSaleEnd != ShopBMData::KestrelShopEndTime)
            RefreshKestrelList();
        return;
    }
    // Rounds down, so 0.9 left becomes 0 and is handled as run out.
    const int r = int(std::floor(VornDefines::GetRemainTime(int64_t(ShopBMData::KestrelShopEndTime))));
    // Mended: the clock stood beside an empty label when no sale counted down.
    m_objRemainTime->SetActive(r > 0);
    if (r > 0) {
        m_txtRemainTime->text(
            StringData::FormatLocalizedString("STRING_CODE_UI_KESTREL_SHOP_REMAIN_TIME",
                                              StringData::FormatTimeCount(r, StringData::TIME_FORMAT::DD_HH_MM_SS)));
        // A sale that began since the list was built.
        if (m_iListedSaleEnd != ShopBMData::KestrelShopEndTime)
            RefreshKestrelList();
        return;
    }
    SetTextEx(m_txtRemainTime, "");
    // Comes before the two flags are worked out, so a sale end that it changes is noticed in the
    // same tick.
    ShopBMData::CheckKestrelShopOnSale();
    // Only a recorded sale that has run out, or one that has just begun, rebuilds the list: without a sale this step
    // once reset the filters and rebuilt the list under the network wait every second.
    const bool bSaleEnded = m_iListedSaleEnd > 0;
    // With 0 recorded and 0 current, neither flag is set and the list stays; with 0 recorded and
    // 500 current, this one is.
    const bool bSaleBegun = ShopBMData::KestrelShopEndTime != m_iListedSaleEnd;
    if (!bSaleEnded && !bSaleBegun)
        return;
    // The filters must be reset first, since the refresh reads them while it picks the heroes.
    Clear();
    RefreshKestrelList();
}

// ---- Tabs and filters ----

void UIPanelKestrelShop::ChangeTab(SortType eSortType, bool bIsOn)
{
    // A tab reporting that it was switched off is ignored, as is the tab already open, so one
    // switch causes one rebuild.
    if (!bIsOn || eSortType == m_eSortType)
        return;
    m_eSortType = eSortType;
    SetSubFilters();
    RefreshKestrelList();
}

void UIPanelKestrelShop::SetSubFilters()
{
    m_objSubFilterProperty->SetActive(m_eSortType == SortType::PROPERTY);
    SetActiveEx(m_objSubFilterSeries, m_eSortType == SortType::SERIES);
    SetActiveEx(m_objSubFilterClass, m_eSortType == SortType::CLASS);
    // The series icons are set up once, on the first visit to the series tab.
    if (m_eSortType == SortType::SERIES && !bInitSeriesIcon) {
        bInitSeriesIcon = true;
        m_compSeriesIcon.InitSeriesIcon(m_iSeriesFilter, {this, &UIPanelKestrelShop::OnSeriesFilter});
    }
}

void UIPanelKestrelShop::OnChangedTab1(bool bIsOn)
{
    ChangeTab(SortType::RECOMMEND, bIsOn);
}

void UIPanelKestrelShop::OnChangedTab2(bool bIsOn)
{
    ChangeTab(SortType::PROPERTY, bIsOn);
}

void UIPanelKestrelShop::OnChangedTab3(bool bIsOn)
{
    ChangeTab(SortType::SERIES, bIsOn);
}

void UIPanelKestrelShop::OnChangedTab4(bool bIsOn)
{
    ChangeTab(SortType::CLASS, bIsOn);
}

void UIPanelKestrelShop::OnClickPropertyType(int iProperty)
{
    const CHARACTER_PROPERTY eProperty = PropertyData::GetProperty(iProperty);
    if (eProperty == m_ePropertyFilter)
        return;
    m_ePropertyFilter = eProperty;
    RefreshKestrelList();
}

void UIPanelKestrelShop::OnSeriesFilter(int iSeriesNo)
{
    if (iSeriesNo == m_iSeriesFilter)
        return;
    m_iSeriesFilter = iSeriesNo;
    RefreshKestrelList();
}

void UIPanelKestrelShop::OnClickClassType(int iClass)
{
    // Cast directly, so the caller must pass the enum's own values; property numbers are converted
    // by PropertyData instead.
    const auto eClass = KESTREL_POSITION(iClass);
    if (eClass == m_eClassFilter)
        return;
    m_eClassFilter = eClass;
    RefreshKestrelList();
}

void UIPanelKestrelShop::OnUpdateBM()
{
    // Listing again repeats the purchase check, so a product that can no longer be bought drops
    // out.
    RefreshKestrelList();
}

// ---- Lifecycle ----

void UIPanelKestrelShop::OnEnable()
{
    UIFocusWindow::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    UserManager::OnUpdateBMInfo.AddOnce(this, &UIPanelKestrelShop::OnUpdateBM);
    SetSubFilters();
    // Also restarts the countdown, which OnDisable cancelled.
    RefreshKestrelList();
}

void UIPanelKestrelShop::OnDisable()
{
    UIFocusWindow::OnDisable();
    UserManager::OnUpdateBMInfo.RemoveAll(this);
    StopBuilding();
    CancelInvoke(&UIPanelKestrelShop::RefreshRemainTime);
    // Must go with the cancel above: left set, the next refresh would start no timer and the clock
    // would stand still.
    m_bCountdown = false;
}

void UIPanelKestrelShop::OnFocused()
{
    UIFocusWindow::OnFocused();
    HubServices::SetPanelTitle(PanelTitle);
}

} // namespace orvex
