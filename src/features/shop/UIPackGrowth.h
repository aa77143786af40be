#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class GrowthPackInfo;
class ShopBMData;
class GrowthPackageData;
class Image;
class Label;
class Toggle;
class UIGridRoot;

/// One step of a growth package: its goal, its crystals and whether it waits, may be claimed or was received.
class UIPackGrowthItem final : public Component {
public:
    static void Describe(Type<UIPackGrowthItem>& type);

    void InitItem(const Ref<GrowthPackInfo>& growPackInfo);
    void _SetStatus(int eState);
    void OnClickReceive();
    void OnConfirmReceiveReward();

    const Ref<GrowthPackInfo>& step() const { return m_growPackInfo; }

private:
    void SetStepText(const std::string& text);

    Handle<Node> m_objRecvButton, m_objBlockRecvButton, m_objReceived;
    Handle<Label> m_txtDescRecvButton, m_txtRewardAmountRecvButton, m_txtDescBlockRecvButton,
        m_txtRewardAmountBlockRecvButton, m_txtDescReceived, m_txtRewardAmountReceived;
    Handle<Image> m_imgRewardIcon;
    int m_iShopBMId = 0;
    Ref<const GrowthPackageData> m_growPackData;
    Ref<GrowthPackInfo> m_growPackInfo;
};

/// A tab of the event package popup for one growth package: a row a step, and before the purchase what it pays.
class UIPackGrowth final : public Component {
public:
    static void Describe(Type<UIPackGrowth>& type);

    void InitPackage(int iShopBMId);
    void _OnUpdatePackageInfo(int iShopBMId);
    void OnChangedTab(bool isOn);
    void OnClickPurchase();
    void OnConfirmBuyMonthPackage();

    int shopBMId() const { return m_iShopBMId; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowPrice();
    void ShowGuide(const ShopBMData& product, int available, int expected, int lastGoal);

    int m_iShopBMId = 0;
    Handle<Node> m_objGrowthPackage, m_objBlockPackage, m_objPurchaseButton, m_objBlockPurchaseButton,
        m_objLevelPackGuide;
    Handle<Toggle> m_toggleButton;
    Handle<Label> m_txtToggleOn, m_txtToggleOff, m_txtProductName, m_txtProductDesc, m_txtProductLimit,
        m_txtProductPrice, m_txtGuideTitle, m_txtAvailalbeAmount, m_txtExpectAmount;
    Handle<UIGridRoot> m_gridRoot;
};

} // namespace orvex
