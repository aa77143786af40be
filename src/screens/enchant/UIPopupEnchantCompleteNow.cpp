/*
 * Offers to finish a running enchant at once for crystals. InitPopup copies the slot's number,
 * hero id and end time, then starts a timer that calls RefreshRemainTime once a second. The time
 * label, the price label and the check on a press all work from SecondsLeft, with TimeToPrice
 * turning the seconds into crystals. Closing the popup stops the timer.
 */
#include "screens/enchant/UIPopupEnchantCompleteNow.h"

#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Scalar.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/EnchantData.h"
#include "tables/records/heroes/KestrelData.h"
#include "ui/GlobalTopUI.h"

#include <cmath>

namespace orvex {

REFLECT(UIPopupEnchantCompleteNow, UIPopupWindowBase)
{
    FIELDS(m_txtContent, m_txtRemainTime, m_txtPrice);
    METHODS(OnClickYse);
}

namespace {

constexpr float OneSecond = 1;

} // namespace

int UIPopupEnchantCompleteNow::TimeToPrice(int iSeconds)
{
    // Whole minutes and leftover seconds are priced apart and rounded up once at the end: 90
    // seconds give 0.53 + 0.265 = 0.795, so 1 crystal, and an hour gives 31.8, so 32.
    const float fPerSecond = PRICE_TIME_MINUTE_VALUE / float(TIME_MIN_SECOND);
    const float fPrice =
        float(iSeconds / TIME_MIN_SECOND) * PRICE_TIME_MINUTE_VALUE + float(iSeconds % TIME_MIN_SECOND) * fPerSecond;
    return Math::CeilToInt(fPrice);
}

void UIPopupEnchantCompleteNow::InitPopup(const Ref<EnchantManager::EnchantSlot>& enchantSlot)
{
    m_txtContent->text("");
    m_txtRemainTime->text(StringData::FormatTimeCount(0, StringData::TIME_FORMAT::DD_HH_MM_SS));
    if (!enchantSlot || !enchantSlot->enchantCharacter())
        return;
    m_enchantSlot = enchantSlot;
    m_iSlotNo = enchantSlot->slotNo();
    m_iKestrelId = enchantSlot->enchantCharacter()->charID();
    m_dtEndTime = enchantSlot->endTime();
    SetContentText();
    // Filling the popup again while the timer runs must not start a second one; the running timer
    // picks up the new end time on its next tick.
    if (!IsInvoking(&UIPopupEnchantCompleteNow::RefreshRemainTime))
        InvokeRepeating(&UIPopupEnchantCompleteNow::RefreshRemainTime, 0, OneSecond);
}

void UIPopupEnchantCompleteNow::SetContentText()
{
    if (m_iKestrelId < 1)
        return;
    const auto row = KestrelData::GetTableData(m_iKestrelId);
    const auto& offer = m_enchantSlot->enchantData();
    m_txtContent->text(StringData::FormatLocalizedString(
        "STRING_CODE_ENCHANT_NOWCOMPLETE_TEXT", row ? StringData::GetLocalizedString(row->m_szName) : std::string(),
        offer ? StringData::GetEnchantSlotName(offer->enchantType()) : std::string()));
}

int UIPopupEnchantCompleteNow::SecondsLeft() const
{
    // Rounding down makes the last fraction of a second count as 0, which the callers treat as
    // finished.
    return int(std::floor(VornDefines::GetRemainTime(m_dtEndTime)));
}

void UIPopupEnchantCompleteNow::RefreshRemainTime()
{
    const int iSeconds = SecondsLeft();
    if (iSeconds < 1) {
        m_txtRemainTime->text(StringData::FormatTimeCount(0, StringData::TIME_FORMAT::DD_HH_MM_SS));
        CancelInvoke(&UIPopupEnchantCompleteNow::RefreshRemainTime);
        return;
    }
    m_txtRemainTime->text(StringData::FormatTimeCount(iSeconds, StringData::TIME_FORMAT::DD_HH_MM_SS));
    m_txtPrice->text(std::to_string(TimeToPrice(iSeconds)));
}

void UIPopupEnchantCompleteNow::OnClickYse()
{
    // The time is read afresh, so the crystals are compared with the price at the press and not
    // with the label, which dates from the last tick. A finished enchant needs no payment and only
    // gets a message. When enchanting is not available nothing is sent, and the popup just closes.
    const int iSeconds = SecondsLeft();
    if (iSeconds < 1)
        GlobalTopUI::OpenOkPopUp("STRING_CODE_ENCHANT_POPUP_COMPLETE");
    else if (!EnchantManager::IsEnchantAvailable())
        ;
    else if (UserManager::UserCrystal() >= TimeToPrice(iSeconds))
        NetworkManager::RequestEnchantEnd(UserManager::UserNo(), m_iSlotNo, m_iKestrelId, true);
    else
        GlobalTopUI::OpenOkPopUp("STRING_CODE_ENCHANT_LACK_PRICE");
    OnClickClose();
}

void UIPopupEnchantCompleteNow::OnClickClose()
{
    CancelInvoke(&UIPopupEnchantCompleteNow::RefreshRemainTime);
    UIPopupWindowBase::OnClickClose();
}

} // namespace orvex
