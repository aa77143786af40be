#pragma once

#include "platform/runtime/DateTime.h"
#include "state/EnchantManager.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;

/// Ends a running enchant at once for crystals: the time left counts down and is priced at 0.53 a minute.
class UIPopupEnchantCompleteNow final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupEnchantCompleteNow>& type);

    static constexpr int TIME_MIN_SECOND = 60;
    static constexpr float PRICE_TIME_MINUTE_VALUE = 0.53f;

    void InitPopup(const Ref<EnchantManager::EnchantSlot>& enchantSlot);
    void RefreshRemainTime();
    void OnClickYse();
    void OnClickClose() override;

    /// The crystals that `iSeconds` left cost, taken up to the next whole one.
    static int TimeToPrice(int iSeconds);

private:
    void SetContentText();
    int SecondsLeft() const;

    Ref<EnchantManager::EnchantSlot> m_enchantSlot;
    int m_iSlotNo = 0;
    int m_iKestrelId = 0;
    DateTime m_dtEndTime;
    Handle<Label> m_txtContent;
    Handle<Label> m_txtRemainTime;
    Handle<Label> m_txtPrice;
};

} // namespace orvex
