/*
 * Works out a rolling number from the clock instead of adding to it each frame, so the frame rate
 * does not alter how long a roll takes. SetDelayValue only records the roll; UpdateValue and
 * UpdateColor then read it to set the label.
 */
#include "ui/widgets/DelayValue.h"

#include "foundation/StringData.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"

namespace orvex {

namespace {

/// How long the flash outlasts the roll.
constexpr float AfterglowSeconds = 0.2f;

} // namespace

int CommonUI::DelayValue::LerpValue(int iCurValue, int iDestValue, float fStartTime, float fDuration)
{
    // A duration of zero or less counts as finished, which also avoids the division.
    const float share = fDuration > 0 ? (Time::time() - fStartTime) / fDuration : 1;
    if (share >= 1)
        return iDestValue;
    if (share <= 0)
        return iCurValue;
    // The difference is taken in 64 bits, as two distant ints would overflow. Flooring rounds
    // downwards in both directions: halfway from 10 to 5 gives 10 - 3 = 7.
    return iCurValue + Math::FloorToInt(float(int64_t{iDestValue} - iCurValue) * share);
}

void CommonUI::DelayValue::SetDelayValue(int iStartValue, int iDestValue, float fDuration)
{
    const Color ofChange = iStartValue < iDestValue ? Color::green : Color::yellow;
    SetDelayValue(iStartValue, iDestValue, fDuration, iStartValue == iDestValue ? Color::white : ofChange);
}

void CommonUI::DelayValue::SetDelayValue(int iStartValue, int iDestValue, float fDuration, Color colValue)
{
    m_fStartTime = Time::time();
    m_fDuration = fDuration;
    m_iStartValue = iStartValue;
    m_iDestValue = iDestValue;
    // A roll of 1 second begun at time 10 keeps its colour until 11.2.
    m_fColorEndTime = m_fStartTime + fDuration + AfterglowSeconds;
    m_colorDelay = colValue;
}

void CommonUI::DelayValue::SetValue(int iValue, const Handle<Label>& textUI)
{
    m_iDestValue = m_iCurValue = iValue;
    ApplyText(textUI);
}

void CommonUI::DelayValue::ApplyText(const Handle<Label>& textUI) const
{
    if (textUI)
        textUI->text(StringData::FormatNumberWithCommaString(m_iCurValue));
}

void CommonUI::DelayValue::UpdateValue(const Handle<Label>& textUI)
{
    if (m_iCurValue == m_iDestValue)
        return;
    const int value = LerpValue(m_iStartValue, m_iDestValue, m_fStartTime, m_fDuration);
    // The label is written only when the whole number has changed.
    if (std::exchange(m_iCurValue, value) != value)
        ApplyText(textUI);
}

void CommonUI::DelayValue::UpdateColor(const Handle<Label>& textUI, Color colValue) const
{
    if (textUI)
        textUI->color(Time::time() < m_fColorEndTime ? m_colorDelay : colValue);
}

} // namespace orvex
