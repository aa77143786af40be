#pragma once

#include "features/shop/IShopItem.h"
#include "platform/runtime/DateTime.h"

namespace orvex {

class BuyCounter;
class Label;
class ShopData;
class UIAsyncSprite;
class UIPriceListData;

/// A product of the special shop bought with gold, gems or stamina: its price for the next purchase, how many are left
/// today, and when the count starts over.
class UIShopItem final : public IShopItem {
public:
    static void Describe(Type<UIShopItem>& type);

    void InitShopItem(const Ref<const ShopData>& shopData);
    void UpdateRefreshTime();
    void OnClickBuy();
    void OnClickConfirmBuy();
    void OnBuyCounter(BuyCounter& counter);

    int shopID = 0;

private:
    void ConfirmBuy();
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override { UpdateRefreshTime(); }
    void OnDestroy() override;

    bool m_bLimitCount = false;
    DateTime m_dateRefreshEndTime = DateTime::MinValue;
    int m_iLastRemainSeconds = -1;
    Handle<Label> m_txtProductName, m_txtProductDesc, m_txtBuyCount, m_txtRefreshEndTime;
    Handle<UIPriceListData> m_compPriceList;
    Handle<UIAsyncSprite> m_spriteIcon;
};

} // namespace orvex
