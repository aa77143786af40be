#pragma once

#include "features/shop/IShopItem.h"
#include "platform/runtime/DateTime.h"

namespace orvex {

class ItemFuncData;
class Label;
class UIAsyncSprite;
class UIPriceListData;

/// A function item of the special shop: the nickname change, locked for thirty days after the last, or a timed boost.
class UIShopFunc final : public IShopItem {
public:
    static void Describe(Type<UIShopFunc>& type);

    void InitShopFunc(const Ref<const ItemFuncData>& itemData);
    void UpdateLock();
    void OnClick();
    void OnClickConfirmBuy();
    void OnChangedNick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    int m_iItemFuncID = 0;
    Ref<const ItemFuncData> m_ItemData;
    /// The minimum means no lock.
    DateTime m_dateLockEndTime = DateTime::MinValue;
    bool m_bInitialized = false;
    Handle<Label> m_txtProductName, m_txtProductDesc, m_txtBuyCount;
    Handle<UIAsyncSprite> m_imgProductIcon;
    Handle<UIPriceListData> m_compPriceList;
    Handle<Node> m_objLock;
};

} // namespace orvex
