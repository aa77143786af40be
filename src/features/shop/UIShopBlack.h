#pragma once

#include "features/shop/UIShopTabBase.h"

namespace orvex {

class BlackShopData;
class ItemData;
class UIItemIcon;

/// An offer of the black market, with its discount and its sold-out mark.
class UIShopBlackItem final : public Component {
public:
    static void Describe(Type<UIShopBlackItem>& type);

    void InitItem(const Ref<const BlackShopData>& shopData, int iSlotIndex);
    void OnClickBuyItem();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void RefreshStatus();
    void SendBuy();

    Handle<UIItemIcon> m_compItemIcon;
    Handle<UIAsyncSprite> m_sprMoneyIcon;
    Handle<Label> m_txtPrice, m_txtDiscountRate;
    Handle<Node> m_objSoldOut, m_objLockBuy;
    int m_iSlotIndex = -1;
    Ref<const BlackShopData> m_shopData;
    Ref<const ItemData> m_ItemData;
};

/// The ten offers of the black market while it is open, and the time until it closes. The tab hides itself once the
/// market has closed.
class UIShopBlack final : public UIShopTabBase {
public:
    static void Describe(Type<UIShopBlack>& type);

    void InitItemList(int iShopGroupID) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnChangedBlackShop();

    Handle<Label> m_txtShopCloseRemainTime;
};

} // namespace orvex
