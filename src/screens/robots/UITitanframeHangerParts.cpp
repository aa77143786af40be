/*
 * Shows a part's level and moves a slider along its upgrade with a repeating timer.
 * initPartsObject tells three cases apart: idle, running and already over, and returns true only
 * for the last. For a running upgrade RefreshEnchantTime takes over until no time is left, then
 * shows the finished look, stops the timer and calls the stored callback.
 */
#include "screens/robots/UITitanframeHangerParts.h"

#include "foundation/VornDefines.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace orvex {

REFLECT(UITitanframeHangerParts, Component)
{
    FIELDS(m_txtPartsLevel, m_objPartsBG, m_objPartsBGEnchant, m_sliderTime);
}

namespace {

constexpr float TimerSeconds = 1;

} // namespace

bool UITitanframeHangerParts::initPartsObject(int iLevel, DateTime dtStart, DateTime dtEnd,
                                              OnPartsEnchantComplete onComplete)
{
    onPartsEnchantComplete = std::move(onComplete);
    m_txtPartsLevel->text(Format("Lv. {0}", iLevel));
    bool bFinished = false;
    const bool idle = dtStart == DateTime::MinValue && dtEnd == DateTime::MinValue;
    if (idle) {
        // The clock of the upgrade the slot showed before ticked on under an idle part and called that upgrade's end.
        CancelInvoke(&UITitanframeHangerParts::RefreshEnchantTime);
        m_sliderTime->value(0);
    } else {
        m_dtStartTime = dtStart;
        m_dtEndTime = dtEnd;
        m_sliderTime->maxValue(VornDefines::GetRemainTime(dtEnd, dtStart));
        if (VornDefines::GetRemainTime(dtEnd) > 0) {
            // A slot filled again during an upgrade would otherwise have two timers running.
            CancelInvoke(&UITitanframeHangerParts::RefreshEnchantTime);
            InvokeRepeating(&UITitanframeHangerParts::RefreshEnchantTime, 0, TimerSeconds);
        } else {
            m_sliderTime->value(m_sliderTime->maxValue());
            bFinished = true;
        }
    }
    ShowFinished(bFinished);
    return bFinished;
}

void UITitanframeHangerParts::RefreshEnchantTime()
{
    const float total = VornDefines::GetRemainTime(m_dtEndTime, m_dtStartTime);
    const float remaining = VornDefines::GetRemainTime(m_dtEndTime);
    // Time elapsed: of 600 in total with 150 remaining, the slider stands at 450.
    m_sliderTime->value(total - remaining);
    if (remaining > 0)
        return;
    ShowFinished(true);
    m_sliderTime->value(total);
    // Stopped before the callback, which may fill the slot again and start a new timer; a later
    // cancel would kill that one.
    CancelInvoke(&UITitanframeHangerParts::RefreshEnchantTime);
    if (onPartsEnchantComplete)
        onPartsEnchantComplete();
}

void UITitanframeHangerParts::ShowFinished(bool bFinished)
{
    m_objPartsBG->SetActive(!bFinished);
    m_objPartsBGEnchant->SetActive(bFinished);
}

void UITitanframeHangerParts::OnDisable()
{
    // Progress starts moving again with the next initPartsObject that finds time remaining.
    CancelInvoke(&UITitanframeHangerParts::RefreshEnchantTime);
    Component::OnDisable();
}

} // namespace orvex
