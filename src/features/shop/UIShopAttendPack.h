#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace orvex {

class AttendPackageInfo;
class Label;
class ScrollView;
class ShopAttendPackData;
class UIAsyncSprite;
class UIGridRoot;

/// One day of an attendance package: its reward, and whether it was received, may be claimed or waits for tomorrow.
class UIShopAttendPackItem final : public Component {
public:
    static void Describe(Type<UIShopAttendPackItem>& type);

    void InitItem(const Ref<const ShopAttendPackData>& shopData, const Ref<AttendPackageInfo>& packInfo);
    void OnClickReceive();
    void RefreshRemainTime();

    int day() const;

private:
    void OnDisable() override { CancelInvoke(&UIShopAttendPackItem::RefreshRemainTime); }

    Handle<Label> m_txtDay, m_txtRewardCount, m_txtReceiveRemainTime;
    Handle<UIAsyncSprite> m_sprRewardIcon;
    Handle<Node> m_objOnGoing, m_objReceive, m_objReceived;
    Ref<const ShopAttendPackData> m_attendPackData;
    Ref<AttendPackageInfo> m_attendPackInfo;
};

/// A tab of the event package popup for one attendance package: the product and its days, the next day first.
class UIShopAttendPack final : public Component {
public:
    static void Describe(Type<UIShopAttendPack>& type);

    void InitAttendPackage();
    void RefreshAttendPackage() { InitAttendPackage(); }
    void OnChangedTab(bool bIsOn);
    void OnUpdatePackageInfo(int iShopBMId);
    void OnClickPurchase();
    void ConfirmBuyPackage();
    Routine CoInitScroll(int iIndex);

    int shopBMId() const { return m_iShopBMId; }

private:
    void OnEnable() override;
    void OnDisable() override;
    /// The store's price of the package, or none while the store lists no price for it.
    void ShowPrice();

    int m_iShopBMId = 0;
    Handle<Node> m_objAttendPackage, m_objPurchaseButton, m_objBlockPurchaseButton;
    Handle<Label> m_txtTitle, m_txtDescription, m_txtProductPrice;
    Handle<UIGridRoot> m_GridItemRoot;
    Handle<ScrollView> m_scrollRect;
    Ref<AttendPackageInfo> packInfo;
    RoutineHandle coScrollRect;
};

} // namespace orvex
