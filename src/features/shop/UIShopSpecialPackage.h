#pragma once

#include "features/shop/UIShopTabBase.h"

namespace orvex {

class ShopBMData;
class UIShopBMItem;

/// The special offers of the special shop: the open offers first, then the attendance packages and the power-token
/// products.
class UIShopSpecialPackage final : public UIShopTabBase {
public:
    static void Describe(Type<UIShopSpecialPackage>& type);

    void onTabOn() override { _OnUpdateBMInfo(); }
    void OnUpdateAttendPack(int iShopBMID);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void _OnUpdateBMInfo();
    /// A row at the end of the list, counting down to the product's sale end.
    void AddLast(const Ref<const ShopBMData>& product);

    Handle<UIGridRoot> m_gridRootBM;
    List<Handle<UIShopBMItem>> m_lstBMItems;
};

} // namespace orvex
