/*
 * Switches a toggle and keeps the toggles of a group exclusive. Changes of state run through
 * `Set`, which joins the current group, settles the state with it, updates the marks and only then
 * raises the event. Toggle and group call each other: `SwitchOffOthers` ends in `Set` on the other
 * toggles.
 */
#include "platform/ui/Toggle.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(Toggle, Control)
{
    FIELDS(m_isOn, m_group, m_onMark, m_offMark, onValueChanged);
}

Handle<ToggleGroup> Toggle::group() const
{
    const Handle<Node> parent = node() ? node()->parent() : nullptr;
    return m_group || !parent ? m_group : parent->GetComponent<ToggleGroup>();
}

void Toggle::group(Handle<ToggleGroup> value)
{
    m_group = value;
    JoinGroup();
}

Handle<ToggleGroup> Toggle::JoinGroup()
{
    // An inactive or disabled toggle wants no group, so the same call serves to enter, change and
    // leave.
    const Handle<ToggleGroup> wanted = isActiveAndEnabled() ? group() : nullptr;
    if (wanted == m_joined)
        return m_joined;
    if (m_joined)
        m_joined->m_toggles.Remove(this);
    m_joined = wanted;
    if (m_joined) {
        m_joined->m_toggles.Add(this);
        if (m_isOn)
            m_joined->SwitchOffOthers(this, true);
    }
    return m_joined;
}

void Toggle::OnEnable()
{
    ShowState();
    JoinGroup();
}

void Toggle::OnDisable()
{
    Control::OnDisable();
    JoinGroup();
}

void Toggle::OnParentChanged()
{
    JoinGroup();
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (isUsable())
        isOn(!m_isOn);
}

void Toggle::Set(bool value, bool notify)
{
    if (value == m_isOn)
        return;
    const DeferredRelease keepSelf;
    const Handle<ToggleGroup> joined = JoinGroup();
    m_isOn = value;
    // The new state must be stored first. Switching off the only toggle that is on finds none left
    // on and turns it back on; one switched off by `SwitchOffOthers` finds the new one on and
    // stays off.
    if (joined && joined->enabled() && (m_isOn || (!joined->allowSwitchOff() && !joined->AnyTogglesOn()))) {
        m_isOn = true;
        joined->SwitchOffOthers(this, notify);
    }
    ShowState();
    if (notify)
        onValueChanged.Raise(m_isOn);
}

void Toggle::ShowState()
{
    if (m_onMark)
        m_onMark->SetActive(m_isOn);
    if (m_offMark)
        m_offMark->SetActive(!m_isOn);
}

REFLECT(ToggleGroup, Component)
{
    FIELDS(m_allowSwitchOff);
}

Handle<Toggle> ToggleGroup::activeToggle() const
{
    return m_toggles.Find([](const Handle<Toggle>& toggle) { return toggle->isOn(); });
}

void ToggleGroup::SetAllTogglesOff()
{
    // Otherwise the last toggle to go off would switch itself on again.
    const bool allowed = std::exchange(m_allowSwitchOff, true);
    SwitchOffOthers(nullptr, true);
    m_allowSwitchOff = allowed;
}

void ToggleGroup::SwitchOffOthers(const Toggle* kept, bool notify)
{
    // Walks a copy, because `Set` and its handlers can change the group's list.
    for (const auto& toggle : List<Handle<Toggle>>(m_toggles)) {
        if (toggle && toggle != kept)
            toggle->Set(false, notify);
    }
}

} // namespace orvex
