#pragma once

#include "features/shop/IShopItem.h"
#include "platform/runtime/DateTime.h"

namespace orvex {

class Label;
class ShopData;
class UIAsyncSprite;
class UIPriceListData;

/// A package sold for game money, and the time left of its offer.
class UIShopPackageItem final : public IShopItem {
public:
    static void Describe(Type<UIShopPackageItem>& type);

    void InitChestItem(const Ref<const ShopData>& shopChest);
    void SetEndTime(DateTime endTime) { m_endTime = endTime; }
    void UpdateRemainSeconds();
    void UpdateEnableBuyCount();
    void OnClick();

    int chestId() const { return m_iChestID; }

    /// Writes the time left of an offer that ends at `endTime`, in whole seconds rounded up and 0 once it is over,
    /// where that differs from `shownSeconds`, which then holds it; false where nothing changed.
    static bool ShowTimeLeft(Label& label, DateTime endTime, int& shownSeconds);

private:
    void OnStart() override;
    void OnUpdate() override { UpdateRemainSeconds(); }

    Handle<UIPriceListData> m_compPriceList;
    Handle<Label> m_txtRemainTime, m_txtProductName, m_txtProductDesc, m_txtEnableBuyCount;
    Handle<Node> m_objRemainTime;
    Handle<UIAsyncSprite> m_imgIcon;
    int m_iChestID = 0;
    Ref<const ShopData> m_shopData;
    int m_iEndRemainSecondsOnUI = -1;
    /// The minimum for a row that is no offer.
    DateTime m_endTime = DateTime::MinValue;
};

} // namespace orvex
