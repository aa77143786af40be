/*
 * Declares a chest row that works on one of two kinds of record. InitChestItem has to run first,
 * since the countdown and the press do nothing without a record of the kind that eItemType names.
 */
#pragma once

#include "features/shop/IShopItem.h"

namespace orvex {

class Label;
class ShopBMData;
class ShopData;
class UIAsyncSprite;
class UIPriceListData;

/// A chest of the summons: a product of the paid shop, or a game-shop chest with its free opening and its cool-down.
class UIShopChestItem final : public IShopItem {
public:
    static void Describe(Type<UIShopChestItem>& type);

    ENUM(EChestItemType, BM, Shop);

    void InitChestItem(const Ref<const ShopBMData>& shopBMData);
    void InitChestItem(const Ref<const ShopData>& shopData);
    void UpdateRemainSeconds();
    void OnClick();
    void OnClickConfirmBuyChest();
    void OnClickConfirmBuyBM();
    void OnClickWatchAD();
    void OnResultWatchAd(bool bSuccess);
    void OnAdRewarded(bool bSuccess);
    void OnClickInfo();

    // InitChestItem sets this together with the matching record. Changed alone, it can point the
    // row at a record that is null or left from an earlier fill.
    EChestItemType eItemType = EChestItemType::BM;

private:
    void OnEnable() override;
    void OnDisable() override;

    void StartTimer();
    void ShowSecondDescription(const std::string& textId);
    void ShowRemainSeconds(int seconds);

    Handle<UIAsyncSprite> m_sprPieceGacha;
    Handle<Label> m_txtPieceGachaName, m_txtPieceGachaDesc, m_txtPieceGachaDesc2, m_txtPieceGachaRemainTime,
        m_txtPieceGachaLimitCount, m_txtAdGuide;
    Handle<UIPriceListData> m_compPieceGachaPrice;
    Handle<Node> m_objAdvertize, m_objFreeGachaButton, m_objInfoButton, m_objInfoDescText;
    // Both are null until the first fill, and a row filled with each kind in turn holds both.
    Ref<const ShopBMData> m_shopBMdata;
    Ref<const ShopData> m_shopData;
};

} // namespace orvex
