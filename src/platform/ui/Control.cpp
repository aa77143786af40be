/*
 * Works out from the pointer flags and the groups above whether a control responds and how it is
 * tinted.
 */
#include "platform/ui/Control.h"

#include "platform/runtime/Reflect.h"
#include "platform/ui/GroupOpacity.h"

namespace orvex {

REFLECT(Control, Component)
{
    FIELDS(m_interactable, m_tinted, m_hoverTint, m_pressedTint, m_disabledTint);
}

bool Control::isUsable() const
{
    const auto locks = [](const Handle<GroupOpacity>& group) { return group->enabled() && !group->interactable(); };
    return m_interactable && isActiveAndEnabled() && !node()->GetComponentsInParent<GroupOpacity>().Exists(locks);
}

Color Control::stateTint() const
{
    if (!m_tinted)
        return Color::white;
    if (!m_interactable)
        return m_disabledTint;
    // A press that slid off the control shows no tint, and neither does a control that only a
    // group locks.
    if (!m_hovered || !isUsable())
        return Color::white;
    return m_pressed ? m_pressedTint : m_hoverTint;
}

void Control::OnDisable()
{
    m_pressed = false;
    m_hovered = false;
}

} // namespace orvex
