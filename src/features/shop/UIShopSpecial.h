#pragma once

#include "tables/records/shops/ShopBMData.h"
#include "ui/Places.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class IShopItem;
class Toggle;
class UIGridRoot;

/// The special shop: summons, packages, crystals, gold, stamina, power balls and function items, one category a page.
/// A category's rows are built anew from the tables and the player's purchases each time it is shown.
class UIShopSpecial final : public UIFocusWindow {
public:
    static void Describe(Type<UIShopSpecial>& type);

    using CATEGORY = SPECIAL_SHOP_CATEGORY;
    static constexpr int CategoryCount = int(CATEGORY::END);

    void ShowCategory(CATEGORY eCategory);
    void OnClickCategory(int iCategory);
    void OnUpdateBM();
    void RefreshShopScrollItem(CATEGORY eCategory);
    void CheckNewItemExist(CATEGORY eCategory);

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    CATEGORY category() const { return m_eCategory; }

private:
    using Rows = List<Handle<IShopItem>>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void CollectShopChestItem(ShopData::SHOP_KIND eKind, const Handle<UIGridRoot>& grid, Rows& rows);
    /// Without a list of package kinds every product of an event kind is considered.
    void CollectShopBMItem(ShopData::SHOP_KIND eKind, const Handle<UIGridRoot>& grid, Rows& rows,
                           const std::optional<List<ShopBMData::EVENT_PACKAGE_KIND>>& arIncludeEventPackKind);
    void CollectShopItem(ShopData::SHOP_KIND eKind, const Handle<UIGridRoot>& grid, Rows& rows);
    void CollectShopFuncItem(ShopData::SHOP_KIND eKind, const Handle<UIGridRoot>& grid, Rows& rows);
    void CollectPowerBallItem(const Handle<UIGridRoot>& grid, Rows& rows, bool isEventPowerBall);

    // One a category, in its order, as the layout gives them.
    List<Handle<Toggle>> m_arToggleCategories;
    List<Handle<Node>> m_arObjCategories;
    List<Handle<UIGridRoot>> m_arGridRoot;
    List<Rows> m_ShopItemList = List<Rows>::Filled(CategoryCount);
    CATEGORY m_eCategory = CATEGORY::END;
    bool m_bActivatedOnce = false;
};

} // namespace orvex
