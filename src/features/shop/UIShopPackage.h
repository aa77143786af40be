#pragma once

#include "features/shop/UIShopTabBase.h"

namespace orvex {

class UIShopBMItem;
class UIShopPackageItem;

/// The packages of the special shop: the game-money packages in one list and the real-money ones in another, each
/// headed by the offers that are open.
class UIShopPackage final : public UIShopTabBase {
public:
    static void Describe(Type<UIShopPackage>& type);

    void onTabOn() override { _OnUpdateBMInfo(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void _OnUpdateBMInfo();
    void BuildPackageList();
    void BuildBMList();
    void PlaceOffers();

    Handle<UIGridRoot> m_gridRootBM;
    List<Handle<UIShopBMItem>> m_lstBMItems;
    List<Handle<UIShopPackageItem>> m_lstPackageItems;
};

} // namespace orvex
