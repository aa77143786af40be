/*
 * Shows one shared tooltip about the evolution an equipment needs. ShowTooltip opens the window
 * the first time and afterwards switches the same instance back on, then InitEquip sets its text,
 * place and hiding time. OnUpdate switches it off once that time has passed.
 */
#include "screens/equipment/UIEquipTooltip.h"

#include "foundation/StringData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "ui/UIWindowManager.h"

namespace orvex {

REFLECT(UIEquipTooltip, Component)
{
    FIELDS(m_txtDesc, m_fShowDuration);
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "the equipment tooltip", &UIEquipTooltip::RestoreDefaults);

} // namespace

void UIEquipTooltip::RestoreDefaults()
{
    s_currentTooltip = nullptr;
}

void UIEquipTooltip::ShowTooltip(int iOpenGrade, Vector3 position)
{
    if (!s_currentTooltip)
        s_currentTooltip = UIWindowManager::Open<UIEquipTooltip>(EQUIP_TOOLTIP_WINDOW_NAME);
    else
        s_currentTooltip->node()->SetActive(true);
    if (s_currentTooltip)
        s_currentTooltip->InitEquip(iOpenGrade, position);
}

void UIEquipTooltip::HideTooltip()
{
    if (s_currentTooltip)
        s_currentTooltip->node()->SetActive(false);
}

void UIEquipTooltip::InitEquip(int iOpenGrade, Vector3 position)
{
    if (m_txtDesc)
        m_txtDesc->text(StringData::FormatLocalizedString("STRING_CODE_NOT_ENOUGH_EVOLUTION_TO_EQUIP", iOpenGrade));
    node()->position(position);
    // Showing it again restarts the wait: with a duration of 2, a call at time 10 hides it on the
    // first update after 12.
    m_fHideTime = Time::time() + m_fShowDuration;
}

void UIEquipTooltip::OnUpdate()
{
    if (m_fHideTime < Time::time()) {
        // Never disarms the timer until the next InitEquip.
        m_fHideTime = Never;
        node()->SetActive(false);
    }
}

} // namespace orvex
