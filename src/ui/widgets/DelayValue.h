#pragma once

#include "platform/runtime/Color.h"
#include "ui/common/CommonUI.h"

namespace orvex {

class Label;

/// A number that rolls to its new value, and flashes meanwhile. Its owner calls both updates once a frame.
struct CommonUI::DelayValue {
    static int LerpValue(int iCurValue, int iDestValue, float fStartTime, float fDuration);

    int curValue() const { return m_iCurValue; }

    /// Green for a rise, yellow for a fall.
    void SetDelayValue(int iStartValue, int iDestValue, float fDuration);
    void SetDelayValue(int iStartValue, int iDestValue, float fDuration, Color colValue);
    /// Jumps there.
    void SetValue(int iValue, const Handle<Label>& textUI);
    void ApplyText(const Handle<Label>& textUI) const;

    void UpdateValue(const Handle<Label>& textUI);
    /// `colValue` is the colour at rest.
    void UpdateColor(const Handle<Label>& textUI, Color colValue = Color::white) const;

    float m_fStartTime = 0;
    float m_fDuration = 0;
    int m_iStartValue = 0;
    int m_iDestValue = 0;
    int m_iCurValue = 0;
    float m_fColorEndTime = 0;
    Color m_colorDelay;
};

} // namespace orvex
