#pragma once

#include "features/shop/IShopItem.h"

namespace orvex {

class Label;
class PowerBallShopData;
class UIAsyncSprite;

/// An exchange of power balls for a reward pack; an event exchange counts down to its end and leaves with it.
class UIShopPowerballItem final : public IShopItem {
public:
    static void Describe(Type<UIShopPowerballItem>& type);

    void InitPowerBallShopItem(const Ref<const PowerBallShopData>& shopData);
    void RefreshItemCount();
    void UpdateRemainSeconds();
    void OnClickBuy();
    void ConfirmBuy();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<const PowerBallShopData> m_shopData;
    int m_iEndRemainSecondsOnUI = -1;
    Handle<UIAsyncSprite> m_sprIcon, m_sprPriceItemIcon;
    Handle<Label> m_txtName, m_txtDesc, m_txtDesc2, m_txtPriceItemCount, m_txtRemainTime;
};

} // namespace orvex
