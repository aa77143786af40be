#pragma once

#include "features/shop/IShopItem.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Vector.h"

namespace orvex {

class Label;
class ShopBMData;
class UIAsyncSprite;
class UIPriceListData;

/// A product of the paid shop: its name, store price or game-money price, how long it is still sold, how many may
/// still be bought, and its badges. Its button opens the package popup, or asks before it starts the purchase.
class UIShopBMItem final : public IShopItem {
public:
    static void Describe(Type<UIShopBMItem>& type);

    /// Only a crystal product fills the row this way.
    void InitShopBMItem(int iShopBMId);
    void InitShopBMItem(const Ref<const ShopBMData>& shopBMData);
    void SetEndTime(DateTime endTime) { m_endTime = endTime; }
    void UpdateRemainSeconds();
    void UpdateEnableBuyCount();
    void OnClickBuyItem();
    void OnClickConfirmBuyBM();

    const Ref<const ShopBMData>& product() const { return m_shopBMData; }
    DateTime endTime() const { return m_endTime; }

    bool bIsPowerTokenBonus = false;
    /// Bought at least once; the series package popup puts such rows last.
    bool bIsPurchased = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { UpdateRemainSeconds(); }
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void FillPrice(const ShopBMData& product);
    /// The store's price, on a row sold for real money that buys rather than opening a package popup.
    void ShowStorePrice();
    void FillPowerTokenBonus(const ShopBMData& product);

    Handle<Label> m_txtRemainTime, m_txtProductName, m_txtProductDesc, m_txtProductDesc2, m_txtPrice,
        m_txtEnableBuyCount, m_txtOnePlusOne, m_txtBonusTokenAmount;
    Handle<UIAsyncSprite> m_spriteIcon;
    /// A row that a screen places with its product fills itself; 0 for rows that code fills.
    int m_iShopBMID = 0;
    Handle<Node> m_objPurchased, m_objDisableBMItemBuy, m_objOnePlusOne, m_objBonusToken, m_objDescBG;
    Handle<UIPriceListData> m_compPriceList;
    Vector2 m_vOriginalDescPosition{0, -110};
    Vector2 m_vPowerTokenMonthDescPosition{0, 140};
    Ref<const ShopBMData> m_shopBMData;
    int m_iEndRemainSecondsOnUI = -1;
    DateTime m_endTime = DateTime::MinValue;
};

} // namespace orvex
