#pragma once

#include "platform/ui/Control.h"

namespace orvex {

class ToggleGroup;

class Toggle : public Control {
public:
    static void Describe(Type<Toggle>& type);

    bool isOn() const { return m_isOn; }
    /// Runs the handlers at once, if the state changes.
    void isOn(bool value) { Set(value, true); }
    void SetWithoutNotify(bool value) { Set(value, false); }
    /// The group that was set; failing that, the one on the parent node.
    Handle<ToggleGroup> group() const;
    void group(Handle<ToggleGroup> value);

    BoundEvent<bool> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool notify);
    void ShowState();
    /// Enters the group that it belongs to by now, and gives it.
    Handle<ToggleGroup> JoinGroup();

    bool m_isOn = false;
    Handle<ToggleGroup> m_group;
    /// Shown only while it is on, and only while it is off.
    Handle<Node> m_onMark;
    Handle<Node> m_offMark;

    Handle<ToggleGroup> m_joined;
};

/// Keeps at most one of its shown toggles on. The old one is switched off before the new one's handlers run.
class ToggleGroup final : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    /// Whether the toggle that is on can be switched off by itself. If not, a press or an attempt from code leaves it
    /// on and runs its handlers again.
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void allowSwitchOff(bool value) { m_allowSwitchOff = value; }

    Handle<Toggle> activeToggle() const;
    bool AnyTogglesOn() const { return static_cast<bool>(activeToggle()); }
    void SetAllTogglesOff();

private:
    friend class Toggle;

    void SwitchOffOthers(const Toggle* kept, bool notify);

    bool m_allowSwitchOff = false;
    List<Handle<Toggle>> m_toggles;
};

} // namespace orvex
