#pragma once

#include "platform/runtime/DateTime.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class ShopBMData;
class UIAsyncSprite;

/// The advertisement of an open offer: what it is, how long it stays, and a way to the special shop that sells it.
class UIPopupPackage final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupPackage>& type);

    void InitPopup(int iShopBMId);
    void SetEndTime(DateTime endTime) { m_endTime = endTime; }
    void RefreshPackageInfo();
    void UpdateRemainSeconds();
    void OnClickMove();

private:
    void OnStart() override;
    void OnUpdate() override { UpdateRemainSeconds(); }
    void OnDestroy() override;

    Handle<Label> m_txtTitle, m_txtRemainTime, m_txtDesc, m_txtDesc2;
    Handle<UIAsyncSprite> m_sprIcon;
    Ref<const ShopBMData> m_shopBMData;
    int m_iEndRemainSecondsOnUI = -1;
    DateTime m_endTime = DateTime::MinValue;
};

} // namespace orvex
