/*
 * Runs the special shop window, with one category's page on show at a time. A click or an outside
 * call reaches ShowCategory, which records the category, has RefreshShopScrollItem build its rows,
 * turns on its toggle and switches the pages. The Collect methods each filter a table, create grid
 * rows and keep their handles in the category's entry of m_ShopItemList. Toggles, pages and grids
 * are parallel lists indexed by the category number. Purchase updates arrive while the window is
 * enabled and renew the new-item marks without rebuilding rows.
 */
#include "features/shop/UIShopSpecial.h"

#include "features/shop/IShopItem.h"
#include "features/shop/UIShopBMItem.h"
#include "features/shop/UIShopChestItem.h"
#include "features/shop/UIShopFunc.h"
#include "features/shop/UIShopItem.h"
#include "features/shop/UIShopPowerballItem.h"
#include "features/shop/UIShopTabBase.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "lobby/hub/UILobbyScene.h"
#include "platform/ui/Toggle.h"
#include "state/TutorialKind.h"
#include "state/UserManager.h"
#include "tables/records/items/ItemFuncData.h"
#include "tables/records/shops/PowerBallShopData.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIShopSpecial, UIFocusWindow)
{
    FIELDS(m_arToggleCategories, m_arObjCategories, m_arGridRoot);
    METHODS(OnClickCategory);
}

namespace {

using enum UIShopSpecial::CATEGORY;
using ShopKind = ShopData::SHOP_KIND;
using PackageKind = ShopBMData::EVENT_PACKAGE_KIND;

/// A toggle bound to this number changes no category.
constexpr int NoCategory = 999;

// Null for an index outside the list, so a layout may give fewer toggles, pages or grids than
// there are categories; callers test the result before use.
template <class T>
Handle<T> At(const List<Handle<T>>& list, int index)
{
    return index >= 0 && index < list.Count() ? list[index] : nullptr;
}

} // namespace

void UIShopSpecial::OnCreate()
{
    if (const auto toggle = At(m_arToggleCategories, int(SPECIAL_PACKAGE)))
        toggle->SetActive(UserManager::CheckShowSpecialPackageTab());
}

void UIShopSpecial::OnEnable()
{
    // The exchange sets the flag and returns its old value, so the tutorial is looked at only the
    // first time the window is enabled.
    if (!std::exchange(m_bActivatedOnce, true) && !UserManager::DidTutorialKind(TUTORIAL_KIND::SPECIAL_SHOP))
        UserManager::CompleteTutorialKind(TUTORIAL_KIND::SPECIAL_SHOP);
    UIFocusWindow::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    UserManager::OnUpdateBMInfo.AddOnce(this, &UIShopSpecial::OnUpdateBM);
}

void UIShopSpecial::OnDisable()
{
    UIFocusWindow::OnDisable();
    UserManager::OnUpdateBMInfo.RemoveAll(this);
}

void UIShopSpecial::OnFocused()
{
    UIFocusWindow::OnFocused();
    HubServices::IsBuyStamina(true);
    if (const auto hub = UILobbyScene::lobbySceneUI()) {
        HubServices::SetPanelTitle("특별 상점");
        hub->SetLobbyMode(UILobbyScene::LOBBY_MODE::LOBBY_2D);
    }
}

void UIShopSpecial::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(gotFocusWindow);
}

void UIShopSpecial::OnClickCategory(int iCategory)
{
    // ShowCategory makes the category current before it turns the toggle on, so a click reported
    // by that change ends here instead of starting another switch.
    if (iCategory == NoCategory || iCategory == int(m_eCategory))
        return;
    const auto toggle = At(m_arToggleCategories, iCategory);
    // A toggle that has just gone off changes nothing; the page follows the one that is on.
    if (toggle && toggle->isOn())
        ShowCategory(CATEGORY(iCategory));
}

void UIShopSpecial::ShowCategory(CATEGORY eCategory)
{
    if (eCategory == m_eCategory)
        return;
    CATEGORY shown = eCategory;
    const auto specialToggle = At(m_arToggleCategories, int(SPECIAL_PACKAGE));
    // The special package toggle is hidden when CheckShowSpecialPackageTab says no. A request for
    // that category then leads to SUMMON, so the window does not open on a page whose toggle
    // cannot be seen.
    if (shown == SPECIAL_PACKAGE && specialToggle && !specialToggle->activeSelf())
        shown = SUMMON;
    // Set before the toggle goes on, so that the change it reports finds the category current.
    m_eCategory = shown;
    // Without access to the summons the player gets a message with the level limit, and the rows
    // and pages stay as they were.
    if (shown == SUMMON && !VornDefines::IsSpecialShopAvailable()) {
        GlobalTopUI::OpenOkPopUp(
            PopupText::Finished(StringData::GetUserLevelLimit(VornDefines::SPECIAL_SHOP_LIMIT_USER_LEVEL)));
        return;
    }
    RefreshShopScrollItem(shown);
    if (const auto toggle = At(m_arToggleCategories, int(shown))) {
        toggle->isOn(true);
        // The tab is called directly, so its page is filled without relying on the toggle to
        // report a change, which one that is already on may not do.
        if (const auto tab = toggle->GetComponent<UIShopTabBase>())
            tab->OnClickTab(true);
    }
    // Marks are renewed for the categories that have a page, not just the one chosen, since the
    // marks sit on toggles that stay in view.
    for (int category = 0; category < CategoryCount; ++category) {
        if (const auto page = At(m_arObjCategories, category)) {
            page->SetActive(category == int(shown));
            CheckNewItemExist(CATEGORY(category));
        }
    }
    // A list is laid out only once its page shows: it starts at its top from there.
    if (const auto grid = At(m_arGridRoot, int(shown)))
        grid->ResetScrollPosition();
}

void UIShopSpecial::RefreshShopScrollItem(CATEGORY eCategory)
{
    const auto grid = At(m_arGridRoot, int(eCategory));
    if (!grid)
        return;
    grid->ResetScrollPosition();
    // The handles of the old rows are dropped together with the rows in the grid, so the
    // category's list holds only what the calls below create.
    Rows& rows = m_ShopItemList[int(eCategory)];
    rows.Clear();
    grid->ClearItems();

    // The order of the calls is the order in which rows are created: on the crystal page the event
    // packages are made before the crystals themselves.
    switch (eCategory) {
    case SUMMON: CollectShopChestItem(ShopKind::KESTREL_PIECE_GACHA, grid, rows); break;
    case CRYSTAL:
        CollectShopBMItem(ShopKind::EVENT, grid, rows,
                          List<PackageKind>{PackageKind::MONTH, PackageKind::LEVEL, PackageKind::MISSION});
        CollectShopBMItem(ShopKind::CRYSTAL, grid, rows, std::nullopt);
        break;
    case GOLD:
        // Event products are shared out by package kind: GOLD_MONTH belongs here, while MONTH,
        // LEVEL and MISSION go with the crystals. A new event kind shows on neither page until it
        // is added to one of these lists.
        CollectShopBMItem(ShopKind::EVENT, grid, rows, List<PackageKind>{PackageKind::GOLD_MONTH});
        CollectShopItem(ShopKind::GOLD, grid, rows);
        CollectShopItem(ShopKind::EXP_GEM, grid, rows);
        break;
    case STAMINA: CollectShopItem(ShopKind::STAMINA, grid, rows); break;
    case POWER_BALL: CollectPowerBallItem(grid, rows, false); break;
    case EVENT_POWER_BALL: CollectPowerBallItem(grid, rows, true); break;
    // The kind has no effect here: CollectShopFuncItem ignores it and lists the whole ItemFuncData
    // table.
    case SPECIAL_ITEM: CollectShopFuncItem(ShopKind::NONE, grid, rows); break;
    // PACKAGE and SPECIAL_PACKAGE end here without rows. A tab component on the toggle can fill
    // such a page when ShowCategory calls its OnClickTab.
    default: break;
    }
}

// Two tables feed this list. ShopBMData products come first and must pass CheckShopBMBuyInfo;
// ShopData rows follow, which need both the kind and the SUMMON type but no purchase check.
void UIShopSpecial::CollectShopChestItem(ShopData::SHOP_KIND eKind, const Handle<UIGridRoot>& grid, Rows& rows)
{
    for (const auto& product : ShopBMData::GetEnumerator()) {
        if (product->m_eShopKind != eKind || !UserManager::CheckShopBMBuyInfo(product))
            continue;
        if (const auto row = grid->CreateItem<UIShopChestItem>(true)) {
            row->InitChestItem(product);
            rows.Add(row);
        }
    }
    for (const auto& chest : ShopData::FindAll([&](const ShopData& row) {
             return row.m_eShopKind == eKind && row.m_eShopType == ShopData::SHOP_TYPE::SUMMON;
         })) {
        if (const auto row = grid->CreateItem<UIShopChestItem>(true)) {
            row->InitChestItem(chest);
            rows.Add(row);
        }
    }
}

namespace {

/// A monthly or growth package that the player holds stays listed after its sale has ended.
bool IsListed(const Ref<const ShopBMData>& product)
{
    if (UserManager::CheckShopBMBuyInfo(product))
        return true;
    // Reached only when CheckShopBMBuyInfo has said no. The monthly kinds have one answer for the
    // player, while LEVEL and MISSION are asked about by product id; a product of another kind
    // drops out.
    switch (product->m_ePackageKind) {
    case PackageKind::MONTH: return UserManager::IsAvailableMonthPack();
    case PackageKind::GOLD_MONTH: return UserManager::IsAvailableGoldMonthPack();
    case PackageKind::LEVEL:
    case PackageKind::MISSION: return UserManager::IsGrowthPackAvailable(product->m_iId);
    default: return false;
    }
}

} // namespace

void UIShopSpecial::CollectShopBMItem(ShopData::SHOP_KIND eKind, const Handle<UIGridRoot>& grid, Rows& rows,
                                      const std::optional<List<ShopBMData::EVENT_PACKAGE_KIND>>& arIncludeEventPackKind)
{
    for (const auto& product : ShopBMData::GetEnumerator()) {
        if (product->m_eShopKind != eKind)
            continue;
        // The filter applies to EVENT alone. An empty list is not the same as no list: it leaves
        // out every event product, where nullopt lets them all through.
        if (eKind == ShopKind::EVENT && arIncludeEventPackKind &&
            !arIncludeEventPackKind->Contains(product->m_ePackageKind))
            continue;
        if (!IsListed(product))
            continue;
        if (const auto row = grid->CreateItem<UIShopBMItem>(true)) {
            row->InitShopBMItem(product);
            rows.Add(row);
        }
    }
}

// Every table row of the kind is listed, with no check on earlier purchases.
void UIShopSpecial::CollectShopItem(ShopData::SHOP_KIND eKind, const Handle<UIGridRoot>& grid, Rows& rows)
{
    for (const auto& product : ShopData::FindAll([&](const ShopData& row) { return row.m_eShopKind == eKind; })) {
        if (const auto row = grid->CreateItem<UIShopItem>(true)) {
            row->InitShopItem(product);
            rows.Add(row);
        }
    }
}

void UIShopSpecial::CollectShopFuncItem(ShopData::SHOP_KIND, const Handle<UIGridRoot>& grid, Rows& rows)
{
    for (const auto& item : ItemFuncData::FindAll([](const ItemFuncData&) { return true; })) {
        if (const auto row = grid->CreateItem<UIShopFunc>(true)) {
            row->InitShopFunc(item);
            rows.Add(row);
        }
    }
}

void UIShopSpecial::CollectPowerBallItem(const Handle<UIGridRoot>& grid, Rows& rows, bool isEventPowerBall)
{
    const auto isListed = [&](const PowerBallShopData& exchange) {
        // Property exchanges have no period to check. Events outside theirs are left out when the
        // list is built; one that ends while listed hides its own row.
        if (!isEventPowerBall)
            return exchange.m_eType == PowerBallShopData::PowerBallType::PROPERTY;
        return exchange.m_eType == PowerBallShopData::PowerBallType::EVENT && exchange.IsTimeValid();
    };
    for (const auto& exchange : PowerBallShopData::FindAll(isListed)) {
        if (const auto row = grid->CreateItem<UIShopPowerballItem>(true)) {
            row->InitPowerBallShopItem(exchange);
            rows.Add(row);
        }
    }
}

void UIShopSpecial::CheckNewItemExist(CATEGORY eCategory)
{
    const auto toggle = At(m_arToggleCategories, int(eCategory));
    const auto tab = toggle ? toggle->GetComponent<UIShopTabBase>() : nullptr;
    if (!tab)
        return;
    // Stays false for categories other than PACKAGE and CRYSTAL, which turns their mark off.
    bool hasNew = false;
    if (eCategory == PACKAGE) {
        // A single package that passes CheckShopBMBuyInfo is enough for the mark.
        hasNew = ShopBMData::Find([](const ShopBMData& row) {
                     return row.m_eShopKind == ShopBMData::SHOP_KIND::PACKAGE &&
                            UserManager::CheckShopBMBuyInfo(Ref<const ShopBMData>(&row));
                 }) != nullptr;
    } else if (eCategory == CRYSTAL) {
        hasNew = ShopBMData::Find([](const ShopBMData& row) {
                     if (row.m_eShopKind != ShopBMData::SHOP_KIND::CRYSTAL)
                         return false;
                     // A crystal product never bought has no record and counts as new, as does one
                     // whose gem bonus has not been received. The mark goes once every crystal
                     // product has had its bonus.
                     const auto bought = UserManager::GetShopBMBuyInfo(row.TID);
                     return !bought || !bought->IsRecvGemBonus();
                 }) != nullptr;
    }
    tab->SetNewItemExistObj(hasNew);
}

void UIShopSpecial::OnUpdateBM()
{
    for (int category = 0; category < CategoryCount; ++category) {
        if (At(m_arObjCategories, category))
            CheckNewItemExist(CATEGORY(category));
    }
    // A purchase update can change whether there is a special package to show, so the toggle set
    // in OnCreate is decided again here.
    if (const auto toggle = At(m_arToggleCategories, int(SPECIAL_PACKAGE)))
        toggle->SetActive(UserManager::CheckShowSpecialPackageTab());
}

} // namespace orvex
