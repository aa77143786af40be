#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace orvex {

class EventAttendItemController;
class Label;
class ScrollView;

/// The event attendance tab of the event package popup: one reward a server day, claimed in day order, while the
/// special attendance event runs.
class UIEventAttend final : public Component {
public:
    static void Describe(Type<UIEventAttend>& type);

    void OnChangedTab(bool bIsOn);
    void InitEventAttend();
    /// Builds the tab again, with one repeating refresh of its time.
    void RefreshEventAttend();
    void RefreshEventAttendRemainTime();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Repeats the time's refresh each second, unless it repeats already.
    void RefreshWhileShown();

    Routine CoInitScroll(int iIndex);

    Handle<Node> m_objEventAttend, m_objToggleOn, m_objToggleOff;
    Handle<EventAttendItemController> m_compController;
    Handle<Label> m_txtTitle, m_txtDescription, m_txtRemainTime;
    Handle<ScrollView> m_scrollRect;
    RoutineHandle coScrollRect;
};

} // namespace orvex
