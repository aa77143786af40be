#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Label;
class MonthPackInfo;
class ShopBMData;
class Slider;
class Toggle;
class UIAsyncSprite;

/// A tab of the event package popup for one monthly package: what it pays, until when, and the claim of the day with
/// a bar that fills over the local day.
class UIPackMonthly final : public Component {
public:
    static void Describe(Type<UIPackMonthly>& type);

    void InitPackage();
    bool bIsMonthPackReceivable() const;
    void OnChangedTab(bool isOn);
    void OnUpdateMonthPack() { InitPackage(); }
    void OnUpdateGoldMonthPack() { InitPackage(); }
    void OnUpdatePowerTokenMonthPack() { InitPackage(); }
    void OnClickReceive();
    void OnClickPurchase();
    void OnConfirmBuyMonthPackage();
    void _UpdateRefreshTime();

    int shopBMId() const { return m_iShopBMId; }
    int shownRemainTime() const { return m_iMonthPackReceiveRemainTime; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void _SetMonthPackageInfo();
    void ShowPrice();
    void ShowRunningPackage(const MonthPackInfo& package);
    /// The kind's package, if the player holds one.
    Ref<MonthPackInfo> HeldPackage() const;

    int m_iShopBMId = 0;
    Handle<Node> m_objMonthlyPackage, m_objBlockPackage, m_objPurchaseButton, m_objBlockPurchaseButton,
        m_objReceiveButton, m_objBlockReceiveButton;
    Handle<Toggle> m_toggleButton;
    Handle<Label> m_txtToggleOn, m_txtToggleOff, m_txtTotalAmount, m_txtProductName, m_txtProductDesc,
        m_txtProductLimit, m_txtProductPrice, m_txtRemainDate, m_txtRemainCount, m_txtProductAmount, m_txtRefreshTime;
    Handle<UIAsyncSprite> m_spriteProductIcon;
    Handle<Slider> m_sliderRefreshTime;
    int m_iMonthPackReceiveRemainTime = -1;
    Ref<const ShopBMData> m_MonthPackData;
};

} // namespace orvex
