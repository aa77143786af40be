#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class GameItem;
class Label;
class UIItemIcon;
class UIPriceListData;

/// Sells a chosen number of one held item for its sell price.
class UIPopupItemSell final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupItemSell>& type);

    static constexpr int MaxSellAmount = 999;

    /// Closes for an item that is missing, not held or not sold.
    void InitItemSell(const Ref<GameItem>& item);
    void SetSellAmount(int iAmount);
    void OnClickMin();
    void OnClickMax();
    void OnClickDecrease();
    void OnClickIncrease();
    void OnClickSell();

    int sellAmount() const { return m_iSellAmount; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdatedItem();
    void SetSellAmount(const Ref<GameItem>& item, int iAmount);

    Handle<UIItemIcon> m_compItemIcon;
    Handle<Label> m_txtAmount, m_txtSellAmount;
    int64_t m_lItemUID = 0;
    int m_iSellAmount = 1;
    Handle<UIPriceListData> m_compPriceListSell;
};

} // namespace orvex
